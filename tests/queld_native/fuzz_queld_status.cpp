// The status answer is any bytes: the reader stays inside them, the
// counters stay bytes, and the fields stay short texts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "testers/queld/common/queld_status.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    _QUELD_STATUS s;
    if (QueldReadStatus(text.c_str(), &s) == QUELD_STATUS_READ &&
        (s.nCounterS1 > 255 || s.nCounterS2 > 255 || s.bInputS1 > 1 || s.bInputS2 > 1 || s.bReset > 1))
        __builtin_trap();
    CQueldStatusFields f;
    f.Take(text.c_str());
    f.Take(text.c_str());
    for (int i = 0; i < CQueldStatusFields::FIELDS; ++i)
        if (strlen(f.Text(i)) > 10) __builtin_trap();
    return 0;
}

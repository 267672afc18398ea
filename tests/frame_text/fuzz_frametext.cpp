// Language-file texts and identifiers through the frames' text helpers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "testers/frame/frametext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // First half the text, second half the value.
    std::string a(reinterpret_cast<const char*>(data), size / 2);
    std::string b(reinterpret_cast<const char*>(data) + size / 2, size - size / 2);
    CDynString s;
    FrameSubstitute(s, a.c_str(), b.c_str());
    FrameReadDecimal(a.c_str());
    FrameIsPlainFileName(b.c_str());
    FrameEqualNoCase(a.c_str(), b.c_str());
    return 0;
}

// Splits arbitrary command lines; every parameter must lie inside the line.
#include <cstdint>
#include <cstring>
#include <string>

#include "window/dynstring/cmdline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string line(reinterpret_cast<const char*>(data), size);
    CCmdLine cmd(line.c_str());
    size_t total = 0;
    for (int ok = cmd.GetFirstParam(); ok; ok = cmd.GetNextParam())
    {
        const char* p = cmd.GetParam();
        if (!p) __builtin_trap();
        total += strlen(p);
        if (total > line.size()) __builtin_trap();
    }
    return 0;
}

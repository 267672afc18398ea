// The terminal's binary and analog answers come from outside: any bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "testers/panel/terminal/terminal_seq.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64) size = 64;  // one read of the port server fills 32 bytes
    std::vector<unsigned char> buf(data, data + size);
    int n = static_cast<int>(size);
    unsigned char hi = size ? static_cast<unsigned char>(data[0] & 15) : 0;
    int r = terminal::CheckBinaryAnswer(buf.data(), n, hi, 0);
    if (r < -1 || r > 1) __builtin_trap();
    for (int in = 0; in < 4; ++in)
    {
        int v = terminal::AnalogValue(buf.data(), n, in);
        if (v < -1 || v > 255) __builtin_trap();
    }
    return 0;
}

// Fuzzer of the fixture controller's answer readers: the input is split into
// read chunks (each led by its length byte) and goes through the
// acknowledgement scan, the bounded collector and the answer parsers.
#include <cstddef>
#include <cstdint>

#include "comm/connect/fixtureanswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    unsigned char buf[8];
    CFixtureAnswer answer = {buf, 8, 0};
    bool acked = false;
    size_t i = 0;
    while (i < size)
    {
        size_t n = data[i++] % 32;
        if (n > size - i) n = size - i;
        const unsigned char* chunk = data + i;
        i += n;
        if (!acked)
        {
            int after = 0;
            int r = FixtureScanAck(chunk, static_cast<int>(n), &after);
            if (r < 0) break;
            if (r == 1)
            {
                if (after < 1 || static_cast<size_t>(after) > n) __builtin_trap();
                acked = true;
                answer.Add(reinterpret_cast<const char*>(chunk + after), static_cast<int>(n) - after);
            }
        }
        else
        {
            answer.Add(reinterpret_cast<const char*>(chunk), static_cast<int>(n));
        }
    }
    int kept = answer.have < answer.cap ? answer.have : answer.cap;
    FixtureTypeFromAnswer(buf, kept);
    int at = FixtureFindSecondAck(buf, kept);
    if (at >= 6) __builtin_trap();
    answer.Value(at < 0 ? 0 : at + 1, 4);
    return 0;
}

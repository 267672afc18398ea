// Fuzzer of Mulbrek's answers as the KAPRO-03 library reads them: the input
// is cut into polls at the size its first byte names; the first poll is
// scanned for the acknowledgement, the bytes after it and the later polls
// go into the read of the count the second byte names.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "testers/kapro/kapro03kit/mulbrek.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    const size_t slice = static_cast<size_t>(data[0]) * 4 + 1;
    const int count = data[1] + 1;
    data += 2;
    size -= 2;
    const int first = static_cast<int>(size < slice ? size : slice);
    int next = -1;
    const int r = MulbrekScanAck(data, first, &next);
    if (r > 0 && (next < 1 || next > first || data[next - 1] != MULBREK_ACK)) __builtin_trap();
    if (r <= 0) return 0;
    unsigned char image[KAPRO03_EEPROM_SIZE];
    CMulbrekRead read(image, count);
    int done = read.Add(data + next, first - next);
    for (size_t at = static_cast<size_t>(first); at < size && !done; at += slice)
        done = read.Add(data + at, static_cast<int>(size - at < slice ? size - at : slice));
    if (done && read.Collected() <= 2 * count) __builtin_trap();
    return 0;
}

// Fuzzer of the framed protocol's answer reader and answer check.
#include <cstddef>
#include <cstdint>

#include "comm/nativelinkhost/framedreader.h"
#include "comm/nativelinkhost/myprotocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte chooses the expected command word (or any).
    int expected = data[0] & 1 ? -1 : data[0];
    CFramedReader reader(expected);
    for (size_t i = 1; i < size; ++i)
    {
        int n = reader.Feed(data[i]);
        if (n > 0)
        {
            if (n > CFramedReader::ANSWER_SIZE || FramedCheckAnswer(reader.Answer(), n) != 1) __builtin_trap();
        }
    }
    FramedRequestCommand(data, static_cast<int>(size));
    // Requests built from the same bytes must always fit their buffer.
    CMyProtocol p;
    unsigned char len = static_cast<unsigned char>(size - 1 > 255 ? 255 : size - 1);
    int n = p.CreateMessage(static_cast<unsigned short>(data[0] * 257), len, const_cast<uint8_t*>(data + 1));
    if (n > CMyProtocol::BUFFER_SIZE) __builtin_trap();
    return 0;
}

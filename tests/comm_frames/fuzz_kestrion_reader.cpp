// Fuzzer of the Kestrion answer reader and of CheckMessage on what it returns.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "comm/kestrionlinkhost/kestrion.h"
#include "comm/kestrionlinkhost/kestrionreader.h"

namespace {
class Frames : public CKestrionComm
{
public:
    void Put(const unsigned char* p, int n) { std::memcpy(m_ReceiveBuffer, p, static_cast<size_t>(n)); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CKestrionReader reader;
    int length = 0;
    for (size_t i = 0; i < size && !length; ++i)
        if (reader.Feed(data[i])) length = reader.Length();
    if (!length) length = reader.Finish();
    if (length < 0 || length > 261) __builtin_trap();
    Frames k;
    k.Put(reader.Answer(), length);
    if (k.CheckMessage(length, 0x7E))
    {
        int n = 0;
        unsigned char* d = k.GetReceiveData(&n);
        if (n < 0 || d + n > k.GetReceiveMessage() + k.GetReceiveMessageLength()) __builtin_trap();
    }
    // CheckMessage straight on the raw bytes as well.
    int raw = size > 1020 ? 1020 : static_cast<int>(size);
    k.Put(data, raw);
    k.CheckMessage(raw, size ? data[0] : 1);
    return 0;
}

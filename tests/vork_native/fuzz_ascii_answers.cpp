// What the unit sends back is outside input: an identification, segment
// texts of a display, the binary frame, the start thread's reads, a text
// answer collected read by read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "testers/serialascii/ascii_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1024) size = 1024;
    const std::string s(reinterpret_cast<const char*>(data), size);

    CDynString work(32);
    const char* name = AsciiProductName(work, s.c_str(), size ? static_cast<char>(data[0]) : 'V');
    if (!name || strlen(name) > s.size()) __builtin_trap();

    CDynString segments(s.c_str());
    for (int i = 0; i < 4; ++i) AsciiReplaceSegments(&segments);
    if (segments.GetLength() > static_cast<int>(s.size()) * 2 + 1) __builtin_trap();

    CAsciiFrameReader frame;
    const int expected = size ? 1 + data[0] % 40 : 1;
    if (frame.Start(expected) == (expected > ASCII_FRAME_SIZE)) __builtin_trap();
    for (size_t at = 0; at < size; at += 7)
    {
        const int n = static_cast<int>(size - at < 7 ? size - at : 7);
        if (frame.Feed(data + at, n))
        {
            if (frame.Length() != expected) __builtin_trap();
            break;
        }
    }
    CDynString text(4);
    for (size_t at = 0; at < size; at += 5)
        AsciiAppendRead(text, data + at, static_cast<int>(size - at < 5 ? size - at : 5));
    if (text.GetLength() > static_cast<int>(size) || (size && !text.GetString())) __builtin_trap();
    const int a = AsciiStartAnswer(data, static_cast<int>(size));
    if (a < ASCII_START_NOTHING || a > ASCII_START_LOOPBACK) __builtin_trap();
    return 0;
}

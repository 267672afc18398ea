// Fuzzer of the Ostra family's readers of outside input: the answers the
// port server delivers (status, data count, handle, mouse reports) and the
// address text of the ping test.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "testers/ostra/rig/ostra_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The answer exactly as long as delivered, so a read past it shows.
    std::vector<unsigned char> answer(data, data + size);
    const int n = static_cast<int>(size);
    OstraJudgeAnswer(n, answer.data());
    OstraAnswerDataCount(n, answer.data());
    unsigned int handle = 0;
    OstraReadHandle(n, answer.data(), &handle);
    int dx = 0, dy = 0;
    if (OstraParseMouseReport(n, answer.data(), &dx, &dy) == OSTRA_MOUSE_MOVE)
    {
        int x = 200, y = 150;
        OstraMoveCursor(&x, &y, dx, dy, 457, 333);
        if (x < 11 || y < 60 || x > 446 || y > 273) __builtin_trap();
    }
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    unsigned char address[4];
    OstraParseAddress(text.data(), address);
    char out[64];
    OstraReplaceFirst(out, sizeof out, text.data(), "%s", "COM3");
    if (std::strlen(out) >= sizeof out) __builtin_trap();
    return 0;
}

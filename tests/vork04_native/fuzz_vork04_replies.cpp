// The module's replies and the counter field's text are any bytes: the
// readers stay inside them and the states stay sixteen bits; a counter text
// read back and written again reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "testers/vork/vork04kit/vork04_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool chk = size > 0 && (data[0] & 1);
    unsigned v = 0;
    if (vork04::ReadInputWord(text, chk, &v) && v > 0xFFFF) __builtin_trap();
    if (vork04::ReadCounterReply(text, chk, &v) && v > 0xFFFF) __builtin_trap();
    vork04::Counter c[vork04::kBlockCount];
    bool named[vork04::kBlockCount];
    vork04::ReadCounterText(text, c, named);
    for (vork04::Counter& k : c)
        if (k.high > 256 || k.low > 256) __builtin_trap();
    const std::string once = vork04::CounterText(1, chk, c);
    vork04::Counter again[vork04::kBlockCount];
    vork04::ReadCounterText(once, again, named);
    if (vork04::CounterText(1, chk, again) != once) __builtin_trap();
    return 0;
}

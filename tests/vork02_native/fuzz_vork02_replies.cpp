// The module's replies and the fields' texts are any bytes: the readers
// must stay inside them, a counter text read back and written again must
// read the same, and a split script's fields must walk back to the records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "testers/vork/setup/vork_script.h"
#include "testers/vork/vork02kit/vork02_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool chk = size > 0 && (data[0] & 1);
    unsigned v = 0;
    int resets = 0;
    vork02::ReadCounterReply(text, chk, &v, &resets);
    if (resets < 0 || static_cast<size_t>(resets) > size) __builtin_trap();
    unsigned states = 0;
    if (vork02::ReadInputReply(text, chk, &states) && states > 0xFF) __builtin_trap();
    vork02::Counter c[vork02::kInputCount];
    bool named[vork02::kInputCount];
    vork02::ReadCounterText(text, c, named);
    for (const vork02::Counter& k : c)
        if (k.high < vork02::kMinWidth || k.high > vork02::kMaxWidth || k.low < vork02::kMinWidth ||
            k.low > vork02::kMaxWidth)
            __builtin_trap();
    const std::string once = vork02::CounterText(1, chk, c);
    vork02::Counter again[vork02::kInputCount];
    vork02::ReadCounterText(once, again, named);
    if (vork02::CounterText(1, chk, again) != once) __builtin_trap();
    // The parts of a split script walk back to its records: put together
    // again (the after-watchdog block behind a "$AAE" of its own) they split
    // into the same parts, and the start-up text is the script's head.  A
    // field text that holds "<CR>" of its own is not one the fields can
    // carry back.
    const vorkscript::StoredParts parts = vorkscript::SplitScript(text, VORK_TYPE_02, chk);
    if (text.compare(0, parts.startup.size(), parts.startup) != 0) __builtin_trap();
    std::string init, after;
    vorkscript::SplitStoredScript(text, VORK_TYPE_02, chk, &init, &after);
    if (init != parts.init || after != parts.watchdogState) __builtin_trap();
    if (text.find(builder::kCrMark) == std::string::npos)
    {
        // Every record (white space before it skipped, up to "!" or a cut
        // end) in one of the parts, in its order; the first "$AAE" is the
        // block's own.
        std::string records;
        bool block = false;
        for (size_t from = 0;;)
        {
            from = text.find_first_not_of(" \t\r\n", from);
            if (from == std::string::npos || text[from] == '!') break;
            const size_t cr = text.find('\r', from);
            if (cr == std::string::npos) break;
            const std::string r = text.substr(from, cr + 1 - from);
            from = cr + 1;
            if (!block && r.size() > 4 && r[0] == '$' && r[3] == 'E')
                block = true;
            else
                records += r;
        }
        if (records != parts.controls + builder::MarkToCr(parts.init) + builder::MarkToCr(parts.watchdogState))
            __builtin_trap();
        std::string again = parts.controls + builder::MarkToCr(parts.init);
        if (!parts.watchdogState.empty()) again += "$00E\r" + builder::MarkToCr(parts.watchdogState);
        const vorkscript::StoredParts back = vorkscript::SplitScript(again, VORK_TYPE_02, chk);
        if (back.controls != parts.controls || back.init != parts.init || back.watchdogState != parts.watchdogState)
            __builtin_trap();
    }
    builder::CommandList list(vork02::Vork02Builder());
    list.Read(text, size > 1 ? data[1] : 0, chk);
    const std::string collected = list.Collect();
    list.Rederive(0);
    if (list.Collect() != collected) __builtin_trap();  // re-deriving is stable
    return 0;
}

// The text side of the VORK-02 dialogs, free of any window: the counter
// modes written and read, the builder's kinds of lines, the whole stored
// script composed and split into the fields that no control writes, and the
// module's replies to the input and counter reads.  Also built natively and
// fuzzed (tests/vork02_native).
#pragma once

#include <string>

#include "testers/vork/builder/command_text.h"

namespace vork02 {

const int kInputCount = 4;
const int kScriptLimit = 255;  // longest script the module stores
const unsigned kMinWidth = 1, kMaxWidth = 256;  // 256 is written as 00
const unsigned kDefaultWidth = 10;

// ---- counter modes ----
struct Counter
{
    int edge = -1;  // 0 rising, 1 falling; -1: none chosen
    unsigned high = kDefaultWidth, low = kDefaultWidth;
};
// The counter-mode records of the four inputs ("<CR>" ended, with the
// checksum when due): inputs of equal widths share one record, the first
// input of each group opening it.  An input without an edge counts rising.
std::string CounterText(unsigned address, bool bChecksum, const Counter c[kInputCount]);
// Reads the records of a counter-mode text into the inputs they name
// (*named: which were); a width of 00 reads 256.
void ReadCounterText(const std::string& text, Counter c[kInputCount], bool named[kInputCount]);

// ---- the builder ----
const builder::BuilderVariant& Vork02Builder();
const int kKindValueSending = 12;
// The sub-dialogs only VORK-02 has.
std::string OutputCommand(unsigned address, bool bChecksum, unsigned mask);
std::string ValueSendingCommand(unsigned address, bool bChecksum, unsigned target, unsigned xorMask, unsigned orMask,
                                unsigned andMask);

// ---- the whole stored script ----
struct ScriptSettings
{
    unsigned address = 0;
    unsigned delay = 10;  // 255: no answer
    int speedCode = 4;
    unsigned config = 0;  // 0x40 checksum, 0x20 parity, 0x10 even
    unsigned watchdog = 0;
    unsigned outputs = 0;  // start-up relay mask
    std::string counters, init, watchdogState;  // field texts with marks
};
// The script's records with real CRs and the closing "!", or an empty text
// with *error set when the records do not walk (the after-watchdog block's
// address cannot be worked out, or a record fails).
std::string ComposeScript(const ScriptSettings& s, bool* error);
// The records of a stored script that no control writes, as field texts:
// those before a "$AAE" record go to the other initialisation, those after
// it to the state after a watchdog reset.
void SplitStoredScript(const std::string& script, std::string* init, std::string* watchdogState);

// ---- replies ----
// A reply with the checksum of checksum mode: the two digits dropped when
// they are the right checksum of the rest (a reply without is kept whole).
std::string DropReplyChecksum(const std::string& reply, bool bChecksum);
// The input states of a reply to "@AAI": the hexadecimal number from its
// fifth character, low byte; false when the reply is shorter.
bool ReadInputReply(const std::string& reply, bool bChecksum, unsigned* states);
// A counter reply to "@AAPn": "<", ">" and "," blanked, trimmed, read as
// hexadecimal; *resets counts the "<" (a reset mark).  False when nothing
// was answered.
bool ReadCounterReply(const std::string& reply, bool bChecksum, unsigned* value, int* resets);
// Five counted edges: the 16-bit difference (a counter wraps at 65535).
bool CountedFive(unsigned start, unsigned last);

}  // namespace vork02

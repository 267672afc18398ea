// The text side of the VORK-02 dialogs, free of any window: the counter
// modes written and read, the builder's kinds of lines and the module's
// replies to the input and counter reads.  Also built natively and
// fuzzed (tests/vork02_native).
#pragma once

#include <string>

#include "testers/vork/builder/command_text.h"

namespace vork02 {

const int kInputCount = 4;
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

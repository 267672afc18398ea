// The text side of the VORK-04 dialogs, free of any window: the counter
// modes of its ten blocks written and read, and the module's replies to
// the input word and counter reads.  Also built natively and fuzzed
// (tests/vork04_native).
#pragma once

#include <string>

#include "testers/vork/setup/vork_script.h"

namespace vork04 {

const int kBlockCount = 10;  // X0 to X7, X8 to X11, X12 to X15
const int kCounterCount = 8;
const int kInputCount = 16;
const unsigned kMinWidth = 1, kMaxWidth = 255;
const unsigned kDefaultWidth = 10;
const int kEdgeFalling = 0, kEdgeRising = 8;

// The block digit of block i ("0" to "7", "8", "C"), and the block of a
// digit (-1 for none).
int BlockDigit(int block);
int BlockOfDigit(int digit);

using vorkscript::Counter;  // edge kEdgeFalling or kEdgeRising
// The ten counter-mode records ("<CR>" ended, with the checksum when due);
// a block without an edge counts falling edges.
std::string CounterText(unsigned address, bool bChecksum, const Counter c[kBlockCount]);
// Reads the records of a counter-mode text into the blocks they name
// (*named: which were); a width of 00 reads 256.
void ReadCounterText(const std::string& text, Counter c[kBlockCount], bool named[kBlockCount]);

// The sixteen input states of a reply to "@AAI" (bit i: input Xi): the
// part from its first "!", when it has seven characters or more, the
// hexadecimal number from its fourth; false otherwise.  A valid checksum of
// checksum mode is dropped first.
bool ReadInputWord(const std::string& reply, bool bChecksum, unsigned* states);
// A counter reply to "@AAPkk": from its first "<", else its first ">",
// else whole; at least five characters: low byte the two hexadecimal digits
// after the first, high byte the number from the fourth, cut to 8 bits.
bool ReadCounterReply(const std::string& reply, bool bChecksum, unsigned* value);
// At least five counted pulses: the 16-bit difference (a counter wraps).
bool CountedFive(unsigned start, unsigned last);

}  // namespace vork04

#include "testers/vork/vork04kit/vork04_text.h"

#include <cstdio>

#include "testers/vork/builder/command_text.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace vork04 {

using builder::CrToMark;
using builder::Hex2;
using builder::HexDigit;
using builder::IsHex;
using builder::kCr;
using builder::WithChecksum;

namespace {

const size_t kCounterDigits = 6;  // edge, block, two widths behind the "M"
const size_t kWordDigitsAt = 3;   // from the "!"
const size_t kWordLength = 7;
const size_t kCounterLength = 5;

// The hexadecimal number at s[at], up to the first character that is none.
unsigned HexNumberAt(const std::string& s, size_t at)
{
    unsigned v = 0;
    for (size_t i = at; i < s.size() && IsHex(s[i]); ++i) v = (v << 4) | static_cast<unsigned>(HexDigit(s[i]));
    return v;
}

}  // namespace

int BlockDigit(int block) { return block < 8 ? block : block == 8 ? 8 : 12; }

int BlockOfDigit(int digit) { return digit >= 0 && digit <= 8 ? digit : digit == 12 ? 9 : -1; }

std::string CounterText(unsigned address, bool bChecksum, const Counter c[kBlockCount])
{
    std::string text;
    for (int i = 0; i < kBlockCount; ++i)
    {
        char b[8];
        snprintf(b, sizeof b, "%X%X", c[i].edge == kEdgeRising ? kEdgeRising : kEdgeFalling, BlockDigit(i));
        const std::string body =
            "@" + Hex2(address & 0xFF) + "M" + b + Hex2(c[i].high & 0xFF) + Hex2(c[i].low & 0xFF) + kCr;
        text += CrToMark(WithChecksum(body, bChecksum));
    }
    return text;
}

void ReadCounterText(const std::string& text, Counter c[kBlockCount], bool named[kBlockCount])
{
    for (int i = 0; i < kBlockCount; ++i) named[i] = false;
    for (size_t m = text.find('M'); m != std::string::npos && text.size() - m > kCounterDigits; m = text.find('M', m + 1))
    {
        const int block = BlockOfDigit(HexDigit(text[m + 2]));
        if (block < 0) continue;
        unsigned high = static_cast<unsigned>(HexDigit(text[m + 3]) * 16 + HexDigit(text[m + 4]));
        unsigned low = static_cast<unsigned>(HexDigit(text[m + 5]) * 16 + HexDigit(text[m + 6]));
        c[block].edge = (HexDigit(text[m + 1]) & kEdgeRising) ? kEdgeRising : kEdgeFalling;
        c[block].high = high ? high : 256;
        c[block].low = low ? low : 256;
        named[block] = true;
    }
}

bool ReadInputWord(const std::string& reply, bool bChecksum, unsigned* states)
{
    // The input word's form: "!", the address and four digits, whole.
    std::string r;
    if (!builder::WholeReply(reply, bChecksum, &r)) return false;
    const size_t mark = r.find('!');
    if (mark == std::string::npos || r.size() - mark < kWordLength) return false;
    for (size_t i = mark + 1; i < mark + kWordLength; ++i)
        if (!IsHex(r[i])) return false;
    const unsigned word = HexNumberAt(r, mark + kWordDigitsAt) & 0xFFFF;
    *states = (word >> 8) | ((word & 0xFF) << 8);
    return true;
}

bool ReadCounterReply(const std::string& reply, bool bChecksum, unsigned* value)
{
    // A counter's form: its mark ("<" after a reset, else ">") and four
    // digits, whole; the input word or any other text is no counter.
    std::string r;
    if (!builder::WholeReply(reply, bChecksum, &r)) return false;
    size_t at = r.find('<');
    if (at == std::string::npos) at = r.find('>');
    if (at == std::string::npos || r.size() - at < kCounterLength) return false;
    for (size_t i = at + 1; i < at + kCounterLength; ++i)
        if (!IsHex(r[i])) return false;
    const unsigned low = static_cast<unsigned>(HexDigit(r[at + 1]) * 16 + HexDigit(r[at + 2]));
    const unsigned high = HexNumberAt(r, at + 3) & 0xFF;
    *value = high * 256 + low;
    return true;
}

bool CountedFive(unsigned start, unsigned last)
{
    const unsigned d = (last - start) & 0xFFFF;
    return d >= 5 && d < 0x8000;  // a counter that went back counted nothing
}

}  // namespace vork04

#include "testers/vork/vork02kit/vork02_text.h"

#include <cstdlib>
#include <cstring>

#include "testers/serialascii/ascii_protocol.h"

namespace vork02 {

using builder::ChecksumDigits;
using builder::WholeReply;
using builder::CrToMark;
using builder::Hex2;
using builder::HexDigit;
using builder::Hex1;
using builder::IsHex;
using builder::kCr;
using builder::WithChecksum;

namespace {

const size_t kCounterDigits = 6;  // mask, edges, two widths behind the "M"
const size_t kInputDigitsAt = 4;

}  // namespace

// ---- counter modes ----

std::string CounterText(unsigned address, bool bChecksum, const Counter c[kInputCount])
{
    std::string text;
    bool placed[kInputCount] = {};
    for (int first = 0; first < kInputCount; ++first)
    {
        if (placed[first]) continue;
        unsigned mask = 0, edges = 0;
        for (int i = first; i < kInputCount; ++i)
        {
            if (placed[i] || c[i].high != c[first].high || c[i].low != c[first].low) continue;
            placed[i] = true;
            mask |= 1u << i;
            if (c[i].edge == 1) edges |= 1u << i;
        }
        const std::string body = "@" + Hex2(address & 0xFF) + "M" + Hex1(mask) + Hex1(edges) +
                                 Hex2(c[first].high & 0xFF) + Hex2(c[first].low & 0xFF) + kCr;
        text += CrToMark(WithChecksum(body, bChecksum));
    }
    return text;
}

void ReadCounterText(const std::string& text, Counter c[kInputCount], bool named[kInputCount])
{
    for (int i = 0; i < kInputCount; ++i) named[i] = false;
    for (size_t m = text.find('M'); m != std::string::npos && text.size() - m > kCounterDigits; m = text.find('M', m + 1))
    {
        const unsigned mask = static_cast<unsigned>(HexDigit(text[m + 1]));
        const unsigned edges = static_cast<unsigned>(HexDigit(text[m + 2]));
        unsigned high = static_cast<unsigned>(HexDigit(text[m + 3]) * 16 + HexDigit(text[m + 4]));
        unsigned low = static_cast<unsigned>(HexDigit(text[m + 5]) * 16 + HexDigit(text[m + 6]));
        if (high == 0) high = kMaxWidth;
        if (low == 0) low = kMaxWidth;
        for (int i = 0; i < kInputCount; ++i)
            if (mask & (1u << i))
            {
                c[i].edge = static_cast<int>((edges >> i) & 1);
                c[i].high = high;
                c[i].low = low;
                named[i] = true;
            }
    }
}

// ---- the builder ----

const builder::BuilderVariant& Vork02Builder() { return builder::VorkVariant(false); }

std::string OutputCommand(unsigned address, bool bChecksum, unsigned mask)
{
    return CrToMark(WithChecksum("@" + Hex2(address & 0xFF) + Hex1(mask) + kCr, bChecksum));
}

std::string ValueSendingCommand(unsigned address, bool bChecksum, unsigned target, unsigned xorMask, unsigned orMask,
                                unsigned andMask)
{
    return CrToMark(WithChecksum(
        "@" + Hex2(address & 0xFF) + "T" + Hex2(target & 0xFF) + Hex1(xorMask) + Hex1(orMask) + Hex1(andMask) + kCr,
        bChecksum));
}

// ---- replies ----

bool ReadInputReply(const std::string& reply, bool bChecksum, unsigned* states)
{
    // The inputs' form: ">", the address, "I" and the states, whole.
    std::string r;
    if (!WholeReply(reply, bChecksum, &r)) return false;
    if (r.size() <= kInputDigitsAt || r[0] != '>' || r[kInputDigitsAt - 1] != 'I' || !IsHex(r[kInputDigitsAt]))
        return false;
    unsigned v = 0;
    for (size_t i = kInputDigitsAt; i < r.size() && IsHex(r[i]); ++i) v = (v << 4) | static_cast<unsigned>(HexDigit(r[i]));
    *states = v & 0xFF;
    return true;
}

bool ReadCounterReply(const std::string& reply, bool bChecksum, unsigned* value, int* resets)
{
    // A counter's form: its mark ("<" after a reset, else ">") and its
    // digits, whole; the inputs' reply or any other text is no counter.
    std::string r;
    if (!WholeReply(reply, bChecksum, &r)) return false;
    if (r.empty() || (r[0] != '<' && r[0] != '>')) return false;
    for (char c : r)
        if (!IsHex(c) && !strchr("<>, \t", c)) return false;
    for (char& c : r)
    {
        if (c == '<') ++*resets;
        if (c == '<' || c == '>' || c == ',') c = ' ';
    }
    const size_t b = r.find_first_not_of(" \t");
    if (b == std::string::npos || !IsHex(r[b])) return false;
    *value = static_cast<unsigned>(strtoul(r.c_str() + b, nullptr, 16) & 0xFFFFFFFFu);
    return true;
}

bool CountedFive(unsigned start, unsigned last) { return ((last - start) & 0xFFFF) == 5; }

}  // namespace vork02

#include "testers/vork/vork02kit/vork02_text.h"

#include <cstdio>
#include <cstdlib>

#include "testers/serialascii/ascii_protocol.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace vork02 {

using builder::ChecksumDigits;
using builder::CrToMark;
using builder::Hex2;
using builder::HexDigit;
using builder::kConfigChecksum;
using builder::MarkToCr;
using builder::WithChecksum;

namespace {

const char kCr = '\r';
const char kEndOfUpload = '!';
const size_t kCounterDigits = 6;  // mask, edges, two widths behind the "M"
const size_t kInputDigitsAt = 4;

char At(const std::string& s, size_t i) { return i < s.size() ? s[i] : 0; }

bool IsHex(char c) { return CVORK_EEPROM::IsHexadecimal(c) != 0; }

std::string Hex1(unsigned v)
{
    char b[4];
    snprintf(b, sizeof b, "%X", v & 0xF);
    return b;
}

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

namespace {

using builder::BuilderVariant;
using builder::LineKind;

const LineKind kVork02Kinds[] = {
    {1, '%', LineKind::kNoW, nullptr, 11},      {2, '%', LineKind::kHasW, nullptr, 8},
    {3, '$', LineKind::kFourthIs, "W", 6},      {4, '$', LineKind::kFourthIs, "X", 4},
    {5, '$', LineKind::kFourthIs, "S", 4},      {6, '"', LineKind::kFourthIs, "T", 0},
    {7, '"', LineKind::kFourthIs, "W", 5},      {9, '>', LineKind::kAny, nullptr, 0},
    {10, '@', LineKind::kFourthNotIn, "MT", 4}, {11, '@', LineKind::kFourthIs, "M", 10},
    {12, '@', LineKind::kFourthIs, "T", 9},
};
const BuilderVariant kVork02Variant = {kVork02Kinds, static_cast<int>(sizeof kVork02Kinds / sizeof kVork02Kinds[0])};

}  // namespace

const BuilderVariant& Vork02Builder() { return kVork02Variant; }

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

// ---- the whole stored script ----

namespace {

// The model's walk of a script from address 0 without checksums.
bool Walk(const std::string& script, int* address)
{
    CVORK_EEPROM e;
    e.Reset();
    e.SetInitParam(0, 0);
    e.SaveEEPROM(script.c_str());
    const int ok = e.Parse(VORK_TYPE_02);
    if (address) *address = e.GetAddress();
    return ok == 1;
}

}  // namespace

std::string ComposeScript(const ScriptSettings& s, bool* error)
{
    *error = false;
    const bool chk = (s.config & kConfigChecksum) != 0;
    std::string script =
        "%00" + Hex2(s.address) + Hex2(s.delay) + Hex2(static_cast<unsigned>(s.speedCode)) + Hex2(s.config) + kCr;
    char wd[16];
    snprintf(wd, sizeof wd, "%04X", s.watchdog & 0xFFFF);
    script += WithChecksum("%" + Hex2(s.address) + "W" + wd + kCr, chk);
    script += MarkToCr(OutputCommand(s.address, chk, s.outputs));
    script += MarkToCr(s.counters);
    script += MarkToCr(s.init);
    if (!s.watchdogState.empty())
    {
        int address = 0;
        if (!Walk(script, &address))
        {
            *error = true;
            return "";
        }
        script += WithChecksum("$" + Hex2(static_cast<unsigned>(address)) + "E" + kCr, chk) + MarkToCr(s.watchdogState);
    }
    script += kEndOfUpload;
    if (!Walk(script, nullptr))
    {
        *error = true;
        return "";
    }
    return script;
}

namespace {

// True for the records the dialog's own controls write: the parameters, the
// watchdog time, the start-up outputs and the counter modes.
bool FieldRecord(const std::string& r, bool* parameterSeen, bool* outputsSeen)
{
    const char lead = At(r, 0), fourth = At(r, 3);
    if (lead == '%' && fourth == 'W') return true;
    if (lead == '@' && fourth == 'M') return true;
    if (lead == '@' && IsHex(fourth) && (r.size() == 4 || r.size() == 6) && !*outputsSeen)
    {
        *outputsSeen = true;
        return true;
    }
    if (lead == '%' && !*parameterSeen)
    {
        *parameterSeen = true;
        return true;
    }
    return false;
}

}  // namespace

void SplitStoredScript(const std::string& script, std::string* init, std::string* watchdogState)
{
    init->clear();
    watchdogState->clear();
    bool afterWatchdog = false, parameterSeen = false, outputsSeen = false;
    size_t from = 0;
    while (from < script.size() && script[from] != kEndOfUpload)
    {
        const size_t cr = script.find(kCr, from);
        if (cr == std::string::npos) break;  // a cut record is nobody's
        const std::string r = script.substr(from, cr - from);
        from = cr + 1;
        if (r.empty()) continue;
        if (!afterWatchdog && At(r, 0) == '$' && At(r, 3) == 'E')
        {
            afterWatchdog = true;
            continue;
        }
        if (afterWatchdog)
            *watchdogState += r + builder::kCrMark;
        else if (!FieldRecord(r, &parameterSeen, &outputsSeen))
            *init += r + builder::kCrMark;
    }
}

// ---- replies ----

std::string DropReplyChecksum(const std::string& reply, bool bChecksum)
{
    std::string r = reply.substr(0, reply.find_first_of("\r\n"));
    if (bChecksum && r.size() >= 3 && r.substr(r.size() - 2) == ChecksumDigits(r.substr(0, r.size() - 2)))
        r.resize(r.size() - 2);
    return r;
}

bool ReadInputReply(const std::string& reply, bool bChecksum, unsigned* states)
{
    const std::string r = DropReplyChecksum(reply, bChecksum);
    if (r.size() <= kInputDigitsAt) return false;
    unsigned v = 0;
    for (size_t i = kInputDigitsAt; i < r.size() && IsHex(r[i]); ++i) v = (v << 4) | static_cast<unsigned>(HexDigit(r[i]));
    *states = v & 0xFF;
    return true;
}

bool ReadCounterReply(const std::string& reply, bool bChecksum, unsigned* value, int* resets)
{
    std::string r = DropReplyChecksum(reply, bChecksum);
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

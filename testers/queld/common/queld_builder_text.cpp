// The QUELD command lists' text side: see queld_builder_text.h.
#include "testers/queld/common/queld_builder_text.h"

namespace queldbuilder {

namespace {

using builder::BuilderVariant;
using builder::LineKind;

const char kQuote = '"';
const char kCr = '\r';
const size_t kPatternAt = 5;  // "^" AA "V" b

// The text of a line before its checksum: the two last characters dropped
// when they are the right checksum of the rest.
std::string WithoutChecksum(const std::string& line, bool bMayHaveChecksum)
{
    return builder::DropReplyChecksum(line, bMayHaveChecksum);
}

// Q AA "T" and the whole text, its checksum dropped first when the line's
// state may have given it one.  No digit count is used: the count handed
// to the list is the one before its first line, and a "W" line among the
// lines changes it for those after, so a text cut to it could lose its
// digits on every reopening.
std::string TextBody(const std::string& line, bool bMayHaveChecksum)
{
    return WithoutChecksum(line, bMayHaveChecksum);
}

bool AllHex(const std::string& s)
{
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return false;
    return !s.empty();
}

// "^" AA "V" b and the pattern for nSegments: of an 8-digit pattern on 24
// segments the low six digits, a 6-digit one on 32 segments with two
// leading zeros.  A line whose pattern is none stays as it is.
std::string PatternBody(const std::string& line, bool bMayHaveChecksum, int nSegments)
{
    std::string pattern = line.size() > kPatternAt ? line.substr(kPatternAt) : std::string();
    // 6 digits and a checksum look like 8 digits: the state tells.
    if (pattern.size() == 8 || pattern.size() == 10)
    {
        const std::string bare = WithoutChecksum(line, bMayHaveChecksum);
        if (bare.size() + 2 == line.size()) pattern = bare.substr(kPatternAt);
    }
    if ((pattern.size() != 6 && pattern.size() != 8) || !AllHex(pattern)) return std::string();
    const size_t want = nSegments == kSegments32 ? 8 : 6;
    if (pattern.size() > want) pattern = pattern.substr(pattern.size() - want);
    if (pattern.size() < want) pattern.insert(0, want - pattern.size(), '0');
    return line.substr(0, kPatternAt) + pattern;
}

std::string Body(int kind, const std::string& line, bool bMayHaveChecksum, int nCount)
{
    if (kind == kKindText) return TextBody(line, bMayHaveChecksum);
    if (kind == kKindBarPattern) return PatternBody(line, bMayHaveChecksum, nCount);
    return std::string();
}

const LineKind kBargraph[] = {
    {1, '%', LineKind::kNoW, nullptr, 11},
    {2, '%', LineKind::kHasW, nullptr, 8},
    {3, '$', LineKind::kFourthIs, "W", 6},
    {4, '$', LineKind::kFourthIs, "X", 4},
    {5, '$', LineKind::kFourthIs, "S", 4},
    // No button makes a text here, and no digit count holds for it.
    {kKindText, kQuote, LineKind::kFourthIs, "T", 0},
    {kKindCount, kQuote, LineKind::kFourthIs, "W", 5},
    {9, '>', LineKind::kAny, nullptr, 0},
    {kKindBarLevel, '^', LineKind::kFourthIs, "S", 7},
    {kKindBarPattern, '^', LineKind::kFourthIs, "V", builder::kLengthOwn},
    {kKindBarSetting, '^', LineKind::kFourthIs, "W", 5},
};

const LineKind kDigitWithBrightness[] = {
    {1, '%', LineKind::kNoW, nullptr, 11},
    {2, '%', LineKind::kHasW, nullptr, 8},
    {3, '$', LineKind::kFourthIs, "W", 6},
    {4, '$', LineKind::kFourthIs, "X", 4},
    {5, '$', LineKind::kFourthIs, "S", 4},
    {kKindText, kQuote, LineKind::kFourthIs, "T", builder::kLengthOwn},
    {kKindCount, kQuote, LineKind::kFourthIs, "W", 5},
    {9, '>', LineKind::kAny, nullptr, 0},
    // The "^" commands have no button here: kept as they came.
    {kKindBarLevel, '^', LineKind::kFourthIs, "S", 0},
    {kKindBarPattern, '^', LineKind::kFourthIs, "V", 0},
    {kKindBarSetting, '^', LineKind::kFourthIs, "W", 0},
    // Last, so that the table without it is the first rows.
    {kKindBrightness, kQuote, LineKind::kFourthIs, "J", 5},
};

#define ROWS(a) static_cast<int>(sizeof a / sizeof a[0])
const BuilderVariant kBargraphVariant = {kBargraph, ROWS(kBargraph), Body};
const BuilderVariant kDigitVariant = {kDigitWithBrightness, ROWS(kDigitWithBrightness), Body};
const BuilderVariant kDigitNoBrightnessVariant = {kDigitWithBrightness, ROWS(kDigitWithBrightness) - 1, Body};
#undef ROWS

std::string Record(char lead, unsigned address, const std::string& body, bool bChecksum)
{
    return builder::CrToMark(builder::WithChecksum(lead + builder::Hex2(address & 0xFF) + body + kCr, bChecksum));
}

char HexDigitOf(int v)
{
    static const char kDigits[] = "0123456789ABCDEF";
    return kDigits[v & 0xF];
}

}  // namespace

const BuilderVariant& BargraphKinds() { return kBargraphVariant; }
const BuilderVariant& DigitKinds(bool bBrightness) { return bBrightness ? kDigitVariant : kDigitNoBrightnessVariant; }

int DigitsOf(const std::string& text)
{
    int n = 0;
    for (char c : text) n += c != '.';
    return n;
}

std::string SettingCommand(unsigned address, bool bChecksum, unsigned flags)
{
    return Record('^', address, std::string("W") + HexDigitOf(static_cast<int>(flags)), bChecksum);
}

std::string CountCommand(unsigned address, bool bChecksum, int nDigits)
{
    return Record(kQuote, address, std::string("W") + HexDigitOf(nDigits), bChecksum);
}

std::string BrightnessCommand(unsigned address, bool bChecksum, int nLevel)
{
    return Record(kQuote, address, std::string("J") + HexDigitOf(nLevel), bChecksum);
}

std::string TextCommand(unsigned address, bool bChecksum, const std::string& text)
{
    return Record(kQuote, address, "T" + text, bChecksum);
}

}  // namespace queldbuilder

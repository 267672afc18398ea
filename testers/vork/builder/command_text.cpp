#include "testers/vork/builder/command_text.h"

#include <cstdio>
#include <cstring>

#include "testers/serialascii/ascii_protocol.h"

namespace builder {

namespace {

void ReplaceAll(std::string& s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

bool Contains(const char* set, char c) { return c != 0 && strchr(set, c) != nullptr; }

char At(const std::string& s, size_t i) { return i < s.size() ? s[i] : 0; }

}  // namespace

std::string MarkToCr(const std::string& text)
{
    std::string s = text;
    ReplaceAll(s, kCrMark, std::string(1, kCr));
    return s;
}

std::string CrToMark(const std::string& text)
{
    std::string s = text;
    ReplaceAll(s, std::string(1, kCr), kCrMark);
    return s;
}

std::string Hex2(unsigned v)
{
    char b[16];
    snprintf(b, sizeof b, "%02X", v);
    return b;
}

std::string Hex1(unsigned v)
{
    char b[4];
    snprintf(b, sizeof b, "%X", v & 0xF);
    return b;
}

int HexDigit(char c) { return AsciiHexDigit(c); }

bool IsHex(char c) { return c != 0 && strchr("0123456789abcdefABCDEF", c) != nullptr; }

std::string ChecksumDigits(const std::string& text)
{
    return Hex2(AsciiChecksum(text.data(), static_cast<int>(text.size())));
}

std::string WithChecksum(const std::string& body, bool bChecksum)
{
    std::string s = body;
    if (!bChecksum) return s;
    const size_t cr = s.find(kCr);
    if (cr == std::string::npos) return s;
    s.insert(cr, ChecksumDigits(s.substr(0, s.size() - 1)));
    return s;
}


// ---- the list ----

namespace {

bool Matches(const LineKind& k, const std::string& line)
{
    if (At(line, 0) != k.lead) return false;
    const char fourth = At(line, 3);
    switch (k.test)
    {
        case LineKind::kAny: return true;
        case LineKind::kFourthIs: return Contains(k.chars, fourth);
        case LineKind::kFourthNotIn: return !Contains(k.chars, fourth);
        case LineKind::kHasW: return line.find('W') != std::string::npos;
        case LineKind::kNoW: return line.find('W') == std::string::npos;
    }
    return false;
}

}  // namespace

int CommandList::Recognise(const std::string& line) const
{
    for (int i = 0; i < m_variant.count; ++i)
        if (Matches(m_variant.kinds[i], line)) return m_variant.kinds[i].kind;
    return kKindUnknown;
}

int CommandList::LengthOf(int kind) const
{
    for (int i = 0; i < m_variant.count; ++i)
        if (m_variant.kinds[i].kind == kind) return m_variant.kinds[i].length;
    return 0;
}

void CommandList::Read(const std::string& marked, unsigned address, bool bChecksum)
{
    // A carriage return standing as itself ends its command like its mark.
    const std::string text = CrToMark(marked);
    m_lines.clear();
    size_t from = 0;
    for (size_t mark = text.find(kCrMark); mark != std::string::npos; mark = text.find(kCrMark, from))
    {
        BuilderLine l;
        l.text = text.substr(from, mark + kCrMarkLength - from);
        l.kind = Recognise(l.text);
        l.address = address & 0xFF;
        l.checksum = bChecksum;
        m_lines.push_back(l);
        from = mark + kCrMarkLength;
    }
    SetState(address, bChecksum);
    Rederive(0);
}

void CommandList::Rederive(int from)
{
    if (from < 0) from = 0;
    if (static_cast<size_t>(from) < m_lines.size()) SetState(m_lines[from].address, m_lines[from].checksum);
    for (size_t j = from; j < m_lines.size(); ++j)
    {
        BuilderLine& l = m_lines[j];
        const int length = LengthOf(l.kind);
        // A line without a cut length (free text, and lines of no known kind
        // or of a kind without one) stays one complete command as it came;
        // so does a line too short for its kind, which has no place at which
        // its old checksum ends.
        const size_t mark = l.text.find(kCrMark);
        std::string t;
        if (length == kLengthOwn && m_variant.body && mark != std::string::npos)
            t = m_variant.body(l.kind, l.text.substr(0, mark), l.checksum || m_checksum, m_count);
        else if (length > 0 && (mark == std::string::npos || mark >= static_cast<size_t>(length)))
            t = l.text.substr(0, static_cast<size_t>(length));
        if (t.size() >= 3)
        {
            const std::string a = Hex2(m_address);
            t[1] = a[0];
            t[2] = a[1];
            l.text = CrToMark(WithChecksum(t + kCr, m_checksum));
        }
        l.address = m_address;
        l.checksum = m_checksum;
        if (l.kind == kKindParameters)
        {
            const std::string& t = l.text;
            m_address = static_cast<unsigned>(HexDigit(At(t, 3)) * 16 + HexDigit(At(t, 4)));
            m_checksum = ((HexDigit(At(t, 9)) * 16 + HexDigit(At(t, 10))) & kConfigChecksum) != 0;
        }
    }
}

void CommandList::Append(const std::string& text, int kind)
{
    BuilderLine l;
    l.text = text;
    l.kind = kind;
    l.address = m_address;
    l.checksum = m_checksum;
    m_lines.push_back(l);
    if (kind == kKindParameters)
    {
        m_address = static_cast<unsigned>(HexDigit(At(text, 3)) * 16 + HexDigit(At(text, 4)));
        m_checksum = ((HexDigit(At(text, 9)) * 16 + HexDigit(At(text, 10))) & kConfigChecksum) != 0;
    }
}

void CommandList::Delete(int i)
{
    if (i < 0 || static_cast<size_t>(i) >= m_lines.size()) return;
    const unsigned a = m_lines[i].address;
    const bool c = m_lines[i].checksum;
    m_lines.erase(m_lines.begin() + i);
    if (static_cast<size_t>(i) < m_lines.size())
    {
        m_lines[i].address = a;
        m_lines[i].checksum = c;
    }
    SetState(a, c);
    Rederive(i);
}

void CommandList::Swap(int upper)
{
    if (upper < 0 || static_cast<size_t>(upper) + 1 >= m_lines.size()) return;
    BuilderLine& u = m_lines[upper];
    BuilderLine& d = m_lines[upper + 1];
    std::swap(u.text, d.text);
    std::swap(u.kind, d.kind);
    Rederive(upper);
}

std::string CommandList::Collect() const
{
    std::string s;
    for (const BuilderLine& l : m_lines) s += l.text;
    return s;
}

std::vector<std::string> CounterModeLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t at = 0, mark = text.find(kCrMark); mark != std::string::npos; mark = text.find(kCrMark, at))
    {
        const size_t next = text.find('@', at + 1);
        lines.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = mark + kCrMarkLength;
    }
    return lines;
}

std::string ParamCommand(unsigned address, bool bChecksum, unsigned newAddress, unsigned delay, int speedCode,
                         unsigned flags)
{
    const std::string body = "%" + Hex2(address) + Hex2(newAddress) + Hex2(delay) +
                             Hex2(static_cast<unsigned>(speedCode)) + Hex2(flags) + kCr;
    return CrToMark(WithChecksum(body, bChecksum));
}

std::string WatchdogCommand(unsigned address, bool bChecksum, unsigned ms)
{
    char b[16];
    snprintf(b, sizeof b, "%04X", ms);
    return CrToMark(WithChecksum("%" + Hex2(address) + "W" + b + kCr, bChecksum));
}

std::string PauseCommand(unsigned address, bool bChecksum, unsigned pause)
{
    return CrToMark(WithChecksum("$" + Hex2(address) + "W" + Hex2(pause) + kCr, bChecksum));
}

std::string RestartCommand(unsigned address, bool bChecksum, char letter)
{
    return CrToMark(WithChecksum("$" + Hex2(address) + letter + kCr, bChecksum));
}

std::string FreeTextCommand(const std::string& text) { return ">" + text.substr(0, text.find(kCr)) + kCrMark; }

// ---- replies ----

std::string DropReplyChecksum(const std::string& reply, bool bChecksum)
{
    std::string r = reply.substr(0, reply.find_first_of("\r\n"));
    if (bChecksum && r.size() >= 3 && r.substr(r.size() - 2) == ChecksumDigits(r.substr(0, r.size() - 2)))
        r.resize(r.size() - 2);
    return r;
}

bool WholeReply(const std::string& reply, bool bChecksum, std::string* body)
{
    const size_t cr = reply.find('\r');
    if (cr == std::string::npos) return false;
    std::string r = reply.substr(0, cr);
    if (bChecksum)
    {
        if (r.size() < 3 || r.substr(r.size() - 2) != ChecksumDigits(r.substr(0, r.size() - 2))) return false;
        r.resize(r.size() - 2);
    }
    *body = r;
    return true;
}

// ---- the VORK modules' kinds ----

namespace {

// VORK-01's reading command last, so that the other modules' table is the
// same without it.
const LineKind kVorkKinds[] = {
    {1, '%', LineKind::kNoW, nullptr, 11},      {2, '%', LineKind::kHasW, nullptr, 8},
    {3, '$', LineKind::kFourthIs, "W", 6},      {4, '$', LineKind::kFourthIs, "X", 4},
    {5, '$', LineKind::kFourthIs, "S", 4},      {6, '"', LineKind::kFourthIs, "T", 0},
    {7, '"', LineKind::kFourthIs, "W", 5},      {9, '>', LineKind::kAny, nullptr, 0},
    {10, '@', LineKind::kFourthNotIn, "MT", 4}, {11, '@', LineKind::kFourthIs, "M", 10},
    {12, '@', LineKind::kFourthIs, "T", 9},     {15, '#', LineKind::kFourthIs, "T", 7},
};
const int kVorkKindCount = static_cast<int>(sizeof kVorkKinds / sizeof kVorkKinds[0]);
const BuilderVariant kWithReadings = {kVorkKinds, kVorkKindCount, nullptr};
const BuilderVariant kWithoutReadings = {kVorkKinds, kVorkKindCount - 1, nullptr};

}  // namespace

const BuilderVariant& VorkVariant(bool bAnalogReadings) { return bAnalogReadings ? kWithReadings : kWithoutReadings; }

// ---- the setup's result ----

std::string ConfigLine(const char* pText, unsigned config, unsigned address, int speedCode)
{
    const char* parity = "žádná (NO)";
    if (config & kConfigParity) parity = (config & kConfigEven) ? "sudá (EVEN)" : "lichá (ODD)";
    std::string s = pText ? pText : "";
    // Each placeholder in its turn, so that a text of the language file
    // with fewer of them still reads.
    const auto put = [&s](const char* mark, const std::string& value) {
        const size_t at = s.find(mark);
        if (at != std::string::npos) s.replace(at, 2, value);
    };
    put("%s", parity);
    put("%d", std::to_string(address));
    put("%d", std::to_string(AsciiBaudOfCode(speedCode)));
    return s;
}

}  // namespace builder

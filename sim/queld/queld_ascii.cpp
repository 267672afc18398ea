// The QUELD display model's ASCII edition: records in normal operation, the
// status answer and the display's state (see queld_display.h).
#include "queld/queld_display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace queld {

namespace {

const uint8_t kCR = '\r';
const int kChecksumBit = 0x40;
const int kResetFree = 4;      // status bit: no reset to report
const int kTallBars = 8;       // bar configuration bit: 32 segments
const size_t kMaxDigits = 16;  // a digit count of 0 means this many
const char kLeads[] = "%$\"^";
const char kQueries[] = "FM2ESX";

// The n hexadecimal digits at s[i] as a number; -1 when they are not.
long HexAt(const std::string& s, size_t i, size_t n)
{
    if (i + n > s.size()) return -1;
    long v = 0;
    for (size_t k = 0; k < n; ++k)
    {
        const int d = vork::HexValue(s[i + k]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

bool IsLead(uint8_t b)
{
    for (const char* p = kLeads; *p; ++p)
        if (b == static_cast<uint8_t>(*p)) return true;
    return false;
}

}  // namespace

// Out of service mode the module's line hands over the records for the
// display with a right checksum (or none needed), after the address check.
bool Display::AnswerRecord(const std::string& whole, bool inService, std::string& answer)
{
    if (inService || Rask()) return Module::AnswerRecord(whole, inService, answer);
    bool good = AnswerRule(whole, answer);
    if (!good)
    {
        std::string record = whole;
        if (Config() & kChecksumBit) record.resize(record.size() - 2);
        good = record.size() >= 3 && IsLead(static_cast<uint8_t>(record[0])) && ApplyRecord(record, answer);
        if (!good) Note("bad record: " + whole);
        answer = !good ? "?\r" : answer.empty() ? "\r" : answer;
    }
    ++(good ? m_good : m_bad);
    return true;
}

bool Display::AnswerBadChecksum(const std::string& record, std::string& answer)
{
    if (Rask()) return Module::AnswerBadChecksum(record, answer);
    Note("record with a wrong checksum: " + record);
    ++m_bad;
    answer = "?\r";
    return true;
}

bool Display::ApplyRecord(const std::string& record, std::string& answer)
{
    const char lead = record[0];
    const std::string body = record.substr(3);
    const char what = body.empty() ? '\0' : body[0];
    const size_t n = body.size();
    if (lead == '%')
        return (n == 8 && HexAt(body, 0, 8) >= 0) || (what == 'W' && n == 5 && HexAt(body, 1, 4) >= 0);
    if (lead == '$')
        return (n == 1 && strchr(kQueries, what) != nullptr) || (what == 'W' && n == 3 && HexAt(body, 1, 2) >= 0);
    if (what == 'I' && n == 1)
    {
        answer = StatusAnswer();
        return true;
    }
    if (lead == '"')
    {
        if (what == 'T') return ShowText(body.substr(1));
        const long v = n == 2 ? HexAt(body, 1, 1) : -1;
        if (v < 0) return false;
        if (what == 'W')
            m_digits = v ? static_cast<int>(v) : static_cast<int>(kMaxDigits);
        else if (what == 'J')
            m_brightness = static_cast<int>(v);
        else
            return false;
        return true;
    }
    // "^": the bars.
    const long bar = n >= 2 ? HexAt(body, 1, 1) : -1;
    if (what == 'W' && n == 2 && bar >= 0)
    {
        m_barConfig = static_cast<int>(bar);
        return true;
    }
    if (bar < 0 || bar > 3) return false;
    const size_t digits = (m_barConfig & kTallBars) ? 8 : 6;
    const long v = n - 2 <= digits ? HexAt(body, 2, n - 2) : -1;
    if (what == 'V' && n == 2 + digits && v >= 0)
        m_pattern[bar] = static_cast<uint32_t>(v);
    else if (what == 'S' && n == 4 && v >= 0)
        m_level[bar] = static_cast<uint8_t>(v);
    else
        return false;
    return true;
}

bool Display::ShowText(const std::string& text)
{
    std::vector<Cell> cells;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '.' && !cells.empty() && !cells.back().point)
        {
            cells.back().point = true;
            continue;
        }
        Cell cell;
        if (c == '.')
            cell.glyph = " ", cell.point = true;
        else if (c == '\\' && HexAt(text, i + 1, 2) >= 0)
            cell.glyph = text.substr(i, 3), i += 2;
        else
            cell.glyph.assign(1, c);
        cells.push_back(cell);
    }
    if (cells.size() > static_cast<size_t>(m_digits)) return false;
    while (cells.size() < static_cast<size_t>(m_digits)) cells.insert(cells.begin(), Cell{" ", false});
    m_cells = cells;
    m_text = text;
    return true;
}

std::string Display::StatusAnswer()
{
    char b[16];
    const int s = '0' + (m_inputs & 3) + (m_resetFlag ? 0 : kResetFree);
    snprintf(b, sizeof b, "!%02X%c%02X%02X\r", Address() & 0xFF, s, m_c1, m_c2);
    if (m_counting) ++m_c1, ++m_c2;
    return b;
}

void Display::RunAsciiScript()
{
    Module::RunScript();
    m_digits = 4;
    m_cells.clear();
    m_text.clear();
    ShowText("");
    // The display records of the configuration, as the display runs them at
    // power-on.
    std::string record;
    for (uint8_t b : Script())
    {
        if (IsLead(b))
            record.assign(1, static_cast<char>(b));
        else if (b == kCR && !record.empty())
        {
            std::string answer;
            const bool checked = !(Config() & kChecksumBit) || vork::ChecksumRight(record);
            if (checked && (Config() & kChecksumBit)) record.resize(record.size() - 2);
            if (checked && HexAt(record, 1, 2) == Address() && record[0] != '%' && record[0] != '$')
                ApplyRecord(record, answer);
            record.clear();
        }
        else if (!record.empty())
            record.push_back(static_cast<char>(b));
    }
}

std::string Display::DigitsLine(bool points) const
{
    std::string s;
    for (const Cell& c : m_cells)
        s += points ? (c.point ? "1" : "0") : (c.glyph == " " ? "_" : c.glyph);
    return s;
}

bool Display::AsciiControl(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    auto bit = [](const std::string& s) { return s == "1" ? 1 : s == "0" ? 0 : -1; };
    if (c == "inputs")
    {
        const int s1 = w.size() == 3 ? bit(w[1]) : -1, s2 = w.size() == 3 ? bit(w[2]) : -1;
        if (s1 < 0 || s2 < 0)
            reply = "err usage: inputs 0|1 0|1";
        else
        {
            m_inputs = s1 | s2 << 1;
            reply = "ok";
        }
    }
    else if (c == "resetflag")
    {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
            reply = "err usage: resetflag on|off";
        else
        {
            m_resetFlag = w[1] == "on";
            reply = "ok";
        }
    }
    else if (c == "text?")
        reply = "ok " + vork::ToHex(Bytes(m_text.begin(), m_text.end()));
    else if (c == "digits?" || c == "points?")
        reply = "ok " + DigitsLine(c == "points?");
    else if (c == "brightness?")
        reply = "ok " + std::to_string(m_brightness);
    else if (c == "bars?")
    {
        char b[96];
        const char* f = (m_barConfig & kTallBars) ? "%08X" : "%06X";
        std::string p, l;
        for (int i = 0; i < 4; ++i)
        {
            snprintf(b, sizeof b, f, m_pattern[i]);
            p += (i ? "," : "") + std::string(b);
            snprintf(b, sizeof b, "%02X", m_level[i]);
            l += (i ? "," : "") + std::string(b);
        }
        snprintf(b, sizeof b, "%X", m_barConfig);
        reply = "ok W=" + std::string(b) + " V=" + p + " S=" + l;
    }
    else if (c == "records?")
        reply = "ok good=" + std::to_string(m_good) + " bad=" + std::to_string(m_bad);
    else if (c == "records" && w.size() == 2 && w[1] == "clear")
    {
        m_good = m_bad = 0;
        reply = "ok";
    }
    else
        return false;
    return true;
}

}  // namespace queld

// The VORK-02's relays, binary inputs and counters (see vork_module.h).
#include <cstdio>
#include <cstdlib>

#include "vork/vork_module.h"

namespace vork {

namespace {

const int kChecksumBit = 0x40;

int Hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Hex2At(const std::string& s, size_t at)
{
    if (at + 1 >= s.size()) return -1;
    const int a = Hex(s[at]), b = Hex(s[at + 1]);
    return a < 0 || b < 0 ? -1 : a * 16 + b;
}

const long kDefaultWidthMs = 10;  // a module's widths without an "@AAM" record
const long kWidestMs = 256;       // the width written as 00

std::string Hex2(unsigned v)
{
    char b[8];
    snprintf(b, sizeof b, "%02X", v & 0xFF);
    return b;
}

}  // namespace

std::string Module::WithChecksum(const std::string& answer) const
{
    if (!(m_config & kChecksumBit)) return answer + '\r';
    unsigned sum = 0;
    for (unsigned char c : answer) sum += c;
    return answer + Hex2(sum) + '\r';
}

unsigned Module::InputLevels() const { return ((m_outputs & ~m_unwired) | (m_held & m_unwired)) & 0xF; }

void Module::CounterModes(unsigned* falling, long high[], long low[]) const
{
    *falling = 0;
    for (int i = 0; i < kIoInputs; ++i) high[i] = low[i] = kDefaultWidthMs;
    const std::string script = StartupScript();
    const size_t kLength = 10;  // "@" AA "M" mask edges HH LL
    for (size_t at = script.find('@'); at != std::string::npos; at = script.find('@', at + 1))
    {
        // A whole record, with its right checksum in checksum mode.
        const size_t cr = script.find('\r', at);
        if (cr == std::string::npos) break;
        std::string record = script.substr(at, cr - at);
        if (m_config & kChecksumBit)
        {
            if (record.size() != kLength + 2 || !ChecksumRight(record)) continue;
            record.resize(kLength);
        }
        if (record.size() != kLength || record[3] != 'M') continue;
        const int mask = Hex(record[4]), edges = Hex(record[5]);
        const int h = Hex2At(record, 6), l = Hex2At(record, 8);
        if (mask < 0 || edges < 0 || h < 0 || l < 0) continue;
        *falling = (*falling & ~static_cast<unsigned>(mask)) | (static_cast<unsigned>(edges & mask));
        for (int i = 0; i < kIoInputs; ++i)
            if (mask & (1 << i))
            {
                high[i] = h ? h : kWidestMs;
                low[i] = l ? l : kWidestMs;
            }
    }
}

void Module::SetOutputs(unsigned mask)
{
    const unsigned before = InputLevels();
    m_outputs = mask & 0xF;
    const unsigned after = InputLevels();
    unsigned falling = 0;
    long high[kIoInputs], low[kIoInputs];
    CounterModes(&falling, high, low);
    for (int i = 0; i < kIoInputs; ++i)
    {
        const unsigned bit = 1u << i;
        if ((before & bit) == (after & bit)) continue;
        const bool rose = (after & bit) != 0;
        // The level that ends here and the one before it must each have
        // lasted their minimum width for the edge to end a pulse.
        const long lasted = m_nowMs - m_levelSince[i], need = rose ? low[i] : high[i];
        const bool ok = lasted >= need;
        if (!ok)
            Note("X" + std::to_string(i) + (rose ? " low " : " high ") + std::to_string(lasted) + " ms, shorter than " +
                 std::to_string(need) + " ms");
        if (rose != ((falling & bit) != 0) && ok && m_levelBeforeOk[i]) ++m_counter[i];
        m_levelBeforeOk[i] = ok;
        m_levelSince[i] = m_nowMs;
    }
}

bool Module::AnswerVork04(const std::string& body, std::string& answer)
{
    if (body == "I")
    {
        const unsigned word = ((m_held & 0xFF) << 8) | ((m_held >> 8) & 0xFF);
        char b[8];
        snprintf(b, sizeof b, "%04X", word);
        answer = WithChecksum("!" + Hex2(static_cast<unsigned>(m_address)) + b);
        return true;
    }
    if (body.size() == 3 && body[0] == 'P' && Hex(body[1]) == 0 && Hex(body[2]) >= 0 && Hex(body[2]) < kIoCounters)
    {
        const uint16_t v = m_counter[Hex(body[2])];
        answer = WithChecksum(">" + Hex2(v & 0xFF) + Hex2(v >> 8));
        return true;
    }
    return false;
}

bool Module::AnswerIo(const std::string& record, std::string& answer)
{
    if ((m_name != "VORK-02" && m_name != "VORK-04") || record.size() < 3 || record[0] != '@') return false;
    const std::string body = record.substr(3, record.size() - 3 - ((m_config & kChecksumBit) ? 2 : 0));
    if (m_name == "VORK-04") return AnswerVork04(body, answer);
    if (body.size() == 1 && Hex(body[0]) >= 0)
    {
        SetOutputs(static_cast<unsigned>(Hex(body[0])));
        answer = WithChecksum(">");
        return true;
    }
    if (body == "I")
    {
        answer = WithChecksum(">" + Hex2(static_cast<unsigned>(m_address)) + "I" + Hex2(InputLevels()));
        return true;
    }
    if (body.size() == 2 && body[0] == 'P')
    {
        const int n = Hex(body[1]);
        const int i = n == 1 ? 0 : n == 2 ? 1 : n == 4 ? 2 : n == 8 ? 3 : -1;
        if (i < 0) return false;
        char b[8];
        snprintf(b, sizeof b, "%04X", m_counter[i]);
        answer = WithChecksum((m_resetMark ? "<" : ">") + std::string(b));
        m_resetMark = false;
        return true;
    }
    return false;
}

bool Module::ControlIo(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    const int n = w.size() > 1 ? atoi(w[1].c_str()) : -1;
    const bool number = w.size() > 1 && !w[1].empty() && w[1].find_first_not_of("0123456789") == std::string::npos;
    const bool input = number && n < kIoInputs;
    const bool counter = number && n < kIoCounters;
    if (c == "io?")
    {
        std::string counters;
        for (uint16_t v : m_counter) counters += " " + std::to_string(v);
        reply = "ok outputs=" + Hex2(m_outputs) + " inputs=" + Hex2(InputLevels()) + " held=" + std::to_string(m_held) +
                " counters" + counters;
    }
    else if ((c == "unwire" || c == "wire") && w.size() == 2 && input)
    {
        if (c == "unwire")
            m_unwired |= 1u << n;
        else
            m_unwired &= ~(1u << n);
        reply = "ok";
    }
    else if (c == "counter" && w.size() == 3 && counter)
    {
        m_counter[n] = static_cast<uint16_t>(strtoul(w[2].c_str(), nullptr, 10));
        reply = "ok";
    }
    else if (c == "pulse" && (w.size() == 2 || w.size() == 3) && counter)
    {
        m_counter[n] = static_cast<uint16_t>(m_counter[n] + (w.size() == 3 ? atoi(w[2].c_str()) : 1));
        reply = "ok";
    }
    else if (c == "input" && w.size() >= 3 && (w.back() == "0" || w.back() == "1"))
    {
        // Several inputs change at once: no request sees one without the others.
        uint32_t mask = 0;
        for (size_t i = 1; i + 1 < w.size(); ++i)
        {
            const bool digits = !w[i].empty() && w[i].find_first_not_of("0123456789") == std::string::npos;
            const int k = digits ? atoi(w[i].c_str()) : kIoBinaries;
            if (k >= kIoBinaries)
            {
                mask = 0;
                break;
            }
            mask |= 1u << k;
        }
        if (mask && w.back() == "1")
            m_held |= mask;
        else if (mask)
            m_held &= ~mask;
        reply = mask ? "ok" : "err usage: input N [N...] 0|1";
    }
    else
        reply = "err usage: unwire N | wire N | counter N VALUE | pulse N [COUNT] | input N [N...] 0|1 | io?";
    return true;
}

}  // namespace vork

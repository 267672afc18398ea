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

unsigned Module::FallingEdges() const
{
    unsigned falling = 0;
    const std::string script(m_script.begin(), m_script.end());
    for (size_t at = script.find('@'); at != std::string::npos; at = script.find('@', at + 1))
    {
        // "@" AA "M" mask edges HH LL
        if (at + 8 >= script.size() || script[at + 3] != 'M') continue;
        const int mask = Hex(script[at + 4]), edges = Hex(script[at + 5]);
        if (mask < 0 || edges < 0) continue;
        falling = (falling & ~static_cast<unsigned>(mask)) | (static_cast<unsigned>(edges & mask));
    }
    return falling;
}

void Module::SetOutputs(unsigned mask)
{
    const unsigned before = InputLevels();
    m_outputs = mask & 0xF;
    const unsigned after = InputLevels(), falling = FallingEdges();
    for (int i = 0; i < kIoInputs; ++i)
    {
        const unsigned bit = 1u << i;
        if ((before & bit) == (after & bit)) continue;
        const bool rose = (after & bit) != 0;
        if (rose != ((falling & bit) != 0)) ++m_counter[i];
    }
}

bool Module::AnswerIo(const std::string& record, std::string& answer)
{
    if (m_name != "VORK-02" || record.empty() || record[0] != '@') return false;
    const std::string body = record.substr(3, record.size() - 3 - ((m_config & kChecksumBit) ? 2 : 0));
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
    const bool input = w.size() > 1 && n >= 0 && n < kIoInputs && w[1].find_first_not_of("0123456789") == std::string::npos;
    if (c == "io?")
    {
        std::string counters;
        for (uint16_t v : m_counter) counters += " " + std::to_string(v);
        reply = "ok outputs=" + Hex2(m_outputs) + " inputs=" + Hex2(InputLevels()) + " counters" + counters;
    }
    else if ((c == "unwire" || c == "wire") && w.size() == 2 && input)
    {
        if (c == "unwire")
            m_unwired |= 1u << n;
        else
            m_unwired &= ~(1u << n);
        reply = "ok";
    }
    else if (c == "counter" && w.size() == 3 && input)
    {
        m_counter[n] = static_cast<uint16_t>(strtoul(w[2].c_str(), nullptr, 10));
        reply = "ok";
    }
    else if (c == "input" && w.size() == 3 && input && (w[2] == "0" || w[2] == "1"))
    {
        if (w[2] == "1")
            m_held |= 1u << n;
        else
            m_held &= ~(1u << n);
        reply = "ok";
    }
    else
        reply = "err usage: unwire N | wire N | counter N VALUE | input N 0|1 | io?";
    return true;
}

}  // namespace vork

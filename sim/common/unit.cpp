// Shared pieces of the unit models, see unit.h.
#include "common/unit.h"

#include <cstdlib>
#include <utility>

namespace sim {

bool RequestLog::Command(const std::vector<std::string>& w, std::string& reply) const
{
    if (w[0] == "requests")
        reply = "ok " + std::to_string(m_count);
    else if (w[0] == "lastreq")
        reply = "ok " + ToHex(m_last);
    else
        return false;
    return true;
}

void QuietTimer::After(Sim& s, long ms, std::function<void()> fn)
{
    unsigned long gen = m_generation;
    s.After(ms, [this, gen, fn = std::move(fn)] {
        if (gen == m_generation) fn();
    });
}

AddressedUnit::AddressedUnit(std::string word, uint8_t address, long quietMs)
    : m_word(std::move(word)), m_address(address), m_quietMs(quietMs)
{}

std::vector<Option> AddressedUnit::Options()
{
    return {{"--" + m_word, true, [this](const std::string& v) {
                 m_address = static_cast<uint8_t>(std::atoi(v.c_str()));
                 return true;
             }}};
}

std::string AddressedUnit::BadArgument(const std::string&) const { return "usage: --" + m_word + " N"; }

void AddressedUnit::OnBytes(Sim& s, const uint8_t* p, size_t n)
{
    m_buffer.insert(m_buffer.end(), p, p + n);
    Parse(s, m_buffer);
    m_quiet.Restart();
    m_quiet.After(s, m_quietMs, [this] { m_buffer.clear(); });
}

bool AddressedUnit::Command(Sim& s, const std::vector<std::string>& w, std::string& reply)
{
    if (w[0] == m_word && w.size() == 2)
    {
        m_address = static_cast<uint8_t>(std::atoi(w[1].c_str()));
        reply = "ok";
        return true;
    }
    return m_requests.Command(w, reply) || UnitCommand(s, w, reply);
}

bool AddressedUnit::UnitCommand(Sim&, const std::vector<std::string>&, std::string&) { return false; }

}  // namespace sim

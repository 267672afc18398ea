#include "kapro/mulbrek.h"

#include <cstdlib>
#include <cstring>

#include "common/sim.h"

namespace kapro_sim {

namespace {

const uint8_t kRead = 0x81;
const uint8_t kWrite = 0x82;

bool ParseNumber(const std::string& v, long lo, long hi, long& out)
{
    char* end = nullptr;
    out = std::strtol(v.c_str(), &end, 0);
    return !v.empty() && !*end && out >= lo && out <= hi;
}

}  // namespace

Mulbrek::Mulbrek() { std::memset(m_eeprom, 0xFF, sizeof m_eeprom); }

std::vector<uint8_t> Mulbrek::Feed(const uint8_t* p, size_t n)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < n; ++i)
    {
        if (m_state == kCommand && m_taken.empty() && p[i] != kRead && p[i] != kWrite)
        {
            ++m_ignored;  // not a request: the program waits for one
            continue;
        }
        m_taken.push_back(p[i]);
        if (m_state == kCommand && m_taken.size() == 3)
        {
            m_last = sim::ToHex(m_taken);
            Request(out);
        }
        else if (m_state == kWriteData && m_taken.size() == kSize)
        {
            std::memcpy(m_eeprom, m_taken.data(), kSize);
            ++m_writes;
            m_taken.clear();
            m_state = kCommand;
            out.push_back(kAck);
        }
    }
    return out;
}

void Mulbrek::Request(std::vector<uint8_t>& out)
{
    const uint8_t command = m_taken[0];
    const unsigned start = m_taken[1];
    const unsigned count = m_taken[2] == 0 ? 256u : m_taken[2];
    m_taken.clear();
    if (m_fault == Fault::kSilent) return;
    if (m_fault == Fault::kRefuse)
    {
        out.push_back(kRefuse);
        return;
    }
    out.push_back(kAck);
    if (command == kWrite)
    {
        m_state = kWriteData;
        return;
    }
    ++m_reads;
    for (unsigned i = 0; i < 2 * count; ++i) out.push_back(m_eeprom[(2 * start + i) % kSize]);
    if (m_fault != Fault::kExact) out.push_back(kEnd);
}

//   eeprom fill HH | eeprom at N HEX | eeprom? [N [COUNT]]
//   mulbrek ok|refuse|silent|exact | mulbrek?
bool Mulbrek::Control(const std::vector<std::string>& w, std::string& reply)
{
    if (w.empty()) return false;
    long a = 0;
    if (w[0] == "eeprom?")
    {
        long from = 0, count = kSize;
        if ((w.size() >= 2 && !ParseNumber(w[1], 0, kSize - 1, from)) ||
            (w.size() >= 3 && !ParseNumber(w[2], 1, kSize, count)) || w.size() > 3 || from + count > kSize)
        {
            reply = "err eeprom? [N [COUNT]] within 512 bytes";
            return true;
        }
        reply = "ok " + sim::ToHex(m_eeprom + from, static_cast<size_t>(count));
        return true;
    }
    if (w[0] == "eeprom")
    {
        sim::Bytes data;
        if (w.size() == 3 && w[1] == "fill" && ParseNumber("0x" + w[2], 0, 255, a))
        {
            std::memset(m_eeprom, static_cast<int>(a), kSize);
            reply = "ok";
        }
        else if (w.size() >= 4 && w[1] == "at" && ParseNumber(w[2], 0, kSize - 1, a))
        {
            std::string hex;
            for (size_t i = 3; i < w.size(); ++i) hex += w[i] + " ";
            if (!sim::FromHex(hex, data) || a + static_cast<long>(data.size()) > kSize)
                reply = "err eeprom at N HEX: hex bytes within 512";
            else
            {
                std::memcpy(m_eeprom + a, data.data(), data.size());
                reply = "ok";
            }
        }
        else
            reply = "err eeprom fill HH | eeprom at N HEX";
        return true;
    }
    if (w[0] == "mulbrek?" && w.size() == 1)
    {
        reply = "ok reads=" + std::to_string(m_reads) + " writes=" + std::to_string(m_writes) +
                " ignored=" + std::to_string(m_ignored) + " last=" + (m_last.empty() ? "-" : m_last);
        return true;
    }
    if (w[0] == "mulbrek")
    {
        const struct
        {
            const char* name;
            Fault fault;
        } faults[] = {{"ok", Fault::kNone}, {"refuse", Fault::kRefuse}, {"silent", Fault::kSilent}, {"exact", Fault::kExact}};
        for (const auto& f : faults)
            if (w.size() == 2 && w[1] == f.name)
            {
                m_fault = f.fault;
                reply = "ok";
                return true;
            }
        if (w.size() == 2 && w[1] == "clear")
        {
            m_reads = m_writes = m_ignored = 0;
            m_last.clear();
            reply = "ok";
            return true;
        }
        reply = "err mulbrek ok|refuse|silent|exact|clear";
        return true;
    }
    return false;
}

}  // namespace kapro_sim

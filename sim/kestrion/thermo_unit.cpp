// The HELDA and ZABLE memory model, see thermo_unit.h.
#include "kestrion/thermo_unit.h"

#include "common/sim.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sim {

const char ThermoUnit::kDefaultTag[5] = "CNFG";

namespace {

const unsigned kConfigAt = 384;
const unsigned kSerialAt = 80;
const unsigned kTagAt = 6;

// The factory configuration: station 1, delay 10 ms, 38400 Bd, even parity,
// watchdog 600 x 255 ms.
const uint8_t kFactory[6] = {1, 10, 38, 2, 600 & 0xFF, 600 >> 8};

long BaudOfCode(uint8_t code)
{
    switch (code)
    {
        case 1: return 1200;
        case 2: return 2400;
        case 4: return 4800;
        case 9: return 9600;
        case 19: return 19200;
        default: return 38400;  // the unit falls back to its factory speed
    }
}

uint8_t Sum(const uint8_t* p, size_t n)
{
    unsigned s = 0;
    for (size_t i = 0; i < n; ++i) s += p[i];
    return static_cast<uint8_t>(s);
}

void PutFloat(Bytes& b, float f)
{
    uint8_t x[4];
    std::memcpy(x, &f, 4);
    b.insert(b.end(), x, x + 4);
}

// The description's CRC-16 (polynomial 0x0049, MSB first, initial 0).
unsigned Crc(const uint8_t* p, size_t n)
{
    unsigned crc = 0;
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= static_cast<unsigned>(p[i]) << 8;
        for (int b = 0; b < 8; ++b) crc = (crc & 0x8000) ? ((crc << 1) ^ 0x49) & 0xFFFF : (crc << 1) & 0xFFFF;
    }
    return crc;
}

}  // namespace

ThermoUnit::ThermoUnit(Kind kind) : m_kind(kind), m_tag(kDefaultTag), m_name(kind == Helda ? "HELDA-01" : "ZABLE-01")
{
    m_counters.assign(38, 0);
    m_counters[0] = 24000 & 0xFF;
    m_counters[1] = 24000 >> 8;
    Fresh("");
}

long ThermoUnit::Baud() const { return m_service ? 38400 : BaudOfCode(m_config[2]); }

void ThermoUnit::StoreConfigCopy() { std::memcpy(m_eeprom + kConfigAt, m_stored.data(), m_stored.size()); }

void ThermoUnit::Fresh(const std::string& serial)
{
    std::memset(m_eeprom, 0, sizeof m_eeprom);
    m_config.assign(ConfigSize(), 0);
    std::memcpy(m_config.data(), kFactory, sizeof kFactory);
    if (m_kind == Zable) m_config[20] = Sum(m_config.data(), 20);
    m_stored = m_config;
    StoreConfigCopy();
    m_restartPending = false;
    m_service = false;
    if (!serial.empty())
    {
        std::memset(m_eeprom + kSerialAt, ' ', 8);
        std::memcpy(m_eeprom + kSerialAt, serial.data(), serial.size() < 8 ? serial.size() : 8);
    }
}

void ThermoUnit::SetStation(uint8_t station)
{
    for (Bytes* b : {&m_config, &m_stored})
    {
        (*b)[0] = station;
        if (m_kind == Zable) (*b)[20] = Sum(b->data(), 20);
    }
    StoreConfigCopy();
}

void ThermoUnit::Restart()
{
    m_config = m_stored;
    m_restartPending = false;
    m_service = false;
}

Bytes ThermoUnit::IdentData() const
{
    const int n = m_nameLength >= 0 ? m_nameLength : static_cast<int>(m_name.size());
    Bytes b{static_cast<uint8_t>(n), 0, 0, 0};
    b.insert(b.end(), m_name.begin(), m_name.end());
    return b;
}

bool ThermoUnit::Read(uint8_t memory, unsigned address, unsigned count, Bytes& out, long nowMs) const
{
    out.clear();
    if (memory == 0)
    {
        for (unsigned k = 0; k < count && address + k < 512; ++k) out.push_back(m_eeprom[address + k]);
        return !out.empty();
    }
    if (memory == 1)
    {
        for (unsigned k = 0; k < count && address + k < m_config.size(); ++k) out.push_back(m_config[address + k]);
        return !out.empty();
    }
    if (memory != 2) return false;
    Bytes all;
    if (m_kind == Helda)
    {
        PutFloat(all, m_temperature);
        PutFloat(all, m_second);
    }
    else
    {
        all = m_counters;
        if (m_clock)
        {
            const unsigned long t = static_cast<unsigned long>(nowMs) & 0x7FFFFFFF;
            for (int i = 0; i < 4; ++i) all[2 + i] = static_cast<uint8_t>(t >> (8 * i));
            if (t == 0) all[2] = 1;
        }
    }
    for (unsigned k = 0; k < count && address + k < all.size(); ++k) out.push_back(all[address + k]);
    return !out.empty();
}

bool ThermoUnit::Write(uint8_t memory, unsigned address, const Bytes& data, std::string& note)
{
    if (memory == 0)
    {
        if (address + data.size() > 512) return false;
        std::memcpy(m_eeprom + address, data.data(), data.size());
        return true;
    }
    if (memory != 1) return false;
    const size_t nWrite = ConfigSize() - 1;
    if (address + data.size() > nWrite) return false;
    Bytes next = m_stored;
    std::memcpy(next.data() + address, data.data(), data.size());
    if (std::memcmp(next.data() + kTagAt, m_tag.data(), 4) != 0)
    {
        note = "configuration without the write tag: not stored";
        return true;
    }
    std::memset(next.data() + kTagAt, 0, 4);  // the tag is leave to store, not part of the record
    if (m_kind == Zable) next[20] = Sum(next.data(), 20);
    m_stored = next;
    StoreConfigCopy();
    m_restartPending = true;
    note = "configuration stored, in force after the restart";
    return true;
}

bool ThermoUnit::Command(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    if (c == "eeprom" && w.size() == 3)
    {
        Bytes b;
        const long a = std::strtol(w[1].c_str(), nullptr, 0);
        if (a < 0 || !FromHex(w[2], b) || a + static_cast<long>(b.size()) > 512)
            reply = "err usage: eeprom ADDR HEX";
        else
        {
            std::memcpy(m_eeprom + a, b.data(), b.size());
            reply = "ok";
        }
    }
    else if (c == "eeprom?" && w.size() == 3)
    {
        const long a = std::strtol(w[1].c_str(), nullptr, 0), n = std::atol(w[2].c_str());
        if (a < 0 || n < 0 || a + n > 512)
            reply = "err usage: eeprom? ADDR N";
        else
        {
            std::string hex;
            char x[4];
            for (long i = 0; i < n; ++i)
            {
                std::snprintf(x, sizeof x, "%02X", m_eeprom[a + i]);
                hex += x;
            }
            reply = "ok " + hex;
        }
    }
    else if ((c == "load" || c == "save") && w.size() == 2)
    {
        if (c == "load")
        {
            std::string text;
            if (FILE* f = std::fopen(w[1].c_str(), "rb"))
            {
                char buf[4096];
                size_t n;
                while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
                std::fclose(f);
            }
            reply = ReadDump(text, m_eeprom) ? "ok" : "err not a dump: " + w[1];
        }
        else
        {
            const std::string text = WriteDump(m_eeprom);
            FILE* f = std::fopen(w[1].c_str(), "wb");
            const bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
            if (f) std::fclose(f);
            reply = ok ? "ok" : "err cannot write " + w[1];
        }
    }
    else if (c == "seal" && w.size() == 1)
    {
        // Seals the basic, basic-ex and alter blocks as a written description.
        const unsigned starts[3] = {0, 128, 256};
        const unsigned counts[3] = {123, 124, 124};
        for (int k = 0; k < 3; ++k)
        {
            const unsigned crc = Crc(m_eeprom + starts[k] + 2, counts[k]);
            m_eeprom[starts[k] + 126] = static_cast<uint8_t>(crc >> 8);
            m_eeprom[starts[k] + 127] = static_cast<uint8_t>(crc);
        }
        reply = "ok";
    }
    else if (c == "config?" && w.size() == 1)
    {
        std::string hex;
        char x[4];
        for (uint8_t b : m_config)
        {
            std::snprintf(x, sizeof x, "%02X", b);
            hex += x;
        }
        reply = "ok " + hex;
    }
    else if (c == "config" && w.size() == 3)
    {
        // Bytes of the block in force (and stored), as a unit programmed
        // elsewhere holds them; the line the unit listens at follows.
        Bytes b;
        const long at = std::strtol(w[1].c_str(), nullptr, 0);
        if (!FromHex(w[2], b) || at < 0 || static_cast<size_t>(at) + b.size() > m_config.size())
            reply = "err usage: config OFFSET HEX";
        else
        {
            std::memcpy(m_config.data() + at, b.data(), b.size());
            m_stored = m_config;
            reply = "ok";
        }
    }
    else if (c == "name" && (w.size() == 2 || w.size() == 3))
    {
        // name TEXT [N]: N (0 to 255, decimal or 0x..) is the length byte
        // the identification carries, whatever the text's own length.
        long n = -1;
        if (w.size() == 3)
        {
            char* end = nullptr;
            n = std::strtol(w[2].c_str(), &end, 0);
            if (end == w[2].c_str() || *end != '\0' || n < 0 || n > 255)
            {
                reply = "err usage: name TEXT [LENGTH 0..255]";
                return true;
            }
        }
        m_name = w[1];
        m_nameLength = static_cast<int>(n);
        reply = "ok";
    }
    else if (c == "tag" && w.size() == 2 && w[1].size() == 4)
    {
        SetTag(w[1]);
        reply = "ok";
    }
    else if (c == "delay" && w.size() == 2)
    {
        const long ms = std::atol(w[1].c_str());
        if (ms < 0 || ms > 255)
            reply = "err usage: delay 0..255";
        else
        {
            m_config[1] = static_cast<uint8_t>(ms);
            if (m_kind == Zable) m_config[20] = Sum(m_config.data(), 20);
            reply = "ok";
        }
    }
    else if (c == "temp" && w.size() == 2)
    {
        m_temperature = static_cast<float>(std::atof(w[1].c_str()));
        reply = "ok";
    }
    else if (c == "counters" && w.size() == 2)
    {
        Bytes b;
        if (!FromHex(w[1], b) || b.size() != 38)
            reply = "err usage: counters HEX38";
        else
        {
            m_counters = b;
            m_clock = false;
            reply = "ok";
        }
    }
    else
        return false;
    return true;
}

bool ReadDump(const std::string& text, uint8_t* eeprom)
{
    size_t at = 0;
    for (int line = 0; line < 32; ++line)
    {
        if (at + 70 > text.size()) return false;
        Bytes b;
        if (!FromHex(text.substr(at, 48), b) || b.size() != 16) return false;
        std::memcpy(eeprom + line * 16, b.data(), 16);
        at += 70;
    }
    return true;
}

std::string WriteDump(const uint8_t* eeprom)
{
    std::string s;
    char x[4];
    for (int line = 0; line < 32; ++line)
    {
        const uint8_t* r = eeprom + line * 16;
        for (int i = 0; i < 16; ++i)
        {
            std::snprintf(x, sizeof x, "%02X ", r[i]);
            s += x;
        }
        s += " |  ";
        for (int i = 0; i < 16; ++i) s += (r[i] == '\r' || r[i] == '\n') ? ' ' : static_cast<char>(r[i]);
        s += "\r\n";
    }
    return s;
}

}  // namespace sim

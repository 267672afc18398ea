// The memories of a HELDA thermometer or a ZABLE counter input, as the
// Kestrion bus reaches them:
//   memory 0  the 512-byte EEPROM description (loaded from and saved as the
//             testers' dump text);
//   memory 1  the configuration: HELDA 47 bytes, ZABLE 20 bytes and a check
//             byte (the 8-bit sum of bytes 0 to 19) that the unit keeps.  A
//             write is stored only when bytes 6 to 9 hold the write tag; the
//             unit then copies the record to EEPROM 384 and puts it in force
//             at its restart (station, answer delay, speed);
//   memory 2  HELDA: temperature and a second value, two IEEE singles;
//             ZABLE: the 38-byte counter block (supply, inner time, counts,
//             last-pulse times).
// This file knows no frame: kestrion.cpp carries the requests to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<uint8_t>;

class ThermoUnit
{
public:
    enum Kind
    {
        Helda,
        Zable
    };
    static const char kDefaultTag[5];  // the write tag both sides agree on (tester.ini may change it)

    explicit ThermoUnit(Kind kind);

    Kind GetKind() const { return m_kind; }
    size_t ConfigSize() const { return m_kind == Helda ? 47 : 21; }
    // The record in force (after the last restart); in service the unit
    // answers at station 1 and 38400 Bd, as after its reset pulse.
    uint8_t Station() const { return m_service ? 1 : m_config[0]; }
    // 255: the unit does not answer.
    uint8_t Delay() const { return m_config[1]; }
    long Baud() const;

    Bytes IdentData() const;
    // Data of a read; false when nothing is there to read.
    bool Read(uint8_t memory, unsigned address, unsigned count, Bytes& out, long nowMs) const;
    // A write: false when the unit refuses it (memory 2, outside memory 0).
    // Sets restartPending when a configuration was stored.
    bool Write(uint8_t memory, unsigned address, const Bytes& data, std::string& note);
    bool RestartPending() const { return m_restartPending; }
    // The restart: the stored configuration comes in force.
    void Restart();
    // A fresh unit at station 1: factory configuration in force and in EEPROM
    // 384, the EEPROM otherwise blank; serial (up to 8 characters) at 80.
    void Fresh(const std::string& serial);
    // The station of the record in force and of the stored one (the unit as
    // configured earlier at that station).
    void SetStation(uint8_t station);
    // Service until the next restart (a pty shows no reset pulse).
    void Service() { m_service = true; }

    // Control commands of the unit (see kestrion.cpp); false: not ours.
    bool Command(const std::vector<std::string>& words, std::string& reply);

private:
    void StoreConfigCopy();
    void SetTag(const std::string& tag) { m_tag = tag; }

    Kind m_kind;
    uint8_t m_eeprom[512];
    Bytes m_config;  // in force
    Bytes m_stored;  // written, in force after the restart
    bool m_restartPending = false;
    bool m_service = false;
    std::string m_tag;
    std::string m_name;
    int m_nameLength = -1;  // the identification's length byte; -1: the name's length
    float m_temperature = 21.5f, m_second = 1.0f;
    Bytes m_counters;  // 38 bytes; the inner time is the unit's clock unless set
    bool m_clock = true;
};

// The testers' EEPROM dump text: 32 lines of 16 "HH " pairs.
bool ReadDump(const std::string& text, uint8_t* eeprom512);
std::string WriteDump(const uint8_t* eeprom512);

}  // namespace sim

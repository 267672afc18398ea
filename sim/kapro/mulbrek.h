// The KAPRO-03 unit's EEPROM writer program Mulbrek, as the simulated unit
// runs it after its download (sim/kapro/README.md): raw bytes on the line
// instead of monitor frames, until the unit is reset.
//
//   81 WW CC       read CC words (0: 256) from word WW: "o", the 2 x CC
//                  bytes (word w = EEPROM bytes 2w, 2w + 1) and one end byte
//   82 00 00       write: "o"; then the 512 bytes of the whole EEPROM: "o"
//
// A refusal is "x".  The 512-byte EEPROM is set and read over the control
// channel and outlives resets and "unit" (it is the unit's memory chip).
// Written from the wire description alone; no product header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kapro_sim {

class Mulbrek
{
public:
    enum
    {
        kSize = 512,
        kAck = 'o',
        kRefuse = 'x',
        kEnd = 0x0D,  // the byte after the data of a read
    };
    // How the next requests are answered: as the program does, refused,
    // not at all, or (reads) without the end byte.
    enum class Fault
    {
        kNone,
        kRefuse,
        kSilent,
        kExact,
    };

    Mulbrek();

    // Forgets a request half taken (the program was started afresh).
    void Start() { m_state = kCommand; m_taken.clear(); }
    // Bytes from the PC; the answer bytes (possibly none).
    std::vector<uint8_t> Feed(const uint8_t* p, size_t n);
    // "eeprom ..." and "mulbrek ..." lines; false when not these.
    bool Control(const std::vector<std::string>& words, std::string& reply);

    const uint8_t* Eeprom() const { return m_eeprom; }

private:
    enum State
    {
        kCommand,
        kWriteData,
    };
    void Request(std::vector<uint8_t>& out);

    uint8_t m_eeprom[kSize];
    State m_state = kCommand;
    std::vector<uint8_t> m_taken;
    Fault m_fault = Fault::kNone;
    unsigned long m_reads = 0, m_writes = 0, m_ignored = 0;
    std::string m_last;  // the last request, in hex
};

}  // namespace kapro_sim

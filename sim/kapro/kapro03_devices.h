// The KAPRO-03 unit's devices behind its monitor: the BIOS routines of its
// two serial channels, the converter that the fixture plugs between them
// (RS-232 or M-Bus state), the M-Bus supply, and the I/O controller with
// the fixture's wiring of four outputs to eight inputs.  Control words:
// see sim/kapro/README.md.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kapro/monitor_model.h"

namespace kapro_sim {

class Kapro03Devices : public Devices
{
public:
    bool Call(uint32_t address, const std::string& args, std::vector<uint8_t>& memory, std::string& reply) override;
    void Wrote(uint32_t address, uint8_t value) override;
    bool Read(uint32_t address, uint8_t* value) override;
    bool Control(const std::vector<std::string>& words, std::string& reply) override;
    std::string Status() const override;

    bool SupplyOn() const { return m_supply; }
    uint8_t Outputs() const { return m_outputs; }
    uint8_t Inputs() const;

private:
    enum class Fault
    {
        kNone,
        kLose,    // the block does not arrive
        kChange,  // its first byte arrives changed
        kFail,    // the sending call fails
    };
    struct Receive
    {
        bool armed = false;
        uint32_t address = 0;
        uint32_t count = 0;
    };

    void Send(int from, uint32_t source, uint32_t count, std::vector<uint8_t>& memory);
    Fault FaultOf(int from) const;

    bool m_mbus = false;  // the converter's state
    bool m_supply = false;
    uint8_t m_supplyControl = 0xFF;  // the last byte at 00000D: bit 7 chooses on
    long m_baud[3] = {0, 0, 0};      // per channel (1, 2), as opened
    Receive m_receive[3];
    std::map<std::string, Fault> m_faults;  // "BAUD:FROM" -> fault
    uint8_t m_outputs = 0;
    bool m_inputsCleared = true;  // the input register was written after the outputs
    uint8_t m_stuck = 0;          // inputs that read 1 whatever the outputs
    uint8_t m_open = 0;           // inputs that read 0
    unsigned long m_blocks = 0;
};

}  // namespace kapro_sim

// A ModBus RTU slave that takes function 16 (preset multiple registers):
//   slave, 10, start hi, start lo, count hi, count lo, byte count, data,
//   CRC-16/MODBUS low, high
// and answers with the echo: slave, 10, start hi, start lo, count hi,
// count lo, CRC.  Frames for another slave are ignored; a bad CRC is not
// answered; another function gets exception 01.
//
// Control commands (beside the common ones of sim/README.md):
//   slave N          the slave address (also --slave N; default 5)
//   exception CODE   answer the next request with this exception
//   count N          echo this register count once instead of the request's
//   regs? START N    ok HEX: register bytes as written (high byte first)
//   image            ok brightness B segments S1 .. S16: the QUELD display
//                    image in registers 0 to 8 (register 0 low byte: the
//                    brightness; registers 1 to 8: digits 1 to 16, the odd
//                    digit in the high byte)
//   requests         ok N
//   lastreq          ok HEX
#include "common/unit.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using sim::Bytes;

// CRC-16/MODBUS, bit by bit; sent low byte first.
uint16_t Crc(const uint8_t* p, size_t n)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? static_cast<uint16_t>(crc >> 1 ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

Bytes WithCrc(Bytes b, bool bad)
{
    uint16_t crc = Crc(b.data(), b.size());
    if (bad) crc ^= 0xFFFF;
    b.push_back(static_cast<uint8_t>(crc & 0xFF));
    b.push_back(static_cast<uint8_t>(crc >> 8));
    return b;
}

class ModbusSlave : public sim::AddressedUnit
{
public:
    // A quiet line ends a frame: what never completed is dropped after 100 ms.
    ModbusSlave() : AddressedUnit("slave", 5, 100) {}

protected:
    bool UnitCommand(sim::Sim&, const std::vector<std::string>& w, std::string& reply) override
    {
        const std::string& c = w[0];
        if (c == "exception" && w.size() == 2)
        {
            m_exception = std::atoi(w[1].c_str()) & 0xFF;
            reply = "ok";
        }
        else if (c == "count" && w.size() == 2)
        {
            m_count = std::atoi(w[1].c_str());
            reply = "ok";
        }
        else if (c == "regs?" && w.size() == 3)
        {
            long start = std::atol(w[1].c_str()), n = std::atol(w[2].c_str());
            if (start < 0 || n < 0 || start + n > 65536)
                reply = "err usage";
            else
            {
                Bytes b;
                for (long i = start; i < start + n; ++i)
                {
                    b.push_back(static_cast<uint8_t>(m_regs[i] >> 8));
                    b.push_back(static_cast<uint8_t>(m_regs[i] & 0xFF));
                }
                reply = "ok " + sim::ToHex(b);
            }
        }
        else if (c == "image" && w.size() == 1)
            reply = ImageText();
        else
            return false;
        return true;
    }

    void Parse(sim::Sim& s, Bytes& buf) override
    {
        while (!buf.empty())
        {
            if (buf.size() < 2) return;
            size_t need = buf[1] == 0x10 ? (buf.size() >= 7 ? 9u + buf[6] : 0) : 8;
            if (need == 0 || buf.size() < need) return;
            Bytes f(buf.begin(), buf.begin() + static_cast<long>(need));
            buf.erase(buf.begin(), buf.begin() + static_cast<long>(need));
            uint16_t crc = Crc(f.data(), f.size() - 2);
            if (f[need - 2] != (crc & 0xFF) || f[need - 1] != (crc >> 8))
            {
                s.Note("frame with a wrong CRC dropped");
                buf.clear();
                return;
            }
            if (f[0] != Address())
            {
                s.Note("frame for another slave ignored");
                continue;
            }
            Took(f);
            Handle(s, f);
        }
    }

private:
    // The registers of a QUELD ModBus display: 0 holds the brightness in its
    // low byte, 1 to 8 the segment bytes of two digits each.
    std::string ImageText() const
    {
        Bytes digits;
        for (int r = 1; r <= 8; ++r)
        {
            digits.push_back(static_cast<uint8_t>(m_regs[r] >> 8));
            digits.push_back(static_cast<uint8_t>(m_regs[r] & 0xFF));
        }
        return "ok brightness " + std::to_string(m_regs[0] & 0xFF) + " segments " + sim::ToHex(digits);
    }

    void Handle(sim::Sim& s, const Bytes& f)
    {
        uint8_t slave = Address();
        if (m_exception >= 0 || f[1] != 0x10)
        {
            uint8_t code = m_exception >= 0 ? static_cast<uint8_t>(m_exception) : 0x01;
            m_exception = -1;
            uint8_t fn = f[1];
            s.Answer([slave, fn, code](bool bad) {
                return WithCrc(Bytes{slave, static_cast<uint8_t>(fn | 0x80), code}, bad);
            });
            return;
        }
        unsigned start = f[2] << 8 | f[3];
        for (unsigned i = 0; i + 1 < f[6] && start + i / 2 < 65536; i += 2)
            m_regs[start + i / 2] = static_cast<uint16_t>(f[7 + i] << 8 | f[8 + i]);
        Bytes echo(f.begin(), f.begin() + 6);
        if (m_count >= 0)
        {
            echo[4] = static_cast<uint8_t>(m_count >> 8);
            echo[5] = static_cast<uint8_t>(m_count & 0xFF);
            m_count = -1;
        }
        s.Answer([echo](bool bad) { return WithCrc(echo, bad); });
    }

    int m_exception = -1;
    int m_count = -1;
    std::vector<uint16_t> m_regs = std::vector<uint16_t>(65536);
};

}  // namespace

int main(int argc, char** argv)
{
    ModbusSlave model;
    return sim::Sim::Main(argc, argv, model);
}

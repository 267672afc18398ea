#include "kapro/kapro03_devices.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>

namespace kapro_sim {

namespace {

const char kBiosDone[] = "00000000\r\n";
const char kBiosFailed[] = "FFFFFFFF\r\n";
const char kSupplyOn[] = "00700001\r\n";
const char kSupplyOff[] = "00700000\r\n";

const uint32_t kPortClose = 0xFF004C;
const uint32_t kPortOpen = 0xFF0050;
const uint32_t kSendBlock = 0xFF0054;
const uint32_t kReceiveBlock = 0xFF0058;
const uint32_t kReceiveStop = 0xFF0118;
const uint32_t kSupplyRoutine = 0x700000;
// The routine the test loads there to read the supply's state.
const uint8_t kSupplyCode[] = {0xF0, 0x0D, 0xCF, 0xDB, 0x7E, 0x0E};
// The slow-down writes of 300 Bd, after each channel's opening at 1200 Bd.
const uint32_t kSlowDown[3] = {0, 0x000052, 0x000056};
const uint8_t kSlowDownValue = 0x28;
const long kSlowBaud = 300;

const uint32_t kSupplyControl = 0x00000D;
const uint32_t kSupplyStrobe = 0x000010;
const uint8_t kStrobeOn = 0x87;

const uint32_t kOutputRegister = 0x003000;
const uint32_t kInputRegister = 0x003001;

// Y0 to X0 and X2, Y1 to X5 and X7, Y2 to X4 and X6, Y3 to X1 and X3.
const uint8_t kWiring[4] = {0x05, 0xA0, 0x50, 0x0A};

std::vector<uint32_t> Args(const std::string& args)
{
    std::vector<uint32_t> v;
    size_t from = 0;
    while (from <= args.size() && !args.empty())
    {
        const size_t comma = args.find(',', from);
        const std::string a = args.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        v.push_back(static_cast<uint32_t>(std::strtoul(a.c_str(), nullptr, 16)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return v;
}

bool ParseByte(const std::string& s, uint8_t* v)
{
    char* end = nullptr;
    const unsigned long b = std::strtoul(s.c_str(), &end, 16);
    if (s.empty() || *end || b > 0xFF) return false;
    *v = static_cast<uint8_t>(b);
    return true;
}

}  // namespace

uint8_t Kapro03Devices::Inputs() const
{
    uint8_t in = 0;
    if (!m_inputsCleared)
        for (int y = 0; y < 4; ++y)
            if (m_outputs & (1 << y)) in |= kWiring[y];
    // Outputs above Y3 drive nothing; FF drives all four.
    return static_cast<uint8_t>((in | m_stuck) & ~m_open);
}

Kapro03Devices::Fault Kapro03Devices::FaultOf(int from) const
{
    const auto it = m_faults.find(std::to_string(m_baud[from]) + ":" + std::to_string(from));
    return it == m_faults.end() ? Fault::kNone : it->second;
}

void Kapro03Devices::Send(int from, uint32_t source, uint32_t count, std::vector<uint8_t>& memory)
{
    const int to = from == 1 ? 2 : 1;
    Receive& r = m_receive[to];
    // The converter joins the channels; in its M-Bus state only while the
    // supply feeds the bus, and both ends must run at one rate.
    const bool passes = (!m_mbus || m_supply) && m_baud[1] == m_baud[2] && m_baud[from] > 0;
    if (!r.armed || !passes || FaultOf(from) == Fault::kLose) return;
    const uint32_t n = count < r.count ? count : r.count;
    for (uint32_t i = 0; i < n; ++i) memory[(r.address + i) & 0xFFFFFF] = memory[(source + i) & 0xFFFFFF];
    if (FaultOf(from) == Fault::kChange && n > 0) memory[r.address & 0xFFFFFF] ^= 0xFF;
    r.armed = false;
    ++m_blocks;
}

bool Kapro03Devices::Call(uint32_t address, const std::string& args, std::vector<uint8_t>& memory, std::string& reply)
{
    const std::vector<uint32_t> a = Args(args);
    const int channel = !a.empty() && (a[0] == 1 || a[0] == 2) ? static_cast<int>(a[0]) : 0;
    reply = kBiosDone;
    if (address == kSupplyRoutine && a.empty() &&
        std::equal(std::begin(kSupplyCode), std::end(kSupplyCode), memory.begin() + kSupplyRoutine))
        reply = m_supply ? kSupplyOn : kSupplyOff;
    else if (address == kPortClose && channel)
        m_baud[channel] = 0;
    else if (address == kPortOpen && channel && a.size() == 3)
        m_baud[channel] = static_cast<long>(a[1]);
    else if (address == kReceiveStop && channel)
        m_receive[channel].armed = false;
    else if (address == kReceiveBlock && channel && a.size() == 4)
        m_receive[channel] = {true, a[1], a[2]};
    else if (address == kSendBlock && channel && a.size() == 3)
    {
        if (FaultOf(channel) == Fault::kFail)
            reply = kBiosFailed;
        else
            Send(channel, a[1], a[2], memory);
    }
    else
        return false;
    return true;
}

void Kapro03Devices::Wrote(uint32_t address, uint8_t value)
{
    for (int c = 1; c <= 2; ++c)
        if (address == kSlowDown[c] && value == kSlowDownValue && m_baud[c] > 0) m_baud[c] = kSlowBaud;
    if (address == kSupplyControl) m_supplyControl = value;
    if (address == kSupplyStrobe && value == kStrobeOn) m_supply = (m_supplyControl & 0x80) != 0;
    if (address == kOutputRegister)
    {
        m_outputs = value;
        m_inputsCleared = false;
    }
    if (address == kInputRegister) m_inputsCleared = true;
}

bool Kapro03Devices::Read(uint32_t address, uint8_t* value)
{
    if (address == kInputRegister)
        *value = Inputs();
    else if (address == kOutputRegister)
        *value = m_outputs;
    else
        return false;
    return true;
}

bool Kapro03Devices::Control(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    uint8_t b = 0;
    if (c == "devices" && w.size() == 2 && w[1] == "reset")
    {
        *this = Kapro03Devices();
        reply = "ok";
    }
    else if (c == "converter" && w.size() == 2 && (w[1] == "rs232" || w[1] == "mbus"))
    {
        m_mbus = w[1] == "mbus";
        reply = "ok";
    }
    else if (c == "supply?")
        reply = m_supply ? "ok on" : "ok off";
    else if (c == "outputs?")
    {
        char h[32];
        std::snprintf(h, sizeof h, "ok %02X inputs %02X", m_outputs, Inputs());
        reply = h;
    }
    else if (c == "input" && w.size() == 3 && (w[1] == "stuck" || w[1] == "open" || w[1] == "clear"))
    {
        if (!ParseByte(w[2], &b)) return reply = "err input stuck|open|clear MASK", true;
        if (w[1] == "stuck") m_stuck = b;
        if (w[1] == "open") m_open = b;
        if (w[1] == "clear")
        {
            m_stuck &= static_cast<uint8_t>(~b);
            m_open &= static_cast<uint8_t>(~b);
        }
        reply = "ok";
    }
    else if (c == "transfer" && w.size() == 4 && (w[2] == "12" || w[2] == "21"))
    {
        static const std::map<std::string, Fault> kKinds = {
            {"none", Fault::kNone}, {"lose", Fault::kLose}, {"change", Fault::kChange}, {"fail", Fault::kFail}};
        const auto k = kKinds.find(w[3]);
        char* end = nullptr;
        const long baud = std::strtol(w[1].c_str(), &end, 10);
        if (k == kKinds.end() || w[1].empty() || *end || baud <= 0)
            return reply = "err transfer BAUD 12|21 none|lose|change|fail", true;
        m_faults[std::to_string(baud) + ":" + (w[2] == "12" ? "1" : "2")] = k->second;
        reply = "ok";
    }
    else
        return false;
    return true;
}

std::string Kapro03Devices::Status() const
{
    char b[96];
    std::snprintf(b, sizeof b, "converter=%s supply=%s outputs=%02X blocks=%lu", m_mbus ? "mbus" : "rs232",
                  m_supply ? "on" : "off", m_outputs, m_blocks);
    return b;
}

}  // namespace kapro_sim

// A unit on the Kestrion bus.  Frames (byte order as on the line):
//   short       10 DA SA FC FCS 16
//   variable    68 LE LE 68 DA SA FC data FCS 16   (LE counts DA..data)
//   short ack   E5
// FCS is the 8-bit sum of DA up to the end of the data.  The unit answers
// frames addressed to its station; its answers go to the request's SA.
//
// Services: FC 105 (connect) and the write services (FC 8 set time, FC 99
// set control word, FC 108 data unit 12 write items) are answered E5;
// FC 110 (ident) and the read services of FC 108 (data unit 7 time, 10
// control word, 11 read items, 13 write and read, 14 error state, 142 map)
// are answered with a variable frame, FC 8, carrying the data.  Memories
// (types 0, 1, 2 ...) are 64 KiB each, 0xFF until written.
//
// Control commands (beside the common ones of sim/README.md):
//   station N            the unit's address (also --station N; default 1)
//   mem TYPE ADDR HEX    store bytes
//   mem? TYPE ADDR N     ok HEX
//   raw HEX              answer the next request with these bytes as they are
//   requests             ok N: valid requests for this station
//   lastreq              ok HEX
//
// With --unit helda or --unit zable the model is a HELDA thermometer or a
// ZABLE counter input (thermo_unit.h): connect is answered by a short frame,
// ident by "n ? ? ? name", Readn and Writen reach its memories 0 (EEPROM), 1
// (configuration) and 2 (measured values).  It answers only at the baud of
// its configuration, after its answer delay (255: never), and with --pace
// also after the bytes' time on the line (11 bits a byte).  After a stored
// configuration it restarts by itself (a pty shows no DTR/RTS).  Commands:
//   next [SERIAL]        a fresh unit at station 1 (blank EEPROM, factory
//                        configuration; SERIAL at EEPROM 80)
//   service              the unit answers at station 1, 38400 Bd until its
//                        next restart, as after the testers' reset pulse
//   faults KIND N [MS]   the next N answers: silent, late (MS), badfcs,
//                        wronglen (one data byte short), e5 (E5 instead of
//                        the frame), nak (a short frame of FC 1, the
//                        negative acknowledgement, instead of the answer,
//                        at once); a last word @FC: only the answers to
//                        requests of that function code (105 connect, 110
//                        ident, 108 reads and writes) count and change
//   --eeprom FILE / load FILE / save FILE   the EEPROM from / as a dump
//   eeprom ADDR HEX, eeprom? ADDR N, seal, config?, config OFFSET HEX (bytes
//   of the block in force; an unknown speed code: answers at any rate),
//   name TEXT [N] (N: the identification's length byte, else the text's
//   length), tag ABCD,
//   temp T, counters HEX (38 bytes)
//   delay MS             the answer delay in force until the next restart
//   stale HEX            these bytes go out just before the next answer to an
//                        identification (a frame left in the line)
//
// A line of several units: --unit KIND@STATION repeated (the first unit may
// leave out @STATION and takes --station), all at the line's speed.  Unit
// commands go to the unit chosen by "unit N" (1 = the first given); a frame
// goes to the unit whose station in force it names, and a frame that comes
// from that same station is ignored (no unit answers its own address).
// With --line a stored configuration waits for the "restart [N]" command,
// as units on an RS-485 line do (their testers pulse no reset).  Commands:
//   unit N               the unit the following unit commands reach
//   off [N], on [N]      switch a unit off (silent) and on again
//   restart [N]          the unit restarts: its stored configuration in force
#include "common/unit.h"
#include "kestrion/thermo_unit.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using sim::Bytes;

uint8_t Sum(const uint8_t* p, size_t n)
{
    unsigned s = 0;
    for (size_t i = 0; i < n; ++i) s += p[i];
    return static_cast<uint8_t>(s);
}

Bytes Variable(uint8_t da, uint8_t sa, uint8_t fc, const Bytes& data, bool bad)
{
    uint8_t le = static_cast<uint8_t>(data.size() + 3);
    Bytes f{0x68, le, le, 0x68, da, sa, fc};
    f.insert(f.end(), data.begin(), data.end());
    uint8_t fcs = Sum(f.data() + 4, le);
    f.push_back(bad ? static_cast<uint8_t>(fcs + 1) : fcs);
    f.push_back(0x16);
    return f;
}

class KestrionUnit : public sim::AddressedUnit
{
public:
    // Bytes that have not made a frame after 300 ms of quiet are dropped.
    KestrionUnit() : AddressedUnit("station", 1, 300) {}

    std::vector<sim::Option> Options() override
    {
        std::vector<sim::Option> o = AddressedUnit::Options();
        o.push_back({"--unit", true, [this](const std::string& v) { return AddUnit(v); }});
        o.push_back({"--eeprom", true, [this](const std::string& v) {
                         m_eepromFile = v;
                         return true;
                     }});
        o.push_back(sim::Flag("--pace", m_pace));
        o.push_back(sim::Flag("--line", m_line));
        return o;
    }
    bool Configure(const std::vector<std::string>& args, std::string& error) override
    {
        if (!AddressedUnit::Configure(args, error)) return false;
        for (size_t i = 0; i < m_units.size(); ++i)
        {
            Slot& u = m_units[i];
            if (u.station < 0 && i > 0)
            {
                error = "--unit KIND@STATION: every unit after the first needs its station";
                return false;
            }
            u.unit->SetStation(u.station < 0 ? Address() : static_cast<uint8_t>(u.station));
        }
        if (!m_units.empty()) SetAddress(m_units[0].unit->Station());
        if (!m_eepromFile.empty())
        {
            std::string reply;
            if (m_units.empty() || !m_units[0].unit->Command({"load", m_eepromFile}, reply) || reply != "ok")
            {
                error = "--eeprom needs --unit first and a dump file: " + m_eepromFile;
                return false;
            }
        }
        return true;
    }
    std::string BadArgument(const std::string& arg) const override
    {
        return "usage: [--station N] [--unit helda|zable[@STATION]]... [--eeprom DUMP] [--pace] [--line] (at " + arg +
               ")";
    }

protected:
    bool UnitCommand(sim::Sim& s, const std::vector<std::string>& w, std::string& reply) override
    {
        if (!m_units.empty() && LineCommand(s, w, reply)) return true;
        const std::string& c = w[0];
        if (c == "mem" && w.size() == 4)
        {
            Bytes b;
            long t = std::atol(w[1].c_str()), a = std::strtol(w[2].c_str(), nullptr, 0);
            if (t < 0 || t > 255 || a < 0 || a > 65535 || !sim::FromHex(w[3], b))
                reply = "err usage";
            else
            {
                for (size_t i = 0; i < b.size(); ++i) Mem(static_cast<uint8_t>(t))[(a + i) & 0xFFFF] = b[i];
                reply = "ok";
            }
        }
        else if (c == "mem?" && w.size() == 4)
        {
            long t = std::atol(w[1].c_str()), a = std::strtol(w[2].c_str(), nullptr, 0), n = std::atol(w[3].c_str());
            if (t < 0 || t > 255 || a < 0 || a > 65535 || n < 0 || n > 4096)
                reply = "err usage";
            else
            {
                Bytes b;
                for (long i = 0; i < n; ++i) b.push_back(Mem(static_cast<uint8_t>(t))[(a + i) & 0xFFFF]);
                reply = "ok " + sim::ToHex(b);
            }
        }
        else if (c == "raw" && w.size() >= 2)
        {
            std::string hex;
            for (size_t i = 1; i < w.size(); ++i) hex += w[i];
            if (!sim::FromHex(hex, m_raw) || m_raw.empty())
                reply = "err usage: raw HEX";
            else
                reply = "ok";
        }
        else if (!m_units.empty() && c == "stale" && w.size() >= 2)
        {
            std::string hex;
            for (size_t i = 1; i < w.size(); ++i) hex += w[i];
            reply = sim::FromHex(hex, m_stale) && !m_stale.empty() ? "ok" : "err usage: stale HEX";
        }
        else if (!m_units.empty() && c == "faults" && w.size() >= 3 && w.size() <= 5)
        {
            std::vector<std::string> a = w;
            m_faultFc = -1;
            if (a.size() > 3 && a.back().size() > 1 && a.back()[0] == '@')
            {
                m_faultFc = std::atoi(a.back().c_str() + 1);
                a.pop_back();
            }
            static const char* const kKinds[] = {"silent", "late", "badfcs", "wronglen", "e5", "nak"};
            m_faultKind = -1;
            for (int k = 0; k < 6; ++k)
                if (a[1] == kKinds[k]) m_faultKind = k;
            m_faultCount = std::atol(a[2].c_str());
            m_faultMs = a.size() == 4 ? std::atol(a[3].c_str()) : 4000;
            reply = m_faultKind < 0 || m_faultCount < 0 || a.size() > 4
                        ? "err usage: faults silent|late|badfcs|wronglen|e5|nak N [MS] [@FC]"
                        : "ok";
        }
        else
            return !m_units.empty() && Current().Command(w, reply);
        return true;
    }

    void Parse(sim::Sim& s, Bytes& buf) override
    {
        for (;;)
        {
            while (!buf.empty() && buf[0] != 0x10 && buf[0] != 0x68) buf.erase(buf.begin());
            if (buf.empty()) return;
            if (buf[0] == 0x10)
            {
                if (buf.size() < 6) return;
                Bytes f(buf.begin(), buf.begin() + 6);
                if (f[5] != 0x16 || f[4] != Sum(f.data() + 1, 3))
                {
                    buf.erase(buf.begin());
                    continue;
                }
                buf.erase(buf.begin(), buf.begin() + 6);
                Request(s, f, f[1], f[2], f[3], Bytes());
                continue;
            }
            if (buf.size() < 4) return;
            uint8_t le = buf[1];
            if (buf[2] != le || buf[3] != 0x68 || le < 3)
            {
                buf.erase(buf.begin());
                continue;
            }
            if (buf.size() < static_cast<size_t>(le) + 6) return;
            Bytes f(buf.begin(), buf.begin() + le + 6);
            if (f[le + 5] != 0x16 || f[le + 4] != Sum(f.data() + 4, le))
            {
                s.Note("frame with a wrong FCS or end dropped");
                buf.erase(buf.begin());
                continue;
            }
            buf.erase(buf.begin(), buf.begin() + le + 6);
            Request(s, f, f[4], f[5], f[6], Bytes(f.begin() + 7, f.begin() + 7 + (le - 3)));
        }
    }

private:
    enum
    {
        FaultSilent,
        FaultLate,
        FaultBadFcs,
        FaultWrongLength,
        FaultAck,
        FaultNak
    };

    // A request for the HELDA or ZABLE unit.
    void UnitRequest(sim::Sim& s, sim::ThermoUnit& u, size_t requestBytes, uint8_t sa, uint8_t fc, const Bytes& du)
    {
        // A speed code outside the table: the rate is not known here, the
        // unit answers at any.
        if (s.Baud() != 0 && u.Baud() != 0 && s.Baud() != u.Baud())
        {
            s.Note("request at " + std::to_string(s.Baud()) + " baud ignored: the unit listens at " +
                   std::to_string(u.Baud()));
            return;
        }
        if (u.Delay() == 255)
        {
            s.Note("answer delay 255: the unit does not answer");
            return;
        }
        Bytes data;
        int kind = 2;  // 0 E5, 1 short frame, 2 variable frame; -1 no answer
        if (fc == 105)
            kind = 1;
        else if (fc == 110)
            data = u.IdentData();
        else if (fc == 108 && !du.empty() && du[0] == 11)
        {
            for (size_t i = 1; i + 3 < du.size(); i += 4)
            {
                Bytes part;
                u.Read(du[i], du[i + 1] | du[i + 2] << 8, du[i + 3], part, s.NowMs());
                data.insert(data.end(), part.begin(), part.end());
            }
        }
        else if (fc == 108 && !du.empty() && du[0] == 12)
        {
            kind = 0;
            size_t i = 1;
            while (i + 3 < du.size() && kind == 0)
            {
                const uint8_t n = du[i + 3];
                if (i + 4 + n > du.size()) break;
                std::string note;
                if (!u.Write(du[i], du[i + 1] | du[i + 2] << 8, Bytes(du.begin() + i + 4, du.begin() + i + 4 + n),
                             note))
                    kind = -1;
                if (!note.empty()) s.Note(note);
                i += 4u + n;
            }
        }
        else
            kind = -1;
        if (kind < 0)
        {
            s.Note("request refused by the unit");
            return;
        }
        const uint8_t me = u.Station();
        Bytes answer;
        if (kind == 0)
            answer = {0xE5};
        else if (kind == 1)
        {
            answer = {0x10, sa, me, 0x08, 0, 0x16};
            answer[4] = Sum(answer.data() + 1, 3);
        }
        long delay = u.Delay();
        bool badFcs = false;
        if (m_faultCount > 0 && (m_faultFc < 0 || m_faultFc == fc))
        {
            --m_faultCount;
            switch (m_faultKind)
            {
                case FaultSilent: s.Note("fault: silent"); return;
                case FaultLate: delay += m_faultMs; break;
                case FaultBadFcs: badFcs = true; break;
                case FaultWrongLength:
                    if (!data.empty()) data.pop_back();
                    break;
                case FaultAck: kind = 0, answer = {0xE5}; break;
                case FaultNak:
                    kind = 1, answer = {0x10, sa, me, 0x01, 0, 0x16};
                    answer[4] = Sum(answer.data() + 1, 3);
                    s.Note("fault: nak");
                    break;
            }
        }
        if (kind == 2) answer = Variable(sa, me, 0x08, data, badFcs);
        if (badFcs && kind == 1) answer[4] ^= 0x5A;
        if (fc == 110 && !m_stale.empty())
        {
            answer.insert(answer.begin(), m_stale.begin(), m_stale.end());
            m_stale.clear();
        }
        if (m_pace && u.Baud() > 0) delay += static_cast<long>((requestBytes + answer.size()) * 11000 / u.Baud());
        const bool restart = u.RestartPending() && !m_line;
        sim::ThermoUnit* pUnit = &u;
        s.After(delay, [this, &s, answer, restart, pUnit] {
            s.Answer([answer](bool) { return answer; });
            if (restart) Restart(s, *pUnit);
        });
    }

    void Restart(sim::Sim& s, sim::ThermoUnit& u)
    {
        u.Restart();
        SetAddress(m_units[0].unit->Station());
        s.Note("unit restarted: station " + std::to_string(u.Station()) + ", " + std::to_string(u.Baud()) + " baud");
    }

    bool AddUnit(const std::string& v)
    {
        const size_t at = v.find('@');
        const std::string kind = v.substr(0, at);
        if (kind != "helda" && kind != "zable") return false;
        Slot slot;
        if (at != std::string::npos)
        {
            char* end = nullptr;
            const long n = std::strtol(v.c_str() + at + 1, &end, 10);
            if (*end != '\0' || n < 0 || n > 255 || end == v.c_str() + at + 1) return false;
            slot.station = static_cast<int>(n);
        }
        slot.unit.reset(new sim::ThermoUnit(kind == "helda" ? sim::ThermoUnit::Helda : sim::ThermoUnit::Zable));
        m_units.push_back(std::move(slot));
        return true;
    }

    sim::ThermoUnit& Current() { return *m_units[m_current].unit; }

    // unit N, off [N], on [N], restart [N], next [SERIAL]: N counts the units
    // from 1 as given; without it the current unit.
    bool LineCommand(sim::Sim& s, const std::vector<std::string>& w, std::string& reply)
    {
        const std::string& c = w[0];
        if ((c == "next" && w.size() <= 2) || (c == "service" && w.size() == 1))
        {
            if (c == "service")
                Current().Service();
            else
                Current().Fresh(w.size() == 2 ? w[1] : "");
            SetAddress(m_units[0].unit->Station());
            reply = "ok";
            return true;
        }
        if (c != "unit" && c != "off" && c != "on" && c != "restart") return false;
        size_t i = m_current;
        if (w.size() == 2)
        {
            const long n = std::atol(w[1].c_str());
            if (n < 1 || static_cast<size_t>(n) > m_units.size())
            {
                reply = "err no unit " + w[1];
                return true;
            }
            i = static_cast<size_t>(n - 1);
        }
        else if (w.size() != 1 || c == "unit")
        {
            reply = "err usage: " + c + " N";
            return true;
        }
        if (c == "unit")
            m_current = i;
        else if (c == "restart")
            Restart(s, *m_units[i].unit);
        else
            m_units[i].on = c == "on";
        reply = "ok";
        return true;
    }

    Bytes& Mem(uint8_t type)
    {
        Bytes& m = m_mem[type];
        if (m.empty()) m.assign(65536, 0xFF);
        return m;
    }

    void Request(sim::Sim& s, const Bytes& f, uint8_t da, uint8_t sa, uint8_t fc, const Bytes& du)
    {
        if (!m_units.empty() && m_raw.empty())
        {
            LineRequest(s, f, da, sa, fc, du);
            return;
        }
        if (da != Address())
        {
            s.Note("frame for another station ignored");
            return;
        }
        Took(f);
        uint8_t me = Address();
        if (!m_raw.empty())
        {
            Bytes r = m_raw;
            m_raw.clear();
            s.Answer([r](bool) { return r; });
            return;
        }
        Bytes data;
        bool ack = true;
        if (fc == 110)
        {
            ack = false;
            const char id[] = "SIM-UNIT";
            data.assign(id, id + 8);
        }
        else if (fc == 108 && !du.empty())
        {
            ack = false;
            switch (du[0])
            {
                case 7: data = {26, 12, 27, 12, 30, 0, 7}; break;
                case 10: data = {m_cw[0], m_cw[1]}; break;
                case 14: data = {0}; break;
                case 142: data = {0x00, 0x01}; break;
                case 11:
                    for (size_t i = 1; i + 3 < du.size(); i += 4)
                        Read(du[i], du[i + 1] | du[i + 2] << 8, du[i + 3], data);
                    break;
                case 12:
                {
                    ack = true;
                    size_t i = 1;
                    while (i + 3 < du.size())
                    {
                        uint8_t t = du[i], n = du[i + 3];
                        unsigned a = du[i + 1] | du[i + 2] << 8;
                        for (unsigned k = 0; k < n && i + 4 + k < du.size(); ++k)
                            Mem(t)[(a + k) & 0xFFFF] = du[i + 4 + k];
                        i += 4u + n;
                    }
                    break;
                }
                case 13:
                    if (du.size() >= 9)
                    {
                        uint8_t wt = du[5], wn = du[8];
                        unsigned wa = du[6] | du[7] << 8;
                        for (unsigned k = 0; k < wn && 9 + k < du.size(); ++k) Mem(wt)[(wa + k) & 0xFFFF] = du[9 + k];
                        Read(du[1], du[2] | du[3] << 8, du[4], data);
                    }
                    break;
                default: ack = true;
            }
        }
        else if (fc == 99 && du.size() >= 3)
        {
            m_cw[0] = du[1];
            m_cw[1] = du[2];
        }
        if (ack)
            s.Answer([](bool) { return Bytes{0xE5}; });
        else
            s.Answer([sa, me, data](bool bad) { return Variable(sa, me, 0x08, data, bad); });
    }

    void LineRequest(sim::Sim& s, const Bytes& f, uint8_t da, uint8_t sa, uint8_t fc, const Bytes& du)
    {
        for (Slot& u : m_units)
        {
            if (u.unit->Station() != da) continue;
            if (!u.on)
                s.Note("unit at station " + std::to_string(da) + " switched off");
            else if (sa == da)
                s.Note("frame from the unit's own station ignored");
            else
            {
                Took(f);
                UnitRequest(s, *u.unit, f.size(), sa, fc, du);
            }
            return;
        }
        s.Note("frame for another station ignored");
    }

    void Read(uint8_t type, unsigned addr, uint8_t n, Bytes& out)
    {
        for (unsigned k = 0; k < n; ++k) out.push_back(Mem(type)[(addr + k) & 0xFFFF]);
    }

    uint8_t m_cw[2] = {0, 0};
    Bytes m_raw;
    Bytes m_stale;
    struct Slot
    {
        std::unique_ptr<sim::ThermoUnit> unit;
        int station = -1;  // from --unit KIND@STATION
        bool on = true;
    };
    std::vector<Slot> m_units;
    size_t m_current = 0;
    bool m_line = false;
    std::string m_eepromFile;
    bool m_pace = false;
    int m_faultKind = -1;
    int m_faultFc = -1;  // the function code whose answers the faults change (-1: any)
    long m_faultCount = 0, m_faultMs = 4000;
    std::map<uint8_t, Bytes> m_mem;
};

}  // namespace

int main(int argc, char** argv)
{
    KestrionUnit model;
    return sim::Sim::Main(argc, argv, model);
}

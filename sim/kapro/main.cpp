// kapro_unit: a simulated KAPRO or VELTO unit's monitor on a pty.
//
//   kapro_unit --link PATH [--unit KAPRO-03|KAPRO-02|VELTO-01] [--autoboot MS] [--pace]
//              [--usb-link PATH]
//
// The unit takes the monitor's request frames, answers them in reply
// frames, prints its boot banner as raw text, and keeps a memory into which
// images are loaded; its switches are set over the control channel, see
// sim/kapro/README.md.  --pace makes every reply leave only when the request
// and the reply would have crossed a real line at the baud rate the PC set
// (10 bits a byte), so that a download takes its physical time.
// --usb-link links a second pty, the unit's USB port: while the user program
// runs, the USB test's 53-byte block there is answered with N bytes.
// The unit's web page is served on port 80 of a loopback address of the
// simulator's own ("http?" names it).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/sim.h"
#include "common/unit.h"
#include "kapro/http_server.h"
#include "kapro/kapro03_devices.h"
#include "kapro/monitor_model.h"
#include "kapro/mulbrek.h"

namespace {

const long kBitsPerByte = 10;

// The block the USB test sends; the user program answers it.
const uint8_t kUsbBlock[] = {0xE1, 0x5C, 0x0F, 0x31, 0x59, 0x00, 0x0F, 0x00, 0x51, 0x71, 0x00, 0x00, 0x01, 0x9B,
                             0x01, 0x04, 0x9B, 0x02, 0x04, 0x9B, 0x03, 0x04, 0x9B, 0x04, 0x04, 0x00, 0x00, 0x04,
                             0x00, 0x00, 0x05, 0x00, 0x00, 0x06, 0x00, 0x00, 0x07, 0x00, 0x00, 0x08, 0x00, 0x00,
                             0x09, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x02, 0x4F};
const size_t kUsbAnswerDefault = 67;

bool ParseCount(const std::string& v, long& out)
{
    char* end = nullptr;
    out = std::strtol(v.c_str(), &end, 10);
    return !v.empty() && !*end && out >= 0;
}

class KaproSim : public sim::SimModel
{
public:
    KaproSim() : m_unit(*kapro_sim::FindUnit("KAPRO-03")) { m_unit.SetDevices(&m_devices); }

    std::vector<sim::Option> Options() override
    {
        return {{"--unit", true,
                 [this](const std::string& v) {
                     const kapro_sim::UnitType* u = kapro_sim::FindUnit(v);
                     if (!u) return false;
                     m_unit = kapro_sim::Monitor(*u);
                     m_unit.SetDevices(&m_devices);
                     return true;
                 }},
                {"--autoboot", true,
                 [this](const std::string& v) {
                     char* end = nullptr;
                     const long ms = std::strtol(v.c_str(), &end, 10);
                     if (v.empty() || *end || ms < 0) return false;
                     m_unit.SetAutoboot(ms);
                     return true;
                 }},
                sim::Flag("--pace", m_pace),
                {"--http-address", true, [this](const std::string& v) { return m_http.SetAddress(v); }},
                // The EEPROM as a station's unit has it: a file of 512 bytes.
                {"--eeprom", true, [this](const std::string& v) { return m_mulbrek.Load(v); }},
                // The state a station's unit is left in: its address switch
                // and a user program in memory.
                {"--dip", true,
                 [this](const std::string& v) {
                     std::string reply;
                     return m_unit.Control({"dip", v}, 0, reply) && reply.compare(0, 2, "ok") == 0;
                 }},
                sim::Flag("--program-loaded", m_programLoaded)};
    }

    std::string BadArgument(const std::string& arg) const override
    {
        return SimModel::BadArgument(arg) +
               " (use --unit KAPRO-03|KAPRO-02|VELTO-01, --autoboot MS, --pace, --http-address 127.X.Y.Z, --eeprom FILE,"
               " --dip N, --program-loaded)";
    }

    void OnBytes(sim::Sim& s, const uint8_t* data, size_t n) override
    {
        m_http.Start(s);
        LoadProgram(s);
        if (m_unit.MulbrekRuns())
        {
            OnMulbrekBytes(s, data, n);
            return;
        }
        for (size_t i = 0; i < n; ++i)
        {
            switch (m_reader.Feed(data[i]))
            {
                case kapro_sim::RequestReader::kFrame:
                    m_requests.Take(m_reader.Command());
                    m_unit.OnCommand(m_reader.Command(), s.NowMs());
                    Pump(s, m_reader.Frame().size());
                    break;
                case kapro_sim::RequestReader::kBadFrame:
                    m_unit.OnBadFrame();
                    Pump(s, 0);
                    break;
                case kapro_sim::RequestReader::kNone: break;
            }
        }
    }

    std::string SecondLineOption() const override { return "--usb-link"; }
    std::string SecondLineTag() const override { return "usb"; }

    // The user program answers only a whole block; bytes before it, or
    // while the monitor runs, are dropped.
    void OnSecondBytes(sim::Sim& s, const uint8_t* data, size_t n) override
    {
        m_usbRx.insert(m_usbRx.end(), data, data + n);
        if (!m_unit.UserProgramRuns())
        {
            s.SecondNote("user program does not run: dropped");
            m_usbPending.clear();
            return;
        }
        m_usbPending.insert(m_usbPending.end(), data, data + n);
        if (m_usbPending.size() < sizeof kUsbBlock) return;
        const bool block = std::equal(std::begin(kUsbBlock), std::end(kUsbBlock), m_usbPending.begin());
        m_usbPending.clear();
        if (!block)
        {
            s.SecondNote("not the test block: no answer");
            return;
        }
        ++m_usbBlocks;
        sim::Bytes answer;
        for (long i = 0; i < m_usbAnswer; ++i) answer.push_back(static_cast<uint8_t>(0x30 + i % 10));
        const long parts = m_usbParts < 1 ? 1 : m_usbParts;
        const size_t step =
            answer.empty() ? 1 : (answer.size() + static_cast<size_t>(parts) - 1) / static_cast<size_t>(parts);
        long t = m_usbLateMs;
        for (size_t pos = 0; pos < answer.size(); pos += step, t += m_usbGapMs)
            s.SendSecond(sim::Bytes(answer.begin() + static_cast<long>(pos),
                                    answer.begin() + static_cast<long>(std::min(answer.size(), pos + step))),
                         t);
    }

    // Mulbrek answers its raw requests; of the frames only the
    // identification reaches the monitor (the operator's reset, --autoboot).
    void OnMulbrekBytes(sim::Sim& s, const uint8_t* data, size_t n)
    {
        if (!m_mulbrekOn)
        {
            m_mulbrek.Start();
            m_reader.Clear();
            m_mulbrekOn = true;
        }
        const sim::Bytes answer = m_mulbrek.Feed(data, n);
        if (!answer.empty()) s.Send(answer, LineMs(s, n + answer.size()));
        if (m_chatterAfterRequest)
        {
            m_chatterAfterRequest = false;
            StartChatter(s);
        }
        for (size_t i = 0; i < n && m_unit.MulbrekRuns(); ++i)
            if (m_reader.Feed(data[i]) == kapro_sim::RequestReader::kFrame &&
                std::string(m_reader.Command().begin(), m_reader.Command().end()) == "I000000\n")
            {
                m_requests.Take(m_reader.Command());
                m_unit.OnCommand(m_reader.Command(), s.NowMs());
                Pump(s, m_reader.Frame().size());
            }
        if (!m_unit.MulbrekRuns())
        {
            m_mulbrekOn = false;
            m_reader.Clear();
        }
    }

    // --program-loaded, once: as the control command "program loaded".
    void LoadProgram(sim::Sim& s)
    {
        if (!m_programLoaded) return;
        m_programLoaded = false;
        std::string reply;
        m_unit.Control({"program", "loaded"}, s.NowMs(), reply);
    }

    bool Idle() const override { return m_reader.Idle(); }
    void OnHangup() override { m_reader.Clear(); }

    bool Command(sim::Sim& s, const std::vector<std::string>& words, std::string& reply) override
    {
        m_http.Start(s);
        if (m_requests.Command(words, reply)) return true;
        if (m_http.Command(s, words, reply)) return true;
        if (UsbCommand(s, words, reply)) return true;
        if (MulbrekChatter(s, words, reply)) return true;
        if (m_mulbrek.Control(words, reply)) return true;
        if (!words.empty() && words[0] == "pace" && words.size() == 2 && (words[1] == "on" || words[1] == "off"))
        {
            m_pace = words[1] == "on";
            reply = "ok";
            return true;
        }
        if (!m_unit.Control(words, s.NowMs(), reply)) return false;
        if (!m_unit.MulbrekRuns()) m_mulbrekOn = false;
        Pump(s, 0);
        return true;
    }

    std::string Status() const override { return m_unit.Status() + (m_pace ? " pace=on" : " pace=off"); }

private:
    //   usb answer N [split PARTS GAPMS] [late MS]   what answers the next blocks
    //   usb?                                        what came, at which rate
    bool UsbCommand(sim::Sim& s, const std::vector<std::string>& w, std::string& reply)
    {
        if (w.empty()) return false;
        if (w[0] == "usb?" && w.size() == 1)
        {
            reply = "ok rx=" + sim::ToHex(m_usbRx) + " baud=" + std::to_string(s.SecondBaud()) +
                    " blocks=" + std::to_string(m_usbBlocks);
            return true;
        }
        if (w[0] != "usb") return false;
        long n = 0, parts = 1, gap = 0, late = 0;
        bool ok = w.size() >= 3 && w[1] == "answer" && ParseCount(w[2], n);
        for (size_t i = 3; ok && i < w.size();)
        {
            if (w[i] == "split" && i + 2 < w.size() && ParseCount(w[i + 1], parts) && ParseCount(w[i + 2], gap))
                i += 3;
            else if (w[i] == "late" && i + 1 < w.size() && ParseCount(w[i + 1], late))
                i += 2;
            else
                ok = false;
        }
        if (!ok)
        {
            reply = "err usb answer N [split PARTS GAPMS] [late MS]";
            return true;
        }
        m_usbAnswer = n;
        m_usbParts = parts;
        m_usbGapMs = gap;
        m_usbLateMs = late;
        m_usbRx.clear();
        reply = "ok";
        return true;
    }

    //   mulbrek chatter MS [request] | mulbrek chatter off   from the Mulbrek
    //   start (or from the first bytes the PC sends Mulbrek), one to three
    //   filler bytes every MS ms, whatever the PC sends, for as long as
    //   Mulbrek runs ("mulbrek ok" ends it as well)
    bool MulbrekChatter(sim::Sim& s, const std::vector<std::string>& w, std::string& reply)
    {
        if (w.size() == 2 && w[0] == "mulbrek" && w[1] == "ok")  // and on to the program's faults
        {
            m_chatterMs = 0;
            m_chatterAfterRequest = false;
        }
        if (w.size() < 3 || w[0] != "mulbrek" || w[1] != "chatter") return false;
        long ms = 0;
        const bool request = w.size() == 4 && w[3] == "request";
        if (w.size() == 3 && w[2] == "off")
            m_chatterMs = 0;
        else if ((w.size() == 3 || request) && ParseCount(w[2], ms) && ms >= 1)
            m_chatterMs = ms;
        else
        {
            reply = "err mulbrek chatter MS [request]|off";
            return true;
        }
        m_chatterAfterRequest = request;
        if (!request) StartChatter(s);
        reply = "ok";
        return true;
    }
    void StartChatter(sim::Sim& s)
    {
        if (m_chattering || m_chatterMs <= 0 || m_chatterAfterRequest || !m_unit.MulbrekRuns()) return;
        m_chattering = true;
        s.Note("mulbrek chatters");
        s.After(m_chatterMs, [this, &s] { ChatterTick(s); });
    }
    void ChatterTick(sim::Sim& s)
    {
        if (m_chatterMs <= 0 || !m_unit.MulbrekRuns())
        {
            m_chattering = false;
            return;
        }
        // None of them is Mulbrek's acknowledgement or refusal.
        static const uint8_t kFiller[] = {0x55, 0xAA, 0x3C};
        sim::Bytes b(kFiller, kFiller + 1 + m_chatterCount++ % 3);
        s.Send(b, 0);
        s.After(m_chatterMs, [this, &s] { ChatterTick(s); });
    }

    // The time n bytes take on the line at the baud rate the PC set.
    long LineMs(sim::Sim& s, size_t n) const
    {
        const long baud = s.Baud();
        if (!m_pace || baud <= 0) return 0;
        // To the nearest millisecond, so that the delays of a long exchange
        // add up to the line's time, neither more nor less.
        return static_cast<long>((static_cast<long long>(n) * kBitsPerByte * 1000 + baud / 2) / baud);
    }

    // One round of the analog program's records, then the next one after
    // its pace, for as long as the program runs.
    void AnalogTick(sim::Sim& s)
    {
        if (!m_unit.AnalogRuns() || m_unit.AnalogPaceMs() <= 0)
        {
            m_analogTicking = false;
            return;
        }
        for (const auto& out : m_unit.AnalogRound()) s.Send(out.bytes, out.delayMs);
        s.After(m_unit.AnalogPaceMs(), [this, &s] { AnalogTick(s); });
    }

    // Sends what the unit queued; requestBytes is the length of the frame
    // that asked for it.
    void Pump(sim::Sim& s, size_t requestBytes)
    {
        if (!m_analogTicking && m_unit.AnalogRuns() && m_unit.AnalogPaceMs() > 0)
        {
            m_analogTicking = true;
            s.After(m_unit.AnalogPaceMs(), [this, &s] { AnalogTick(s); });
        }
        for (const auto& note : m_unit.TakeNotes()) s.Note(note);
        StartChatter(s);
        for (const auto& out : m_unit.TakeOutputs())
        {
            if (!out.answer)
            {
                s.Send(out.bytes, out.delayMs);
                continue;
            }
            const std::string text(out.bytes.begin(), out.bytes.end());
            const uint8_t byte5 = m_unit.Byte5();
            const long delay = out.delayMs + LineMs(s, requestBytes + kapro_sim::ReplyFrame(text, byte5, false).size());
            auto answer = [&s, text, byte5] {
                s.Answer([text, byte5](bool bad) { return kapro_sim::ReplyFrame(text, byte5, bad); });
            };
            if (delay <= 0)
                answer();
            else
                s.After(delay, answer);
        }
    }

    kapro_sim::Kapro03Devices m_devices;
    kapro_sim::Mulbrek m_mulbrek;  // and the EEPROM it reaches
    bool m_mulbrekOn = false;      // Mulbrek took bytes since it was started
    long m_chatterMs = 0;          // mulbrek chatter MS (0: off)
    bool m_chattering = false;     // its ticker runs
    bool m_chatterAfterRequest = false;  // it starts with the PC's first bytes to Mulbrek
    unsigned long m_chatterCount = 0;
    bool m_programLoaded = false;  // --program-loaded, not yet applied
    kapro_sim::HttpServer m_http;
    kapro_sim::Monitor m_unit;
    kapro_sim::RequestReader m_reader;
    sim::RequestLog m_requests;
    bool m_pace = false;
    bool m_analogTicking = false;
    // The USB port.
    sim::Bytes m_usbRx;       // since the last "usb answer"
    sim::Bytes m_usbPending;  // of the block being received
    long m_usbAnswer = static_cast<long>(kUsbAnswerDefault);
    long m_usbParts = 1, m_usbGapMs = 0, m_usbLateMs = 0;
    unsigned long m_usbBlocks = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    KaproSim model;
    return sim::Sim::Main(argc, argv, model);
}

// kapro_unit: a simulated KAPRO or VELTO unit's monitor on a pty.
//
//   kapro_unit --link PATH [--unit KAPRO-03|KAPRO-02|VELTO-01] [--autoboot MS] [--pace]
//
// The unit takes the monitor's request frames, answers them in reply
// frames, prints its boot banner as raw text, and keeps a memory into which
// images are loaded; its switches are set over the control channel, see
// sim/kapro/README.md.  --pace makes every reply leave only when the request
// and the reply would have crossed a real line at the baud rate the PC set
// (10 bits a byte), so that a download takes its physical time.
#include <string>

#include "common/sim.h"
#include "common/unit.h"
#include "kapro/monitor_model.h"

namespace {

const long kBitsPerByte = 10;

class KaproSim : public sim::SimModel
{
public:
    KaproSim() : m_unit(*kapro_sim::FindUnit("KAPRO-03")) {}

    std::vector<sim::Option> Options() override
    {
        return {{"--unit", true,
                 [this](const std::string& v) {
                     const kapro_sim::UnitType* u = kapro_sim::FindUnit(v);
                     if (!u) return false;
                     m_unit = kapro_sim::Monitor(*u);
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
                sim::Flag("--pace", m_pace)};
    }

    std::string BadArgument(const std::string& arg) const override
    {
        return SimModel::BadArgument(arg) + " (use --unit KAPRO-03|KAPRO-02|VELTO-01, --autoboot MS, --pace)";
    }

    void OnBytes(sim::Sim& s, const uint8_t* data, size_t n) override
    {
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

    bool Idle() const override { return m_reader.Idle(); }
    void OnHangup() override { m_reader.Clear(); }

    bool Command(sim::Sim& s, const std::vector<std::string>& words, std::string& reply) override
    {
        if (m_requests.Command(words, reply)) return true;
        if (!words.empty() && words[0] == "pace" && words.size() == 2 && (words[1] == "on" || words[1] == "off"))
        {
            m_pace = words[1] == "on";
            reply = "ok";
            return true;
        }
        if (!m_unit.Control(words, s.NowMs(), reply)) return false;
        Pump(s, 0);
        return true;
    }

    std::string Status() const override { return m_unit.Status() + (m_pace ? " pace=on" : " pace=off"); }

private:
    // The time n bytes take on the line at the baud rate the PC set.
    long LineMs(sim::Sim& s, size_t n) const
    {
        const long baud = s.Baud();
        if (!m_pace || baud <= 0) return 0;
        // To the nearest millisecond, so that the delays of a long exchange
        // add up to the line's time, neither more nor less.
        return static_cast<long>((static_cast<long long>(n) * kBitsPerByte * 1000 + baud / 2) / baud);
    }

    // Sends what the unit queued; requestBytes is the length of the frame
    // that asked for it.
    void Pump(sim::Sim& s, size_t requestBytes)
    {
        for (const auto& note : m_unit.TakeNotes()) s.Note(note);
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

    kapro_sim::Monitor m_unit;
    kapro_sim::RequestReader m_reader;
    sim::RequestLog m_requests;
    bool m_pace = false;
};

}  // namespace

int main(int argc, char** argv)
{
    KaproSim model;
    return sim::Sim::Main(argc, argv, model);
}

// ostra_board: a simulated Ostra or TA communicator base board on a pty.
//
//   ostra_board --link PATH [--board ostra|gandro]
//
// The board answers the framed requests of the base-board tests; its
// behaviour per command and its own reports (mouse, wake-up) are set over the
// control channel, see sim/ostra/README.md.
#include <chrono>
#include <set>
#include <string>

#include "common/sim.h"
#include "ostra/board_model.h"

namespace {

const std::set<std::string> kBoardVerbs = {"reset", "state", "reply", "once", "delay", "handle", "tune",
                                           "wake",  "mouse", "frame", "raw",  "count", "last"};

class OstraSim : public sim::SimModel
{
public:
    std::vector<sim::Option> Options() override
    {
        return {{"--board", true, [this](const std::string& v) {
                     if (v != "ostra" && v != "gandro") return false;
                     m_name = v;
                     return true;
                 }}};
    }

    std::string BadArgument(const std::string& arg) const override
    {
        return SimModel::BadArgument(arg) + " (use --board ostra|gandro)";
    }

    void OnBytes(sim::Sim& s, const uint8_t* data, size_t n) override
    {
        if (!m_ticking) Tick(s);
        for (size_t i = 0; i < n; ++i)
        {
            ostra::Request r;
            switch (m_reader.Feed(data[i], &r))
            {
                case ostra::RequestReader::kFrame: m_board.OnRequest(r, ostra::Clock::now()); break;
                case ostra::RequestReader::kBadFrame: m_board.OnBadFrame(ostra::Clock::now()); break;
                case ostra::RequestReader::kNone: break;
            }
        }
        Pump(s);
    }

    bool Idle() const override { return m_reader.Idle(); }

    bool Command(sim::Sim& s, const std::vector<std::string>& words, std::string& reply) override
    {
        if (words.empty() || !kBoardVerbs.count(words[0])) return false;
        if (!m_ticking) Tick(s);
        std::string line;
        for (const auto& w : words) line += (line.empty() ? "" : " ") + w;
        reply = m_board.Control(line, ostra::Clock::now());
        Pump(s);
        return true;
    }

    void OnHangup() override { m_reader.Clear(); }

    std::string Status() const override { return "board=" + m_name + " " + m_board.StateLine(); }

private:
    // Sends what is due; the board's own timers are served by a 5 ms tick.
    void Pump(sim::Sim& s)
    {
        for (const auto& note : m_board.TakeNotes()) s.Note(note);
        for (const auto& out : m_board.TakeDue(ostra::Clock::now()))
        {
            if (out.answer)
                s.Answer([out](bool corrupt) { return out.Frame(corrupt); });
            else
                s.Send(out.Frame(false));
        }
        for (const auto& note : m_board.TakeNotes()) s.Note(note);
    }

    void Tick(sim::Sim& s)
    {
        m_ticking = true;
        sim::Sim* ps = &s;
        s.After(5, [this, ps] {
            Pump(*ps);
            Tick(*ps);
        });
    }

    ostra::Board m_board;
    ostra::RequestReader m_reader;
    std::string m_name = "ostra";
    bool m_ticking = false;
};

}  // namespace

int main(int argc, char** argv)
{
    OstraSim model;
    return sim::Sim::Main(argc, argv, model);
}

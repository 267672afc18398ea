// vork: a simulated VORK module on a pty.
//
//   vork --link PATH [--waiting] [--power]
//
// --waiting: the module always waits for ESC (no power-on needed);
// --power: a waiting window is open at start.
//
// Control commands (beside the common ones of sim/README.md):
//   power [MS]             power-on: ESC is answered for MS ms (3000)
//   waiting on|off         ESC is always answered (a module that always waits)
//   loopback on|off|N      a loop-back plug: every byte comes back (N: the
//                          next N reads, then the plug is removed)
//   ident LEAD NAME DATE   the identification lead "/" name "*" date CR
//   ident HEX              the identification as these bytes
//   qmark on|off           "??" answers with its leading "?" (default on)
//   noend on|off           "??" answers without its closing "!" CR
//   crlf on|off            "??" answers with LF after every CR (off)
//   storeanswer on|off     "!" is answered (off: done, but not answered)
//   script [HEX]           the stored script (none: empty); max 255 bytes
//   script?                ok HEX of the stored script
//   reply PREFIX ANSWER    a record starting with PREFIX (hex) is answered
//                          with ANSWER (hex); "reply clear" forgets them
//   chatter MS | off       a filler byte every MS ms, never a CR
//   state                  ok mode=... address=... speed=... script=N
//   unwire N | wire N      a VORK-02's input N off its relay, or back on it
//   counter N VALUE        a VORK-02's counter N
//   input N 0|1            the level an unwired input holds
//   io?                    ok outputs=.. inputs=.. counters A B C D
//   reset                  the module of the start
// Faults apply to every answer; "oversize" sends the answer without its
// closing CR (and the "!" before it) and then the filler bytes.
#include <string>
#include <vector>

#include "common/sim.h"
#include "vork/vork_module.h"

namespace {

class VorkSim : public sim::SimModel
{
public:
    std::vector<sim::Option> Options() override
    {
        return {sim::Flag("--waiting", m_waiting), sim::Flag("--power", m_power)};
    }

    void OnBytes(sim::Sim& s, const uint8_t* data, size_t n) override
    {
        Start(s);
        m_module.OnBytes(data, n, s.Baud(), s.NowMs());
        Flush(s);
    }

    bool Idle() const override { return m_module.Idle(); }
    void OnHangup() override { m_module.OnHangup(); }

    bool Command(sim::Sim& s, const std::vector<std::string>& words, std::string& reply) override
    {
        Start(s);
        if (words[0] == "chatter")
        {
            reply = ChatterCommand(s, words);
            return true;
        }
        const bool mine = m_module.Control(words, s.NowMs(), reply);
        Flush(s);
        return mine;
    }

    sim::Bytes Oversize(const sim::Bytes& frame, size_t n) override
    {
        sim::Bytes b = frame;
        if (!b.empty() && b.back() == '\r') b.pop_back();
        if (!b.empty() && b.back() == '!') b.pop_back();
        for (size_t i = 0; i < n; ++i) b.push_back(sim::kNoiseBytes[i % sizeof sim::kNoiseBytes]);
        return b;
    }

    std::string Status() const override { return m_module.StateLine(); }

private:
    // The command-line switches take effect with the first event, when the
    // loop's clock runs.
    void Start(sim::Sim& s)
    {
        if (m_started) return;
        m_started = true;
        std::string reply;
        if (m_waiting) m_module.Control({"waiting", "on"}, s.NowMs(), reply);
        if (m_power) m_module.Control({"power"}, 0, reply);  // from the start
        Flush(s);
    }

    void Flush(sim::Sim& s)
    {
        for (const std::string& note : m_module.TakeNotes()) s.Note(note);
        for (const vork::Module::Output& o : m_module.TakeOutput())
        {
            const sim::Bytes bytes = o.bytes;
            auto send = [&s, bytes] {
                s.Answer([bytes](bool badCheck) {
                    sim::Bytes b = bytes;
                    // The answers carry no check of their own: a bad one
                    // is a garbled first byte.
                    if (badCheck && !b.empty()) b[0] ^= 0x20;
                    return b;
                });
            };
            if (o.delayMs > 0)
                s.After(o.delayMs, send);
            else
                send();
        }
    }

    std::string ChatterCommand(sim::Sim& s, const std::vector<std::string>& w)
    {
        ++m_chatter;
        if (w.size() == 2 && w[1] == "off") return "ok";
        const long ms = w.size() == 2 ? atol(w[1].c_str()) : 0;
        if (ms <= 0) return "err usage: chatter MS | chatter off";
        Chatter(s, m_chatter, ms, 0);
        return "ok";
    }

    void Chatter(sim::Sim& s, unsigned long generation, long ms, size_t i)
    {
        if (generation != m_chatter) return;
        s.Send({sim::kNoiseBytes[i % sizeof sim::kNoiseBytes]});
        sim::Sim* ps = &s;
        s.After(ms, [this, ps, generation, ms, i] { Chatter(*ps, generation, ms, i + 1); });
    }

    vork::Module m_module;
    bool m_waiting = false, m_power = false, m_started = false;
    unsigned long m_chatter = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    VorkSim model;
    return sim::Sim::Main(argc, argv, model);
}

// The simulator loop of the VORK module model and the models derived from
// it (sim/queld): see sim/vork/main.cpp for the switches and commands.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/sim.h"
#include "vork/vork_module.h"

namespace vork {

// The simulator loop around a module model M (vork::Module or one derived
// from it): the command-line switches, the answers with their delays and
// faults, the notes, and the chatter of a noisy line.
template <class M>
class ModuleSim : public sim::SimModel
{
public:
    std::vector<sim::Option> Options() override
    {
        return {sim::Flag("--waiting", m_waiting), sim::Flag("--power", m_power),
                sim::Option{"--unit", true, [this](const std::string& v) {
                                m_unit = v;
                                return !v.empty();
                            }}};
    }

    void OnBytes(sim::Sim& s, const uint8_t* data, size_t n) override
    {
        Start(s);
        if (m_chatterMs > 0)
        {
            // Bytes of the PC with nothing sent since its last ones are
            // the same request.
            if (m_stretches.empty() || m_stretches.back().sent > 0) m_stretches.push_back({});
            m_stretches.back().request.insert(m_stretches.back().request.end(), data, data + n);
        }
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
        if (words[0] == "chatter?" && words.size() == 1)
        {
            reply = "ok";
            for (const Stretch& t : m_stretches)
            {
                std::string hex = sim::ToHex(t.request);
                hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
                reply += " " + hex + "=" + std::to_string(t.sent);
            }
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
    M& Model() { return m_module; }

private:
    // The command-line switches take effect with the first event, when the
    // loop's clock runs.
    void Start(sim::Sim& s)
    {
        if (m_started) return;
        m_started = true;
        std::string reply;
        if (!m_unit.empty()) m_module.Control({"ident", "1.00", m_unit, "20240115"}, s.NowMs(), reply);
        if (m_waiting) m_module.Control({"waiting", "on"}, s.NowMs(), reply);
        if (m_power) m_module.Control({"power"}, 0, reply);  // from the start
        Flush(s);
    }

    void Flush(sim::Sim& s)
    {
        for (const std::string& note : m_module.TakeNotes()) s.Note(note);
        for (const Module::Output& o : m_module.TakeOutput())
        {
            if (!m_stretches.empty()) m_stretches.back().sent += o.bytes.size();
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
        m_chatterMs = 0;
        if (w.size() == 2 && w[1] == "off") return "ok";
        const long ms = w.size() == 2 ? atol(w[1].c_str()) : 0;
        if (ms <= 0) return "err usage: chatter MS | chatter off";
        m_chatterMs = ms;
        m_stretches.clear();
        Chatter(s, m_chatter, ms, 0);
        return "ok";
    }

    void Chatter(sim::Sim& s, unsigned long generation, long ms, size_t i)
    {
        if (generation != m_chatter) return;
        s.Send({sim::kNoiseBytes[i % sizeof sim::kNoiseBytes]});
        if (!m_stretches.empty()) ++m_stretches.back().sent;
        sim::Sim* ps = &s;
        s.After(ms, [this, ps, generation, ms, i] { Chatter(*ps, generation, ms, i + 1); });
    }

    M m_module;
    bool m_waiting = false, m_power = false, m_started = false;
    std::string m_unit;  // the unit it identifies as; empty: the model's own
    unsigned long m_chatter = 0;
    long m_chatterMs = 0;  // 0: no chatter
    // While the line chatters: each request of the PC and the bytes sent
    // after it (its answer and the filler), before the PC's next bytes.
    struct Stretch
    {
        sim::Bytes request;
        size_t sent = 0;
    };
    std::vector<Stretch> m_stretches;
};

}  // namespace vork

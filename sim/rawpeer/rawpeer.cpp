// A scripted raw peer: answers byte patterns with byte strings, or echoes.
//
// Control commands (beside the common ones of sim/README.md):
//   on REQHEX reply ANSHEX   when the bytes received contain REQ, answer ANS
//   rules clear              forget every rule
//   echo on|off              answer every chunk with the same bytes
// Command line: --echo starts in echo mode.
#include "common/sim.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Rule
{
    sim::Bytes request;
    sim::Bytes answer;
};

class RawPeer : public sim::SimModel
{
public:
    std::vector<sim::Option> Options() override { return {sim::Flag("--echo", m_echo)}; }

    void OnBytes(sim::Sim& s, const uint8_t* data, size_t n) override
    {
        if (m_echo)
        {
            sim::Bytes b(data, data + n);
            s.Answer([b](bool bad) {
                sim::Bytes r = b;
                if (bad && !r.empty()) r.back() ^= 0xFF;
                return r;
            });
            return;
        }
        m_pending.insert(m_pending.end(), data, data + n);
        for (bool again = true; again;)
        {
            again = false;
            for (const auto& r : m_rules)
            {
                auto it = std::search(m_pending.begin(), m_pending.end(), r.request.begin(), r.request.end());
                if (it == m_pending.end()) continue;
                m_pending.erase(m_pending.begin(), it + static_cast<long>(r.request.size()));
                sim::Bytes a = r.answer;
                s.Answer([a](bool bad) {
                    sim::Bytes b = a;
                    if (bad && !b.empty()) b.back() ^= 0xFF;
                    return b;
                });
                again = true;
                break;
            }
        }
        if (m_pending.size() > 8192) m_pending.erase(m_pending.begin(), m_pending.end() - 4096);
    }

    bool Idle() const override { return m_pending.empty(); }
    void OnHangup() override { m_pending.clear(); }

    bool Command(sim::Sim&, const std::vector<std::string>& w, std::string& reply) override
    {
        if (w[0] == "on")
        {
            Rule r;
            if (w.size() != 4 || w[2] != "reply" || !sim::FromHex(w[1], r.request) || r.request.empty() ||
                !sim::FromHex(w[3], r.answer) || r.answer.empty())
            {
                reply = "err usage: on REQHEX reply ANSHEX";
                return true;
            }
            m_rules.push_back(r);
            reply = "ok";
            return true;
        }
        if (w[0] == "rules" && w.size() == 2 && w[1] == "clear")
        {
            m_rules.clear();
            m_pending.clear();
            reply = "ok";
            return true;
        }
        if (w[0] == "echo" && w.size() == 2 && (w[1] == "on" || w[1] == "off"))
        {
            m_echo = w[1] == "on";
            reply = "ok";
            return true;
        }
        return false;
    }

    std::string Status() const override
    {
        return "rules=" + std::to_string(m_rules.size()) + " echo=" + (m_echo ? "on" : "off");
    }

private:
    bool m_echo = false;
    std::vector<Rule> m_rules;
    sim::Bytes m_pending;
};

}  // namespace

int main(int argc, char** argv)
{
    RawPeer model;
    return sim::Sim::Main(argc, argv, model);
}

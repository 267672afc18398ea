// Simulated PRYME-11 terminal with its test firmware on a pty.
//
// The terminal keeps what it was sent (display, user characters, LEDs,
// backlight, tones, outputs: see terminal.h) and answers the two reads:
//   binary:  ESC [ <0> <high> <low>, the inputs X0..X7; by default the
//            fixture loops the outputs back (X = Y), "inputs" changes that;
//   analog:  ESC [ and two bytes per input; by default the operator turns
//            the potentiometer to 0, 128 and 255 in turn: the knob moves on
//            when the test pauses between two reads for longer than
//            kTurnMs (it does so after each phase of an input), and a pause
//            of more than kRestartMs (a new pass) starts again at 0; or the
//            values follow a script of request counts ("analog seq").
// While the line runs at another speed than 19200 baud the terminal is in
// its boot loader: bytes are counted as loader traffic, not parsed.
//
// Control commands (beside the common ones of sim/README.md):
//   events [clear]            the events since the last clear, space separated
//   display                   ok HEX of the 80 display bytes
//   row N                     ok HEX of row N (0..3)
//   leds                      ok RUN ERROR MODE1 MODE2 SHIFT (colour values)
//   backlight                 ok LEVEL (-1 before the first set)
//   uchar CODE                ok HEX of its 8 rows
//   inputs loop               X follows Y (default)
//   inputs stuck BIT 0|1      input X<BIT> stuck, the others looped
//   inputs fixed HIGH LOW     the inputs (decimal nibbles), whatever Y is
//   analog seq V*N ...        each item: value V (0..255) for N reads, all
//                             four inputs alike; a V of a/b/c/d gives each
//                             input its own; the list repeats
//   analog auto               the operator of the default (see above)
//   marks HEX                 OR this byte into the high nibble of every
//                             answer byte after ESC [ (only the low four
//                             bits carry data)
//   key CODE ...              sends key codes (decimal) as key presses
//   silent on|off             the terminal answers no read at all
//   reads                     ok BINARY ANALOG (read requests counted)
#include "common/sim.h"
#include "pryme11/terminal.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const long kFirmwareBaud = 19200;
const long kTurnMs = 300;      // a pause this long: the operator turns the knob on
const long kRestartMs = 2000;  // a pause this long: a new pass, back to the begin
const int kAutoValues[3] = {0, 128, 255};

struct AnalogStep
{
    int value[4];
    long count;
};

bool ParseInt(const std::string& s, long lo, long hi, long& v)
{
    if (s.empty()) return false;
    char* end = nullptr;
    v = strtol(s.c_str(), &end, 10);
    return end && *end == 0 && v >= lo && v <= hi;
}

class Pryme11 : public sim::SimModel
{
public:
    Pryme11() { SetAutoAnalog(); }

    std::vector<sim::Option> Options() override { return {sim::Flag("--silent", m_silent)}; }

    void OnBytes(sim::Sim& s, const uint8_t* data, size_t n) override
    {
        if (s.Baud() != 0 && s.Baud() != kFirmwareBaud)
        {
            m_loaderBytes += n;
            return;
        }
        std::vector<pryme::Request> req;
        m_term.Feed(data, n, req);
        for (auto r : req)
        {
            if (r == pryme::Request::Binary)
                AnswerBinary(s);
            else if (r == pryme::Request::Analog)
                AnswerAnalog(s);
        }
    }

    bool Idle() const override { return !m_term.InSequence(); }
    void OnHangup() override { m_term.Reset(); }

    bool Command(sim::Sim& s, const std::vector<std::string>& w, std::string& reply) override
    {
        const std::string& c = w[0];
        if (c == "events")
        {
            if (w.size() == 2 && w[1] == "clear")
            {
                m_term.ClearEvents();
                reply = "ok";
                return true;
            }
            reply = "ok";
            for (const auto& e : m_term.Events()) reply += " " + e;
            return true;
        }
        if (c == "display")
        {
            reply = "ok " + pryme::Hex(m_term.Display());
            return true;
        }
        if (c == "row")
        {
            long r;
            if (w.size() != 2 || !ParseInt(w[1], 0, 3, r))
                reply = "err usage: row 0..3";
            else
            {
                const pryme::Bytes& d = m_term.Display();
                reply = "ok " + pryme::Hex(pryme::Bytes(d.begin() + r * 20, d.begin() + r * 20 + 20));
            }
            return true;
        }
        if (c == "leds")
        {
            reply = "ok";
            for (int i = 0; i < 5; ++i) reply += " " + std::to_string(m_term.Led(i));
            return true;
        }
        if (c == "backlight")
        {
            reply = "ok " + std::to_string(m_term.Backlight());
            return true;
        }
        if (c == "uchar")
        {
            long code;
            if (w.size() != 2 || !ParseInt(w[1], 0, 127, code))
                reply = "err usage: uchar 0..127";
            else
                reply = "ok " + pryme::Hex(m_term.UserChar(static_cast<int>(code)));
            return true;
        }
        if (c == "inputs")
        {
            reply = InputsCommand(w);
            return true;
        }
        if (c == "analog")
        {
            reply = AnalogCommand(w);
            return true;
        }
        if (c == "marks")
        {
            pryme::Bytes b;
            if (w.size() != 2 || !sim::FromHex(w[1], b) || b.size() != 1)
                reply = "err usage: marks HEXBYTE";
            else
            {
                m_marks = b[0] & 0xF0;
                reply = "ok";
            }
            return true;
        }
        if (c == "key")
        {
            sim::Bytes keys;
            for (size_t i = 1; i < w.size(); ++i)
            {
                long k;
                if (!ParseInt(w[i], 0, 255, k))
                {
                    reply = "err usage: key CODE... (decimal 0..255)";
                    return true;
                }
                keys.push_back(static_cast<uint8_t>(k));
            }
            if (keys.empty())
                reply = "err usage: key CODE...";
            else
            {
                if (!m_silent) s.Send(keys);
                reply = m_silent ? "ok silent" : "ok";
            }
            return true;
        }
        if (c == "silent")
        {
            if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
                reply = "err usage: silent on|off";
            else
            {
                m_silent = w[1] == "on";
                reply = "ok";
            }
            return true;
        }
        if (c == "reads")
        {
            reply = "ok " + std::to_string(m_binReads) + " " + std::to_string(m_anaReads);
            return true;
        }
        return false;
    }

    std::string Status() const override
    {
        return "backlight=" + std::to_string(m_term.Backlight()) + " tones=" + std::to_string(m_term.ToneCount()) +
               " loader_bytes=" + std::to_string(m_loaderBytes) + (m_silent ? " silent" : "");
    }

private:
    enum class InputMode
    {
        Loop,
        Stuck,
        Fixed
    };

    void SetAutoAnalog()
    {
        m_script.clear();
        m_auto = true;
        m_autoStep = 0;
        m_lastAnalogMs = -1;
        m_step = 0;
        m_inStep = 0;
    }

    // The value the operator holds for this read (auto mode).
    int AutoValue(long nowMs)
    {
        if (m_lastAnalogMs >= 0)
        {
            long gap = nowMs - m_lastAnalogMs;
            if (gap > kRestartMs)
                m_autoStep = 0;
            else if (gap > kTurnMs)
                m_autoStep = (m_autoStep + 1) % 3;
        }
        m_lastAnalogMs = nowMs;
        return kAutoValues[m_autoStep];
    }

    std::string InputsCommand(const std::vector<std::string>& w)
    {
        long a, b;
        if (w.size() == 2 && w[1] == "loop")
        {
            m_inputMode = InputMode::Loop;
            return "ok";
        }
        if (w.size() == 4 && w[1] == "stuck" && ParseInt(w[2], 0, 7, a) && ParseInt(w[3], 0, 1, b))
        {
            m_inputMode = InputMode::Stuck;
            m_stuckBit = static_cast<int>(a);
            m_stuckValue = static_cast<int>(b);
            return "ok";
        }
        if (w.size() == 4 && w[1] == "fixed" && ParseInt(w[2], 0, 15, a) && ParseInt(w[3], 0, 15, b))
        {
            m_inputMode = InputMode::Fixed;
            m_fixedHigh = static_cast<uint8_t>(a);
            m_fixedLow = static_cast<uint8_t>(b);
            return "ok";
        }
        return "err usage: inputs loop | inputs stuck BIT 0|1 | inputs fixed HIGH LOW";
    }

    std::string AnalogCommand(const std::vector<std::string>& w)
    {
        if (w.size() == 2 && w[1] == "auto")
        {
            SetAutoAnalog();
            return "ok";
        }
        if (w.size() < 3 || w[1] != "seq") return "err usage: analog seq V*N ... | analog auto";
        std::vector<AnalogStep> script;
        for (size_t i = 2; i < w.size(); ++i)
        {
            const std::string& item = w[i];
            size_t star = item.find('*');
            long count;
            if (star == std::string::npos || !ParseInt(item.substr(star + 1), 1, 1000000, count))
                return "err bad item " + item;
            AnalogStep st{{0, 0, 0, 0}, count};
            std::string vals = item.substr(0, star);
            std::vector<std::string> parts;
            size_t pos = 0;
            for (;;)
            {
                size_t slash = vals.find('/', pos);
                parts.push_back(vals.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos));
                if (slash == std::string::npos) break;
                pos = slash + 1;
            }
            if (parts.size() != 1 && parts.size() != 4) return "err bad item " + item;
            for (int k = 0; k < 4; ++k)
            {
                long v;
                if (!ParseInt(parts[parts.size() == 1 ? 0 : static_cast<size_t>(k)], 0, 255, v))
                    return "err bad item " + item;
                st.value[k] = static_cast<int>(v);
            }
            script.push_back(st);
        }
        m_script = script;
        m_auto = false;
        m_step = 0;
        m_inStep = 0;
        return "ok";
    }

    void AnswerBinary(sim::Sim& s)
    {
        ++m_binReads;
        if (m_silent) return;
        uint8_t hi = m_term.OutHigh() & 0x0F, lo = m_term.OutLow() & 0x0F;
        if (m_inputMode == InputMode::Fixed)
        {
            hi = m_fixedHigh;
            lo = m_fixedLow;
        }
        else if (m_inputMode == InputMode::Stuck)
        {
            uint8_t& nib = m_stuckBit >= 4 ? hi : lo;
            uint8_t bit = static_cast<uint8_t>(1u << (m_stuckBit & 3));
            nib = m_stuckValue ? (nib | bit) : (nib & static_cast<uint8_t>(~bit));
        }
        uint8_t marks = m_marks;
        s.Answer([hi, lo, marks](bool bad) {
            sim::Bytes b{27, '[', 0, static_cast<uint8_t>(marks | hi), static_cast<uint8_t>(marks | lo)};
            if (bad) b[4] ^= 0x0F;
            return b;
        });
    }

    void AnswerAnalog(sim::Sim& s)
    {
        ++m_anaReads;
        if (m_silent) return;
        int values[4];
        if (m_auto)
        {
            int v = AutoValue(s.NowMs());
            for (int& x : values) x = v;
        }
        else
        {
            if (m_script.empty()) return;
            const AnalogStep& st = m_script[m_step];
            for (int k = 0; k < 4; ++k) values[k] = st.value[k];
            if (++m_inStep >= st.count)
            {
                m_inStep = 0;
                m_step = (m_step + 1) % m_script.size();
            }
        }
        sim::Bytes b{27, '['};
        for (int k = 0; k < 4; ++k)
        {
            b.push_back(static_cast<uint8_t>(m_marks | (values[k] >> 4)));
            b.push_back(static_cast<uint8_t>(m_marks | (values[k] & 15)));
        }
        s.Answer([b](bool bad) {
            sim::Bytes r = b;
            if (bad) r.back() ^= 0x0F;
            return r;
        });
    }

    pryme::Terminal m_term;
    bool m_silent = false;
    InputMode m_inputMode = InputMode::Loop;
    int m_stuckBit = 0, m_stuckValue = 0;
    uint8_t m_fixedHigh = 0, m_fixedLow = 0;
    uint8_t m_marks = 0;
    std::vector<AnalogStep> m_script;
    bool m_auto = true;
    int m_autoStep = 0;
    long m_lastAnalogMs = -1;
    size_t m_step = 0;
    long m_inStep = 0;
    unsigned long m_binReads = 0, m_anaReads = 0;
    size_t m_loaderBytes = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    Pryme11 model;
    return sim::Sim::Main(argc, argv, model);
}

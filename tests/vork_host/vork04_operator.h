// The operator at a VORK-04 module test, for the host tests and the runs
// through Quillan: it watches the dialog "VORK-04 test" (in whichever
// process shows it) and plays the signals on the simulated module through
// a control line of its own.  Once the dialog asks for pulses, five on
// each counting input as its turn comes (its counter shown), optionally
// one on the next input too (cross-talk); once it asks for the binary
// inputs, each alone (its state seen), or the pair first together and
// never alone.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace vorktest {

class Vork04Operator
{
public:
    Vork04Operator(std::function<void(const std::string&)> signal, bool bCrossTalk, int nPairFirst)
        : m_signal(std::move(signal)), m_bCrossTalk(bCrossTalk), m_nPair(nPairFirst), m_thread([this] { Drive(); })
    {}
    ~Vork04Operator()
    {
        m_done = true;
        m_thread.join();
    }

private:
    static std::string WindowText(HWND h, int id)
    {
        char b[128] = "";
        GetDlgItemTextA(h, id, b, sizeof b);
        return b;
    }
    bool WaitState(HWND h, int i, const char* want)
    {
        for (DWORD start = GetTickCount(); !m_done && GetTickCount() - start < 10000; Sleep(20))
            if (WindowText(h, 32920 + i) == want) return true;
        return false;
    }
    void Drive()
    {
        int pulsed = 0;
        bool binaries = false;
        for (DWORD start = GetTickCount(); !m_done && !binaries && GetTickCount() - start < 60000; Sleep(20))
        {
            HWND h = FindWindowA(nullptr, "VORK-04 test");
            if (!h) continue;
            const std::string step = WindowText(h, 32963);
            if (step == "Connect and disconnect signal at marked input" && pulsed < 8 &&
                !WindowText(h, 32970 + pulsed).empty())
            {
                Signal("pulse " + std::to_string(pulsed) + " 5");
                if (m_bCrossTalk && pulsed == 0) Signal("pulse 1 1");
                ++pulsed;
            }
            if (step == "Connect and disconnect signal at separately marked inputs X8 - X15")
            {
                binaries = true;
                if (m_nPair >= 0)
                {
                    // Both at once, on and off: the kit never sees one of them alone.
                    const std::string both = std::to_string(m_nPair) + " " + std::to_string(m_nPair + 1);
                    Signal("input " + both + " 1");
                    WaitState(h, m_nPair + 1, "1");
                    Signal("input " + both + " 0");
                    WaitState(h, m_nPair + 1, "0");
                }
                for (int i = 8; i < 16; ++i)
                {
                    if (i == m_nPair || i == m_nPair + 1) continue;
                    Signal("input " + std::to_string(i) + " 1");
                    WaitState(h, i, "1");
                    Signal("input " + std::to_string(i) + " 0");
                    WaitState(h, i, "0");
                }
            }
        }
    }
    void Signal(const std::string& line) { m_signal(line); }
    std::function<void(const std::string&)> m_signal;
    const bool m_bCrossTalk;
    const int m_nPair;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

}  // namespace vorktest

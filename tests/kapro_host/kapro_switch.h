// The operator at the unit's address switch: sets it while the address
// dialog's rows wait for it.  For each step, once the step's row shows that
// it waits (its text begins with the step's text), the switch goes to the
// step's address, after the step's hold.  Runs on its own thread with its
// own control channel of the simulated unit; the dialog may belong to
// another process of the bench (Quillan).
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/simclient.h"

namespace kapro_test {

class SwitchOperator
{
public:
    struct Step
    {
        unsigned int nRow;
        const char* pWaits;
        int nDip;
        DWORD nHoldMs;  // how long the row's wait stays in view
    };
    // The walk 0, 1, 3, 7, 15 (the rows 32861 to 32873) of a switch that
    // stands elsewhere.
    static std::vector<Step> Walk()
    {
        std::vector<Step> steps;
        unsigned int row = 32861;
        for (int dip : {0, 1, 3, 7, 15}) steps.push_back({row, "current address", dip, 0}), row += 3;
        return steps;
    }
    SwitchOperator(std::string port, std::vector<Step> steps) : m_sPort(std::move(port)), m_aSteps(std::move(steps)) {}
    void Start()
    {
        m_thread = std::thread([this] { Play(); });
    }
    ~SwitchOperator()
    {
        m_bQuit = true;
        if (m_thread.joinable()) m_thread.join();
    }

private:
    bool WaitRow(unsigned int nId, const char* pText)
    {
        return bench::WaitFor(
            [&] {
                if (m_bQuit) return true;
                HWND h = FindWindowA("#32770", "Address setting test");
                char text[64] = "";
                if (h) GetDlgItemTextA(h, nId, text, sizeof text);
                return std::string(text).rfind(pText, 0) == 0;
            },
            60000);
    }
    void Play()
    {
        bench::SimControl unit;
        if (!unit.Open(m_sPort.c_str())) return;
        for (const Step& s : m_aSteps)
        {
            if (!WaitRow(s.nRow, s.pWaits) || m_bQuit) return;
            Sleep(s.nHoldMs);
            if (!unit.Ok("dip " + std::to_string(s.nDip))) return;
        }
    }

    std::string m_sPort;
    std::vector<Step> m_aSteps;
    std::thread m_thread;
    std::atomic<bool> m_bQuit{false};
};

}  // namespace kapro_test

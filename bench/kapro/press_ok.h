// What the family's benchmarks share: the folder of the running program and
// the helper thread that waits for a test dialog's OK to be enabled, notes
// when, and presses it (the end of a measured run).
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/simclient.h"

namespace kapro_bench {

const double kPressTimeoutMs = 600000;  // a paced 64 KiB download takes minutes

inline std::string BinDir()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

// Looks every millisecond: the end of a run is noted that much after the
// button was enabled at most.
inline void PressOk(const char* pDialog, unsigned int nOk, double* pEnd, bool* pFound)
{
    const double deadline = bench::NowMs() + kPressTimeoutMs;
    *pFound = false;
    while (bench::NowMs() < deadline)
    {
        HWND h = FindWindowA("#32770", pDialog);
        HWND ok = h ? GetDlgItem(h, nOk) : nullptr;
        if (ok && IsWindowEnabled(ok))
        {
            *pEnd = bench::NowMs();
            PostMessageA(ok, BM_CLICK, 0, 0);
            *pFound = true;
            return;
        }
        Sleep(1);
    }
}

}  // namespace kapro_bench

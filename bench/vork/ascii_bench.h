// What the benchmarks of the serial ASCII testers (VorkRig, QueldRig)
// share: the folder of the build's programs, the operator's choice of a
// file in the open or save dialog, and the report of a median against the
// floor of a real line.
#pragma once

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/simclient.h"

namespace asciibench {

// 10 bits a byte at 2400 Bd, the service mode's line.
const double kServiceByteMs = 10 * 1000.0 / 2400.0;
// The start thread: 200 ms after each of the four answers and after the last.
const double kStartPausesMs = 4 * 200.0 + 200.0;

inline std::string BinDir()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

inline BOOL CALLBACK FindFileDialog(HWND h, LPARAM l)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    char cls[16] = "";
    GetClassNameA(h, cls, sizeof cls);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(h) || lstrcmpA(cls, "#32770")) return TRUE;
    if (!GetDlgItem(h, 0x47C) && !GetDlgItem(h, 0x480)) return TRUE;  // no file name field
    *reinterpret_cast<HWND*>(l) = h;
    return FALSE;
}

// The operator's choice of the file in the open or save dialog: the time
// of the OK.  A save over an existing file is confirmed.
inline void ChooseFile(const std::string& path, std::atomic<double>& chosenAt)
{
    const double start = bench::NowMs();
    while (bench::NowMs() - start < 20000)
    {
        HWND found = nullptr;
        EnumWindows(FindFileDialog, reinterpret_cast<LPARAM>(&found));
        if (found)
        {
            HWND name = GetDlgItem(found, 0x47C) ? GetDlgItem(found, 0x47C) : GetDlgItem(found, 0x480);
            SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
            chosenAt = bench::NowMs();
            PostMessageA(found, WM_COMMAND, IDOK, 0);
            return;
        }
        Sleep(2);
    }
}

// The floor is the wire time of a real line plus the pauses.  A pty moves
// the bytes at once, so what the run adds to the pauses is printed too.
inline void Report(const char* what, std::vector<double> t, double wireMs, double pausesMs)
{
    std::sort(t.begin(), t.end());
    const double median = t[t.size() / 2];
    const double floorMs = wireMs + pausesMs;
    printf(
        "%-20s median %7.1f ms (%7.1f-%7.1f)  floor %7.1f ms (wire %6.1f + pauses %6.1f)  ratio %.2f  "
        "added to the pauses %6.1f ms\n",
        what, median, t.front(), t.back(), floorMs, wireMs, pausesMs, median / floorMs, median - pausesMs);
}

}  // namespace asciibench

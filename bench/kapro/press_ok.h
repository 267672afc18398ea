// What the family's benchmarks share: the folder of the running program,
// KaproRig loaded with a kit and a fresh settings file, and the helper
// thread that waits for a test dialog's OK to be enabled, notes when, and
// presses it (the end of a measured run).
#pragma once

#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "tests/host/pluginhost.h"
#include "tests/support/simclient.h"
#include "window/inifile/myinifile.h"

namespace kapro_bench {

const double kPressTimeoutMs = 600000;  // a paced 64 KiB download takes minutes

inline std::string BinDir()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

// The control channel of the simulated unit on the port, with the setup
// commands answered; false, with a line saying so, when not.
inline bool OpenUnit(bench::SimControl& unit, const char* pPort, std::initializer_list<const char*> setup = {})
{
    bool ok = unit.Open(pPort);
    for (const char* command : setup) ok = ok && unit.Ok(command);
    if (!ok) std::printf("no simulated unit on %s\n", pPort);
    return ok;
}

// KaproRig and the kit (a path below the program's folder) in the session;
// false, with a line saying so, when either did not load.
inline bool LoadRigAndKit(CHostSession& session, const char* pKit)
{
    session.Add((BinDir() + "kapro\\KaproRig.test").c_str());
    session.Add((BinDir() + pKit).c_str());
    session.Collect(20555);
    if (!session.m_aObjects.empty()) return true;
    std::printf("KaproRig or %s did not load\n", pKit);
    return false;
}

// An empty settings file of that name in the temporary folder, its path in
// *pPath (removed again by the caller).
inline void FreshSettings(CMyIniFile& settings, const char* pName, std::string* pPath)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    *pPath = std::string(temp) + pName;
    DeleteFileA(pPath->c_str());
    settings.SetFileName(pPath->c_str());
}

// Looks every millisecond: the end of a run is noted that much after the
// button was enabled at most.
inline void PressOk(const char* pDialog, unsigned int nOk, double* pEnd, bool* pFound)
{
    const double deadline = bench::NowMs() + kPressTimeoutMs;
    *pFound = false;
    while (bench::NowMs() < deadline)
    {
        // Shown: a dialog that does its work while it opens is found, with
        // its OK enabled, before that.
        HWND h = FindWindowA("#32770", pDialog);
        HWND ok = h && IsWindowVisible(h) ? GetDlgItem(h, nOk) : nullptr;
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

#include "tests/support/desktop.h"

#include <windows.h>

namespace bench {

bool WindowOpens()
{
    HWND h = CreateWindowExA(0, "STATIC", "desktop probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!h) return false;
    DestroyWindow(h);
    return true;
}

bool WaitForDesktop(unsigned long nWaitMs)
{
    char exe[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return false;
    char cmd[MAX_PATH + 2];
    wsprintfA(cmd, "\"%s\"", exe);
    SetEnvironmentVariableA(kDesktopProbe, "1");
    const DWORD start = GetTickCount();
    bool opened = false;
    // Each copy that came too early has no display and says so; the next
    // one, started later, finds the desktop made or waits for it.
    do
    {
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        // No handles inherited: nothing of the test's output is held.
        if (!CreateProcessA(exe, cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) break;
        CloseHandle(pi.hThread);
        const DWORD spent = GetTickCount() - start;
        DWORD code = 1;
        if (WaitForSingleObject(pi.hProcess, spent < nWaitMs ? nWaitMs - spent : 0) == WAIT_OBJECT_0)
            GetExitCodeProcess(pi.hProcess, &code);
        else
            TerminateProcess(pi.hProcess, 1);
        CloseHandle(pi.hProcess);
        opened = code == 0;
    } while (!opened && GetTickCount() - start < nWaitMs);
    SetEnvironmentVariableA(kDesktopProbe, nullptr);
    return opened;
}

}  // namespace bench

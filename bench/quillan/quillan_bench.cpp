// Quillan's benchmark, run on the bench with the simulated fixture on COM3
// (type "BQ", the bench tester), two silent simulated ports (COM5, COM6)
// and the other ports unmapped:
//   1. the fixture probe of COM1 to COM15 (Quillan's own probe code) against
//      the sum of the waits the protocol prescribes;
//   2. Quillan.exe from its start to the selection dialog, and to the end of
//      its discovery;
//   3. the result log's throughput: 10,000 result lines sent by the bench
//      tester's test, from the run request to its answer.
// Figures are printed; the ratios are what bench/RESULTS.md keeps.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/kitbase/ctest.h"
#include "app/quillan/fixtureprobe.h"
#include "comm/connect/connection.h"
#include "tests/support/msgbox.h"

namespace {

// The type query: up to 9 reads of 20 ms until 3 bytes have come.
const double kSilentPortMs = 9 * 20.0;
// The answering fixture: 1 byte out, 3 bytes back at 38400 baud, 10 bits each.
const double kFixtureMs = 4 * 10 * 1000.0 / 38400.0;
const int kLines = 10000;

double NowMs()
{
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return 1000.0 * static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

HWND WaitWindow(DWORD pid, const char* title, const char* cls, double timeoutMs)
{
    double start = NowMs();
    while (NowMs() - start < timeoutMs)
    {
        if (HWND h = bench::FindVisibleWindow(pid, cls, title)) return h;
        Sleep(2);
    }
    return nullptr;
}

std::string Folder(const std::string& path)
{
    size_t s = path.find_last_of("\\/");
    return s == std::string::npos ? "." : path.substr(0, s);
}

int ProbePorts()
{
    std::printf("1. fixture probe of COM1..COM15 (fixture on COM3, silent COM5 and COM6, others unmapped)\n");
    CSafeConnection connection;
    double total = 0;
    for (int j = 1; j <= 15; ++j)
    {
        double t0 = NowMs();
        unsigned short type = ProbeFixturePort(connection, j);
        double t = NowMs() - t0;
        total += t;
        std::printf("   COM%-2d %8.1f ms  type %u\n", j, t, type);
    }
    double floor = 2 * kSilentPortMs + kFixtureMs;
    std::printf("   total %.1f ms, prescribed waits %.1f ms, ratio %.2f\n", total, floor, total / floor);
    return 0;
}

int RunQuillan(const std::string& bin)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string start = std::string(temp) + "quillan-bench";
    CreateDirectoryA(start.c_str(), nullptr);
    std::string probe = Folder(bin) + "\\bench-plugins\\BenchRig.test";
    if (!CopyFileA(probe.c_str(), (start + "\\BenchRig.test").c_str(), FALSE))
    {
        std::printf("   cannot copy %s\n", probe.c_str());
        return 1;
    }
    std::string exe = bin + "\\Quillan.exe";
    std::string cmd = "\"" + exe + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    double t0 = NowMs();
    if (!CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, start.c_str(), &si, &pi))
    {
        std::printf("   cannot start %s\n", exe.c_str());
        return 1;
    }
    CloseHandle(pi.hThread);
    int status = 0;
    std::printf("2. Quillan from its start to the tester selection\n");
    HWND dialog = WaitWindow(pi.dwProcessId, "Looking for available testers...", nullptr, 60000);
    double tDialog = NowMs() - t0;
    HWND done = WaitWindow(pi.dwProcessId, "Tester selection (F1 - help)", nullptr, 120000);
    double tDone = NowMs() - t0;
    if (!dialog || !done)
    {
        std::printf("   the selection dialog did not show or finish\n");
        status = 1;
    }
    else
    {
        std::printf("   dialog shown after %.0f ms, discovery ended after %.0f ms\n", tDialog, tDone);
        std::printf("   discovery %.0f ms against prescribed waits %.0f ms: ratio %.2f\n", tDone - tDialog,
                    2 * kSilentPortMs + kFixtureMs, (tDone - tDialog) / (2 * kSilentPortMs + kFixtureMs));
        PostMessageA(done, WM_COMMAND, IDOK, 0);
        HWND main = WaitWindow(pi.dwProcessId, nullptr, "MainViewClass", 60000);
        if (!main)
        {
            std::printf("   the main window did not appear\n");
            status = 1;
        }
        else
        {
            std::printf("3. result log throughput, %d lines\n", kLines);
            DWORD_PTR answer = 0;
            double t1 = NowMs();
            BOOL ok = SendMessageTimeoutA(main, WM_RUN_TEST, 0, 0, SMTO_NORMAL, 300000, &answer);
            double t = NowMs() - t1;
            if (!ok || answer != 1)
            {
                std::printf("   the run was not answered\n");
                status = 1;
            }
            else
            {
                std::printf("   %d lines in %.0f ms: %.0f lines/s, %.1f us a line\n", kLines, t, kLines * 1000.0 / t,
                            t * 1000.0 / kLines);
            }
            PostMessageA(main, WM_CLOSE, 0, 0);
        }
    }
    if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hProcess);
    return status;
}

}  // namespace

int main()
{
    char exe[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string bin = Folder(std::string(exe, n));
    int status = ProbePorts();
    status |= RunQuillan(bin);
    return status;
}

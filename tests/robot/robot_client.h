// Starting the operator robot from a Windows test program.
//
// A test that shows a modal dialog (or runs a program) starts the robot
// first, with a script, and then blocks in the dialog while the robot plays
// the operator; afterwards it waits for the robot and checks its exit code.
// The robot is scoped to the test's own process (--pid), so tests that run
// side by side on one bench never touch each other's windows.
//
//     RobotRun robot;
//     ASSERT_TRUE(robot.Start({"wait dialog \"Settings\"", "click 1"}));
//     EXPECT_EQ(dialog.Show(-1), 1);
//     EXPECT_EQ(robot.Wait(), 0) << robot.Output();
//
// A robot that fails (or ends while the test still sits in a dialog) must
// not leave the test blocked: a guard thread waits for the robot to end and,
// when the test has not called Wait within a grace time, closes the dialogs
// of the test's process (WM_CLOSE; those shown by a kit's own threads
// included), so the test goes on and fails on its results instead of hanging.
//
// Script lines are written to a file as they are: texts in the test's own
// (CP1250) literals are read back by the robot in the ANSI code page.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class RobotRun
{
public:
    RobotRun() = default;
    RobotRun(const RobotRun&) = delete;
    RobotRun& operator=(const RobotRun&) = delete;
    ~RobotRun()
    {
        StopGuard();
        if (m_hProcess)
        {
            // A robot still running at the end of a test is stopped by its handle.
            if (::WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT) ::TerminateProcess(m_hProcess, 99);
            ::CloseHandle(m_hProcess);
        }
        if (!m_sScript.empty()) ::DeleteFileA(m_sScript.c_str());
        if (!m_sOutput.empty()) ::DeleteFileA(m_sOutput.c_str());
    }

    // From the next Start on, the layout of every dialog the script waits
    // for is checked, with these exemptions ("layout-exempt ..." lines).
    void CheckLayout(const std::vector<std::string>& exemptions = {})
    {
        m_aPrefix = {"check-layout on"};
        m_aPrefix.insert(m_aPrefix.end(), exemptions.begin(), exemptions.end());
    }

    // pid 0: this process; a negative pid: no scope (any window).
    bool Start(const std::vector<std::string>& script, long pid = 0, long timeoutMs = 15000)
    {
        std::vector<std::string> lines = m_aPrefix;
        lines.insert(lines.end(), script.begin(), script.end());
        char dir[MAX_PATH];
        if (!::GetTempPathA(MAX_PATH, dir)) return false;
        char name[MAX_PATH];
        if (!::GetTempFileNameA(dir, "rbs", 0, name)) return false;
        m_sScript = name;
        if (!::GetTempFileNameA(dir, "rbo", 0, name)) return false;
        m_sOutput = name;

        HANDLE f = ::CreateFileA(m_sScript.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (f == INVALID_HANDLE_VALUE) return false;
        for (const std::string& line : lines)
        {
            DWORD put = 0;
            ::WriteFile(f, line.data(), static_cast<DWORD>(line.size()), &put, nullptr);
            ::WriteFile(f, "\r\n", 2, &put, nullptr);
        }
        ::CloseHandle(f);

        SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
        HANDLE out = ::CreateFileA(m_sOutput.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                                   CREATE_ALWAYS, 0, nullptr);
        if (out == INVALID_HANDLE_VALUE) return false;

        char exe[MAX_PATH];
        DWORD n = ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
        std::string robot(exe, n);
        size_t slash = robot.find_last_of("\\/");
        robot = (slash == std::string::npos ? std::string() : robot.substr(0, slash + 1)) + "robot.exe";

        std::string cmd = "\"" + robot + "\"";
        if (pid >= 0) cmd += " --pid " + std::to_string(pid ? pid : static_cast<long>(::GetCurrentProcessId()));
        cmd += " --timeout " + std::to_string(timeoutMs) + " \"" + m_sScript + "\"";

        STARTUPINFOA si = {};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdOutput = out;
        si.hStdError = out;
        si.hStdInput = nullptr;
        PROCESS_INFORMATION pi = {};
        BOOL ok =
            ::CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
        ::CloseHandle(out);
        if (!ok) return false;
        ::CloseHandle(pi.hThread);
        m_hProcess = pi.hProcess;
        m_hDone = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
        m_hGuard = ::CreateThread(nullptr, 0, &RobotRun::Guard, this, 0, nullptr);
        return true;
    }

    // The robot's exit code (0: every command held); -1 when it did not end
    // within the deadline (it is then stopped).
    int Wait(DWORD ms = 30000)
    {
        if (!m_hProcess) return -2;
        StopGuard();
        if (::WaitForSingleObject(m_hProcess, ms) != WAIT_OBJECT_0)
        {
            ::TerminateProcess(m_hProcess, 99);
            ::WaitForSingleObject(m_hProcess, 5000);
            return -1;
        }
        DWORD code = 0;
        ::GetExitCodeProcess(m_hProcess, &code);
        return static_cast<int>(code);
    }

    // Everything the robot printed (UTF-8).
    std::string Output() const
    {
        std::string text;
        HANDLE f = ::CreateFileA(m_sOutput.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
        if (f == INVALID_HANDLE_VALUE) return text;
        char buf[4096];
        DWORD got = 0;
        while (::ReadFile(f, buf, sizeof buf, &got, nullptr) && got) text.append(buf, got);
        ::CloseHandle(f);
        return text;
    }

private:
    static BOOL CALLBACK CloseDialog(HWND h, LPARAM closed)
    {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(h, &pid);
        if (pid != ::GetCurrentProcessId()) return TRUE;
        char cls[16] = {0};
        ::GetClassNameA(h, cls, sizeof cls);
        if (::IsWindowVisible(h) && !lstrcmpA(cls, "#32770"))
        {
            ::PostMessageA(h, WM_CLOSE, 0, 0);
            ++*reinterpret_cast<int*>(closed);
        }
        return TRUE;
    }

    static DWORD WINAPI Guard(void* p)
    {
        RobotRun* self = static_cast<RobotRun*>(p);
        HANDLE both[2] = {self->m_hDone, self->m_hProcess};
        // Until the test is done: the robot's end, then a grace time.
        if (::WaitForMultipleObjects(2, both, FALSE, INFINITE) == WAIT_OBJECT_0) return 0;
        for (int round = 0; round < 100; ++round)
        {
            if (::WaitForSingleObject(self->m_hDone, round == 0 ? 5000 : 200) == WAIT_OBJECT_0) return 0;
            int closed = 0;
            ::EnumWindows(CloseDialog, reinterpret_cast<LPARAM>(&closed));
        }
        return 0;
    }

    void StopGuard()
    {
        if (m_hGuard)
        {
            ::SetEvent(m_hDone);
            ::WaitForSingleObject(m_hGuard, 10000);
            ::CloseHandle(m_hGuard);
            m_hGuard = nullptr;
        }
        if (m_hDone)
        {
            ::CloseHandle(m_hDone);
            m_hDone = nullptr;
        }
    }

    std::vector<std::string> m_aPrefix;
    HANDLE m_hGuard = nullptr;
    HANDLE m_hDone = nullptr;
    HANDLE m_hProcess = nullptr;
    std::string m_sScript;
    std::string m_sOutput;
};

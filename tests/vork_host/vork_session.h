// The test-host session of the families on the serial ASCII line, shared by
// the host tests of VorkRig, QueldRig and their libraries: one library loaded as Quillan loads it, the
// simulated module's control line, and a test run with the operator robot
// whose dialogs are cancelled past its deadlines, so that a failing script
// fails the test instead of hanging it.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/robot/robot_client.h"
#include "tests/support/hexbytes.h"
#include "tests/support/simclient.h"

namespace vorktest {

// Every dialog the robot waits for has its layout checked; these controls
// keep the layout their forms give them.
inline const std::vector<std::string> kLayout = {
    "layout-exempt \"Port*\" 32781 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32791 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32961 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Start and initialization test\" 32790 text \"the start dialog's own rectangle 8,8-215,48 px: the display's longer text wraps to a third line\"",
    "layout-exempt \"Manual text setting\" 32787 inside \"the brightness trackbar's own place, x 100 to 370 px, in a dialog sized 295 px wide\"",
    "layout-exempt \"*VORK-01*\" 32785 text \"a one-line summary of a command list of any length; its button opens it whole\"",
    "layout-exempt \"*VORK-01*\" 32783 text \"a one-line summary of a command list of any length; its button opens it whole\"",
    "layout-exempt \"*VORK-01*\" 32781 text \"a one-line summary of a command list of any length; its button opens it whole\"",
};

const char kPort[] = "COM10";
const char kStartDialog[] = "wait dialog \"Test starting and initialization\"";

// The folder of a family's libraries beside the test.
inline std::string PluginDir(const char* pFolder)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1) + pFolder + "\\";
}

inline std::string VorkDir() { return PluginDir("vork"); }

// Files of the tests in the temporary folder, written and read whole
// ("(missing)" for a file that does not open).
inline std::string TempPath(const char* pName)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + pName;
}

inline bool WriteBytes(const std::string& path, const std::string& bytes)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD n = 0;
    const BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    CloseHandle(h);
    return ok && n == bytes.size();
}

inline std::string ReadBytes(const std::string& path)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "(missing)";
    std::string s(65536, '\0');
    DWORD n = 0;
    ReadFile(h, &s[0], static_cast<DWORD>(s.size()), &n, nullptr);
    CloseHandle(h);
    s.resize(n);
    return s;
}

// The bytes of the identification road: ESC until four ":" (a read may
// bring two answers and count them once, so there may be more), then "?/".
// What follows it, and how many ESC went out.
inline std::string AfterIdentify(const std::string& received, int* pEscapes = nullptr)
{
    size_t n = 0;
    while (n < received.size() && received[n] == '\x1B') ++n;
    if (pEscapes) *pEscapes = static_cast<int>(n);
    if (n < 4 || received.compare(n, 2, "?/") != 0) return "(no identification: " + received + ")";
    return received.substr(n + 2);
}

// A result line as the host window keeps it: colour, title and text.
inline std::string Line(unsigned char nColour, const std::string& sTitle, const std::string& sText)
{
    char b[8];
    snprintf(b, sizeof b, "%02X", nColour);
    return std::string(b) + " " + sTitle + "|" + sText;
}

inline BOOL CALLBACK CancelOwnDialog(HWND h, LPARAM)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    char cls[16] = "";
    GetClassNameA(h, cls, sizeof cls);
    if (pid == GetCurrentProcessId() && strcmp(cls, "#32770") == 0 && IsWindowVisible(h)) EndDialog(h, IDCANCEL);
    return TRUE;
}

class VorkSession
{
public:
    // The library from the family's folder, the unit's simulator on pPort.
    VorkSession(const char* pLibrary, unsigned nTesterId, const char* pFolder = "vork", const char* pPort = kPort)
    {
        m_window.Create(1);
        m_window.SetEcho(stdout, nullptr);
        m_pSession = new CHostSession(m_window);
        m_pSession->Add((PluginDir(pFolder) + pLibrary).c_str());
        m_pSession->Collect(nTesterId);
        m_module.Open(pPort);
    }
    // The session first: freeing the plug-ins stops the port server's worker.
    ~VorkSession() { delete m_pSession; }
    VorkSession(const VorkSession&) = delete;
    VorkSession& operator=(const VorkSession&) = delete;

    CHostSession& Session() { return *m_pSession; }
    CHostWindow& Window() { return m_window; }
    bench::SimControl& Module() { return m_module; }

    void Control(std::initializer_list<std::string> lines)
    {
        for (const std::string& l : lines) ASSERT_TRUE(m_module.Ok(l)) << l;
    }

    // Runs test nTest with the robot playing the script.
    int Run(unsigned int nTest, const std::vector<std::string>& script, const char* pPort, const char* pModule,
            long nWaitMs = 15000, std::string* pOutput = nullptr)
    {
        RobotRun robot;
        robot.CheckLayout(kLayout);
        std::vector<std::string> lines = {"say " + std::string(kRobotUp)};
        lines.insert(lines.end(), script.begin(), script.end());
        EXPECT_TRUE(robot.Start(lines, 0, nWaitMs));
        // The start dialog ends by itself within about a second when the
        // module answers at once, often sooner than a robot starts on a busy
        // machine: the test goes on once the robot runs its script.
        WaitRobotUp(robot, static_cast<DWORD>(nWaitMs));
        std::atomic<bool> done{false};
        std::thread guard([&] {
            const DWORD start = GetTickCount();
            while (!done && GetTickCount() - start < static_cast<DWORD>(nWaitMs * 4)) Sleep(100);
            while (!done)
            {
                EnumWindows(CancelOwnDialog, 0);
                Sleep(200);
            }
        });
        const size_t nLinesBefore = m_window.m_aLines.size();
        const int n = m_pSession->Run(nTest, 0, nullptr, pPort, pModule);
        done = true;
        guard.join();
        // An identification that failed with no line written (a port that
        // does not open has its lines) in a process where no window opens
        // (the host window is missing): the robot waits for dialogs that will
        // not come, and it is stopped at once instead of after its every wait.
        const bool bNothingShown = !m_window.Handle() && m_window.m_aLines.size() == nLinesBefore &&
                                   !m_window.m_aEvents.empty() && m_window.m_aEvents.back() == "identification-failed";
        EXPECT_FALSE(bNothingShown) << "the identification failed, and no window opens in this process";
        EXPECT_EQ(0, robot.Wait(bNothingShown ? 0 : static_cast<DWORD>(nWaitMs * 4))) << robot.Output();
        if (pOutput) *pOutput = robot.Output();
        return n;
    }

    static constexpr const char* kRobotUp = "robot-up";

    // Until the robot has printed kRobotUp (its script has begun) or ms have
    // passed.
    static void WaitRobotUp(const RobotRun& robot, DWORD ms)
    {
        const std::string mark = std::string("robot: ") + kRobotUp;
        const DWORD start = GetTickCount();
        while (robot.Output().find(mark) == std::string::npos && GetTickCount() - start < ms) Sleep(20);
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const HostLine& l : m_window.m_aLines) out.push_back(Line(l.nColour, l.sTitle, l.sText));
        return out;
    }

    void Script(const std::string& text) { Control({text.empty() ? "script" : "script " + bench::HexWord(text)}); }
    std::string StoredScript()
    {
        bench::Bytes b;
        bench::ParseHex(m_module.Value("script?"), b);
        return std::string(b.begin(), b.end());
    }
    std::string Received()
    {
        bench::Bytes b = m_module.Received();
        return std::string(b.begin(), b.end());
    }
    std::string SentToPc()
    {
        bench::Bytes b = m_module.Sent();
        return std::string(b.begin(), b.end());
    }

private:
    CHostWindow m_window;
    CHostSession* m_pSession = nullptr;
    bench::SimControl m_module;
};

}  // namespace vorktest

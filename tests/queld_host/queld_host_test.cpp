// The QUELD ModBus libraries loaded as Quillan loads them (the test host),
// the operator robot answering their dialogs: against our display simulator
// on COM14, and (QueldPeer, run by the ctest entry queld_peer_host) against
// a libmodbus slave behind COM10.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/robot/robot_client.h"
#include "tests/support/msgbox.h"
#include "tests/support/simclient.h"
#include "window/inifile/myinifile.h"

namespace {

// Every dialog the robot waits for has its layout checked; these controls
// keep the layout their forms give them.
const std::vector<std::string> kLayout = {
    "layout-exempt \"Port*\" 32781 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32791 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32961 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
};

using Bytes = std::vector<unsigned char>;

const char kModule[] = "QUELD-15..39/ModBus";
const char kTestDialog[] = "wait dialog \"Display test\"";
const char kManualDialog[] = "wait dialog \"Manual text setting\"";
const int kRequest = 27;

std::string QueldDir()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1) + "queld\\";
}

std::string Env(const char* name)
{
    char value[64];
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n && n < sizeof value ? std::string(value, n) : std::string();
}

// The 27-byte requests in what the display received.
std::vector<Bytes> Requests(const Bytes& wire)
{
    std::vector<Bytes> out;
    for (size_t at = 0; at + kRequest <= wire.size(); at += kRequest)
        out.emplace_back(wire.begin() + static_cast<long>(at), wire.begin() + static_cast<long>(at + kRequest));
    return out;
}

// Brightness and digits of a request: "15 60 DA F2 ...".
std::string Image(const Bytes& r)
{
    std::string s = std::to_string(r[8]);
    char two[4];
    for (int i = 9; i < 25; ++i)
    {
        snprintf(two, sizeof two, " %02X", r[i]);
        s += two;
    }
    return s;
}

bool IsRamp(const Bytes& r)
{
    for (int i = 9; i < 25; ++i)
        if (r[i] != 0xFF) return false;
    return true;
}

// The step images: "1234" four times, "5678", zeros, points, blanks.
std::vector<std::string> StepImages()
{
    return {"15 60 DA F2 66 60 DA F2 66 60 DA F2 66 60 DA F2 66", "15 B6 BE E0 FE B6 BE E0 FE B6 BE E0 FE B6 BE E0 FE",
            "15 FC FC FC FC FC FC FC FC FC FC FC FC FC FC FC FC", "15 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01",
            "15 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"};
}

class QueldRun
{
public:
    QueldRun()
    {
        m_Window.Create(1);
        m_Window.SetEcho(stdout, nullptr);
        m_pSession = new CHostSession(m_Window);
        m_pSession->Add((QueldDir() + "QueldModbusRig.test").c_str());
        m_pSession->Add((QueldDir() + "Queld1539MKit.test").c_str());
        m_pSession->Collect(19793);
    }
    ~QueldRun() { delete m_pSession; }

    // Runs test nTest as the module on the port, the robot playing the script;
    // beside (when given) runs on a thread of its own meanwhile, watching the
    // robot, and must end by itself once the robot has ended.
    int Run(unsigned int nTest, const char* pPort, const std::vector<std::string>& script, std::string* pOut = nullptr,
            const std::function<void(const RobotRun&)>& beside = nullptr)
    {
        RobotRun robot;
        robot.CheckLayout(kLayout);
        EXPECT_TRUE(robot.Start(script, 0, 20000));
        std::thread watch;
        if (beside) watch = std::thread([&] { beside(robot); });
        int n = m_pSession->Run(nTest, 0, nullptr, pPort, kModule);
        if (watch.joinable()) watch.join();
        EXPECT_EQ(0, robot.Wait(120000)) << robot.Output();
        if (pOut) *pOut = robot.Output();
        return n;
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const HostLine& l : m_Window.m_aLines)
        {
            char c[8];
            snprintf(c, sizeof c, "%02X ", l.nColour);
            out.push_back(c + l.sTitle + "|" + l.sText);
        }
        return out;
    }
    CHostSession& Session() { return *m_pSession; }
    CHostWindow m_Window;

private:
    CHostSession* m_pSession;
};

// "Next test" n times, each time waiting for the step's answer.
std::vector<std::string> Steps(int n, const char* pResult = "OK")
{
    std::vector<std::string> s;
    for (int i = 0; i < n; ++i)
    {
        s.push_back("click 32792");
        s.push_back(std::string("expect 32797 \"") + pResult + "\"");
    }
    return s;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

bool RobotEnded(const std::string& out)
{
    return out.find("robot: done") != std::string::npos || out.find("robot: FAIL") != std::string::npos;
}

// A top-level window of the test's own, shown to the robot (`wait window`
// TITLE) when something the robot cannot see itself has happened, such as
// what the simulator received.  It takes no activation, so the dialog under
// test keeps its focus.
class RobotSign
{
public:
    explicit RobotSign(const char* pTitle)
        : m_hWnd(CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "STATIC", pTitle, WS_POPUP, 0, 0, 1, 1, nullptr,
                                 nullptr, nullptr, nullptr))
    {
        if (m_hWnd) ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    }
    ~RobotSign()
    {
        if (m_hWnd) DestroyWindow(m_hWnd);
    }
    RobotSign(const RobotSign&) = delete;
    RobotSign& operator=(const RobotSign&) = delete;
    void Pump()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }

private:
    HWND m_hWnd;
};

}  // namespace

// Identity and texts as the hosts ask them (no display needed).
TEST(QueldLibraries, ConstantsAndTexts)
{
    CHostPlugin rig, kit, tool;
    ASSERT_EQ(1, rig.Load((QueldDir() + "QueldModbusRig.test").c_str()));
    ASSERT_EQ(1, kit.Load((QueldDir() + "Queld1539MKit.test").c_str()));
    ASSERT_EQ(1, tool.Load((QueldDir() + "ModbusRig.test").c_str()));
    int v = 0;
    EXPECT_EQ(19793, rig.GetTesterID(&v, nullptr));
    EXPECT_EQ(7, v);
    EXPECT_STREQ("QUELD (ModBus) - ModBus QUELD display tester", rig.GetTesterDescription());
    EXPECT_STREQ("COM1 - 19200/8/0", rig.GetTesterSetting(nullptr));
    EXPECT_EQ(4, rig.GetTesterTestCount());
    EXPECT_FALSE(rig.Has("GetTestInstance"));
    EXPECT_FALSE(rig.Has("GetTestInstanceID"));
    const char* menu[4] = {"Full test\tF2", "Show configuration\tF3", "Display test\tF4", "Manual test\tF5"};
    for (int i = 0; i < 4; ++i)
    {
        char text[64] = "";
        LoadStringA(rig.Module(), 6000 + i, text, sizeof text);
        EXPECT_STREQ(menu[i], text);
    }
    // The display controls' resources are QueldModbusRig's.
    EXPECT_NE(nullptr, LoadMenuA(rig.Module(), MAKEINTRESOURCEA(2005)));
    EXPECT_NE(nullptr, LoadCursorA(rig.Module(), MAKEINTRESOURCEA(2004)));

    EXPECT_EQ(19793, kit.GetTestInstanceID());
    CTest* a = kit.GetTestInstance();
    CTest* b = kit.GetTestInstance();
    ASSERT_NE(nullptr, a);
    EXPECT_NE(a, b) << "a new object for every call";
    EXPECT_STREQ(kModule, a->GetModuleName());
    EXPECT_EQ(15, a->GetSupportedTestCount());
    EXPECT_STREQ("QUELD-39/ModBus", a->GetSupportedTest(14));
    EXPECT_EQ(nullptr, a->GetSupportedTest(15));
    EXPECT_EQ(1, a->IsSupportedTest("quELD-28/modbus"));
    EXPECT_EQ(0, a->IsSupportedTest("QUELD-28"));
    EXPECT_STREQ("Error!", a->GetMessageA(11));
    EXPECT_STREQ("", a->GetMessageA(0)) << "no fall-back to the tester's texts";
    EXPECT_STREQ("", a->GetDialogName(2001));
    EXPECT_STREQ("Display configuration", a->GetDialogName(2013));
    EXPECT_STREQ("Previous test", a->GetDialogControlName(2012, 32795));
    EXPECT_STREQ("", a->GetDialogControlName(2012, 32794));

    EXPECT_EQ(21069, tool.GetTesterID(nullptr, nullptr));
    EXPECT_EQ(21069, tool.GetTestInstanceID());
    EXPECT_EQ(0, tool.EditTesterSetting(nullptr));
    EXPECT_STREQ("(has not parameter setting)", tool.GetTesterSetting(nullptr));
    EXPECT_STREQ("ModBus - tester for CRC calculation of ModBus messages", tool.GetTesterDescription());
    CTest* t = tool.GetTestInstance();
    ASSERT_NE(nullptr, t);
    EXPECT_STREQ("Základní testy pro ModBus", t->GetProductName(nullptr, nullptr, 0));
    EXPECT_EQ(1, t->IsSupportedTest("Základní testy pro ModBus"));
    EXPECT_EQ(0, t->IsSupportedTest("základní testy pro modbus")) << "case-sensitive";
    EXPECT_STREQ("knihovna určená pro výpočet CRC zpráv pro ModBus", t->GetExtendedInfo(0));
    EXPECT_EQ(0, t->Test(1, nullptr, 0, nullptr));
}

// The port dialog: the fixed line, its information box under the dialog's
// own caption, the chosen port in the tester's section.
TEST(QueldLibraries, PortSettingsDialog)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    CHostPlugin rig;
    ASSERT_EQ(1, rig.Load((QueldDir() + "QueldModbusRig.test").c_str()));
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "queld-tester.ini";
    DeleteFileA(path.c_str());
    CMyIniFile settings;
    ASSERT_EQ(1, settings.SetFileName(path.c_str()));
    // A saved port outside the list, which does not open: the dialog's probe
    // touches no port of another test.  The dialog refuses it: nothing is
    // selected, the line lists stay open, OK as the template has it; a port
    // chosen from the list then shows the fixed line.
    ASSERT_NE(0, settings.WriteKey("19793", "PORT_NAME", "COM77"));
    RobotRun robot;
    robot.CheckLayout(kLayout);
    ASSERT_TRUE(robot.Start({"layout-exempt \"Port settings\" 32781 inside "
                             "\"the warning waits below the visible part until a missing port grows the window\"",
                             "layout-exempt \"Port settings\" 32781 text "
                             "\"the warning's fixed rectangle holds two and most of a third line of its bold text\"",
                             "check-layout on", "wait dialog \"Port settings\"", "expect 32771 Port",
                             "expect-enabled 32770",
                             "expect-enabled 32778", "expect-enabled 32775", "click 32780",
                             "answer ok \"Port configuration includes:*\"", "use dialog \"Port settings\"",
                             "select 32777 COM14", "expect 32778 19200", "expect-disabled 32770",
                             "expect-enabled 32775", "click 32775"}));
    EXPECT_EQ(1, rig.EditTesterSetting(&settings));
    EXPECT_EQ(0, robot.Wait()) << robot.Output();
    EXPECT_NE(std::string::npos, robot.Output().find("message box \"Port settings\": Port configuration includes:"))
        << robot.Output();
    EXPECT_STREQ("COM14 - 19200/8/0", rig.GetTesterSetting(&settings));
    settings.CloseFile();
    DeleteFileA(path.c_str());
}

// A port that does not open: the port server's worker shows its box, and
// its start stays in progress until the box is answered.  The host's
// identification waits about a second for it and then lets the host go on
// (the tests' requests are refused); a second identification meanwhile does
// not start the server again, one after the failed start does.
TEST(QueldLibraries, StartInProgressIsNotRestarted)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    QueldRun run;
    ASSERT_EQ(1u, run.Session().m_aObjects.size());
    CTest* p = run.Session().m_aObjects[0];
    char port[] = "COM77";  // Wine knows no such port: it does not open
    for (int i = 0; i < 2; ++i)
    {
        double at = bench::NowMs();
        EXPECT_EQ(nullptr, p->GetProductName(run.m_Window.Handle(), port, 2));
        double took = bench::NowMs() - at;
        EXPECT_GT(took, 700.0) << "call " << i << " waits for the start";
        EXPECT_LT(took, 3000.0) << "call " << i << " is bounded";
    }
    std::string text;
    EXPECT_TRUE(bench::AnswerMessageBox("COM77", 3000, &text));
    EXPECT_EQ("Nepodařilo se připojit na zvolený port!", text);
    auto boxShown = [] { return bench::FindVisibleWindow(GetCurrentProcessId(), "#32770", "COM77") != nullptr; };
    EXPECT_TRUE(bench::WaitFor([&] { return !boxShown(); }, 3000));
    EXPECT_FALSE(bench::WaitFor(boxShown, 500)) << "one start, one box";
    // The start has failed: the next identification starts it again.
    EXPECT_EQ(nullptr, p->GetProductName(run.m_Window.Handle(), port, 2));
    EXPECT_TRUE(bench::AnswerMessageBox("COM77", 3000, &text));
}

class QueldHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_TRUE(m_Sim.Open("COM14"));
        ASSERT_TRUE(m_Sim.Ok("clear"));
    }
    bench::SimControl m_Sim;
};

// The first identification of a fresh library waits for the port server to
// open its port, so step 0 is answered at once.  The ramp runs on one
// thread: reached again after a declined question it goes on, no second one
// starts; it ends with the dialog.
TEST_F(QueldHost, RampOnOneThreadEndingWithTheDialog)
{
    QueldRun run;
    std::vector<std::string> s = {kTestDialog, "expect 32797 OK", "expect-disabled 32795"};
    Append(s, Steps(4));
    Append(s, {"click 32792", "expect 32792 End", "expect-enabled 32794", "expect 32794 15", "expect 32794 0",
               "click 32792", "answer cancel \"Do you really want to stop the test?\"", "click 32795",
               "expect 32792 End", "timeout 60000", "wait window \"Ramp: two cycles\"", "use dialog \"Display test\"",
               "key 0 escape", "wait-gone"});
    // Back on the ramp after the declined question, the robot waits until the
    // display has received two more cycles of it (32 images each).
    const std::string back = "robot: > wait window \"Ramp: two cycles\"";
    size_t before = 0, after = 0;
    auto twoCycles = [&](const RobotRun& robot) {
        bench::SimControl sim;
        if (!sim.Open("COM14")) return;
        std::string out;
        bench::WaitFor([&] { return RobotEnded(out = robot.Output()) || out.find(back) != std::string::npos; }, 60000);
        if (out.find(back) == std::string::npos) return;
        before = Requests(sim.Received()).size();
        bench::WaitFor(
            [&] { return (after = Requests(sim.Received()).size()) >= before + 64 || RobotEnded(robot.Output()); },
            60000);
        if (after < before + 64) return;
        RobotSign sign("Ramp: two cycles");
        bench::WaitFor(
            [&] {
                sign.Pump();
                return RobotEnded(robot.Output());
            },
            60000);
    };
    EXPECT_EQ(3, run.Run(2, "COM14", s, nullptr, twoCycles));
    EXPECT_GE(after, before + 64) << "the ramp goes on after the declined question";
    EXPECT_EQ((std::vector<std::string>{"70 Display test|", "71 |user break"}), run.Lines());

    double at = bench::NowMs();
    size_t count = m_Sim.Received().size();
    Sleep(400);
    EXPECT_EQ(count, m_Sim.Received().size()) << "nothing is sent once the dialog has gone";
    (void)at;

    std::vector<Bytes> reqs = Requests(m_Sim.Received());
    ASSERT_GT(reqs.size(), 5u + 40u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StepImages()[i], Image(reqs[i])) << "step " << i;
    // One ramp: every image one level from the one before, or the turn.
    int ramps = 0;
    for (size_t i = 5; i < reqs.size(); ++i)
    {
        ASSERT_TRUE(IsRamp(reqs[i])) << Image(reqs[i]);
        ++ramps;
        EXPECT_EQ(static_cast<unsigned>(i - 5) % 32 < 16 ? (i - 5) % 32 : 31 - (i - 5) % 32, reqs[i][8])
            << "image " << i - 5;
    }
    EXPECT_GE(ramps, 64) << "two cycles at least";
}

// The manual dialog: 16 digits in view, its first request shown byte by
// byte, a segment and the trackbar each sending the image again.
TEST_F(QueldHost, ManualDialog)
{
    QueldRun run;
    std::vector<std::string> s = {
        kManualDialog,
        "expect 32786 \" 05 10 00 00 00 09 12 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
        "00 00 ?? ??\"",
        "expect 32788 \"Brightness: 10\""};
    for (int id = 4000; id < 4016; ++id) s.push_back("expect-inside " + std::to_string(id));
    Append(s, {"use control 4015", "post-click 6", "use dialog \"Manual text setting\"",
               "expect 32786 \" 05 10 00 00 00 09 12 00 0A * 40 ?? ??\"", "key 32787 right",
               "expect 32788 \"Brightness: 11\"", "expect 32786 \" 05 10 00 00 00 09 12 00 0B * 40 ?? ??\"",
               "key 0 escape", "wait-gone"});
    EXPECT_EQ(1, run.Run(3, "COM14", s));
    EXPECT_TRUE(run.Lines().empty());
    std::vector<Bytes> reqs = Requests(m_Sim.Received());
    // The key's step and the trackbar's end of tracking send one each.
    ASSERT_EQ(4u, reqs.size());
    EXPECT_EQ("10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", Image(reqs[0]));
    EXPECT_EQ("10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40", Image(reqs[1]));
    EXPECT_EQ("11 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40", Image(reqs[2]));
    EXPECT_EQ(reqs[2], reqs[3]);
}

// Queld1539MKit against libmodbus (tests/queld_peer/with-modbus-peer COM10):
// every step is acknowledged, and the slave's registers after each write
// hold the image that was sent.
TEST(QueldPeer, RegistersOfALibmodbusSlave)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    const std::string log = bench::PortFile("COM10", ".peer.log");
    if (Env("QUELD_PEER_PORT") != "COM10") GTEST_SKIP() << "no peer behind COM10 (tests/queld_peer/with-modbus-peer)";
    QueldRun run;
    std::vector<std::string> s = {kTestDialog, "expect 32797 OK"};
    Append(s, Steps(4));
    Append(s, {"key 0 escape", "wait-gone"});
    EXPECT_EQ(3, run.Run(2, "COM10", s));
    EXPECT_EQ(1, run.Run(3, "COM10", {kManualDialog, "expect 32786 \" 05 10 *\"", "key 0 escape", "wait-gone"}));

    std::ifstream in(log);
    ASSERT_TRUE(in.good()) << log;
    std::vector<std::string> regs;
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 5, "regs ") == 0) regs.push_back(line.substr(5));
    ASSERT_EQ(6u, regs.size());
    std::vector<std::string> images = StepImages();
    images.push_back("10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    for (size_t i = 0; i < images.size(); ++i)
    {
        // Register 0 holds 0 and the brightness, 1 to 8 the digits.
        std::istringstream want(images[i]);
        int level = 0;
        want >> level;
        char head[8];
        snprintf(head, sizeof head, "00 %02X", level);
        std::string digits;
        std::getline(want, digits);
        EXPECT_EQ(head + digits, regs[i]) << "write " << i;
    }
}

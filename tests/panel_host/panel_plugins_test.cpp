// PanelRig and Pryme11Kit loaded as Quillan loads them (the test host), run
// against the simulated PRYME-11 on COM11 with the operator robot answering
// the dialogs: the result lines with their colours, and what the terminal
// was sent (the simulator's events) for each test.  The loader stand-in
// records the command line it got and takes the port.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/kitbase/ctest.h"
#include "tests/host/pluginhost.h"
#include "tests/robot/robot_client.h"
#include "tests/support/hexbytes.h"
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

const char kPort[] = "COM11";
const char kModule[] = "PRYME-11";
const unsigned short kPanelID = MAKE_TESTER_ID('P', 'R');  // 21072
const std::string kSection = std::to_string(kPanelID);     // of "tester.ini"
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72;

std::string BinDir()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

std::string Line(unsigned char nColour, const std::string& sTitle, const std::string& sText)
{
    char b[8];
    snprintf(b, sizeof b, "%02X", nColour);
    return std::string(b) + " " + sTitle + "|" + sText;
}

// ---- what the terminal must have been sent, written out from the firmware's
// sequences (independent of the product's builders) ----

typedef std::vector<std::string> Events;

std::string Text(const std::string& bytes) { return "text:" + bench::HexWord(bytes); }
std::string Rows(const std::string& row20) { return Text(row20 + row20 + row20 + row20); }
void Add(Events& e, const Events& more) { e.insert(e.end(), more.begin(), more.end()); }

Events LedPass()
{
    Events e{"clear", Rows("      LED test      ")};
    for (int cycle = 0; cycle < 2; ++cycle)
        for (int led : {4, 0, 1, 2, 3})
            for (int colour : {3, 12, 15, 0}) e.push_back("led:" + std::to_string(led) + ":" + std::to_string(colour));
    return e;
}

Events SpeakerPattern()
{
    Events e;
    for (char n = '1'; n <= '7'; ++n) e.push_back(std::string("tone:") + n + ":1");
    for (char m = '1'; m <= '7'; ++m) e.push_back(std::string("tone:4:") + m);
    return e;
}

Events BacklightPattern()
{
    Events e;
    for (int ramp = 0; ramp < 3; ++ramp)
    {
        for (int l = 0; l <= 15; ++l) e.push_back("bl:" + std::to_string(l));
        for (int l = 15; l >= 0; --l) e.push_back("bl:" + std::to_string(l));
    }
    return e;
}

std::string Page(int page)
{
    std::string s;
    for (int i = 0; i < 80; ++i)
    {
        char c = ' ';
        if (page == 0)
            c = "1234567890"[i % 10];
        else if (page == 1)
            c = static_cast<char>('a' + i % 20);
        else if (page == 2)
            c = static_cast<char>('A' + i % 20);
        else if (page == 3)
            c = i < 16 ? "    Test  azbuky"[i] : i < 40 ? ' ' : static_cast<char>(0xA0 + i - 40);
        else
            c = static_cast<char>(0x88 + page - 4);
        s += c;
    }
    return s;
}

Events DisplayOpening()
{
    Events e{"bl:15",
             "uchar:8:00FF00FF00FF00FF",
             "uchar:9:FF00FF00FF00FF00",
             "uchar:10:5555555555555555",
             "uchar:11:AAAAAAAAAAAAAAAA",
             "uchar:12:55AA55AA55AA55AA",
             "uchar:13:AA55AA55AA55AA55"};
    return e;
}

Events DisplayPages(int first, int last)
{
    Events e;
    for (int p = first; p <= last; ++p)
    {
        e.push_back("clear");
        e.push_back(Text(Page(p)));
    }
    return e;
}

// The 26 keys of the terminal by code.
const int kKeyCodes[26] = {27, 129, 130, 131, 132, 133, 22, 55,  56, 57, 13, 52, 53,
                           54, 43,  45,  49,  50,  51,  5,  127, 46, 48, 19, 24, 4};

std::string KeyCommand(int from, int to)
{
    std::string s = "key";
    for (int i = from; i < to; ++i) s += " " + std::to_string(kKeyCodes[i]);
    return s;
}

// A dialog of this process by caption.
HWND FindDialog(const char* pCaption)
{
    HWND h = nullptr;
    while ((h = FindWindowExA(nullptr, h, "#32770", pCaption)) != nullptr)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(h, &pid);
        if (pid == GetCurrentProcessId() && IsWindowVisible(h)) return h;
    }
    return nullptr;
}

std::string ItemText(HWND hDlg, int nId)
{
    char buf[256] = {0};
    GetDlgItemTextA(hDlg, nId, buf, sizeof buf);
    return buf;
}

BOOL CALLBACK EndOwnDialog(HWND h, LPARAM)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    char cls[16] = {0};
    GetClassNameA(h, cls, sizeof cls);
    if (pid == GetCurrentProcessId() && strcmp(cls, "#32770") == 0 && IsWindowVisible(h)) EndDialog(h, 99);
    return TRUE;
}

// Runs body (which shows the test's dialogs) while the robot plays the
// operator.  A robot that gave up leaves its dialogs open: they are ended
// then, so that a failing script fails the test instead of hanging it.
int WithRobot(const std::vector<std::string>& script, long waitMs, const std::function<int()>& body)
{
    if (script.empty()) return body();
    RobotRun robot;
    robot.CheckLayout(kLayout);
    EXPECT_TRUE(robot.Start(script, 0, waitMs));
    std::atomic<bool> done{false};
    std::thread guard([&] {
        if (robot.Wait(static_cast<DWORD>(waitMs * 6)) != 0)
            while (!done)
            {
                EnumWindows(EndOwnDialog, 0);
                Sleep(200);
            }
    });
    int r = body();
    done = true;
    guard.join();
    EXPECT_EQ(0, robot.Wait(1000)) << robot.Output();
    return r;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

class PanelPlugins : public ::testing::Test
{
protected:
    static CHostWindow* s_pWindow;
    static CHostSession* s_pSession;
    static bench::SimControl* s_pTerminal;
    static CMyIniFile* s_pIni;
    static std::string s_sDir;  // the test's own folder with the loader and firmware
    static std::string s_sLoader;

    static void SetUpTestSuite()
    {
        s_pWindow = new CHostWindow;
        s_pWindow->Create(1);
        s_pWindow->SetEcho(stdout, nullptr);
        s_pSession = new CHostSession(*s_pWindow);
        s_pSession->Add((BinDir() + "panel\\PanelRig.test").c_str());
        s_pSession->Add((BinDir() + "panel\\Pryme11Kit.test").c_str());
        s_pSession->Collect(kPanelID);
        s_pTerminal = new bench::SimControl;
        s_pTerminal->Open(kPort);

        // A loader and two images in folders with blanks in their names.
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        s_sDir = std::string(tmp) + "panel test " + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(s_sDir.c_str(), nullptr);
        CreateDirectoryA((s_sDir + "Loader dir").c_str(), nullptr);
        s_sLoader = s_sDir + "Loader dir\\panel_loader.exe";
        CopyFileA((BinDir() + "panel_loader.exe").c_str(), s_sLoader.c_str(), FALSE);
        std::ofstream(s_sDir + "vindrel test.hex", std::ios::binary) << "TESTFIRMWARE-IMAGE";
        std::ofstream(s_sDir + "pryme product.hex", std::ios::binary) << "PRODUCTFIRMWARE-IMAGE";
        s_pIni = new CMyIniFile;
        s_pIni->SetFileName((s_sDir + "tester.ini").c_str());
        WriteSettings(s_sLoader);
    }

    static void WriteSettings(const std::string& sLoader)
    {
        s_pIni->WriteKey(kSection.c_str(), "LOADER_PATH", sLoader.c_str());
        s_pIni->WriteKey(kSection.c_str(), "TEST_FIRMWARE", (s_sDir + "vindrel test.hex").c_str());
        s_pIni->WriteKey(kSection.c_str(), "PRODUCT_FIRMWARE", (s_sDir + "pryme product.hex").c_str());
        // The settings object is lent as Quillan lends it before the tests.
        int version = 1;
        s_pSession->Plugin(0).GetTesterID(&version, s_pIni);
    }

    static void TearDownTestSuite()
    {
        delete s_pSession;  // frees the plug-ins: the port server's worker is stopped first
        delete s_pWindow;
        delete s_pTerminal;
        delete s_pIni;
        s_pSession = nullptr;
        s_pWindow = nullptr;
        s_pTerminal = nullptr;
        s_pIni = nullptr;
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_EQ(1u, s_pSession->m_aObjects.size());
        ASSERT_TRUE(s_pTerminal->IsOpen());
        Terminal({"silent off", "inputs loop", "analog auto", "marks 00", "events clear", "clear"});
        s_pWindow->m_aLines.clear();
        DeleteFileA(LoaderLog().c_str());
    }

    void Terminal(std::initializer_list<const char*> lines)
    {
        for (const char* l : lines) ASSERT_TRUE(s_pTerminal->Ok(l)) << l;
    }

    static std::string LoaderLog() { return s_sLoader.substr(0, s_sLoader.size() - 4) + ".log"; }

    // Runs test nTest with the robot playing the script; the module choice
    // answers the identification when it leaves the choice to the operator.
    int Run(unsigned int nTest, const std::vector<std::string>& script, long nWaitMs = 30000, const char* pPort = kPort)
    {
        return WithRobot(script, nWaitMs, [&] { return s_pSession->Run(nTest, 0, nullptr, pPort, kModule); });
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const HostLine& l : s_pWindow->m_aLines) out.push_back(Line(l.nColour, l.sTitle, l.sText));
        return out;
    }

    Events TerminalEvents()
    {
        std::string v = s_pTerminal->Value("events");
        Events e;
        std::istringstream in(v);
        std::string w;
        while (in >> w) e.push_back(w);
        return e;
    }

    // Waits until the loader stand-in has ended and returns its record.
    std::string LoaderRecord()
    {
        std::string log;
        bench::WaitFor(
            [&] {
                log = ReadFile(LoaderLog());
                return log.find("end") != std::string::npos;
            },
            15000);
        return log;
    }
};

CHostWindow* PanelPlugins::s_pWindow = nullptr;
CHostSession* PanelPlugins::s_pSession = nullptr;
bench::SimControl* PanelPlugins::s_pTerminal = nullptr;
CMyIniFile* PanelPlugins::s_pIni = nullptr;
std::string PanelPlugins::s_sDir;
std::string PanelPlugins::s_sLoader;

// ---------------------------------------------------------------- identity

TEST_F(PanelPlugins, FamilyIdentity)
{
    CHostPlugin& rig = s_pSession->Plugin(0);
    int version = 1;
    EXPECT_EQ(kPanelID, rig.GetTesterID(&version, s_pIni));
    EXPECT_EQ(7, version);
    EXPECT_STREQ("Terminal - terminal tester", rig.GetTesterDescription());
    EXPECT_EQ(13, rig.GetTesterTestCount());
    EXPECT_EQ(kPanelID, rig.GetTestInstanceID());
    EXPECT_FALSE(rig.Has("GetTestInstance"));  // PanelRig hands out no test object
    char menu[64] = {0};
    LoadStringA(static_cast<HINSTANCE>(rig.GetTesterTooltipInstance()), 6007, menu, sizeof menu);
    EXPECT_STREQ("Binary I/O test\tF9", menu);

    CTest* kit = s_pSession->m_aObjects[0];
    EXPECT_EQ(kit, s_pSession->Plugin(1).GetTestInstance());  // one static object
    EXPECT_STREQ(kModule, kit->GetModuleName());
    struct
    {
        const char* product;
        int supported;
    } cases[] = {{"PRYME-11", 1}, {"unknown", 1}, {"pryme-11", 0}, {"PRYME-12", 0}, {"", 0}, {nullptr, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.supported, kit->IsSupportedTest(c.product)) << (c.product ? c.product : "(null)");
    EXPECT_EQ(1, kit->GetSupportedTestCount());
    EXPECT_STREQ(kModule, kit->GetSupportedTest(0));
    EXPECT_EQ(nullptr, kit->GetSupportedTest(1));
    EXPECT_STREQ("knihovna určená pro test terminálů PRYME-11", kit->GetExtendedInfo(0));
    EXPECT_STREQ("Do you want to upload PRYME multi-protocol firmware to terminal?\t", kit->GetMessageA(50));
    EXPECT_STREQ("port %s connection error", kit->GetMessageA(6));  // the tester's own text
    EXPECT_EQ(0, kit->Test(13, s_pWindow->Handle(), 0, nullptr));
}

TEST_F(PanelPlugins, NotSupportedTestsAfterTheModuleQuestion)
{
    // Binary and analog inputs (7, 8) and the RTC upload (9): the operator
    // chose the module, nothing is run and nothing is written.
    for (unsigned int test : {7u, 8u, 9u})
    {
        SetUp();
        EXPECT_EQ(0, Run(test, {})) << test;
        EXPECT_TRUE(Lines().empty()) << test;
    }
}

TEST_F(PanelPlugins, MissingPortFailsTheIdentification)
{
    EXPECT_EQ(-100, Run(2, {}, 30000, "COM30"));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Getting product identification", ""),
                                        Line(ERR, "", "port COM30 connection error")}),
              Lines());
    // The next test brings the server up on the right port again.
    SetUp();
    EXPECT_EQ(2, Run(12, {"wait dialog \"__Manuální nastavení jednotlivých LED\"", "click 32906"}));
    EXPECT_EQ("ok 19200", s_pTerminal->Command("baud"));
}

// ---------------------------------------------------------------- output tests

TEST_F(PanelPlugins, DisplayPagesToTheEnd)
{
    std::vector<std::string> script{"wait dialog \"Display test\"", "expect 32805 \"Display test*Digits from 0 to 9\"",
                                    "expect-disabled 32807", "expect-hidden 32806"};
    for (int i = 0; i < 9; ++i) script.push_back("click 32808");
    script.push_back("expect 32808 End");
    script.push_back("expect 32805 \"*Chessboard pattern (first empty)\"");
    script.push_back("click 32807");
    script.push_back("expect 32808 \"Next >>\"");
    script.push_back("click 32808");
    script.push_back("click 32808");
    script.push_back("wait-gone");
    EXPECT_EQ(1, Run(2, script));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Display test", ""), Line(INFO, "", "test has been finished")}),
              Lines());
    Events want = DisplayOpening();
    Add(want, DisplayPages(0, 9));
    Add(want, DisplayPages(8, 9));
    EXPECT_EQ(want, TerminalEvents());
    EXPECT_EQ("ok 19200", s_pTerminal->Command("baud"));
}

TEST_F(PanelPlugins, DisplayTypedTextAndUserBreak)
{
    EXPECT_EQ(2, Run(2, {"wait dialog \"Display test\"", "settext 32809 \"Hello PRYME\"", "close", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Display test", ""), Line(ERR, "", "user break")}), Lines());
    Events e = TerminalEvents();
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ("clear", e[e.size() - 2]);
    EXPECT_EQ(Text("Hello PRYME" + std::string(69, ' ')), e.back());
    EXPECT_EQ("ok 48656C6C6F205052594D45" + bench::HexWord(std::string(9, ' ')), s_pTerminal->Command("row 0"));
}

TEST_F(PanelPlugins, BacklightPassAndNoCloseWhilePlaying)
{
    EXPECT_EQ(1, Run(3, {"wait dialog \"Backlit test\"", "expect-disabled 1", "close",
                         "answer ok \"It cannot close dialog while test pending!\"", "use dialog \"Backlit test\"",
                         "expect-enabled 1", "click 1", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Backlit test", ""), Line(INFO, "", "test has been finished")}),
              Lines());
    Events want{"clear", Rows("    Backlit test    ")};
    Add(want, BacklightPattern());
    want.push_back("clear");
    EXPECT_EQ(want, TerminalEvents());
}

TEST_F(PanelPlugins, LedPassAndManualLeds)
{
    // The manual dialog's own lines go to the LED dialog, not to the log.
    EXPECT_EQ(
        1, Run(4, {"wait dialog \"LED test\"", "expect-enabled 32792", "click 32792",
                   "wait dialog \"__Manuální nastavení jednotlivých LED\"", "click 32883", "click 32889", "click 32905",
                   "click 32882", "click 32906", "wait-gone", "use dialog \"LED test\"", "click 1", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "LED test", ""), Line(INFO, "", "test has been finished")}),
              Lines());
    Events want = LedPass();
    want.push_back("clear");
    Add(want, {"led:4:3", "led:0:12", "led:3:15", "led:4:0"});
    EXPECT_EQ(want, TerminalEvents());
    EXPECT_EQ("ok 12 0 0 15 0", s_pTerminal->Command("leds"));  // Run Error Mode1 Mode2 Shift
}

TEST_F(PanelPlugins, SpeakerAgainLoopAndStop)
{
    EXPECT_EQ(1, Run(5, {"wait dialog \"Speaker test\"", "expect-enabled 32798", "click 32798", "expect-disabled 1",
                         "expect-enabled 1", "click 32799", "expect 32799 Stop", "expect-disabled 1", "pause 2500",
                         "click 32799", "expect 32799 Loop", "expect-enabled 1", "click 1", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Speaker test", ""), Line(INFO, "", "test has been finished")}),
              Lines());
    // Three runs at least: the opening one, Do again, and a loop of at least
    // one pattern; every run starts and ends the same way.
    Events e = TerminalEvents();
    Events run{"clear", Rows("     Speaker test   ")};
    ASSERT_GE(e.size(), 3 * (run.size() + 15));
    EXPECT_EQ(run, Events(e.begin(), e.begin() + 2));
    EXPECT_EQ(SpeakerPattern(), Events(e.begin() + 2, e.begin() + 16));
    EXPECT_EQ("clear", e.back());
    size_t tones = 0;
    for (const auto& w : e) tones += w.compare(0, 5, "tone:") == 0;
    EXPECT_EQ(0u, tones % 14);
    EXPECT_GE(tones, 14u * 4);  // two single runs and a loop that played twice
}

TEST_F(PanelPlugins, ManualTextAndBacklight)
{
    EXPECT_EQ(2, Run(11, {"wait dialog \"__Manuální nastavení textu a podsvitu\"", "settext 32881 ABC",
                          "key 32884 right", "click 32883", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Manual text and backlight set", ""),
                                        Line(INFO, "", "test has been finished")}),
              Lines());
    Events e = TerminalEvents();
    EXPECT_EQ((Events{"clear", Text("ABC" + std::string(77, ' ')), "bl:11"}), e);
}

// ---------------------------------------------------------------- keyboard

namespace {
// Plays the operator's fingers on the terminal: waits for the keyboard
// dialog, checks the shown names and OK, presses every key.
void PressKeys(std::atomic<int>& failures, std::string& report)
{
    bench::SimControl sim;
    HWND dlg = nullptr;
    auto fail = [&](const std::string& s) {
        ++failures;
        report += s + "\n";
    };
    if (!sim.Open(kPort) || !bench::WaitFor([&] { return (dlg = FindDialog("Keyboard test")) != nullptr; }, 20000))
    {
        fail("no keyboard dialog");
        return;
    }
    // The reader drops what is pending first: "A" (no key of the terminal)
    // is pressed until the reader shows it.
    bool shown = false;
    for (int i = 0; i < 40 && !shown; ++i)
    {
        sim.Ok("key 65");
        shown = bench::WaitFor([&] { return ItemText(dlg, 32816) == "A"; }, 500);
    }
    if (!shown) fail("A not shown: " + ItemText(dlg, 32816));
    sim.Ok("key 58");
    if (!bench::WaitFor([&] { return ItemText(dlg, 32816) == "ERROR"; }, 10000)) fail("':' not shown as ERROR");
    sim.Ok(KeyCommand(0, 25).c_str());
    sim.Ok("key 27 27");  // a key pressed twice counts once
    if (!bench::WaitFor([&] { return ItemText(dlg, 32816) == "ESC"; }, 10000)) fail("last key not shown");
    Sleep(300);
    if (IsWindowEnabled(GetDlgItem(dlg, IDOK))) fail("OK enabled before the 26th key");
    sim.Ok(KeyCommand(25, 26).c_str());
    if (!bench::WaitFor([&] { return IsWindowEnabled(GetDlgItem(dlg, IDOK)) != 0; }, 10000))
        fail("OK not enabled after all keys");
}
}  // namespace

TEST_F(PanelPlugins, KeyboardAllKeys)
{
    std::atomic<int> failures{0};
    std::string report;
    std::thread fingers(PressKeys, std::ref(failures), std::ref(report));
    int r =
        Run(6, {"wait dialog \"Keyboard test\"", "expect-hidden 32811", "expect-enabled 1", "click 1", "wait-gone"});
    fingers.join();
    EXPECT_EQ(1, r);
    EXPECT_EQ(0, failures.load()) << report;
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Keyboard test", ""), Line(INFO, "", "test has been finished")}),
              Lines());
    Events e = TerminalEvents();
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ("clear", e.front());
    EXPECT_EQ("clear", e.back());
    // The names went to the display: "A", then "ERROR", and DEL (127) clears
    // the display before its name.
    std::string all;
    for (const auto& w : e) all += w + " ";
    EXPECT_NE(std::string::npos, all.find(Text("AERROR"))) << all;
    EXPECT_NE(std::string::npos, all.find("clear " + Text("DEL")));
}

// ---------------------------------------------------------------- uploads

namespace {
long LoaderBytes(bench::SimControl& sim)
{
    std::string s = sim.Command("status");
    size_t at = s.find("loader_bytes=");
    return at == std::string::npos ? -1 : atol(s.c_str() + at + 13);
}
}  // namespace

TEST_F(PanelPlugins, TestFirmwareUploadFreesThePort)
{
    long before = LoaderBytes(*s_pTerminal);
    EXPECT_EQ(1, Run(1, {}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Upload test firmware to terminal - Loader", ""),
                                        Line(INFO, "", "starting application Loader for upload firmware to terminal")}),
              Lines());
    std::string log = LoaderRecord();
    EXPECT_NE(std::string::npos, log.find("cmdline \"" + s_sLoader + "\" -c COM11 38400 8 0 -f \"" + s_sDir +
                                          "vindrel test.hex\" -w q -r"))
        << log;
    EXPECT_NE(std::string::npos, log.find("port COM11 open ok")) << log;
    EXPECT_NE(std::string::npos, log.find("line 38400 8 0 ok")) << log;
    EXPECT_NE(std::string::npos, log.find("sent 18")) << log;
    EXPECT_EQ("ok 38400", s_pTerminal->Command("baud"));
    EXPECT_EQ(before + 18, LoaderBytes(*s_pTerminal));

    // The next terminal test takes the port back at 19200 baud.
    SetUp();
    EXPECT_EQ(2,
              Run(12, {"wait dialog \"__Manuální nastavení jednotlivých LED\"", "click 32887", "close", "wait-gone"}));
    EXPECT_EQ("ok 19200", s_pTerminal->Command("baud"));
    EXPECT_EQ((Events{"led:0:0"}), TerminalEvents());
}

TEST_F(PanelPlugins, LoaderThatCannotStart)
{
    WriteSettings(s_sDir + "no such loader.exe");
    EXPECT_EQ(1, Run(1, {}));
    WriteSettings(s_sLoader);
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Upload test firmware to terminal - Loader", ""),
                                        Line(ERR, "", "application Loader start error")}),
              Lines());
}

TEST_F(PanelPlugins, LoaderGetsNoPortThatIsNoPort)
{
    // A port name with more on it never reaches the loader's command line.
    EXPECT_EQ(1, Run(1, {}, 30000, "COM11 -x"));
    EXPECT_EQ(Line(ERR, "", "application Loader start error"), Lines().back());
    EXPECT_EQ("", ReadFile(LoaderLog()));
}

TEST_F(PanelPlugins, ProductFirmwareQuestion)
{
    // No: nothing written, nothing started.
    EXPECT_EQ(1, Run(10, {"answer no \"Do you want to upload PRYME multi-protocol firmware to terminal?*\""}));
    EXPECT_TRUE(Lines().empty());
    Sleep(500);
    EXPECT_EQ("", ReadFile(LoaderLog()));

    SetUp();
    EXPECT_EQ(1, Run(10, {"answer yes \"Do you want to upload PRYME*\""}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Upload PRYME multi-protocol firmware to terminal - Loader", ""),
                                        Line(INFO, "", "starting application Loader for upload firmware to terminal")}),
              Lines());
    std::string log = LoaderRecord();
    EXPECT_NE(std::string::npos, log.find("cmdline \"" + s_sLoader + "\" -c COM11 38400 8 0 -f \"" + s_sDir +
                                          "pryme product.hex\" -w q -r"))
        << log;
    EXPECT_NE(std::string::npos, log.find("sent 21")) << log;
}

// ---------------------------------------------------------------- full test

namespace {
void PressAllKeysWhenAsked(std::atomic<int>& failures)
{
    bench::SimControl sim;
    HWND dlg = nullptr;
    if (!sim.Open(kPort) || !bench::WaitFor([&] { return (dlg = FindDialog("Keyboard test")) != nullptr; }, 120000))
    {
        ++failures;
        return;
    }
    Sleep(1000);  // the reader drops what is pending first
    sim.Ok(KeyCommand(0, 26).c_str());
    if (!bench::WaitFor([&] { return IsWindowEnabled(GetDlgItem(dlg, IDOK)) != 0; }, 15000)) ++failures;
}
}  // namespace

TEST_F(PanelPlugins, FullTestWithBackAndProductUpload)
{
    std::atomic<int> failures{0};
    std::thread fingers(PressAllKeysWhenAsked, std::ref(failures));
    std::vector<std::string> script{"wait dialog \"Display test\"", "expect-hidden 32806"};
    for (int i = 0; i < 10; ++i) script.push_back("click 32808");
    for (const char* s : {"wait dialog \"Backlit test\"",
                          "expect-visible 32801",
                          "expect-enabled 1",
                          "click 1",
                          "wait dialog \"LED test\"",
                          "expect-enabled 1",
                          "click 1",
                          "wait dialog \"Speaker test\"",
                          "expect-visible 32796",
                          "expect-enabled 32796",
                          "click 32796",
                          "wait dialog \"LED test\"",
                          "expect-visible 32791",
                          "expect-enabled 1",
                          "click 1",
                          "wait dialog \"Speaker test\"",
                          "expect-enabled 1",
                          "click 1",
                          "wait dialog \"Keyboard test\"",
                          "expect-visible 32811",
                          "expect-enabled 1",
                          "click 1",
                          "answer yes \"Do you want to upload PRYME*\""})
        script.push_back(s);
    int r = Run(0, script, 40000);
    fingers.join();
    EXPECT_EQ(1, r);
    EXPECT_EQ(0, failures.load());
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Full test for PRYME-11", ""), Line(INFO, "Display test", ""),
                                  Line(INFO, "", "test has been finished"), Line(INFO, "Backlit test", ""),
                                  Line(INFO, "", "test has been finished"), Line(INFO, "LED test", ""),
                                  Line(INFO, "", "test has been finished"), Line(INFO, "Speaker test", ""),
                                  Line(INFO, "", "back to previous test"), Line(INFO, "LED test", ""),
                                  Line(INFO, "", "test has been finished"), Line(INFO, "Speaker test", ""),
                                  Line(INFO, "", "test has been finished"), Line(INFO, "Keyboard test", ""),
                                  Line(INFO, "", "test has been finished"), Line(OK, "", "full test has been finished"),
                                  Line(INFO, "Upload PRYME multi-protocol firmware to terminal - Loader", ""),
                                  Line(INFO, "", "starting application Loader for upload firmware to terminal")}),
        Lines());
    std::string log = LoaderRecord();
    EXPECT_NE(std::string::npos, log.find("pryme product.hex\" -w q -r")) << log;
    EXPECT_NE(std::string::npos, log.find("port COM11 open ok")) << log;
}

TEST_F(PanelPlugins, FullTestBrokenOffByTheOperator)
{
    std::vector<std::string> script{"wait dialog \"Display test\""};
    for (int i = 0; i < 10; ++i) script.push_back("click 32808");
    script.push_back("wait dialog \"Backlit test\"");
    script.push_back("expect-enabled 1");
    script.push_back("close");
    script.push_back("wait-gone");
    EXPECT_EQ(2, Run(0, script));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Full test for PRYME-11", ""), Line(INFO, "Display test", ""),
                                        Line(INFO, "", "test has been finished"), Line(INFO, "Backlit test", ""),
                                        Line(ERR, "", "user break")}),
              Lines());
}

// ---------------------------------------------------------------- binary and analog inputs
// The PRYME-11 has none, so its test library refuses them; the tester
// class's own tests are run on the same object.

namespace {
// The tester class's own binary and analog tests, taken from PanelRig's
// exports (member functions: thiscall on the object).
typedef int(__attribute__((thiscall)) * RigTest)(void* self, void* hWnd, unsigned short mode, int back);

int RunRigTest(CHostPlugin& rig, CTest* p, HWND hWnd, int test, const std::vector<std::string>& script, long waitMs)
{
    FARPROC proc = rig.Lookup(test == 7 ? "_ZN9CPanelRig7BinTestEPvti" : "_ZN9CPanelRig10AnalogTestEPvti");
    RigTest f = reinterpret_cast<RigTest>(reinterpret_cast<void (*)()>(proc));
    EXPECT_NE(nullptr, f);
    if (!f) return -1000;
    // Identification first, as before every test: the port server runs.
    EXPECT_EQ(nullptr, p->GetProductName(hWnd, const_cast<char*>(kPort), test));
    return WithRobot(script, waitMs, [&] { return f(p, hWnd, 0, 0); });
}

Events BinaryOutputs()
{
    Events e;
    const char* rows[] = {"out:0:0", "out:0:1", "out:0:2", "out:0:4", "out:0:8",
                          "out:1:0", "out:2:0", "out:4:0", "out:8:0"};
    for (int k = 0; k < 3; ++k)
        for (const char* r : rows) e.push_back(r);
    e.push_back("out:0:0");
    return e;
}

Events Only(const Events& all, const char* prefix)
{
    Events e;
    for (const auto& w : all)
        if (w.compare(0, strlen(prefix), prefix) == 0) e.push_back(w);
    return e;
}
}  // namespace

TEST_F(PanelPlugins, BinaryLoopedBackPasses)
{
    Terminal({"marks 30"});  // bits above the four inputs do not count
    int r = RunRigTest(s_pSession->Plugin(0), s_pSession->m_aObjects[0], s_pWindow->Handle(), 7,
                       {"wait dialog \"Binary I/O test\"", "expect-hidden 32816", "expect-enabled 1", "expect 32821 OK",
                        "expect 32855 OK", "click 1", "wait-gone"},
                       30000);
    EXPECT_EQ(1, r);
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Binary I/O test", ""),
                                        Line(OK, "", "test has been sucessfully finished")}),
              Lines());
    Events e = TerminalEvents();
    EXPECT_EQ(BinaryOutputs(), Only(e, "out:"));
    EXPECT_EQ(28u, Only(e, "rdbin").size());
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ("clear", e[0]);
    EXPECT_EQ(Rows("   Binary I/O test  "), e[1]);
    EXPECT_EQ("clear", e.back());
}

TEST_F(PanelPlugins, BinaryStuckInputFails)
{
    Terminal({"inputs stuck 2 0"});  // X2 never follows Y2
    int r = RunRigTest(s_pSession->Plugin(0), s_pSession->m_aObjects[0], s_pWindow->Handle(), 7,
                       {"wait dialog \"Binary I/O test\"", "expect-enabled 1", "expect 32833 Error", "expect 32829 OK",
                        "click 1", "wait-gone"},
                       30000);
    EXPECT_EQ(7, r);
    EXPECT_EQ(Line(ERR, "", "test error"), Lines().back());
}

namespace {
// Binary and analog read requests the terminal has seen so far.
std::pair<long, long> Reads(bench::SimControl& sim)
{
    long b = -1, a = -1;
    sscanf(sim.Value("reads").c_str(), "%ld %ld", &b, &a);
    return {b, a};
}

// Silences the terminal for the first check only: one "???" cell.
void SilenceFirstCheck(std::atomic<int>& failures)
{
    bench::SimControl sim;
    HWND dlg = nullptr;
    if (!sim.Open(kPort) || !bench::WaitFor([&] { return (dlg = FindDialog("Binary I/O test")) != nullptr; }, 20000) ||
        !bench::WaitFor([&] { return ItemText(dlg, 32821) == "???"; }, 30000))
        ++failures;
    sim.Ok("silent off");
}
}  // namespace

TEST_F(PanelPlugins, BinarySilentTerminalLeavesQuestionMarks)
{
    auto before = Reads(*s_pTerminal);
    Terminal({"silent on"});
    std::atomic<int> failures{0};
    std::thread silence(SilenceFirstCheck, std::ref(failures));
    int r = RunRigTest(s_pSession->Plugin(0), s_pSession->m_aObjects[0], s_pWindow->Handle(), 7,
                       {"wait dialog \"Binary I/O test\"", "expect 32821 ???", "expect-enabled 1", "expect 32825 OK",
                        "click 1", "wait-gone"},
                       60000);
    silence.join();
    EXPECT_EQ(0, failures.load());
    EXPECT_EQ(7, r);
    EXPECT_EQ(Line(ERR, "", "test error"), Lines().back());
    // One request per check; the silent check's further reads send nothing.
    EXPECT_EQ(before.first + 28, Reads(*s_pTerminal).first);
}

TEST_F(PanelPlugins, BinaryCloseAbortsThePass)
{
    Terminal({"silent on"});
    int r = RunRigTest(
        s_pSession->Plugin(0), s_pSession->m_aObjects[0], s_pWindow->Handle(), 7,
        {"wait dialog \"Binary I/O test\"", "close", "expect-enabled 1", "expect 32855 Error", "click 1", "wait-gone"},
        30000);
    EXPECT_EQ(7, r);
    EXPECT_EQ(Line(ERR, "", "test error"), Lines().back());
}

TEST_F(PanelPlugins, AnalogRangesPass)
{
    auto before = Reads(*s_pTerminal);
    int r = RunRigTest(s_pSession->Plugin(0), s_pSession->m_aObjects[0], s_pWindow->Handle(), 8,
                       {"wait dialog \"Analog input test\"", "expect 32870 \"Input AD0:\"", "expect-enabled 1",
                        "expect 32874 OK", "expect 32877 OK", "click 1", "wait-gone"},
                       60000);
    EXPECT_EQ(1, r);
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Analog input test", ""),
                                        Line(OK, "", "test has been sucessfully finished")}),
              Lines());
    // At least ten good readings for each of the 12 phases.
    EXPECT_LE(before.second + 120, Reads(*s_pTerminal).second);
    Events e = TerminalEvents();
    EXPECT_EQ(Rows(" Analog input test  "), e[1]);
}

TEST_F(PanelPlugins, AnalogWrongRangeUntilTheOperatorBreaks)
{
    Terminal({"analog seq 200*1"});
    int r = RunRigTest(
        s_pSession->Plugin(0), s_pSession->m_aObjects[0], s_pWindow->Handle(), 8,
        {"wait dialog \"Analog input test\"", "expect 32874 \"200 (set begin of range i.e. 0)\"", "close",
         "answer no \"Do tou realy want to break the test (with error result)?\"", "use dialog \"Analog input test\"",
         "expect-disabled 1", "close", "answer yes \"Do tou realy want*\"", "use dialog \"Analog input test\"",
         "expect-enabled 1", "expect 32874 Error", "click 1", "wait-gone"},
        30000);
    EXPECT_EQ(7, r);
    EXPECT_EQ(Line(ERR, "", "test error"), Lines().back());
}

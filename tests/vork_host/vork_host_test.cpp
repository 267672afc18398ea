// VorkRig loaded as Quillan loads it (the test host), with the test-only
// kits on it (tests/vork_kit), against the simulated VORK module on COM10,
// with the operator robot answering the dialogs and boxes: the result lines
// with their colours, what the module received and sent, and the files the
// tests wrote.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <algorithm>
#include <atomic>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/abi/slot.h"
#include "tests/host/hostexpect.h"
#include "tests/support/hexbytes.h"
#include "tests/vork_host/vork_session.h"
#include "testers/vork/vorkrig/vorkrig.h"
#include "window/inifile/myinifile.h"

namespace {

using vorktest::AfterIdentify;
using vorktest::kPort;
using vorktest::kStartDialog;
using vorktest::Line;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::VorkDir;
using vorktest::WriteBytes;
const char kProbe[] = "VORK-PROBE";
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, DATA = 0x75;
const char kIdentification[] = "1.00/VORK-PROBE*20250101\r";

}  // namespace

// The exports, menu and texts of VorkRig as the hosts ask them, the test
// libraries' view of its ten test operations, no module needed.  First, so
// the libraries are loaded before any port server has been started.
TEST(VorkLibraries, ConstantsTextsAndSlots)
{
    CHostPlugin rig;
    ASSERT_EQ(1, rig.Load((VorkDir() + "VorkRig.test").c_str()));
    host_test::ExpectFrameConstants(rig, 19286, "VORK - VORK tester", "COM1 - 2400/8/0", 9);
    const TBADDBITMAP* pBar = static_cast<const TBADDBITMAP*>(rig.GetTesterToolbar());
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(rig.Module(), pBar->hInst);
    EXPECT_FALSE(rig.Has("GetTestInstanceID"));
    const char* kMenu[9] = {"Full test\tF2",
                            "Configuration setting\tF3",
                            "Show configuration\tF4",
                            "VORK test\tF5",
                            "Manual settings\tF6",
                            "Upload Configuration\tF7",
                            "Download Configuration\tF8",
                            "Clear configuration\tF9",
                            "Configuration file manager\tF10"};
    for (int i = 0; i < 9; ++i)
    {
        char text[128] = "";
        LoadStringA(rig.Module(), 6000 + i, text, sizeof text);
        EXPECT_STREQ(kMenu[i], text);
    }
    char tip[128] = "";
    LoadStringA(rig.Module(), 5008, tip, sizeof tip);
    EXPECT_STREQ("Offline tvorba a úprava konfiguračních souborů (.vork)", tip);
    EXPECT_NE(nullptr, LoadBitmapA(static_cast<HINSTANCE>(rig.Module()), MAKEINTRESOURCEA(2000)));
    EXPECT_NE(nullptr, LoadIconA(static_cast<HINSTANCE>(rig.Module()), MAKEINTRESOURCEA(2002)));
    EXPECT_NE(nullptr, LoadIconA(static_cast<HINSTANCE>(rig.Module()), MAKEINTRESOURCEA(2006)));

    CHostPlugin probe, slots;
    ASSERT_EQ(1, probe.Load((VorkDir() + "VorkProbeKit.test").c_str()));
    ASSERT_EQ(1, slots.Load((VorkDir() + "VorkSlotKit.test").c_str()));
    EXPECT_EQ(19286, probe.GetTestInstanceID());
    CTest* p = probe.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("VORK-PROBE", p->GetModuleName());
    // The tester's texts behind a test library's.
    EXPECT_STREQ("user break", p->GetMessageA(7));
    EXPECT_STREQ("port %s connection error", p->GetMessageA(26));
    EXPECT_STREQ("", p->GetMessageA(18));
    EXPECT_STREQ("", p->GetMessageA(19));
    EXPECT_STREQ("", p->GetMessageA(27));
    EXPECT_STREQ("Test starting and initialization", p->GetDialogName(2003));
    EXPECT_STREQ("Port settings", p->GetDialogName(2001));
    EXPECT_STREQ("Switch-off and (after moment) switch VORK on!", p->GetDialogControlName(2003, 32790));
    EXPECT_STREQ("Parity:", p->GetDialogControlName(2001, 32774));
    EXPECT_STREQ("", p->GetDialogControlName(2003, 1));
    EXPECT_STREQ("Offline creating and editing configuration files (.vork)", p->GetMenuTooltip(1, 8));
    EXPECT_STREQ("", p->GetMenuTooltip(1, 9));
    EXPECT_STREQ("", p->GetMenuTooltip(2, 0));

    // The ten test operations follow CTest's 33 (the destructor's two
    // entries first) in the table's order, in the header and across the
    // modules: CVorkRig's dispatcher, compiled in VorkRig, reaches a test
    // library's overrides in the same slots.
    const int kSlots[10] = {SlotOf(&CVorkRig::Autotest),      SlotOf(&CVorkRig::ModuleSetup),
                            SlotOf(&CVorkRig::ShowConfigure), SlotOf(&CVorkRig::TestModule),
                            SlotOf(&CVorkRig::ManualTest),    SlotOf(&CVorkRig::LoadConfig),
                            SlotOf(&CVorkRig::SaveConfig),    SlotOf(&CVorkRig::ClearConfig),
                            SlotOf(&CVorkRig::OfflineConfig), SlotOf(&CVorkRig::LinkMeasurement)};
    CTest* s = slots.GetTestInstance();
    ASSERT_NE(nullptr, s);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(34 + i, kSlots[i]) << i;
        EXPECT_EQ(100 + i, s->Test(static_cast<unsigned>(i), nullptr, 0, nullptr)) << i;
    }
    EXPECT_EQ(0, s->Test(10, nullptr, 0, nullptr));
    EXPECT_EQ(0, s->Test(0xFFFFFFFFu, nullptr, 0, nullptr));
}

class VorkPlugins : public ::testing::Test
{
protected:
    static vorktest::VorkSession* s_pBench;
    static CHostWindow* s_pWindow;
    static CHostSession* s_pSession;
    static bench::SimControl* s_pModule;

    static void SetUpTestSuite()
    {
        s_pBench = new vorktest::VorkSession("VorkProbeKit.test", 19286);
        s_pWindow = &s_pBench->Window();
        s_pSession = &s_pBench->Session();
        s_pModule = &s_pBench->Module();
    }

    static void TearDownTestSuite()
    {
        delete s_pBench;
        s_pBench = nullptr;
        s_pSession = nullptr;
        s_pWindow = nullptr;
        s_pModule = nullptr;
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_EQ(1u, s_pSession->m_aObjects.size());
        ASSERT_TRUE(s_pModule->IsOpen());
        Module({"fault off", "reset", "chatter off", "ident 1.00 VORK-PROBE 20250101", "waiting on", "clear"});
        s_pWindow->m_aLines.clear();
    }

    // Between two runs of one test: the module keeps its state.
    void Next()
    {
        ASSERT_TRUE(s_pModule->Ok("clear"));
        s_pWindow->m_aLines.clear();
    }

    void Module(std::initializer_list<std::string> lines)
    {
        for (const std::string& l : lines) ASSERT_TRUE(s_pModule->Ok(l)) << l;
    }

    void Script(const std::string& text) { s_pBench->Script(text); }
    std::string StoredScript() { return s_pBench->StoredScript(); }

    // Runs test nTest with the robot playing the script (the start dialog
    // first, unless the script says otherwise).
    int Run(unsigned int nTest, std::vector<std::string> script, const char* pPort = kPort, long nWaitMs = 15000,
            std::string* pOutput = nullptr)
    {
        return s_pBench->Run(nTest, script, pPort, kProbe, nWaitMs, pOutput);
    }

    static std::vector<std::string> Started(std::vector<std::string> more)
    {
        std::vector<std::string> s = {kStartDialog, "wait-gone"};
        s.insert(s.end(), more.begin(), more.end());
        return s;
    }

    std::vector<std::string> Lines() const { return s_pBench->Lines(); }

    std::string Received() { return s_pBench->Received(); }
    std::string SentToPc() { return s_pBench->SentToPc(); }
};

vorktest::VorkSession* VorkPlugins::s_pBench = nullptr;
CHostWindow* VorkPlugins::s_pWindow = nullptr;
CHostSession* VorkPlugins::s_pSession = nullptr;
bench::SimControl* VorkPlugins::s_pModule = nullptr;

// ESC until four ":", "?/", then "??" for a test that reads the script; the
// held identification and script as the module sent them (its leading "?"
// removed); the line forced to 2400 Bd.
TEST_F(VorkPlugins, IdentificationRoad)
{
    const std::string script = "%0001000600\r$01F\r";
    Script(script);
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, Started({})));
    int escapes = 0;
    EXPECT_EQ("??*", AfterIdentify(Received(), &escapes));
    EXPECT_EQ(std::string(escapes, ':') + kIdentification + "?" + script + "!\r*\r", SentToPc());
    EXPECT_EQ((std::vector<std::string>{Line(DATA, "script", script + "!\r")}), Lines());
    EXPECT_EQ("ok 2400", s_pModule->Command("baud"));

    std::vector<std::string> log;
    s_pModule->Command("transcript", &log);
    std::string wire;
    for (const std::string& l : log)
        if (l.find("pc> ") != std::string::npos || l.find("sim> ") != std::string::npos)
            wire += l.substr(l.find("> ") - 3) + "\n";
    std::string road;
    for (int i = 0; i < escapes; ++i) road += " pc> 1B\nsim> 3A\n";
    EXPECT_EQ(0u, wire.find(road + " pc> 3F 2F\nsim> ")) << wire;
}

// The full test's frame around the test library's setup and module test;
// a base operation that sends "*" and leaves the line to the host; the
// test library's use of the binary exchange, the change of line and a
// record answered at the script's speed.
TEST_F(VorkPlugins, FullTestBaseOperationsAndExchanges)
{
    const std::string script = "%0001000600\r";
    Script(script);
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_FULL, Started({})));
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Start full test for Základní testy pro moduly VORK", ""),
                                  Line(DATA, "script", script + "!\r"), Line(DATA, "identification", kIdentification),
                                  Line(OK, "", "full test has been finished")}),
        Lines());
    EXPECT_EQ("??*", AfterIdentify(Received()));

    SetUp();
    EXPECT_EQ(VORK_NOT_SUPPORTED, Run(VORK_TEST_SHOW, Started({})));
    EXPECT_EQ("??*", AfterIdentify(Received()));
    EXPECT_TRUE(Lines().empty());

    SetUp();
    Script(script);
    Module({"reply " + bench::HexWord("$00B") + " 41FF102030",
            "reply " + bench::HexWord("#010") + " " + bench::HexWord(">+123.4\r")});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MANUAL, Started({})));
    EXPECT_EQ((std::vector<std::string>{Line(DATA, "frame", "102030"), Line(DATA, "frame 33", "refused"),
                                        Line(DATA, "line", "9600"), Line(DATA, "reading", ">+123.4\r")}),
              Lines());
    EXPECT_EQ("??$00B\r*#010\r", AfterIdentify(Received())) << "the refused exchange sends nothing";
    EXPECT_EQ("ok 9600", s_pModule->Command("baud"));
}

// Tests 8 and 9 need no module: the port is not touched, the held texts
// stay as the last identification left them, the host asks for the module.
TEST_F(VorkPlugins, TestsWithoutModule)
{
    const std::string script = "%0001000600\r$01F\r";
    Script(script);
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, Started({})));
    SetUp();
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_OFFLINE, {}));
    EXPECT_EQ((std::vector<std::string>{Line(DATA, "held identification", kIdentification),
                                        Line(DATA, "held script", script + "!\r")}),
              Lines());
    EXPECT_EQ(VORK_NOT_SUPPORTED, Run(VORK_TEST_LINK, {}));
    EXPECT_EQ("", Received());
    const std::vector<std::string>& events = s_pWindow->m_aEvents;
    EXPECT_NE(events.end(), std::find(events.begin(), events.end(), "product NULL"));
}

// A loop-back plug on the line: removed (OK) the count starts again and
// the module is identified; kept (Cancel) the identification fails.  The
// operator's Cancel and the close box during silence end the dialog after
// one more pass.
TEST_F(VorkPlugins, StartDialogLoopBackAndCancel)
{
    struct Case
    {
        const char* module;
        std::vector<std::string> script;
        int result;
    };
    const Case cases[] = {
        {"loopback 1", {kStartDialog, "answer ok \"Loop-back detected!*\"", "wait-gone"}, VORK_SETUP_DONE},
        {"loopback on", {kStartDialog, "answer cancel \"Loop-back detected!*\"", "wait-gone"}, -100},
        {"waiting off", {kStartDialog, "pause 1200", "click 2", "wait-gone"}, -100},
        {"waiting off", {kStartDialog, "pause 1200", "close", "wait-gone"}, -100},
    };
    for (const Case& c : cases)
    {
        SetUp();
        Module({c.module, "clear"});
        std::string output;
        EXPECT_EQ(c.result, Run(VORK_TEST_SETUP, c.script, kPort, 15000, &output)) << c.module;
        const std::string rx = Received();
        if (c.result == VORK_SETUP_DONE)
        {
            EXPECT_EQ("??*", AfterIdentify(rx));
            EXPECT_NE(std::string::npos, output.find("message box \"Spu")) << output;  // its fixed caption
            EXPECT_EQ((std::vector<std::string>{Line(DATA, "script", "!\r")}), Lines());
            continue;
        }
        EXPECT_EQ(std::string(rx.size(), '\x1B'), rx) << c.module << ": only ESC went out";
        EXPECT_GE(rx.size(), 2u);
        EXPECT_EQ("identification-failed", s_pWindow->m_aEvents.back());
        EXPECT_TRUE(Lines().empty()) << c.module;
    }
}

// The reads of the identification and the script are bounded: a line that
// chatters without ever ending them does not hold the test.  Each read ends
// after 5 s of chatter, long before its 256 or 1024 bytes (a filler byte
// every 200 ms brings them in 51 s and 205 s), so the chattering run takes
// its two 5 s bounds more than the same run on a quiet line, and the module
// has sent fewer than half of those bytes after each of the two requests: a
// read with no time bound, or one that restarts it with every byte, takes
// them all (255 and 1021 on the wire) before the PC's next request.
TEST_F(VorkPlugins, ChatteringLine)
{
    const DWORD kCollectMs = 5000;
    const size_t kIdentifyMaxBytes = 256, kScriptMaxBytes = 1024;
    Module({"ident " + bench::HexWord("1.00/VORK-PROBE*2025")});
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, Started({})));

    SetUp();
    Module({"ident " + bench::HexWord("1.00/VORK-PROBE*2025"), "noend on", "chatter 200"});
    const DWORD start = GetTickCount();
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, Started({})));
    const DWORD took = GetTickCount() - start;
    Module({"chatter off"});
    EXPECT_GE(took, 2 * kCollectMs) << "both reads end at their time bound";
    // The bytes after the identification's "?/" and the script's "??".
    const std::string stretches = s_pModule->Value("chatter?");
    auto sentAfter = [&](const std::string& request) -> long {
        const std::string hex = bench::HexWord(request);
        std::istringstream in(stretches);
        for (std::string t; in >> t;)
        {
            const size_t eq = t.find('=');
            const size_t at = t.rfind(hex, eq);
            if (eq != std::string::npos && at != std::string::npos && at + hex.size() == eq && at % 2 == 0)
                return atol(t.c_str() + eq + 1);
        }
        return -1;
    };
    const long identify = sentAfter("?/"), script = sentAfter("??");
    EXPECT_GT(identify, 0) << stretches;
    EXPECT_LT(identify, static_cast<long>(kIdentifyMaxBytes / 2)) << stretches;
    EXPECT_GT(script, 0) << stretches;
    EXPECT_LT(script, static_cast<long>(kScriptMaxBytes / 2)) << stretches;
    ASSERT_EQ(1u, s_pWindow->m_aLines.size());
    EXPECT_EQ("script", s_pWindow->m_aLines[0].sTitle);
}

// A port that does not open: the lines of the failed binding.  The port
// server follows the port it is given while it runs, there and back.
TEST_F(VorkPlugins, PortThatDoesNotOpen)
{
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, Started({})));
    struct Case
    {
        const char* port;
        const char* shown;
    } cases[] = {{"COM20", "COM20"}, {"NOT-A-PORT-AT-ALL-HERE", "NOT-A-PORT-AT-AL"}};
    for (const Case& c : cases)
    {
        SetUp();
        EXPECT_EQ(-100, Run(VORK_TEST_SETUP, {}, c.port));
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "Getting product identification", ""),
                                            Line(ERR, "", std::string("port ") + c.shown + " connection error")}),
                  Lines());
        EXPECT_EQ("", Received());
    }
    SetUp();
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, Started({})));
    EXPECT_EQ("??*", AfterIdentify(Received()));
}

// Download, upload of the downloaded file, download again: the same bytes
// in both files, the same script in the module, the same "??" answer.
TEST_F(VorkPlugins, FilesRoundTrip)
{
    const std::string script = "%0001000600\r$01F\r@01A\r#01S2VADB-03U\r^free\r";
    const std::string first = TempPath("vork-first.vork"), second = TempPath("vork-second.vork");
    DeleteFileA(first.c_str());
    DeleteFileA(second.c_str());
    Script(script);
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_DOWNLOAD, Started({"wait dialog \"Ulo*\"", "filename \"" + first + "\""})));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Download configuration from display to file", ""),
                                        Line(OK, "", "configuration has been succesfully downloaded")}),
              Lines());
    EXPECT_EQ(script + "!\r", ReadBytes(first));
    EXPECT_EQ("??*", AfterIdentify(Received()));
    const std::string answer = SentToPc();

    Next();
    Script("");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_UPLOAD, Started({"wait dialog \"Otev*\"", "filename \"" + first + "\""})));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Upload configuration from file to VORK", ""),
                                        Line(OK, "", "upload configuration finished")}),
              Lines());
    EXPECT_EQ(script + "!", AfterIdentify(Received())) << "the records, one \"!\", no \"*\"";
    EXPECT_EQ(script, StoredScript());

    Next();
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_DOWNLOAD, Started({"wait dialog \"Ulo*\"", "filename \"" + second + "\""})));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    const std::string again = SentToPc();
    EXPECT_EQ(answer.substr(answer.find('1')), again.substr(again.find('1'))) << "the same identification and \"??\"";
    DeleteFileA(first.c_str());
    DeleteFileA(second.c_str());
}

// Files an upload must not send as they are: the line or box of each, and
// unless the operator confirms, nothing but "*" goes to the module.
TEST_F(VorkPlugins, BadFiles)
{
    const std::string ok = "%0001000600\r$01F\r";
    std::string folding;
    for (int i = 0; i < 64; ++i) folding += "^a\r\n";
    std::string folded;
    for (int i = 0; i < 64; ++i) folded += "^a\r";
    struct Case
    {
        const char* name;
        std::string file;
        std::vector<std::string> answers;
        std::string line;  // the last line
        std::string sent;  // after the identification
    };
    const std::string kBreak = Line(ERR, "", "user break"), kError = Line(ERR, "", "configuration upload error"),
                      kDone = Line(OK, "", "upload configuration finished");
    const Case cases[] = {
        {"empty", "", {}, kError, "*"},
        {"only the end", "!\r", {}, kError, "*"},
        {"cut inside a record", ok + "@01", {"answer no \"Configuration errors*\""}, kBreak, "*"},
        {"a zero byte", ok + std::string(1, '\0') + "!\r", {}, kError, "*"},
        {"garbage lines", "hello\r" + ok + "!\r", {"answer no \"Configuration errors*\""}, kBreak, "*"},
        {"garbage lines, confirmed",
         ok + "hello\r!\r",
         {"answer yes \"Configuration errors*\""},
         kDone,
         ok + "hello\r!"},
        {"another address", "%0102030405\r!\r", {"answer no \"Configuration errors*\""}, kBreak, "*"},
        {"250 characters",
         "^" + std::string(248, 'x') + "\r",
         {},
         Line(ERR, "", "too long configuration file, upload error"),
         "*"},
        {"over 4096 bytes",
         "^" + std::string(5000, 'x') + "\r",
         {},
         Line(ERR, "", "too long configuration file, upload error"),
         "*"},
        {"259 bytes that fold to 194 characters", folding + "!\r\n", {}, kDone, folded + "!"},
        {"'?' and '*', kept", ok + "?*", {"answer cancel \"Configuration contains disallowed*\""}, kBreak, "*"},
        {"'?' and '*', removed",
         "%0001000600\r$01?F*\r!\r",
         {"answer ok \"Configuration contains disallowed*\""},
         kDone,
         ok + "!"},
    };
    const std::string path = TempPath("vork-bad.vork");
    for (const Case& c : cases)
    {
        SetUp();
        Script("^old\r");
        ASSERT_TRUE(WriteBytes(path, c.file)) << c.name;
        std::vector<std::string> script = Started({"wait dialog \"Otev*\"", "filename \"" + path + "\""});
        script.insert(script.end(), c.answers.begin(), c.answers.end());
        EXPECT_EQ(VORK_DONE, Run(VORK_TEST_UPLOAD, script)) << c.name;
        ASSERT_FALSE(Lines().empty()) << c.name;
        EXPECT_EQ(c.line, Lines().back()) << c.name;
        EXPECT_EQ(c.sent, AfterIdentify(Received())) << c.name;
        if (c.sent == "*")
        {
            EXPECT_EQ("^old\r", StoredScript()) << c.name;
        }
    }
    DeleteFileA(path.c_str());
}

// The ends of the three tests that are not a plain success: cancelled file
// dialogs, a file that does not open or cannot be created, a read script
// without its end, an upload or clearing the module does not confirm, a
// refused clearing.
TEST_F(VorkPlugins, FileTestsThatDoNotSucceed)
{
    const std::string path = TempPath("vork-locked.vork");
    ASSERT_TRUE(WriteBytes(path, "^kept\r!\r"));
    const std::string kOpen = "wait dialog \"Otev*\"", kSave = "wait dialog \"Ulo*\"";
    struct Case
    {
        const char* name;
        unsigned int test;
        std::vector<std::string> module;
        std::vector<std::string> script;
        bool lock;  // the file is held open by someone else
        int result;
        std::string line;
        std::string sent;
    };
    const Case cases[] = {
        {"upload cancelled",
         VORK_TEST_UPLOAD,
         {},
         {kOpen, "click 2"},
         false,
         VORK_DONE,
         Line(ERR, "", "user break"),
         "*"},
        {"upload of a file that does not open",
         VORK_TEST_UPLOAD,
         {},
         {kOpen, "filename \"" + path + "\"", "answer ok \"File open error!\""},
         true,
         VORK_FILE_ERROR,
         Line(INFO, "Upload configuration from file to VORK", ""),
         "*"},
        {"upload not confirmed",
         VORK_TEST_UPLOAD,
         {"storeanswer off"},
         {kOpen, "filename \"" + path + "\""},
         false,
         VORK_DONE,
         Line(ERR, "", "configuration upload error"),
         "^kept\r!*"},
        {"download cancelled",
         VORK_TEST_DOWNLOAD,
         {},
         {kSave, "click 2"},
         false,
         VORK_DONE,
         Line(ERR, "", "user break"),
         "??*"},
        {"download into a file that cannot be created",
         VORK_TEST_DOWNLOAD,
         {},
         {kSave, "filename \"" + path + "\"", "answer yes \"*\"", "answer ok \"File open or/and create error!\""},
         true,
         VORK_FILE_ERROR,
         Line(INFO, "Download configuration from display to file", ""),
         "??"},
        {"download of a read without its end",
         VORK_TEST_DOWNLOAD,
         {"noend on"},
         {kSave, "filename \"" + path + "\"", "answer yes \"*\""},
         false,
         VORK_DONE,
         Line(ERR, "", "configuration download error"),
         "??*"},
        {"clearing refused",
         VORK_TEST_CLEAR,
         {},
         {"answer cancel \"Do you really want to clear*\""},
         false,
         VORK_DONE,
         Line(ERR, "", "user break"),
         "*"},
        {"clearing not confirmed",
         VORK_TEST_CLEAR,
         {"storeanswer off"},
         {"answer ok \"Do you really want to clear*\""},
         false,
         VORK_DONE,
         Line(ERR, "", "configuration upload error"),
         "!*"},
        {"clearing",
         VORK_TEST_CLEAR,
         {},
         {"answer ok \"Do you really want to clear*\""},
         false,
         VORK_DONE,
         Line(INFO, "", "configuration has been cleareed"),
         "!"},
    };
    for (const Case& c : cases)
    {
        SetUp();
        Script("^old\r");
        for (const std::string& m : c.module) Module({m});
        HANDLE lock = c.lock ? CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                             : INVALID_HANDLE_VALUE;
        std::vector<std::string> script = Started(c.script);
        const int r = Run(c.test, script);
        if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
        EXPECT_EQ(c.result, r) << c.name;
        ASSERT_FALSE(Lines().empty()) << c.name;
        EXPECT_EQ(c.line, Lines().back()) << c.name;
        EXPECT_EQ(c.sent, AfterIdentify(Received())) << c.name;
        EXPECT_EQ("^kept\r!\r", ReadBytes(path)) << c.name << ": the file is untouched";
    }
    EXPECT_EQ("", StoredScript()) << "the last case cleared the script";
    DeleteFileA(path.c_str());
}

// The port-settings dialog: the fixed line, the information box, the chosen
// port in the tester's section and in the settings text.
TEST_F(VorkPlugins, PortSettingsDialog)
{
    CHostPlugin rig;
    ASSERT_EQ(1, rig.Load((VorkDir() + "VorkRig.test").c_str()));
    const std::string path = TempPath("vork-tester.ini");
    DeleteFileA(path.c_str());
    CMyIniFile settings;
    ASSERT_EQ(1, settings.SetFileName(path.c_str()));
    EXPECT_STREQ("COM1 - 2400/8/0", rig.GetTesterSetting(&settings));
    // A saved port that is not in the list: the line lists stay open.
    ASSERT_NE(0, settings.WriteKey("19286", "PORT_NAME", "COM20"));
    RobotRun robot;
    robot.CheckLayout(vorktest::kLayout);
    ASSERT_TRUE(
        robot.Start({"wait dialog \"Port settings\"", "expect-enabled 32778", "expect-enabled 32775",
                     "select 32777 \"COM10\"", "expect 32771 \"Port:\"", "expect 32778 \"2400\"", "expect 32779 \"8\"",
                     "expect 32770 \"Žádná (NO)\"", "expect-disabled 32778", "expect-disabled 32779",
                     "expect-disabled 32770", "click 32780", "answer ok \"Port configuration includes:*\"",
                     "use dialog \"Port settings\"", "expect-enabled 32775", "click 32775"}));
    EXPECT_EQ(1, rig.EditTesterSetting(&settings));
    EXPECT_EQ(0, robot.Wait()) << robot.Output();
    EXPECT_NE(std::string::npos, robot.Output().find("message box \"Nastaven")) << robot.Output();
    ASSERT_EQ(1, settings.ReadKey("19286", "PORT_NAME"));
    EXPECT_STREQ("COM10", settings.GetValue());
    EXPECT_STREQ("COM10 - 2400/8/0", rig.GetTesterSetting(&settings));
    settings.CloseFile();
    DeleteFileA(path.c_str());
}

// QueldRig loaded as Quillan loads it (the test host), with the test-only
// kits on it (tests/queld_kit), against the simulated QUELD display on
// COM13, with the operator robot answering the dialogs and boxes.  The
// serial ASCII base is VorkRig's too (tests/vork_host covers its common
// roads); here what QueldRig does differently: its texts and order, the
// emptied held texts, the "Q" of the product name, the sleeps, the length
// rule on the file's bytes, the three file forms and the download that
// refuses a configuration without its end.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/abi/slot.h"
#include "tests/host/hostexpect.h"
#include "tests/support/hexbytes.h"
#include "tests/queldrig_host/queld_t_bench.h"
#include "testers/queld/queldrig/queldrig.h"

namespace {

using queldtest::kPort;
using queldtest::kStartDialog;
using vorktest::AfterIdentify;
using vorktest::Line;
using vorktest::PluginDir;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::WriteBytes;
const char kProbe[] = "QUELD-PROBE";
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, DATA = 0x75;
const char kIdentification[] = "V2/QUELD-PROBE*1.03\r";

std::string QueldDir() { return PluginDir("queld"); }

}  // namespace

// The exports, menu and texts of QueldRig as the hosts ask them, the test
// libraries' view of its nine test operations; no display needed.
TEST(QueldLibraries, ConstantsTextsAndSlots)
{
    CHostPlugin rig;
    ASSERT_EQ(1, rig.Load((QueldDir() + "QueldRig.test").c_str()));
    host_test::ExpectFrameConstants(rig, 21841, "QUELD - display tester", "COM1 - 2400/8/0", 9);
    const char* kMenu[9] = {"Full test\tF2",
                            "Configuration setting\tF3",
                            "Current configuration\tF4",
                            "Display test\tF5",
                            "Manual test\tF6",
                            "Upload configuration\tF7",
                            "Download configuration\tF8",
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
    EXPECT_STREQ("Offline tvorba a úprava konfiguračních souborů (.queld)", tip);
    HINSTANCE h = static_cast<HINSTANCE>(rig.Module());
    EXPECT_NE(nullptr, LoadBitmapA(h, MAKEINTRESOURCEA(2000)));
    EXPECT_NE(nullptr, LoadIconA(h, MAKEINTRESOURCEA(2002)));
    EXPECT_NE(nullptr, LoadIconA(h, MAKEINTRESOURCEA(2006)));
    EXPECT_NE(nullptr, LoadMenuA(h, MAKEINTRESOURCEA(2005)));
    EXPECT_NE(nullptr, LoadCursorA(h, MAKEINTRESOURCEA(2004)));

    CHostPlugin probe, slots;
    ASSERT_EQ(1, probe.Load((QueldDir() + "QueldProbeKit.test").c_str()));
    ASSERT_EQ(1, slots.Load((QueldDir() + "QueldSlotKit.test").c_str()));
    EXPECT_EQ(21841, probe.GetTestInstanceID());
    CTest* p = probe.GetTestInstance();
    ASSERT_NE(nullptr, p);
    struct
    {
        unsigned int id;
        const char* text;
    } kMessages[] = {
        {5, "user break"},
        {15, "configuration has been cleared"},
        {18, "Port configuration includes:\t\n\n\t- port"},
        {301, "set port settings error"},
        {302, "port %s connection error"},
        {20, ""},
        {299, ""},
        {303, ""},
    };
    for (const auto& m : kMessages) EXPECT_STREQ(m.text, p->GetMessageA(m.id)) << m.id;
    EXPECT_STREQ("Start and initialization test", p->GetDialogName(2003));
    EXPECT_STREQ("Port settings", p->GetDialogName(2001));
    EXPECT_STREQ("Switch-off and (after moment) switch on display!", p->GetDialogControlName(2003, 32790));
    EXPECT_STREQ("Manual display's segments setting", p->GetMenuTooltip(1, 4));
    EXPECT_STREQ("", p->GetMenuTooltip(1, 9));

    // The nine test operations follow CTest's 33 (the destructor's two
    // entries first) in the table's order, across the modules.
    const int kSlots[9] = {
        SlotOf(&CQueldRig::Autotest),    SlotOf(&CQueldRig::DisplaySetup), SlotOf(&CQueldRig::ShowConfigure),
        SlotOf(&CQueldRig::TestDisplay), SlotOf(&CQueldRig::ManualText),   SlotOf(&CQueldRig::LoadConfig),
        SlotOf(&CQueldRig::SaveConfig),  SlotOf(&CQueldRig::ClearConfig),  SlotOf(&CQueldRig::OfflineConfig)};
    CTest* s = slots.GetTestInstance();
    ASSERT_NE(nullptr, s);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(34 + i, kSlots[i]) << i;
        EXPECT_EQ(100 + i, s->Test(static_cast<unsigned>(i), nullptr, 0, nullptr)) << i;
    }
    EXPECT_EQ(0, s->Test(9, nullptr, 0, nullptr));
}

class QueldPlugins : public ::testing::Test
{
protected:
    static vorktest::VorkSession* s_pBench;

    static void SetUpTestSuite() { s_pBench = new vorktest::VorkSession("QueldProbeKit.test", 21841, "queld", kPort); }

    static void TearDownTestSuite()
    {
        delete s_pBench;
        s_pBench = nullptr;
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_EQ(1u, s_pBench->Session().m_aObjects.size());
        ASSERT_TRUE(s_pBench->Module().IsOpen());
        s_pBench->Control({"fault off", "reset", "ident V2 QUELD-PROBE 1.03", "waiting on", "clear"});
        s_pBench->Window().m_aLines.clear();
        s_pBench->Window().m_aEvents.clear();
    }

    // Between two runs of one test: the display keeps its state.
    void Next()
    {
        s_pBench->Control({"clear"});
        s_pBench->Window().m_aLines.clear();
    }

    int Run(unsigned int nTest, std::vector<std::string> script, const char* pPort = kPort)
    {
        return s_pBench->Run(nTest, script, pPort, kProbe);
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
    void Script(const std::string& text) { s_pBench->Script(text); }
    std::string StoredScript() { return s_pBench->StoredScript(); }
};

vorktest::VorkSession* QueldPlugins::s_pBench = nullptr;

// Tests 0 to 4 without a test library's override: "??", then "*", and the
// host is told "not supported".  Test 9 is identified like any other (the
// dispatcher answers 0).  Test 8 needs no display, and finds the held texts
// emptied.
TEST_F(QueldPlugins, BaseOperationsAndHeldTexts)
{
    const std::string config = "%0005000600\r";
    Script(config);
    for (unsigned int test : {QUELD_TEST_FULL, QUELD_TEST_MANUAL})
    {
        SetUp();
        Script(config);
        EXPECT_EQ(QUELD_NOT_SUPPORTED, Run(test, Started({}))) << test;
        EXPECT_EQ("??*", AfterIdentify(Received())) << test;
        int escapes = 0;
        AfterIdentify(Received(), &escapes);
        EXPECT_EQ(std::string(escapes, ':') + kIdentification + "?" + config + "!\r*\r", SentToPc());
        EXPECT_TRUE(Lines().empty());
    }
    SetUp();
    EXPECT_EQ(QUELD_NOT_SUPPORTED, Run(9, Started({})));
    EXPECT_EQ("", AfterIdentify(Received()));

    SetUp();
    EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_OFFLINE, {}));
    EXPECT_EQ((std::vector<std::string>{Line(DATA, "held identification", ""), Line(DATA, "held configuration", "")}),
              Lines());
    EXPECT_EQ("", Received());
}

// A port that does not open: the lines of the failed binding, titled by
// message 300; then the display is reached again.
TEST_F(QueldPlugins, PortThatDoesNotOpen)
{
    EXPECT_EQ(-100, Run(QUELD_TEST_SETUP, {}, "COM20"));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Getting product identification", ""),
                                        Line(ERR, "", "port COM20 connection error")}),
              Lines());
    SetUp();
    EXPECT_EQ(QUELD_NOT_SUPPORTED, Run(QUELD_TEST_SETUP, Started({})));
    EXPECT_EQ("??*", AfterIdentify(Received()));
}

// A port that opens but refuses the line (SetCommState fails): line 301
// under the binding's title, nothing sent; the next run sets the line again
// and reaches the display at 2400 Bd, 8 bits, no parity.
TEST_F(QueldPlugins, PortThatRefusesTheLine)
{
    s_pBench->Control({"refuse-line on"});
    EXPECT_EQ(-100, Run(QUELD_TEST_SETUP, {}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Getting product identification", ""),
                                        Line(ERR, "", "set port settings error")}),
              Lines());
    EXPECT_EQ("", Received());
    const std::string refused = s_pBench->Module().Value("lines");
    EXPECT_NE(std::string::npos, refused.find("2400-8N1-refused")) << refused;
    SetUp();
    EXPECT_EQ(QUELD_NOT_SUPPORTED, Run(QUELD_TEST_SETUP, Started({})));
    EXPECT_EQ("??*", AfterIdentify(Received()));
    EXPECT_EQ("2400-8N1", s_pBench->Module().Value("lines"));
}

// The forms of a ".queld" file are uploaded: as downloaded (records,
// "!" CR), as an ASCII editor writes it (ends with "!"), and a /T edition's
// 13 bytes, one with blank lines.  Each sends its records and one "!"; the download after it gives
// the records, "!" and CR.
TEST_F(QueldPlugins, FileFormsRoundTrip)
{
    const std::string records = "%0001000600\r\"01W4\r\"01T12.34\r\"01J5\r^01W1\r$01F\r";
    struct
    {
        const char* name;
        std::string file, records;
    } forms[] = {
        {"downloaded", records + "!\r", records},
        {"ASCII editor", records + "!", records},
        {"/T edition", "%0005000600\r!", "%0005000600\r"},
        // A blank line is nothing outside a record: no question, the file
        // goes as it is.
        {"with blank lines", "%00000A0400\r\r\r\n\"00W4\r!", "%00000A0400\r\r\r\"00W4\r"},
    };
    const std::string path = TempPath("queld-form.queld"), back = TempPath("queld-back.queld");
    for (const auto& f : forms)
    {
        SetUp();
        Script("");
        ASSERT_TRUE(WriteBytes(path, f.file));
        DeleteFileA(back.c_str());
        EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_UPLOAD, Started({"wait dialog \"Otev*\"", "filename \"" + path + "\""})))
            << f.name;
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "Upload configuration from file to display", ""),
                                            Line(OK, "", "upload configuration finished")}),
                  Lines())
            << f.name;
        EXPECT_EQ(f.records + "!", AfterIdentify(Received())) << f.name;
        EXPECT_EQ(f.records, StoredScript()) << f.name;

        Next();
        EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_DOWNLOAD, Started({"wait dialog \"Ulo*\"", "filename \"" + back + "\""})))
            << f.name;
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "Download configuration from display to file", ""),
                                            Line(OK, "", "configuration has been succesfully downloaded")}),
                  Lines())
            << f.name;
        EXPECT_EQ(f.records + "!\r", ReadBytes(back)) << f.name;
        EXPECT_EQ("??*", AfterIdentify(Received())) << f.name;
    }
    DeleteFileA(path.c_str());
    DeleteFileA(back.c_str());
}

// The display's own time stamps of what it got: the identification's
// answer is followed by "??" no sooner than 300 ms later (the display's
// time to take its next command), the upload's records by its "!" no
// sooner than 250 ms after the records were written.  Lower bounds only, with room for the time
// stamps' own lag: a loaded machine makes the gaps longer, never shorter.
TEST_F(QueldPlugins, PausesOnTheLine)
{
    const std::string records = "%0001000600\r\"01W4\r";
    const std::string path = TempPath("queld-pauses.queld");
    ASSERT_TRUE(WriteBytes(path, records + "!"));
    Script(records);
    EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_DOWNLOAD, Started({"wait dialog \"Ulo*\"", "click 2"})));
    EXPECT_EQ("??*", AfterIdentify(Received()));
    const auto events = [&] {
        // "HH:MM:SS.micro pc> 3F 3F" and "... sim> ..." lines: time in ms,
        // direction and bytes (hexadecimal, as logged).
        std::vector<std::string> log;
        s_pBench->Module().Command("transcript", &log);
        struct Event
        {
            double ms;
            bool pc;
            std::string hex;
        };
        std::vector<Event> out;
        for (std::string l : log)
        {
            if (l.compare(0, 2, "| ") == 0) l = l.substr(2);
            const size_t dir = l.find(" pc> ") != std::string::npos ? l.find(" pc> ") : l.find(" sim> ");
            if (dir == std::string::npos || l.size() < 15) continue;
            const double ms = (std::stoi(l.substr(0, 2)) * 3600 + std::stoi(l.substr(3, 2)) * 60) * 1000.0 +
                              std::stod(l.substr(6, dir - 6)) * 1000.0;
            const bool pc = l.compare(dir, 5, " pc> ") == 0;
            out.push_back({ms, pc, l.substr(dir + (pc ? 5 : 6))});
        }
        return out;
    };
    // From the last event before the first write that starts with hex
    // (bPcOnly: the PC's last write before it).
    const auto gapBefore = [](const auto& ev, const std::string& hex, bool bPcOnly) {
        for (size_t i = 1; i < ev.size(); ++i)
            if (ev[i].pc && ev[i].hex.compare(0, hex.size(), hex) == 0)
                for (size_t j = i; j-- > 0;)
                    if (!bPcOnly || ev[j].pc) return ev[i].ms - ev[j].ms;
        return -1.0;
    };
    auto ev = events();
    ASSERT_FALSE(ev.empty());
    EXPECT_GE(gapBefore(ev, "3F 3F", false), 280.0) << "after the identification's answer";

    SetUp();
    Script("");
    EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_UPLOAD, Started({"wait dialog \"Otev*\"", "filename \"" + path + "\""})));
    EXPECT_EQ(records + "!", AfterIdentify(Received()));
    ev = events();
    EXPECT_GE(gapBefore(ev, "21", true), 230.0) << "after the upload's records";
    DeleteFileA(path.c_str());
}

// Files an upload refuses, with their message and "*": a zero byte (3), 250
// bytes or more counted on the file, CR LF pairs included (6), "?" or "*"
// (4: OK strips them), a failed walk of the display's model (7: No gives
// 5), no record at all (3).  249 bytes pass; an unconfirmed upload is
// message 3 and "*".
TEST_F(QueldPlugins, BadFiles)
{
    const std::string ok = "%0000000400\r\"00JA\r";
    std::string pairs;  // 62 records of four bytes, two more: 250 bytes
    for (int i = 0; i < 62; ++i) pairs += "$00F\r\n";
    const std::string kBreak = Line(ERR, "", "user break"), kDone = Line(OK, "", "upload configuration finished"),
                      kLong = Line(ERR, "", "too long configuration file, upload error");
    struct Case
    {
        const char* name;
        std::string file;
        std::vector<std::string> answers;
        std::string line, sent;
    };
    std::string fill249;  // 48 records of five bytes, one of seven, "!" CR
    for (int i = 0; i < 48; ++i) fill249 += "$00F\r";
    fill249 += "$00W12\r";
    const Case cases[] = {
        {"a zero byte", ok + std::string(1, '\0') + "!\r", {}, Line(ERR, "", "configuration upload error"), "*"},
        {"250 bytes with CR LF pairs", pairs.substr(0, 248) + "!\r", {}, kLong, "*"},
        {"249 bytes", fill249 + "!\r", {}, kDone, fill249 + "!"},
        {"'?' and '*', removed",
         "%0000000400\r\"00J?A*\r!\r",
         {"answer ok \"Configuration contains*\""},
         kDone,
         ok + "!"},
        {"'?' and '*', kept", ok + "?!\r", {"answer cancel \"Configuration contains*\""}, kBreak, "*"},
        {"five digits on a display of four", "\"00T12345\r!\r", {"answer no \"Configuration errors*\""}, kBreak, "*"},
        {"five digits, confirmed", "\"00T12345\r!\r", {"answer yes \"Configuration errors*\""}, kDone, "\"00T12345\r!"},
        // No record would clear the display unasked.
        {"an empty file", "", {}, Line(ERR, "", "configuration upload error"), "*"},
        {"blank lines only", "\r\n\r\n!", {}, Line(ERR, "", "configuration upload error"), "*"},
    };
    ASSERT_EQ(250u, (pairs.substr(0, 248) + "!\r").size());
    ASSERT_EQ(249u, (fill249 + "!\r").size());
    const std::string path = TempPath("queld-bad.queld");
    for (const Case& c : cases)
    {
        SetUp();
        Script("^old\r");
        ASSERT_TRUE(WriteBytes(path, c.file)) << c.name;
        std::vector<std::string> script = Started({"wait dialog \"Otev*\"", "filename \"" + path + "\""});
        script.insert(script.end(), c.answers.begin(), c.answers.end());
        EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_UPLOAD, script)) << c.name;
        ASSERT_FALSE(Lines().empty()) << c.name;
        EXPECT_EQ(c.line, Lines().back()) << c.name;
        EXPECT_EQ(c.sent, AfterIdentify(Received())) << c.name;
        if (c.sent == "*")
        {
            EXPECT_EQ("^old\r", StoredScript()) << c.name;
        }
    }

    // An upload whose "!" the display leaves unanswered is the upload
    // error, and "*" ends the service mode without storing.
    SetUp();
    Script("^old\r");
    s_pBench->Control({"storeanswer off"});
    ASSERT_TRUE(WriteBytes(path, ok + "!\r"));
    EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_UPLOAD, Started({"wait dialog \"Otev*\"", "filename \"" + path + "\""})));
    EXPECT_EQ(Line(ERR, "", "configuration upload error"), Lines().back());
    EXPECT_EQ(ok + "!*", AfterIdentify(Received()));
    DeleteFileA(path.c_str());
}

// A download that did not bring the configuration's end writes no file
// (message 12 before the file is created); the clearing's line is message
// 15 in the information colour.
TEST_F(QueldPlugins, DownloadWithoutEndAndClearing)
{
    const std::string path = TempPath("queld-kept.queld");
    ASSERT_TRUE(WriteBytes(path, "^kept\r!\r"));
    Script("\"00JA\r");
    s_pBench->Control({"noend on"});
    EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_DOWNLOAD,
                              Started({"wait dialog \"Ulo*\"", "filename \"" + path + "\"", "answer yes \"*\""})));
    EXPECT_EQ(Line(ERR, "", "configuration download error"), Lines().back());
    EXPECT_EQ("^kept\r!\r", ReadBytes(path));
    EXPECT_EQ("??*", AfterIdentify(Received()));

    SetUp();
    Script("\"00JA\r");
    EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_CLEAR, Started({"answer ok \"Do you really want to clear*\""})));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Clear configuration", ""),
                                        Line(INFO, "", "configuration has been cleared")}),
              Lines());
    EXPECT_EQ("!", AfterIdentify(Received()));
    EXPECT_EQ("", StoredScript());

    // A "!" that brings no CR back is the same clearing (the VORK modules'
    // is the upload error), and no "*" follows it.
    SetUp();
    Script("\"00JA\r");
    s_pBench->Control({"storeanswer off"});
    EXPECT_EQ(QUELD_DONE, Run(QUELD_TEST_CLEAR, Started({"answer ok \"Do you really want to clear*\""})));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Clear configuration", ""),
                                        Line(INFO, "", "configuration has been cleared")}),
              Lines());
    EXPECT_EQ("!", AfterIdentify(Received()));
    DeleteFileA(path.c_str());
}

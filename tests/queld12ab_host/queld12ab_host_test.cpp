// Queld12ABKit loaded as Quillan loads it (the test host), against the
// simulated ASCII bargraph indicator on COM13, with the operator robot on
// its dialogs: the setup's records and "!", the record fields kept from the
// text read, the current configuration, the indicator test's records and
// fields, the manual bars, the offline files; every byte checked in what
// the display received.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/queldrig_host/queld_t_bench.h"
#include "testers/queld/queldrig/queldrig.h"

namespace {

using vorktest::AfterIdentify;
using vorktest::Line;
using vorktest::PluginDir;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::WriteBytes;
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, CONFIG = 0x74;

const char kSetup[] = "wait dialog \"Indicator setting\"";
const char kOffline[] = "use dialog \"Indicator setting (offline)\"";
// The records of a fresh offline dialog.
const char kFresh[] = "%00000A0400\r%00W0000\r^00W1\r";

}  // namespace

// The supported models, the one static object and the texts, no display
// needed.
TEST(Queld12ABTexts, ModelsAndTexts)
{
    CHostPlugin lib;
    ASSERT_EQ(1, lib.Load((PluginDir("queld") + "Queld12ABKit.test").c_str()));
    CTest* p = lib.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(p, lib.GetTestInstance()) << "the one static object";
    EXPECT_STREQ("QUELD-12A/B", p->GetModuleName());
    EXPECT_EQ(3, p->GetSupportedTestCount());
    EXPECT_STREQ("QUELD-12B", p->GetSupportedTest(2));
    EXPECT_EQ(nullptr, p->GetSupportedTest(3));
    EXPECT_EQ(1, p->IsSupportedTest("quelD-12a"));
    EXPECT_EQ(0, p->IsSupportedTest("QUELD")) << "the family name alone";
    EXPECT_STREQ("Pause:\n\n\texpected value is from 1 to 255\t\t\n\nCommand entry can not continue!",
                 p->GetMessageA(44));
    EXPECT_STREQ("user break", p->GetMessageA(5)) << "the tester's texts behind the kit's";
    EXPECT_STREQ("Parameters setting ", p->GetDialogName(2015));
    EXPECT_STREQ("4. bar", p->GetDialogControlName(2020, 33005));
    EXPECT_STREQ("", p->GetDialogControlName(2012, 32802)) << "a control the table does not list";
}

struct Queld12ABLibrary
{
    static const char* Library() { return "Queld12ABKit.test"; }
    static const char* Module() { return "QUELD-12A"; }
};

class Queld12AB : public queldtest::TBenchSuite<Queld12ABLibrary>
{};

// Address 5, 10 ms, 9600 Bd, even parity, checksum: the parameters record
// without a checksum, the watchdog and bar records with theirs, "!"; the
// lines with the configuration written.
TEST_F(Queld12AB, Setup)
{
    s_p->Script(kFresh);
    EXPECT_EQ(QUELD_SETUP_DONE, s_p->Run(QUELD_TEST_SETUP, {"check-layout on",
                                                            kSetup,
                                                            "shot Z:\\tmp\\queld12ab-setup.png",
                                                            "expect 32774 \"QUELD-12A\"",
                                                            "expect 32773 \"1.03\"",
                                                            "expect 32775 \"2400\"",
                                                            "expect 32779 \"0\"",
                                                            "expect 32778 \"10\"",
                                                            "settext 32779 \"5\"",
                                                            "select 32775 \"960*\"",
                                                            "select 32776 \"Sud*\"",
                                                            "check 32770",
                                                            "click 32789",
                                                            "wait dialog \"Manual text setting\"",
                                                            "shot Z:\\tmp\\queld12ab-init.png",
                                                            "use control 4000",
                                                            "post-click 1",
                                                            "use dialog \"Manual text setting\"",
                                                            "expect 32798 \"^05V2000001<CR>\"",
                                                            "click 1",
                                                            "wait-gone",
                                                            kSetup,
                                                            "click 32780",
                                                            "wait-gone"}));
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Indicator QUELD-12A/B configuration", ""),
                                  Line(CONFIG, "", "indicator configuration: address 5; 9600 Bd, parity sudá (EVEN)"),
                                  Line(OK, "", "indicator configuration has been succesfully finished")}),
        s_p->Lines());
    EXPECT_EQ("??%00050A0670\r%05W0000A1\r^05W14B\r^05V20000016C\r!", AfterIdentify(s_p->Received()));
    EXPECT_EQ("%00050A0670\r%05W0000A1\r^05W14B\r^05V20000016C\r", s_p->Stored());
}

// The record fields come from the text read, so Set writes them again;
// the patterns read are written back (bars 3 to 0), 32 segments, no
// answer, watchdog.
TEST_F(Queld12AB, SetupKeepsTheRecordsRead)
{
    s_p->Script("%0007FF0900\r%07W0100\r^07W8\r^07V200000001\r^07S0FF\r$07E\r^07S000\r");
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP, {kSetup, "expect 32791 \"^07S0FF<CR>\"", "expect 32793 \"^07S000<CR>\"",
                                          "expect 32779 \"7\"", "expect 32778 \"10\"", "expect 32777 \"256\"",
                                          "expect 32775 \"57600\"", "click 32780", "wait-gone"}));
    EXPECT_EQ("??%0007FF0900\r%07W0100\r^07W8\r^07V200000001\r^07S0FF\r$07E\r^07S000\r!",
              AfterIdentify(s_p->Received()));
}

// Refusals and the other ends of the setup: a range error keeps the
// dialog open; a configuration without a speed writes nothing; not
// confirmed; Cancel sends "*"; the close box nothing.
TEST_F(Queld12AB, SetupRefusalsAndEnds)
{
    struct
    {
        const char* name;
        const char* script;
        const char* module;
        std::vector<std::string> robot;
        int result;
        std::string line, sent;
    } cases[] = {
        {"address out of range",
         kFresh,
         "qmark on",
         {kSetup, "settext 32779 \"256\"", "click 32780", "answer ok \"Indicator address:*\"", kSetup, "click 2",
          "wait-gone"},
         QUELD_DONE,
         Line(ERR, "", "user break"),
         "??*"},
        {"no speed",
         "%00000A0000\r",
         "qmark on",
         {kSetup, "expect 32775 \"\"", "click 32780", "answer ok \"Configuration write error!\"", kSetup, "close",
          "wait-gone"},
         QUELD_DONE,
         Line(ERR, "", "user break"),
         "??"},
        {"a further record that does not parse opens its editor",
         "%00000A0400\r%00W0000\r^00W1\r^00Z1\r",
         "qmark on",
         {kSetup, "expect 32791 \"^00Z1<CR>\"", "click 32780", "answer ok \"Other inicialization contains errors.*\"",
          "wait dialog \"Manual command entry\"", "click 2", "wait-gone", kSetup, "click 2", "wait-gone"},
         QUELD_DONE,
         Line(ERR, "", "user break"),
         "??*"},
        {"not confirmed",
         kFresh,
         "storeanswer off",
         {kSetup, "click 32780", "wait-gone"},
         QUELD_DONE,
         Line(ERR, "", "indicator configuration error"),
         "??%00000A0400\r%00W0000\r^00W1\r!"},
    };
    for (const auto& c : cases)
    {
        s_p->Reset({c.module});
        s_p->Script(c.script);
        EXPECT_EQ(c.result, s_p->Run(QUELD_TEST_SETUP, c.robot)) << c.name;
        EXPECT_EQ(c.line, s_p->Lines().back()) << c.name;
        EXPECT_EQ(c.sent, AfterIdentify(s_p->Received())) << c.name;
    }
}

// The record fields' command lists: a bar level (refused above the bar's
// segments, then -1), a bar pattern clicked, and after the watchdog a
// restart; Set writes them behind the fixed records and "$00E".
TEST_F(Queld12AB, CommandLists)
{
    const std::string kList = "wait dialog \"Manual command entry\"", kBar = "wait dialog \"Separate LED setting\"";
    s_p->Script(kFresh);
    EXPECT_EQ(QUELD_SETUP_DONE, s_p->Run(QUELD_TEST_SETUP, {"check-layout on",
                                                            kSetup,
                                                            "click 32792",
                                                            kList,
                                                            "click 32856",
                                                            kBar,
                                                            "shot Z:\\tmp\\queld12ab-level.png",
                                                            "select 32995 \"2. bar\"",
                                                            "settext 32996 \"24\"",
                                                            "click 32997",
                                                            "answer ok \"V*ka sloupce:*od -1 do 23*\"",
                                                            "use dialog \"Separate LED setting\"",
                                                            "settext 32996 \"-1\"",
                                                            "click 32997",
                                                            "wait-gone",
                                                            "use dialog \"Manual command entry\"",
                                                            "click 32857",
                                                            kBar,
                                                            "select 33000 \"3. bar\"",
                                                            "use control 4000",
                                                            "post-click 1",
                                                            "use dialog \"Separate LED setting\"",
                                                            "shot Z:\\tmp\\queld12ab-map.png",
                                                            "click 33001",
                                                            "wait-gone",
                                                            "use dialog \"Manual command entry\"",
                                                            "click 32863",
                                                            "wait-gone",
                                                            kSetup,
                                                            "expect 32791 \"^00S1FF<CR>^00V2000001<CR>\"",
                                                            "click 32794",
                                                            kList,
                                                            "click 32854",
                                                            "click 32863",
                                                            "wait-gone",
                                                            kSetup,
                                                            "expect 32793 \"$00X<CR>\"",
                                                            "click 32780",
                                                            "wait-gone"}));
    EXPECT_EQ("??%00000A0400\r%00W0000\r^00W1\r^00S1FF\r^00V2000001\r$00E\r$00X\r!", AfterIdentify(s_p->Received()));
}

// The view: every field of the text read, 255 as "no answer", and the
// display leaves setup mode.
TEST_F(Queld12AB, CurrentConfiguration)
{
    s_p->Script("%0009FF0970\r%09W0064AF\r^09W856\r");
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_SHOW,
                       {"check-layout on", "wait dialog \"Current display configuration\"",
                        "shot Z:\\tmp\\queld12ab-show.png", "expect 33005 \"9\"", "expect 33006 \"57600\"",
                        "expect 33007 \"sud* (EVEN)\"", "expect 33008 \"neodpov*dat\"", "expect 33009 \"100\"",
                        "expect 33010 \"32\"", "expect 33011 \"pou*ito\"", "click 1", "wait-gone"}));
    EXPECT_EQ("??*", AfterIdentify(s_p->Received()));
    EXPECT_TRUE(s_p->Lines().empty());
}

// The full test: the setup, then the indicator test on the line and
// address just written; after a cancelled setup no indicator test.
TEST_F(Queld12AB, FullTest)
{
    s_p->Script(kFresh);
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_FULL, {kSetup, "settext 32779 \"5\"", "click 32780", "wait-gone",
                                                     "wait dialog \"Indicator test\"", "expect 32809 \"0\"",
                                                     "click 32802", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{
                  Line(INFO, "Indicator full test", ""), Line(INFO, "Indicator QUELD-12A/B configuration", ""),
                  Line(CONFIG, "", "indicator configuration: address 5; 2400 Bd, parity žádná (NO)"),
                  Line(OK, "", "indicator configuration has been succesfully finished"),
                  Line(INFO, "Indicator test", ""), Line(INFO, "", "indicator test finished")}),
              s_p->Lines());
    const std::string start = "??%00050A0400\r%05W0000\r^05W1\r!*^05I\r^05S0FE\r";
    EXPECT_EQ(start, AfterIdentify(s_p->Received()).substr(0, start.size()));

    // A cancelled setup: no indicator test.
    s_p->Reset();
    s_p->Script(kFresh);
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_FULL, {kSetup, "click 2", "wait-gone"}));
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Indicator full test", ""),
                                  Line(INFO, "Indicator QUELD-12A/B configuration", ""), Line(ERR, "", "user break")}),
        s_p->Lines());
    EXPECT_EQ("??*", AfterIdentify(s_p->Received()));
}

// The indicator test: the status answer !05112AB in the fields (with a
// reset at every answer: the count shows the passes), "?" as "Err"; the
// levels from FE on (the whole sequence is tested natively).
TEST_F(Queld12AB, IndicatorTest)
{
    const std::string kTest = "wait dialog \"Indicator test\"";
    s_p->Reset({"inputs 1 0", "counters 18 171", "resetflag on"});
    s_p->Script("%00050A0700\r%05W0000\r^05W0\r");
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_DISPLAY,
                                   {"check-layout on", kTest, "shot Z:\\tmp\\queld12ab-test.png", "expect 32805 \"18\"",
                                    "expect 32806 \"171\"", "expect 32809 \"1\"", "expect 32821 \"0\"",
                                    "expect 32843 \"1?\"", "expect 32802 \"OK\"", "click 32802", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Indicator test", ""), Line(INFO, "", "indicator test finished")}),
              s_p->Lines());
    std::string rx = AfterIdentify(s_p->Received());
    const std::string start = "??*^05I\r^05S0FE\r^05I\r^05S0FF\r^05I\r^05S000\r";
    EXPECT_EQ(start, rx.substr(0, start.size()));
    EXPECT_NE(std::string::npos, rx.find("^05S005\r^05I\r^05S006\r^05I\r"));
    // A stop finishes the pass in hand: the last thing sent is a bar record,
    // and there are as many of them as status queries.
    const auto passes = [](const std::string& r) {
        size_t queries = 0, bars = 0;
        for (size_t at = r.find("^05"); at != std::string::npos; at = r.find("^05", at + 1))
            ++(r.compare(at, 5, "^05I\r") == 0 ? queries : bars);
        return std::make_pair(queries, bars);
    };
    EXPECT_EQ(passes(rx).first, passes(rx).second) << rx;
    EXPECT_NE("^05I\r", rx.substr(rx.size() - 5)) << rx;

    s_p->Reset({"reply 5E303549 3F0D"});
    s_p->Script("%00050A0700\r%05W0000\r^05W0\r");
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_DISPLAY, {kTest, "expect 32805 \"Err\"", "expect 32806 \"Err\"",
                                                        "expect 32843 \"Err\"", "close", "wait-gone"}));
    rx = AfterIdentify(s_p->Received());
    EXPECT_EQ("??*^05I\r", rx.substr(0, 8));
    EXPECT_EQ(passes(rx).first, passes(rx).second) << rx;
    EXPECT_NE("^05I\r", rx.substr(rx.size() - 5)) << rx;
}

// The manual bars: "*", the four bars dark, then each clicked segment; 32
// segments a bar.
TEST_F(Queld12AB, ManualBars)
{
    s_p->Script("%00050A0400\r%05W0000\r^05W0\r");
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_MANUAL, {"check-layout on", "wait dialog \"Manual text setting\"",
                                           "expect 32796 \"^05V3000000<CR>\"", "use control 4002", "post-click 1",
                                           "use dialog \"Manual text setting\"", "expect 32796 \"^05V2000001<CR>\"",
                                           "shot Z:\\tmp\\queld12ab-manual.png", "key 0 escape", "wait-gone"}));
    EXPECT_EQ("??*^05V0000000\r^05V1000000\r^05V2000000\r^05V3000000\r^05V2000001\r", AfterIdentify(s_p->Received()));
    EXPECT_TRUE(s_p->Lines().empty());

    // 32-segment bars: eight pattern digits, the dialog grown to hold them.
    s_p->Reset();
    s_p->Script("%00050A0400\r%05W0000\r^05W8\r");
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_MANUAL, {"wait dialog \"Manual text setting\"",
                                                       "expect 32796 \"^05V300000000<CR>\"", "expect-inside 4003",
                                                       "close", "wait-gone"}));
    EXPECT_EQ("??*^05V000000000\r^05V100000000\r^05V200000000\r^05V300000000\r", AfterIdentify(s_p->Received()));
}

// The offline files: a fresh save byte for byte; a downloaded file (with
// its "!" CR) loads with every record and saves them again; a file over 255
// bytes and one with a zero byte are refused; nothing goes to the display;
// the tester's upload writes a saved file into the display.
TEST_F(Queld12AB, OfflineFiles)
{
    const std::string fresh = TempPath("q12ab-fresh.queld"), again = TempPath("q12ab-again.queld"),
                      down = TempPath("q12ab-down.queld"), big = TempPath("q12ab-big.queld"),
                      zero = TempPath("q12ab-zero.queld");
    const std::string kDownloaded = "%0003140600\r%03W0000\r^03W8\r^03V100000003\r^03S1FF\r$03E\r^03S000\r!";
    DeleteFileA(fresh.c_str());
    DeleteFileA(again.c_str());
    ASSERT_TRUE(WriteBytes(down, kDownloaded + "\r"));
    ASSERT_TRUE(WriteBytes(big, std::string(kFresh) + std::string(250, '\r') + "!"));
    ASSERT_TRUE(WriteBytes(zero, std::string("%0003140600\r\0!", 14)));
    auto load = [&](const std::string& path) {
        return std::vector<std::string>{"click 33045", "wait dialog \"Otev*\"", "filename \"" + path + "\""};
    };
    auto save = [&](const std::string& path) {
        return std::vector<std::string>{"click 33046", "wait dialog \"Ulo*\"", "filename \"" + path + "\"",
                                        "answer ok \"File has been succesfully saved.\"", kOffline};
    };
    std::vector<std::string> robot = {"check-layout on",
                                      "wait dialog \"Indicator setting (offline)\"",
                                      "shot Z:\\tmp\\queld12ab-offline.png",
                                      "expect 33025 \"2400\"",
                                      "expect-checked 33034",
                                      "expect-disabled 33027"};
    for (const auto& part :
         {save(fresh),
          load(down),
          {kOffline, "expect 33029 \"3\"", "expect 33041 \"^03S1FF<CR>\"", "expect 33043 \"^03S000<CR>\"",
           "expect-checked 33032"},
          save(again),
          load(big),
          {"answer ok \"File read error!\"", kOffline},
          load(zero),
          {"answer ok \"File read error!\"", kOffline, "expect 33029 \"3\"", "click 2", "wait-gone"}})
        robot.insert(robot.end(), part.begin(), part.end());
    EXPECT_EQ(QUELD_DONE, s_p->RunOffline(robot));
    EXPECT_EQ(std::string(kFresh) + "!", ReadBytes(fresh));
    EXPECT_EQ(kDownloaded, ReadBytes(again));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Offline indicator QUELD-12A/B configuration", ""),
                                        Line(INFO, "", "user break")}),
              s_p->Lines());
    EXPECT_EQ("", s_p->Received());

    // The file saved loads into a display through the tester's upload.
    s_p->Reset();
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_UPLOAD, {"wait dialog \"Otev*\"", "filename \"" + again + "\""}));
    EXPECT_EQ(Line(OK, "", "upload configuration finished"), s_p->Lines().back());
    EXPECT_NE(std::string::npos, s_p->Received().find(kDownloaded));
    for (const std::string& p : {fresh, again, down, big, zero}) DeleteFileA(p.c_str());
}

// Queld12ATKit and Queld12BTKit loaded as Quillan loads them (the test
// host), against the simulated /T display on COM13, with the operator robot
// on their dialogs: the setup's Rask command and "!", the current
// configuration, the running light's frames and the answers' fields, the
// manual bargraphs' frames, the offline files; every byte checked in what
// the display received.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/hexbytes.h"
#include "tests/queldrig_host/queld_t_bench.h"
#include "testers/queld/queldrig/queldrig.h"

namespace {

using vorktest::AfterIdentify;
using vorktest::Line;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::WriteBytes;
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, CONFIG = 0x74;

std::string Bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int c : b) s += static_cast<char>(c);
    return s;
}

using Bargraf = queldtest::TBench;

}  // namespace

class Queld12AT : public ::testing::Test
{
protected:
    static Bargraf* s_p;
    static void SetUpTestSuite() { s_p = new Bargraf("Queld12ATKit.test", "QUELD-12A/T"); }
    static void TearDownTestSuite()
    {
        delete s_p;
        s_p = nullptr;
    }
    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        s_p->Reset();
    }
};
Bargraf* Queld12AT::s_p = nullptr;

// "57600" and "Set": the Rask command with 09, "!", the lines with the baud
// rate and even parity; the full test then goes on to the display test.
// Not confirmed: message 54; Cancel: "*"; the close box: nothing.
TEST_F(Queld12AT, Setup)
{
    const std::string kSetup = "wait dialog \"Indicator settings (RASK-ID)\"";
    s_p->Script("%0000000400\r");
    EXPECT_EQ(QUELD_SETUP_DONE, s_p->Run(QUELD_TEST_SETUP, {kSetup, "expect 32771 \"QUELD-12A/T\"",
                                                            "expect 32770 \"1.03\"", "expect 32772 \"2400\"",
                                                            "select 32772 \"5760*\"", "click 32773", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Indicator QUELD-12A/T configuration", ""),
                                        Line(CONFIG, "", "indicator configuration: 57600 Bd, parita sudá (EVEN)"),
                                        Line(OK, "", "indicator configuration has been succesfully finished")}),
              s_p->Lines());
    EXPECT_EQ("??%0000000900\r!", AfterIdentify(s_p->Received()));
    EXPECT_EQ("%0000000900\r", s_p->Stored());

    struct
    {
        const char* name;
        const char* module;
        std::vector<std::string> robot;
        int result;
        std::string line, sent;
    } cases[] = {
        {"not confirmed",
         "storeanswer off",
         {kSetup, "select 32772 \"960*\"", "click 32773", "wait-gone"},
         QUELD_DONE,
         Line(ERR, "", "indicator configuration error"),
         "??%0000000600\r!"},
        {"cancelled", "qmark on", {kSetup, "click 2", "wait-gone"}, QUELD_DONE, Line(ERR, "", "user break"), "??*"},
        {"closed", "qmark on", {kSetup, "close", "wait-gone"}, QUELD_DONE, Line(ERR, "", "user break"), "??"},
    };
    for (const auto& c : cases)
    {
        s_p->Reset({c.module});
        EXPECT_EQ(c.result, s_p->Run(QUELD_TEST_SETUP, c.robot)) << c.name;
        EXPECT_EQ(c.line, s_p->Lines().back()) << c.name;
        EXPECT_EQ(c.sent, AfterIdentify(s_p->Received())) << c.name;
    }

    // A stored speed code outside the list leaves no speed chosen: "Set"
    // writes nothing (message 60) and the dialog stays for a choice.
    s_p->Reset();
    s_p->Script("%0000000A00\r");
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP, {kSetup, "expect 32772 \"\"", "click 32773",
                                          "answer ok \"Configuration write error!\"",
                                          "use dialog \"Indicator settings (RASK-ID)\"", "select 32772 \"240*\"",
                                          "click 32773", "wait-gone"}));
    EXPECT_EQ("??%0000000400\r!", AfterIdentify(s_p->Received()));
}

// The current configuration: the Rask record's speed, 38400 without one;
// the display leaves setup mode.
TEST_F(Queld12AT, CurrentConfiguration)
{
    const struct
    {
        const char* script;
        const char* baud;
    } cases[] = {{"", "38400"}, {"%0000000100\r", "300"}, {"%0000000A00\r", "2400"}};
    for (const auto& c : cases)
    {
        s_p->Reset();
        s_p->Script(c.script);
        EXPECT_EQ(QUELD_DONE,
                  s_p->Run(QUELD_TEST_SHOW, {"wait dialog \"Current indicator configuration\"",
                                             std::string("expect 32845 \"") + c.baud + "\"", "click 1", "wait-gone"}))
            << c.script;
        EXPECT_EQ("??*", AfterIdentify(s_p->Received())) << c.script;
        EXPECT_TRUE(s_p->Lines().empty());
    }
}

// The running light at the display's speed: its first frames, then the
// fields of a plain status, of resets (status 00), of an error (13) and of
// silence.
TEST_F(Queld12AT, DisplayTest)
{
    const std::string kTest = "wait dialog \"Indicator test\"";
    struct
    {
        const char* name;
        std::vector<std::string> module, robot;
    } cases[] = {
        {"plain status",
         {"statusbyte 20", "counters 7 9"},
         {kTest, "expect 32805 \"7\"", "expect 32806 \"9\"", "expect 32809 \"0\"", "expect 32821 \"0\"",
          "expect 32843 \"0\"", "click 32802", "wait-gone"}},
        {"resets and inputs",
         {"statusbyte 03"},
         // (The count grows with every poll: at least two digits, however
         // late the robot reads it.)
         {kTest, "expect 32843 \"??*\"", "expect 32809 \"1\"", "expect 32821 \"1\"", "click 32802", "wait-gone"}},
        {"error", {"statusbyte 13"}, {kTest, "expect 32805 \"Err\"", "expect 32843 \"Err\"", "close", "wait-gone"}},
        {"silence",
         {"answer off"},
         {kTest, "expect 32805 \"- - -\"", "expect 32843 \"- - -\"", "click 32802", "wait-gone"}},
    };
    for (const auto& c : cases)
    {
        s_p->Reset({"frame 4"});
        for (const std::string& m : c.module) s_p->Reset({"frame 4", m});
        s_p->Script("%0000000800\r");
        EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_DISPLAY, c.robot)) << c.name;
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "Inidcator test", ""),
                                            Line(INFO, "", "indicator test has been finished")}),
                  s_p->Lines())
            << c.name;
        const std::string rx = AfterIdentify(s_p->Received());
        EXPECT_EQ(0u, rx.find("??*" + Bytes({1, 0, 0, 0xFF, 3, 0, 0, 0xFF}))) << c.name;
        const std::vector<std::string> line = s_p->LineSettings();
        ASSERT_FALSE(line.empty()) << c.name;
        EXPECT_EQ("2400-8N1", line.front()) << c.name;
        EXPECT_TRUE(queldtest::HasSetting(line, "38400-8E1")) << c.name << ": the indicator's line with even parity";
        // The light's seventh step carries into the second byte.
        if (c.module[0] == "statusbyte 03")
        {
            EXPECT_NE(std::string::npos, rx.find(Bytes({0x7F, 0, 0, 0xFF, 0xFF, 1, 0, 0xFF}))) << c.name;
        }
    }
}

// The manual bargraph opens with every segment off and sends each switched
// segment; Escape closes it and sends nothing.
TEST_F(Queld12AT, ManualBargraph)
{
    s_p->Reset({"frame 4"});
    s_p->Script("%0000000800\r");
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_MANUAL,
                                   {"wait dialog \"Manual indicator setting\"", "expect 32796 \"00 00 00\"",
                                    "use control 4000", "post-click 1", "use dialog \"Manual indicator setting\"",
                                    "expect 32796 \"01 00 00\"", "key 0 escape", "wait-gone"}));
    EXPECT_EQ("??*" + Bytes({0, 0, 0, 0xFF, 1, 0, 0, 0xFF}), AfterIdentify(s_p->Received()));
    EXPECT_TRUE(s_p->Lines().empty());
}

// The offline dialog saves the /T form (13 bytes); loading and saving again
// gives the same bytes.  No speed: nothing is saved.  A file over 255
// bytes is refused.  The line "user break" always ends the test.
TEST_F(Queld12AT, OfflineFiles)
{
    const std::string first = TempPath("q12at-first.queld"), second = TempPath("q12at-second.queld"),
                      big = TempPath("q12at-big.queld"), bad = TempPath("q12at-bad.queld");
    DeleteFileA(first.c_str());
    DeleteFileA(second.c_str());
    ASSERT_TRUE(WriteBytes(big, "%0000000300\r!" + std::string(250, '\r')));
    ASSERT_TRUE(WriteBytes(bad, "%0000000C00\r!"));
    const std::string kOffline = "use dialog \"Offline indicator settings (RASK-ID)\"";
    EXPECT_EQ(QUELD_DONE, s_p->RunOffline({"wait dialog \"Offline indicator settings (RASK-ID)\"",
                                           "expect 32850 \"2400\"",
                                           "select 32850 \"1920*\"",
                                           "click 32852",
                                           "wait dialog \"Ulo*\"",
                                           "filename \"" + first + "\"",
                                           "answer ok \"File has been succesfully saved.\"",
                                           kOffline,
                                           "click 32851",
                                           "wait dialog \"Otev*\"",
                                           "filename \"" + big + "\"",
                                           "answer ok \"File read error!\"",
                                           kOffline,
                                           "expect 32850 \"19200\"",
                                           "click 32851",
                                           "wait dialog \"Otev*\"",
                                           "filename \"" + first + "\"",
                                           kOffline,
                                           "expect 32850 \"19200\"",
                                           "click 32852",
                                           "wait dialog \"Ulo*\"",
                                           "filename \"" + second + "\"",
                                           "answer ok \"File has been succesfully saved.\"",
                                           kOffline,
                                           "click 32851",
                                           "wait dialog \"Otev*\"",
                                           "filename \"" + bad + "\"",
                                           kOffline,
                                           "expect 32850 \"\"",
                                           "click 32852",
                                           "wait dialog \"Ulo*\"",
                                           "filename \"" + TempPath("q12at-none.queld") + "\"",
                                           "answer ok \"Configuration write error!\"",
                                           kOffline,
                                           "click 2",
                                           "wait-gone"}));
    EXPECT_EQ("%0000000700\r!", ReadBytes(first));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    EXPECT_EQ("(missing)", ReadBytes(TempPath("q12at-none.queld")));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Offline display QUELD-12A/T configuration", ""),
                                        Line(INFO, "", "user break")}),
              s_p->Lines());
    EXPECT_EQ("", s_p->Received());
    for (const std::string& p : {first, second, big, bad}) DeleteFileA(p.c_str());
}

// The twin with two bargraphs: its own messages and dialog numbers, frames
// of seven bytes.
class Queld12BT : public ::testing::Test
{
protected:
    static Bargraf* s_p;
    static void SetUpTestSuite() { s_p = new Bargraf("Queld12BTKit.test", "QUELD-12B/T"); }
    static void TearDownTestSuite()
    {
        delete s_p;
        s_p = nullptr;
    }
    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        s_p->Reset({"frame 7"});
    }
};
Bargraf* Queld12BT::s_p = nullptr;

TEST_F(Queld12BT, FullTestAndBargraphs)
{
    s_p->Script("%0000000800\r");
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_FULL, {"wait dialog \"Indicator settings (RASK-ID)\"", "select 32772 \"3840*\"",
                                         "click 32773", "wait-gone", "wait dialog \"Indicator test\"",
                                         "expect 32805 \"0\"", "click 32802", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{
                  Line(INFO, "Inidcator full test", ""), Line(INFO, "Inidcator QUELD-12B/T configuration", ""),
                  Line(CONFIG, "", "indicator configuration: 38400 Bd, parita sudá (EVEN)"),
                  Line(OK, "", "indicator configuration has been succesfully finished"),
                  Line(INFO, "Inidcator test", ""), Line(INFO, "", "indicator test has been finished")}),
              s_p->Lines());
    EXPECT_EQ(0u, AfterIdentify(s_p->Received()).find("??%0000000800\r!*" + Bytes({1, 0, 0, 1, 0, 0, 0xFF})));

    s_p->Reset({"frame 7"});
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_MANUAL,
                                   {"wait dialog \"Manual indicator setting\"", "expect 32796 \"00 00 00 00 00 00\"",
                                    "use control 4001", "post-click 1", "use dialog \"Manual indicator setting\"",
                                    "expect 32796 \"00 00 00 01 00 00\"", "key 0 escape", "wait-gone"}));
    EXPECT_EQ("??*" + Bytes({0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 1, 0, 0, 0xFF}), AfterIdentify(s_p->Received()));
}

// Queld1539TKit and Queld14ATKit loaded as Quillan loads them (the test
// host), against the simulated /T display on COM13, with the operator robot
// on their dialogs: the setup's Rask command, the current configuration,
// the test strings and the ramp's or the poll's frames, the manual
// brightness, the offline files; every byte checked in what the display
// received.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/queldrig_host/queld_t_bench.h"
#include "testers/queld/queldrig/queldrig.h"

namespace {

using vorktest::AfterIdentify;
using vorktest::Line;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::WriteBytes;
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, CONFIG = 0x74;

using Digits = queldtest::TBench;

}  // namespace

// The supported models of both, no display needed.
TEST(QueldDigitTLibraries, SupportedModels)
{
    CHostPlugin a, b;
    CTest *p = nullptr, *q = nullptr;
    queldtest::LoadTwins(a, "Queld1539TKit.test", b, "Queld14ATKit.test", &p, &q);
    if (HasFatalFailure()) return;
    EXPECT_EQ(15, p->GetSupportedTestCount());
    EXPECT_STREQ("QUELD-39/T", p->GetSupportedTest(14));
    EXPECT_EQ(nullptr, p->GetSupportedTest(15));
    EXPECT_EQ(1, p->IsSupportedTest("quelD-26/t"));
    EXPECT_EQ(2, q->GetSupportedTestCount());
    EXPECT_EQ(nullptr, q->GetSupportedTest(2));
    EXPECT_STREQ("QUELD-14A/T", q->GetModuleName());
    EXPECT_STREQ("Do tou really want to quit the test?", q->GetMessageA(138));
    EXPECT_STREQ("user break", q->GetMessageA(5)) << "the tester's texts behind the kit's";
    EXPECT_STREQ("", q->GetDialogControlName(2072, 1));
}

class Queld1539T : public ::testing::Test
{
protected:
    static Digits* s_p;
    static void SetUpTestSuite() { s_p = new Digits("Queld1539TKit.test", "QUELD-25A/T"); }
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
Digits* Queld1539T::s_p = nullptr;

// A count of 17 is refused with nothing sent; 5 digits at 9600 write
// "%0005000600" CR and "!"; 16 digits are written as 00 and reported as
// address 0, with even parity.
TEST_F(Queld1539T, Setup)
{
    const std::string kSetup = "wait dialog \"Display settings (RASK-ID)\"";
    s_p->Script("%0004000800\r");
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP, {kSetup, "expect 32774 \"QUELD-25A/T\"", "expect 32776 \"4\"",
                                          "expect 32775 \"38400\"", "settext 32776 \"17\"", "click 32777",
                                          "answer ok \"Number of digits:*\"", "use " + kSetup.substr(5),
                                          "settext 32776 \"5\"", "select 32775 \"960*\"", "click 32777", "wait-gone"}));
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Display QUELD-25A/T configuration", ""),
                                  Line(CONFIG, "", "display configuration: adresa 5; 9600 Bd, parita sudá (EVEN)"),
                                  Line(OK, "", "display configuration has been finished")}),
        s_p->Lines());
    EXPECT_EQ("??%0005000600\r!", AfterIdentify(s_p->Received()));

    s_p->Reset();
    s_p->Script("%0005000600\r");
    EXPECT_EQ(QUELD_SETUP_DONE, s_p->Run(QUELD_TEST_SETUP, {kSetup, "expect 32776 \"5\"", "expect 32775 \"9600\"",
                                                            "settext 32776 \"16\"", "click 32777", "wait-gone"}));
    EXPECT_EQ(Line(CONFIG, "", "display configuration: adresa 0; 9600 Bd, parita sudá (EVEN)"), s_p->Lines()[1]);
    EXPECT_EQ("??%0000000600\r!", AfterIdentify(s_p->Received()));
    s_p->Reset();
    s_p->Script("%0000000600\r");
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_SETUP, {kSetup, "expect 32776 \"16\"", "close", "wait-gone"}));
    EXPECT_EQ(Line(ERR, "", "user break"), s_p->Lines().back());
    EXPECT_EQ("??", AfterIdentify(s_p->Received())) << "the close box sends nothing";
}

// The display test on 4 digits at 38400: five characters and LF per test
// string, a leading point and a character that would end a frame taken
// out, the brightness ramp's frames, the quit question.
TEST_F(Queld1539T, DisplayTest)
{
    s_p->Reset({"answer 1 00"});
    s_p->Script("%0004000800\r");
    const std::string kTest = "use dialog \"Display test\"";
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_DISPLAY, {"wait dialog \"Display test\"",
                                                        "expect 32791 \"1.234\"",
                                                        "expect-disabled 32795",
                                                        "settext 32791 \".1\xCB\x99"
                                                        "2\"",
                                                        "expect 32791 \"12\"",
                                                        "click 32792",
                                                        "expect 32791 \"56.78\"",
                                                        "click 32792",
                                                        "expect 32791 \"000.0\"",
                                                        "expect 32792 \"Next test\"",
                                                        "click 32792",
                                                        "expect 32791 \"    .\"",
                                                        "expect 32792 \"Counter test\"",
                                                        "click 32792",
                                                        "expect 32792 \"End\"",
                                                        "expect 32794 \"1?\"",
                                                        "click 32792",
                                                        "answer cancel \"Do you really want to quit the test?\"",
                                                        kTest,
                                                        "click 32792",
                                                        "answer ok \"Do you really want to quit the test?\"",
                                                        "wait-gone"}));
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Display test", ""), Line(INFO, "", "display test has been finished")}),
        s_p->Lines());
    const std::string rx = AfterIdentify(s_p->Received());
    // (The robot's text setting notifies the field's change once more: "12"
    // goes twice.)
    EXPECT_EQ(0u, rx.find("??*1.234\n12   \n")) << rx;
    EXPECT_NE(std::string::npos, rx.find("12   \n56.78\n000.0\n    .\n8888.")) << rx;
    const char ramp[] =
        "8888.\x00\xFF"
        "8888.\x01\xFF"
        "8888.\x02\xFF";
    EXPECT_NE(std::string::npos, rx.find(std::string(ramp, sizeof ramp - 1))) << rx;
    // The service mode's line, then the display's own: 38400 Bd, even parity.
    const std::vector<std::string> line = s_p->LineSettings();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ("2400-8N1", line.front());
    EXPECT_TRUE(queldtest::HasSetting(line, "38400-8E1"));
}

// The manual brightness: all digits blanked, a move of the trackbar sends
// its frame.
TEST_F(Queld1539T, ManualBrightness)
{
    s_p->Reset({"answer 1 00"});
    s_p->Script("%0003000800\r");
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_MANUAL,
                       {"wait dialog \"Manual text setting\"", "expect 32788 \"Brightness: 10\"", "key 32787 right",
                        "expect 32788 \"Brightness: 11\"", "key 0 escape", "wait-gone"}));
    EXPECT_EQ(std::string("??*\"00T\\00\\00\\00\r888.\x0B\xFF", 23), AfterIdentify(s_p->Received()));
}

// Show: the Rask record's speed and digit count (0 read as 16; without a
// record 38400 and 4).  Offline: a fresh dialog saves 16 digits at 2400;
// what it saved loads back.
TEST_F(Queld1539T, ShowAndOffline)
{
    const struct
    {
        const char* script;
        const char* baud;
        const char* count;
    } cases[] = {{"%0005000600\r", "9600", "5"}, {"%0000000800\r", "38400", "16"}, {"", "38400", "4"}};
    for (const auto& c : cases)
    {
        s_p->Reset();
        s_p->Script(c.script);
        EXPECT_EQ(QUELD_DONE,
                  s_p->Run(QUELD_TEST_SHOW,
                           {"wait dialog \"Current display settings\"", std::string("expect 32800 \"") + c.baud + "\"",
                            std::string("expect 32802 \"") + c.count + "\"", "click 1", "wait-gone"}));
        EXPECT_EQ("??*", AfterIdentify(s_p->Received()));
    }
    const std::string file = TempPath("q1539t.queld");
    DeleteFileA(file.c_str());
    const std::string kOffline = "use dialog \"Offline display settings (RASK-ID)\"";
    s_p->Reset();
    EXPECT_EQ(
        QUELD_DONE,
        s_p->RunOffline({"wait dialog \"Offline display settings (RASK-ID)\"", "expect 32806 \"16\"",
                         "expect 32805 \"2400\"", "click 32808", "wait dialog \"Ulo*\"", "filename \"" + file + "\"",
                         "answer ok \"File has been succesfully saved.\"", kOffline, "settext 32806 \"7\"",
                         "select 32805 \"5760*\"", "click 32807", "wait dialog \"Otev*\"", "filename \"" + file + "\"",
                         kOffline, "expect 32806 \"16\"", "expect 32805 \"2400\"", "click 2", "wait-gone"}));
    EXPECT_EQ("%0000000400\r!", ReadBytes(file));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Offline display QUELD-25A/T configuration", ""),
                                        Line(INFO, "", "user break")}),
              s_p->Lines());

    // A loaded speed code outside the list leaves no speed chosen: the save
    // is refused (message 190) and the file is left as it was.
    ASSERT_TRUE(WriteBytes(file, "%0005000A00\r!"));
    s_p->Reset();
    EXPECT_EQ(QUELD_DONE, s_p->RunOffline({"wait dialog \"Offline display settings (RASK-ID)\"", "click 32807",
                                           "wait dialog \"Otev*\"", "filename \"" + file + "\"", kOffline,
                                           "expect 32805 \"\"", "click 32808", "answer ok \"Configuration write error!\"",
                                           kOffline, "click 2", "wait-gone"}));
    EXPECT_EQ("%0005000A00\r!", ReadBytes(file));
    DeleteFileA(file.c_str());
}

class Queld14AT : public ::testing::Test
{
protected:
    static Digits* s_p;
    static void SetUpTestSuite() { s_p = new Digits("Queld14ATKit.test", "QUELD-14A/T"); }
    static void TearDownTestSuite()
    {
        delete s_p;
        s_p = nullptr;
    }
    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        s_p->Reset({"frame 21"});
    }
};
Digits* Queld14AT::s_p = nullptr;

// Setup without a digit count, its result line filled parity first; the
// display test's 20-character strings without end and the status poll;
// test 4 "not supported".
TEST_F(Queld14AT, SetupTestAndNoManual)
{
    s_p->Script("%0000000800\r");
    EXPECT_EQ(QUELD_SETUP_DONE, s_p->Run(QUELD_TEST_SETUP, {"wait dialog \"Display settings\"",
                                                            "select 32775 \"5760*\"", "click 32776", "wait-gone"}));
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Display configuration QUELD-14A/T", ""),
                                  Line(CONFIG, "", "display configuration: address 0; 57600 Bd, parity sudá (EVEN)"),
                                  Line(OK, "", "display configuration has been succesfully finished")}),
        s_p->Lines());
    EXPECT_EQ("??%0000000900\r!", AfterIdentify(s_p->Received()));

    s_p->Reset({"frame 21", "statusbyte 00", "counters 3 4"});
    s_p->Script("%0000000800\r");
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_DISPLAY,
                       {"wait dialog \"Display test\"", "expect 32791 \"1.2341.2341.2341.234\"", "click 32792",
                        "click 32792", "click 32792", "click 32792", "expect 32792 \"End\"", "expect 32795 \"3\"",
                        "expect 32796 \"4\"", "expect 32803 \"??\"", "key 0 escape", "wait-gone"}));
    const std::string rx = AfterIdentify(s_p->Received());
    EXPECT_EQ(0u, rx.find("??*1.2341.2341.2341.23456.7856.7856.7856.78000.0000.0000.0000.0    .    .    .    ."
                          "----.----.----.----.\xFF"))
        << rx;
    const std::vector<std::string> line = s_p->LineSettings();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ("2400-8N1", line.front());
    EXPECT_TRUE(queldtest::HasSetting(line, "38400-8E1")) << "the display's line with even parity";

    s_p->Reset();
    EXPECT_EQ(QUELD_NOT_SUPPORTED, s_p->Run(QUELD_TEST_MANUAL, {}));
    EXPECT_TRUE(s_p->Lines().empty());
}

// A language file whose sections and items stand in another order than the
// kit's tables (highest identifier first, the dialogs before the messages)
// and whose result line puts the parity between the address and the baud
// rate, where the kit fills it first: every text is found by its
// identifier, and the line is filled by the marks' kinds.  The built-in texts come back once the file is closed.
TEST_F(Queld14AT, ReorderedLanguageFile)
{
    // The library's "lang" folder, beside it (a name of this test's own).
    const std::string lang = vorktest::PluginDir("queld") + "lang", name = "queld14at-reordered.lang";
    CreateDirectoryA(lang.c_str(), nullptr);
    ASSERT_TRUE(WriteBytes(lang + "\\" + name,
                           "<TesterLanguage language=\"Reordered\">\r\n"
                           "<Dialog>\r\n"
                           "<DialogItem ID=\"2072\" text=\"Test displeje\" />\r\n"
                           "<DialogItem ID=\"2070\" text=\"Nastaveni displeje\">\r\n"
                           "<ControlItem ID=\"32779\" text=\"Rychlost [Bd]:\" />\r\n"
                           "<ControlItem ID=\"32776\" text=\"Nastavit\" />\r\n"
                           "</DialogItem>\r\n"
                           "</Dialog>\r\n"
                           "<Message>\r\n"
                           "<MessageItem ID=\"123\" text=\"konfigurace dokoncena\" />\r\n"
                           "<MessageItem ID=\"122\" text=\"adresa %d, parita %s, %d Bd\" />\r\n"
                           "<MessageItem ID=\"121\" text=\"Konfigurace displeje %s\" />\r\n"
                           "</Message>\r\n"
                           "</TesterLanguage>\r\n"));
    CTest* p = s_p->Object();
    struct Restore
    {
        CTest* p;
        std::string folder, name;
        ~Restore()
        {
            p->SetLanguageFile("");
            p->LanguageFileClose();
            p->LanguageFileOpen();
            DeleteFileA((folder + "\\" + name).c_str());
            RemoveDirectoryA(folder.c_str());  // when no other file is in it
        }
    } restore{p, lang, name};
    ASSERT_EQ(1, p->SetLanguageFile(name.c_str()));
    p->LanguageFileClose();
    ASSERT_EQ(1, p->LanguageFileOpen());
    EXPECT_STREQ("Test displeje", p->GetDialogName(2072));
    EXPECT_STREQ("Do tou really want to quit the test?", p->GetMessageA(138)) << "a text the file lacks";

    s_p->Script("%0000000800\r");
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP, {"wait dialog \"Nastaveni displeje\"", "expect 32776 \"Nastavit\"",
                                          "expect 32779 \"Rychlost [Bd]:\"", "expect 32777 \"Module:\"",
                                          "select 32775 \"5760*\"", "click 32776", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Konfigurace displeje QUELD-14A/T", ""),
                                        Line(CONFIG, "", "adresa 0, parita sudá (EVEN), 57600 Bd"),
                                        Line(OK, "", "konfigurace dokoncena")}),
              s_p->Lines());
    EXPECT_EQ("??%0000000900\r!", AfterIdentify(s_p->Received()));

    p->SetLanguageFile("");
    p->LanguageFileClose();
    p->LanguageFileOpen();
    EXPECT_STREQ("display configuration: address %d; %d Bd, parity %s", p->GetMessageA(122));
}

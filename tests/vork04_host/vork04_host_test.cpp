// Vork04Kit loaded as Quillan loads it (the test host), against the
// simulated VORK-04 module on COM10, the robot answering the start dialog
// and a driver playing the operator's signals from the dialog's state: the
// library's texts, the setup with its counter modes, the view, the module
// test (passed, cross-talk, two binary inputs together), the manual
// reading and the offline editor.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "testers/vork/vork04kit/resource.h"
#include "testers/vork/vork04kit/vork04kit.h"
#include "tests/support/hexbytes.h"
#include "tests/vork04_host/vork04_fixture.h"
#include "tests/vork_host/vork04_operator.h"
#include "tests/vork_host/vork_session.h"

namespace {

using vorktest::kStartDialog;
using vorktest::Line;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::VorkDir;
using vorktest::WithSum;
using vorktest::WriteBytes;

const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, CONFIG = 0x74;
const char kSetup[] = "wait dialog \"VORK-04 settings\"";
const char kTestDialog[] = "wait dialog \"VORK-04 test\"";

// The ten counter-mode records of the defaults, as the field shows them.
std::string DefaultCounters(const std::string& address)
{
    std::string t;
    for (const char* block : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "C"})
        t += "@" + address + "M0" + block + "0A0A<CR>";
    return t;
}

}  // namespace

// The exports and the text lookups, no module needed.
TEST(Vork04Library, ConstantsAndTexts)
{
    CHostPlugin kit;
    ASSERT_EQ(1, kit.Load((VorkDir() + "Vork04Kit.test").c_str()));
    EXPECT_EQ(19286, kit.GetTestInstanceID());
    CTest* p = kit.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("VORK-04", p->GetModuleName());
    for (const char* name : {"VORK-04", "vork-04"}) EXPECT_EQ(1, p->IsSupportedTest(name)) << name;
    for (const char* name : {"VORK-01", ""}) EXPECT_EQ(0, p->IsSupportedTest(name)) << name;
    EXPECT_EQ(nullptr, p->GetSupportedTest(2));
    EXPECT_STREQ("user break", p->GetMessageA(7));  // the tester's
    EXPECT_STREQ("Inputs X12 up to X15 counter - min. lower pulse width (L):\n\n\texpected value is from 1 to 255\n\n"
                 "Command entry can not continue!",
                 p->GetMessageA(168));
    EXPECT_STREQ("", p->GetDialogControlName(2070, 5));
    EXPECT_STREQ("Binary input X12 up to X15:", p->GetDialogControlName(2088, 32952));
    EXPECT_STREQ("Port settings", p->GetDialogName(2001));
}

class Vork04Plugin : public Vork04Bench
{};

// Checksum mode: the counter text regenerated from the script has no
// checksums, so "Set" opens the counter-mode editor, whose "Set" adds them;
// then the script is written back as it stood.  A block's edge and widths
// changed in the editor, a width of 256 refused.
TEST_F(Vork04Plugin, SetupWithItsCounterModes)
{
    std::string counters;
    for (const char* block : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "C"})
        counters += WithSum(std::string("@02M0") + block + "0A0A");
    const std::string script = "%00020A0640\r" + WithSum("%02W0000") + counters;
    Script(script);
    EXPECT_EQ(VORK_SETUP_DONE,
              Run(VORK_TEST_SETUP, {kStartDialog, "wait-gone", kSetup, "expect 32774 VORK-04", "expect 32779 2",
                                    "expect-checked 32770", "expect 32789 \"" + DefaultCounters("02") + "\"",
                                    "click 32780", "answer ok \"Counters mode setting contains errors.*\"",
                                    "wait dialog \"Counters mode settings\"", "click 32915", "wait-gone", kSetup,
                                    "click 32780", "wait-gone"}));
    EXPECT_EQ(script, StoredScript());
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Module VORK-04 configuration", ""),
                                        Line(CONFIG, "", "VORK configuration: address 2; 9600 Bd, parity žádná (NO)"),
                                        Line(OK, "", "VORK configuration has been succesfully finished")}),
              Lines());

    Script("%00000A0400\r%00W0000\r");
    std::string edited = DefaultCounters("00");
    edited.replace(edited.find("@00M010A0A"), 10, "@00M81140F");
    s_pBench->Window().m_aLines.clear();
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, {kStartDialog,
                                                     "wait-gone",
                                                     kSetup,
                                                     "expect 32789 \"" + DefaultCounters("00") + "\"",
                                                     "click 32790",
                                                     "wait dialog \"Counters mode settings\"",
                                                     "select 32888 1",
                                                     "settext 32889 \"256\"",
                                                     "click 32915",
                                                     "answer ok \"Input X1 counter - min. upper pulse width (H):*\"",
                                                     "settext 32889 \"20\"",
                                                     "settext 32890 \"15\"",
                                                     "click 32915",
                                                     "wait-gone",
                                                     kSetup,
                                                     "expect 32789 \"" + edited + "\"",
                                                     "click 32780",
                                                     "wait-gone"}));
    std::string stored = edited;
    for (size_t at = stored.find("<CR>"); at != std::string::npos; at = stored.find("<CR>")) stored.replace(at, 4, "\r");
    EXPECT_EQ("%00000A0400\r%00W0000\r" + stored, StoredScript());
}

// The counter-mode editor builds for the address field cut to 8 bits (300
// gives 2C); "Set" of the setup refuses 300 all the same.
TEST_F(Vork04Plugin, CounterEditorOnTheAddressCutTo8Bits)
{
    Script("%00000A0400\r%00W0000\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, {kStartDialog, "wait-gone", kSetup, "settext 32779 \"300\"",
                                               "click 32790", "wait dialog \"Counters mode settings\"", "click 32915",
                                               "wait-gone", kSetup, "expect 32789 \"" + DefaultCounters("2C") + "\"",
                                               "click 32780", "answer ok \"Address:*\"", "click 2", "wait-gone"}));
}

// A block the handed text does not name has no edge chosen: with its
// widths filled in it counts falling edges (edge digit 0), whatever the
// blocks named count.
TEST_F(Vork04Plugin, CounterEditorBlocksWithoutAnEdge)
{
    Script("%00000A0400\r%00W0000\r");
    std::vector<std::string> script = {kStartDialog, "wait-gone", kSetup, "settext 32789 \"@00M810A0A<CR>\"",
                                       "click 32790", "wait dialog \"Counters mode settings\"",
                                       "expect 32888 rising"};
    for (int block = 0; block < 10; ++block)
        if (block != 1)
            for (int field : {32886, 32887}) script.push_back("settext " + std::to_string(field + 3 * block) + " \"10\"");
    std::string expect = DefaultCounters("00");
    expect.replace(expect.find("@00M010A0A"), 10, "@00M810A0A");
    for (const std::string& step : {std::string("click 32915"), std::string("wait-gone"), std::string(kSetup),
                                    "expect 32789 \"" + expect + "\"", std::string("click 2"),
                                    std::string("wait-gone")})
        script.push_back(step);
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, script));
}

// The view: 255 is the module without an answer, 0 a delay like any other.
TEST_F(Vork04Plugin, ViewShowsTheStoredConfiguration)
{
    Script("%0001FF0630\r%01W03E8\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SHOW, {kStartDialog, "wait-gone", "wait dialog \"Current configuration\"",
                                              "expect 32875 1", "expect 32876 9600", "expect 32877 \"sudá (EVEN)\"",
                                              "expect 32878 \"without response\"", "expect 32879 1000",
                                              "expect 32881 unused", "click 1", "wait-gone"}));
    Script("%0001000400\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SHOW, {kStartDialog, "wait-gone", "wait dialog \"Current configuration\"",
                                              "expect 32878 0", "click 1", "wait-gone"}));
    EXPECT_TRUE(Lines().empty());
}

// The module test driven by the operator's signals: each counting input
// counts five on its turn, each binary input is seen alone: passed.
TEST_F(Vork04Plugin, ModuleTestPasses)
{
    Script("%0000000440\r");  // checksum mode: commands and replies carry theirs
    Module({"counter 3 65533"});  // counts through the wrap
    {
        vorktest::Vork04Operator op([](const std::string& l) { s_pBench->Module().Ok(l); }, false, -1);
        EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 60000",
                                                    "expect 32963 \"Test has been finished\"", "expect-enabled 1",
                                                    "expect 32973 2", "click 32961", "wait dialog \"Test result help\"",
                                                    "expect 33013 \"- test failed\"", "click 1", "wait-gone",
                                                    "use dialog \"VORK-04 test\"", "click 1", "wait-gone"}));
    }
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(OK, "", "VORK test has been succesfully finished")}),
              Lines());
    EXPECT_NE(std::string::npos, ReceivedAfterRead().find(WithSum("@00P00"))) << ReceivedAfterRead();
}

// Pulses on X0 that reach counter 1 fail X1 when its turn comes, though it
// then counts five; X9 and X10 seen only together fail both.
TEST_F(Vork04Plugin, ModuleTestFailsOnCrossTalkAndTwoInputsTogether)
{
    Script("%0000000400\r");
    for (const auto& [crossTalk, pair] : {std::pair<bool, int>{true, -1}, std::pair<bool, int>{false, 9}})
    {
        s_pBench->Window().m_aLines.clear();
        vorktest::Vork04Operator op([](const std::string& l) { s_pBench->Module().Ok(l); }, crossTalk, pair);
        vorktest::EndIcons icons("VORK-04 test", "Vork04Kit.test", 32940, 16,
                                 {IDI_VORK04_PASSED, IDI_VORK04_FAILED, IDI_VORK04_UNTESTED, IDI_VORK04_RUNNING},
                                 {32963});
        EXPECT_EQ(VORK_DONE,
                  Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 60000", "wait-gone"}));
        std::vector<int> expect(16, IDI_VORK04_PASSED);
        for (int failed : crossTalk ? std::vector<int>{1} : std::vector<int>{pair, pair + 1})
            expect[static_cast<size_t>(failed)] = IDI_VORK04_FAILED;
        EXPECT_EQ(expect, icons.Take()) << crossTalk << " " << pair;
        EXPECT_EQ(std::vector<std::string>{"Test has been finished"}, icons.Texts());
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "VORK test error")}), Lines())
            << crossTalk << " " << pair;
    }
}

// Closed during the start values: every input untested, "user break".
// The manual reading shows the inputs and counters until it is stopped.
TEST_F(Vork04Plugin, StoppedTestAndManualReading)
{
    Script("%0000000400\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "close", "expect-enabled 1",
                                                "click 1", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "user break")}), Lines());
    s_pBench->Window().m_aLines.clear();
    Module({"input 7 1", "input 8 1", "counter 2 511"});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MANUAL, {kStartDialog, "wait-gone", kTestDialog, "expect-hidden 32961",
                                                "expect 32963 \"Outputs state and counters value*\"",
                                                "expect 32927 1", "expect 32928 1", "expect 32920 0",
                                                "expect 32972 511", "close", "expect-enabled 1", "click 1",
                                                "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK manual test", ""), Line(INFO, "", "user break")}), Lines());
}

// The manual reading shows only readings that are the reply to their
// request: counter 0's reply cut before its CR and counter 1's with a wrong
// checksum leave their fields as they were (empty, and the "-" of the
// counter read next); counter 2's whole reply shows.
// Counters 3 to 7 answer without CR too, so the fields stand still while
// they are looked at.
TEST_F(Vork04Plugin, ManualReadingTakesOnlyWholeReplies)
{
    Script("%0000000440\r");
    Module({"counter 2 7", "reply " + bench::HexWord("@00P00") + " " + bench::HexWord(">0900"),
            "reply " + bench::HexWord("@00P01") + " " + bench::HexWord(">0900" + WithSum(">0A00").substr(5)),
            "reply " + bench::HexWord("@00P03") + " " + bench::HexWord(">0100"),
            "reply " + bench::HexWord("@00P04") + " " + bench::HexWord(">0100"),
            "reply " + bench::HexWord("@00P05") + " " + bench::HexWord(">0100")});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MANUAL, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000",
                                                "expect 32972 7", "expect 32970 \"\"", "expect 32971 -", "close",
                                                "expect-enabled 1", "click 1", "wait-gone"}));
}

// A reply that comes after its wait: the module keeps back its answer to
// the first start read of X3 (9) and sends it once the test has been
// stopped, while the dialog waits for the operator; by then X0's counter
// is 5.  "Again" drops it: X0's start reading is 5, not the late 9, so X0
// stays on its turn instead of failing as if its counter had moved.
TEST_F(Vork04Plugin, ModuleTestDropsALateReply)
{
    Script("%0000000400\r");
    Module({"counter 0 7", "counter 3 9", "hold " + bench::HexWord("@00P03")});
    int icon = 0;
    std::thread operatorHand([&icon] {
        bench::SimControl module;
        if (!module.Open(vorktest::kPort)) return;
        HMODULE kit = GetModuleHandleA("Vork04Kit.test");
        const DWORD start = GetTickCount();
        auto until = [start](const std::function<bool(HWND)>& what) {
            for (; GetTickCount() - start < 90000; Sleep(20))
            {
                HWND h = FindWindowA(nullptr, "VORK-04 test");
                if (h && IsWindowVisible(h) && what(h)) return h;
            }
            return static_cast<HWND>(nullptr);
        };
        auto again = [](HWND h) { return IsWindowEnabled(GetDlgItem(h, 32960)) != 0; };
        HWND h = until(again);  // stopped: the late reply lands while nothing is read
        if (!h) return;
        for (const char* line : {"counter 0 5", "release"}) EXPECT_TRUE(module.Ok(line)) << line;
        PostMessageA(h, WM_COMMAND, 32960, 0);  // Again
        // Stopped again once X0's reading of the second run is shown.
        h = until([&](HWND w) {
            char b[16] = "";
            GetDlgItemTextA(w, 32970, b, sizeof b);
            return again(w) && std::string(b) == "5";
        });
        if (!h) return;
        const LRESULT shown = SendDlgItemMessageA(h, 32940, STM_GETICON, 0, 0);
        for (int r : {IDI_VORK04_PASSED, IDI_VORK04_FAILED, IDI_VORK04_UNTESTED, IDI_VORK04_RUNNING})
            if (shown && reinterpret_cast<HICON>(shown) == LoadIconA(kit, MAKEINTRESOURCEA(r))) icon = r;
        PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000", "expect 32970 7", "close",
                           "expect 32970 5", "close", "wait-gone"});
    operatorHand.join();
    EXPECT_EQ(IDI_VORK04_RUNNING, icon) << "X0's icon (" << IDI_VORK04_FAILED << ": failed)";
}

class Vork04Offline : public Vork04Bench
{};

// The offline editor: the defaults saved, loaded and saved again byte for
// byte; a cut file refused.  Nothing goes to the module.
TEST_F(Vork04Offline, FilesSavedLoadedAndRefused)
{
    const std::string first = TempPath("vork04-first.vork"), second = TempPath("vork04-second.vork"),
                      cut = TempPath("vork04-cut.vork");
    for (const std::string& p : {first, second}) DeleteFileA(p.c_str());
    ASSERT_TRUE(WriteBytes(cut, "%00000A0400\r%00W00"));
    const char kBack[] = "use dialog \"Offline VORK-04 settings\"";
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_OFFLINE, {"wait dialog \"Offline VORK-04 settings\"",
                                                 "check-layout off",  // the system's file dialogs
                                                 "settext 32779 \"3\"",
                                                 "click 32784",
                                                 "wait dialog \"Manual command entry\"",
                                                 "click 32824",
                                                 "click 32831",
                                                 "wait-gone",
                                                 kBack,
                                                 "click 33998",
                                                 "answer ok \"Counters mode setting contains errors.*\"",
                                                 "wait dialog \"Counters mode settings\"",
                                                 "click 32915",
                                                 "wait-gone",
                                                 kBack,
                                                 "click 33998",
                                                 "wait dialog \"Ulo*\"",
                                                 "filename \"" + first + "\"",
                                                 "answer ok \"File has been succesfully saved.\"",
                                                 kBack,
                                                 "click 33997",
                                                 "wait dialog \"Otev*\"",
                                                 "filename \"" + first + "\"",
                                                 kBack,
                                                 "expect 32783 $03X<CR>",
                                                 "click 33998",
                                                 "wait dialog \"Ulo*\"",
                                                 "filename \"" + second + "\"",
                                                 "answer ok \"File has been succesfully saved.\"",
                                                 kBack,
                                                 "click 33997",
                                                 "wait dialog \"Otev*\"",
                                                 "filename \"" + cut + "\"",
                                                 "answer ok \"File read error!\"",
                                                 kBack,
                                                 "expect 32779 3",
                                                 "click 2",
                                                 "wait-gone"}));
    const std::string saved = ReadBytes(first);
    std::string counters = DefaultCounters("03");
    for (size_t at = counters.find("<CR>"); at != std::string::npos; at = counters.find("<CR>")) counters.replace(at, 4, "\r");
    EXPECT_EQ("%00030A0400\r%03W0000\r" + counters + "$03X\r!", saved);
    EXPECT_EQ(saved, ReadBytes(second)) << "loaded and saved unchanged";
    EXPECT_EQ("", Received());
    for (const std::string& p : {first, second, cut}) DeleteFileA(p.c_str());
}

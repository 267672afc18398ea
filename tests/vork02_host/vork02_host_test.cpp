// Vork02Kit loaded as Quillan loads it (the test host), against the
// simulated VORK-02 module on COM10, the robot answering the start dialog:
// the library's constants and texts, the online configuration with its
// counter modes and command builder, the view and the offline editor.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "testers/vork/vork02kit/vork02kit.h"
#include "tests/vork02_host/vork02_fixture.h"
#include "tests/vork_host/vork_session.h"

namespace {

using vorktest::kStartDialog;
using vorktest::Line;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::VorkDir;
using vorktest::WriteBytes;

const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, CONFIG = 0x74;
const char kSetup[] = "wait dialog \"VORK-02 setting\"";
const char kBuilder[] = "wait dialog \"Manual command entry\"";
const char kBackToBuilder[] = "use dialog \"Manual command entry\"";

// A command as the fields show it, with its checksum and "<CR>".
std::string Chk(const std::string& body)
{
    const std::string r = vorktest::WithSum(body);
    return r.substr(0, r.size() - 1) + "<CR>";
}

}  // namespace

// The exports and the text lookups, no module needed.
TEST(Vork02Library, ConstantsAndTexts)
{
    CHostPlugin kit;
    ASSERT_EQ(1, kit.Load((VorkDir() + "Vork02Kit.test").c_str()));
    EXPECT_EQ(19286, kit.GetTestInstanceID());
    CTest* p = kit.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("VORK-02", p->GetModuleName());
    for (const char* name : {"VORK-02", "vork-02", "Vork-02"}) EXPECT_EQ(1, p->IsSupportedTest(name)) << name;
    for (const char* name : {"VORK-01", ""}) EXPECT_EQ(0, p->IsSupportedTest(name)) << name;
    EXPECT_EQ(2, p->GetSupportedTestCount());
    EXPECT_STREQ("VORK-02", p->GetSupportedTest(1));
    EXPECT_EQ(nullptr, p->GetSupportedTest(2));
    EXPECT_STREQ("without response", p->GetMessageA(118));
    EXPECT_STREQ("Module %s configuration", p->GetMessageA(80));
    EXPECT_STREQ("user break", p->GetMessageA(7));  // the tester's
    EXPECT_STREQ("Offline VORK-02 setting", p->GetDialogName(2061));
    EXPECT_STREQ("", p->GetDialogControlName(2040, 32775));
    EXPECT_STREQ("Set", p->GetDialogControlName(2040, 32780));
    EXPECT_STREQ("min. lower pulse width (L):", p->GetDialogControlName(2058, 32913));
    EXPECT_STREQ("Port settings", p->GetDialogName(2001));
}

class Vork02Plugin : public Vork02Bench
{};

// The fields come from the stored script: the counter text regenerated
// with one record per group of equal widths, the start-up relays, the
// other initialisation and the after-watchdog state.  "Set" writes the
// parameter, watchdog and output records, the counter text, the other
// initialisation and the after-watchdog block, then "!".
TEST_F(Vork02Plugin, SetupWritesTheStoredScriptBack)
{
    const std::string script = "%00010A0600\r%01W03E8\r@01A\r@01M300A0A\r@01MC01414\r$01W0A\r$01E\r$01X\r";
    Script(script);
    EXPECT_EQ(VORK_SETUP_DONE,
              Run(VORK_TEST_SETUP, {kStartDialog, "wait-gone", kSetup, "expect 32774 VORK-02", "expect 32779 1",
                                    "expect 32778 10", "expect-checked 32772", "expect 32777 1000",
                                    "expect-unchecked 32785", "expect-checked 32786", "expect-checked 32788",
                                    "expect 32789 @01M300A0A<CR>@01MC01414<CR>", "expect 32783 $01W0A<CR>",
                                    "expect 32781 $01X<CR>", "click 32780", "wait-gone"}));
    EXPECT_EQ(script, StoredScript());
    EXPECT_EQ(script + "!", ReceivedAfterRead());
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Module VORK-02 configuration", ""),
                                        Line(CONFIG, "", "VORK configuration: address 1; 9600 Bd, parity žádná (NO)"),
                                        Line(OK, "", "VORK configuration has been succesfully finished")}),
              Lines());
}

// The start-up fields come from the records the controls write, at the
// script's head: a watchdog and a counter record of the operator's stay in
// the other initialisation, and the after-watchdog block (relays off, a new
// address without answer, another watchdog, other counter modes) is no
// start-up setting.  "Set" writes the stored script back byte for byte;
// the view and the module test work with the module's start-up line.  The
// counter-mode editor builds for the address field cut to 8 bits.
TEST_F(Vork02Plugin, AfterWatchdogBlockIsNoStartUpSetting)
{
    const std::string script = "%00000A0400\r%00W01F4\r@005\r@00MF00A0A\r%00W0100\r@00M101414\r$00E\r@000\r"
                               "%0005FF0400\r%05W0100\r@05MF01414\r";
    Script(script);
    EXPECT_EQ(VORK_SETUP_DONE,
              Run(VORK_TEST_SETUP, {kStartDialog, "wait-gone", kSetup, "expect 32779 0", "expect 32778 10",
                                    "expect-unchecked 32771", "expect-checked 32772", "expect 32777 500",
                                    "expect-checked 32785", "expect-unchecked 32786", "expect-checked 32787",
                                    "expect-unchecked 32788", "expect 32789 @00MF00A0A<CR>",
                                    "expect 32783 %00W0100<CR>@00M101414<CR>",
                                    "expect 32781 @000<CR>%0005FF0400<CR>%05W0100<CR>@05MF01414<CR>", "click 32780",
                                    "wait-gone"}));
    EXPECT_EQ(script, StoredScript());
    EXPECT_EQ(script + "!", ReceivedAfterRead());

    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SHOW, {kStartDialog, "wait-gone", "wait dialog \"Current configuration\"",
                                              "expect 32875 0", "expect 32878 10", "expect 32876 2400", "click 1",
                                              "wait-gone"}));
    s_pBench->Window().m_aLines.clear();
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", "wait dialog \"VORK-02 test\"",
                                                "timeout 30000", "expect-enabled 1", "click 1", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(OK, "", "test has been succesfully finished")}),
              Lines());

    s_pBench->Window().m_aLines.clear();
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, {kStartDialog, "wait-gone", kSetup, "settext 32779 \"300\"",
                                               "click 32790", "wait dialog \"Counter mode settings\"", "click 32897",
                                               "wait-gone", kSetup, "expect 32789 @2CMF00A0A<CR>", "click 32780",
                                               "answer ok \"VORK address:*\"", "click 2", "wait-gone"}));
}

// An input the handed text does not name has no edge chosen: with its
// widths filled in it counts rising edges (its bit 0), whatever the named
// inputs count.
TEST_F(Vork02Plugin, CounterEditorInputsWithoutAnEdge)
{
    Script("%00000A0400\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, {kStartDialog, "wait-gone", kSetup, "settext 32789 \"@00M110A0A<CR>\"",
                                               "click 32790", "wait dialog \"Counter mode settings\"",
                                               "expect 32885 failing", "settext 32889 \"10\"",
                                               "settext 32890 \"10\"", "settext 32892 \"10\"",
                                               "settext 32893 \"10\"", "settext 32895 \"10\"",
                                               "settext 32896 \"10\"", "click 32897", "wait-gone", kSetup,
                                               "expect 32789 @00MF10A0A<CR>", "click 2", "wait-gone"}));
}

// Checks refuse before anything is sent: the address, a counter text of
// another address (its dialog opens and rebuilds it, refusing a width of
// 257), a configuration longer than the module stores; Cancel leaves the
// service mode with "*" and keeps the stored script.
TEST_F(Vork02Plugin, SetupRefusesAndCancels)
{
    const std::string script = "%00000A0400\r%00W0000\r@000\r@00MF00A0A\r";
    Script(script);
    std::string init;  // the script would be 255 characters or more
    for (int i = 0; i < 30; ++i) init += "$01W0A<CR>";
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, {kStartDialog,
                                               "wait-gone",
                                               kSetup,
                                               "expect 32789 @00MF00A0A<CR>",
                                               "settext 32779 \"256\"",
                                               "click 32780",
                                               "answer ok \"VORK address:*\"",
                                               "settext 32779 \"1\"",
                                               "click 32780",
                                               "answer ok \"Counters mode contain errors.*\"",
                                               "wait dialog \"Counter mode settings\"",
                                               "expect 32886 10",
                                               "settext 32886 \"257\"",
                                               "click 32897",
                                               "answer ok \"Input X0 counter - min. upper pulse width (H):*\"",
                                               "settext 32886 \"256\"",
                                               "select 32888 1",
                                               "click 32897",
                                               "wait-gone",
                                               kSetup,
                                               "expect 32789 @01M10000A<CR>@01ME20A0A<CR>",
                                               "settext 32783 \"" + init + "\"",
                                               "click 32780",
                                               "answer ok \"Configuration is too long!*\"",
                                               "click 2",
                                               "wait-gone"}));
    EXPECT_EQ("*", ReceivedAfterRead());
    EXPECT_EQ(script, StoredScript());
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Module VORK-02 configuration", ""), Line(ERR, "", "user break")}),
              Lines());
}

// The builder on the other initialisation: a parameter command switches
// address and checksum for the lines after it, VORK-02's output and value
// sending dialogs (a target of 0 refused) and the counter modes add their
// lines; OK hands the list to the field.
TEST_F(Vork02Plugin, BuilderComposesTheOtherInitialisation)
{
    Script("%00000A0400\r");
    const std::string expected = "%00050A0440<CR>" + Chk("@051") + Chk("@05T07100") + Chk("@05MF00A0A");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, {kStartDialog,
                                               "wait-gone",
                                               kSetup,
                                               "click 32784",
                                               kBuilder,
                                               "expect-disabled 32832",
                                               "click 32821",
                                               "wait dialog \"VORK-02's parameters settings\"",
                                               "settext 32842 \"5\"",
                                               "settext 32843 \"10\"",
                                               "check 32845",
                                               "click 32846",
                                               "wait-gone",
                                               kBackToBuilder,
                                               "click 32826",
                                               "wait dialog \"VORK-02's output settings\"",
                                               "check 32900",
                                               "click 32904",
                                               "wait-gone",
                                               kBackToBuilder,
                                               "click 32834",
                                               "wait dialog \"VORK-02's output settings\"",
                                               "settext 32910 \"0\"",
                                               "click 32923",
                                               "answer ok \"Target module address:*\"",
                                               "settext 32910 \"7\"",
                                               "check 32911",
                                               "click 32923",
                                               "wait-gone",
                                               kBackToBuilder,
                                               "click 32827",
                                               "wait dialog \"Counter mode settings\"",
                                               "click 32897",
                                               "wait-gone",
                                               kBackToBuilder,
                                               "expect-item 32820 @05MF00A0A*",
                                               "click 32831",
                                               "wait-gone",
                                               kSetup,
                                               "expect 32783 \"" + expected + "\"",
                                               "click 2",
                                               "wait-gone"}));
}

// The view: the checksum mode, the parity, the baud rate; an answer delay
// of 255 is the module that does not answer, 0 a delay like any other.
TEST_F(Vork02Plugin, ViewShowsTheStoredConfiguration)
{
    const char kView[] = "wait dialog \"Current configuration\"";
    Script("%0001FF0670\r" + vorktest::WithSum("%01W03E8"));
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SHOW, {kStartDialog, "wait-gone", kView, "expect 32875 1", "expect 32876 9600",
                                              "expect 32877 \"sudá (EVEN)\"", "expect 32878 \"without response\"",
                                              "expect 32879 1000", "expect 32881 used", "click 1", "wait-gone"}));
    EXPECT_EQ("*", ReceivedAfterRead());
    Script("%0001000400\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SHOW, {kStartDialog, "wait-gone", kView, "expect 32878 0", "expect 32876 2400",
                                              "expect 32877 \"žádná (NO)\"", "expect 32881 unused", "close",
                                              "wait-gone"}));
    EXPECT_TRUE(Lines().empty());
}

namespace {
const char kEditor[] = "wait dialog \"Offline VORK-02 setting\"";
const char kBack[] = "use dialog \"Offline VORK-02 setting\"";  // after a file dialog
const char kSaveDialog[] = "wait dialog \"Ulo*\"";
const char kOpenDialog[] = "wait dialog \"Otev*\"";
const char kSaved[] = "answer ok \"File has been succesfully saved.\"";
const char kNotLoaded[] = "answer ok \"File read error!\"";
std::string Saving(const std::string& path) { return "filename \"" + path + "\""; }
}  // namespace

// Its own session: the library freshly loaded holds no script yet.
class Vork02Offline : public Vork02Bench
{};

// The offline editor: the defaults saved; a downloaded file loaded (its
// other initialisation and after-watchdog state kept) and saved; that file
// loaded and saved again unchanged, byte for byte; files that are no whole
// script change nothing.  Nothing goes to the module.
TEST_F(Vork02Offline, FilesSavedLoadedAndRefused)
{
    const std::string defaults = TempPath("vork02-defaults.vork"), downloaded = TempPath("vork02-downloaded.vork"),
                      first = TempPath("vork02-first.vork"), third = TempPath("vork02-third.vork"),
                      cut = TempPath("vork02-cut.vork");
    for (const std::string& p : {defaults, first, third}) DeleteFileA(p.c_str());
    const std::string download = "%00050A0600\r%05W03E8\r@055\r@05M300A0A\r@05MC01414\r$05W0A\r$05E\r$05X\r!\r";
    ASSERT_TRUE(WriteBytes(downloaded, download));
    ASSERT_TRUE(WriteBytes(cut, download.substr(0, 30)));
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_OFFLINE, {kEditor,
                                                 "check-layout off",  // the system's file dialogs
                                                 "expect 32779 0",
                                                 "expect 32789 @00MF00A0A<CR>",
                                                 "click 32952",
                                                 kSaveDialog,
                                                 Saving(defaults),
                                                 kSaved,
                                                 kBack,
                                                 "click 32951",
                                                 kOpenDialog,
                                                 Saving(downloaded),
                                                 kBack,
                                                 "expect 32779 5",
                                                 "expect-checked 32785",
                                                 "expect 32783 $05W0A<CR>",
                                                 "expect 32781 $05X<CR>",
                                                 "click 32952",
                                                 kSaveDialog,
                                                 Saving(first),
                                                 kSaved,
                                                 kBack,
                                                 "click 32951",
                                                 kOpenDialog,
                                                 Saving(first),
                                                 kBack,
                                                 "click 32952",
                                                 kSaveDialog,
                                                 Saving(third),
                                                 kSaved,
                                                 kBack,
                                                 "click 32951",
                                                 kOpenDialog,
                                                 Saving(cut),
                                                 kNotLoaded,
                                                 kBack,
                                                 "expect 32779 5",
                                                 "click 2",
                                                 "wait-gone"}));
    EXPECT_EQ("%00000A0400\r%00W0000\r@000\r@00MF00A0A\r!", ReadBytes(defaults));
    const std::string saved = download.substr(0, download.size() - 1);
    EXPECT_EQ(saved, ReadBytes(first)) << "the download's records, \"!\" without CR";
    EXPECT_EQ(saved, ReadBytes(third)) << "loaded and saved unchanged";
    EXPECT_EQ("", Received());
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Offline module VORK-02 configuration", ""),
                                        Line(INFO, "", "user break")}),
              Lines());
    for (const std::string& p : {defaults, downloaded, first, third, cut}) DeleteFileA(p.c_str());
}

// A file whose other initialisation holds watchdog and counter records,
// and whose after-watchdog block holds records of every kind, loaded and
// saved: byte for byte the same, its start-up fields from its head.
TEST_F(Vork02Offline, FileWithEveryKindOfRecordSavedUnchanged)
{
    const std::string loaded = TempPath("vork02-every.vork"), saved = TempPath("vork02-every-saved.vork");
    DeleteFileA(saved.c_str());
    const std::string file = "%00030A0600\r%03W01F4\r@039\r@03M300A0A\r@03MC01414\r%03W0100\r@03M101414\r"
                             "$03W0A\r$03E\r@030\r%0305FF0400\r%05W0100\r@05MF01414\r$05X\r!";
    ASSERT_TRUE(WriteBytes(loaded, file));
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_OFFLINE, {kEditor,
                                                 "check-layout off",  // the system's file dialogs
                                                 "click 32951",
                                                 kOpenDialog,
                                                 Saving(loaded),
                                                 kBack,
                                                 "expect 32779 3",
                                                 "expect 32777 500",
                                                 "expect-checked 32785",
                                                 "expect-unchecked 32786",
                                                 "expect-unchecked 32787",
                                                 "expect-checked 32788",
                                                 "expect 32789 @03M300A0A<CR>@03MC01414<CR>",
                                                 "expect 32783 %03W0100<CR>@03M101414<CR>$03W0A<CR>",
                                                 "expect 32781 @030<CR>%0305FF0400<CR>%05W0100<CR>@05MF01414<CR>$05X<CR>",
                                                 "click 32952",
                                                 kSaveDialog,
                                                 Saving(saved),
                                                 kSaved,
                                                 kBack,
                                                 "click 2",
                                                 "wait-gone"}));
    EXPECT_EQ(file, ReadBytes(saved));
    EXPECT_EQ("", Received());
    for (const std::string& p : {loaded, saved}) DeleteFileA(p.c_str());
}

// A file dialog that gives no name: the editor's window lends the file
// dialog no instance, so it cannot be shown (what the editor meets when the
// system refuses the dialog).  Save reports the file it could not create,
// Load the file it could not open.
TEST_F(Vork02Offline, FileDialogWithoutANameShowsTheFileErrors)
{
    std::thread operatorHand([] {
        for (DWORD start = GetTickCount(); GetTickCount() - start < 60000; Sleep(20))
        {
            HWND h = FindWindowA(nullptr, "Offline VORK-02 setting");
            if (!h || !IsWindowVisible(h)) continue;
            SetWindowLongPtrA(h, GWLP_HINSTANCE, 0);
            PostMessageA(h, WM_COMMAND, 32952, 0);  // Save
            return;
        }
    });
    // The editor opens on the configuration saved last (a test before may
    // have left a long after-watchdog block).
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_OFFLINE, {"layout-exempt \"Offline VORK-02 setting\" 32781 text \"a one-line "
                                                 "summary of a command list of any length; its button opens it whole\"",
                                                 kEditor, "answer ok \"File create error\"", kBack, "click 32951",
                                                 "answer ok \"File open error!\"", kBack, "click 2", "wait-gone"}));
    operatorHand.join();
    EXPECT_EQ("", Received());
}

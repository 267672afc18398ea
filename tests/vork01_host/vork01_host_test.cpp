// Vork01Kit loaded as Quillan loads it (the test host), against the
// simulated VORK-01 module on COM10, the robot answering the start dialog:
// the library's constants and texts, and the result lines of its tests.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testers/vork/vork01kit/vork01kit.h"
#include "tests/vork01_host/vork01_fixture.h"
#include "tests/vork_host/vork_session.h"

namespace {

using vorktest::kStartDialog;
using vorktest::Line;
using vorktest::VorkDir;
const unsigned char INFO = 0x70, ERR = 0x71;

}  // namespace

// The exports and the text lookups, no module needed.
TEST(Vork01Library, ConstantsAndTexts)
{
    CHostPlugin kit;
    ASSERT_EQ(1, kit.Load((VorkDir() + "Vork01Kit.test").c_str()));
    EXPECT_EQ(19286, kit.GetTestInstanceID());
    CTest* p = kit.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("VORK-01", p->GetModuleName());
    for (const char* name : {"VORK-01", "vork-01", "Vork-01"}) EXPECT_EQ(1, p->IsSupportedTest(name)) << name;
    for (const char* name : {"VORK-02", ""}) EXPECT_EQ(0, p->IsSupportedTest(name)) << name;
    EXPECT_EQ(2, p->GetSupportedTestCount());
    EXPECT_STREQ("VORK-01", p->GetSupportedTest(1));
    EXPECT_EQ(nullptr, p->GetSupportedTest(2));
    EXPECT_STREQ("Module %s configuration", p->GetMessageA(30));
    EXPECT_STREQ("unused", p->GetMessageA(75));
    EXPECT_STREQ("user break", p->GetMessageA(7));  // the tester's
    EXPECT_STREQ("Offline VORK-01 configuration  (new type only)", p->GetDialogName(2037));
    EXPECT_STREQ("Port settings", p->GetDialogName(2001));
    EXPECT_STREQ("", p->GetDialogControlName(2010, 5));
    EXPECT_STREQ("Set", p->GetDialogControlName(2010, 32780));
    EXPECT_STREQ("Lin. const. k2:", p->GetDialogControlName(2031, 32966));
    EXPECT_STREQ("Parity:", p->GetDialogControlName(2001, 32774));
}

class Vork01Plugin : public Vork01Bench
{};

// Old firmware (up to 20041004, or no date at all) has no module test: the
// line alone, nothing sent after the script was read.
TEST_F(Vork01Plugin, ModuleTestOnOldFirmware)
{
    for (const char* firmware : {"ident 1.00 VORK-01 20041004", "firmware old", "ident 1.00 VORK-01 0"})
    {
        Module({firmware, "clear"});
        s_pBench->Window().m_aLines.clear();
        EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone"})) << firmware;
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""),
                                            Line(ERR, "", "test is not supported for this board/firmware version")}),
                  Lines())
            << firmware;
        EXPECT_EQ("", ReceivedAfterRead()) << firmware;
    }
}

namespace {
const char kRanges[] = "%00R0+0000.+4095.\r%00R1+0000.+4095.\r%00R2+0000.+4095.\r%00R3+0000.+4095.\r";
const char kSetup[] = "wait dialog \"VORK-01 settings\"";
const unsigned char CONFIG = 0x74, OK = 0x72;
}  // namespace

// The fields come from the stored script, its further initialisation and
// after-watchdog records included, and "Set" writes it back record by
// record, then "!": the module stores the same script, whether it answers
// "??" with CR or with CR LF.
TEST_F(Vork01Plugin, SetupWritesTheStoredScriptBack)
{
    const std::string script = std::string("%00000A0600\r%00W03E8\r") + kRanges + "$00W0A\r$00E\r$00X\r";
    for (const char* ends : {"crlf off", "crlf on"})
    {
        Module({ends});
        Script(script);
        s_pBench->Window().m_aLines.clear();
        EXPECT_EQ(VORK_SETUP_DONE,
                  Run(VORK_TEST_SETUP,
                      {kStartDialog, "wait-gone", kSetup, "expect 32779 0", "expect 32778 10", "expect-unchecked 32770",
                       "expect-checked 32772", "expect 32777 1000", "expect 32783 $00W0A<CR>", "expect 32781 $00X<CR>",
                       "expect 32774 VORK-01", "click 32780", "wait-gone"}))
            << ends;
        EXPECT_EQ(script, StoredScript()) << ends;
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "Module VORK-01 configuration", ""),
                                            Line(CONFIG, "", "VORK configuration: address 0; 9600 Bd, parity žádná (NO)"),
                                            Line(OK, "", "VORK configuration has been succesfully finished")}),
                  Lines())
            << ends;
    }
    Module({"crlf off"});
}

// A range record of the "#" form among the range records fills the range
// field (the operator's edit is what gets written); a watchdog record that
// the builder put among the further initialisation stays there, and the
// watchdog field shows the one the controls write.
TEST_F(Vork01Plugin, SetupFillsTheFieldsFromTheirRecords)
{
    Script(std::string("%00000A0600\r%00W0000\r") + kRanges + "#00R1+0000.+0010.\r%00W01F4\r");
    EXPECT_EQ(VORK_SETUP_DONE,
              Run(VORK_TEST_SETUP, {kStartDialog, "wait-gone", kSetup, "expect 32783 %00W01F4<CR>",
                                    "expect-unchecked 32772", "expect 32777 0",
                                    "expect 32785 \"%00R0+0000.+4095.<CR>%00R1+0000.+0010.<CR>%00R2+0000.+4095.<CR>"
                                    "%00R3+0000.+4095.<CR>\"",
                                    "click 32780", "wait-gone"}));
    EXPECT_EQ(std::string("%00000A0600\r%00W0000\r%00R0+0000.+4095.\r%00R1+0000.+0010.\r%00R2+0000.+4095.\r"
                          "%00R3+0000.+4095.\r%00W01F4\r"),
              StoredScript());
}

// The length estimate of the fields as shown is the second check, before
// the address: after-watchdog records whose shown text brings it to 255
// are refused though the script itself would be shorter.
TEST_F(Vork01Plugin, SetupLengthEstimateComesSecond)
{
    Script(std::string("%00000A0400\r%00W0000\r") + kRanges);
    std::string after;
    for (int i = 0; i < 19; ++i) after += "$00X<CR>";
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, {kStartDialog, "wait-gone", kSetup, "settext 32779 \"256\"",
                                               "settext 32781 \"" + after + "\"", "click 32780",
                                               "answer ok \"Konfigurace je celkově příliš dlouhá!*\"", "click 2",
                                               "wait-gone"}));
    EXPECT_EQ("*", ReceivedAfterRead());
}

// A stored linear range with its linearisation: the range field shows both
// records, the adapter form opens on the nonlinear range with its limits
// and constants, and its OK and "Set" write the same script back.
TEST_F(Vork01Plugin, SetupKeepsALinearisedRange)
{
    const std::string script =
        "%00000A0400\r%00W0000\r%00R0+0000.+4095.\r%00R1+000.0+100.0\r#00L1(1.5:0.2:0)\r%00R2+0000.+4095.\r"
        "%00R3-010.0+010.0\r";
    Script(script);
    EXPECT_EQ(VORK_SETUP_DONE,
              Run(VORK_TEST_SETUP, {kStartDialog,
                                    "wait-gone",
                                    kSetup,
                                    "expect 32785 \"%00R0+0000.+4095.<CR>%00R1+000.0+100.0<CR>#00L1(1.5:0.2:0)<CR>"
                                    "%00R2+0000.+4095.<CR>%00R3-010.0+010.0<CR>\"",
                                    "expect 32783 \"\"",
                                    "click 32786",
                                    "wait dialog \"Linear range setting or socket selection\"",
                                    "expect 32913 \"Nelineární rozsah\"",
                                    "expect 32903 0.0",
                                    "expect 32904 100.0",
                                    "expect-enabled 32925",
                                    "expect 32925 1.5",
                                    "expect 32926 0.2",
                                    "expect 32927 0",
                                    "expect 32919 \"Lineární rozsah\"",
                                    "expect 32907 -10.0",
                                    "expect 32908 10.0",
                                    "click 32909",
                                    "wait-gone",
                                    kSetup,
                                    "click 32780",
                                    "wait-gone"}));
    EXPECT_EQ(script, StoredScript());
}

// Checks refuse before anything is sent; Cancel leaves the service mode
// with "*" and keeps the stored script.
TEST_F(Vork01Plugin, SetupRefusesAndCancels)
{
    const std::string script = std::string("%00000A0400\r%00W0000\r") + kRanges;
    Script(script);
    // 23 further records make the script 255 characters with its "!".
    std::string init;
    for (int i = 0; i < 23; ++i) init += "$00W0A<CR>";
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, {kStartDialog,
                                               "wait-gone",
                                               kSetup,
                                               "settext 32779 \"256\"",
                                               "click 32780",
                                               "answer ok \"Adresa modulu VORK:*\"",
                                               "settext 32779 \"1\"",
                                               "settext 32778 \"255\"",
                                               "click 32780",
                                               "answer ok \"Prodleva*\"",
                                               "check 32771",
                                               "check 32772",
                                               "settext 32777 \"0\"",
                                               "click 32780",
                                               "answer ok \"Čas Watch-Dogu:*\"",
                                               "settext 32777 \"65536\"",
                                               "click 32780",
                                               "answer ok \"Čas Watch-Dogu:*\"",
                                               "uncheck 32772",
                                               "click 32780",
                                               "answer ok \"Nastavení linearizace*\"",
                                               "wait dialog \"Linear range setting or socket selection\"",
                                               "click 2",
                                               "wait-gone",
                                               kSetup,
                                               "settext 32779 \"0\"",
                                               "settext 32783 \"" + init + "\"",
                                               "click 32780",
                                               "answer ok \"Konfigurace je celkově příliš dlouhá!*\"",
                                               "click 2",
                                               "wait-gone"}));
    EXPECT_EQ("*", ReceivedAfterRead());
    EXPECT_EQ(script, StoredScript());
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Module VORK-01 configuration", ""), Line(ERR, "", "user break")}),
              Lines());
}

// The view reads the held script and leaves the service mode at once.
TEST_F(Vork01Plugin, ViewShowsTheStoredConfiguration)
{
    Script("%0001FF0630\r%01W03E8\r%01R0+0000.+4095.\r%01R1+0000.+4095.\r%01R2+0000.+4095.\r%01R3+0000.+4095.\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SHOW, {kStartDialog, "wait-gone", "wait dialog \"Current configuration\"",
                                              "expect 32875 1", "expect 32876 9600", "expect 32877 \"sudá (EVEN)\"",
                                              "expect 32878 neodpovídat", "expect 32879 1000", "expect 32881 unused",
                                              "expect 32885 \"Lineární rozsah\"", "click 1", "wait-gone"}));
    EXPECT_EQ("*", ReceivedAfterRead());
    EXPECT_TRUE(Lines().empty());
}

// Old firmware edits its ranges in the limits form: the filter on the
// limit fields, a refused pair of limits, and the commands it builds for
// the address of the field, written by "Set".
TEST_F(Vork01Plugin, SetupWithTheLimitsForm)
{
    Module({"ident 1.00 VORK-01 20041004"});
    Script(std::string("%00000A0400\r%00W0000\r") + kRanges);
    const std::string ranges = "%01R0+0000.+4095.<CR>%01R1+0000.+4095.<CR>%01R2-010.0+010.0<CR>%01R3+0000.+4095.<CR>";
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, {kStartDialog,
                                                     "wait-gone",
                                                     kSetup,
                                                     "settext 32779 \"1\"",
                                                     "click 32786",
                                                     "wait dialog \"Linear range setting\"",
                                                     "expect 32890 0",
                                                     "expect 32891 4095",
                                                     "settext 32894 \"\"",
                                                     "expect-disabled 32898",
                                                     "type 32894 \"-10,0\"",
                                                     "expect 32894 -10.0",
                                                     "settext 32895 \"\"",
                                                     "type 32895 \"a10.0.\"",
                                                     "expect 32895 10.0",
                                                     "settext 32896 \"\"",
                                                     "type 32896 \"12345\"",
                                                     "expect 32896 1234",
                                                     // The refused 5 is handled before the point
                                                     // behind it; a text set before would get it.
                                                     "type 32896 \".\"",
                                                     "expect 32896 1234.",
                                                     "settext 32896 \"0\"",
                                                     "settext 32891 \"0\"",
                                                     "click 32898",
                                                     "answer ok \"Analog input A0's lower limit is greater*\"",
                                                     "settext 32891 \"4095\"",
                                                     "click 32898",
                                                     "wait-gone",
                                                     kSetup,
                                                     "expect 32785 \"" + ranges + "\"",
                                                     "click 32780",
                                                     "wait-gone"}));
    EXPECT_EQ("%00010A0400\r%01W0000\r%01R0+0000.+4095.\r%01R1+0000.+4095.\r%01R2-010.0+010.0\r%01R3+0000.+4095.\r",
              StoredScript());
}

// Later firmware edits its ranges in the adapter form: a nonlinear input
// with its constants (a comma is refused there), a voltage adapter in its
// bipolar variant; the setup writes the form's commands.
TEST_F(Vork01Plugin, SetupWithTheAdapterForm)
{
    Script(std::string("%00000A0400\r%00W0000\r") + kRanges);
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, {kStartDialog,
                                                     "wait-gone",
                                                     kSetup,
                                                     "click 32786",
                                                     "wait dialog \"Linear range setting or socket selection\"",
                                                     "expect 32910 \"Lineární rozsah\"",
                                                     "expect 32901 0",
                                                     "expect 32902 4095",
                                                     "expect 32922 1",
                                                     "expect-disabled 32922",
                                                     "select 32916 3",
                                                     "expect 32905 \"0 V\"",
                                                     "expect 32906 \"20 V\"",
                                                     "select 32918 1",
                                                     "expect 32905 \"-10 V\"",
                                                     "select 32913 1",
                                                     "expect-disabled 32909",
                                                     "expect-enabled 32925",
                                                     "settext 32903 \"0.0\"",
                                                     "settext 32904 \"100.0\"",
                                                     "settext 32925 \"1,5\"",
                                                     "settext 32926 \"0.2\"",
                                                     "settext 32927 \"0\"",
                                                     "click 32909",
                                                     "answer ok \"Constant k1 for analog input A1*\"",
                                                     "settext 32925 \"1.5\"",
                                                     "click 32909",
                                                     "wait-gone",
                                                     kSetup,
                                                     "click 32780",
                                                     "wait-gone"}));
    EXPECT_EQ(
        "%00000A0400\r%00W0000\r%00R0+0000.+4095.\r%00R1+000.0+100.0\r#00L1(1.5:0.2:0)\r#00S2VADB-01B\r"
        "%00R3+0000.+4095.\r",
        StoredScript());
}

namespace {
const char kBuilder[] = "wait dialog \"Manual command entry\"";
const char kUseBuilder[] = "use dialog \"Manual command entry\"";
// The module's checksum digits of a command.
std::string Chk(const std::string& command)
{
    unsigned sum = 0;
    for (unsigned char c : command) sum += c;
    char b[3];
    snprintf(b, sizeof b, "%02X", sum & 0xFF);
    return command + b + "<CR>";
}
}  // namespace

// The builder on the further initialisation: a parameter command changes
// the address and checksum of every command after it; moving and deleting
// re-derive the lines; up, down and delete follow the selection, OK never;
// OK puts the composed text into the setup's field.
TEST_F(Vork01Plugin, BuilderComposesTheFurtherInitialisation)
{
    Script("%00010A0400\r%01W0000\r%01R0+0000.+4095.\r%01R1+0000.+4095.\r%01R2+0000.+4095.\r%01R3+0000.+4095.\r");
    const std::string composed = "$01W0A<CR>%0105FF0640<CR>$05XE1<CR>%05W01F4BC<CR>" + Chk("#05T0AF") + ">ABC<CR>";
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP, {kStartDialog,
                                               "wait-gone",
                                               kSetup,
                                               "click 32784",
                                               kBuilder,
                                               "expect-disabled 32827",
                                               "expect-disabled 32828",
                                               "expect-disabled 32831",
                                               "expect-enabled 32830",
                                               "click 32821",
                                               "wait dialog \"VORK-01's parameters settings\"",
                                               "expect 32840 2400",
                                               "settext 32842 \"256\"",
                                               "click 32846",
                                               "answer ok \"Adresa modulu VORK-01:*\"",
                                               "settext 32842 \"5\"",
                                               "check 32844",
                                               "expect-disabled 32843",
                                               "select 32840 5",
                                               "check 32845",
                                               "click 32846",
                                               "wait-gone",
                                               kUseBuilder,
                                               "expect-item 32820 \"%0105FF0640<CR>\"",
                                               "click 32823",
                                               "wait dialog \"Activity delay\"",
                                               "settext 32855 \"0\"",
                                               "click 32856",
                                               "answer ok \"Prodleva*\"",
                                               "settext 32855 \"10\"",
                                               "click 32856",
                                               "wait-gone",
                                               kUseBuilder,
                                               "expect-item 32820 \"$05W0A51<CR>\"",
                                               "click 32824",
                                               "expect-item 32820 \"$05XE1<CR>\"",
                                               "click 32822",
                                               "wait dialog \"Watchdog time\"",
                                               "settext 32851 \"500\"",
                                               "click 32852",
                                               "wait-gone",
                                               kUseBuilder,
                                               "expect-item 32820 \"%05W01F4BC<CR>\"",
                                               "click 32826",
                                               "wait dialog \"Active value sending\"",
                                               "settext 32944 \"255\"",
                                               "click 1",
                                               "answer ok \"Adresa c*\"",
                                               "settext 32944 \"10\"",
                                               "select 32940 3",
                                               "check 32941",
                                               "click 32942",
                                               "click 1",
                                               "wait-gone",
                                               kUseBuilder,
                                               "expect-item 32820 \"" + Chk("#05T0AF") + "\"",
                                               "click 32832",
                                               "wait dialog \"Text to send\"",
                                               "click 2",
                                               "wait-gone",
                                               kUseBuilder,
                                               "click 32832",
                                               "wait dialog \"Text to send\"",
                                               "settext 32865 \"ABC\"",
                                               "click 32866",
                                               "wait-gone",
                                               kUseBuilder,
                                               "expect-item 32820 \">ABC<CR>\"",
                                               "click 32825",
                                               "expect-item 32820 \"" + Chk("$05S") + "\"",
                                               "select 32820 0",
                                               "expect-disabled 32827",
                                               "expect-enabled 32828",
                                               "expect-enabled 32831",
                                               "click 32828",
                                               "expect-item 32820 \"$01W0A<CR>\"",
                                               "expect-enabled 32827",
                                               "select 32820 6",
                                               "expect-disabled 32828",
                                               "click 32831",
                                               "expect-enabled 32827",
                                               "expect-enabled 32831",
                                               "expect-disabled 32828",
                                               "expect-enabled 32830",
                                               "click 32830",
                                               "wait-gone",
                                               kSetup,
                                               "expect 32783 \"" + composed + "\"",
                                               "click 2",
                                               "wait-gone"}));
}

// A further initialisation or after-watchdog text that does not hold for
// the fields opens the builder, which re-derives it; confirmed, the next
// "Set" writes it.  The after-watchdog builder works for the state the
// further initialisation leaves; its Cancel keeps the field.
TEST_F(Vork01Plugin, FaultyCommandTextsOpenTheBuilder)
{
    const std::string script = std::string("%00000A0400\r%00W0000\r") + kRanges;
    Script(script);
    EXPECT_EQ(VORK_SETUP_DONE, Run(VORK_TEST_SETUP, {kStartDialog,
                                                     "wait-gone",
                                                     kSetup,
                                                     "settext 32783 \"%0003FF0640<CR>\"",
                                                     "settext 32781 \"$05X<CR>\"",
                                                     "click 32782",
                                                     kBuilder,
                                                     "expect-item 32820 \"$03XDF<CR>\"",
                                                     "click 2",
                                                     "wait-gone",
                                                     kSetup,
                                                     "expect 32781 \"$05X<CR>\"",
                                                     "settext 32783 \"$01W0A<CR>\"",
                                                     "click 32780",
                                                     "answer ok \"Dodate*\"",
                                                     kBuilder,
                                                     "expect-item 32820 \"$00W0A<CR>\"",
                                                     "click 32830",
                                                     "wait-gone",
                                                     kSetup,
                                                     "expect 32783 \"$00W0A<CR>\"",
                                                     "click 32780",
                                                     "answer ok \"Konfigurace stavu po Watch-Dogu*\"",
                                                     kBuilder,
                                                     "expect-item 32820 \"$00X<CR>\"",
                                                     "click 32830",
                                                     "wait-gone",
                                                     kSetup,
                                                     "expect 32781 \"$00X<CR>\"",
                                                     "click 32780",
                                                     "wait-gone"}));
    EXPECT_EQ(script + "$00W0A\r$00E\r$00X\r", StoredScript());
}

// Lines of no kind the builder knows stay whole commands wherever they
// move (no second "<CR>" or checksum); known lines are re-addressed.
TEST_F(Vork01Plugin, BuilderKeepsLinesOfNoKnownKindWhole)
{
    Script(std::string("%00000A0400\r%00W0000\r") + kRanges);
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_SETUP,
                             {kStartDialog, "wait-gone", kSetup, "settext 32783 \"$00Q12<CR>^00AB<CR>$07W0A<CR>\"",
                              "click 32784", kBuilder, "expect-item 32820 \"$00Q12<CR>\"",
                              "expect-item 32820 \"^00AB<CR>\"", "expect-item 32820 \"$00W0A<CR>\"", "select 32820 0",
                              "click 32828", "select 32820 2", "click 32827", "click 32830", "wait-gone", kSetup,
                              "expect 32783 \"^00AB<CR>$00W0A<CR>$00Q12<CR>\"", "click 2", "wait-gone"}));
}

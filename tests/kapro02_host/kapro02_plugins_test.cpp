// Kapro02Kit with KaproRig, loaded as Quillan loads them (the test host),
// against the simulated KAPRO-02 unit on COM8, with the operator robot
// answering the dialogs: identification and texts, the RS-422 transfer, the
// inputs and outputs, the DA and AD tests passing and failing with the
// commands on the wire, and the ten-step full test.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/kapro02_host/kapro02_scripts.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/kapro_host/kit_fixture.h"
#include "tests/robot/robot_client.h"
#include "tests/support/simclient.h"
#include "window/inifile/myinifile.h"

using namespace kapro_test;
using namespace kapro02_test;

namespace {

const unsigned char ERR = 0x71, OK = 0x72;
const char kPassed[] = "test has been succesfully finished";
}  // namespace

TEST(Kapro02Library, IdentificationAndTexts)
{
    CHostPlugin rig, kit;
    ASSERT_EQ(1, rig.Load((BinDir() + "kapro\\KaproRig.test").c_str()));
    ASSERT_EQ(1, kit.Load((BinDir() + "kapro\\Kapro02Kit.test").c_str()));
    EXPECT_EQ(20555, kit.GetTestInstanceID());
    CTest* p = kit.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("KAPRO-02", p->GetModuleName());
    EXPECT_EQ(1, p->IsSupportedTest("KAPRO-02"));
    EXPECT_EQ(1, p->IsSupportedTest("unknown"));
    EXPECT_EQ(0, p->IsSupportedTest("Kapro-02"));
    EXPECT_EQ(0, p->IsSupportedTest(nullptr));
    EXPECT_EQ(1, p->GetSupportedTestCount());
    EXPECT_STREQ("KAPRO-02", p->GetSupportedTest(0));
    EXPECT_EQ(nullptr, p->GetSupportedTest(1));
    EXPECT_STREQ("Popis knihovny", p->GetExtendedInfoName(0));
    EXPECT_STREQ("knihovna ur\xE8\x65n\xE1 pro test centr\xE1l KAPRO-02", p->GetExtendedInfo(0));
    const struct
    {
        const char* got;
        const char* want;
    } texts[] = {
        {p->GetMessageA(59), "DA setting error (%d)"},
        {p->GetMessageA(62), "Port inicialization error (%d)"},
        {p->GetMessageA(135), "AD test"},
        {p->GetMessageA(21), "Do you really want to break the test?"},  // KaproRig's
        {p->GetDialogName(2046), "Data transfer COM1 <-> COM2 (RS-422)"},
        {p->GetDialogName(2044), "Bipolar input/output test"},
        {p->GetDialogControlName(2046, 32799), "Baud rate 153kBd - COM2 -> COM1:"},
        {p->GetDialogControlName(2044, 32843), "Test reading:"},
        {p->GetDialogControlName(2047, 32876), "&Stop"},
        {p->GetDialogControlName(2048, 32860), ""},  // the template's own label
    };
    for (const auto& t : texts) EXPECT_STREQ(t.want, t.got);
    // Not this library's: M-Bus, USB, Ethernet, EEPROM, BIOS, serial, deformation.
    for (unsigned int test : {6u, 7u, 13u, 14u, 18u, 22u, 23u, 24u}) EXPECT_EQ(0, p->Test(test, nullptr, 0, nullptr)) << test;
    kit.Free();
    rig.Free();
}

const KitFixtureSpec kKapro02 = {"Kapro02Kit.test", "KAPRO-02", "kapro02"};

class Kapro02Plugins : public KitFixture<kKapro02>
{
protected:
    static void SetUpTestSuite()
    {
        KitFixture::SetUpTestSuite();
        SetImage(ImageDir() + "analog.s24");
    }
    static void SetImage(const std::string& path) { Setting("ANALOG_IMAGE", path); }
};

TEST_F(Kapro02Plugins, Transfer422)
{
    EXPECT_EQ(1, Run(5, {k422, "expect 32824 \"Test supposes COM1 and COM2 loopback\"",
                         "expect 32780 \"Baud rate 300Bd - COM1 -> COM2:\"", "expect-enabled 32822",
                         "expect 32819 \"OK\"", "click 32822"}));
    EXPECT_EQ(DialogLines("Data transfer test (RS-422)", OK, kPassed), Got());
    EXPECT_TRUE(Holds(s_pUnit->Received(), Frame("G00000001,00025800,00000000:FF0050\n")));

    // A failed counter set-up: the kit's own messages in the first two rows.
    SetUp();
    Unit({"silent G00000002,000000D0:FF00FC"});
    EXPECT_EQ(7, Run(5, {k422, "timeout 20000", "expect 32800 \"Counter inicialization error (-3)\"",
                         "expect 32801 \"test cannot continue\"", "expect-enabled 32822", "click 32822"}));
    EXPECT_EQ(DialogLines("Data transfer test (RS-422)", ERR, "test error"), Got());
}

TEST_F(Kapro02Plugins, InputsAndOutputs)
{
    EXPECT_EQ(1, Run(8, {kBipolar, "expect 32843 \"Test reading:\"", "expect-enabled 32866", "expect 32862 \"OK\"",
                         "click 32866"}));
    EXPECT_EQ(DialogLines("Bipolar inputs/outputs test (DC I/O)", OK, kPassed), Got());
    SetUp();
    Unit({"silent W003003<99"});
    EXPECT_EQ(1, Run(9, {kAlternate, "timeout 20000", "expect-enabled 32866", "expect 32862 \"OK\"", "click 32866"}));
    SetUp();
    Unit({"input stuck 02"});
    EXPECT_EQ(7, Run(8, {kBipolar, "expect-enabled 32866", "expect 32841 \"Clear error (-7)\"", "click 32866"}));
    EXPECT_EQ(DialogLines("Bipolar inputs/outputs test (DC I/O)", ERR, "test error"), Got());
}

TEST_F(Kapro02Plugins, DA)
{
    // Six levels, each confirmed by the operator; the unit holds the last.
    EXPECT_EQ(1, Run(15, Join(Join({kDA, "expect 32850 \"Test supposes output sockets on outputs DA0 and DA1\""},
                                   Prompts()),
                              {"use dialog \"DA test\"", "expect-enabled 32875", "expect 32870 \"OK\"",
                               "expect 32852 \"OK\"", "click 32875"})));
    EXPECT_EQ(DialogLines("DA test", OK, kPassed), Got());
    EXPECT_TRUE(Holds(s_pUnit->Received(), Cat({Frame("W00009D<03\n"), Frame("W00009E<FF\n"), Frame("W00009E<7F\n"),
                                                Frame("W00009E<00\n"), Frame("W00009F<FF\n"), Frame("W00009F<7F\n"),
                                                Frame("W00009F<00\n")})));
    EXPECT_EQ("ok control=03 da0=00 da1=00", s_pUnit->Command("da?"));

    // One level unanswered: its row, no prompt for it, the others go on.
    SetUp();
    Unit({"silent W00009E<7F"});
    std::vector<std::string> prompts = Prompts();
    prompts.erase(prompts.begin() + 1);
    EXPECT_EQ(7, Run(15, Join(Join({kDA}, prompts), {"use dialog \"DA test\"", "expect-enabled 32875",
                                                     "expect 32858 \"DA setting error (-*)\"", "expect 32855 \"OK\"",
                                                     "expect 32861 \"OK\"", "click 32875"})));
    EXPECT_EQ(DialogLines("DA test", ERR, "test error"), Got());

    // The control write unanswered: no level is tried.
    SetUp();
    Unit({"silent W00009D<03"});
    EXPECT_EQ(7, Run(15, {kDA, "expect 32852 \"DA inicialization error (-1)\"", "expect-enabled 32875",
                          "expect 32855 \"-----\"", "click 32875"}));
    EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("W00009E<FF\n")));

    // Loop runs the steps once more on the second worker, whose count OK
    // then judges; the button keeps "&Stop" after that run.
    SetUp();
    EXPECT_EQ(1, Run(15, Join(Join(Join({kDA}, Prompts()), {"use dialog \"DA test\"", "expect-enabled 32874",
                                                            "click 32874", "expect 32874 \"&Stop\""}),
                              Join(Prompts(), {"use dialog \"DA test\"", "expect-enabled 32875",
                                               "expect 32874 \"&Stop\"", "click 32875"}))));
}

namespace {

// Sends the analog program's text once the program runs.
void SendRecords(const std::vector<std::string>& texts)
{
    bench::SimControl c;
    if (!c.Open("COM8")) return;
    bench::WaitFor([&c] { return c.Command("program?").find("program=analog") != std::string::npos; }, 30000);
    for (const std::string& t : texts)
    {
        Sleep(700);
        c.Ok("analog send " + t);
    }
}

}  // namespace

TEST_F(Kapro02Plugins, AD)
{
    // The operator turns every input through its range (the simulated
    // program sweeps them): all six pass; Do again needs no download and
    // passes again.
    Unit({"analog sweep on", "analog pace 60"});
    EXPECT_EQ(1, Run(16, {kAD, "expect 32851 \"Initialization:\"", "expect-enabled 32857", "expect 32852 \"OK\"",
                          "expect-hidden 32858", "click 32855", "expect 32852 \"Není potřeba\"",
                          "expect-enabled 32857", "click 32857"}));
    EXPECT_EQ(DialogLines("AD test", OK, kPassed), Got());
    const Bytes wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Frame("SUD\n")));
    EXPECT_TRUE(Holds(wire, Frame("G:720000\n")));
    EXPECT_FALSE(Holds(wire, Frame("SUE\n")));
    EXPECT_EQ(std::string::npos, s_pUnit->Command("pages").find("stored=0"));

    // The records as the program prints them: channel 3 is not read, a blank
    // before a value is skipped, and a number split across two reads is
    // carried on ("A0:1" then "00" is 100, not the bottom).  The close box
    // asks; Yes ends the measurement, and OK gives 7.
    SetUp();
    Unit({"analog pace 0"});
    std::thread program(SendRecords, std::vector<std::string>{"A0:0\\r\\nA1:256\\r\\nA2:600\\r\\nA3:100\\r\\nA5: 300\\r\\nA",
                                                             "0:1", "00\\r\\nA"});
    EXPECT_EQ(7, Run(16, {kAD, "expect 32852 \"OK\"", "expect 32861 \"0\"", "expect 32864 \"256\"",
                          "expect 32867 \"600\"", "expect 32870 \"50\"", "expect 32873 \"300\"",
                          "expect 32876 \"50\"", "expect 32861 \"100\"", "close",
                          "answer yes \"Do you really want to break the test?\"", "use dialog \"AD test\"",
                          "expect-enabled 32857", "click 32857"}));
    program.join();
    EXPECT_EQ(DialogLines("AD test", ERR, "test error"), Got());

    // The program cannot be loaded: a broken image sends nothing, a silent
    // "SUD" gives -2; no measurement.
    struct Case
    {
        std::string image;
        const char* unit;
        const char* row;
    } cases[] = {
        {ImageDir() + "noend.s24", "clear", "Chyba (-10) inicializace DA"},
        {ImageDir() + "missing.s24", "clear", "Chyba (-1) inicializace DA"},
        {ImageDir() + "analog.s24", "silent SUD", "Chyba (-2) inicializace DA"},
    };
    for (const Case& c : cases)
    {
        SetUp();
        SetImage(c.image);
        Unit({c.unit});
        EXPECT_EQ(7, Run(16, {kAD, "expect-enabled 32857", std::string("expect 32852 \"") + c.row + "\"",
                              "expect 32861 \"-----\"", "click 32857"}))
            << c.row;
        if (c.image != ImageDir() + "analog.s24")
        {
            EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("SUD\n"))) << c.row;
        }
    }
    SetImage(ImageDir() + "analog.s24");
}

// The ten steps, the operator closing every dialog (no automatic closing):
// Back in the bipolar test runs the RS-422 test again; the address switch
// is never set, so that step fails and the verdict is the error.
TEST_F(Kapro02Plugins, FullTest)
{
    Unit({"analog sweep on", "analog pace 60"});
    const std::vector<std::string> all = FullTestScript();
    EXPECT_EQ(1, Run(0, all, 120000));
    const Lines got = Got();
    ASSERT_FALSE(got.empty());
    // After the identification lines.
    EXPECT_NE(got.end(), std::find(got.begin(), got.end(), Line(0x70, "Start full test for KAPRO-02", "")));
    EXPECT_EQ(Line(ERR, "", "full test error"), got.back());
    int transfers = 0;
    for (const std::string& l : got) transfers += l == Line(0x70, "Data transfer test (RS-422)", "");
    EXPECT_EQ(2, transfers);

    // The operator closing a dialog ends the full test with 2, no verdict.
    SetUp();
    EXPECT_EQ(2, Run(0, {"wait dialog \"RAM test\"", "expect-enabled 32913", "close"}));
    EXPECT_EQ(Line(ERR, "", "user break"), Got().back());
}

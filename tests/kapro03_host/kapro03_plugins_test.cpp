// Kapro03Kit with KaproRig, loaded as Quillan loads them (the test host),
// against the simulated KAPRO-03 unit on COM8, with the operator robot
// answering the dialogs: identification and texts, and the transfer, M-Bus
// and input/output tests passing and failing, with the commands on the wire.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/robot/robot_client.h"
#include "tests/support/simclient.h"

using namespace kapro_test;

namespace {

const char kPort[] = "COM8";
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72;
const char k232[] = "wait dialog \"Data transfer COM1 <-> COM2 via RS-232\"";
const char kMBus[] = "wait dialog \"Data transfer COM1 <-> COM2 via M-Bus\"";
const char kPower[] = "wait dialog \"M-Bus power supply test\"";
const char kBipolar[] = "wait dialog \"Bipolar inputs/outputs test\"";
const char kAlternate[] = "wait dialog \"Alternate inputs/outputs test\"";

std::string Line(unsigned char nColour, const std::string& sTitle, const std::string& sText)
{
    char b[8];
    snprintf(b, sizeof b, "%02X", nColour);
    return std::string(b) + " " + sTitle + "|" + sText;
}

using Lines = std::vector<std::string>;

Lines DialogLines(const char* pTitle, unsigned char nColour, const char* pText)
{
    return {Line(INFO, pTitle, ""), Line(nColour, "", pText)};
}

}  // namespace

TEST(Kapro03Library, IdentificationAndTexts)
{
    CHostPlugin rig, kit;
    ASSERT_EQ(1, rig.Load((BinDir() + "kapro\\KaproRig.test").c_str()));
    ASSERT_EQ(1, kit.Load((BinDir() + "kapro\\Kapro03Kit.test").c_str()));
    EXPECT_EQ(20555, kit.GetTestInstanceID());
    CTest* p = kit.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("KAPRO-03", p->GetModuleName());
    EXPECT_EQ(1, p->IsSupportedTest("KAPRO-03"));
    EXPECT_EQ(1, p->IsSupportedTest("unknown"));
    EXPECT_EQ(0, p->IsSupportedTest("kapro-03"));
    EXPECT_EQ(0, p->IsSupportedTest(nullptr));
    EXPECT_EQ(1, p->GetSupportedTestCount());
    EXPECT_STREQ("KAPRO-03", p->GetSupportedTest(0));
    EXPECT_EQ(nullptr, p->GetSupportedTest(1));
    EXPECT_EQ(1, p->GetExtendedInfoCount());
    EXPECT_STREQ("Popis knihovny", p->GetExtendedInfoName(0));
    EXPECT_STREQ("knihovna ur\xE8\x65n\xE1 pro test centr\xE1l KAPRO-03", p->GetExtendedInfo(0));
    const struct
    {
        const char* got;
        const char* want;
    } texts[] = {
        {p->GetMessageA(82), "Power supply switch off error"},
        {p->GetMessageA(143), "M-Bus power suply test"},
        {p->GetMessageA(20), "Cannot close dialog while test pending!"},  // KaproRig's
        {p->GetDialogName(2027), "Data transfer COM1 <-> COM2 via RS-232"},
        {p->GetDialogName(2015), "Dravlin project downloading"},  // KaproRig's
        {p->GetDialogControlName(2027, 32780), "Baud rate 300Bd - COM1 -> COM2:"},
        {p->GetDialogControlName(2027, 32799), "Baud rate 153kBd - COM2 -> COM1:"},
        {p->GetDialogControlName(2028, 32798), ""},  // the M-Bus dialog has six rates
        {p->GetDialogControlName(2030, 32843), "Test reading::"},
        {p->GetDialogControlName(2031, 32843), "Test reading:"},
        {p->GetDialogControlName(2027, 32824), "Test suposes COM1 and COM2 loopback through RS422-RS232 converter"},
        {p->GetDialogControlName(2009, 32912), "&Do againt"},  // KaproRig's dialog
    };
    for (const auto& t : texts) EXPECT_STREQ(t.want, t.got);
    // Not this library's: 15, 16 and 22 to 24.
    for (unsigned int test : {15u, 16u, 22u, 23u, 24u}) EXPECT_EQ(0, p->Test(test, nullptr, 0, nullptr)) << test;
    kit.Free();
    rig.Free();
}

class Kapro03Plugins : public ::testing::Test
{
protected:
    static CHostWindow* s_pWindow;
    static CHostSession* s_pSession;
    static bench::SimControl* s_pUnit;

    static void SetUpTestSuite()
    {
        s_pWindow = new CHostWindow;
        s_pWindow->Create(1);
        s_pWindow->SetEcho(stdout, nullptr);
        s_pSession = new CHostSession(*s_pWindow);
        s_pSession->Add((BinDir() + "kapro\\KaproRig.test").c_str());
        s_pSession->Add((BinDir() + "kapro\\Kapro03Kit.test").c_str());
        s_pSession->Collect(20555);
        s_pUnit = new bench::SimControl;
        s_pUnit->Open(kPort);
    }

    static void TearDownTestSuite()
    {
        delete s_pSession;
        delete s_pWindow;
        delete s_pUnit;
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_TRUE(s_pUnit->IsOpen());
        Unit({"unit KAPRO-03", "autoboot 300", "clear", "default all", "devices reset"});
        s_pWindow->m_aLines.clear();
    }

    void Unit(std::initializer_list<std::string> lines)
    {
        for (const std::string& l : lines) ASSERT_TRUE(s_pUnit->Ok(l)) << l;
    }

    int Run(unsigned int nTest, const std::vector<std::string>& script, long nWaitMs = 60000)
    {
        RobotRun robot;
        EXPECT_TRUE(robot.Start(script, 0, nWaitMs));
        const int n = s_pSession->Run(nTest, 0, nullptr, kPort, "KAPRO-03");
        EXPECT_EQ(0, robot.Wait(static_cast<DWORD>(nWaitMs * 2))) << robot.Output();
        return n;
    }

    Lines Got() const
    {
        Lines out;
        for (const HostLine& l : s_pWindow->m_aLines) out.push_back(Line(l.nColour, l.sTitle, l.sText));
        return out;
    }
};

CHostWindow* Kapro03Plugins::s_pWindow = nullptr;
CHostSession* Kapro03Plugins::s_pSession = nullptr;
bench::SimControl* Kapro03Plugins::s_pUnit = nullptr;

TEST_F(Kapro03Plugins, Transfer232)
{
    const char* const passed = "test has been succesfully finished";
    // All rates pass; the transcript holds the calls of every rate.
    EXPECT_EQ(1, Run(5, {k232, "expect 32824 \"Test suposes COM1 and COM2 loopback through RS422-RS232 converter\"",
                         "expect 32780 \"Baud rate 300Bd - COM1 -> COM2:\"", "expect-enabled 32822",
                         "expect 32819 \"OK\"", "expect 32800 \"OK\"", "click 32822"}));
    EXPECT_EQ(DialogLines("Data transfer test (RS-232)", OK, passed), Got());
    const Bytes wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Cat({Frame("G00000002:FF00F0\n"), Frame("G00000002,00000000,00000000:FF00F8\n"),
                                 Frame("G00000002,000000D0:FF00FC\n")})));
    EXPECT_TRUE(Holds(wire, Cat({Frame("G00000001,000004B0,00000000:FF0050\n"), Frame("W000052<28\n"),
                                 Frame("G00000002,000004B0,00000000:FF0050\n"), Frame("W000056<28\n")})));
    EXPECT_TRUE(Holds(wire, Cat({Frame("W700000<1234567890\n"), Frame("W700010<0000000000\n"),
                                 Frame("G00000002:FF0118\n"), Frame("G00000002,00700010,00000005,FD00:FF0058\n"),
                                 Frame("G00000001,00700000,00000005:FF0054\n"), Frame("R700010,05\n")})));
    EXPECT_TRUE(Holds(wire, Frame("G00000001,00025800,00000000:FF0050\n")));
    EXPECT_FALSE(Holds(wire, Cat({Frame("G00000001,00000258,00000000:FF0050\n"), Frame("W000052<28\n")})));

    // One direction at 153600 Bd fails (counter 20): the data is different,
    // or the sending call fails; Do again after the fault is gone passes.
    struct Case
    {
        const char* fault;
        const char* row;
    } cases[] = {{"transfer 153600 21 lose", "Sent and received data is different"},
                 {"transfer 153600 21 fail", "Transmit error (-5)"}};
    for (const Case& c : cases)
    {
        SetUp();
        Unit({c.fault});
        EXPECT_EQ(7, Run(5, {k232, "expect-enabled 32822", "expect 32818 \"OK\"",
                             std::string("expect 32819 \"") + c.row + "\"", "click 32822"}))
            << c.fault;
        EXPECT_EQ(DialogLines("Data transfer test (RS-232)", ERR, "test error"), Got());
    }

    // Loop, then Stop: the cycle completes, the button reads Loop again;
    // Do again after the loop judges the new single run.
    SetUp();
    EXPECT_EQ(1, Run(5, {k232, "expect-enabled 32822", "click 32821", "expect 32821 \"&Stop\"", "expect-disabled 32822",
                         "pause 1500", "click 32821", "expect 32821 \"&Loop\"", "expect-disabled 32821",
                         "expect-enabled 32822", "expect-enabled 32821", "click 32820", "expect-disabled 32822",
                         "expect-enabled 32822", "click 32822"}));
    EXPECT_EQ(DialogLines("Data transfer test (RS-232)", OK, passed), Got());
}

TEST_F(Kapro03Plugins, TransferMBus)
{
    // The converter left in its RS-232 state: the box comes after each
    // check that passes both ways, until the operator switches it.
    std::thread fix([] {
        bench::SimControl c;
        if (!c.Open(kPort)) return;
        bench::WaitFor([] { return FindWindowA("#32770", "KAPRO-03") != nullptr; }, 30000);
        c.Ok("converter mbus");
    });
    EXPECT_EQ(1, Run(7, {kMBus, "answer ok \"Switch converter to M-Bus state and press button 'OK' to continue.\"",
                         "use dialog \"Data transfer COM1 <-> COM2 via M-Bus\"", "expect-enabled 32822",
                         "expect 32811 \"OK\"", "click 32822"}));
    fix.join();
    EXPECT_EQ(DialogLines("Data transfer test (M-Bus)", OK, "test has been succesfully finished"), Got());
    Bytes wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Cat({Frame("W00000D<FF\n"), Frame("W000011<07\n"), Frame("W000010<87\n"),
                                 Frame("W000010<07\n"), Frame("W000011<07\n"), Frame("W00000D<FF\n"),
                                 Frame("W700000<F00DCFDB7E0E\n"), Frame("G:700000\n")})));
    EXPECT_TRUE(Holds(wire, Frame("W00000D<7F\n")));
    EXPECT_EQ("ok off", s_pUnit->Command("supply?"));

    // A failed counter initialisation: the supply is switched off all the
    // same.
    SetUp();
    Unit({"converter mbus", "silent G00000002,000000D0:FF00FC"});
    EXPECT_EQ(7, Run(7, {kMBus, "timeout 20000", "expect 32800 \"Counter inicialization error (-3)\"",
                         "expect 32801 \"test cannot continue\"", "expect-enabled 32822", "click 32822"}));
    wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Cat({Frame("W00000D<7F\n"), Frame("W000011<07\n")})));
}

TEST_F(Kapro03Plugins, PowerMBus)
{
    EXPECT_EQ(1, Run(6, {kPower, "answer ok \"Check if M-Bus power supply is switched on*\"",
                         "answer ok \"Check if M-Bus power supply is switched off*\"", "use dialog \"M-Bus*\"",
                         "expect-enabled 32835", "click 32835"}));
    EXPECT_EQ(DialogLines("M-Bus power suply test", OK, "test has been finished"), Got());

    // The routine reports the supply off after the switch-on: -8; the
    // switch-off still passes, OK gives 7.
    SetUp();
    Unit({"answer G:700000 00700000\\r\\n"});
    EXPECT_EQ(7, Run(6, {kPower, "answer ok \"Check if M-Bus power supply is switched off*\"", "use dialog \"M-Bus*\"",
                         "expect 32831 \"Power supply switch on error (-8)\"", "expect 32833 \"OK\"",
                         "expect-enabled 32835", "click 32835"}));
    EXPECT_EQ(DialogLines("M-Bus power suply test", ERR, "test error"), Got());
}

TEST_F(Kapro03Plugins, InputsAndOutputs)
{
    const char* const passed = "test has been succesfully finished";
    EXPECT_EQ(1, Run(8, {kBipolar, "expect 32843 \"Test reading::\"", "expect-enabled 32866", "expect 32862 \"OK\"",
                         "click 32866"}));
    EXPECT_EQ(DialogLines("Bipolar inputs/outputs test (DC I/O)", OK, passed), Got());
    const Bytes wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Cat({Frame("W003002<FC\n"), Frame("W003003<99\n"), Frame("W003001<00\n"),
                                 Frame("R003001,01\n"), Frame("W003003<8A\n"), Frame("R003001,01\n"),
                                 Frame("W003000<00\n"), Frame("W003000<FF\n"), Frame("R003002,01\n")})));
    EXPECT_TRUE(Holds(wire, Cat({Frame("W003000<01\n"), Frame("R700000,80\n"), Frame("R700000,80\n"),
                                 Frame("R700000,80\n"), Frame("R700000,80\n"), Frame("R003001,01\n")})));
    EXPECT_EQ("ok 00 inputs 00", s_pUnit->Command("outputs?"));

    // X1 stuck: 07 where "=05" is expected gives 0; the preparation's last
    // read fails too, and the bipolar test goes on.
    SetUp();
    Unit({"input stuck 02"});
    EXPECT_EQ(7, Run(8, {kBipolar, "expect-enabled 32866", "expect 32841 \"Clear error (-7)\"",
                         "expect 32853 \"Error (0)\"", "expect 32847 \"OK\"", "click 32866"}));
    EXPECT_EQ(DialogLines("Bipolar inputs/outputs test (DC I/O)", ERR, "test error"), Got());

    // The alternate test passes with its own preparation.
    SetUp();
    EXPECT_EQ(1, Run(9, {kAlternate, "expect 32843 \"Test reading:\"", "expect-enabled 32866", "expect 32862 \"OK\"",
                         "click 32866"}));
    EXPECT_TRUE(Holds(s_pUnit->Received(), Cat({Frame("W003003<88"), Frame("W003000<FF")})));

    // A failed preparation: the bipolar test goes on, the alternate stops
    // (and switches off the outputs it has written).
    SetUp();
    Unit({"silent W003003<99"});
    EXPECT_EQ(1, Run(8, {kBipolar, "timeout 20000", "expect 32841 \"Clear error (-3)\"", "expect-enabled 32866",
                         "expect 32862 \"OK\"", "click 32866"}));
    SetUp();
    Unit({"silent W003001<FF"});
    EXPECT_EQ(7, Run(9, {kAlternate, "timeout 20000", "expect 32841 \"Clear error (-3)\"", "expect-enabled 32866",
                         "expect 32844 \"-----\"", "click 32866"}));
    EXPECT_TRUE(Holds(s_pUnit->Received(), Cat({Frame("W003001<FF"), Frame("W003000<00\n")})));
    EXPECT_EQ("ok 00 inputs 00", s_pUnit->Command("outputs?"));
}

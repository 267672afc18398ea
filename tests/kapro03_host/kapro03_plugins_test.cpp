// Kapro03Kit with KaproRig, loaded as Quillan loads them (the test host),
// against the simulated KAPRO-03 unit on COM8, with the operator robot
// answering the dialogs: identification and texts, and the transfer, M-Bus
// and input/output tests passing and failing, with the commands on the wire,
// and the USB test with the unit's USB port on COM13.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/robot/robot_client.h"
#include "tests/support/hexbytes.h"
#include "tests/support/msgbox.h"
#include "tests/support/simclient.h"
#include "tests/kapro03_host/kapro03_fixture.h"
#include "window/inifile/myinifile.h"

using namespace kapro_test;
using namespace kapro03_test;

namespace {

const char k232[] = "wait dialog \"Data transfer COM1 <-> COM2 via RS-232\"";
const char kMBus[] = "wait dialog \"Data transfer COM1 <-> COM2 via M-Bus\"";
const char kPower[] = "wait dialog \"M-Bus power supply test\"";
const char kBipolar[] = "wait dialog \"Bipolar inputs/outputs test\"";
const char kAlternate[] = "wait dialog \"Alternate inputs/outputs test\"";

// The unit changed between the runs of a dialog: at the end of each run (OK
// enabled after it was disabled) the next control command goes to the
// unit, and a box "unit changed" comes up for the robot to answer before it
// starts the next run.  An empty command leaves the unit as it was; before a
// later change its end is still marked, by a box "unit as before" (without
// one, the robot could start the next run before that end was seen, and the
// change would come a run late).  Empty commands at the end are not waited
// for.
class UnitBetweenRuns
{
public:
    UnitBetweenRuns(const char* pDialog, unsigned int nOk, std::vector<std::string> commands)
        : m_Thread([pDialog, nOk, commands]() mutable {
              while (!commands.empty() && commands.back().empty()) commands.pop_back();
              // The first run ends when OK is first enabled; each later one
              // when OK is enabled again after it was disabled.
              bool running = true;
              for (const std::string& command : commands)
              {
                  const bool ended = bench::WaitFor(
                      [&] {
                          HWND d = bench::FindVisibleWindow(GetCurrentProcessId(), "#32770", pDialog);
                          HWND ok = d ? GetDlgItem(d, nOk) : nullptr;
                          if (!ok) return false;
                          if (!IsWindowEnabled(ok)) running = true;
                          return running && IsWindowEnabled(ok) != FALSE;
                      },
                      120000);
                  if (!ended) return;
                  running = false;
                  if (command.empty())
                  {
                      MessageBoxA(nullptr, "unit as before", "bench", MB_OK);
                      continue;
                  }
                  bench::SimControl unit;
                  if (unit.Open(kPort)) unit.Ok(command);
                  MessageBoxA(nullptr, "unit changed", "bench", MB_OK);
              }
          })
    {}
    ~UnitBetweenRuns() { m_Thread.join(); }

private:
    std::thread m_Thread;
};

// A dialog with Loop: its title, buttons, the row that a fault shows in and
// the row's text then, the fault and its mend.
struct LoopDialog
{
    unsigned int nTest;
    const char* pTitle;
    unsigned int nOk, nAgain, nLoop, nRow;
    const char* pFailedRow;
    const char* pFault;
    const char* pMend;
};

// OK judges the run that ended last: the looping worker's last cycle after
// Loop and Stop, the single run after Do again, whatever the other worker's
// last run gave.  The unit is faulty or sound from run to run.
// run: the test with the robot's script, the unit made fresh before it with
// the command given (empty: none).
void WhichRunOkJudges(const LoopDialog& d,
                      const std::function<int(const std::vector<std::string>&, const std::string&)>& run)
{
    const std::string ok = std::to_string(d.nOk), row = std::to_string(d.nRow), loop = std::to_string(d.nLoop);
    const std::string wait = std::string("wait dialog \"") + d.pTitle + "\"";
    const std::vector<std::string> changed = {"answer ok \"unit changed\"", wait};
    const std::vector<std::string> kept = {"answer ok \"unit as before\"", wait};
    const std::vector<std::string> looping = {"click " + loop,       "expect " + loop + " \"&Stop\"",
                                              "pause 1000",          "click " + loop,
                                              "expect " + loop + " \"&Loop\"", "expect-enabled " + ok};
    const std::vector<std::string> again = {"click " + std::to_string(d.nAgain), "expect-disabled " + ok,
                                            "expect-enabled " + ok};
    const std::string passed = "expect " + row + " \"OK\"";
    const std::string failed = "expect " + row + " \"" + d.pFailedRow + "\"";
    struct Case
    {
        const char* what;
        bool faultyFirst;
        // The runs: the first at the dialog's start, then Loop (and Stop)
        // and, in two cases, Do again; the unit changes before the second
        // run (change1) or the third (change2).
        bool change1, change2, doAgain;
        int result;
    } cases[] = {
        {"a failing loop cycle, then a passing Do again", true, false, true, true, 1},
        {"a passing loop cycle, then a failing Do again", false, false, true, true, 7},
        {"a failing single run, then a passing loop cycle", true, true, false, false, 1},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> commands = {c.change1 ? (c.faultyFirst ? d.pMend : d.pFault) : ""};
        if (c.doAgain) commands.push_back(c.change2 ? (c.faultyFirst ? d.pMend : d.pFault) : "");
        bool faulty = c.faultyFirst;
        std::vector<std::string> script = {"timeout 30000", wait, "expect-enabled " + ok, faulty ? failed : passed};
        auto add = [&script](const std::vector<std::string>& more) {
            script.insert(script.end(), more.begin(), more.end());
        };
        if (c.change1)
        {
            add(changed);
            faulty = !faulty;
        }
        else if (c.change2)
            add(kept);
        add(looping);
        script.push_back(faulty ? failed : passed);
        if (c.doAgain)
        {
            if (c.change2)
            {
                add(changed);
                faulty = !faulty;
            }
            add(again);
            script.push_back(faulty ? failed : passed);
        }
        script.push_back("click " + ok);
        UnitBetweenRuns between(d.pTitle, d.nOk, commands);
        EXPECT_EQ(c.result, run(script, c.faultyFirst ? d.pFault : "")) << c.what;
    }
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

    WhichRunOkJudges({5, "Data transfer COM1 <-> COM2 via RS-232", 32822, 32820, 32821, 32819,
                      "Sent and received data is different", "transfer 153600 21 lose", "transfer 153600 21 none"},
                     [this](const std::vector<std::string>& script, const std::string& fault) {
                         SetUp();
                         if (!fault.empty()) Unit({fault});
                         return Run(5, script);
                     });
}

TEST_F(Kapro03Plugins, TransferMBus)
{
    // The converter left in its RS-232 state: the box comes after each
    // check that passes both ways, until the operator switches it.  The
    // operator here switches it while the box stands and only then presses
    // its OK (a robot answering the box at once could be faster than the
    // switch, and the box would come again).
    std::string asked;
    std::thread fix([&asked] {
        bench::SimControl c;
        if (!c.Open(kPort)) return;
        HWND box = nullptr;
        bench::WaitFor(
            [&box] { return (box = bench::FindVisibleWindow(GetCurrentProcessId(), "#32770", "KAPRO-03")) != nullptr; },
            60000);
        if (!box) return;
        char text[200] = "";
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        asked = text;
        c.Ok("converter mbus");
        PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(1, Run(7, {kMBus, "timeout 60000", "expect-enabled 32822", "expect 32811 \"OK\"", "click 32822"}));
    fix.join();
    EXPECT_EQ("Switch converter to M-Bus state and press button 'OK' to continue.", asked);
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

    // A failed test reading (the switch register silent): the outputs it
    // switched on go off again.
    SetUp();
    Unit({"silent R003002"});
    EXPECT_EQ(7, Run(8, {kBipolar, "timeout 20000", "expect 32844 \"DIP reading error (-3)\"", "expect-enabled 32866",
                         "expect 32847 \"-----\"", "click 32866"}));
    EXPECT_TRUE(Holds(s_pUnit->Received(), Cat({Frame("W003000<FF\n"), Frame("R003002,01\n"), Frame("W003000<00\n")})));
    EXPECT_EQ("ok 00 inputs 00", s_pUnit->Command("outputs?"));

    WhichRunOkJudges({8, "Bipolar inputs/outputs test", 32866, 32864, 32865, 32853, "Error (0)", "input stuck 02",
                      "input clear 02"},
                     [this](const std::vector<std::string>& script, const std::string& fault) {
                         SetUp();
                         if (!fault.empty()) Unit({fault});
                         return Run(8, script);
                     });
}

namespace {

const char kUsb[] = "wait dialog \"USB test\"";
const char kUsbPort[] = "wait dialog \"Port setting for USB test\"";
const char kBlockHex[] =
    "E1 5C 0F 31 59 00 0F 00 51 71 00 00 01 9B 01 04 9B 02 04 9B 03 04 9B 04 04 00 00 04 00 00 05 00 00 06 00 00 07 "
    "00 00 08 00 00 09 00 00 0A 00 00 0B 00 00 02 4F";

// A field of the "usb?" reply (the hex of "rx" holds blanks: a field runs
// up to the blank before the next "key=").
std::string UsbField(bench::SimControl& unit, const std::string& key)
{
    const std::string r = unit.Command("usb?");
    const size_t at = r.find(key + "=");
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 1;
    size_t end = r.find('=', from);
    end = end == std::string::npos ? r.size() : r.rfind(' ', end);
    return r.substr(from, end - from);
}

std::string Compact(std::string hex)
{
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    return hex;
}

}  // namespace

TEST_F(Kapro03Plugins, USB)
{
    const char* const passed = "test has been succesfully finished";
    // 67 bytes back pass, the second time chosen with Enter in the port
    // list; Do again skips the address check and the restart.  The USB
    // port took exactly the block each time, at 38400 Bd.
    Unit({"dip 15", "program loaded", "usb answer 67"});
    EXPECT_EQ(1, Run(13, {kUsb,
                          "expect 32911 \"Test will try to communicate by USB on selected port\"",
                          kUsbPort,
                          "select 32777 COM13",
                          "expect-enabled 32775",
                          "click 32775",
                          kUsb,
                          "expect-enabled 32910",
                          "expect-focus 32910",
                          "expect 32901 \"OK\"",
                          "expect 32903 \"OK\"",
                          "expect 32905 \"COM13 38400/8/0\"",
                          "expect 32907 \"OK (received 67 B)\"",
                          "expect 32908 \"30 31 32 33 34 35 36 37 38 39 30 *\"",
                          "click 32909",
                          "expect 32901 \"Not checked\"",
                          "expect 32903 \"not needed\"",
                          kUsbPort,
                          "select 32777 COM13",
                          "expect-enabled 32775",
                          "key 32777 enter",
                          kUsb,
                          "expect-enabled 32910",
                          "expect 32907 \"OK (received 67 B)\"",
                          "click 32910"}));
    EXPECT_EQ(DialogLines("USB test", OK, passed), Got());
    EXPECT_EQ(Compact(kBlockHex) + Compact(kBlockHex), Compact(UsbField(*s_pUnit, "rx")));
    EXPECT_EQ("38400", UsbField(*s_pUnit, "baud"));
    EXPECT_TRUE(Holds(s_pUnit->Received(), Cat({Frame("R003002,01\n"), Frame("G:FF0000\n")})));

    // 66 bytes, split and late, fail and are shown; a cancelled port
    // choice fails with the port row.
    struct Case
    {
        const char* answer;
        std::vector<std::string> choice;
        const char* row;
        const char* value;
    } cases[] = {
        {"usb answer 66 split 3 300 late 200",
         {kUsbPort, "select 32777 COM13", "expect-enabled 32775", "click 32775"},
         "32907",
         "Error (received 66 B)"},
        {"usb answer 67", {kUsbPort, "click 32776"}, "32905", "Port is not set"},
    };
    for (const Case& c : cases)
    {
        SetUp();
        Unit({"dip 15", "program loaded", c.answer});
        std::vector<std::string> script = {kUsb};
        script.insert(script.end(), c.choice.begin(), c.choice.end());
        for (const std::string& l :
             {std::string(kUsb), std::string("expect-enabled 32910"),
              std::string("expect ") + c.row + " \"" + c.value + "\"", std::string("click 32910")})
            script.push_back(l);
        EXPECT_EQ(7, Run(13, script)) << c.answer;
        EXPECT_EQ(DialogLines("USB test", ERR, "test error"), Got());
    }

    // The switch elsewhere: the row shows the address while the reading
    // repeats; the close box breaks the wait off (Yes to message 21).
    SetUp();
    Unit({"dip 8"});
    EXPECT_EQ(7, Run(13, {kUsb, "expect 32901 \"current address 8\"", "close", "answer yes", "expect-enabled 32910",
                          "expect 32903 \"-----\"", "click 32910"}));

    // Past the address wait a close is refused (message 20) and the test
    // runs to its end.
    SetUp();
    Unit({"dip 15", "program loaded", "usb answer 67 late 2000"});
    EXPECT_EQ(1, Run(13, {kUsb, kUsbPort, "select 32777 COM13", "expect-enabled 32775", "click 32775", kUsb, "close",
                          "answer ok \"Cannot close dialog while test pending!\"", "expect-enabled 32910",
                          "expect 32907 \"OK (received 67 B)\"", "click 32910"}));
}

namespace {

const char kEthernet[] = "wait dialog \"Ethernet test\"";

// A field of the "http?" reply ("key=value"; the last, the request's hex,
// holds blanks and runs to the end).
std::string HttpField(bench::SimControl& unit, const std::string& key)
{
    const std::string r = " " + unit.Command("http?");
    const size_t at = r.find(" " + key + "=");
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 2;
    if (key == "request") return Compact(r.substr(from));
    return r.substr(from, r.find(' ', from) - from);
}

}  // namespace

// The unit's page on port 80 of the simulator's loopback address, which the
// setting of the unit's address names.
TEST_F(Kapro03Plugins, Ethernet)
{
    const std::string address = HttpField(*s_pUnit, "address");
    ASSERT_NE("", address);
    ASSERT_NE("none", address) << s_pUnit->Command("http?");
    CMyIniFile ini;
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    const std::string file = std::string(tmp) + "kapro03 ethernet " + std::to_string(GetCurrentProcessId()) + ".ini";
    ini.SetFileName(file.c_str());
    ini.WriteKey("20555", "ETHERNET_ADDRESS", address.c_str());
    int version = 1;
    s_pSession->Plugin(0).GetTesterID(&version, &ini);

    const char* const passed = "test has been succesfully finished";
    // 2001 bytes pass; Do again does not start the user program again and
    // still reaches the target.
    Unit({"program loaded", "http page 2001", "http close", "http clear"});
    EXPECT_EQ(1, Run(14, {kEthernet, "expect 32902 \"Test will try to get config HTML page (setup)\"",
                          "expect-enabled 32897", "expect 32899 \"OK\"", "expect 32891 \"OK\"", "expect 32893 \"OK\"",
                          "expect 32900 \"OK (page size: 2001 B)\"", "expect 32895 \"HTTP/1.1 200 OK*</html>\"",
                          "expect-enabled 32904", "expect-focus 32897", "click 32896", "expect-enabled 32897", "expect 32899 \"not needed\"",
                          "expect 32900 \"OK (page size: 2001 B)\"", "click 32897"}));
    EXPECT_EQ(DialogLines("Ethernet test", OK, passed), Got());
    EXPECT_EQ("2", HttpField(*s_pUnit, "connections"));
    // The request as the unit has always been sent it, NUL included.
    const std::string request =
        "GET /setup HTTP/1.1\r\nHost: " + address +
        "\r\nUser-Agent: Mozilla/5.0 (Windows; U; Windows NT 5.0; cs-CZ; rv:1.7.12) Gecko/20050919 "
        "Firefox/1.0.7\r\nAccept: "
        "text/xml,application/xml,application/xhtml+xml,text/html;q=0.9,text/plain;q=0.8,image/png,*/*;q=0.5\r\n"
        "Accept-Language: cs,en-us;q=0.7,en;q=0.3\r\nAccept-Encoding: gzip,deflate\r\nAccept-Charset: "
        "windows-1250,utf-8;q=0.7,*;q=0.7\r\nKeep-Alive: 300\r\nConnection: keep-alive\r\n\r\n";
    EXPECT_EQ(bench::HexWord(request) + "00", HttpField(*s_pUnit, "request"));

    // Each failure ends the run at its row; the later rows stay as they were.
    struct Case
    {
        std::vector<std::string> unit;
        const char* row;
        const char* value;
        const char* next;  // the next row, untouched
        double withinMs;   // the run's bound, or 0
    } cases[] = {
        // A page that never ends is cut off (64 KiB, well within its 20 s);
        // the next run gets its page whole.
        {{"program loaded", "http chatter"}, "32895", "Transmit error (-2)", nullptr, 20000},
        {{"program loaded", "http page 2000", "http close"}, "32900", "Error (page size: 2000 B)", nullptr, 0},
        {{"program none", "http page 2001", "http close"}, "32899", "Reset error (-1)", "32891", 0},
        {{"program loaded", "http refuse"}, "32893", "Connect error (-1)", "32900", 0},
        // The unit that never closes: 20 s after its page.
        {{"program loaded", "http page 2001", "http keep"}, "32895", "Transmit error (-2)", nullptr, 0},
    };
    for (const Case& c : cases)
    {
        SetUp();
        for (const std::string& l : c.unit) ASSERT_TRUE(s_pUnit->Ok(l)) << l;
        std::vector<std::string> script = {kEthernet, "expect-enabled 32897",
                                           std::string("expect ") + c.row + " \"" + c.value + "\""};
        if (c.next) script.push_back(std::string("expect ") + c.next + " \"-----\"");
        script.push_back("click 32897");
        const double t0 = bench::NowMs();
        EXPECT_EQ(7, Run(14, script)) << c.value;
        if (c.withinMs > 0) EXPECT_LT(bench::NowMs() - t0, c.withinMs) << c.value;
        EXPECT_EQ(DialogLines("Ethernet test", ERR, "test error"), Got()) << c.value;
    }
    Unit({"http page 2001", "http close"});
    s_pSession->Plugin(0).GetTesterID(&version, nullptr);
    DeleteFileA(file.c_str());
}


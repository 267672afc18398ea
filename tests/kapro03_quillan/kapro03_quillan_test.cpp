// Quillan.exe end to end with KaproRig and Kapro03Kit in its start folder,
// the simulated KAPRO-03 unit on COM8 and the operator robot choosing
// "KAPRO-03" as the module type: a serial transfer that fails at one rate,
// an input/output test, the USB test (the unit's USB port on COM13) and the
// Ethernet test (the unit's address from the setting) that pass, as the
// saved log shows them; and the full test, from the download of the EEPROM
// writer to its last step.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/kapro03_host/kapro03_image.h"
#include "tests/kapro_host/kapro_switch.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/simclient.h"

using namespace e2e;
using namespace e2e::text;
using kapro_test::Frame;
using kapro_test::Holds;

namespace {

const char kPort[] = "COM8";

// A Tests-menu command with the module type chosen.
std::vector<std::string> Menu(int nTest) { return RunAs(nTest, "KAPRO-03"); }

// The unit's web page on the simulator's loopback address, in the setting.
void SetAddress(bench::SimControl& unit)
{
    const std::string address = unit.Value("http?");
    const size_t at = address.find("address=");
    ASSERT_NE(std::string::npos, at) << address;
    WriteIni("tester.ini", "20555", "ETHERNET_ADDRESS", address.substr(at + 8, address.find(' ', at) - at - 8).c_str());
}

// Quillan in the fresh start folder with KaproRig and Kapro03Kit and the
// station's settings (the port, the EEPROM writer's image, the unit's web
// address), KaproRig chosen; null when it did not come up.
std::unique_ptr<Quillan> StartStation(StartFolder& f, bench::SimControl& unit, std::string* out)
{
    for (const char* lib : {"KaproRig.test", "Kapro03Kit.test"})
        if (!f.AddBuilt(lib, "kapro")) return nullptr;
    WriteIni("tester.ini", "20555", "PORT_NAME", kPort);
    WriteIni("tester.ini", "20555", "MULBREK_IMAGE", (kapro_test::ImageDir() + "mulbrek.s24").c_str());
    SetAddress(unit);
    return StartChosen(f, {kWaitSelection, "expect-enabled 1", kapro_test::kSelectKaproRig}, out);
}

}  // namespace

TEST(Kapro03Quillan, TransferAndInputsThroughQuillan)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl unit;
    ASSERT_TRUE(unit.Open(kPort));
    ASSERT_TRUE(unit.Ok("devices reset"));
    ASSERT_TRUE(unit.Ok("transfer 153600 21 lose"));

    ResetSettings();
    StartFolder f("kapro03");
    std::string out;
    std::unique_ptr<Quillan> pq = StartStation(f, unit, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    ASSERT_TRUE(unit.Ok("clear"));
    std::vector<std::string> s = Menu(5);
    Append(s, {"wait dialog \"Data transfer COM1 <-> COM2 via RS-232\"", "timeout 60000", "expect-enabled 32822",
               "expect 32819 \"Sent and received data is different\"", "click 32822", "wait-gone"});
    Append(s, Menu(8));
    Append(s, {"wait dialog \"Bipolar inputs/outputs test\"", "timeout 30000", "expect-enabled 32866",
               "expect 32862 \"OK\"", "click 32866", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_TRUE(Holds(unit.Received(), Frame("G00000002,00700010,00000005,FD00:FF0058\n")));

    // Each of the two starts the user program: a fresh unit for each.
    ASSERT_TRUE(unit.Ok("dip 15"));
    ASSERT_TRUE(unit.Ok("program loaded"));
    s = Menu(13);
    Append(s, {"wait dialog \"USB test\"", "timeout 30000", "wait dialog \"Port setting for USB test\"",
               "select 32777 COM13", "expect-enabled 32775", "click 32775", "wait dialog \"USB test\"",
               "expect-enabled 32910", "expect 32907 \"OK (received 67 B)\"", "click 32910", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;
    ASSERT_TRUE(unit.Ok("unit KAPRO-03"));
    ASSERT_TRUE(unit.Ok("program loaded"));
    s = Menu(14);
    Append(s, {"wait dialog \"Ethernet test\"", "timeout 30000", "expect-enabled 32897",
               "expect 32900 \"OK (page size: 2001 B)\"", "click 32897", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;

    const std::string all = f.File("all.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(all), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    const std::string text = ReadFileBytes(all);
    for (const char* e : {"\r\nData transfer test (RS-232):\r\n    test error\r\n",
                          "\r\nBipolar inputs/outputs test (DC I/O):\r\n    test has been succesfully finished\r\n",
                          "\r\nUSB test:\r\n    test has been succesfully finished\r\n",
                          "\r\nEthernet test:\r\n    test has been succesfully finished\r\n"})
        EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
}

namespace {

// A unit whose EEPROM describes the type, with its devices, its Mulbrek
// writer, its program, its USB link and its web page (PAGE), and one of its
// bipolar inputs stuck (the wiring the operator mends during the test).
void UnitForFullTest(bench::SimControl& unit, const char* type, const char* page)
{
    const kapro_test::Bytes e = kapro03_test::ValidEeprom(type);
    for (size_t at = 0; at < e.size(); at += 128)
        ASSERT_TRUE(unit.Ok("eeprom at " + std::to_string(at) + " " + kapro03_test::HexOf(e, at, 128)));
    for (const char* l : {"unit KAPRO-03", "devices reset", "mulbrek ok", "dip 15", "program loaded", "usb answer 67",
                          page, "http close", "input stuck 02"})
        ASSERT_TRUE(unit.Ok(l)) << l;
}

}  // namespace

// The full test of a unit of type "TQ6384.5": the EEPROM writer is
// downloaded and the check passes (the type read from the EEPROM), the unit
// is identified, then the steps run in their order without the two M-Bus
// steps; the bipolar test fails first, Back there goes to the RS-232
// transfer, and the repeated bipolar test passes; the Ethernet page comes
// short, so the full test ends with its error line.  The dialogs that pass
// close themselves, but the clock's, which waits for its OK.
TEST(Kapro03Quillan, FullTestThroughQuillan)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl unit;
    ASSERT_TRUE(unit.Open(kPort));
    ASSERT_NO_FATAL_FAILURE(UnitForFullTest(unit, "TQ6384.5      \r\n", "http page 2000"));

    ResetSettings();
    StartFolder f("kapro03");
    std::string out;
    std::unique_ptr<Quillan> pq = StartStation(f, unit, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;
    ASSERT_TRUE(unit.Ok("clear"));

    const char kBipolar[] = "wait dialog \"Bipolar inputs/outputs test\"";
    std::vector<std::string> s = Menu(0);
    Append(s, {"timeout 120000", kBipolar, "expect-enabled 32867", "expect 32853 \"Error (0)\""});
    EXPECT_EQ(0, q.Robot(s, &out, 240000)) << out;
    // The operator mends the wiring and goes back.
    ASSERT_TRUE(unit.Ok("input clear 02"));
    kapro_test::SwitchOperator op(kPort, kapro_test::SwitchOperator::Walk());
    op.Start();
    s = {"use dialog \"Bipolar inputs/outputs test\"", "click 32867", "wait-gone", "timeout 120000",
         "wait dialog \"RTC test and setting\"", "expect-enabled 32894", "click 32894",
         "wait dialog \"Port setting for USB test\"", "select 32777 COM13", "expect-enabled 32775", "click 32775",
         "wait dialog \"Ethernet test\"", "expect-enabled 32897", "expect 32900 \"Error (page size: 2000 B)\"",
         "click 32897", "wait-gone"};
    EXPECT_EQ(0, q.Robot(s, &out, 240000)) << out;

    const std::string all = f.File("all.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(all), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    const std::string text = ReadFileBytes(all);
    // The steps in their order, each once but the two that Back repeats.
    const char* const order[] = {
        "Start full test for KAPRO-03:",
        "mulbrek byl úspěšně nahrán",
        "kontrola byla úspěšně dokončena",
        "     processor board: KAPRO-03",
        "\r\nRAM test:\r\n    test has been succesfully finished\r\n",
        "\r\nWatchdog test:\r\n    test has been succesfully finished\r\n",
        "\r\nData transfer test (RS-232):\r\n    test has been succesfully finished\r\n",
        "\r\nBipolar inputs/outputs test (DC I/O):\r\n    back to previous test\r\n",
        "\r\nData transfer test (RS-232):\r\n    test has been succesfully finished\r\n",
        "\r\nBipolar inputs/outputs test (DC I/O):\r\n    test has been succesfully finished\r\n",
        "\r\nAlternate inputs/outputs test (DC I/O):\r\n    test has been succesfully finished\r\n",
        "\r\nLED test:\r\n    test has been finished\r\n",
        "\r\nAddress test:\r\n    test has been succesfully finished\r\n",
        "\r\nRTC test and setting:\r\n    test has been finished\r\n",
        "\r\nUSB test:\r\n    test has been succesfully finished\r\n",
        "\r\nEthernet test:\r\n    test error\r\n",
        "\r\n    full test error\r\n",
    };
    size_t at = 0;
    for (const char* step : order)
    {
        const size_t next = text.find(step, at);
        EXPECT_NE(std::string::npos, next) << step << "\n---\n" << text;
        if (next != std::string::npos) at = next + 1;
    }
    EXPECT_FALSE(Contains(text, "M-Bus")) << text;
    EXPECT_TRUE(Holds(unit.Received(), Frame("G:710000\n")));
}

// The full test of a unit of another type ("TQ6384.1"): the two M-Bus steps
// run (the supply's two questions answered, the converter switched to its
// M-Bus state when the transfer asks for it); the bipolar test fails first, and Back there goes to the
// M-Bus transfer, not to the RS-232 one; every step passing in the end
// gives the full test's success line.
TEST(Kapro03Quillan, FullTestOfAnotherType)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl unit;
    ASSERT_TRUE(unit.Open(kPort));
    ASSERT_NO_FATAL_FAILURE(UnitForFullTest(unit, "TQ6384.1      \r\n", "http page 2001"));

    ResetSettings();
    StartFolder f("kapro03");
    std::string out;
    std::unique_ptr<Quillan> pq = StartStation(f, unit, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;
    ASSERT_TRUE(unit.Ok("clear"));

    const char kBipolar[] = "wait dialog \"Bipolar inputs/outputs test\"";
    std::vector<std::string> s = Menu(0);
    Append(s, {"timeout 120000", "answer ok \"Check if M-Bus power supply is switched on*\"",
               "answer ok \"Check if M-Bus power supply is switched off*\"", "msgbox \"Switch converter to M-Bus state*\""});
    EXPECT_EQ(0, q.Robot(s, &out, 240000)) << out;
    // The operator switches the converter, then answers the transfer's box.
    ASSERT_TRUE(unit.Ok("converter mbus"));
    s = {"timeout 120000", "answer ok \"Switch converter to M-Bus state*\"", kBipolar, "expect-enabled 32867",
         "expect 32853 \"Error (0)\""};
    EXPECT_EQ(0, q.Robot(s, &out, 240000)) << out;
    ASSERT_TRUE(unit.Ok("input clear 02"));
    kapro_test::SwitchOperator op(kPort, kapro_test::SwitchOperator::Walk());
    op.Start();
    s = {"use dialog \"Bipolar inputs/outputs test\"", "click 32867", "wait-gone", "timeout 120000",
         "wait dialog \"RTC test and setting\"", "expect-enabled 32894", "click 32894",
         "wait dialog \"Port setting for USB test\"", "select 32777 COM13", "expect-enabled 32775", "click 32775",
         "wait dialog \"Ethernet test\"", "wait-gone"};
    EXPECT_EQ(0, q.Robot(s, &out, 240000)) << out;

    const std::string all = f.File("all.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(all), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    const std::string text = ReadFileBytes(all);
    const char* const order[] = {
        "Start full test for KAPRO-03:",
        "kontrola byla úspěšně dokončena",
        "\r\nData transfer test (RS-232):\r\n    test has been succesfully finished\r\n",
        "\r\nM-Bus power suply test:\r\n    test has been finished\r\n",
        "\r\nData transfer test (M-Bus):\r\n    test has been succesfully finished\r\n",
        "\r\nBipolar inputs/outputs test (DC I/O):\r\n    back to previous test\r\n",
        "\r\nData transfer test (M-Bus):\r\n    test has been succesfully finished\r\n",
        "\r\nBipolar inputs/outputs test (DC I/O):\r\n    test has been succesfully finished\r\n",
        "\r\nAlternate inputs/outputs test (DC I/O):\r\n    test has been succesfully finished\r\n",
        "\r\nRTC test and setting:\r\n    test has been finished\r\n",
        "\r\nEthernet test:\r\n    test has been succesfully finished\r\n",
        "\r\n    full test has been succesfully finished\r\n",
    };
    size_t at = 0;
    for (const char* step : order)
    {
        const size_t next = text.find(step, at);
        EXPECT_NE(std::string::npos, next) << step << "\n---\n" << text;
        if (next != std::string::npos) at = next + 1;
    }
    // Back went to the M-Bus transfer: the RS-232 transfer ran once.
    const std::string rs232 = "Data transfer test (RS-232):";
    EXPECT_EQ(text.find(rs232), text.rfind(rs232)) << text;
}

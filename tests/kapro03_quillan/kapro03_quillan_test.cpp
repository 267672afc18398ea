// Quillan.exe end to end with KaproRig and Kapro03Kit in its start folder,
// the simulated KAPRO-03 unit on COM8 and the operator robot choosing
// "KAPRO-03" as the module type: a serial transfer that fails at one rate,
// an input/output test, the USB test (the unit's USB port on COM13) and the
// Ethernet test (the unit's address from the setting) that pass, as the
// saved log shows them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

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
    for (const char* lib : {"KaproRig.test", "Kapro03Kit.test"}) ASSERT_TRUE(f.AddBuilt(lib, "kapro")) << lib;
    WriteIni("tester.ini", "20555", "PORT_NAME", kPort);
    const std::string address = unit.Value("http?");
    const size_t at = address.find("address=");
    ASSERT_NE(std::string::npos, at) << address;
    WriteIni("tester.ini", "20555", "ETHERNET_ADDRESS", address.substr(at + 8, address.find(' ', at) - at - 8).c_str());

    std::string out;
    std::unique_ptr<Quillan> pq =
        StartChosen(f, {kWaitSelection, "expect-enabled 1", kapro_test::kSelectKaproRig}, &out);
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

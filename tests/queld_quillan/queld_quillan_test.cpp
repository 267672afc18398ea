// Quillan.exe end to end with the QUELD ModBus family: QueldModbusRig alone,
// then with Queld1539MKit and ModbusRig in its start folder, the simulated
// display on COM14, the operator robot choosing the module type and working
// the dialogs.  The log is checked in the files Quillan saves from it, what
// the display got in the simulator's record of the wire.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/hexbytes.h"
#include "tests/support/simclient.h"

using namespace e2e;
using namespace e2e::text;

namespace {

using Bytes = std::vector<unsigned char>;

const char kPort[] = "COM14";
const char kTestDialog[] = "wait dialog \"Display test\"";
const char kQueldTester[] = "select 32791 \"QUELD (ModBus) - ModBus QUELD display tester*\"";
const int kRequest = 27;

// A Tests-menu command with the module type chosen in Quillan's dialog.
std::vector<std::string> RunAs(int nTest) { return e2e::RunAs(nTest, "QUELD-15..39/ModBus"); }

// Bytes from..to of what the display received, "AA BB".
std::string Hex(const Bytes& b, size_t from, size_t to)
{
    if (to > b.size()) to = b.size();
    return from < to ? bench::Hex(b.data() + from, to - from) : std::string();
}

}  // namespace

// QueldModbusRig without its test library: Quillan has no test object to
// ask, so the identification fails.
TEST(QueldQuillan, TesterAloneHasNoTestObject)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    ResetSettings();
    StartFolder f("queld-alone");
    ASSERT_TRUE(f.AddBuilt("QueldModbusRig.test", "queld"));
    WriteIni("tester.ini", "19793", "PORT_NAME", kPort);
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string all = f.File("all.txt"), red = f.File("red.txt");
    std::vector<std::string> s = {kWaitSelection, "expect-enabled 1",       kQueldTester,
                                  "click 1",      "wait window \"Tester\"", "key 0 F4"};
    Append(s, SaveLogAndQuit(all, red));
    std::string out;
    ASSERT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    EXPECT_TRUE(Contains(ReadFileBytes(all), "\r\nProduct identification failed!\r\n")) << ReadFileBytes(all);
    EXPECT_FALSE(Contains(ReadFileBytes(all), "not supported")) << ReadFileBytes(all);
    EXPECT_TRUE(Contains(ReadFileBytes(red), "Product identification failed!")) << ReadFileBytes(red);
}

TEST(QueldQuillan, DisplayTestsAndTheMessageTool)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl display;
    ASSERT_TRUE(display.Open(kPort));
    ASSERT_TRUE(display.Ok("clear"));

    ResetSettings();
    StartFolder f("queld");
    for (const char* lib : {"QueldModbusRig.test", "Queld1539MKit.test", "ModbusRig.test"})
        ASSERT_TRUE(f.AddBuilt(lib, "queld")) << lib;
    WriteIni("tester.ini", "19793", "PORT_NAME", kPort);

    std::string out;
    std::unique_ptr<Quillan> pq = StartChosen(f, {kWaitSelection, "expect-enabled 1", kQueldTester}, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    // ---- the display test: step 0 answered, step 1 left unanswered once ----
    std::vector<std::string> s = RunAs(2);
    Append(s, {kTestDialog, "expect 32791 1234123412341234", "expect 32797 OK", "expect-disabled 32795"});
    ASSERT_EQ(0, q.Robot(s, &out)) << out;
    ASSERT_TRUE(display.Ok("fault silence"));
    s = {kTestDialog,           "click 32792",
         "expect 32797 Error!", "expect 32791 5678567856785678",
         "click 32795",         "expect 32791 1234123412341234",
         "expect 32797 OK",     "click 32792",
         "expect 32797 OK"};
    for (int step = 2; step <= 4; ++step) Append(s, {"click 32792", "expect 32797 OK"});
    Append(s,
           {"expect 32792 \"Brightness test\"", "click 32792", "expect 32792 End", "expect 32794 15", "expect 32794 0",
            "expect 32794 15", "click 32792", "answer ok \"Do you really want to stop the test?\"", "wait-gone"});
    ASSERT_EQ(0, q.Robot(s, &out, 60000)) << out;
    const Bytes wire = display.Received();

    // ---- the close box and Escape give "user break" ----
    s = RunAs(0);
    Append(s, {kTestDialog, "expect 32797 OK", "close", "wait-gone"});
    Append(s, RunAs(2));
    Append(s, {kTestDialog, "expect 32797 OK", "key 0 escape", "wait-gone"});
    ASSERT_EQ(0, q.Robot(s, &out)) << out;

    // ---- the manual dialog and the configuration ----
    ASSERT_TRUE(display.Ok("clear"));
    s = RunAs(3);
    Append(s, {"wait dialog \"Manual text setting\"",
               "expect 32786 \" 05 10 00 00 00 09 12 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ?? ??\"",
               "use control 4000", "mouse-click 7", "use dialog \"Manual text setting\"",
               "expect 32786 \" 05 10 00 00 00 09 12 00 0A 80 00 *\"",
               // QueldModbusRig's popup menu on the second digit: the digit 8.
               "use control 4001", "mouse-rclick 6", "wait-popup", "key 0 up", "key 0 up", "key 0 enter",
               "wait-popup-gone", "use dialog \"Manual text setting\"",
               "expect 32786 \" 05 10 00 00 00 09 12 00 0A 80 FE 00 *\"", "key 32787 left",
               "expect 32788 \"Brightness:  9\"", "expect 32786 \" 05 10 00 00 00 09 12 00 09 80 FE 00 *\"", "close",
               "wait-gone"});
    Append(s, RunAs(1));
    Append(s, {"wait dialog \"Display configuration\"", "expect 32801 Address:", "click 1", "wait-gone"});
    ASSERT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ("ok brightness 9 segments 80 FE 00 00 00 00 00 00 00 00 00 00 00 00 00 00", display.Command("image"));

    // ---- the message tool ----
    s = {"use window \"Tester\"",
         "command 1109",
         kWaitSelection,
         "select 32791 \"ModBus - tester for CRC calculation of ModBus messages*\"",
         "click 1",
         "use window \"Tester\"",
         "key 0 F2",
         "wait dialog \"Manual ModBus message entry and CRC calculation\"",
         "type 32777 010300000001",
         "expect 32777 \"01 03 00 00 00 01\"",
         "expect 32778 \"84 0A\""};
    for (int i = 0; i < 6; ++i) Append(s, {"key 32777 backspace", "key 32777 backspace"});
    Append(s, {"expect 32777 \"\"", "expect 32778 \"FF FF\"", "type 32777 012", "expect 32777 \"01 2\"",
               "expect 32778 \"81 E1\"", "type 32777 g", "pause 200", "expect 32777 \"01 2\"", "expect 32778 \"81 E1\"",
               "click 2", "wait-gone"});
    std::string all = f.File("all.txt"), red = f.File("red.txt");
    Append(s, SaveLogAndQuit(all, red));
    ASSERT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    // The display got every step's 27 bytes, step 1 twice, then the ramp.
    ASSERT_GT(wire.size(), 7u * kRequest);
    const char* steps[7] = {"05 10 00 00 00 09 12 00 0F 60 DA F2 66", "05 10 00 00 00 09 12 00 0F B6 BE E0 FE",
                            "05 10 00 00 00 09 12 00 0F 60 DA F2 66", "05 10 00 00 00 09 12 00 0F B6 BE E0 FE",
                            "05 10 00 00 00 09 12 00 0F FC FC FC FC", "05 10 00 00 00 09 12 00 0F 01 01 01 01",
                            "05 10 00 00 00 09 12 00 0F 00 00 00 00"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(steps[i], Hex(wire, i * kRequest, i * kRequest + 13)) << "request " << i;
    EXPECT_EQ(0u, wire.size() % kRequest);
    // The ramp: all segments lit, brightness 0 up to 15 and down to 0, 32
    // images a cycle.
    size_t ramp = wire.size() / kRequest - 7;
    ASSERT_GE(ramp, 32u);
    for (size_t i = 0; i < ramp; ++i)
    {
        const size_t at = (7 + i) * kRequest;
        unsigned int k = static_cast<unsigned int>(i % 32);
        EXPECT_EQ(k < 16 ? k : 31 - k, wire[at + 8]) << "ramp image " << i;
        EXPECT_EQ("FF FF FF FF", Hex(wire, at + 9, at + 13)) << "ramp image " << i;
    }

    const std::string text = ReadFileBytes(all);
    EXPECT_TRUE(Contains(text, "\r\nDisplay test:\r\n    display test has been succesfully finished\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nFull display test:\r\nDisplay test:\r\n    user break\r\n")) << text;
    EXPECT_FALSE(Contains(text, "full display test")) << "a closed dialog ends the full test without its line";
    EXPECT_FALSE(Contains(text, "Product identification failed")) << text;
    EXPECT_FALSE(Contains(text, "not supported")) << text;
    const std::string errors = ReadFileBytes(red);
    EXPECT_EQ(2u, Count(errors, "user break")) << errors;
    EXPECT_FALSE(Contains(errors, "succesfully")) << errors;
}

// Vork02Kit's driving dialogs through the test host against the simulated
// VORK-02 module, its relays wired back to its inputs: the module test
// (passed with the reset mark of power-on, an unwired input in checksum
// mode, stopped) and the manual output setting with input reading.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "testers/vork/vork02kit/vork02kit.h"
#include "tests/vork02_host/vork02_fixture.h"
#include "tests/vork_host/vork_session.h"

namespace {

using vorktest::kStartDialog;
using vorktest::Line;

const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72;
const char kTestDialog[] = "wait dialog \"VORK-02 test\"";

std::string State(int n) { return "\"(counter state " + std::to_string(n) + ")\""; }

// A record with its checksum and CR.
std::string Chk(const std::string& body)
{
    unsigned sum = 0;
    for (unsigned char c : body) sum += c;
    char d[4];
    snprintf(d, sizeof d, "%02X", sum & 0xFF);
    return body + d + "\r";
}

}  // namespace

class Vork02Testing : public Vork02Bench
{};

// Counters at 0 after power-on: every row counts five, the RESET count is
// 1; the test again without a power-on counts on from 5 with RESET count 0.
TEST_F(Vork02Testing, ModuleTestPasses)
{
    Script("%0000000400\r@00MF00A0A\r");
    const std::vector<std::string> passed = {Line(INFO, "VORK test", ""),
                                             Line(OK, "", "test has been succesfully finished")};
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000",
                                                "expect-enabled 1", "expect 32799 1", "expect 32795 " + State(5),
                                                "expect 32798 " + State(5), "click 1", "wait-gone"}));
    EXPECT_EQ(passed, Lines());
    s_pBench->Window().m_aLines.clear();
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000",
                                                "expect-enabled 1", "expect 32799 0", "expect 32796 " + State(10),
                                                "click 1", "wait-gone"}));
    EXPECT_EQ(passed, Lines());
}

// Checksum mode, X1 counting falling edges and X2 off its relay: every
// command carries its checksum, the replies' checksums are not part of the
// counts; X2 fails, the test fails.
TEST_F(Vork02Testing, ModuleTestFailsOnAnUnwiredInput)
{
    Script("%0007000440\r" + Chk("@07M1000A0A") + Chk("@07M220A0A") + Chk("@07MC00A0A"));
    Module({"unwire 2"});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000",
                                                "expect-enabled 1", "expect 32795 " + State(5),
                                                "expect 32796 " + State(5), "expect 32797 " + State(0),
                                                "expect 32798 " + State(5), "click 1", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "test failed")}), Lines());
    const std::string r = ReceivedAfterRead();
    EXPECT_NE(std::string::npos, r.find(Chk("@07P2"))) << r;
    EXPECT_EQ(std::string::npos, r.find("@07P2\r")) << r;
}

// Closing the window while X1 toggles: X1 is still judged, the run ends,
// and OK then ends the dialog as stopped.
TEST_F(Vork02Testing, ModuleTestStopped)
{
    Script("%0000000400\r@00MD00A0A\r@00M20C8C8\r");  // X1: 200 ms pulses
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000",
                                                "expect 32795 " + State(5), "close", "expect-enabled 1",
                                                "expect 32796 " + State(5), "expect 32797 " + State(0), "click 1",
                                                "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "user break")}), Lines());
}

// The manual test: the start-up relays of the script checked and shown as
// their command, the wired inputs follow them, a box switches its relay;
// "End" ends the dialog, no line.
TEST_F(Vork02Testing, ManualOutputsAndInputs)
{
    Script("%0000000400\r@00A\r");
    EXPECT_EQ(VORK_DONE,
              Run(VORK_TEST_MANUAL, {kStartDialog, "wait-gone", "wait dialog \"Manual output setting*\"",
                                     "expect-checked 32813", "expect-checked 32815", "expect-unchecked 32812",
                                     "expect 32817 1", "expect 32819 1", "expect 32816 0", "check 32812",
                                     "expect 32816 1", "expect 32810 @00B<CR>", "expect 32811 @00I<CR>", "click 2",
                                     "wait-gone"}));
    EXPECT_TRUE(Lines().empty());
}

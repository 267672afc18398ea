// Vork02Kit's driving dialogs through the test host against the simulated
// VORK-02 module, its relays wired back to its inputs: the module test
// (passed with the reset mark of power-on, an unwired input in checksum
// mode, stopped) and the manual output setting with input reading.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "testers/vork/vork02kit/resource.h"
#include "testers/vork/vork02kit/vork02kit.h"
#include "tests/support/hexbytes.h"
#include "tests/vork02_host/vork02_fixture.h"
#include "tests/vork_host/vork_session.h"

namespace {

using vorktest::kStartDialog;
using vorktest::Line;

const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72;
const char kTestDialog[] = "wait dialog \"VORK-02 test\"";

std::string State(int n) { return "\"(counter state " + std::to_string(n) + ")\""; }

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
                                                "click 32805", "wait dialog \"Test result help\"",
                                                "expect 32965 \"- test failed\"", "click 1", "wait-gone",
                                                "use dialog \"VORK-02 test\"", "click 1", "wait-gone"}));
    EXPECT_EQ(passed, Lines());
}

// Checksum mode, X1 counting falling edges and X2 off its relay: every
// command carries its checksum, the replies' checksums are not part of the
// counts; X2 fails, the test fails.
TEST_F(Vork02Testing, ModuleTestFailsOnAnUnwiredInput)
{
    Script("%0007000440\r" + vorktest::WithSum("@07M100A0A") + vorktest::WithSum("@07M220A0A") + vorktest::WithSum("@07MC00A0A"));
    Module({"unwire 2"});
    vorktest::EndIcons icons("VORK-02 test", "Vork02Kit.test", 32800, 4,
                             {IDI_VORK02_PASSED, IDI_VORK02_FAILED, IDI_VORK02_UNTESTED, IDI_VORK02_RUNNING},
                             {32795, 32796, 32797, 32798});
    EXPECT_EQ(VORK_DONE,
              Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000", "wait-gone"}));
    EXPECT_EQ((std::vector<int>{IDI_VORK02_PASSED, IDI_VORK02_PASSED, IDI_VORK02_FAILED, IDI_VORK02_PASSED}),
              icons.Take());
    EXPECT_EQ((std::vector<std::string>{"(counter state 5)", "(counter state 5)", "(counter state 0)",
                                        "(counter state 5)"}),
              icons.Texts());
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "test failed")}), Lines());
    const std::string r = ReceivedAfterRead();
    EXPECT_NE(std::string::npos, r.find(vorktest::WithSum("@07P2"))) << r;
    EXPECT_EQ(std::string::npos, r.find("@07P2\r")) << r;
}

// Closing the window while X1 toggles (once the module has had X1's first
// reading after its start read): X1 is still judged, the run ends, and OK
// then ends the dialog as stopped.
TEST_F(Vork02Testing, ModuleTestStopped)
{
    Script("%0000000400\r@00MD00A0A\r@00M20C8C8\r");  // X1: 200 ms pulses
    std::thread operatorHand([] {
        bench::SimControl module;
        if (!module.Open(vorktest::kPort)) return;
        for (DWORD start = GetTickCount(); GetTickCount() - start < 60000; Sleep(20))
        {
            const bench::Bytes b = module.Received();
            const std::string r(b.begin(), b.end());
            const size_t first = r.find("@00P2\r");
            HWND h = FindWindowA(nullptr, "VORK-02 test");
            if (h && first != std::string::npos && r.find("@00P2\r", first + 1) != std::string::npos)
            {
                PostMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
                return;
            }
        }
    });
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000",
                                                "expect-enabled 1", "expect 32795 " + State(5),
                                                "expect 32796 " + State(5), "expect 32797 " + State(0), "click 1",
                                                "wait-gone"}));
    operatorHand.join();
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "user break")}), Lines());
}

// A stop request during X3's toggles: X3 is still judged and the test is
// not stopped by it (the request is seen after X0 to X2 only), so it
// passes.  Answers 100 ms late and X3's 256 ms pulses give the request time
// to land there.
TEST_F(Vork02Testing, StopDuringTheLastInputStillJudgesIt)
{
    Script("%0000640400\r@00M700A0A\r@00M800000\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 60000",
                                                "expect 32797 " + State(5), "expect 32798 " + State(1), "close",
                                                "expect-enabled 1", "expect 32798 " + State(5), "click 1",
                                                "wait-gone"},
                             60000));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(OK, "", "test has been succesfully finished")}),
              Lines());
}

// Stopped before X1's start read is judged: the run ends there, before the
// RESET count and the other start reads.  Replies without their CR (the
// module's bytes of a line that never ends one) are no readings: X0's row
// shows 0, not the 7 of the cut text.
TEST_F(Vork02Testing, StopAtTheStartReadsAndCutReplies)
{
    Script("%0000000400\r@00MF00A0A\r");
    Module({"reply " + bench::HexWord("@000") + " " + bench::HexWord(">"),
            "reply " + bench::HexWord("@00P1") + " " + bench::HexWord(">0007"),
            "reply " + bench::HexWord("@00P2") + " " + bench::HexWord(">0007")});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "close", "timeout 30000",
                                                "expect-enabled 1", "expect 32795 " + State(0),
                                                "expect 32796 " + State(0), "expect 32799 \"\"", "expect 32797 \"\"",
                                                "click 1", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "user break")}), Lines());
}

// Checksum mode: a counter whose replies carry a wrong checksum has no
// reading (not the 1280 of its digits read with the checksum's): its row
// fails and shows 0; the other rows pass.
TEST_F(Vork02Testing, ModuleTestFailsARowWithoutReadings)
{
    Script("%0000000440\r" + vorktest::WithSum("@00MF00A0A"));
    Module({"reply " + bench::HexWord("@00P4") + " " + bench::HexWord(">000500\r")});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 30000",
                                                "expect-enabled 1", "expect 32795 " + State(5),
                                                "expect 32797 " + State(0), "expect 32798 " + State(5), "click 1",
                                                "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "test failed")}), Lines());
}

// The pulses keep their widths, 00 standing for 256 ms: the simulated
// module counts only pulses whose high and low lasted their minimum, so a
// test that shortened or swapped the waits would fail here.
TEST_F(Vork02Testing, ModuleTestKeepsThePulseWidths)
{
    Script("%0000000400\r@00M10000A\r@00M220A00\r@00M4014C8\r@00M88C814\r");
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 60000",
                                                "expect-enabled 1", "expect 32795 " + State(5),
                                                "expect 32796 " + State(5), "expect 32797 " + State(5),
                                                "expect 32798 " + State(5), "click 1", "wait-gone"},
                             60000));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(OK, "", "test has been succesfully finished")}),
              Lines());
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

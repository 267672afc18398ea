// Vork01Kit's reading dialogs through the test host against the simulated
// VORK-01 module: the module test's stages driven by the module's values
// (passed, a bad reading, stopped), its help, and the manual reading.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "testers/vork/vork01kit/resource.h"
#include "testers/vork/vork01kit/vork01kit.h"
#include "tests/vork01_host/vork01_fixture.h"
#include "tests/vork_host/vork_session.h"

namespace {

using vorktest::kStartDialog;
using vorktest::Line;

const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72;
const char kTestDialog[] = "wait dialog \"VORK-01 test\"";
const int kColumnFirst = 32997;  // the stage table's column group boxes

}  // namespace

class Vork01Reading : public Vork01Bench
{};

// Address 5 in checksum mode: the readings go out as "#05" n and their
// checksum, and the replies' checksums are not part of the values.  The
// module's values follow the resistor stages as the dialog reaches each
// one; the test passes.
TEST_F(Vork01Reading, ModuleTestPasses)
{
    Script("%00050A0640\r");
    Module({"stage 1"});
    std::atomic<bool> done{false};
    std::thread stages([&] {
        // The next stage's values once its column is the one enabled.
        const DWORD start = GetTickCount();
        for (int s = 1; s < 4 && !done && GetTickCount() - start < 60000;)
        {
            HWND h = FindWindowA(nullptr, "VORK-01 test");
            if (h && IsWindowEnabled(GetDlgItem(h, kColumnFirst + s)) && !IsWindowEnabled(GetDlgItem(h, kColumnFirst)))
            {
                Module({"stage " + std::to_string(s + 1)});
                ++s;
            }
            Sleep(20);
        }
    });
    EXPECT_EQ(VORK_DONE,
              Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "expect 32960 0.990", "timeout 30000",
                                     "expect 1 Close", "expect 32984 9.050", "click 1", "wait-gone"}));
    done = true;
    stages.join();
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "VORK test", ""), Line(OK, "", "test has been succesfully finished")}),
        Lines());
    const std::string received = ReceivedAfterRead();
    EXPECT_EQ(0u, received.find("*")) << received;
    EXPECT_NE(std::string::npos, received.find("#053BB\r")) << "A3 at address 5 with its checksum";
}

// A bad reading keeps its input from passing; Stop ends the test with the
// user break; the help names the icons and ignores Esc.
TEST_F(Vork01Reading, ModuleTestStopped)
{
    Script("%00000A0600\r");
    Module({"stage 1", "value 2 +0.500"});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog,
                                                "wait-gone",
                                                kTestDialog,
                                                "expect 32962 0.500",
                                                "expect 32960 0.990",
                                                "expect 1 Stop",
                                                "expect-disabled 32998",
                                                "click 1",
                                                "expect 1 Close",
                                                "expect-enabled 6",
                                                "click 7",
                                                "wait dialog \"Test result help\"",
                                                "expect 33002 \"- succesfully test\"",
                                                "key 0 escape",
                                                "expect 33000 \"- test unexecuted\"",
                                                "click 1",
                                                "wait-gone",
                                                "use dialog \"VORK-01 test\"",
                                                "click 6",
                                                "expect 1 Stop",
                                                "close",
                                                "expect 1 Close",
                                                "click 1",
                                                "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "user break")}), Lines());
}

// The manual reading shows each input's value, stops ("End" becomes
// "Close"), reads again, and stops when its window is closed.
TEST_F(Vork01Reading, ManualReading)
{
    Script("%00000A0600\r");
    Module({"value 0 +1.003", "value 3 -0.250"});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MANUAL,
                             {kStartDialog, "wait-gone", "wait dialog \"Manual measurement\"", "expect 32957 1.003",
                              "expect 32951 -0.250", "expect 1 End", "click 1", "expect 1 Close", "click 6",
                              "expect 1 End", "close", "expect 1 Close", "click 1", "wait-gone"}));
    EXPECT_TRUE(Lines().empty());
    const std::string received = ReceivedAfterRead();
    EXPECT_EQ(0u, received.find("*#003\r#002\r#001\r#000\r")) << received;
}

// The readings go out at the module's start-up line: the after-watchdog
// block's parameter record (another address, checksum mode, no answer)
// sets nothing the module starts with.
TEST_F(Vork01Reading, ManualReadingAtTheStartUpLine)
{
    Script("%00000A0600\r$00E\r%0005FF0440\r");
    Module({"value 0 +1.003"});
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MANUAL, {kStartDialog, "wait-gone", "wait dialog \"Manual measurement\"",
                                                "expect 32957 1.003", "close", "expect 1 Close", "click 1",
                                                "wait-gone"}));
    const std::string received = ReceivedAfterRead();
    EXPECT_EQ(0u, received.find("*#003\r#002\r#001\r#000\r")) << received;
}

// "Do again" at the wrong instants: a second one while the worker it
// started still reads (a double click), and each one clicked as soon as it
// is enabled, the worker that enabled it still on its way out.  The dialog
// answers at once every time (nothing waits out the 10 s join bound), a
// worker running is never joined nor started twice, and Close leaves no
// worker behind that still reads the module.
TEST_F(Vork01Reading, DoAgainAtTheWrongInstant)
{
    Script("%00000A0600\r");
    Module({"value 0 +1.003"});
    std::vector<std::string> s = {kStartDialog, "wait-gone", "wait dialog \"Manual measurement\"",
                                  "expect 32957 1.003", "expect 1 End", "command 6", "click 1", "expect 1 Close",
                                  "pause 300", "expect 1 Close"};
    for (int i = 0; i < 5; ++i)
        for (const char* line : {"click 6", "expect 1 End", "click 1", "expect 1 Close"}) s.push_back(line);
    for (const char* line : {"click 1", "wait-gone"}) s.push_back(line);
    const DWORD start = GetTickCount();
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MANUAL, s));
    EXPECT_LT(GetTickCount() - start, 10000u) << "the start and six turns, none waiting out a join";
    const size_t sent = Received().size();
    Sleep(300);
    EXPECT_EQ(sent, Received().size()) << "nothing is read once the dialog has gone";
}

// A2 is read but never answered: it shows no value and its icon stays
// untested while A0, A1 and A3 pass, so the stage does not pass; once A2
// answers it passes too and the next stage begins.
TEST_F(Vork01Reading, ModuleTestInputWithoutAnswers)
{
    Script("%00000A0600\r");
    Module({"stage 1", "mute " + bench::HexWord("#002")});
    struct Seen
    {
        bool others = false, nextStage = false, nextBefore = true;
        std::string value;
        int icon = 0;
    } seen;
    std::thread watch([&seen] {
        bench::SimControl module;
        if (!module.Open(vorktest::kPort)) return;
        HMODULE kit = GetModuleHandleA("Vork01Kit.test");
        auto iconOf = [kit](HWND h, int id) {
            const LRESULT icon = SendDlgItemMessageA(h, id, STM_GETICON, 0, 0);
            for (int r : {IDI_VORK01_PASSED, IDI_VORK01_FAILED, IDI_VORK01_UNTESTED, IDI_VORK01_RUNNING})
                if (icon && reinterpret_cast<HICON>(icon) == LoadIconA(kit, MAKEINTRESOURCEA(r))) return r;
            return 0;
        };
        const DWORD start = GetTickCount();
        HWND h = nullptr;
        for (; GetTickCount() - start < 60000 && !seen.others; Sleep(20))
        {
            h = FindWindowA(nullptr, "VORK-01 test");
            seen.others = h && iconOf(h, 32964) == IDI_VORK01_PASSED && iconOf(h, 32965) == IDI_VORK01_PASSED &&
                          iconOf(h, 32967) == IDI_VORK01_PASSED;
        }
        if (!seen.others) return;
        char b[32] = "";
        GetDlgItemTextA(h, 32962, b, sizeof b);
        seen.value = b;
        seen.icon = iconOf(h, 32966);
        seen.nextBefore = IsWindowEnabled(GetDlgItem(h, kColumnFirst + 1)) != 0;
        EXPECT_TRUE(module.Ok("mute clear"));
        for (; GetTickCount() - start < 60000 && !seen.nextStage; Sleep(20))
            seen.nextStage = IsWindowEnabled(GetDlgItem(h, kColumnFirst + 1)) != 0;
        PostMessageA(h, WM_COMMAND, IDOK, 0);  // Stop
    });
    EXPECT_EQ(VORK_DONE, Run(VORK_TEST_MODULE, {kStartDialog, "wait-gone", kTestDialog, "timeout 60000",
                                                "expect 1 Close", "click 1", "wait-gone"}));
    watch.join();
    ASSERT_TRUE(seen.others) << "A0, A1 and A3 pass the 1k stage";
    EXPECT_EQ("---", seen.value);
    EXPECT_EQ(IDI_VORK01_UNTESTED, seen.icon);
    EXPECT_FALSE(seen.nextBefore) << "the stage passed without A2";
    EXPECT_TRUE(seen.nextStage) << "A2 answering passes the stage";
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "VORK test", ""), Line(ERR, "", "user break")}), Lines());
}

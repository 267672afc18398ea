// Quillan.exe end to end with the Ostra family: OstraRig, OstraKit and
// GandroKit in its start folder, the simulated base board on COM9, the
// operator robot choosing the module type and answering the dialogs.  What
// the log shows is checked in the files Quillan saves from it, what the
// board got in the simulator's record of the wire.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ostra_host/ostra_wire.h"
#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/simclient.h"

using namespace e2e;
using namespace e2e::text;
using namespace ostra_test;

namespace {

const char kPort[] = "COM9";

std::vector<std::string> MouseOk()
{
    return {"answer ok \"Plug mouse into any USB connector*\"",
            "wait dialog \"USB test by mouse\"",
            "wait-gone",
            "answer ok \"Plug mouse into other USB connector*\"",
            "wait dialog \"USB test by mouse\"",
            "wait-gone",
            "wait dialog \"USB ports test\"",
            "expect 32787 \"succesfull test\"",
            "expect 32788 \"succesfull test\"",
            "click 32786",
            "wait-gone"};
}

Bytes Le32(unsigned int v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

}  // namespace

TEST(OstraQuillan, BothBoardsThroughTheModuleTypeDialog)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl board;
    ASSERT_TRUE(board.Open(kPort));

    ResetSettings();
    StartFolder f("ostra");
    for (const char* lib : {"OstraRig.test", "OstraKit.test", "GandroKit.test"}) ASSERT_TRUE(f.AddBuilt(lib)) << lib;
    WriteIni("tester.ini", "16724", "PORT_NAME", kPort);

    std::string out;
    std::unique_ptr<Quillan> pq = StartChosen(
        f, {kWaitSelection, "expect-enabled 1", "select 32791 \"TA - mainboard for TA (Ostra) tester*\""}, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    // ---- the Ostra board ----
    ASSERT_TRUE(board.Ok("reset"));
    ASSERT_TRUE(board.Ok("clear"));
    ASSERT_TRUE(board.Ok("once ping nak"));
    std::vector<std::string> s = RunAs(1, "R4082 (Ostra)");
    Append(s, {"wait dialog \"Ethernet test (ping)\"", "expect 32770 \"test failed\"", "click 32772", "wait-gone"});
    Append(s, RunAs(1, "R4082 (Ostra)"));
    Append(s,
           {"wait dialog \"Ethernet test (ping)\"", "expect 32770 \"succesfully test\"", "click 32772", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ(Cat({Frame(1, {192, 168, 1, 1}), Frame(1, {192, 168, 1, 1})}), board.Received());
    EXPECT_EQ("ok 38400", board.Command("baud"));

    // The mouse test driven by the board's reports alone, the second square
    // first; the audio output closed while the tune plays.
    for (const char* l : {"clear", "mouse clear", "mouse move -100000 -100000", "mouse move 359 170", "mouse click",
                          "mouse move -329 -160", "mouse click"})
        ASSERT_TRUE(board.Ok(l)) << l;
    s = RunAs(3, "R4082 (Ostra)");
    Append(s, MouseOk());
    Append(s, RunAs(4, "R4082 (Ostra)"));
    Append(s, {"wait dialog \"Audio output test\"", "expect 32771 \"Stop\"", "close",
               "answer ok \"Test is proceeding now!*\"", "wait-gone"});
    Append(s, RunAs(6, "R4082 (Ostra)"));
    EXPECT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ(Cat({Frame(15, {1}), Frame(5), Frame(0), Frame(5), Frame(0), Frame(4), Frame(0xFFFF, Le32(0x00010001))}),
              board.Received());

    // ---- the TA communicator board ----
    for (const char* l : {"reset", "clear", "wake 1800"}) ASSERT_TRUE(board.Ok(l)) << l;
    s = RunAs(6, "R6150 (TA komunikátor)");
    Append(s, {"wait dialog \"I/O and RTC test\"", "answer ok \"Check WiFi power supply (LED WiFi must shine)*\"",
               "answer ok \"Check WiFi power supply (LED WiFi must not shine)*\"",
               "expect 32824 \"succesfully wake-up at *\"", "expect-enabled 1", "click 1", "wait-gone"});
    Append(s, RunAs(3, "R6150 (TA komunikátor)"));
    Append(s, RunAs(7, "R6150 (TA komunikátor)"));
    Append(s, {"wait dialog \"Manual tests for Gandro\"", "click 32852", "expect 32851 \"command executed\"", "click 1",
               "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out, 60000)) << out;
    EXPECT_EQ(Cat({Frame(8, {1}), Frame(8, {0}), Frame(7), Frame(9), Frame(10), Frame(14)}), board.Received());

    // The full test of the TA board with its multiplexer, refused I/O.
    for (const char* l : {"reset", "clear", "reply inout nak 2"}) ASSERT_TRUE(board.Ok(l)) << l;
    s = RunAs(0, "R6150 (TA komunikátor)");
    Append(s, {"wait dialog \"Ethernet test (ping)\"",
               "expect 32770 \"succesfully test\"",
               "click 32772",
               "wait dialog \"Serial ports test\"",
               "expect 32792 \"succesfully test\"",
               "click 32791",
               "wait dialog \"Audio output test\"",
               "expect 32771 \"Stop\"",
               "click 32771",
               "expect 32771 \"OK\"",
               "click 32771",
               "wait dialog \"Audio input test (connected to audio output)\"",
               "expect 32831 \"Stop\"",
               "click 32831",
               "expect 32831 \"OK\"",
               "click 32831",
               "wait dialog \"I/O and RTC test\"",
               "answer ok \"Check WiFi power supply (LED WiFi must shine)*\"",
               "answer ok \"Check WiFi power supply (LED WiFi must not shine)*\"",
               "expect 32822 \"test failed\"",
               "expect 32824 \"succesfully wake-up at *\"",
               "expect-enabled 1",
               "click 1",
               "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out, 60000)) << out;

    std::string all = f.File("all.txt");
    std::string red = f.File("red.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(all, red), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    const std::string text = ReadFileBytes(all);
    EXPECT_TRUE(Contains(text, "\r\nStart ethernet test - ping:\r\n    test error\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nStart ethernet test - ping:\r\n    test has been succesfully finished\r\n"))
        << text;
    EXPECT_TRUE(Contains(text, "\r\nStart USB serial ports test:\r\n    test has been succesfully finished\r\n"))
        << text;
    EXPECT_TRUE(Contains(text, "\r\nStart audio output test:\r\n    user break\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nThis test is not supported for R4082 (Ostra)\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nStart I/O and RTC test:\r\n    test has been succesfully finished\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nThis test is not supported for R6150 (TA komunikátor)\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nStart manual test:\r\n    user break\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nStart full test for R6150 (TA komunikátor):\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nStart I/O and RTC test:\r\n    test error\r\n    full test error\r\n")) << text;
    EXPECT_FALSE(Contains(text, "Product identification failed")) << text;

    // Red lines only: the refusals, the user break of the closed dialog, the
    // unsupported tests; the manual test's "user break" is black.
    const std::string errors = ReadFileBytes(red);
    EXPECT_TRUE(Contains(errors, "    test error\r\n")) << errors;
    EXPECT_TRUE(Contains(errors, "    user break\r\n")) << errors;
    EXPECT_TRUE(Contains(errors, "This test is not supported for R4082 (Ostra)")) << errors;
    EXPECT_TRUE(Contains(errors, "    full test error\r\n")) << errors;
    EXPECT_FALSE(Contains(errors, "succesfully finished")) << errors;
    EXPECT_FALSE(Contains(errors, "Start manual test")) << errors;
}

// Quillan.exe end to end with the QUELD display tester on the ASCII line:
// QueldRig, its four /T kits and the ASCII bargraph kit in its start
// folder, the simulated display on COM13 (/T displays, then a QUELD-12A),
// the operator robot on the dialogs and boxes.  What the
// log shows is checked in the file Quillan saves from it, what the display
// got in the simulator, what the tests wrote in their files.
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

const char kPort[] = "COM13";
const char kWaitStart[] = "wait dialog \"Start and initialization test\"";

std::vector<std::string> Identified(int nTest, const std::vector<std::string>& more)
{
    std::vector<std::string> s = {"use window \"Tester\"", "command " + std::to_string(1500 + nTest), kWaitStart,
                                  "wait-gone"};
    Append(s, more);
    return s;
}

}  // namespace

TEST(QueldRigQuillan, TestsMenuOnASimulatedDisplay)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl display;
    ASSERT_TRUE(display.Open(kPort));
    for (const char* l : {"reset", "waiting on", "clear"}) ASSERT_TRUE(display.Ok(l)) << l;

    ResetSettings();
    StartFolder f("queldrig");
    for (const char* lib :
         {"QueldRig.test", "Queld12ATKit.test", "Queld12BTKit.test", "Queld1539TKit.test", "Queld14ATKit.test",
          "Queld12ABKit.test", "Queld1539Kit.test", "Queld14AKit.test"})
        ASSERT_TRUE(f.AddBuilt(lib, "queld")) << lib;
    const std::string file = f.File("display.queld");

    // The port is chosen in QueldRig's port dialog from the selection.
    std::vector<std::string> choose = {kWaitSelection,
                                       "expect-enabled 1",
                                       "select 32791 \"QUELD - display tester*\"",
                                       "click 33793",
                                       "wait dialog \"Port settings\"",
                                       "expect 32778 \"2400\"",
                                       "select 32777 " + Quote(kPort),
                                       "click 32775",
                                       "wait-gone",
                                       "use dialog \"Tester selection (F1 - help)\"",
                                       "expect-item 32791 \"QUELD - display tester*\""};
    std::string out;
    std::unique_ptr<Quillan> pq = StartChosen(f, choose, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;
    EXPECT_EQ("COM13", ReadIni("tester.ini", "21841", "PORT_NAME"));

    // Setup of 5 digits at 9600 on the QUELD-25A/T; its download; its
    // upload back.
    std::vector<std::string> s = Identified(1, {"wait dialog \"Display settings (RASK-ID)\"", "settext 32776 \"5\"",
                                                "select 32775 \"960*\"", "click 32777", "wait-gone"});
    for (const std::vector<std::string>& more : {Identified(6, {"wait dialog \"Ulo*\"", "filename " + Quote(file)}),
                                                 Identified(5, {"wait dialog \"Otev*\"", "filename " + Quote(file)})})
        Append(s, more);
    EXPECT_EQ(0, q.Robot(s, &out, 60000)) << out;
    EXPECT_EQ("%0005000600\r!\r", ReadFileBytes(file));
    std::vector<unsigned char> stored;
    bench::ParseHex(display.Value("script?"), stored);
    EXPECT_EQ("%0005000600\r", std::string(stored.begin(), stored.end()));

    // A QUELD-14A/T has no manual test.  The robot is done when the start
    // dialog has gone; Quillan then still identifies the display ("?/")
    // and reads its configuration ("??"): the display changes its name
    // only after that, or the manual test would find the next display.
    ASSERT_TRUE(display.Ok("ident V2 QUELD-14A/T 1.03"));
    ASSERT_TRUE(display.Ok("clear"));
    EXPECT_EQ(0, q.Robot(Identified(4, {}), &out, 30000)) << out;
    EXPECT_TRUE(bench::WaitFor(
        [&] {
            const std::vector<unsigned char> r = display.Received();
            const std::string rx(r.begin(), r.end());
            const size_t ident = rx.find("?/");
            return ident != std::string::npos && rx.find("??", ident + 2) != std::string::npos;
        },
        30000))
        << "the 14A/T's identification and configuration read";

    // A QUELD-12A bargraph indicator: the full test's setup, then its
    // indicator test.
    ASSERT_TRUE(display.Ok("ident V2 QUELD-12A 1.03"));
    ASSERT_TRUE(display.Ok("script " + bench::HexWord("%00000A0400\r%00W0000\r^00W1\r")));
    EXPECT_EQ(0, q.Robot(Identified(0, {"wait dialog \"Indicator setting\"", "click 32780", "wait-gone",
                                        "wait dialog \"Indicator test\"", "expect 32809 \"0\"", "click 32802",
                                        "wait-gone"}),
                         &out, 30000))
        << out;

    // QueldRig's start dialog: a loop-back plug kept (Cancel in the box
    // under the dialog's own caption), a display that never answers
    // (Cancel in the dialog): no identification either time.
    ASSERT_TRUE(display.Ok("loopback on"));
    EXPECT_EQ(0, q.Robot({"use window \"Tester\"", "command 1501", kWaitStart,
                          "answer cancel \"Loop-back detected!*\"", "wait-gone"},
                         &out, 30000))
        << out;
    EXPECT_TRUE(Contains(out, "message box \"Start and initialization test\": Loop-back detected!")) << out;
    ASSERT_TRUE(display.Ok("loopback off"));
    ASSERT_TRUE(display.Ok("waiting off"));
    EXPECT_EQ(0, q.Robot({"use window \"Tester\"", "command 1501", kWaitStart, "click 2", "wait-gone"}, &out, 30000))
        << out;
    ASSERT_TRUE(display.Ok("waiting on"));

    // The ASCII digit displays: a QUELD-25's setup, a QUELD-14A's display
    // test; a QUELD-12B/T's setup.
    ASSERT_TRUE(display.Ok("ident V2 QUELD-25 1.03"));
    ASSERT_TRUE(display.Ok("script " + bench::HexWord("%00010A0400\r\"01W4\r")));
    EXPECT_EQ(0, q.Robot(Identified(1, {"wait dialog \"Display settings\"", "expect 32774 \"QUELD-25\"",
                                        "click 32782", "wait-gone"}),
                         &out, 30000))
        << out;
    ASSERT_TRUE(display.Ok("ident V2 QUELD-14A 1.03"));
    EXPECT_EQ(0, q.Robot(Identified(3, {"wait dialog \"Display test\"", "expect 32791 \"1234\"", "key 0 escape",
                                        "wait-gone"}),
                         &out, 30000))
        << out;
    ASSERT_TRUE(display.Ok("ident V2 QUELD-12B/T 1.03"));
    EXPECT_EQ(0, q.Robot(Identified(1, {"wait dialog \"Indicator settings (RASK-ID)\"", "select 32772 \"960*\"",
                                        "click 32773", "wait-gone"}),
                         &out, 30000))
        << out;
    // The QUELD-14A/T's and QUELD-12A/T's setups at 57600 Bd.
    ASSERT_TRUE(display.Ok("ident V2 QUELD-14A/T 1.03"));
    EXPECT_EQ(0, q.Robot(Identified(1, {"wait dialog \"Display settings\"", "select 32775 \"5760*\"", "click 32776",
                                        "wait-gone"}),
                         &out, 30000))
        << out;
    ASSERT_TRUE(display.Ok("ident V2 QUELD-12A/T 1.03"));
    EXPECT_EQ(0, q.Robot(Identified(1, {"wait dialog \"Indicator settings (RASK-ID)\"", "select 32772 \"5760*\"",
                                        "click 32773", "wait-gone"}),
                         &out, 30000))
        << out;

    const std::string log = f.File("log.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(log), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    const std::string text = ReadFileBytes(log);
    for (const char* part : {
             "Display QUELD-25A/T configuration:\r\n",
             "    display configuration: adresa 5; 9600 Bd, parita sudá (EVEN)\r\n",
             "    display configuration has been finished\r\n",
             "Download configuration from display to file:\r\n    configuration has been succesfully downloaded\r\n",
             "Upload configuration from file to display:\r\n    upload configuration finished\r\n",
             "This test is not supported for QUELD-14A/T",
             "Indicator full test:\r\n",
             "Indicator QUELD-12A/B configuration:\r\n    indicator configuration: address 0; 2400 Bd, parity žádná "
             "(NO)\r\n    indicator configuration has been succesfully finished\r\n",
             "Indicator test:\r\n    indicator test finished\r\n",
             "Product identification failed!",
             "Display QUELD-15..39 configuration:\r\n    display configuration: adresa 1; 2400 Bd, parita žádná "
             "(NO)\r\n    display configuration has been succesfully finished\r\n",
             "Display test:\r\n    display test has been finished\r\n",
             "Inidcator QUELD-12B/T configuration:\r\n    indicator configuration: 9600 Bd, parita sudá "
             "(EVEN)\r\n    indicator configuration has been succesfully finished\r\n",
             "Display configuration QUELD-14A/T:\r\n    display configuration: address 0; 57600 Bd, parity sudá "
             "(EVEN)\r\n    display configuration has been succesfully finished\r\n",
             "Indicator QUELD-12A/T configuration:\r\n    indicator configuration: 57600 Bd, parita sudá "
             "(EVEN)\r\n    indicator configuration has been succesfully finished\r\n",
         })
        EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
    EXPECT_FALSE(Contains(text, "user break")) << text;
}

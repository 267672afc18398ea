// Quillan.exe end to end with the KAPRO family: KaproRig and the test-only
// probe kit in its start folder, the simulated KAPRO-03 unit on COM8, the
// operator robot resetting nothing (the unit boots by itself after the
// identification command) and answering the dialogs.  What the log shows is
// checked in the files Quillan saves from it, what the unit got in the
// simulator's record of the wire.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/kapro_host/kapro_wire.h"
#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/simclient.h"

using namespace e2e;
using namespace e2e::text;
using kapro_test::Cat;
using kapro_test::Frame;
using kapro_test::Holds;

namespace {

const char kPort[] = "COM8";
const char kModule[] = "KAPRO-PROBE";

// A Tests-menu command; tests without a product name of their own ask for
// the module type.
std::vector<std::string> Menu(int nTest, bool bChoose = false)
{
    if (bChoose) return RunAs(nTest, kModule);
    return {"use window \"Tester\"", "command " + std::to_string(1500 + nTest)};
}

}  // namespace

TEST(KaproQuillan, BaseTestsAndDownloadThroughQuillan)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl unit;
    ASSERT_TRUE(unit.Open(kPort));

    ResetSettings();
    StartFolder f("kapro");
    ASSERT_TRUE(f.AddBuilt("KaproRig.test", "kapro"));
    ASSERT_TRUE(f.AddProbe("KaproProbeKit.test"));
    WriteIni("tester.ini", "20555", "PORT_NAME", kPort);
    WriteIni("tester.ini", "20555", "DRAVLIN_IMAGE", (kapro_test::ImageDir() + "edges.s24").c_str());

    std::string out;
    std::unique_ptr<Quillan> pq =
        StartChosen(f, {kWaitSelection, "expect-enabled 1", kapro_test::kSelectKaproRig}, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    // Information about the unit (F4): the lines, and no test runs.
    ASSERT_TRUE(unit.Ok("clear"));
    std::vector<std::string> s = Menu(2);
    Append(s, {"wait dialog \"Test initialization\"", "wait-gone"});
    ASSERT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ(Cat({Frame("I000000\n"), Frame("I000000\n")}), unit.Received());

    // The unit boots but keeps silent: message 19, the operator cancels.
    ASSERT_TRUE(unit.Ok("ident silent"));
    s = Menu(3);
    Append(s, {"wait dialog \"Test initialization\"", "pause 3000", "click 2", "wait-gone"});
    ASSERT_EQ(0, q.Robot(s, &out)) << out;
    ASSERT_TRUE(unit.Ok("ident ok"));

    // RAM and watchdog pass; the LED set-up fails; the address wait is
    // broken off by the operator; the clock is reset and set; the reading
    // is closed.
    ASSERT_TRUE(unit.Ok("answer R003001 =01\\r\\n"));
    s = Menu(3);
    Append(s, {"wait dialog \"RAM test\"", "expect 32911 \"OK\"", "expect-enabled 32913", "click 32913", "wait-gone"});
    Append(s, Menu(4));
    Append(s, {"wait dialog \"Watchdog test\"", "expect 32881 \"OK\"", "expect-enabled 32883", "click 32883",
               "wait-gone"});
    Append(s, Menu(10, true));
    Append(s, {"wait dialog \"LED test\"", "expect 32911 \"Error (-7)\"", "expect-enabled 32913", "click 32913",
               "wait-gone"});
    Append(s, Menu(11, true));
    Append(s, {"wait dialog \"Address setting test\"", "expect 32864 \"current address 0\"", "close",
               "answer yes \"Do you really want to break the test?\"", "use dialog \"Address setting test\"",
               "expect-enabled 32876", "click 32876", "wait-gone"});
    Append(s, Menu(12));
    Append(s, {"wait dialog \"RTC test and setting\"", "expect 32890 \"OK\"", "expect-enabled 32894", "click 32894",
               "wait-gone"});
    Append(s, Menu(17));
    Append(s, {"wait dialog \"RTC reading\"", "expect-enabled 32893", "close", "wait-gone"});
    ASSERT_EQ(0, q.Robot(s, &out, 120000)) << out;

    // The Dravlin project: loaded whole, then a page refused.
    ASSERT_TRUE(unit.Ok("default all"));
    ASSERT_TRUE(unit.Ok("clear"));
    s = Menu(1);
    Append(s, {"wait dialog \"Dravlin project downloading\"", "expect 32919 \"OK\"", "expect-enabled 32923",
               "click 32923", "wait-gone"});
    ASSERT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ("ok answered=4 stored=4 bad=0 loaded=1 started=1", unit.Command("pages"));
    EXPECT_TRUE(Holds(unit.Received(), Cat({Frame("SUD\n"), Frame("G:FF0000\n")})));
    ASSERT_TRUE(unit.Ok("page 3 refuse"));
    s = Menu(1);
    Append(s, {"wait dialog \"Dravlin project downloading\"", "expect 32919 \"chyba komunikace\"",
               "expect-enabled 32923", "click 32923", "wait-gone"});
    // The full test is the test libraries': the identification, then "not
    // supported".
    Append(s, Menu(0, true));
    ASSERT_EQ(0, q.Robot(s, &out)) << out;

    const std::string all = f.File("all.txt");
    const std::string red = f.File("red.txt");
    ASSERT_EQ(0, q.Robot(SaveLogAndQuit(all, red), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    const std::string text = ReadFileBytes(all);
    const char* const expected[] = {
        "\r\nInformation about unit:\r\n     processor board: KAPRO-03\r\n           processor: Kovrix 386EX (VELTO-01)"
        "\r\n    quartz frequence: 25 MHz\r\n            ROM size: 512 kB\r\n            RAM size: 1024 kB\r\n"
        "        BIOS version: 2.14 (revision 3)\r\n       serial number: 03104217\r\n",
        "getting product information timeout expired - restart unit again\r\nProduct identification failed!\r\n",
        "\r\nRAM test:\r\n    test has been succesfully finished\r\n",
        "\r\nWatchdog test:\r\n    test has been succesfully finished\r\n",
        "\r\nLED test:\r\n    test error\r\n",
        "\r\nAddress test:\r\n    test error\r\n",
        "\r\nRTC test and setting:\r\n    test has been finished\r\n",
        "\r\nRTC reading:\r\n    user break\r\n",
        "\r\nNahrání Dravlinu do jednotky:\r\n    nahrání bylo úspěšně dokončeno\r\n",
        "\r\nNahrání Dravlinu do jednotky:\r\n    nahrání nebyl úspěšně dokončeno\r\n",
        "This test is not supported for KAPRO-PROBE\r\n",
    };
    for (const char* e : expected) EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
    EXPECT_FALSE(Contains(text, "This test is not supported for KAPRO-PROBE\r\nInformation")) << text;

    // Red lines only: the failures, message 19; the RTC reading's "user
    // break" is black, the successes are green.
    const std::string errors = ReadFileBytes(red);
    EXPECT_TRUE(Contains(errors, "    test error\r\n")) << errors;
    EXPECT_TRUE(Contains(errors, "getting product information timeout expired")) << errors;
    EXPECT_TRUE(Contains(errors, "nahrání nebyl úspěšně dokončeno")) << errors;
    EXPECT_FALSE(Contains(errors, "user break")) << errors;
    EXPECT_FALSE(Contains(errors, "succesfully")) << errors;
}

// Quillan.exe end to end with the VORK family: VorkRig and the test-only
// kit VorkProbeKit in its start folder, the simulated VORK module on COM10,
// the operator robot on the dialogs and boxes.  What the log shows is
// checked in the file Quillan saves from it, what the module got in the
// simulator, what the tests wrote in their files.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/quillan_e2e/quillan_session.h"
#include "tests/vork_quillan/vork_session.h"
#include "tests/support/hexbytes.h"
#include "tests/support/simclient.h"

using namespace e2e;
using namespace e2e::text;
using namespace vork_e2e;

namespace {

const char kPort[] = "COM10";
const char kScript[] = "%0001000600\r$01F\r@01A\r";

}  // namespace

TEST(VorkQuillan, TestsMenuOnASimulatedModule)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl module;
    ASSERT_TRUE(module.Open(kPort));
    for (const std::string& l :
         {std::string("reset"), std::string("waiting on"), std::string("ident 1.00 VORK-PROBE 20250101"),
          "script " + bench::HexWord(kScript), std::string("clear")})
        ASSERT_TRUE(module.Ok(l)) << l;

    ResetSettings();
    StartFolder f("vork");
    for (const char* lib : {"VorkRig.test", "VorkProbeKit.test"}) ASSERT_TRUE(f.AddBuilt(lib, "vork")) << lib;
    const std::string file = f.File("module.vork"), again = f.File("again.vork");

    // The port is chosen in VorkRig's port dialog from the selection: the
    // line is the fixed one.
    std::string out;
    std::unique_ptr<Quillan> pq =
        StartChosen(f,
                    ChooseVork(kPort, {"expect 32778 \"2400\"", "expect 32779 \"8\"", "expect 32770 \"Žádná (NO)\"",
                                       "expect-disabled 32778", "expect-disabled 32779", "expect-disabled 32770"}),
                    &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;
    EXPECT_EQ("COM10", ReadIni("tester.ini", "19286", "PORT_NAME"));

    // The full test; download; clearing; upload of the downloaded file;
    // download again; the offline test (no module: Quillan asks for it).
    std::vector<std::string> s = Identified(0, {});
    for (const std::vector<std::string>& more :
         {Identified(6, {"wait dialog \"Ulo*\"", "filename " + Quote(file)}),
          Identified(7, {"answer ok \"Do you really want to clear configuration?\""}),
          Identified(5, {"wait dialog \"Otev*\"", "filename " + Quote(file)}),
          Identified(6, {"wait dialog \"Ulo*\"", "filename " + Quote(again)}), RunAs(8, "VORK-PROBE")})
        s.insert(s.end(), more.begin(), more.end());
    EXPECT_EQ(0, q.Robot(s, &out, 60000)) << out;
    EXPECT_EQ(std::string(kScript) + "!\r", ReadFileBytes(file));
    EXPECT_EQ(ReadFileBytes(file), ReadFileBytes(again));
    std::vector<unsigned char> stored;
    bench::ParseHex(module.Value("script?"), stored);
    EXPECT_EQ(kScript, std::string(stored.begin(), stored.end()));
    // Five identifications; the upload sent the file's records and one "!";
    // the clearing one "!" alone.
    std::vector<unsigned char> rx = module.Received();
    const std::string wire(rx.begin(), rx.end());
    size_t n = 0;
    for (size_t at = wire.find("?/"); at != std::string::npos; at = wire.find("?/", at + 1)) ++n;
    EXPECT_EQ(5u, n) << wire;
    EXPECT_TRUE(Contains(wire, std::string("?/") + kScript + "!\x1B")) << wire;
    EXPECT_TRUE(Contains(wire, "?/!\x1B")) << wire;

    // The operator gives up while the module is silent.
    ASSERT_TRUE(module.Ok("waiting off"));
    EXPECT_EQ(0, q.Robot({"use window \"Tester\"", "command 1501", kWaitStart, "pause 800", "click 2", "wait-gone"},
                         &out, 20000))
        << out;

    const std::string log = f.File("log.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(log), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    const std::string text = ReadFileBytes(log);
    for (const char* part : {
             "Start full test for Základní testy pro moduly VORK:\r\n",
             "    full test has been finished\r\n",
             "Download configuration from display to file:\r\n    configuration has been succesfully downloaded\r\n",
             "Clear configuration:\r\n    configuration has been cleareed\r\n",
             "Upload configuration from file to VORK:\r\n    upload configuration finished\r\n",
             "Product identification failed!",
         })
        EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
    EXPECT_FALSE(Contains(text, "user break")) << text;
}

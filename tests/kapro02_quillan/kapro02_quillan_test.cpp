// Quillan.exe end to end with KaproRig and Kapro02Kit in its start folder,
// the simulated KAPRO-02 unit on COM8 and the operator robot choosing
// "KAPRO-02" as the module type: the full test (Back once, the address
// step broken off), a DA test with one level unanswered and an AD test that
// passes, as the saved log shows them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/kapro02_host/kapro02_scripts.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/simclient.h"

using namespace e2e;
using namespace e2e::text;
using namespace kapro02_test;
using kapro_test::Frame;
using kapro_test::Holds;

namespace {

const char kPort[] = "COM8";

std::vector<std::string> Menu(int nTest) { return RunAs(nTest, "KAPRO-02"); }

}  // namespace

TEST(Kapro02Quillan, FullTestDAAndADThroughQuillan)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl unit;
    ASSERT_TRUE(unit.Open(kPort));
    for (const char* l : {"unit KAPRO-02", "devices reset", "analog sweep on", "analog pace 60"})
        ASSERT_TRUE(unit.Ok(l)) << l;

    ResetSettings();
    StartFolder f("kapro02");
    for (const char* lib : {"KaproRig.test", "Kapro02Kit.test"}) ASSERT_TRUE(f.AddBuilt(lib, "kapro")) << lib;
    WriteIni("tester.ini", "20555", "PORT_NAME", kPort);
    WriteIni("tester.ini", "20555", "ANALOG_IMAGE", (kapro_test::ImageDir() + "analog.s24").c_str());

    std::string out;
    std::unique_ptr<Quillan> pq =
        StartChosen(f, {kWaitSelection, "expect-enabled 1", kapro_test::kSelectKaproRig}, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    std::vector<std::string> s = Menu(0);
    Append(s, FullTestScript());
    Append(s, {"wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;

    // DA1 middle unanswered; the AD test on a unit whose program already
    // runs is loaded again after the unit's reset.
    ASSERT_TRUE(unit.Ok("silent W00009F<7F"));
    std::vector<std::string> prompts = Prompts();
    prompts.erase(prompts.begin() + 4);
    s = Menu(15);
    Append(s, {kDA});
    Append(s, prompts);
    Append(s, {"use dialog \"DA test\"", "expect-enabled 32875", "expect 32867 \"DA setting error (-*)\"",
               "click 32875", "wait-gone"});
    Append(s, Menu(16));
    Append(s, {kAD, "timeout 30000", "expect-enabled 32857", "click 32857", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_TRUE(Holds(unit.Received(), Frame("G:720000\n")));

    const std::string all = f.File("all.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(all), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    const std::string text = ReadFileBytes(all);
    for (const char* e : {"\r\nStart full test for KAPRO-02:\r\n", "\r\n    full test error\r\n",
                          "\r\nBipolar inputs/outputs test (DC I/O):\r\n    back to previous test\r\n",
                          "\r\nDA test:\r\n    test error\r\n", "\r\nAD test:\r\n    test has been succesfully finished\r\n"})
        EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
}

// Quillan.exe end to end with the VORK kits: VorkRig, Vork01Kit, Vork02Kit
// and Vork04Kit in its start folder, the simulated module on COM10, the
// operator robot on the dialogs.  As a VORK-02 (its relays wired back to
// its inputs): the full test, the setup, the view, the loop-back module
// test, the manual test and the offline editor; as a VORK-04: the setup,
// the view, the module test, the manual reading and the offline editor;
// checked in the log Quillan saves.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/hexbytes.h"
#include "tests/support/simclient.h"
#include "tests/vork_host/vork04_operator.h"
#include "tests/vork_quillan/vork_session.h"

using namespace e2e;
using namespace e2e::text;
using namespace vork_e2e;

namespace {

const char kPort[] = "COM10";
const char kSetup[] = "wait dialog \"VORK-02 setting\"";
const char kScript[] = "%00000A0600\r%00W0000\r@000\r@00MF00A0A\r";
// A VORK-04's: its ten counter-mode records as its setup writes them.
const char kScript04[] = "%00000A0600\r%00W0000\r@00M000A0A\r@00M010A0A\r@00M020A0A\r@00M030A0A\r@00M040A0A\r"
                         "@00M050A0A\r@00M060A0A\r@00M070A0A\r@00M080A0A\r@00M0C0A0A\r";

// The module test until it has passed, then closed.
const std::vector<std::string> kPassed = {"wait dialog \"VORK-02 test\"", "timeout 30000", "expect-enabled 1",
                                          "timeout 10000", "click 1", "wait-gone"};

}  // namespace

TEST(Vork02Quillan, TestsOfTheKit)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl module;
    ASSERT_TRUE(module.Open(kPort));
    for (const std::string& l : {std::string("reset"), std::string("waiting on"),
                                 std::string("ident 1.00 VORK-02 20240115"), "script " + bench::HexWord(kScript),
                                 std::string("clear")})
        ASSERT_TRUE(module.Ok(l)) << l;

    ResetSettings();
    StartFolder f("vork02");
    for (const char* lib : {"VorkRig.test", "Vork01Kit.test", "Vork02Kit.test", "Vork04Kit.test"})
        ASSERT_TRUE(f.AddBuilt(lib, "vork")) << lib;

    std::string out;
    std::unique_ptr<Quillan> pq = StartChosen(f, ChooseVork(kPort), &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    std::vector<std::string> s = Identified(0, {"check-layout on", kSetup, "click 32780", "wait-gone"});
    s.insert(s.end(), kPassed.begin(), kPassed.end());
    for (const std::vector<std::string>& more :
         {Identified(1, {kSetup, "expect 32779 0", "expect 32789 @00MF00A0A<CR>", "click 32780", "wait-gone"}),
          Identified(2, {"wait dialog \"Current configuration\"", "expect 32876 9600", "click 1", "wait-gone"}),
          Identified(3, kPassed),
          Identified(4, {"wait dialog \"Manual output setting*\"", "check 32812", "expect 32816 1", "click 2",
                         "wait-gone"}),
          RunAs(8, "VORK-02")})
        s.insert(s.end(), more.begin(), more.end());
    Append(s, {"wait dialog \"Offline VORK-02 setting\"", "expect 32779 0", "click 2", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out, 120000)) << out;

    std::vector<unsigned char> stored;
    bench::ParseHex(module.Value("script?"), stored);
    EXPECT_EQ(kScript, std::string(stored.begin(), stored.end())) << "written back unchanged by both setups";

    // The same line now answers as a VORK-04: its kit's setup, view, module
    // test (the operator playing the signals), manual reading and offline
    // editor.
    ASSERT_TRUE(module.Ok("ident 1.00 VORK-04 20240115"));
    ASSERT_TRUE(module.Ok("script " + bench::HexWord(kScript04)));
    s = Identified(1, {"wait dialog \"VORK-04 settings\"", "expect 32779 0", "click 32780", "wait-gone"});
    Append(s, Identified(2, {"wait dialog \"Current configuration\"", "expect 32876 9600", "click 1", "wait-gone"}));
    EXPECT_EQ(0, q.Robot(s, &out, 60000)) << out;
    {
        bench::SimControl signals;
        ASSERT_TRUE(signals.Open(kPort));
        vorktest::Vork04Operator op([&signals](const std::string& l) { signals.Ok(l); }, false, -1);
        EXPECT_EQ(0, q.Robot(Identified(3, {"wait dialog \"VORK-04 test\"", "timeout 90000",
                                            "expect 32963 \"Test has been finished\"", "expect-enabled 1",
                                            "timeout 10000", "click 1", "wait-gone"}),
                             &out, 120000))
            << out;
    }
    ASSERT_TRUE(module.Ok("input 9 1"));
    s = Identified(4, {"wait dialog \"VORK-04 test\"", "expect 32963 \"Outputs state*\"", "expect 32929 1", "close",
                       "expect-enabled 1", "click 1", "wait-gone"});
    Append(s, RunAs(8, "VORK-04"));
    Append(s, {"wait dialog \"Offline VORK-04 settings\"", "expect 32779 0", "click 2", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out, 60000)) << out;
    bench::ParseHex(module.Value("script?"), stored);
    EXPECT_EQ(kScript04, std::string(stored.begin(), stored.end())) << "written back unchanged by the setup";

    const std::string log = f.File("log.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(log), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    const std::string text = ReadFileBytes(log);
    for (const char* part : {
             "Start full test for Základní testy pro moduly VORK:\r\n",
             "Module VORK-02 configuration:\r\n",
             "    VORK configuration: address 0; 9600 Bd, parity žádná (NO)\r\n",
             "    VORK configuration has been succesfully finished\r\n",
             "VORK test:\r\n",
             "    test has been succesfully finished\r\n",
             "    full test has been finished\r\n",
             "Offline module VORK-02 configuration:\r\n    user break\r\n",
             "VORK manual test:\r\n    user break\r\n",
             "Module VORK-04 configuration:\r\n    VORK configuration: address 0; 9600 Bd, parity žádná (NO)\r\n"
             "    VORK configuration has been succesfully finished\r\n",
             "VORK test:\r\n    VORK test has been succesfully finished\r\n",
             "Offline module VORK-04 configuration:\r\n    user break\r\n",
         })
        EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
    // VORK-02's setup and module test each ran in the full test and on
    // their own.
    for (const std::string part : {"Module VORK-02 configuration:\r\n    VORK configuration: address 0; 9600 Bd",
                                   "VORK test:\r\n    test has been succesfully finished\r\n"})
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        EXPECT_EQ(2u, n) << part << "\n" << text;
    }
    EXPECT_FALSE(Contains(text, "test failed")) << text;
    EXPECT_FALSE(Contains(text, "VORK test error")) << text;
}

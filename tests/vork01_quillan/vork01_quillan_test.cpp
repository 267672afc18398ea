// Quillan.exe end to end with Vork01Kit: VorkRig and the kit in its start
// folder, the simulated VORK-01 module (later firmware) on COM10, the
// operator robot on the dialogs.  The full test, the setup, the view, the
// module test (the module's values follow its resistor stages), the manual
// reading and the offline editor, checked in the log Quillan saves.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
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
const char kSetup[] = "wait dialog \"VORK-01 settings\"";
const char kTestDialog[] = "wait dialog \"VORK-01 test\"";
const char kScript[] =
    "%00000A0600\r%00W0000\r%00R0+0000.+4095.\r%00R1+0000.+4095.\r%00R2+0000.+4095.\r"
    "%00R3+0000.+4095.\r";
const int kColumnFirst = 32997;  // the module test's column group boxes
const int kStages = 4;

// The module test until it has passed, then closed.
const std::vector<std::string> kPassed = {kTestDialog,     "timeout 30000", "expect 1 Close",
                                          "timeout 10000", "click 1",       "wait-gone"};

// While the module test shows a stage's column alone, the module's values
// lie inside that stage's window.
class StageDriver
{
public:
    explicit StageDriver(bench::SimControl& module) : m_module(module), m_thread([this] { Drive(); }) {}
    ~StageDriver()
    {
        m_done = true;
        m_thread.join();
    }

private:
    void Drive()
    {
        int shown = 0;
        while (!m_done)
        {
            HWND h = FindWindowA(nullptr, "VORK-01 test");
            int enabled = 0, stage = 0;
            for (int s = 0; h && s < kStages; ++s)
                if (IsWindowEnabled(GetDlgItem(h, kColumnFirst + s)))
                {
                    ++enabled;
                    stage = s + 1;
                }
            if (enabled == 1 && stage != shown && m_module.Ok("stage " + std::to_string(stage))) shown = stage;
            if (!h) shown = 0;
            Sleep(20);
        }
    }
    bench::SimControl& m_module;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

}  // namespace

TEST(Vork01Quillan, TestsOfTheKit)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl module;
    ASSERT_TRUE(module.Open(kPort));
    for (const std::string& l :
         {std::string("reset"), std::string("waiting on"), std::string("ident 1.00 VORK-01 20240115"),
          "script " + bench::HexWord(kScript), std::string("stage 1"), std::string("clear")})
        ASSERT_TRUE(module.Ok(l)) << l;

    ResetSettings();
    StartFolder f("vork01");
    for (const char* lib : {"VorkRig.test", "Vork01Kit.test"}) ASSERT_TRUE(f.AddBuilt(lib, "vork")) << lib;

    // As in VorkRig's own run: the fixed line chosen in the port dialog.
    std::string out;
    std::unique_ptr<Quillan> pq = StartChosen(f, ChooseVork(kPort), &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    {
        StageDriver stages(module);
        std::vector<std::string> s = Identified(0, {kSetup, "click 32780", "wait-gone"});
        s.insert(s.end(), kPassed.begin(), kPassed.end());
        for (const std::vector<std::string>& more :
             {Identified(1, {kSetup, "expect 32779 0", "click 32780", "wait-gone"}),
              Identified(2, {"wait dialog \"Current configuration\"", "expect 32876 9600", "click 1", "wait-gone"}),
              Identified(3, kPassed),
              Identified(4, {"wait dialog \"Manual measurement\"", "expect 1 End", "click 1", "expect 1 Close",
                             "click 1", "wait-gone"}),
              RunAs(8, "VORK-01")})
            s.insert(s.end(), more.begin(), more.end());
        Append(s, {"wait dialog \"Offline VORK-01 configuration*\"", "expect 32779 0", "click 2", "wait-gone"});
        EXPECT_EQ(0, q.Robot(s, &out, 120000)) << out;
    }
    std::vector<unsigned char> stored;
    bench::ParseHex(module.Value("script?"), stored);
    EXPECT_EQ(kScript, std::string(stored.begin(), stored.end())) << "written back unchanged by both setups";

    const std::string log = f.File("log.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(log), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    const std::string text = ReadFileBytes(log);
    for (const char* part : {
             "Start full test for Základní testy pro moduly VORK:\r\n",
             "Module VORK-01 configuration:\r\n",
             "    VORK configuration: address 0; 9600 Bd, parity žádná (NO)\r\n",
             "    VORK configuration has been succesfully finished\r\n",
             "VORK test:\r\n",
             "    test has been succesfully finished\r\n",
             "    full test has been finished\r\n",
             "Offline module VORK-01 configuration:\r\n    user break\r\n",
         })
        EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
    EXPECT_FALSE(Contains(text, "test failed")) << text;
}

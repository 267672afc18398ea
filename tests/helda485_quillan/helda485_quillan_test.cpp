// Quillan.exe end to end with the RS-485 testers of the HELDA thermometers
// and ZABLE counter inputs and their kits: a line of two simulated units on
// COM12, the operator robot answering each tester's start dialog before the
// test (port, line, station), the identification at that station and the
// measuring test.  The log is checked in the files Quillan saves from it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/simclient.h"

using namespace e2e;

namespace {

const char kPort[] = "COM12";
const char kSelection[] = "wait dialog \"Tester selection (F1 - help)\"";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

struct Family
{
    const char* pTesterId;
    const char* pSelection;  // the tester's row in the selection dialog
    const char* pStation;
    const char* pDialog;   // the measuring dialog
    const char* pReading;  // its first value once measured
};

const Family kFamilies[] = {
    {"13640", "select 32791 \"HELDA (RS-485) - *\"", "5", "wait dialog \"Temperature measurement\"",
     "expect 32970 \"21.50 *\""},
    {"13658", "select 32791 \"ZABLE (RS-485) - *\"", "6", "wait dialog \"Counter measurement\"",
     "expect 33015 \"24.00 V\""},
};

// The start dialog: COM12, 38400 baud (index 5), even parity, the station.
std::vector<std::string> StartDialog(const char* pStation)
{
    return {"wait dialog \"Port settings\"",
            "select 32957 \"COM12\"",
            "select 32958 5",
            "select 32950 2",
            std::string("settext 32962 \"") + pStation + "\"",
            "click 32955",
            "wait-gone"};
}

}  // namespace

TEST(Helda485Quillan, StartDialogIdentificationAndMeasurementOfEachTester)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    ResetSettings();
    StartFolder f("helda485");
    for (const char* lib : {"HeldaRig485.test", "Helda01Kit485.test", "ZableRig485.test", "Zable01Kit485.test"})
        ASSERT_TRUE(CopyFileA((BinDir() + "\\" + lib).c_str(), f.File(lib).c_str(), FALSE)) << lib;
    for (const Family& fam : kFamilies) WriteIni("tester.ini", fam.pTesterId, "PORT_NAME", kPort);

    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string out;
    bool bFirst = true;
    for (const Family& fam : kFamilies)
    {
        std::vector<std::string> s;
        if (bFirst)
            s = {kSelection};
        else
            s = {"use window \"Tester\"", "command 1109", kSelection};
        bFirst = false;
        Append(s, {"expect-enabled 1", fam.pSelection, "click 1", "wait window \"Tester\"", "command 1502"});
        Append(s, StartDialog(fam.pStation));
        Append(s, {fam.pDialog, fam.pReading, "close", "wait-gone"});
        ASSERT_EQ(0, q.Robot(s, &out)) << out;
    }
    const std::string all = f.File("all.txt"), red = f.File("red.txt");
    std::vector<std::string> s = SaveLogScript(all, red);
    Append(s, {"use window \"Tester\"", "close"});
    ASSERT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    const std::string text = ReadFileBytes(all);
    EXPECT_TRUE(Contains(text, "\r\nThermometer measurement:\r\n    user break\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nCounter measurement:\r\n    user break\r\n")) << text;
    EXPECT_FALSE(Contains(text, "Product identification failed")) << text;
    EXPECT_FALSE(Contains(text, "not supported")) << text;
}

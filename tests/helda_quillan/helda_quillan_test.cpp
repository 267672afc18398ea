// Quillan.exe end to end with the HELDA family: for each unit its tester
// and test library in a start folder of their own, the simulated unit on
// its port, the operator robot choosing the tester and working the EEPROM
// check and the configuration view.  The log is checked in the file Quillan
// saves from it, the identification in the simulator's record of the wire.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/hexbytes.h"
#include "tests/support/simclient.h"

using namespace e2e;

namespace {

struct Family
{
    const char* pName;
    const char* pPort;
    const char* pSection;  // tester.ini: the tester's identifier
    const char* pRig;
    const char* pKit;
    const char* pTester;  // pattern of the selection list
    int nViewAddress;     // the configuration view's address field
};

const Family kFamilies[] = {
    {"helda", "COM7", "17480", "HeldaRig.test", "Helda01Kit.test", "HELDA - HELDA intelligent thermometer tester*",
     32975},
    {"zable", "COM12", "16986", "ZableRig.test", "Zable01Kit.test", "ZABLE - binary counter input tester*", 32980},
};

// The connect and identification requests to station 1 (short frames).
const char kConnect[] = "10 01 02 69 6C 16";
const char kIdent[] = "10 01 02 6E 71 16";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

class HeldaQuillan : public ::testing::TestWithParam<Family>
{};

}  // namespace

// Identification, the EEPROM check of a fresh unit (passed, closed with OK)
// and the configuration view (the unit's factory address 1).
TEST_P(HeldaQuillan, CheckAndConfigurationViewThroughQuillan)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    const Family& fam = GetParam();
    bench::SimControl unit;
    ASSERT_TRUE(unit.Open(fam.pPort));
    ASSERT_TRUE(unit.Ok("next 73910042"));
    ASSERT_TRUE(unit.Ok("seal"));
    ASSERT_TRUE(unit.Ok("clear"));

    ResetSettings();
    StartFolder f(fam.pName);
    for (const char* p : {fam.pRig, fam.pKit})
        ASSERT_TRUE(CopyFileA((BinDir() + "\\" + p).c_str(), f.File(p).c_str(), FALSE)) << p;
    WriteIni("tester.ini", fam.pSection, "PORT_NAME", fam.pPort);

    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string out;
    ASSERT_EQ(0, q.Robot({"wait dialog \"Tester selection (F1 - help)\"", "expect-enabled 1",
                          std::string("select 32791 \"") + fam.pTester + "\"", "click 1", "wait window \"Tester\""},
                         &out))
        << out;

    std::vector<std::string> s = {"use window \"Tester\"",
                                  "command 1501",
                                  "wait dialog \"EEPROM contents check\"",
                                  "expect 32771 \"EEPROM check has been successfully finished*\"",
                                  "click 32780",
                                  "wait-gone"};
    Append(s, {"use window \"Tester\"", "command 1506", "wait dialog \"*onfigur*\"",
               "expect " + std::to_string(fam.nViewAddress) + " \"1\"", "click 1", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;
    const std::vector<unsigned char> got = unit.Received();
    const std::string wire = bench::Hex(got.data(), got.size());
    EXPECT_TRUE(Contains(wire, kConnect)) << wire;
    EXPECT_TRUE(Contains(wire, kIdent)) << wire;
    // The check's first page read: station 1, memory 0, address 0, 128 bytes.
    EXPECT_TRUE(Contains(wire, "68 08 08 68 01 02 6C 0B 00 00 00 80 FA 16")) << wire;

    const std::string all = f.File("all.txt");
    const std::string red = f.File("red.txt");
    s = SaveLogScript(all, red);
    s.insert(s.end(), {"use window \"Tester\"", "close"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    const std::string text = ReadFileBytes(all);
    const std::string expected[] = {
        "\r\nEEPROM contents check:\r\n",
        "    serial number: 73910042\r\n",
        "    EEPROM contents has been succesfully tested\r\nCurrent configuration:\r\n",
    };
    for (const std::string& e : expected) EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
    // The view always ends with the red "user break" line; the check is green.
    const std::string errors = ReadFileBytes(red);
    EXPECT_TRUE(Contains(errors, "    user break\r\n")) << errors;
    EXPECT_FALSE(Contains(errors, "succesfully")) << errors;
}

INSTANTIATE_TEST_SUITE_P(Units, HeldaQuillan, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& i) { return std::string(i.param.pName); });

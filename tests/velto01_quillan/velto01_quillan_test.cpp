// Quillan.exe end to end with KaproRig and Velto01Kit in its start folder,
// the simulated VELTO-01 unit on COM8 and the operator robot choosing
// "VELTO-01" as the module type: the full test of a board whose BIOS reports
// its serial number, a BIOS download whose copies differ, and the
// serial-number dialog, which no product database answers in Quillan, as
// the saved log shows them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/kapro_host/kapro_wire.h"
#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/simclient.h"

using namespace e2e;
using namespace e2e::text;
using kapro_test::Frame;
using kapro_test::Holds;

namespace {

const char kPort[] = "COM8";
const char kBios[] = "wait dialog \"BIOS downloading\"";
const char kPicture[] = "wait dialog \"Zapojení přepínače\"";

std::vector<std::string> Menu(int nTest) { return RunAs(nTest, "VELTO-01"); }

}  // namespace

TEST(Velto01Quillan, FullTestBIOSAndSerialThroughQuillan)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl unit;
    ASSERT_TRUE(unit.Open(kPort));
    for (const char* l : {"unit VELTO-01", "devices reset", "ident sn 44690123"}) ASSERT_TRUE(unit.Ok(l)) << l;

    ResetSettings();
    StartFolder f("velto01");
    for (const char* lib : {"KaproRig.test", "Velto01Kit.test"}) ASSERT_TRUE(f.AddBuilt(lib, "kapro")) << lib;
    WriteIni("tester.ini", "20555", "PORT_NAME", kPort);
    const struct
    {
        const char* key;
        const char* file;
    } images[] = {{"FOLVANE_IMAGE", "folvane2.s24"}, {"BIOS_IMAGE", "bios.s24"}, {"DRUMVEL_IMAGE", "drumvel.s24"}};
    for (const auto& i : images) WriteIni("tester.ini", "20555", i.key, (kapro_test::ImageDir() + i.file).c_str());

    std::string out;
    std::unique_ptr<Quillan> pq =
        StartChosen(f, {kWaitSelection, "expect-enabled 1", kapro_test::kSelectKaproRig}, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    std::vector<std::string> s = Menu(0);
    Append(s, {"check-layout on", kPicture, "click 1", kBios, "timeout 60000", "expect-enabled 32865",
               "expect 32863 \"*sn=44690123 \"", "click 32865", kPicture, "click 1",
               "answer yes \"Má deska výrobní číslo 44690123?\"", "wait dialog \"RAM test\"", "expect-enabled 32913",
               "click 32913", "wait dialog \"Watchdog test\"", "timeout 20000", "expect-enabled 32883", "click 32883",
               "wait dialog \"Data transfer COM1 <-> COM2 (RS-422)\"", "expect-enabled 32822", "click 32822",
               "wait dialog \"RTC test and setting\"", "expect-enabled 32894", "click 32894",
               "wait dialog \"Deformation test\"", "expect-enabled 32883", "click 32883", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;
    EXPECT_TRUE(Holds(unit.Received(), Frame("G:720000\n")));

    // The copies differ: the download fails.  The serial-number dialog
    // without a database: no type to choose, the operator gives up.
    ASSERT_TRUE(unit.Ok("bios differ"));
    s = Menu(22);
    Append(s, {kBios, "timeout 60000", "expect-enabled 32865", "expect 32856 \"Chyba: kopie BIOSu nejsou identické\"",
               "click 32865", "wait-gone"});
    Append(s, Menu(23));
    Append(s, {"check-layout on", "wait dialog \"Information about product\"", "expect 32873 \"4469\"",
               "expect-disabled 32877", "click 2", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out)) << out;

    const std::string all = f.File("all.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(all), &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    const std::string text = ReadFileBytes(all);
    for (const char* e : {"\r\nStart full test for VELTO-01:\r\n", "\r\n    full test has been succesfully finished\r\n",
                          "\r\nDeformation test:\r\n    test has been finished\r\n",
                          "\r\nBIOS downloading:\r\n    test error\r\n", "\r\nSerial number setting:\r\n    user break\r\n"})
        EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
}

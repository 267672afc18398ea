// Quillan.exe end to end: the real program with probe plug-ins in its start
// folder, a simulated fixture on COM3 and two silent simulated ports (COM5,
// COM6), driven by the operator robot.  What the log shows is checked
// through the files Quillan saves from it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/kitbase/ctest.h"
#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/badplugins.h"
#include "tests/support/debugchannel.h"

using namespace e2e;
using namespace e2e::text;

namespace {

const unsigned short kProbeID = MAKE_TESTER_ID('P', 'B');  // 16976

// The closing line of a saved log, checked for its form (the time is UTC now).
bool EndsWithTrailer(const std::string& text)
{
    const std::string head = "\r\n\r\nVytvořeno aplikací Quillan [";
    size_t at = text.rfind(head);
    if (at == std::string::npos) return false;
    std::string stamp = text.substr(at + head.size());
    // dd-mm-yyyy  hh:mm:ss]\r\n
    if (stamp.size() != 23 || stamp.substr(20) != "]\r\n") return false;
    const char* form = "00-00-0000  00:00:00";
    for (int i = 0; i < 20; ++i)
    {
        if (form[i] == '0' ? !isdigit(static_cast<unsigned char>(stamp[i])) : stamp[i] != form[i]) return false;
    }
    SYSTEMTIME st;
    ::GetSystemTime(&st);
    char year[8];
    wsprintfA(year, "%04d", st.wYear);
    return stamp.substr(6, 4) == year;
}

// The start folder of the main road: the probe tester and three test
// libraries of it (one without an ID export, which counts as matching).
void MainRoadFolder(StartFolder& f)
{
    ASSERT_TRUE(f.AddProbe("ProbeRig.test"));
    ASSERT_TRUE(f.AddProbe("ProbeKitA.test"));
    ASSERT_TRUE(f.AddProbe("ProbeKitB.test"));
    ASSERT_TRUE(f.AddProbe("ProbeNoIdKit.test"));
}

// Selects the probe tester's own item and confirms it.
std::vector<std::string> ChooseProbeTester()
{
    return {kWaitSelection, "expect-enabled 1", "select 32791 \"Probe - *\"", "click 1", "wait window \"Tester\""};
}

}  // namespace

TEST(QuillanStart, VersionWordEndsWithSevenOnceTheSettingsAreNamed)
{
    ResetSettings();
    StartFolder f("version");
    Quillan q;
    ASSERT_TRUE(q.Start(f, "first _Tester_Version_ last"));
    EXPECT_EQ(7, q.WaitExit());
    EXPECT_TRUE(FileExists(SettingsDir() + "\\setting.ini"));
    EXPECT_TRUE(FileExists(SettingsDir() + "\\tester.ini"));
}

TEST(QuillanStart, SmallLettersAreNoVersionWordAndCancelEndsWithMinusTwo)
{
    ResetSettings();
    StartFolder f("cancel");
    Quillan q;
    ASSERT_TRUE(q.Start(f, "_tester_version_"));
    std::string out;
    EXPECT_EQ(0, q.Robot({kWaitSelection, "expect-enabled 2", "expect-disabled 1", "click 2"}, &out)) << out;
    EXPECT_EQ(-2, q.WaitExit());
}

TEST(QuillanStart, UnusableSettingsFolderEndsWithMinusOne)
{
    ResetSettings();
    // The settings folder lies on a drive that does not exist.
    HKEY key = nullptr;
    const char* path = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ | KEY_WRITE, &key));
    char old[MAX_PATH + 1] = {0};
    DWORD size = MAX_PATH;
    ASSERT_EQ(ERROR_SUCCESS, ::RegQueryValueExA(key, "AppData", nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size));
    const char bad[] = "Q:\\no\\such\\folder";
    ::RegSetValueExA(key, "AppData", 0, REG_SZ, reinterpret_cast<const BYTE*>(bad), sizeof bad);
    struct Restore
    {
        HKEY k;
        const char* v;
        ~Restore()
        {
            ::RegSetValueExA(k, "AppData", 0, REG_SZ, reinterpret_cast<const BYTE*>(v), lstrlenA(v) + 1);
            ::RegCloseKey(k);
        }
    } restore{key, old};

    StartFolder f("nosettings");
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string out;
    EXPECT_EQ(0, q.Robot({"answer ok \"Nezn*\""}, &out)) << out;
    EXPECT_EQ(-1, q.WaitExit());
}

TEST(QuillanDiscovery, ListsUsableTestersOfTheStartFolderAndItsSubFolders)
{
    ResetSettings();
    StartFolder f("discovery");
    ASSERT_TRUE(f.AddProbe("ProbeRig.test"));
    ASSERT_TRUE(f.AddProbe("ProbeV1.test"));          // interface version 1
    ASSERT_TRUE(f.AddProbe("ProbeNoDesc.test"));      // NULL description
    ASSERT_TRUE(f.AddProbe("ProbeUnderscore.test"));  // exports only with "_"
    ASSERT_TRUE(f.AddProbe("ProbeInfo.test", "sub"));
    ASSERT_TRUE(f.AddProbe("ProbeNoSetting.test", "sub\\deeper"));  // two levels down
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string out;
    EXPECT_EQ(0, q.Robot({kWaitSelection, "expect-enabled 1", "items 32791", "click 2"}, &out)) << out;
    EXPECT_EQ(-2, q.WaitExit());
    EXPECT_TRUE(Contains(out, "Probe - probe tester [ProbeRig.test]\"")) << out;
    EXPECT_TRUE(Contains(out, "[ProbeUnderscore.test]\"")) << out;
    EXPECT_TRUE(Contains(out, "[ProbeInfo.test]\"")) << out;
    EXPECT_FALSE(Contains(out, "[ProbeV1.test]")) << out;
    EXPECT_FALSE(Contains(out, "[ProbeNoDesc.test]")) << out;
    EXPECT_FALSE(Contains(out, "[ProbeNoSetting.test]")) << out;
    // The language went to the libraries before they were asked.
    EXPECT_EQ("", ReadIni("tester.ini", "TEST", "LANG_FILE"));
}

TEST(QuillanDiscovery, FixtureOnAPortNamesItsTesterPort)
{
    ResetSettings();
    StartFolder f("fixture");
    ASSERT_TRUE(f.AddProbe("ProbeRig.test"));
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string out;
    EXPECT_EQ(
        0,
        q.Robot({kWaitSelection, "expect-enabled 1", "expect-item 32791 \"* [COM3]\"", "items 32791", "click 2"}, &out))
        << out;
    EXPECT_EQ(-2, q.WaitExit());
    char section[8];
    wsprintfA(section, "%u", kProbeID);
    EXPECT_EQ("COM3", ReadIni("tester.ini", section, "PORT_NAME"));
    // The silent ports gave no item.
    EXPECT_FALSE(Contains(out, "[COM5]")) << out;
    EXPECT_FALSE(Contains(out, "[COM6]")) << out;
}

TEST(QuillanDiscovery, FilesThatAreNoLibraryArePassedOverAndNamedOnTheDebugChannel)
{
    ResetSettings();
    StartFolder f("notalib");
    // Each sorts before the libraries of its folder.
    ASSERT_TRUE(f.AddProbe("NotALibrary.test"));  // a text file
    ASSERT_TRUE(f.AddProbe("ProbeRig.test"));
    ASSERT_TRUE(f.AddProbe("ProbeInfo.test", "sub"));
    const std::string cut = f.File("sub\\Cut copy.test");
    ASSERT_TRUE(bench::WriteCutCopy(ProbeDir() + "\\ProbeInfo.test", cut));
    // Quillan's debug lines, as a debug viewer on the station shows them.
    bench::DebugMonitor debug;
    ASSERT_TRUE(debug.Start());
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string out;
    // Both testers and the fixture on COM3 are listed.
    EXPECT_EQ(0, q.Robot({kWaitSelection, "expect-enabled 1", "items 32791", "click 2"}, &out)) << out;
    EXPECT_EQ(-2, q.WaitExit());
    EXPECT_TRUE(Contains(out, "[ProbeRig.test]\"")) << out;
    EXPECT_TRUE(Contains(out, "[ProbeInfo.test]\"")) << out;
    EXPECT_TRUE(Contains(out, " [COM3]\"")) << out;
    std::vector<std::string> lines = debug.Lines(q.Pid());
    debug.Stop();
    for (const std::string& bad : {f.File("NotALibrary.test"), cut}) EXPECT_TRUE(bench::AnyLineHas(lines, bad)) << bad;
}

TEST(QuillanRun, MainRoadFromMenuKeysAndRequestsToTheSavedLog)
{
    ResetSettings();
    StartFolder f("mainroad");
    MainRoadFolder(f);
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string out;
    ASSERT_EQ(0, q.Robot(ChooseProbeTester(), &out)) << out;
    HWND main = q.MainWindow();
    ASSERT_NE(nullptr, main);

    // A request from another process: test 6 with mode word 1; the data
    // pointer means nothing in Quillan's process and arrives as NULL.
    DWORD_PTR answer = 0;
    ASSERT_TRUE(::SendMessageTimeoutA(main, WM_RUN_TEST, 0x10006, 0x1234, SMTO_NORMAL, 30000, &answer));
    EXPECT_EQ(1u, answer);
    // A test that does not exist is refused.
    ASSERT_TRUE(::SendMessageTimeoutA(main, WM_RUN_TEST, 40, 0, SMTO_NORMAL, 30000, &answer));
    EXPECT_EQ(0u, answer);
    // A posted request carries no answer; its pointer is dropped as well.
    ASSERT_TRUE(::PostMessageA(main, WM_RUN_TEST, 0x20006, 0x5678));

    // While a run waits in the module-type dialog, another request is
    // refused at once instead of nesting a second run.
    ::PostMessageA(main, WM_COMMAND, 1504, 0);
    HWND choose = q.FindWindowOf("Test library selection");
    ASSERT_NE(nullptr, choose);
    ASSERT_TRUE(::SendMessageTimeoutA(main, WM_RUN_TEST, 0x10000, 0, SMTO_NORMAL, 10000, &answer));
    EXPECT_EQ(0u, answer);
    ::PostMessageA(choose, WM_COMMAND, IDCANCEL, 0);  // cancelled: identification failed

    std::string all = f.File("all.txt");
    std::string red = f.File("red.txt");
    std::vector<std::string> lines = {"use window \"Tester\"",
                                      "command 1500",  // PROBE-AB: both kits accept, the first in list order runs
                                      "key 0 F9",      // test 7: Test answers 0
                                      "command 1505",  // PROBE-NONE: no object accepts
                                      "command 1503",  // "": identification failed
                                      "command 1501",  // "notest": nothing at all
                                      "command 1502",  // "NoTest": nothing at all
                                      "key 0 F10",     // test 8: the colour lines
                                      "command 1504",  // NULL: the operator names the module, PROBE-B runs it
                                      "wait dialog \"Test library selection\"",
                                      "expect-item 33802 \"*PROBE-B*\"",
                                      "items 33802",
                                      "select 33802 \"*PROBE-B*\"",
                                      "click 1"};
    Append(lines, SaveLogAndQuit(all, red));
    ASSERT_EQ(0, q.Robot(lines, &out)) << out;
    EXPECT_EQ(0, q.WaitExit());

    std::string text = ReadFileBytes(all);
    EXPECT_TRUE(EndsWithTrailer(text)) << text;
    // Each run asked the first object for the product with the stored port.
    EXPECT_TRUE(Contains(text, "Getting product identification:\r\n    port COM3\r\n")) << text;
    EXPECT_TRUE(Contains(text, "PROBE-B:\r\n    test 6 mode 1 data 00000000\r\n")) << text;
    EXPECT_TRUE(Contains(text, "PROBE-B:\r\n    test 6 mode 2 data 00000000\r\n")) << text;
    EXPECT_TRUE(Contains(text, "PROBE-A:\r\n    test 0 mode 0 data 00000000\r\n")) << text;
    EXPECT_EQ(1u, Count(text, "test 0 mode 0")) << text;
    EXPECT_TRUE(Contains(text, "\r\nThis test is not supported for PROBE-A\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nAny available library does not support test of PROBE-NONE\r\n")) << text;
    EXPECT_TRUE(Contains(text, "PROBE-B:\r\n    test 4 mode 0 data 00000000\r\n")) << text;
    EXPECT_EQ(2u, Count(text, "\r\nProduct identification failed!\r\n")) << text;
    EXPECT_FALSE(Contains(text, "test 1 mode")) << text;
    EXPECT_FALSE(Contains(text, "test 2 mode")) << text;
    // The colour probe: the short forms and a language text kept literally.
    EXPECT_TRUE(Contains(text, "Colours:\r\n    colour 0x71\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\n    OK\r\n")) << text;
    EXPECT_FALSE(Contains(text, "X:")) << text;
    EXPECT_TRUE(Contains(text, "\r\nTitle only:\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\n    text only\r\n")) << text;
    EXPECT_TRUE(Contains(text, "Literal:\r\n    value %s%d%n stays as it is\r\n")) << text;

    std::string errors = ReadFileBytes(red);
    EXPECT_TRUE(EndsWithTrailer(errors)) << errors;
    EXPECT_TRUE(Contains(errors, "Product identification failed!\r\n")) << errors;
    EXPECT_TRUE(Contains(errors, "    colour 0x71\r\n")) << errors;
    EXPECT_FALSE(Contains(errors, "test 0 mode")) << errors;
    EXPECT_FALSE(Contains(errors, "colour 0x72")) << errors;
    EXPECT_FALSE(Contains(errors, "Getting product")) << errors;

    // Closing the window stored its place and the choice of the tester.
    EXPECT_NE("", ReadIni("setting.ini", "POSITION", "LEFT"));
    EXPECT_NE("", ReadIni("setting.ini", "POSITION", "BOTTOM"));
    // Stored up to the "[" (the settings reader drops the blank before it).
    EXPECT_EQ("Probe - probe tester", ReadIni("setting.ini", "TESTER", "Last"));
    EXPECT_NE("", ReadIni("setting.ini", "TESTER_SELECTION", "RIGHT"));
}

TEST(QuillanRun, ExitCommandLeavesThePositionAsItWas)
{
    ResetSettings();
    WriteIni("setting.ini", "POSITION", "LEFT", "5000");  // off the desktop: the fixed place is used
    StartFolder f("exit");
    MainRoadFolder(f);
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::vector<std::string> lines = ChooseProbeTester();
    lines.push_back("command 1101");
    std::string out;
    ASSERT_EQ(0, q.Robot(lines, &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    EXPECT_EQ("5000", ReadIni("setting.ini", "POSITION", "LEFT"));
    EXPECT_EQ("", ReadIni("setting.ini", "POSITION", "TOP"));
}

// Choosing the tester again from the menu frees the libraries, runs a new
// discovery and loads them again.
TEST(QuillanRun, ChoosingAnotherTesterWritesTheSeparatorAndKeepsRunning)
{
    ResetSettings();
    StartFolder f("reselect");
    MainRoadFolder(f);
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string log = f.File("reselect.txt");
    std::vector<std::string> lines = ChooseProbeTester();
    for (const char* l :
         {"command 1109", kWaitSelection, "expect-enabled 1", "expect-disabled 2", "select 32791 \"Probe - *\"",
          "click 1", "use window \"Tester\"", "command 1500", "command 1105", "wait dialog \"Save results\""})
        lines.push_back(l);
    lines.push_back("filename " + Quote(log));
    lines.push_back("wait-gone");
    lines.push_back("use window \"Tester\"");
    lines.push_back("close");
    std::string out;
    ASSERT_EQ(0, q.Robot(lines, &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
    std::string text = ReadFileBytes(log);
    std::string rule(79, '-');
    EXPECT_TRUE(Contains(text, rule + "\r\n Probe - probe tester [ProbeRig.test]\r\n" + rule + "\r\n")) << text;
    EXPECT_TRUE(Contains(text, "test 0 mode 0 data 00000000")) << text;
}

// Printing: run only by the print test, which provides a PDF printer and
// reads the job back (tests/quillan_e2e/print-check.sh).
TEST(QuillanPrint, PrintsTheLogToTheDefaultPrinter)
{
    if (Env("BENCH_PDF_DIR").empty()) GTEST_SKIP() << "no PDF printer on this bench";
    ResetSettings();
    StartFolder f("print");
    MainRoadFolder(f);
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::vector<std::string> lines = ChooseProbeTester();
    // The print-setup form of the common dialog; the bench runs Wine in the
    // Czech locale, so it is "Nastavení tisku", its printer box (1136) on
    // the bench's PDF queue.
    for (const char* l : {"command 1500", "command 1107", "wait dialog \"Nastavení tisku\"", "expect 1136 \"PDF\"",
                          "click 1", "use window \"Tester\"", "close"})
        lines.push_back(l);
    std::string out;
    ASSERT_EQ(0, q.Robot(lines, &out)) << out;
    EXPECT_EQ(0, q.WaitExit(60000));
}

// KaproRig with the test-only probe kit, loaded as Quillan loads them (the
// test host), against the simulated KAPRO-03 unit on COM8, with the operator
// robot answering the dialogs: the result lines with their colours, the
// dialogs' texts, and the frames on the wire as the simulator received them.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/hostexpect.h"
#include "tests/host/pluginhost.h"
#include "tests/kapro_host/kapro_switch.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/robot/robot_client.h"
#include "tests/support/simclient.h"
#include "window/inifile/myinifile.h"

using namespace kapro_test;

namespace {

// Every dialog the robot waits for has its layout checked; these controls
// keep the layout their forms give them.
const std::vector<std::string> kLayout = {
    "layout-exempt \"Port*\" 32781 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32791 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32961 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Data transfer*\" 32830 overlap \"the first two rows' state glyphs, 24 px in rows 23 px apart, touch\"",
};

const char kPort[] = "COM8";
const char kUnknownPort[] = "COM77";  // Wine knows no such port: it never opens
const char kStart[] = "wait dialog \"Test initialization\"";
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, DATA = 0x75;

}  // namespace

// The frame constants and the built-in texts, as the hosts ask them.
TEST(KaproLibraries, ConstantsAndTexts)
{
    CHostPlugin rig, kit;
    ASSERT_EQ(1, rig.Load((BinDir() + "kapro\\KaproRig.test").c_str()));
    ASSERT_EQ(1, kit.Load((BinDir() + "..\\probes\\KaproProbeKit.test").c_str()));
    host_test::ExpectFrameConstants(rig, 20555, "KAPRO/VELTO - central unit KAPRO and procesor module VELTO tester",
                                    "COM1 - 38400/8/0", 25);
    const struct
    {
        int id;
        const char* text;
    } strings[] = {{6000, "Full test\tF2"},
                   {6010, "LED test\tF12"},
                   {6011, "Address test"},
                   {6023, "Serial number settinga"},
                   {5008, "Bipolar input/output test (DC I/O))"}};
    for (const auto& s : strings)
    {
        char text[128] = "";
        LoadStringA(rig.Module(), s.id, text, sizeof text);
        EXPECT_STREQ(s.text, text) << s.id;
    }

    EXPECT_EQ(20555, kit.GetTestInstanceID());
    CTest* p = kit.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("KAPRO-PROBE", p->GetModuleName());
    EXPECT_EQ(1, p->IsSupportedTest("unknown"));
    EXPECT_EQ(0, p->IsSupportedTest("KAPRO-03"));
    // The texts fall back to KaproRig's tables; unknown numbers are empty.
    const struct
    {
        const char* got;
        const char* want;
    } texts[] = {
        {p->GetMessageA(0), "central unit KAPRO and procesor module VELTO tester"},
        {p->GetMessageA(17), "    BIOS version: %s (revision %s)"},
        {p->GetMessageA(105), "user break"},
        {p->GetMessageA(50), ""},
        {p->GetDialogName(2015), "Dravlin project downloading"},
        {p->GetDialogControlName(2009, 32912), "&Do againt"},
        {p->GetDialogControlName(2009, 32911), ""},
        {p->GetMenuTooltip(1, 11), "Address setting test"},
        {p->GetMenuTooltip(2, 0), ""},
        {p->GetMenuTooltip(1, 25), ""},
    };
    for (const auto& t : texts) EXPECT_STREQ(t.want, t.got);

    // Tests that the test classes implement are not supported here, nor
    // numbers past the menu.
    for (unsigned int test : {0u, 5u, 13u, 24u, 25u, 99u})
        EXPECT_EQ(0, p->Test(test, nullptr, 0x1000, nullptr)) << test;

    // The atoms live from the first tester object to the last.
    EXPECT_NE(0, GlobalFindAtomA("KaproRig_Restart_Key"));
    kit.Free();
    rig.Free();
    for (const char* atom : {"KaproRig_Restart_Key", "KaproRig_Back_Key", "KaproRig_Loop_Key"})
        EXPECT_EQ(0, GlobalFindAtomA(atom)) << atom;
}

// The port-settings dialog: the fixed line, the information box, the chosen
// port in section [20555].
TEST(KaproLibraries, PortSettingsDialog)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    CHostPlugin rig;
    ASSERT_EQ(1, rig.Load((BinDir() + "kapro\\KaproRig.test").c_str()));
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "kapro-port.ini";
    DeleteFileA(path.c_str());
    CMyIniFile settings;
    ASSERT_EQ(1, settings.SetFileName(path.c_str()));
    RobotRun robot;
    robot.CheckLayout(kLayout);
    ASSERT_TRUE(robot.Start({"wait dialog \"Port settings\"", "expect 32771 \"Port:\"", "expect 32778 \"38400\"",
                             "expect 32770 \"Žádná (NO)\"", "expect-disabled 32778", "click 32780",
                             "answer ok \"Port configuration includes:*\"", "use dialog \"Port settings\"",
                             "select 32777 \"COM8\"", "click 32775"}));
    EXPECT_EQ(1, rig.EditTesterSetting(&settings));
    EXPECT_EQ(0, robot.Wait()) << robot.Output();
    ASSERT_EQ(1, settings.ReadKey("20555", "PORT_NAME"));
    EXPECT_STREQ("COM8", settings.GetValue());
    EXPECT_STREQ("COM8 - 38400/8/0", rig.GetTesterSetting(&settings));
    settings.CloseFile();
    DeleteFileA(path.c_str());
}

class KaproPlugins : public ::testing::Test
{
protected:
    static CHostWindow* s_pWindow;
    static CHostSession* s_pSession;
    static bench::SimControl* s_pUnit;
    static CMyIniFile* s_pSettings;
    static std::string s_sSettings;

    static void SetUpTestSuite()
    {
        s_pWindow = new CHostWindow;
        s_pWindow->Create(1);
        s_pWindow->SetEcho(stdout, nullptr);
        s_pSession = new CHostSession(*s_pWindow);
        s_pSession->Add((BinDir() + "kapro\\KaproRig.test").c_str());
        s_pSession->Add((BinDir() + "..\\probes\\KaproProbeKit.test").c_str());
        s_pSession->Collect(20555);
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        s_sSettings = std::string(dir) + "kapro-tester.ini";
        DeleteFileA(s_sSettings.c_str());
        s_pSettings = new CMyIniFile;
        s_pSettings->SetFileName(s_sSettings.c_str());
        int version = 0;
        s_pSession->Plugin(0).GetTesterID(&version, s_pSettings);
        s_pUnit = new bench::SimControl;
        s_pUnit->Open(kPort);
    }

    static void TearDownTestSuite()
    {
        delete s_pSession;
        delete s_pWindow;
        delete s_pUnit;
        s_pSettings->CloseFile();
        delete s_pSettings;
        DeleteFileA(s_sSettings.c_str());
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_EQ(1u, s_pSession->m_aObjects.size());
        ASSERT_TRUE(s_pUnit->IsOpen());
        Unit({"unit KAPRO-03", "autoboot 300", "clear"});
        s_pWindow->m_aLines.clear();
    }

    void Unit(std::initializer_list<std::string> lines)
    {
        for (const std::string& l : lines) ASSERT_TRUE(s_pUnit->Ok(l)) << l;
    }

    int Run(unsigned int nTest, const std::vector<std::string>& script, long nWaitMs = 20000, const char* pPort = kPort,
            std::string* pOutput = nullptr)
    {
        RobotRun robot;
        robot.CheckLayout(kLayout);
        EXPECT_TRUE(robot.Start(script, 0, nWaitMs));
        // Tests without a product name of their own (10, 11 ...) get the
        // module type the operator chooses.
        const int n = s_pSession->Run(nTest, 0, nullptr, pPort, "KAPRO-PROBE");
        EXPECT_EQ(0, robot.Wait(static_cast<DWORD>(nWaitMs * 4))) << robot.Output();
        if (pOutput) *pOutput = robot.Output();
        return n;
    }

    Lines Got() const
    {
        Lines out;
        for (const HostLine& l : s_pWindow->m_aLines) out.push_back(Line(l.nColour, l.sTitle, l.sText));
        return out;
    }

    static void SetImage(const std::string& path) { s_pSettings->WriteKey("20555", "DRAVLIN_IMAGE", path.c_str()); }
};

CHostWindow* KaproPlugins::s_pWindow = nullptr;
CHostSession* KaproPlugins::s_pSession = nullptr;
bench::SimControl* KaproPlugins::s_pUnit = nullptr;
CMyIniFile* KaproPlugins::s_pSettings = nullptr;
std::string KaproPlugins::s_sSettings;

// ---------------------------------------------------------------- identification

TEST_F(KaproPlugins, InformationAboutUnit)
{
    // Blanks around a value go, blanks inside stay; a missing field is ???.
    Unit({"ident drop xtal", "ident sn \\x200310 4217\\x20", "byte5 00"});
    EXPECT_EQ(-100, Run(2, {}));
    EXPECT_EQ(
        (Lines{Line(DATA, "Information about unit", ""), Line(INFO, "", " processor board: KAPRO-03"),
               Line(INFO, "", "       processor: Kovrix 386EX (VELTO-01)"), Line(INFO, "", "quartz frequence: ??? MHz"),
               Line(INFO, "", "        ROM size: 512 kB"), Line(INFO, "", "        RAM size: 1024 kB"),
               Line(INFO, "", "    BIOS version: 2.14 (revision 3)"), Line(INFO, "", "   serial number: 0310 4217")}),
        Got());
    // The transcript: the identification twice, the reset between.
    EXPECT_EQ(Cat({Frame("I000000\n"), Frame("I000000\n")}), s_pUnit->Received());
    EXPECT_EQ((Bytes{0x68, 0x0C, 0x0C, 0x68, 0x7F, 0x7F, 0x47, 0xF5, 0x49, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x0A,
                     0xAD, 0x16}),
              Frame("I000000\n"));
    EXPECT_EQ("ok 38400", s_pUnit->Command("baud"));
}

TEST_F(KaproPlugins, StartDialogWaitsForTheBanner)
{
    // The banner in pieces after noise, once the operator has reset the
    // unit by hand (the sim's reset, from another channel).
    Unit({"autoboot off", "banner split 4 150", "banner noise 0055AA00"});
    std::thread reset([] {
        bench::SimControl c;
        if (!c.Open(kPort)) return;
        bench::WaitFor([] { return FindWindowA("#32770", "Test initialization") != nullptr; }, 10000);
        Sleep(500);
        c.Ok("reset");
    });
    EXPECT_EQ(-100, Run(2, {kStart, "expect 32781 \"Reset unit KAPRO/VELTO!\"", "expect 2 \"Cancel\"", "wait-gone"}));
    reset.join();
    ASSERT_EQ(8u, Got().size());

    // Booted but silent: message 19, then the operator cancels.
    SetUp();
    Unit({"ident silent", "autoboot 200"});
    std::string out;
    EXPECT_EQ(-100, Run(4, {kStart, "pause 3000", "click 2", "wait-gone"}, 20000, kPort, &out));
    EXPECT_EQ((Lines{Line(ERR, "", "getting product information timeout expired - restart unit again")}), Got());
    EXPECT_NE(std::string::npos, s_pWindow->m_aEvents.back().find("identification-failed"));

    // The close box stops the wait as Cancel does; no unit answers at all.
    SetUp();
    Unit({"autoboot off", "silent I000000"});
    EXPECT_EQ(-100, Run(3, {kStart, "close", "wait-gone"}));
    EXPECT_TRUE(Got().empty());
}

TEST_F(KaproPlugins, PortThatCannotBeUsedAndChangedPorts)
{
    // A port that does not open, then the unit's port again: the port
    // server follows the port asked for, and NULL is the last one.
    EXPECT_EQ(-100, Run(2, {}, 20000, kUnknownPort));
    EXPECT_EQ((Lines{Line(INFO, "Getting product identification", ""), Line(ERR, "", "port COM77 connection error")}),
              Got());
    SetUp();
    EXPECT_EQ(-100, Run(2, {}, 20000, kPort));
    EXPECT_EQ(8u, Got().size());
    SetUp();
    EXPECT_EQ(-100, Run(2, {}, 20000, nullptr));
    EXPECT_EQ(8u, Got().size());
}

// ---------------------------------------------------------------- base tests

TEST_F(KaproPlugins, RAMTest)
{
    struct Case
    {
        std::vector<std::string> unit;
        std::vector<std::string> script;
        int result;
        Lines lines;
    };
    const std::string ok = "expect-enabled 32913";
    const Case cases[] = {
        {{},
         {"wait dialog \"RAM test\"", "expect 32915 \"RAM test (T:RAM - see manual for VELTO-01)\"",
          "expect-hidden 32914", "expect 32911 \"OK\"", ok, "click 32913"},
         1,
         DialogLines("RAM test", OK, "test has been succesfully finished")},
        // Late but within its 8 s; closing meanwhile is refused.
        {{"ram late 4000"},
         {"wait dialog \"RAM test\"", "close", "answer ok \"Cannot close dialog while test pending!\"",
          "use dialog \"RAM test\"", "expect 32911 \"OK\"", ok, "click 32913"},
         1,
         DialogLines("RAM test", OK, "test has been succesfully finished")},
        {{"ram error RAM error at 0012FFFE\\r\\n"},
         {"wait dialog \"RAM test\"", "expect 32911 \"RAM error\"", ok, "click 32913"},
         7,
         DialogLines("RAM test", ERR, "test error")},
        // Silent: 8 s, then the operator tries again and closes.
        {{"ram silent"},
         {"wait dialog \"RAM test\"", "timeout 15000", "expect 32911 \"communication error\"", ok, "close"},
         2,
         DialogLines("RAM test", ERR, "user break")},
    };
    for (const Case& c : cases)
    {
        SetUp();
        for (const std::string& u : c.unit) Unit({u});
        EXPECT_EQ(c.result, Run(3, c.script, 30000)) << c.script.back();
        EXPECT_EQ(c.lines, Got()) << c.script.back();
    }
    EXPECT_TRUE(Holds(s_pUnit->Received(), Frame("T:RAM\n")));
}

TEST_F(KaproPlugins, WatchdogTest)
{
    EXPECT_EQ(1, Run(4, {"wait dialog \"Watchdog test\"", "expect 32885 \"If test failed check WD connection\"",
                         "expect 32881 \"OK\"", "expect-enabled 32883", "click 32883"}));
    EXPECT_EQ(DialogLines("Watchdog test", OK, "test has been succesfully finished"), Got());
    const Bytes wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Cat({Frame("W700000<06070568FE\n"), Frame("G:700000\n")})));

    // The routine runs but the watchdog never fires: -2 after 5 s; Do again
    // with a watchdog that fires passes.
    SetUp();
    Unit({"watchdog never"});
    std::thread fix([] {
        bench::SimControl c;
        if (!c.Open(kPort)) return;
        bench::WaitFor(
            [] {
                HWND h = FindWindowA("#32770", "Watchdog test");
                char t[64] = "";
                if (h) GetDlgItemTextA(h, 32881, t, sizeof t);
                return std::string(t) == "Watchdog error (-2)";
            },
            20000);
        c.Ok("watchdog 800");
        c.Ok("reset");
    });
    EXPECT_EQ(1, Run(4,
                     {"wait dialog \"Watchdog test\"", "timeout 15000", "expect 32881 \"Watchdog error (-2)\"",
                      "expect-enabled 32882", "pause 1500", "click 32882", "expect 32881 \"-----\"",
                      "expect 32881 \"OK\"", "expect-enabled 32883", "click 32883"},
                     30000));
    fix.join();
    EXPECT_EQ(DialogLines("Watchdog test", OK, "test has been succesfully finished"), Got());
}

TEST_F(KaproPlugins, LEDTest)
{
    // A set-up whose last read is not =00 fails with -7 and plays nothing.
    Unit({"answer R003001 =01\\r\\n"});
    EXPECT_EQ(7, Run(10, {"wait dialog \"LED test\"", "expect 32912 \"&Do againt\"", "expect 32911 \"Error (-7)\"",
                          "expect-enabled 32913", "click 32913"}));
    EXPECT_EQ(DialogLines("LED test", ERR, "test error"), Got());
    EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("W003000<FF\n")));

    SetUp();
    EXPECT_EQ(1, Run(10,
                     {"wait dialog \"LED test\"", "expect 32911 \"all LEDs must light or blink\"", "timeout 20000",
                      "expect-enabled 32913", "click 32913"},
                     30000));
    EXPECT_EQ(DialogLines("LED test", OK, "test has been finished"), Got());
    std::vector<Bytes> pattern = {Frame("W003002<FC\n"), Frame("W003003<99\n"), Frame("W003001<00\n"),
                                  Frame("R003001,01\n"), Frame("W003003<8A\n"), Frame("R003001,01\n"),
                                  Frame("W003000<FF\n")};
    for (int i = 0; i < 6; ++i)
    {
        pattern.push_back(Frame("W003000<AA\n"));
        pattern.push_back(Frame("W003000<55\n"));
    }
    pattern.push_back(Frame("W003000<FF\n"));
    pattern.push_back(Frame("W003000<00\n"));
    Bytes all;
    for (const Bytes& p : pattern) all.insert(all.end(), p.begin(), p.end());
    EXPECT_TRUE(Holds(s_pUnit->Received(), all));
}

TEST_F(KaproPlugins, AddressTest)
{
    // The operator walks the switch through 0, 1, 3, 7, 15 (1 after a wrong 3).
    {
        // The switch first at 3 while address 1 is asked for, then at 1.
        SwitchOperator op(kPort, {{32864, "current address 0", 3, 0},
                                  {32864, "current address 3", 1, 1500},
                                  {32867, "current address", 3, 0},
                                  {32870, "current address", 7, 0},
                                  {32873, "current address", 15, 0}});
        op.Start();
        EXPECT_EQ(1, Run(11,
                         {"wait dialog \"Address setting test\"",
                          "expect 32878 \"Set address 0, 1, 3, 7, 15 on DIP step by step\"", "expect 32861 \"OK\"",
                          "expect 32864 \"current address 3\"", "timeout 30000", "expect 32873 \"OK\"",
                          "expect-enabled 32876", "click 32876"},
                         40000));
    }
    EXPECT_EQ(DialogLines("Address test", OK, "test has been succesfully finished"), Got());

    // The wait has a way out: the close box asks, Yes ends the waiting rows
    // as failed; OK then reports the error.
    SetUp();
    EXPECT_EQ(7, Run(11, {"wait dialog \"Address setting test\"", "expect 32864 \"current address 0\"", "close",
                          "answer yes \"Do you really want to break the test?\"", "use dialog \"Address setting test\"",
                          "expect-enabled 32876", "expect 32861 \"OK\"", "expect 32873 \"current address 0\"",
                          "click 32876"}));
    EXPECT_EQ(DialogLines("Address test", ERR, "test error"), Got());

    // A reply of another form ends each row as failed, as it stands.
    SetUp();
    Unit({"answer R003002 =A0X\\n"});
    EXPECT_EQ(7, Run(11, {"wait dialog \"Address setting test\"", "expect-enabled 32876", "expect 32861 \"-----\"",
                          "click 32876"}));
    // A silent unit: each row reads Error (-10) after its second.
    SetUp();
    Unit({"silent R003002"});
    EXPECT_EQ(2, Run(11, {"wait dialog \"Address setting test\"", "timeout 15000", "expect 32873 \"Error (-10)\"",
                          "expect-enabled 32876", "close"}));
    EXPECT_EQ(DialogLines("Address test", ERR, "user break"), Got());
}

TEST_F(KaproPlugins, RTCTestAndReading)
{
    const std::string clock =
        "\"??. ??. 20?? - ??:??:?? (?"
        "?)\"";
    const std::string reset = "\"00. 00. 0000 - 00:00:00 (Su)\"";
    EXPECT_EQ(1, Run(12, {"wait dialog \"RTC test and setting\"", "expect 32886 \"OK\"", "expect 32888 " + reset,
                          "expect 32890 \"OK\"", "expect 32892 " + clock, "expect-enabled 32894", "click 32893",
                          "expect-enabled 32894", "expect 32892 " + clock, "click 32894"}));
    EXPECT_EQ(DialogLines("RTC test and setting", OK, "test has been finished"), Got());
    const Bytes wire = s_pUnit->Received();
    // "Again" ran the steps once more: the reset went to the unit twice.
    const Bytes resetFrame = Frame("G00000000,00000000:FF0040\n");
    int resets = 0;
    for (auto at = wire.begin(); (at = std::search(at, wire.end(), resetFrame.begin(), resetFrame.end())) != wire.end();
         at += static_cast<long>(resetFrame.size()))
        ++resets;
    EXPECT_EQ(2, resets);
    EXPECT_TRUE(Holds(wire, Cat({Frame("G00000000,00000000:FF0040\n"), Frame("T:RTC\n")})));
    // The unit shows the reset clock, then the PC's time.
    SYSTEMTIME now;
    GetLocalTime(&now);
    char set[40];
    snprintf(set, sizeof set, "G%04d%02d%02d,", now.wYear, now.wMonth, now.wDay);
    EXPECT_TRUE(Holds(wire, Bytes(set, set + strlen(set))));

    // Replies without a usable date or time show the unit's text.
    SetUp();
    Unit({"answer T:RTC d:20241215"});
    EXPECT_EQ(7, Run(12, {"wait dialog \"RTC test and setting\"", "expect 32888 \"Error (d:20241215)\"",
                          "expect-enabled 32894", "click 32894"}));
    SetUp();
    Unit({"answer T:RTC d:20241215 x"});
    EXPECT_EQ(7, Run(12, {"wait dialog \"RTC test and setting\"", "expect 32892 \"time error (d:20241215 x)\"",
                          "expect-enabled 32894", "click 32894"}));

    // A day the unit numbers 07 shows as "????" in both clock rows of the
    // test, and the readings still pass.
    SetUp();
    Unit({"answer T:RTC RTC d:20241215 t:02354207\\r\\n"});
    std::string out;
    EXPECT_EQ(1, Run(12, {"wait dialog \"RTC test and setting\"", "expect-enabled 32894", "print 32888", "print 32892",
                          "click 32894"},
                     20000, kPort, &out));
    for (const char* row : {"32888", "32892"})
        EXPECT_NE(std::string::npos, out.find(std::string("text ") + row + " = \"15. 12. 2024 - 02:35:42 (??"
                                                       "??)\""))
            << out;

    // The reading: day 07 shows ??, and the fixed line comes after OK or
    // the close box alike.
    SetUp();
    Unit({"answer T:RTC RTC d:20241215 t:02354207\\r\\n"});
    EXPECT_EQ(1, Run(17, {"wait dialog \"RTC reading\"",
                          "expect 32891 \"15. 12. 2024 - 02:35:42 (?"
                          "?)\"",
                          "expect-enabled 32893", "click 32893"}));
    EXPECT_EQ((Lines{Line(INFO, "RTC reading", ""), Line(INFO, "", "user break")}), Got());
    SetUp();
    EXPECT_EQ(2, Run(17, {"wait dialog \"RTC reading\"", "expect 32891 " + clock, "expect-enabled 32893", "close"}));
    EXPECT_EQ((Lines{Line(INFO, "RTC reading", ""), Line(INFO, "", "user break")}), Got());
}

// ---------------------------------------------------------------- Dravlin

TEST_F(KaproPlugins, DravlinImageFromSrecCat)
{
    const std::string image = ImageDir() + "edges.s24";
    SetImage(image);
    EXPECT_EQ(1, Run(1, {"wait dialog \"Dravlin project downloading\"",
                         "expect 32917 \"Nahrání Dravlinu do jednotky, soubor: *edges.s24\"", "expect 32919 \"OK\"",
                         "expect-enabled 32923", "click 32923"}));
    EXPECT_EQ((Lines{Line(INFO, "Nahrání Dravlinu do jednotky", ""), Line(OK, "", "nahrání bylo úspěšně dokončeno")}),
              Got());
    // Four pages: 000000 whole, 700100 with its gap, 700180 and 700200
    // split by a record across the boundary, the last one before the end
    // record that points into it; then the program started.
    EXPECT_EQ("ok answered=4 stored=4 bad=0 loaded=1 started=1", s_pUnit->Command("pages"));
    const struct
    {
        const char* chunk;
        const char* address;
    } chunks[] = {{"page0", "000000"}, {"run1", "700100"}, {"run2", "700120"}, {"cross", "7001F0"}};
    for (const auto& c : chunks)
    {
        const Bytes want = ReadBytes(ImageDir() + c.chunk + ".bin");
        ASSERT_FALSE(want.empty()) << c.chunk;
        EXPECT_EQ("ok " + bench::Hex(want.data(), want.size()),
                  s_pUnit->Command(std::string("mem? ") + c.address + " " + std::to_string(want.size())))
            << c.chunk;
    }
    const Bytes wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Cat({Frame("S80470020089\n"), Frame("SUD\n"), Frame("G:FF0000\n")})));

    // The unit refuses page 2, or leaves page 1 unanswered five times.
    const struct
    {
        const char* arm;
        long waitMs;
    } faults[] = {{"page 2 refuse", 20000}, {"page 1 silent 5", 30000}};
    for (const auto& f : faults)
    {
        SetUp();
        Unit({f.arm});
        EXPECT_EQ(7, Run(1,
                         {"wait dialog \"Dravlin project downloading\"", "timeout 20000",
                          "expect 32919 \"chyba komunikace\"", "expect-enabled 32923", "click 32923"},
                         f.waitMs))
            << f.arm;
        EXPECT_EQ(
            (Lines{Line(INFO, "Nahrání Dravlinu do jednotky", ""), Line(ERR, "", "nahrání nebyl úspěšně dokončeno")}),
            Got())
            << f.arm;
        EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("SUD\n"))) << f.arm;
    }
}

TEST_F(KaproPlugins, DravlinImageThatIsBroken)
{
    // Files without read and write access (read-only, or held by another
    // program that lets nobody write), a file without the end record, one
    // with S1 records, a file that is not there: nothing goes to the unit.
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    const std::string readOnly = std::string(dir) + "kapro-readonly.s24";
    const std::string held = std::string(dir) + "kapro-held.s24";
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(CopyFileA((ImageDir() + "edges.s24").c_str(), readOnly.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((ImageDir() + "edges.s24").c_str(), held.c_str(), FALSE));
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    HANDLE hold = CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hold);
    struct Case
    {
        std::string path;
        std::string line;
    };
    std::vector<Case> cases = {
        {held, "soubor " + held + " nelze otevřít pro čtení a zápis"},
        {ImageDir() + "noend.s24", "soubor " + ImageDir() + "noend.s24, řádek 11: chybí koncový záznam S8"},
        {ImageDir() + "s1.s24", "soubor " + ImageDir() + "s1.s24, řádek 2: nepodporovaný typ záznamu"},
        {ImageDir() + "missing.s24", "soubor " + ImageDir() + "missing.s24 nelze otevřít pro čtení a zápis"},
    };
    // Wine lets root write a read-only file; where the system refuses it,
    // so does the download.
    HANDLE probe = CreateFileA(readOnly.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        cases.push_back({readOnly, "soubor " + readOnly + " nelze otevřít pro čtení a zápis"});
    else
    {
        CloseHandle(probe);
        printf("read-only attribute not enforced here (root under Wine): that case is left out\n");
    }
    for (const Case& c : cases)
    {
        SetUp();
        SetImage(c.path);
        EXPECT_EQ(7, Run(1, {"wait dialog \"Dravlin project downloading\"", "expect 32919 \"chyba Dravlin\"",
                             "expect-enabled 32923", "click 32923"}))
            << c.path;
        EXPECT_EQ((Lines{Line(INFO, "Nahrání Dravlinu do jednotky", ""), Line(ERR, "", c.line),
                         Line(ERR, "", "nahrání nebyl úspěšně dokončeno")}),
                  Got());
        EXPECT_EQ(Cat({Frame("I000000\n"), Frame("I000000\n")}), s_pUnit->Received()) << c.path;
    }
    CloseHandle(hold);
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(readOnly.c_str());
    DeleteFileA(held.c_str());
}

// OstraKit and GandroKit loaded as Quillan loads them (the test host), run
// against the simulated board on COM9 with the operator robot answering the
// dialogs: result lines with their colours, the dialogs' texts, and the
// request frames on the wire as the simulator received them.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/host/hostexpect.h"
#include "tests/host/pluginhost.h"
#include "window/inifile/myinifile.h"
#include "tests/ostra_host/ostra_wire.h"
#include "tests/robot/robot_client.h"
#include "tests/support/simclient.h"

using namespace ostra_test;

namespace {

// Every dialog the robot waits for has its layout checked; these controls
// keep the layout their forms give them.
const std::vector<std::string> kLayout = {
    "layout-exempt \"Port*\" 32781 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32791 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32961 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"USB test by mouse\" 32790 text \"the instruction's own 15 px rectangle for its bold 17 px line\"",
    "layout-exempt \"*\" 32770 text \"the result's own 180 px rectangle for a bold single line\"",
    "layout-exempt \"*\" 32792 text \"the result's own 180 px rectangle for a bold single line\"",
};

const char kPort[] = "COM9";
const char kOstra[] = "R4082 (Ostra)";
const char kGandro[] = "R6150 (TA komunikátor)";

// Dialog captions (built-in texts).
const char kEthernet[] = "\"Ethernet test (ping)\"";

std::string BinDir()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

std::string Line(unsigned char nColour, const std::string& sTitle, const std::string& sText)
{
    char b[8];
    snprintf(b, sizeof b, "%02X", nColour);
    return std::string(b) + " " + sTitle + "|" + sText;
}

const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72;

Bytes Le32(unsigned int v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

}  // namespace

// The frame constants and built-in texts of the three libraries, asked as
// the hosts ask them (no board needed).  These run first: they load and free
// the libraries before any port server has been started.
TEST(OstraLibraries, ConstantsAndTexts)
{
    CHostPlugin rig;
    ASSERT_EQ(1, rig.Load((BinDir() + "OstraRig.test").c_str()));
    host_test::ExpectFrameConstants(rig, 16724, "TA - mainboard for TA (Ostra) tester", "COM1 - 38400/8/0", 8);
    const char* kMenu[8] = {"__Kompletní test\tF2", "__Test ethernetu\tF3",     "__Test sériových portů\tF4",
                            "__Test USB\tF5",       "__Test audio výstupu\tF6", "__Test audio vstupu\tF7",
                            "__Test I/O a RTC\tF8", "__Manuální testy\tF9"};
    for (int i = 0; i < 8; ++i)
    {
        char text[128] = "";
        LoadStringA(rig.Module(), 6000 + i, text, sizeof text);
        EXPECT_STREQ(kMenu[i], text);
    }
    char tip[128] = "";
    LoadStringA(rig.Module(), 5004, tip, sizeof tip);
    EXPECT_STREQ("Spustí test audio výstupu", tip);

    CHostPlugin ostra, gandro;
    ASSERT_EQ(1, ostra.Load((BinDir() + "OstraKit.test").c_str()));
    ASSERT_EQ(1, gandro.Load((BinDir() + "GandroKit.test").c_str()));
    EXPECT_EQ(16724, ostra.GetTestInstanceID());
    EXPECT_EQ(16724, gandro.GetTestInstanceID());
    CTest* pOstra = ostra.GetTestInstance();
    CTest* pGandro = gandro.GetTestInstance();
    ASSERT_NE(nullptr, pOstra);
    ASSERT_NE(nullptr, pGandro);
    EXPECT_EQ(pOstra, ostra.GetTestInstance());

    EXPECT_STREQ("R4082 (Ostra)", pOstra->GetModuleName());
    EXPECT_STREQ("R6150 (TA komunikátor)", pGandro->GetModuleName());
    EXPECT_EQ(1, pOstra->IsSupportedTest("r4082 (OSTRA)"));
    EXPECT_EQ(0, pOstra->IsSupportedTest("R6150 (TA komunikátor)"));
    EXPECT_EQ(0, pOstra->IsSupportedTest(nullptr));
    EXPECT_EQ(1, pGandro->IsSupportedTest("r6150 (ta komunikátor)"));
    EXPECT_EQ(1, pGandro->IsSupportedTest("R6150 (TA KOMUNIKÁTOR)"));  // á and Á by the code page
    EXPECT_EQ(1, pOstra->GetSupportedTestCount());
    EXPECT_STREQ("R4082 (Ostra)", pOstra->GetSupportedTest(0));
    EXPECT_EQ(nullptr, pOstra->GetSupportedTest(1));
    EXPECT_EQ(0, pOstra->GetExtendedInfoCount());
    EXPECT_EQ(1, pGandro->GetExtendedInfoCount());
    EXPECT_STREQ("Popis knihovny", pGandro->GetExtendedInfoName(0));
    EXPECT_STREQ("knihovna určená pro testovaní základních desek pro Gandro (QZ)", pGandro->GetExtendedInfo(0));
    EXPECT_EQ(nullptr, pGandro->GetExtendedInfo(1));

    // Own texts, the tester's texts behind them, and nothing for another
    // library's block.
    EXPECT_STREQ("Start audio output test", pOstra->GetMessageA(20));
    EXPECT_STREQ("test has been succesfully finished", pOstra->GetMessageA(12));
    EXPECT_STREQ("", pOstra->GetMessageA(64));
    EXPECT_STREQ("succesfully wake-up at %2.1f s", pGandro->GetMessageA(64));
    EXPECT_STREQ("Audio output test", pOstra->GetDialogName(2021));
    EXPECT_STREQ("Ethernet test (ping)", pGandro->GetDialogName(2001));
    EXPECT_STREQ("Do again", pOstra->GetDialogControlName(2001, 32771));
    EXPECT_STREQ("Stop", pGandro->GetDialogControlName(2048, 32834));
    EXPECT_STREQ("", pGandro->GetDialogControlName(2048, 32835));
    EXPECT_STREQ("Manual tests", pOstra->GetMenuTooltip(1, 7));
    EXPECT_STREQ("", pOstra->GetMenuTooltip(1, 8));
    EXPECT_STREQ("", pOstra->GetMenuTooltip(2, 0));
    EXPECT_EQ(0, pOstra->Test(8, nullptr, 0, nullptr));
}

// The port-settings dialog: the fixed line, the information box, the chosen
// port written to the tester's section and shown in the settings text.
TEST(OstraLibraries, PortSettingsDialog)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    CHostPlugin rig;
    ASSERT_EQ(1, rig.Load((BinDir() + "OstraRig.test").c_str()));
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "ostra-tester.ini";
    DeleteFileA(path.c_str());
    CMyIniFile settings;
    ASSERT_EQ(1, settings.SetFileName(path.c_str()));
    EXPECT_STREQ("COM1 - 38400/8/0", rig.GetTesterSetting(&settings));

    RobotRun robot;
    robot.CheckLayout(kLayout);
    ASSERT_TRUE(
        robot.Start({"wait dialog \"Port settings\"", "expect 32781 \"Port:\"", "expect 32788 \"38400\"",
                     "expect-disabled 32788", "click 32790", "answer ok \"Port configuration includes:*\"",
                     "use dialog \"Port settings\"", "select 32787 \"COM9\"", "expect-enabled 32785", "click 32785"}));
    EXPECT_EQ(1, rig.EditTesterSetting(&settings));
    EXPECT_EQ(0, robot.Wait()) << robot.Output();
    EXPECT_NE(std::string::npos, robot.Output().find("message box \"Nastaven")) << robot.Output();
    ASSERT_EQ(1, settings.ReadKey("16724", "PORT_NAME"));
    EXPECT_STREQ("COM9", settings.GetValue());
    EXPECT_STREQ("COM9 - 38400/8/0", rig.GetTesterSetting(&settings));
    settings.CloseFile();
    DeleteFileA(path.c_str());
}

class OstraPlugins : public ::testing::Test
{
protected:
    static CHostWindow* s_pWindow;
    static CHostSession* s_pSession;
    static bench::SimControl* s_pBoard;

    static void SetUpTestSuite()
    {
        s_pWindow = new CHostWindow;
        s_pWindow->Create(1);
        s_pWindow->SetEcho(stdout, nullptr);
        Load();
        s_pBoard = new bench::SimControl;
        s_pBoard->Open(kPort);
    }

    // (Re)loads the two test libraries, and with them OstraRig: fresh
    // statics, a port server that has never been started.  Freeing them
    // first stops a running worker.
    static void Load()
    {
        delete s_pSession;
        s_pSession = new CHostSession(*s_pWindow);
        s_pSession->Add((BinDir() + "OstraKit.test").c_str());
        s_pSession->Add((BinDir() + "GandroKit.test").c_str());
        s_pSession->Collect(16724);
    }

    static void TearDownTestSuite()
    {
        delete s_pSession;  // frees the plug-ins: the port server's worker is stopped first
        delete s_pWindow;
        delete s_pBoard;
        s_pSession = nullptr;
        s_pWindow = nullptr;
        s_pBoard = nullptr;
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_EQ(2u, s_pSession->m_aObjects.size());
        ASSERT_TRUE(s_pBoard->IsOpen());
        ASSERT_TRUE(s_pBoard->Ok("reset"));
        ASSERT_TRUE(s_pBoard->Ok("clear"));
        s_pWindow->m_aLines.clear();
    }

    // Board control lines, each must be accepted.
    void Board(std::initializer_list<const char*> lines)
    {
        for (const char* l : lines) ASSERT_TRUE(s_pBoard->Ok(l)) << l;
    }

    // Runs test nTest for the module with the robot playing the script.
    int Run(unsigned int nTest, const char* pModule, const std::vector<std::string>& script, long nWaitMs = 15000,
            const char* pPort = kPort, std::string* pRobotOutput = nullptr)
    {
        RobotRun robot;
        robot.CheckLayout(kLayout);
        EXPECT_TRUE(robot.Start(script, 0, nWaitMs));
        const int n = s_pSession->Run(nTest, 0, nullptr, pPort, pModule);
        EXPECT_EQ(0, robot.Wait(static_cast<DWORD>(nWaitMs * 4))) << robot.Output();
        if (pRobotOutput) *pRobotOutput = robot.Output();
        return n;
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const HostLine& l : s_pWindow->m_aLines) out.push_back(Line(l.nColour, l.sTitle, l.sText));
        return out;
    }

    Bytes Wire() { return s_pBoard->Received(); }
};

CHostWindow* OstraPlugins::s_pWindow = nullptr;
CHostSession* OstraPlugins::s_pSession = nullptr;
bench::SimControl* OstraPlugins::s_pBoard = nullptr;

// ---------------------------------------------------------------- OstraRig

TEST_F(OstraPlugins, PortThatCannotBeUsed)
{
    // The first test of the program, so the libraries are fresh: the server
    // is bound for the library's life once it runs.
    // No port configured: the first identification starts the server on
    // COM1, which on the bench opens but takes no line; a port Wine does not
    // know does not open.  The server's own box names the port; the
    // identification fails with the line-setting lines; a server that
    // failed is started again on the port then given, COM9.
    struct Case
    {
        const char* port;
        const char* shown;
    };
    const Case cases[] = {{nullptr, "COM1"}, {"COM77", "COM77"}};
    for (const Case& c : cases)
    {
        SetUp();
        std::string output;
        EXPECT_EQ(-100, Run(1, kOstra, {"answer ok"}, 15000, c.port, &output));
        EXPECT_NE(std::string::npos, output.find(std::string("message box \"") + c.shown + "\"")) << output;
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "Getting product identification", ""),
                                            Line(ERR, "", "port settings error")}),
                  Lines());
    }
    SetUp();
    EXPECT_EQ(1, Run(1, kOstra,
                     {"wait dialog " + std::string(kEthernet), "expect 32770 \"succesfully test\"", "click 32772"}));
}

TEST_F(OstraPlugins, IdentificationLeavesTheChoiceToTheOperator)
{
    // The port server comes up on the operator's port at 38400 baud and
    // names no product: the module-type choice decides.
    const int n =
        Run(1, kOstra, {"wait dialog " + std::string(kEthernet), "expect 32770 \"succesfully test\"", "click 32772"});
    EXPECT_EQ(1, n);
    EXPECT_EQ("ok 38400", s_pBoard->Command("baud"));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Start ethernet test - ping", ""),
                                        Line(OK, "", "test has been succesfully finished")}),
              Lines());
    EXPECT_EQ(Frame(1, {192, 168, 1, 1}), Wire());
}

TEST_F(OstraPlugins, EthernetRefusedSilentAndClosed)
{
    struct Case
    {
        const char* board;
        std::vector<std::string> script;
        int result;
        std::string last;
    };
    const Case cases[] = {
        {"reply ping nak",
         {"wait dialog " + std::string(kEthernet), "expect 32770 \"test failed\"", "click 32772"},
         7,
         Line(ERR, "", "test error")},
        {"reply ping silent",
         {"wait dialog " + std::string(kEthernet), "expect 32770 \"module does not response\"", "click 32772"},
         7,
         Line(ERR, "", "test error")},
        {"reply ping ack",
         {"wait dialog " + std::string(kEthernet), "expect 32770 \"succesfully test\"", "close"},
         2,
         Line(ERR, "", "user break")},
    };
    for (const Case& c : cases)
    {
        SetUp();
        Board({c.board});
        EXPECT_EQ(c.result, Run(1, kOstra, c.script)) << c.board;
        ASSERT_FALSE(Lines().empty());
        EXPECT_EQ(c.last, Lines().back()) << c.board;
    }
}

TEST_F(OstraPlugins, PingAgainAfterARefusal)
{
    Board({"once ping nak"});
    const int n = Run(1, kOstra,
                      {"wait dialog " + std::string(kEthernet), "expect 32770 \"test failed\"", "click 32771",
                       "expect 32770 \"succesfully test\"", "click 32772"});
    EXPECT_EQ(1, n);
    EXPECT_EQ(Cat({Frame(1, {192, 168, 1, 1}), Frame(1, {192, 168, 1, 1})}), Wire());
}

TEST_F(OstraPlugins, PingSeriesGoesOnAfterTheLineHangsUp)
{
    // A USB adapter pulled and plugged back, as the board plays it: the
    // ping in progress gets no answer and its test ends with the error
    // line; the port server opens the port again and the next test passes.
    const std::vector<std::string> passes = {"wait dialog " + std::string(kEthernet),
                                             "expect 32770 \"succesfully test\"", "click 32772"};
    EXPECT_EQ(1, Run(1, kOstra, passes));
    SetUp();
    Board({"fault hangup"});
    EXPECT_EQ(
        7, Run(1, kOstra,
               {"wait dialog " + std::string(kEthernet), "expect 32770 \"module does not response\"", "click 32772"}));
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Line(ERR, "", "test error"), Lines().back());
    SetUp();
    EXPECT_EQ(1, Run(1, kOstra, passes));
    EXPECT_EQ(Line(OK, "", "test has been succesfully finished"), Lines().back());
    EXPECT_EQ("ok 38400", s_pBoard->Command("baud"));
    EXPECT_EQ(Frame(1, {192, 168, 1, 1}), Wire());
}

// ---------------------------------------------------------------- OstraKit

TEST_F(OstraPlugins, OstraSerialPortLoopBack)
{
    const int n =
        Run(2, kOstra,
            {"wait dialog \"Loop-back connection for next test\"", "click 1", "wait dialog \"Serial ports test\"",
             "expect 32777 \"succesfully test\"", "expect 32778 \"not tested yet\"", "click 32776"});
    EXPECT_EQ(1, n);
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Start serial ports test", ""),
                                        Line(OK, "", "test has been succesfully finished")}),
              Lines());
    EXPECT_EQ(Frame(2, {2}), Wire());

    SetUp();
    Board({"reply autotransfer nak"});
    EXPECT_EQ(7, Run(2, kOstra,
                     {"wait dialog \"Loop-back connection for next test\"", "click 1",
                      "wait dialog \"Serial ports test\"", "expect 32777 \"test failed\"", "click 32776"}));
    EXPECT_EQ(Line(ERR, "", "test error"), Lines().back());
}

TEST_F(OstraPlugins, OstraAudioOutputBuzzerAndStop)
{
    // A handle with its top bit set is a handle, not a refusal.
    Board({"handle 0x80000010"});
    const int n = Run(4, kOstra,
                      {"wait dialog \"Audio output test\"", "expect 32772 \"test in progress ...\"",
                       "expect 32771 \"Stop\"", "click 32774", "pause 300", "click 32774", "pause 300", "click 32771",
                       "expect 32772 \"test finished\"", "expect 32771 \"OK\"", "click 32771"});
    EXPECT_EQ(1, n);
    EXPECT_EQ(Cat({Frame(4), Frame(13, {1}), Frame(13, {0}), Frame(0xFFFF, Le32(0x80000010))}), Wire());
    EXPECT_EQ(Line(OK, "", "test has been succesfully finished"), Lines().back());
}

TEST_F(OstraPlugins, OstraAudioOutputFailures)
{
    struct Case
    {
        std::vector<const char*> board;
        std::vector<std::string> script;
        int result;
        Bytes wire;
    };
    const Case cases[] = {
        // Refused: red text, OK ends with 7.
        {{"reply audiotest nak"},
         {"wait dialog \"Audio output test\"", "expect 32772 \"test failed\"", "click 32771"},
         7,
         Frame(4)},
        // An acknowledgement without a 4-byte handle starts nothing.
        {{"reply audiotest short"},
         {"wait dialog \"Audio output test\"", "expect 32772 \"test failed\"", "click 32771"},
         7,
         Frame(4)},
        // A refused buzzer does not flip the value: 1, 1, then 0.
        {{"once buzzer nak"},
         {"wait dialog \"Audio output test\"", "expect 32771 \"Stop\"", "click 32774", "pause 300", "click 32774",
          "pause 300", "click 32774", "pause 300", "click 32771", "expect 32771 \"OK\"", "click 32771"},
         1,
         Cat({Frame(4), Frame(13, {1}), Frame(13, {1}), Frame(13, {0}), Frame(0xFFFF, Le32(0x00010001))})},
        // Closed while the tune runs: asked first, then stopped.
        {{},
         {"wait dialog \"Audio output test\"", "expect 32771 \"Stop\"", "close",
          "answer ok \"Test is proceeding now!*\""},
         2,
         Cat({Frame(4), Frame(0xFFFF, Le32(0x00010001))})},
        // The stop is not answered: the handle stays and OK stops again.
        {{"once kill silent"},
         {"wait dialog \"Audio output test\"", "expect 32771 \"Stop\"", "click 32771", "expect 32772 \"stop error\"",
          "click 32771", "expect 32772 \"test finished\"", "click 32771"},
         1,
         Cat({Frame(4), Frame(0xFFFF, Le32(0x00010001)), Frame(0xFFFF, Le32(0x00010001))})},
    };
    for (const Case& c : cases)
    {
        SetUp();
        for (const char* b : c.board) Board({b});
        EXPECT_EQ(c.result, Run(4, kOstra, c.script)) << c.script.back();
        EXPECT_EQ(c.wire, Wire()) << c.script.back();
    }
}

// The close question of the audio dialogs answered with Cancel: the test
// goes on, and the dialog's buttons still answer the operator.
TEST_F(OstraPlugins, AudioCloseQuestionCancelled)
{
    struct Case
    {
        const char* module;
        unsigned int test;
        std::string dialog;
        std::string running;             // the routine runs: OK reads "Stop"
        std::vector<std::string> after;  // what the operator does after Cancel
        Bytes wire;
    };
    const Case cases[] = {
        {kOstra,
         4,
         "\"Audio output test\"",
         "expect 32771 \"Stop\"",
         {"click 32774", "pause 300", "click 32771", "expect 32771 \"OK\"", "click 32771"},
         Cat({Frame(4), Frame(13, {1}), Frame(0xFFFF, Le32(0x00010001))})},
        {kOstra,
         5,
         "\"Audio input test\"",
         "expect 32800 \"Stop\"",
         {"click 32800", "expect 32803 \"test finished\"", "click 32800"},
         Cat({Frame(11), Frame(0xFFFF, Le32(0x00010001))})},
        {kGandro,
         4,
         "\"Audio output test\"",
         "expect 32771 \"Stop\"",
         {"click 32773", "expect 32785 \"set output successfull\"", "click 32771", "expect 32771 \"OK\"",
          "click 32771"},
         Cat({Frame(6, {15, 0xAF}), Frame(4), Frame(6, {15, 0xAE}), Frame(0xFFFF, Le32(0x00010001))})},
        {kGandro,
         5,
         "\"Audio input test (connected to audio output)\"",
         "expect 32831 \"Stop\"",
         {"click 32831", "expect 32831 \"OK\"", "click 32831"},
         Cat({Frame(6, {15, 0xAF}), Frame(11), Frame(0xFFFF, Le32(0x00010001))})},
    };
    for (const Case& c : cases)
    {
        SetUp();
        std::vector<std::string> script = {"wait dialog " + c.dialog, c.running, "close",
                                           "answer cancel \"Test is proceeding now!*\"", "use dialog " + c.dialog};
        script.insert(script.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(1, Run(c.test, c.module, script)) << c.module << " " << c.dialog;
        EXPECT_EQ(c.wire, Wire()) << c.module << " " << c.dialog;
        EXPECT_EQ(Line(OK, "", "test has been succesfully finished"), Lines().back()) << c.dialog;
    }
}

TEST_F(OstraPlugins, OstraAudioInputStopAndCloseWithoutLoop)
{
    EXPECT_EQ(1, Run(5, kOstra,
                     {"wait dialog \"Audio input test\"", "expect 32803 \"test in progress ...\"", "click 32800",
                      "expect 32803 \"test finished\"", "click 32800"}));
    EXPECT_EQ(Cat({Frame(11), Frame(0xFFFF, Le32(0x00010001))}), Wire());

    // Refused loop, then the close box: a Kill of handle 0 still goes out.
    SetUp();
    Board({"reply audioinput nak"});
    EXPECT_EQ(2, Run(5, kOstra, {"wait dialog \"Audio input test\"", "expect 32803 \"test failed\"", "close"}));
    EXPECT_EQ(Cat({Frame(11), Frame(0xFFFF, Le32(0))}), Wire());
    EXPECT_EQ(Line(ERR, "", "user break"), Lines().back());
}

namespace {

// A mouse script that hits the first square, then the second (or the other
// way round).  The first move runs into the margins (11, 60) whatever the
// dialog's size, so the later positions are known.
std::vector<const char*> MouseScript(bool bSecondFirst)
{
    if (bSecondFirst)
        return {"mouse clear", "mouse move -100000 -100000", "mouse move 359 170", "mouse click",
                "mouse junk",  "mouse move -300 -160",       "mouse click"};
    return {"mouse clear",        "mouse move -100000 -100000",
            "mouse move 29 10",   "mouse click",  // x = 40: outside
            "mouse move 1 0",     "mouse nakmove 300 0",
            "mouse click",                         // (41, 70): first
            "mouse move 330 160", "mouse click"};  // (371, 230): second
}

std::vector<std::string> UsbScript(const char* pFirst, const char* pSecond)
{
    return {"answer ok \"Plug mouse into any USB connector*\"",
            "wait dialog \"USB test by mouse\"",
            "wait-gone",
            "answer ok \"Plug mouse into other USB connector*\"",
            "wait dialog \"USB test by mouse\"",
            "wait-gone",
            "wait dialog \"USB ports test\"",
            std::string("expect 32787 \"") + pFirst + "\"",
            std::string("expect 32788 \"") + pSecond + "\"",
            "click 32786"};
}

}  // namespace

TEST_F(OstraPlugins, OstraUsbMiceInEitherOrder)
{
    for (bool bSecondFirst : {false, true})
    {
        SetUp();
        for (const char* b : MouseScript(bSecondFirst)) Board({b});
        EXPECT_EQ(1, Run(3, kOstra, UsbScript("succesfull test", "succesfull test")));
        // Slave mode on, then per connector: start, the reports, stop.
        EXPECT_EQ(Cat({Frame(15, {1}), Frame(5), Frame(0), Frame(5), Frame(0)}), Wire());
        EXPECT_EQ(Line(OK, "", "test has been succesfully finished"), Lines().back());
    }
}

TEST_F(OstraPlugins, OstraUsbSecondMouseFails)
{
    // The second start is refused: that mouse dialog waits for OK and ends
    // with 2, the USB test with 7.
    for (const char* b : MouseScript(false)) Board({b});
    Board({"once startmouse ack", "once startmouse nak"});
    std::vector<std::string> script = {"answer ok \"Plug mouse into any USB connector*\"",
                                       "wait dialog \"USB test by mouse\"",
                                       "wait-gone",
                                       "answer ok \"Plug mouse into other USB connector*\"",
                                       "wait dialog \"USB test by mouse\"",
                                       "expect 32790 \"Port connectio error - test can not continue\"",
                                       "click 1",
                                       "wait-gone",
                                       "wait dialog \"USB ports test\"",
                                       "expect 32787 \"succesfull test\"",
                                       "expect 32788 \"test failed\"",
                                       "click 32786"};
    EXPECT_EQ(7, Run(3, kOstra, script));
    EXPECT_EQ(Cat({Frame(15, {1}), Frame(5), Frame(0), Frame(5), Frame(0)}), Wire());
    EXPECT_EQ(Line(ERR, "", "test error"), Lines().back());
}

TEST_F(OstraPlugins, OstraMouseStoppedByTheOperator)
{
    // Only the border click: the test cannot pass; OK stops the worker,
    // which switches the mouse mode off before the dialog ends.
    Board({"mouse clear", "mouse move -100000 -100000", "mouse move 29 10", "mouse click"});
    std::vector<std::string> script = {"answer ok \"Plug mouse into any USB connector*\"",
                                       "wait dialog \"USB test by mouse\"",
                                       "pause 1500",
                                       "click 1",
                                       "wait-gone",
                                       "answer ok \"Plug mouse into other USB connector*\"",
                                       "wait dialog \"USB test by mouse\"",
                                       "pause 500",
                                       "close",
                                       "wait-gone",
                                       "wait dialog \"USB ports test\"",
                                       "expect 32787 \"test failed\"",
                                       "expect 32788 \"test failed\"",
                                       "click 32784",
                                       "pause 300",
                                       "click 32786"};
    EXPECT_EQ(7, Run(3, kOstra, script));
    EXPECT_EQ(Cat({Frame(15, {1}), Frame(5), Frame(0), Frame(5), Frame(0), Frame(15, {0})}), Wire());
    EXPECT_EQ("0", s_pBoard->Value("state").substr(6, 1));  // mouse=0
}

TEST_F(OstraPlugins, OstraTestsItDoesNotHave)
{
    for (unsigned int nTest : {6u, 7u})
    {
        SetUp();
        EXPECT_EQ(0, Run(nTest, kOstra, {}));
        EXPECT_TRUE(Wire().empty());
    }
}

TEST_F(OstraPlugins, OstraFullTestWithOneStepBack)
{
    Board({"mouse clear", "mouse move -100000 -100000", "mouse move 30 10", "mouse click", "mouse move 330 160",
           "mouse click"});
    std::vector<std::string> script = {"wait dialog " + std::string(kEthernet),
                                       "expect 32770 \"succesfully test\"",
                                       "click 32772",
                                       "wait dialog \"Loop-back connection for next test\"",
                                       "click 1",
                                       "wait dialog \"Serial ports test\"",
                                       "expect 32777 \"succesfully test\"",
                                       "click 32776"};
    const std::vector<std::string> usb = UsbScript("succesfull test", "succesfull test");
    script.insert(script.end(), usb.begin(), usb.end());
    const std::vector<std::string> audio = {"wait dialog \"Audio output test\"", "expect 32771 \"Stop\"", "click 32771",
                                            "expect 32771 \"OK\"", "click 32771"};
    script.insert(script.end(), audio.begin(), audio.end());
    // Back from the audio input test runs the audio output test again.
    script.insert(script.end(), {"wait dialog \"Audio input test\"", "expect 32800 \"Stop\"", "click 32800",
                                 "expect 32800 \"OK\"", "click 32802"});
    script.insert(script.end(), audio.begin(), audio.end());
    script.insert(script.end(), {"wait dialog \"Audio input test\"", "expect 32800 \"Stop\"", "click 32800",
                                 "expect 32800 \"OK\"", "click 32800"});
    EXPECT_EQ(1, Run(0, kOstra, script));
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Line(INFO, "Start full test for Základní testy pro TA", ""), lines.front());
    EXPECT_EQ(Line(INFO, "", "back to previous test"), lines[lines.size() - 6]);
    EXPECT_EQ(Line(OK, "", "full test has been succesfully finished"), lines.back());
}

TEST_F(OstraPlugins, OstraFullTestFailsAndBreaks)
{
    // Audio output refused, all else passing: "full test error".
    Board({"reply audiotest nak", "mouse clear", "mouse move -100000 -100000", "mouse move 30 10", "mouse click",
           "mouse move 330 160", "mouse click"});
    std::vector<std::string> script = {"wait dialog " + std::string(kEthernet),
                                       "expect 32770 \"succesfully test\"",
                                       "click 32772",
                                       "wait dialog \"Loop-back connection for next test\"",
                                       "click 1",
                                       "wait dialog \"Serial ports test\"",
                                       "expect 32777 \"succesfully test\"",
                                       "click 32776"};
    const std::vector<std::string> usb = UsbScript("succesfull test", "succesfull test");
    script.insert(script.end(), usb.begin(), usb.end());
    script.insert(script.end(), {"wait dialog \"Audio output test\"", "expect 32772 \"test failed\"", "click 32771",
                                 "wait dialog \"Audio input test\"", "expect 32800 \"Stop\"", "click 32800",
                                 "expect 32800 \"OK\"", "click 32800"});
    EXPECT_EQ(1, Run(0, kOstra, script));
    EXPECT_EQ(Line(ERR, "", "full test error"), Lines().back());

    // The close box of a step ends the full test without a summary.
    SetUp();
    EXPECT_EQ(2, Run(0, kOstra,
                     {"wait dialog " + std::string(kEthernet), "expect 32770 \"succesfully test\"", "click 32772",
                      "wait dialog \"Loop-back connection for next test\"", "click 1",
                      "wait dialog \"Serial ports test\"", "close"}));
    EXPECT_EQ(Line(ERR, "", "user break"), Lines().back());
}

// ---------------------------------------------------------------- GandroKit

TEST_F(OstraPlugins, GandroSerialPort)
{
    EXPECT_EQ(
        1, Run(2, kGandro, {"wait dialog \"Serial ports test\"", "expect 32792 \"succesfully test\"", "click 32791"}));
    EXPECT_EQ(Frame(2, {2}), Wire());
    SetUp();
    Board({"reply autotransfer silent"});
    EXPECT_EQ(7,
              Run(2, kGandro,
                  {"wait dialog \"Serial ports test\"", "expect 32792 \"module does not response\"", "click 32791"}));
}

TEST_F(OstraPlugins, GandroAudioOutputMultiplexer)
{
    // The default outputs give 0xAF; output 1 off and output 3 on the right
    // give 0xEE.
    EXPECT_EQ(1, Run(4, kGandro,
                     {"wait dialog \"Audio output test\"", "expect 32772 \"test in progress ...\"",
                      "expect 32785 \"set output successfull\"", "click 32773", "pause 300", "click 32781", "pause 300",
                      "click 32771", "expect 32772 \"test finished\"", "click 32771"}));
    EXPECT_EQ(Cat({Frame(6, {15, 0xAF}), Frame(4), Frame(6, {15, 0xAE}), Frame(6, {15, 0xEE}),
                   Frame(0xFFFF, Le32(0x00010001))}),
              Wire());
    EXPECT_EQ("ok 0F EE", s_pBoard->Command("last multiplexer"));

    SetUp();
    Board({"reply multiplexer nak"});
    EXPECT_EQ(7, Run(4, kGandro,
                     {"wait dialog \"Audio output test\"", "expect 32785 \"test failed\"", "click 32771",
                      "expect 32772 \"test finished\"", "click 32771"}));
}

TEST_F(OstraPlugins, GandroMicrophone)
{
    EXPECT_EQ(1, Run(5, kGandro,
                     {"wait dialog \"Audio input test (connected to audio output)\"",
                      "expect 32832 \"test in progress ...\"", "click 32846", "expect 32845 \"microphone setting OK\"",
                      "click 32831", "expect 32832 \"test finished\"", "expect 32831 \"OK\"", "click 32831"}));
    EXPECT_EQ(Cat({Frame(6, {15, 0xAF}), Frame(11), Frame(12, {0}), Frame(0xFFFF, Le32(0x00010001))}), Wire());
}

namespace {

const char kIoDialog[] = "wait dialog \"I/O and RTC test\"";

std::vector<std::string> WifiBoxes()
{
    return {kIoDialog, "answer ok \"Check WiFi power supply (LED WiFi must shine)*\"",
            "answer ok \"Check WiFi power supply (LED WiFi must not shine)*\""};
}

}  // namespace

TEST_F(OstraPlugins, GandroIoKeyAndClock)
{
    Board({"wake 2345"});
    std::vector<std::string> script = WifiBoxes();
    script.insert(script.end(), {"expect 32822 \"succesfully test\"", "expect 32825 \"succesfully test\"",
                                 "expect 32823 \"module slept\"", "expect 32824 \"succesfully wake-up at 2.? s\"",
                                 "expect-enabled 1", "click 1"});
    EXPECT_EQ(1, Run(6, kGandro, script));
    EXPECT_EQ(Cat({Frame(8, {1}), Frame(8, {0}), Frame(7), Frame(9), Frame(10)}), Wire());
    EXPECT_EQ(Line(OK, "", "test has been succesfully finished"), Lines().back());
}

TEST_F(OstraPlugins, GandroIoFailures)
{
    // I/O refused without data reads as no answer; the key is not pressed
    // (no answer within 8 s) and the operator gives up: the clock is not
    // tested and OK ends with 7.
    Board({"reply inout nak 0", "reply keytest silent"});
    std::vector<std::string> script = WifiBoxes();
    script.insert(script.end(),
                  {"expect 32822 \"module does not response\"", "answer cancel \"Key and relay test error*\"",
                   "expect 32825 \"module does not response\"", "expect 32823 \"not tested yet\"", "expect-enabled 1",
                   "click 1"});
    EXPECT_EQ(7, Run(6, kGandro, script, 20000));
    EXPECT_EQ(Cat({Frame(8, {1}), Frame(8, {0}), Frame(7), Frame(9)}), Wire());

    // A refused sleep ends the worker; a wake-up the operator stops.
    SetUp();
    Board({"reply testrtc nak"});
    script = WifiBoxes();
    script.insert(script.end(), {"expect 32823 \"sleep error\"", "expect-enabled 1", "click 1"});
    EXPECT_EQ(7, Run(6, kGandro, script));

    SetUp();
    Board({"wake never"});
    script = WifiBoxes();
    script.insert(script.end(), {"expect 32824 \"wait for wake ...\"", "click 1", "expect 32824 \"user break\"",
                                 "expect-enabled 1", "click 1"});
    EXPECT_EQ(7, Run(6, kGandro, script));
}

TEST_F(OstraPlugins, GandroManualAndMissingUsb)
{
    EXPECT_EQ(1, Run(7, kGandro,
                     {"wait dialog \"Manual tests for Gandro\"", "click 32852", "expect 32851 \"command executed\"",
                      "click 1"}));
    EXPECT_EQ(Frame(14), Wire());
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Start manual test", ""), Line(INFO, "", "user break")}), Lines());
    ASSERT_TRUE(s_pBoard->Ok("reset"));  // the board sleeps for a day otherwise

    SetUp();
    EXPECT_EQ(0, Run(3, kGandro, {}));
}

TEST_F(OstraPlugins, GandroFullTest)
{
    std::vector<std::string> script = {"wait dialog " + std::string(kEthernet),
                                       "expect 32770 \"succesfully test\"",
                                       "click 32772",
                                       "wait dialog \"Serial ports test\"",
                                       "expect 32792 \"succesfully test\"",
                                       "click 32791",
                                       "wait dialog \"Audio output test\"",
                                       "expect 32771 \"Stop\"",
                                       "click 32771",
                                       "expect 32771 \"OK\"",
                                       "click 32771",
                                       "wait dialog \"Audio input test (connected to audio output)\"",
                                       "expect 32831 \"Stop\"",
                                       "click 32831",
                                       "expect 32831 \"OK\"",
                                       "click 32831"};
    const std::vector<std::string> io = WifiBoxes();
    script.insert(script.end(), io.begin(), io.end());
    script.insert(script.end(), {"expect 32824 \"succesfully wake-up at *\"", "expect-enabled 1", "click 1"});
    EXPECT_EQ(1, Run(0, kGandro, script));
    EXPECT_EQ(Line(INFO, "Start full test for R6150 (TA komunikátor)", ""), Lines().front());
    EXPECT_EQ(Line(OK, "", "full test has been succesfully finished"), Lines().back());
}

// The slow paths, once each: the tune that runs its full 40 s, and the
// wake-up that never comes (79 s).
TEST_F(OstraPlugins, SlowPathsOnce)
{
    EXPECT_EQ(1, Run(4, kOstra,
                     {"wait dialog \"Audio output test\"", "expect 32771 \"Stop\"", "timeout 50000",
                      "expect 32772 \"test finished\"", "expect 32771 \"OK\"", "click 32771"},
                     50000));
    EXPECT_EQ(Frame(4), Wire());

    SetUp();
    Board({"wake never"});
    std::vector<std::string> script = WifiBoxes();
    script.insert(script.end(), {"expect 32824 \"wait for wake ...\"", "timeout 95000",
                                 "expect 32824 \"wake-up error\"", "expect-enabled 1", "click 1"});
    const DWORD t0 = GetTickCount();
    EXPECT_EQ(7, Run(6, kGandro, script, 95000));
    EXPECT_GE(GetTickCount() - t0, 79000u);
}

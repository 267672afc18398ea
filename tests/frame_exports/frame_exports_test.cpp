// The frames' exports as a host sees them: the probe plug-ins, copied into a
// fresh folder with their language files, loaded by full path through the
// test host, as Quillan loads them.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/probes/proberig.h"
#include "window/inifile/myinifile.h"

namespace {

const unsigned short kProbeID = MAKE_TESTER_ID('P', 'B');

std::string ProbeDir()
{
    std::string s = std::string("Z:") + PROBE_DIR_UNIX;
    for (char& c : s)
        if (c == '/') c = '\\';
    return s;
}

std::string MakeFolder()
{
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    static int n = 0;
    std::string s =
        std::string(temp) + "frame_exports_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++n);
    CreateDirectoryA(s.c_str(), nullptr);
    CreateDirectoryA((s + "\\lang").c_str(), nullptr);
    return s;
}

void Write(const std::string& path, const std::string& text)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
    DWORD n = 0;
    WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr);
    CloseHandle(h);
}

const char kLang[] =
    "<TesterLanguage language=\"Česky\"><Message>"
    "<MessageItem ID=\"0\" text=\"sonda %n\"/><MessageItem ID=\"4\" text=\"Zjištění\"/>"
    "<MessageItem ID=\"100\" text=\"soubor sto\"/></Message></TesterLanguage>";

// A folder with copies of the named probes, a language file and a
// "tester.ini"; a host window and session over it.
struct Bench
{
    explicit Bench(const std::vector<std::string>& probes) : sFolder(MakeFolder())
    {
        for (const std::string& p : probes)
            EXPECT_TRUE(CopyFileA((ProbeDir() + "\\" + p).c_str(), (sFolder + "\\" + p).c_str(), FALSE)) << p;
        Write(sFolder + "\\lang\\probe.lang", kLang);
        Write(sFolder + "\\..\\evil.lang",
              "<TesterLanguage language=\"Evil\"><Message><MessageItem ID=\"0\" text=\"evil\"/></Message>"
              "</TesterLanguage>");
        sIni = sFolder + "\\tester.ini";
        Write(sIni, "");
        EXPECT_TRUE(settings.SetFileName(sIni.c_str()));
        EXPECT_TRUE(window.Create(0));
        session.reset(new CHostSession(window));
        for (const std::string& p : probes)
            if (p.size() > 5 && p.compare(p.size() - 5, 5, ".test") == 0) session->Add((sFolder + "\\" + p).c_str());
    }
    CHostPlugin& At(size_t i) { return session->Plugin(i); }
    void Key(const char* section, const char* key, const char* value)
    {
        WritePrivateProfileStringA(section, key, value, sIni.c_str());
    }

    std::string sFolder, sIni;
    CMyIniFile settings;
    CHostWindow window;
    std::unique_ptr<CHostSession> session;
};

const char* const kTesterExports[] = {"GetTesterID",      "GetTesterDescription",     "GetTesterTestCount",
                                      "GetTesterToolbar", "GetTesterMenuStringID",    "EditTesterSetting",
                                      "GetTesterSetting", "GetTesterTooltipInstance", "GetTesterTooltipID"};

}  // namespace

TEST(FrameExports, EveryExportResolvesUnderBothNames)
{
    Bench b({"ProbeRig.test", "ProbeKitA.test", "ProbeUnderscore.test"});
    for (const char* e : kTesterExports)
    {
        EXPECT_EQ(b.At(0).ExportForms(e), 3) << e;
        EXPECT_EQ(b.At(2).ExportForms(e), 2) << e;  // the probe that has only "_Name"
        EXPECT_TRUE(b.At(2).Has(e)) << e;           // found all the same
    }
    EXPECT_EQ(b.At(1).ExportForms("GetTestInstanceID"), 3);
    EXPECT_EQ(b.At(1).ExportForms("GetTestInstance"), 3);
    EXPECT_EQ(b.At(0).ExportForms("GetTestInstance"), 0);
}

TEST(FrameExports, TesterIdentityAndConstants)
{
    Bench b({"ProbeRig.test", "ProbeV1.test"});
    int nVersion = 1;
    EXPECT_EQ(static_cast<unsigned short>(b.At(0).GetTesterID(&nVersion, &b.settings)), kProbeID);
    EXPECT_EQ(nVersion, 7);
    nVersion = 1;
    b.At(1).GetTesterID(&nVersion, nullptr);
    EXPECT_EQ(nVersion, 1);
    EXPECT_EQ(b.At(0).GetTesterTestCount(), 11);
    EXPECT_EQ(b.At(0).GetTesterMenuStringID(), 6000);
    EXPECT_EQ(b.At(0).GetTesterTooltipID(), 5000);
    EXPECT_EQ(b.At(0).GetTesterTooltipInstance(), b.At(0).Module());
    const TBADDBITMAP* pBar = static_cast<const TBADDBITMAP*>(b.At(0).GetTesterToolbar());
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->hInst, b.At(0).Module());
    EXPECT_EQ(pBar->nID, 2000u);
}

TEST(FrameExports, DescriptionFollowsTheLanguageTheSettingsName)
{
    Bench b({"ProbeRig.test", "ProbeKitA.test"});
    struct Case
    {
        const char* lang;
        const char* file;
        const char* description;
    } cases[] = {
        {"Česky (probe.lang)", "probe.lang", "Probe - sonda %n"},  // the text stays literal
        {"Česky (probe.lang)", nullptr, "Probe - probe tester"},   // LANG without LANG_FILE
        {nullptr, "probe.lang", "Probe - probe tester"},           // LANG_FILE without LANG
        {"Evil (evil.lang)", "..\\evil.lang", "Probe - probe tester"},
        {"Evil (evil.lang)", "C:\\evil.lang", "Probe - probe tester"},
    };
    for (const Case& c : cases)
    {
        b.Key("TEST", "LANG", c.lang);
        b.Key("TEST", "LANG_FILE", c.file);
        b.At(0).GetTesterID(nullptr, &b.settings);
        EXPECT_STREQ(b.At(0).GetTesterDescription(), c.description) << (c.file ? c.file : "(none)");
    }
    // GetTesterID without settings closes the language file again.
    b.Key("TEST", "LANG", "Česky (probe.lang)");
    b.Key("TEST", "LANG_FILE", "probe.lang");
    b.At(0).GetTesterID(nullptr, &b.settings);
    ASSERT_STREQ(b.At(0).GetTesterDescription(), "Probe - sonda %n");
    EXPECT_EQ(static_cast<unsigned short>(b.At(0).GetTesterID(nullptr, nullptr)), kProbeID);
    EXPECT_STREQ(b.At(0).GetTesterDescription(), "Probe - probe tester");
}

TEST(FrameExports, TestObjectSharesTheTesterLanguageFile)
{
    Bench b({"ProbeRig.test", "ProbeKitA.test"});
    b.Key("TEST", "LANG", "Česky (probe.lang)");
    b.Key("TEST", "LANG_FILE", "probe.lang");
    ASSERT_EQ(b.session->Collect(static_cast<unsigned short>(b.At(0).GetTesterID(nullptr, &b.settings))), 1);
    CTest* pKit = b.session->m_aObjects[0];
    EXPECT_EQ(pKit->GetCurrentLanguageID(), 1u);
    EXPECT_STREQ(pKit->GetMessageA(100), "soubor sto");  // the kit's own identifier, from the file
    EXPECT_STREQ(pKit->GetMessageA(101), "kit text %s stays");
    EXPECT_STREQ(pKit->GetMessageA(4), "Zjištění");  // the tester's identifier, from the file
    EXPECT_STREQ(pKit->GetMessageA(3), "Port configuration includes:\t\n\n\t- port");
    EXPECT_STREQ(pKit->GetModuleName(), "PROBE-A");
    EXPECT_EQ(pKit->GetExtendedInfoCount(), 1);
    EXPECT_STREQ(pKit->GetExtendedInfoName(0), "Popis knihovny");
    EXPECT_STREQ(pKit->GetExtendedInfo(0), "knihovna sondy PROBE-A");
    EXPECT_EQ(pKit->GetExtendedInfo(1), nullptr);
}

TEST(FrameExports, SettingsText)
{
    Bench b({"ProbeRig.test", "ProbeInfo.test", "ProbeNoSetting.test"});
    EXPECT_STREQ(b.At(0).GetTesterSetting(nullptr), "COM1 - 9600/8/0");
    EXPECT_STREQ(b.At(0).GetTesterSetting(&b.settings), "COM1 - 9600/8/0");
    b.Key("16976", "PORT_NAME", "COM7");
    EXPECT_STREQ(b.At(0).GetTesterSetting(&b.settings), "COM7 - 9600/8/0");
    b.Key("16976", "PORT_NAME", "%s%n");
    EXPECT_STREQ(b.At(0).GetTesterSetting(&b.settings), "%s%n - 9600/8/0");
    EXPECT_STREQ(b.At(1).GetTesterSetting(&b.settings), "Parameters of the probe tester are set before each test.");
    EXPECT_STREQ(b.At(2).GetTesterSetting(&b.settings), "(has not parameter setting)");
    EXPECT_EQ(b.At(2).EditTesterSetting(&b.settings), 0);
}

TEST(FrameExports, CollectionAsTheHostDoesIt)
{
    {
        Bench b({"ProbeRig.test", "ProbeKitA.test", "ProbeKitB.test", "ProbeNoIdKit.test"});
        EXPECT_EQ(b.session->Collect(kProbeID), 3);
        EXPECT_EQ(b.session->Collect(MAKE_TESTER_ID('Z', 'Z')), 1);  // only the library without ID export
        // A static object is the same at every call, a per-call one is new.
        EXPECT_EQ(b.At(1).GetTestInstance(), b.At(1).GetTestInstance());
        CTest* p1 = b.At(2).GetTestInstance();
        CTest* p2 = b.At(2).GetTestInstance();
        EXPECT_NE(p1, p2);
        EXPECT_STREQ(p1->GetModuleName(), "PROBE-B");
        EXPECT_EQ(p1->GetInstanceDLL(), b.At(2).Module());
        EXPECT_EQ(b.At(1).GetTestInstance()->GetInstanceDLL(), b.At(1).Module());
        EXPECT_EQ(static_cast<unsigned short>(b.At(1).GetTestInstanceID()), kProbeID);
    }
    {
        Bench b({"ProbeRig.test", "ProbeNoIdKit.test", "ProbeNullKit.test", "ProbeKitB.test"});
        EXPECT_EQ(b.session->Collect(MAKE_TESTER_ID('P', 'N')), -1);
        EXPECT_EQ(b.session->m_aObjects.size(), 1u);  // the one found before stays
    }
}

TEST(FrameExports, NotALibraryFailsToLoad)
{
    Bench b({"NotALibrary.test"});
    EXPECT_EQ(b.session->Add((b.sFolder + "\\NotALibrary.test").c_str()), -3);
    EXPECT_EQ(b.At(0).Module(), nullptr);
}

TEST(FrameExports, RunsTakeTheRoadsOfTheProbeAnswers)
{
    struct Case
    {
        unsigned int test;
        const char* choice;
        std::vector<std::string> events;
    } cases[] = {
        {0,
         nullptr,
         {"product \"PROBE-AB\"", "object 0 \"PROBE-A\"", "line 0x72 \"PROBE-A\" \"test 0 mode 0 data 00000000\"",
          "result 1"}},
        {1, nullptr, {"product \"notest\"", "notest"}},
        {2, nullptr, {"product \"NoTest\"", "notest"}},
        {3, nullptr, {"product \"\"", "identification-failed"}},
        {4,
         nullptr,
         {"product NULL", "module \"PROBE-A\"", "module \"PROBE-B\"", "choice \"\"", "identification-failed"}},
        {4,
         "probe-b",
         {"product NULL", "module \"PROBE-A\"", "module \"PROBE-B\"", "choice \"probe-b\"", "object 1 \"PROBE-B\"",
          "line 0x72 \"PROBE-B\" \"test 4 mode 0 data 00000000\"", "result 1"}},
        {5, nullptr, {"product \"PROBE-NONE\"", "unsupported \"PROBE-NONE\""}},
        {6,
         nullptr,
         {"product \"PROBE-B\"", "object 1 \"PROBE-B\"", "line 0x72 \"PROBE-B\" \"test 6 mode 0 data 00000000\"",
          "result 1"}},
        {7, nullptr, {"product \"PROBE-A\"", "object 0 \"PROBE-A\"", "result 0", "not-supported \"PROBE-A\""}},
        {9,
         nullptr,
         {"product \"PROBE-A\"", "object 0 \"PROBE-A\"", "line 0x75 \"Worker\" \"worker line 0\"",
          "line 0x75 \"Worker\" \"worker line 1\"", "line 0x75 \"Worker\" \"worker line 2\"", "result 1"}},
    };
    Bench b({"ProbeRig.test", "ProbeKitA.test", "ProbeKitB.test"});
    ASSERT_EQ(b.session->Collect(kProbeID), 2);
    for (const Case& c : cases)
    {
        b.window.m_aEvents.clear();
        b.session->Run(c.test, 0, nullptr, "COM3", c.choice);
        ASSERT_GE(b.window.m_aEvents.size(), 1u);
        EXPECT_EQ(b.window.m_aEvents[0], "line 0x70 \"Getting product identification\" \"port COM3\"");
        std::vector<std::string> rest(b.window.m_aEvents.begin() + 1, b.window.m_aEvents.end());
        EXPECT_EQ(rest, c.events) << "test " << c.test;
    }
}

TEST(FrameExports, ResultLinesKeepColourAndTexts)
{
    Bench b({"ProbeRig.test", "ProbeKitA.test"});
    ASSERT_EQ(b.session->Collect(kProbeID), 1);
    b.window.m_aLines.clear();
    int data = 0;
    EXPECT_EQ(b.session->m_aObjects[0]->Test(8, b.window.Handle(), 0x1234, &data), 1);
    ASSERT_EQ(b.window.m_aLines.size(), 11u);
    const unsigned char colours[] = {0x70, 0x71, 0x72, 0x74, 0x75, 0x13};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(b.window.m_aLines[i].nColour, colours[i]);
        EXPECT_EQ(b.window.m_aLines[i].nLow, 1u << 16);  // c = 1 in bits 16-23, e = 0
    }
    EXPECT_EQ(b.window.m_aLines[6].sTitle, "X");
    EXPECT_EQ(b.window.m_aLines[7].sText, "");
    EXPECT_EQ(b.window.m_aLines[8].sTitle, "");
    EXPECT_EQ(b.window.m_aLines[9].sText, "value %s%d%n stays as it is");
    EXPECT_EQ(b.window.m_aLines[10].sText, "Příliš žluťoučký kůň úpěl ďábelské ódy; ŠŤŽ ĎĚŇŘ");  // code page 1250 bytes
}

TEST(FrameExports, EveryLoadStartsFromFreshStatics)
{
    std::string folder;
    for (int round = 0; round < 2; ++round)
    {
        Bench b({"ProbeRig.test", "ProbeKitA.test"});
        CreateDirectoryA((b.sFolder + "\\lang").c_str(), nullptr);
        Write(b.sFolder + "\\lang\\second.lang", "<TesterLanguage language=\"Second\"></TesterLanguage>");
        b.Key("TEST", "LANG", "Second (second.lang)");
        b.Key("TEST", "LANG_FILE", "second.lang");
        b.At(0).GetTesterID(nullptr, &b.settings);
        ASSERT_EQ(b.session->Collect(kProbeID), 1);
        std::vector<unsigned int> ids;
        unsigned int id = 0;
        for (char* s = b.session->m_aObjects[0]->GetFirstLanguage(&id); s;
             s = b.session->m_aObjects[0]->GetNextLanguage(&id))
            ids.push_back(id);
        EXPECT_EQ(ids, (std::vector<unsigned int>{1, 2})) << "round " << round;
        EXPECT_NE(b.session->m_aObjects[0]->GetCurrentLanguageID(), 0u);
    }
}

TEST(FrameExports, FreeingTheLibraryStopsItsWorker)
{
    ProbeWorkerReport report = {0, 0};
    {
        Bench b({"ProbeRig.test", "ProbeKitA.test"});
        ASSERT_EQ(b.session->Collect(kProbeID), 1);
        ASSERT_EQ(b.session->m_aObjects[0]->Test(PROBE_BACKGROUND, b.window.Handle(), 0, &report), 1);
        DWORD start = GetTickCount();
        while (report.nBeats < 3 && GetTickCount() - start < 10000) Sleep(10);
        ASSERT_GE(report.nBeats, 3);  // it runs on after Test has returned
        EXPECT_EQ(report.bLeft, 0);
    }  // the host frees the libraries here
    EXPECT_EQ(report.bLeft, 1);
    LONG n = report.nBeats;
    Sleep(100);
    EXPECT_EQ(report.nBeats, n);
}

TEST(ProductDb, AnswersFromTheFixtureTable)
{
    CProductDb db;
    for (const char* line : {"# comment", "type HELDA-01", "type HELDA-01A", "param HELDA-01 16 4 192 21.5",
                             "param HELDA-01 20 2 1 AB", "param ZABLE-01 0 1 1 x", "record 1 42",
                             "reserve 7 00:11:22:33:44:55", "product 1001 C-77 HELDA-01", "store 101"})
        ASSERT_EQ(db.AddLine(line), 1) << line;
    EXPECT_EQ(db.AddLine("param HELDA-01 x"), 0);
    std::string s;
    char type[DB_TYPE_BUFFER] = "";
    EXPECT_EQ(db.Answer(ID_DB_FIRST_TYPE, DB_TYPE_CODE, type, s), 1);
    EXPECT_STREQ(type, "HELDA-01");
    db.Answer(ID_DB_NEXT_TYPE, DB_TYPE_CODE, type, s);
    EXPECT_STREQ(type, "HELDA-01A");
    db.Answer(ID_DB_NEXT_TYPE, DB_TYPE_CODE, type, s);
    EXPECT_STREQ(type, "");

    _DB_PARAM_STRUCT p = {-1, 0, -1, "HELDA-01"};
    db.Answer(ID_DB_FIRST_PARAM, 0, &p, s);
    EXPECT_EQ(p.nAddress, 16);
    EXPECT_EQ(p.nType, 192);
    EXPECT_STREQ(p.sValue, "21.5");
    db.Answer(ID_DB_NEXT_PARAM, 0, &p, s);
    EXPECT_EQ(p.nAddress, 20);
    db.Answer(ID_DB_NEXT_PARAM, 0, &p, s);
    EXPECT_EQ(p.nAddress, -1);  // the ZABLE record is not of this type

    _DB_SERIAL_STRUCT q = {"1001", "", "", 0};
    db.Answer(ID_DB_FIND_PRODUCT, 0, &q, s);
    EXPECT_EQ(q.nResult, 1);
    EXPECT_STREQ(q.sCardNumber, "C-77");
    _DB_SERIAL_STRUCT r = {"9999", "", "", 0};
    db.Answer(ID_DB_FIND_PRODUCT, 0, &r, s);
    EXPECT_EQ(r.nResult, 0);
    db.Answer(ID_DB_STORE_PRODUCT, 0, &r, s);
    EXPECT_EQ(r.nResult, 101);
    _DB_ID_STRUCT id = {5, "", 0, 1};
    db.Answer(ID_DB_RESERVE_ID, 0, &id, s);
    EXPECT_EQ(id.nUniqueID, 7);
    EXPECT_STREQ(id.sMAC, "00:11:22:33:44:55");
    EXPECT_EQ(db.Answer(1, 0, &id, s), 0);  // not a database request
}

namespace {

struct SendArgs
{
    HWND hWnd;
    char* pType;
};

DWORD WINAPI SendTypeRequest(LPVOID p)
{
    SendArgs* a = static_cast<SendArgs*>(p);
    SendMessageA(a->hWnd, WM_COMMAND, MAKEWPARAM(ID_DB_FIRST_TYPE, DB_TYPE_CODE), reinterpret_cast<LPARAM>(a->pType));
    return 0;
}

}  // namespace

TEST(ProductDb, TheHostWindowAnswersSentRequests)
{
    CHostWindow window;
    ASSERT_TRUE(window.Create(0));
    ASSERT_EQ(window.m_Db.AddLine("type HELDA-01"), 1);
    char type[DB_TYPE_BUFFER] = "";
    // As a dialog's worker would: sent from another thread to the owner,
    // while this thread waits and lets sent messages in.
    SendArgs args = {window.Handle(), type};
    HANDLE h = CreateThread(nullptr, 0, SendTypeRequest, &args, 0, nullptr);
    ASSERT_NE(h, nullptr);
    for (;;)
    {
        DWORD r = MsgWaitForMultipleObjects(1, &h, FALSE, 20000, QS_ALLINPUT);
        if (r != WAIT_OBJECT_0 + 1) break;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_OBJECT_0);
    CloseHandle(h);
    EXPECT_STREQ(type, "HELDA-01");
    ASSERT_EQ(window.m_aRequests.size(), 1u);
    EXPECT_EQ(window.m_aRequests[0].nID, static_cast<unsigned int>(ID_DB_FIRST_TYPE));
    EXPECT_EQ(window.m_aEvents.back(), "db 32769 \"type HELDA-01\"");
}

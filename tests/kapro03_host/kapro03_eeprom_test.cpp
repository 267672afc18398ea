// Kapro03Kit's EEPROM operations through the test host against the
// simulated KAPRO-03 unit on COM8, which runs Mulbrek after its download,
// with the robot answering the dialogs and the host's table answering the
// product-database requests: the check, the data view, the write, the dump
// and the clear, each resumed on the download's thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/kapro03_host/kapro03_fixture.h"
#include "tests/kapro03_host/kapro03_image.h"
#include "tests/support/msgbox.h"
#include "window/inifile/myinifile.h"

using namespace kapro_test;
using namespace kapro03_test;


namespace {

const char kCheck[] = "wait dialog \"Kontrola obsahu EEPROM\"";
const char kLoading[] = "Nahrání mulbrek.s24 (pro ovládání USB EEPROM)";
const char kLoaded[] = "mulbrek byl úspěšně nahrán";

// The thread of the operation resumed last: KaproRig's busy mark (its
// thread id while it runs), seen while the host window is served, and a
// handle to it, since the thread still leaves after it cleared the mark.
unsigned long (*g_pBusyThread)() = nullptr;
DWORD g_nOperation = 0;
HANDLE g_hOperation = nullptr;

void NoteOperation()
{
    const DWORD id = g_pBusyThread ? g_pBusyThread() : 0;
    if (!id) return;
    if (id == g_nOperation && g_hOperation && WaitForSingleObject(g_hOperation, 0) == WAIT_TIMEOUT) return;
    if (g_hOperation) CloseHandle(g_hOperation);
    g_hOperation = OpenThread(SYNCHRONIZE, FALSE, id);
    g_nOperation = id;
}

// No resumed operation runs: the busy mark is clear and its thread is gone.
bool OperationEnded()
{
    NoteOperation();
    if (g_pBusyThread && g_pBusyThread()) return false;
    return !g_hOperation || WaitForSingleObject(g_hOperation, 0) != WAIT_TIMEOUT;
}

// Handles the host window's messages (the lines the download thread sends)
// until cond holds; false after timeoutMs.
bool PumpUntil(const std::function<bool()>& cond, DWORD timeoutMs)
{
    NoteOperation();
    return HostPumpUntil(
        [&] {
            NoteOperation();
            return cond();
        },
        timeoutMs);
}

}  // namespace

class Kapro03Eeprom : public Kapro03Plugins
{
protected:
    static CMyIniFile* s_pIni;
    static std::string s_sIni;

    static void SetUpTestSuite()
    {
        Kapro03Plugins::SetUpTestSuite();
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        s_sIni = std::string(tmp) + "kapro03 eeprom " + std::to_string(GetCurrentProcessId()) + ".ini";
        s_pIni = new CMyIniFile;
        s_pIni->SetFileName(s_sIni.c_str());
        Image(ImageDir() + "mulbrek.s24");
        g_pBusyThread = reinterpret_cast<unsigned long (*)()>(
            reinterpret_cast<void*>(s_pSession->Plugin(0).Lookup("_ZN9CKaproRig10BusyThreadEv")));
    }
    static void TearDownTestSuite()
    {
        int version = 1;
        s_pSession->Plugin(0).GetTesterID(&version, nullptr);
        if (g_hOperation) CloseHandle(g_hOperation);
        g_hOperation = nullptr;
        g_nOperation = 0;
        delete s_pIni;
        DeleteFileA(s_sIni.c_str());
        Kapro03Plugins::TearDownTestSuite();
    }
    static void Image(const std::string& path)
    {
        s_pIni->WriteKey("20555", "MULBREK_IMAGE", path.c_str());
        int version = 1;
        s_pSession->Plugin(0).GetTesterID(&version, s_pIni);
    }
    void SetUp() override
    {
        // The operation resumed before (its last line may come before its
        // thread is done) ends before the unit is reset and the next starts.
        if (bench::HaveBench())
        {
            ASSERT_TRUE(g_pBusyThread) << "KaproRig exports no busy mark";
            ASSERT_TRUE(PumpUntil(OperationEnded, 60000)) << "the operation resumed before still runs";
        }
        Kapro03Plugins::SetUp();
        Unit({"mulbrek ok", "mulbrek clear"});
    }
    void Eeprom(const Bytes& e)
    {
        for (size_t at = 0; at < e.size(); at += 128)
            Unit({"eeprom at " + std::to_string(at) + " " + HexOf(e, at, 128)});
    }
    Bytes UnitEeprom()
    {
        const std::string r = s_pUnit->Command("eeprom?");
        Bytes b;
        for (size_t i = 3; i + 1 < r.size(); i += 3) b.push_back(static_cast<unsigned char>(std::stoi(r.substr(i, 2), nullptr, 16)));
        return b;
    }
    bool HasLine(const std::string& text)
    {
        for (const HostLine& l : s_pWindow->m_aLines)
            if (l.sText == text || l.sTitle == text) return true;
        return false;
    }
    // Test nTest: it returns 1 at once; then the robot plays the operator
    // while the host handles what the download's thread sends, until the
    // line last comes.
    void RunResumed(unsigned int nTest, const std::vector<std::string>& script, const std::string& last)
    {
        RobotRun robot;
        std::vector<std::string> lines = {"check-layout on"};
        lines.insert(lines.end(), script.begin(), script.end());
        EXPECT_TRUE(robot.Start(lines, 0, 60000));
        EXPECT_EQ(1, s_pSession->Run(nTest, 0, nullptr, kPort, "KAPRO-03"));
        EXPECT_TRUE(PumpUntil([&] { return HasLine(last); }, 120000)) << last;
        EXPECT_EQ(0, robot.Wait(60000)) << robot.Output();
    }
};

CMyIniFile* Kapro03Eeprom::s_pIni = nullptr;
std::string Kapro03Eeprom::s_sIni;

TEST_F(Kapro03Eeprom, CheckValidAndData)
{
    Eeprom(ValidEeprom("TQ1234.1      \r\n"));
    // Valid: "Zobrazit" opens the data view without a new download.
    RunResumed(18,
               {kCheck, "expect 32841 \"Kontrola EEPROM prob*\"", "expect-enabled 32848",
                "click 32854", "wait dialog \"N*pov*da*EEPROM\"", "click 1", kCheck,
                "expect-enabled 32840", "click 32840",
                "wait dialog \"Zobrazen* dat v EEPROM\"", "expect 32794 \"TQ1234.1      <CR><LF>\"",
                "expect 32825 \"s*riov*\"", "expect 32816 \"00-1A-2B-00-00-00\"", "expect 32827 \"126\"",
                "click 32823", kCheck, "expect-enabled 32847", "click 32847"},
               "kontrola byla úspěšně dokončena");
    EXPECT_EQ((Lines{Line(INFO, kLoading, ""), Line(OK, "", kLoaded), Line(INFO, "Check EEPROM content", ""),
                     Line(OK, "", "kontrola byla úspěšně dokončena")}),
              Got());
    const Bytes wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Cat({Frame("SUD\n")})));
    EXPECT_FALSE(Holds(wire, Frame("SUE\n")));
    EXPECT_TRUE(Holds(wire, Frame("G:710000\n")));
    EXPECT_NE(std::string::npos, s_pUnit->Command("mulbrek?").find("reads=2"));  // check and data view
    EXPECT_NE(std::string::npos, s_pUnit->Command("mulbrek?").find("last=81 00 00"));
}

TEST_F(Kapro03Eeprom, CheckInvalidAndRefusedRead)
{
    const char* const broken = "přerušeno uživatelem (obsah EEPROM není paltný)";
    // A wrong FTDI checksum alone, a wrong basic CRC: state 3, "Nastavit";
    // Storno ends the check with its break line.
    Bytes ftdi = ValidEeprom("TQ1234.1      \r\n");
    ftdi[126] ^= 1;
    Bytes crc = ValidEeprom("TQ1234.1      \r\n");
    crc[300] = 'X';
    for (const Bytes& e : {ftdi, crc})
    {
        SetUp();
        Eeprom(e);
        RunResumed(18, {kCheck, "expect 32841 \"Vypo*ten* CRC se neshoduje*\"", "expect 32847 \"Nastavit\"",
                        "expect 32840 \"Storno\"", "expect-disabled 32848", "click 32840"},
                   broken);
        EXPECT_EQ(Line(ERR, "", broken), Got().back());
    }

    // A refused read: state 2, "Opakovat"; the start of another test
    // meanwhile is refused and sends nothing; Opakovat with the unit
    // answering again passes.
    SetUp();
    Eeprom(ValidEeprom("TQ1234.1      \r\n"));
    Unit({"mulbrek refuse"});
    EXPECT_EQ(1, s_pSession->Run(18, 0, nullptr, kPort, "KAPRO-03"));
    HWND dialog = nullptr;
    EXPECT_TRUE(PumpUntil(
        [&] {
            dialog = bench::FindVisibleWindow(GetCurrentProcessId(), "#32770", "Kontrola obsahu EEPROM");
            char text[64] = "";
            if (dialog) GetDlgItemTextA(dialog, 32847, text, sizeof text);
            return std::string(text) == "Opakovat";
        },
        60000));
    const size_t before = s_pUnit->Received().size();
    s_pWindow->m_aLines.clear();
    EXPECT_EQ(-100, s_pSession->Run(5, 0, nullptr, kPort, "KAPRO-03"));
    EXPECT_EQ((Lines{Line(INFO, "Během nahrávání nelze dělat nic dalšího", "")}), Got());
    EXPECT_EQ(before, s_pUnit->Received().size());
    Unit({"mulbrek ok"});
    RobotRun robot;
    EXPECT_TRUE(robot.Start({"check-layout on", kCheck, "expect 32841 \"Nastala chyba p*i *ten* dat*\"", "click 32847",
                             "expect 32841 \"Kontrola EEPROM prob*\"", "expect-enabled 32847", "click 32847"},
                            0, 60000));
    EXPECT_TRUE(PumpUntil([&] { return HasLine("kontrola byla úspěšně dokončena"); }, 60000));
    EXPECT_EQ(0, robot.Wait(60000)) << robot.Output();
}

// A start refused while the download's thread is about to write its line:
// the thread's line keeps its own text and the refusal its own.  The host
// window is not served while the thread waits with its line, so the start
// comes just then.
TEST_F(Kapro03Eeprom, TheBusyLineHasItsOwnRecord)
{
    RobotRun robot;
    ASSERT_TRUE(robot.Start({"answer cancel \"Sma*\""}, 0, 60000));
    EXPECT_EQ(1, s_pSession->Run(21, 0, nullptr, kPort, "KAPRO-03"));
    EXPECT_TRUE(bench::WaitFor([] { return Holds(s_pUnit->Received(), Frame("G:710000\n")); }, 60000));
    Sleep(500);
    EXPECT_EQ(-100, s_pSession->Run(3, 0, nullptr, kPort, "KAPRO-03"));
    EXPECT_TRUE(PumpUntil([&] { return HasLine("operace přerušena uživatelem"); }, 60000));
    EXPECT_EQ(0, robot.Wait(60000)) << robot.Output();
    const Lines got = Got();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(Line(INFO, kLoading, ""), got[0]);
    // The refusal is written at once, the thread's line when the window is
    // served again.
    EXPECT_EQ(Line(INFO, "Během nahrávání nelze dělat nic dalšího", ""), got[1]);
    EXPECT_EQ(Line(OK, "", kLoaded), got[2]);
}

TEST_F(Kapro03Eeprom, SaveAndClear)
{
    const Bytes e = ValidEeprom("TQ1234.1      \r\n");
    Eeprom(e);
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    const std::string file = std::string(tmp) + "kapro03 dump " + std::to_string(GetCurrentProcessId()) + ".txt";
    // The save dialog is the system's: its layout is not checked.
    RunResumed(20, {"check-layout off", "wait dialog \"Ulo*\"", "filename \"" + file + "\""}, "obsah EEPROM byl úspěšně uložen do souboru");
    const Bytes dump = ReadBytes(file);
    ASSERT_EQ(32u * 70 + 27 + 8, dump.size());
    for (int line = 0; line < 32; ++line)
    {
        std::string want;
        for (int i = 0; i < 16; ++i) want += HexOf(e, line * 16 + i, 1) + " ";
        want += " |  ";
        for (int i = 0; i < 16; ++i)
        {
            const unsigned char c = e[line * 16 + i];
            want += (c == '\r' || c == '\n') ? ' ' : static_cast<char>(c);
        }
        want += "\r\n";
        EXPECT_EQ(want, std::string(dump.begin() + line * 70, dump.begin() + line * 70 + 70)) << line;
    }
    EXPECT_EQ("\r\n\r\n\r\nVytvořeno knihovnou: KAPRO-03", std::string(dump.begin() + 32 * 70, dump.end()));

    // A refused read keeps the dump that was there.
    SetUp();
    Unit({"mulbrek refuse"});
    RunResumed(20, {"check-layout off", "wait dialog \"Ulo*\"", "filename \"" + file + "\"", "answer yes"}, "nepodařilo se vyčíst EEPROM");
    EXPECT_EQ(dump, ReadBytes(file));
    // A line that never goes quiet (a few bytes every 30 ms from the Mulbrek
    // start): the drain before the read gives up, the read is not asked and
    // ends unanswered, the dump stays, and the busy mark is gone with it.
    SetUp();
    Unit({"mulbrek chatter 30"});
    RunResumed(20, {"check-layout off", "wait dialog \"Ulo*\"", "filename \"" + file + "\"", "answer yes"}, "nepodařilo se vyčíst EEPROM");
    EXPECT_EQ(dump, ReadBytes(file));
    EXPECT_NE(std::string::npos, s_pUnit->Command("mulbrek?").find("reads=0"));
    // Mulbrek silent to the read, the line carrying a few bytes every 5 ms
    // from the request on (on a quiet line the acknowledgement's wait takes
    // its 401 polls of a read time and 300 ms each): every poll brings bytes
    // and none is the acknowledgement, so the wait runs out and the read
    // ends unanswered; the dump stays.
    SetUp();
    Unit({"mulbrek silent", "mulbrek chatter 5 request"});
    RunResumed(20, {"check-layout off", "wait dialog \"Ulo*\"", "filename \"" + file + "\"", "answer yes"}, "nepodařilo se vyčíst EEPROM");
    EXPECT_EQ(dump, ReadBytes(file));
    const std::string silent = s_pUnit->Command("mulbrek?");
    EXPECT_NE(std::string::npos, silent.find("reads=0")) << silent;
    EXPECT_NE(std::string::npos, silent.find("last=81")) << silent;
    // A read that Mulbrek answers without its end byte (exactly the 512
    // bytes): ten empty polls end it unanswered; the dump stays.
    SetUp();
    Unit({"mulbrek exact"});
    RunResumed(20, {"check-layout off", "wait dialog \"Ulo*\"", "filename \"" + file + "\"", "answer yes"}, "nepodařilo se vyčíst EEPROM");
    EXPECT_EQ(dump, ReadBytes(file));
    EXPECT_NE(std::string::npos, s_pUnit->Command("mulbrek?").find("reads=1"));
    DeleteFileA(file.c_str());

    // Clear (the busy mark of the reads above gone): Cancel writes nothing,
    // OK writes 512 "0".
    SetUp();
    RunResumed(21, {"answer cancel \"Sma*\""}, "operace přerušena uživatelem");
    EXPECT_EQ(e, UnitEeprom());
    EXPECT_NE(std::string::npos, s_pUnit->Command("mulbrek?").find("writes=0"));
    SetUp();
    RunResumed(21, {"answer ok \"Sma*\""}, "mazání EEPROM bylo dokončeno");
    EXPECT_EQ(Bytes(512, '0'), UnitEeprom());
    EXPECT_EQ((Lines{Line(INFO, kLoading, ""), Line(OK, "", kLoaded), Line(INFO, "Clear EEPROM content", ""),
                     Line(OK, "", "mazání EEPROM bylo dokončeno")}),
              Got());
}

TEST_F(Kapro03Eeprom, DownloadFails)
{
    // No image: the operation is not resumed; nothing went to the unit.
    Image(ImageDir() + "no such mulbrek.s24");
    EXPECT_EQ(1, s_pSession->Run(19, 0, nullptr, kPort, "KAPRO-03"));
    EXPECT_TRUE(PumpUntil([&] { return HasLine("chyba (-1) nahrání mulbrek"); }, 30000));
    EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("SUD\n")));
    Image(ImageDir() + "mulbrek.s24");
    // SUD unanswered: -2.
    SetUp();
    Unit({"silent SUD"});
    EXPECT_EQ(1, s_pSession->Run(19, 0, nullptr, kPort, "KAPRO-03"));
    EXPECT_TRUE(PumpUntil([&] { return HasLine("chyba (-2) nahrání mulbrek"); }, 30000));
    EXPECT_EQ((Lines{Line(INFO, kLoading, ""), Line(ERR, "", "chyba (-2) nahrání mulbrek")}), Got());

    // An image line that is no S-record: -11, before anything is sent.
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    const std::string bad = std::string(tmp) + "kapro03 bad " + std::to_string(GetCurrentProcessId()) + ".s24";
    std::ofstream(bad, std::ios::binary) << "S00600004844521B\r\nno record here\r\n";
    SetUp();
    Image(bad);
    EXPECT_EQ(1, s_pSession->Run(19, 0, nullptr, kPort, "KAPRO-03"));
    EXPECT_TRUE(PumpUntil([&] { return HasLine("chyba (-11) nahrání mulbrek"); }, 30000));
    EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("SUD\n")));
    Image(ImageDir() + "mulbrek.s24");
    DeleteFileA(bad.c_str());
    // Its first page refused: -20; unanswered five times: -30; Mulbrek is
    // not started.
    const struct
    {
        const char* arm;
        const char* line;
    } pages[] = {{"page 1 refuse", "chyba (-20) nahrání mulbrek"}, {"page 1 silent 5", "chyba (-30) nahrání mulbrek"}};
    for (const auto& c : pages)
    {
        SetUp();
        Unit({c.arm});
        EXPECT_EQ(1, s_pSession->Run(19, 0, nullptr, kPort, "KAPRO-03"));
        EXPECT_TRUE(PumpUntil([&] { return HasLine(c.line); }, 60000)) << c.arm;
        EXPECT_EQ((Lines{Line(INFO, kLoading, ""), Line(ERR, "", c.line)}), Got()) << c.arm;
        EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("G:710000\n"))) << c.arm;
    }
}

namespace {

const char kWrite[] = "wait dialog \"*prvn* z*pis do EEPROM\"";

// The product database of the write: one type with "6384" (another is not
// listed), its parameters, an identifier to reserve, a stored record and a
// committed identifier.
void Database(CProductDb& db, int nRecordResult)
{
    db = CProductDb();
    for (const char* line : {"type TQ1234.1", "type TQ6384.5", "param TQ6384.5 3 1 128 4",
                             "param TQ6384.5 24 16 0 KAPRO-03", "param TQ6384.5 40 16 1 TQ6384.5",
                             "param TQ6384.5 56 8 0 1.0", "param TQ6384.5 64 8 0 3.2", "param TQ6384.5 72 4 0 0",
                             "param TQ6384.5 76 16 1 S/N:????", "reserve 77 00-1A-2B-3C-4D-5E", "commit 1"})
        ASSERT_EQ(1, db.AddLine(line)) << line;
    ASSERT_EQ(1, db.AddLine(nRecordResult ? "record 1 501" : "record 0 0"));
}

std::vector<unsigned int> RequestIds(const CHostWindow& w)
{
    std::vector<unsigned int> ids;
    for (const HostRequest& r : w.m_aRequests) ids.push_back(r.nID);
    return ids;
}

bool HasId(const std::vector<unsigned int>& ids, unsigned int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// An invalid EEPROM: "Nastavit" opens the write; the one type is chosen at
// once with its parameters, the prefix comes from the type, an identifier is
// reserved; the record is stored, the identifier committed, the description
// written with its checksum and CRCs; the check then passes.
TEST_F(Kapro03Eeprom, WriteWithDatabase)
{
    Bytes broken = ValidEeprom("TQ1234.1      \r\n");
    broken[300] = 'X';
    Eeprom(broken);
    Database(s_pWindow->m_Db, 1);
    s_pWindow->m_aRequests.clear();
    RunResumed(18,
               {kCheck, "expect 32847 \"Nastavit\"", "click 32847", kWrite, "expect-item 33016 \"TQ6384.5\"",
                "expect 33015 \"KAPRO-03*\"", "expect 33020 \"6384\"", "expect-enabled 33020",
                "expect 33041 \"00-1A-2B-3C-4D-5E\"", "expect-disabled 33041", "expect-disabled 33026",
                "type 33021 \"004\"", "expect-disabled 33026", "settext 33021 \"0042\"", "expect-enabled 33026",
                "click 33026", kCheck, "expect 32841 \"Kontrola EEPROM prob*\"", "expect-enabled 32847",
                "click 32847"},
               "kontrola byla úspěšně dokončena");
    const std::vector<unsigned int> ids = RequestIds(*s_pWindow);
    for (unsigned int id : {32769u, 32767u, 32764u, 32762u, 32765u, 32761u}) EXPECT_TRUE(HasId(ids, id)) << id;
    bool stored = false;
    for (const HostRequest& r : s_pWindow->m_aRequests)
        if (r.nID == 32765) stored = r.sSummary.find("record 63840042 TQ6384.5 ") == 0;
    EXPECT_TRUE(stored);

    const Bytes e = UnitEeprom();
    ASSERT_EQ(512u, e.size());
    EXPECT_EQ(FtdiSum(e), e[126] | e[127] << 8);
    for (int block : {256, 384})
    {
        const unsigned short crc = Crc49(e.data() + block + 2, 124);
        EXPECT_EQ(crc, e[block + 126] << 8 | e[block + 127]) << block;
    }
    EXPECT_EQ(Bytes(128, ' '), Bytes(e.begin() + 128, e.begin() + 256));
    EXPECT_EQ("TQ6384.5      \r\n", std::string(e.begin() + 296, e.begin() + 312));
    EXPECT_EQ("S/N:63840042  \r\n", std::string(e.begin() + 332, e.begin() + 348));
    EXPECT_EQ((Bytes{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), Bytes(e.begin() + 388, e.begin() + 394));
    EXPECT_EQ(126, e[384]);
    // Four groups of four digits, each with its blank.
    std::string crcs = "CRC jednotlivých bloků: ";
    for (int at : {126, 254, 382, 510}) crcs += HexOf(e, at, 1) + HexOf(e, at + 1, 1) + " ";
    bool shown = false;
    for (const HostLine& l : s_pWindow->m_aLines)
        if (l.nColour == 0x75 && l.sTitle == "Zápis do EEPROM") shown = l.sText == crcs;
    EXPECT_TRUE(shown) << crcs;
}

TEST_F(Kapro03Eeprom, WriteRefusedIncompleteAndNoDatabase)
{
    const char* const broken = "přerušeno uživatelem (obsah EEPROM není paltný)";
    Bytes invalid = ValidEeprom("TQ1234.1      \r\n");
    invalid[300] = 'X';

    // A store the database refuses keeps the dialog open; Storno goes back.
    Eeprom(invalid);
    Database(s_pWindow->m_Db, 0);
    s_pWindow->m_aRequests.clear();
    RunResumed(18,
               {kCheck, "expect-enabled 32847", "click 32847", kWrite, "type 33021 \"0042\"", "expect-enabled 33026", "click 33026",
                "expect-enabled 33026", "expect-enabled 33025", "click 33025", kCheck, "expect 32847 \"Nastavit\"",
                "click 32840"},
               broken);
    std::vector<unsigned int> ids = RequestIds(*s_pWindow);
    EXPECT_TRUE(HasId(ids, 32765));
    EXPECT_FALSE(HasId(ids, 32761));
    EXPECT_NE(std::string::npos, s_pUnit->Command("mulbrek?").find("writes=0"));

    // "Neúplný záznam": written without store and commit.
    SetUp();
    Eeprom(invalid);
    Database(s_pWindow->m_Db, 0);
    s_pWindow->m_aRequests.clear();
    RunResumed(18,
               {kCheck, "expect-enabled 32847", "click 32847", kWrite, "type 33021 \"0042\"", "check 33058",
                "answer ok \"Volba nekompletn*\"", "expect-enabled 33026", "click 33026", kCheck,
                "expect 32841 \"Kontrola EEPROM prob*\"", "expect-enabled 32847", "click 32847"},
               "kontrola byla úspěšně dokončena");
    ids = RequestIds(*s_pWindow);
    EXPECT_FALSE(HasId(ids, 32765));
    EXPECT_FALSE(HasId(ids, 32761));
    EXPECT_NE(std::string::npos, s_pUnit->Command("mulbrek?").find("writes=1"));

    // A database that answers nothing: no type, writing stays disabled.
    SetUp();
    Eeprom(invalid);
    s_pWindow->m_Db = CProductDb();
    RunResumed(18,
               {kCheck, "expect-enabled 32847", "click 32847", kWrite, "expect-disabled 33021", "expect-disabled 33026", "click 33025", kCheck,
                "expect 32847 \"Nastavit\"", "click 32840"},
               broken);
}

namespace {

// Pixels of a window drawn in pure blue text (the status line's colour),
// read from its device context without a message to its thread.
int BluePixels(HWND hWnd)
{
    RECT r;
    if (!hWnd || !GetClientRect(hWnd, &r) || r.right <= 0 || r.bottom <= 0) return 0;
    HDC dc = GetDC(hWnd);
    HDC mem = CreateCompatibleDC(dc);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = r.right;
    bi.bmiHeader.biHeight = -r.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    int n = 0;
    if (bmp && bits)
    {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
        GdiFlush();
        const unsigned char* p = static_cast<const unsigned char*>(bits);
        for (long i = 0; i < static_cast<long>(r.right) * r.bottom; ++i, p += 4)
            if (p[0] >= 200 && p[1] <= 60 && p[2] <= 60) ++n;  // blue, green, red
        SelectObject(mem, old);
    }
    if (bmp) DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(hWnd, dc);
    return n;
}

}  // namespace

// A type name of 35 characters goes into the record cut to its 15; a module
// type without a '.' gives the prefix 7391.
TEST_F(Kapro03Eeprom, WriteLongTypeAndDefaultPrefix)
{
    Bytes invalid = ValidEeprom("TQ1234.1      \r\n");
    invalid[300] = 'X';
    Eeprom(invalid);
    s_pWindow->m_Db = CProductDb();
    const std::string type = "TQ6384.5-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    ASSERT_EQ(35u, type.size());
    for (const std::string& line :
         {"type " + type, "param " + type + " 3 1 128 4", "param " + type + " 24 16 0 KAPRO-03",
          "param " + type + " 40 16 1 TQ6384", "param " + type + " 76 16 1 S/N:????",
          std::string("reserve 77 00-1A-2B-3C-4D-5E"), std::string("commit 1"), std::string("record 1 501")})
        ASSERT_EQ(1, s_pWindow->m_Db.AddLine(line.c_str())) << line;
    s_pWindow->m_aRequests.clear();
    RunResumed(18,
               {kCheck, "click 32847", kWrite, "expect-item 33016 \"" + type + "\"", "expect 33020 \"7391\"",
                "expect-enabled 33020", "settext 33021 \"0042\"", "expect-enabled 33026", "click 33026", kCheck,
                "expect 32841 \"Kontrola EEPROM prob*\"", "click 32847"},
               "kontrola byla úspěšně dokončena");
    bool stored = false;
    for (const HostRequest& r : s_pWindow->m_aRequests)
        if (r.nID == 32765) stored = r.sSummary.find("record 73910042 TQ6384.5-ABCDEF ") == 0;
    EXPECT_TRUE(stored);
    const Bytes e = UnitEeprom();
    ASSERT_EQ(512u, e.size());
    EXPECT_EQ("S/N:73910042  \r\n", std::string(e.begin() + 332, e.begin() + 348));
}

// The serial number already owns an identifier (ID_DB_FIND_MAC): its info
// box, the held reservation released (the database refusing that: its box),
// the found record taken over, disabled; choosing the type again keeps it
// with one lookup; its text cut after the last separator ("...-C") is
// written as the pair 0C.
TEST_F(Kapro03Eeprom, WriteFoundMac)
{
    Bytes invalid = ValidEeprom("TQ1234.1      \r\n");
    invalid[300] = 'X';
    Eeprom(invalid);
    Database(s_pWindow->m_Db, 1);
    for (const char* line : {"type TQ6384.7", "param TQ6384.7 3 1 128 4", "param TQ6384.7 24 16 0 KAPRO-03B",
                             "param TQ6384.7 40 16 1 TQ6384.7", "param TQ6384.7 76 16 1 S/N:????",
                             "findmac 63840042 91 00-1A-2B-00-00-C", "release 77"})
        ASSERT_EQ(1, s_pWindow->m_Db.AddLine(line)) << line;
    s_pWindow->m_aRequests.clear();
    const char kFound[] = "answer ok \"V*robn*mu *sl* 63840042 odpov*d* v datab*zi MAC adresa 00-1A-2B-00-00-C.*\"";
    const char kNotReleased[] = "answer ok \"Nepoda*ilo se zru*it rezervaci unik*tn*ho identifik*toru.\"";
    RunResumed(18,
               {kCheck, "click 32847", kWrite, "select 33016 \"TQ6384.5\"", "expect 33041 \"00-1A-2B-3C-4D-5E\"",
                "type 33021 \"0042\"", kFound, kNotReleased, "expect 33041 \"00-1A-2B-00-00-C\"",
                "expect-disabled 33041", "select 33016 \"TQ6384.7\"", kFound, kNotReleased,
                "expect 33041 \"00-1A-2B-00-00-C\"", "expect-disabled 33041", "expect 33015 \"KAPRO-03B*\"",
                "expect-enabled 33026", "click 33026", kCheck, "expect 32841 \"Kontrola EEPROM prob*\"",
                "click 32847"},
               "kontrola byla úspěšně dokončena");
    // The number typed: one lookup at its fourth digit.
    int lookups = 0;
    for (const HostRequest& r : s_pWindow->m_aRequests)
        if (r.nID == 32762)
        {
            ++lookups;
            EXPECT_EQ("id 63840042", r.sSummary);
        }
    EXPECT_EQ(2, lookups);  // the number typed, the type chosen again
    const Bytes e = UnitEeprom();
    ASSERT_EQ(512u, e.size());
    EXPECT_EQ((Bytes{0x00, 0x1A, 0x2B, 0x00, 0x00, 0x0C}), Bytes(e.begin() + 388, e.begin() + 394));
    EXPECT_EQ("TQ6384.7      \r\n", std::string(e.begin() + 296, e.begin() + 312));
}

// A write that fails (Mulbrek silent): the status line is blue while the
// write goes on (the writing flag alone), then shows the state again, both
// buttons enabled.
TEST_F(Kapro03Eeprom, WriteFailsAndTheStatusComesBack)
{
    const char* const broken = "přerušeno uživatelem (obsah EEPROM není paltný)";
    Bytes invalid = ValidEeprom("TQ1234.1      \r\n");
    invalid[300] = 'X';
    Eeprom(invalid);
    Database(s_pWindow->m_Db, 1);
    {
        RobotRun robot;
        EXPECT_TRUE(robot.Start({"check-layout on", kCheck, "click 32847", kWrite, "settext 33021 \"0042\"",
                                 "expect-enabled 33026", "expect 33035 \"Data mohou b*t zaps*na do EEPROM\""},
                                0, 60000));
        EXPECT_EQ(1, s_pSession->Run(18, 0, nullptr, kPort, "KAPRO-03"));
        HWND write = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&] {
                write = bench::FindVisibleWindow(GetCurrentProcessId(), "#32770", "Úprava dat pro první zápis do EEPROM");
                return write && IsWindowEnabled(GetDlgItem(write, 33026));
            },
            60000));
        EXPECT_EQ(0, robot.Wait(60000)) << robot.Output();
        ASSERT_TRUE(write);
        HWND status = GetDlgItem(write, 33035);
        // Nothing flagged: the default colour, once the last change of the
        // status is painted (it may still wait behind the dialog's messages).
        EXPECT_TRUE(PumpUntil([&] { return BluePixels(status) == 0; }, 30000)) << "the status stayed blue";
        Unit({"mulbrek silent"});
        RobotRun robot2;
        EXPECT_TRUE(robot2.Start({kWrite, "click 33026", "answer ok \"Nepovedl se z*pis do EEPROM!\"",
                                  "expect 33035 \"Data mohou b*t zaps*na do EEPROM\"", "expect-enabled 33026",
                                  "expect-enabled 33025"},
                                 0, 60000));
        EXPECT_TRUE(PumpUntil([&] { return BluePixels(status) > 20; }, 30000)) << "the status was not blue while writing";
        EXPECT_EQ(0, robot2.Wait(60000)) << robot2.Output();
        EXPECT_TRUE(PumpUntil([&] { return BluePixels(status) == 0; }, 30000)) << "the status stayed blue";
        // Storno: the check reads the unit again, which answers again.
        Unit({"mulbrek ok"});
        RobotRun robot3;
        EXPECT_TRUE(robot3.Start({kWrite, "click 33025", kCheck, "expect 32847 \"Nastavit\"", "click 32840"}, 0, 60000));
        EXPECT_TRUE(PumpUntil([&] { return HasLine(broken); }, 60000));
        EXPECT_EQ(0, robot3.Wait(60000)) << robot3.Output();
    }
    EXPECT_EQ(invalid, UnitEeprom());
}

// The type filter: every type of the database is offered with its module
// name; two ticked rows make the filter, of which the write lists the one
// with "6384"; the filter and its box outlive the dialog; "Zrušit filtr"
// leaves the filter as it was and unticks the box.
TEST_F(Kapro03Eeprom, WriteTypeFilter)
{
    Bytes invalid = ValidEeprom("TQ1234.1      \r\n");
    invalid[300] = 'X';
    Eeprom(invalid);
    Database(s_pWindow->m_Db, 1);
    for (const char* line : {"type TQ6384.7", "param TQ6384.7 24 16 0 KAPRO-03B", "param TQ6384.7 40 16 1 TQ6384.7",
                             "param TQ6384.7 76 16 1 S/N:????"})
        ASSERT_EQ(1, s_pWindow->m_Db.AddLine(line)) << line;
    const char kFilter[] = "wait dialog \"Nastaven* filtru typ*\"";
    RunResumed(18,
               {kCheck, "click 32847", kWrite, "expect-unchecked 33057", "expect-item 33016 \"TQ6384.7\"",
                "expect-disabled 33021", "check 33057", kFilter, "expect-item 32995 \"TQ1234.1\"",
                "expect-cell 32995 1 1 \"KAPRO-03\"", "expect-cell 32995 2 1 \"KAPRO-03B\"", "expect-disabled 1",
                "check 32995 \"TQ6384.7\"", "expect-enabled 1", "uncheck 32995 \"TQ6384.7\"", "expect-disabled 1",
                "check 32995 \"TQ1234.1\"", "check 32995 \"TQ6384.7\"", "click 1", "wait-gone", kWrite,
                "expect-checked 33057", "expect 33015 \"KAPRO-03B*\"", "settext 33021 \"0042\"",
                "expect-enabled 33026", "click 33026", kCheck, "expect 32841 \"Kontrola EEPROM prob*\"",
                "expect-enabled 32848", "click 32848", kWrite, "expect-checked 33057", "expect 33015 \"KAPRO-03B*\"",
                "uncheck 33057", "expect-item 33016 \"TQ6384.5\"", "expect-disabled 33021", "check 33057", kFilter,
                "expect-enabled 1", "click 2", "wait-gone", kWrite, "expect-unchecked 33057",
                "expect-item 33016 \"TQ6384.5\"", "click 33025", kCheck, "expect-enabled 32847", "click 32847"},
               "kontrola byla úspěšně dokončena");
    bool stored = false;
    for (const HostRequest& r : s_pWindow->m_aRequests)
        if (r.nID == 32765) stored = r.sSummary.find("record 63840042 TQ6384.7 ") == 0;
    EXPECT_TRUE(stored);
    const Bytes e = UnitEeprom();
    ASSERT_EQ(512u, e.size());
    EXPECT_EQ("TQ6384.7      \r\n", std::string(e.begin() + 296, e.begin() + 312));
}

// Quillan's language module: the list of language files, the switch, the
// text lookups with their English fallback, the menus and the hand-over to
// the current tester.  Runs under Wine on the test language files in lang/,
// copied into a fresh folder whose path has blanks for each test.  The
// sources are compiled to CP1250, as the files are written.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/kitbase/ctest.h"
#include "app/quillan/language.h"
#include "app/quillan/texts.h"
#include "window/inifile/myinifile.h"

namespace {

// A tester object that records the language calls the host makes.
class CRecordingTest : public CTest
{
public:
    CRecordingTest() : CTest(nullptr) {}
    int LanguageFileGetTag(unsigned long nKind, const char* pName) override
    {
        calls.push_back("GetTag " + std::to_string(nKind) + " " + (pName ? pName : "-"));
        return 1;
    }
    int InitTestMenu(void* hMenu) override
    {
        calls.push_back(hMenu ? "InitTestMenu" : "InitTestMenu NULL");
        return 1;
    }
    int SetLanguageFile(const char* p) override
    {
        calls.push_back(std::string("SetLanguageFile ") + (p ? p : "NULL"));
        return 1;
    }
    int SetLanguage(const char* p) override
    {
        calls.push_back(std::string("SetLanguage ") + (p ? p : "NULL"));
        return 1;
    }
    int LanguageFileClose() override
    {
        calls.push_back("LanguageFileClose");
        return 1;
    }
    int LanguageFileOpen() override
    {
        calls.push_back("LanguageFileOpen");
        return 1;
    }
    std::vector<std::string> calls;
};

std::string ExeFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of('\\'));
}

class LanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        static int counter = 0;
        folder =
            std::string(temp) + "lang start " + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
        CreateDirectoryA(folder.c_str(), nullptr);
        CreateDirectoryA((folder + "\\lang").c_str(), nullptr);
        const char* files[] = {"cestina.lang", "deutsch.lang", "noname.lang", "foreign.lang", "broken.lang"};
        for (const char* f : files)
        {
            std::string from = ExeFolder() + "\\lang unit\\lang\\" + f;
            std::string to = folder + "\\lang\\" + f;
            ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), FALSE)) << from;
        }
        start.InitBuffer(folder.c_str());
    }
    void TearDown() override
    {
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((folder + "\\lang\\*").c_str(), &fd);
        if (h != INVALID_HANDLE_VALUE)
        {
            do {
                DeleteFileA((folder + "\\lang\\" + fd.cFileName).c_str());
            } while (FindNextFileA(h, &fd));
            FindClose(h);
        }
        RemoveDirectoryA((folder + "\\lang").c_str());
        DeleteFileA((folder + "\\tester.ini").c_str());
        RemoveDirectoryA(folder.c_str());
    }

    // The records by display text.
    std::map<std::string, unsigned int> Records(CTesterLanguage& language)
    {
        std::map<std::string, unsigned int> m;
        unsigned int id = 0;
        for (const char* t = language.GetFirstLanguage(&id); t; t = language.GetNextLanguage(&id)) m[t] = id;
        return m;
    }

    std::string folder;
    CDynString start;
};

const std::string kCestina = std::string("Čeština (cestina.lang)");

TEST_F(LanguageTest, ScanListsOnlyValidFilesNumberedInScanOrder)
{
    CTesterLanguage language(&start);
    EXPECT_EQ(language.Scan(), 0);  // nothing stored, nothing matches
    std::map<std::string, unsigned int> records = Records(language);
    ASSERT_EQ(records.size(), 2u);
    ASSERT_TRUE(records.count(kCestina));
    ASSERT_TRUE(records.count("Deutsch (deutsch.lang)"));
    std::set<unsigned int> ids = {records[kCestina], records["Deutsch (deutsch.lang)"]};
    EXPECT_EQ(ids, (std::set<unsigned int>{2901, 2902}));
    // The walk runs in scan order, which numbered them.
    unsigned int first = 0;
    language.GetFirstLanguage(&first);
    EXPECT_EQ(first, 2901u);
    EXPECT_EQ(std::string(language.GetFileNameOf(records[kCestina])), "cestina.lang");
    EXPECT_EQ(language.GetFileNameOf(2900), nullptr);
    EXPECT_EQ(language.GetTextOf(2903), nullptr);
    EXPECT_EQ(language.GetID(), 2900u);
}

TEST_F(LanguageTest, StoredLanguageMatchesOnlyWithFileNameAndTextExactly)
{
    struct Case
    {
        std::string text, file;
        int matched;
    } cases[] = {
        {kCestina, "cestina.lang", 1},
        {kCestina, "CESTINA.LANG", 0},
        {"Deutsch (cestina.lang)", "cestina.lang", 0},
        {"Deutsch (deutsch.lang)", "deutsch.lang", 1},
        {"ab", "deutsch.lang", 0},  // a stored text of two characters is not taken
    };
    for (const Case& c : cases)
    {
        CTesterLanguage language(&start);
        language.SetStored(c.text.c_str(), c.file.c_str());
        EXPECT_EQ(language.Scan(), c.matched) << c.text << " / " << c.file;
        if (c.matched)
        {
            EXPECT_EQ(language.GetID(), Records(language)[c.text]);
        }
        else
        {
            EXPECT_EQ(language.GetID(), 2900u);
        }
    }
}

TEST_F(LanguageTest, NoLanguageFolderGivesAnEmptyListAndEnglish)
{
    CDynString elsewhere(ExeFolder().c_str());
    CTesterLanguage language(&elsewhere);
    EXPECT_EQ(language.Scan(), 0);
    unsigned int id = 0;
    EXPECT_EQ(language.GetFirstLanguage(&id), nullptr);
    EXPECT_STREQ(language.GetMessageText(10), "Product identification failed!");
}

TEST_F(LanguageTest, TextsComeFromTheFileElseFromTheBuiltInEnglish)
{
    CTesterLanguage language(&start);
    language.SetStored(kCestina.c_str(), "cestina.lang");
    ASSERT_EQ(language.Scan(), 1);
    ASSERT_EQ(language.OpenCurrentFile(), 1);

    struct Case
    {
        const char* what;
        const char* got;
        std::string want;
    } cases[] = {
        {"message 10", language.GetMessageText(10), std::string("Identifikace výrobku selhala!")},
        {"message without text attribute", language.GetMessageText(4), BuiltInMessage(4)},
        {"message not in the file", language.GetMessageText(1), "Tester connection failed!"},
        {"message without built-in text", language.GetMessageText(99), ""},
        {"control of 1008 in the file", language.GetControlText(1008, 33796), "Jazyk:"},
        {"other control of 1008", language.GetControlText(1008, 32792), "Update list"},
        {"later DialogItem 1008 not read", language.GetControlText(1008, 1), "OK"},
        {"title of 1008 missing", language.GetDialogName(1008), "Tester selection (F1 - help)"},
        {"title of 1015", language.GetDialogName(1015), std::string("Nastavení aplikace")},
        {"control of 1015", language.GetControlText(1015, 1), "Potvrdit"},
        {"control without text", language.GetControlText(1015, 2), "Cancel"},
        {"column without file entry", language.GetColumnTitle(1008, 32791, 0), "Tester"},
        {"file dialog filter 1", language.GetFileDialogFilter(1), std::string("Textové soubory")},
        {"file dialog text 1 missing", language.GetFileDialogText(1), ""},
        {"file dialog text 0", language.GetFileDialogText(0), std::string("Uložit výsledky")},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(c.got ? c.got : "(null)"), c.want) << c.what;
}

TEST_F(LanguageTest, MessagesAreTakenAsTextNeverAsFormats)
{
    CTesterLanguage language(&start);
    language.SetStored(kCestina.c_str(), "cestina.lang");
    ASSERT_EQ(language.Scan(), 1);
    ASSERT_EQ(language.OpenCurrentFile(), 1);
    CDynString line;
    // Message 11 of the file has no "%s": no module name goes in.
    ASSERT_TRUE(SubstituteFirst(line, language.GetMessageText(11), "Základní testy"));
    EXPECT_EQ(std::string(line.GetString()), std::string("Test není pro tento modul podporován"));
    // Only the first "%s" is replaced; "%d" and "%n" stay as they are.
    ASSERT_TRUE(SubstituteFirst(line, language.GetMessageText(12), "R4082"));
    EXPECT_EQ(std::string(line.GetString()), std::string("Žádná knihovna nepodporuje test R4082 (%d %n zůstává)"));
}

// The discovery thread looks texts up while the user-interface thread looks
// up others in the same open file: each gets its own text every time.
struct LookupRun
{
    CTesterLanguage* pLanguage;
    int nRounds;
    volatile LONG nWrong;
};

DWORD WINAPI LookUpMessage10(void* p)
{
    LookupRun& run = *static_cast<LookupRun*>(p);
    const std::string want = "Identifikace výrobku selhala!";
    for (int i = 0; i < run.nRounds; ++i)
        if (want != run.pLanguage->GetMessageText(10)) InterlockedIncrement(&run.nWrong);
    return 0;
}

TEST_F(LanguageTest, TwoThreadsLookingUpAtOnceGetTheirOwnTexts)
{
    CTesterLanguage language(&start);
    language.SetStored(kCestina.c_str(), "cestina.lang");
    ASSERT_EQ(language.Scan(), 1);
    ASSERT_EQ(language.OpenCurrentFile(), 1);
    LookupRun run = {&language, 20000, 0};
    HANDLE hThread = CreateThread(nullptr, 0, LookUpMessage10, &run, 0, nullptr);
    ASSERT_NE(hThread, nullptr);
    const std::string title = "Nastavení aplikace", label = "Jazyk:";
    int nWrong = 0;
    for (int i = 0; i < run.nRounds; ++i)
        nWrong += i % 2 ? title != language.GetDialogName(1015) : label != language.GetControlText(1008, 33796);
    WaitForSingleObject(hThread, INFINITE);
    CloseHandle(hThread);
    EXPECT_EQ(nWrong, 0);
    EXPECT_EQ(run.nWrong, 0);
}

TEST_F(LanguageTest, SwitchAnswersOneZeroOrMinusOne)
{
    CTesterLanguage language(&start);
    language.Scan();
    std::map<std::string, unsigned int> records = Records(language);
    unsigned int de = records["Deutsch (deutsch.lang)"];
    unsigned int cz = records[kCestina];

    EXPECT_EQ(language.Change(de), 1);
    EXPECT_EQ(language.GetID(), de);
    EXPECT_STREQ(language.GetFileName(), "deutsch.lang");
    EXPECT_STREQ(language.GetDialogName(1008), "Testerauswahl");
    EXPECT_STREQ(language.GetColumnTitle(1008, 32791, 1), "Einstellungen");
    EXPECT_STREQ(language.GetColumnTitle(1008, 32791, 0), "Tester");

    // A file that can no longer be read: nothing changes, the file that was
    // open is closed, and the texts are the built-in English.
    ASSERT_TRUE(DeleteFileA((folder + "\\lang\\cestina.lang").c_str()));
    EXPECT_EQ(language.Change(cz), -1);
    EXPECT_EQ(language.GetID(), de);
    EXPECT_STREQ(language.GetFileName(), "deutsch.lang");
    EXPECT_STREQ(language.GetDialogName(1008), "Tester selection (F1 - help)");

    // No record: the built-in English, with empty file name and text.
    EXPECT_EQ(language.Change(2900), 0);
    EXPECT_EQ(language.GetID(), 2900u);
    EXPECT_STREQ(language.GetFileName(), "");
    EXPECT_STREQ(language.GetText(), "");
}

TEST_F(LanguageTest, MainMenuTakesTheFileTextsAndTheTesterFollows)
{
    CTesterLanguage language(&start);
    language.SetStored(kCestina.c_str(), "cestina.lang");
    ASSERT_EQ(language.Scan(), 1);
    ASSERT_EQ(language.OpenCurrentFile(), 1);

    HMENU hMenu = CreateMenu();
    const char* popups[] = {"File", "Tests", "View"};
    HMENU subs[3];
    for (int i = 0; i < 3; ++i)
    {
        subs[i] = CreatePopupMenu();
        for (int k = 0; k < 8; ++k) AppendMenuA(subs[i], MF_STRING, 1000 + 10 * i + k, "item");
        AppendMenuA(hMenu, MF_POPUP | MF_STRING, (UINT_PTR)subs[i], popups[i]);
    }
    CheckMenuItem(subs[2], 1021, MF_BYCOMMAND | MF_CHECKED);
    CRecordingTest tester;
    EXPECT_EQ(language.ApplyMainMenu(hMenu, &tester), 1);

    char text[64];
    GetMenuStringA(hMenu, 2, text, sizeof(text), MF_BYPOSITION);
    EXPECT_EQ(std::string(text), std::string("Zobrazení"));
    GetMenuStringA(hMenu, 1, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, "Tests");
    // An item keeps its command, its submenu and its state.
    EXPECT_EQ(GetSubMenu(hMenu, 2), subs[2]);
    GetMenuStringA(subs[2], 1021, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_EQ(std::string(text), std::string("Stavový řádek"));
    EXPECT_TRUE(GetMenuState(subs[2], 1021, MF_BYCOMMAND) & MF_CHECKED);
    GetMenuStringA(subs[0], 7, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, "Konec");
    EXPECT_EQ(GetMenuItemID(subs[0], 7), 1007u);
    GetMenuStringA(subs[0], 6, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, "item");

    EXPECT_EQ(tester.calls,
              (std::vector<std::string>{"GetTag 1 TesterLanguage", "GetTag 16 MainMenu", "InitTestMenu"}));

    // A file without "MainMenu" changes nothing and does not ask the tester.
    language.Change(Records(language)["Deutsch (deutsch.lang)"]);
    tester.calls.clear();
    EXPECT_EQ(language.ApplyMainMenu(hMenu, &tester), 0);
    EXPECT_TRUE(tester.calls.empty());
    DestroyMenu(hMenu);
}

TEST_F(LanguageTest, ContextMenuTakesThePopupWithIdZeroOfFloatMenu)
{
    CTesterLanguage language(&start);
    language.SetStored(kCestina.c_str(), "cestina.lang");
    ASSERT_EQ(language.Scan(), 1);
    ASSERT_EQ(language.OpenCurrentFile(), 1);
    HMENU hPopup = CreatePopupMenu();
    AppendMenuA(hPopup, MF_STRING, 1105, "Save results");
    AppendMenuA(hPopup, MF_STRING, 1106, "Save results as...");
    EXPECT_EQ(language.ApplyContextMenu(hPopup), 1);
    char text[64];
    GetMenuStringA(hPopup, 1105, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_EQ(std::string(text), std::string("Uložit výsledky"));
    GetMenuStringA(hPopup, 1106, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "Save results as...");
    DestroyMenu(hPopup);
}

TEST_F(LanguageTest, TesterIsToldInTheOrderOfTheHandOver)
{
    CTesterLanguage language(&start);
    language.Scan();
    unsigned int cz = Records(language)[kCestina];
    CMyIniFile ini;
    ASSERT_TRUE(ini.SetFileName((folder + "\\tester.ini").c_str()));
    CRecordingTest tester;

    ASSERT_EQ(language.Change(cz), 1);
    language.TellTester(&ini, &tester);
    EXPECT_EQ(tester.calls, (std::vector<std::string>{"SetLanguageFile cestina.lang", "SetLanguage " + kCestina,
                                                      "LanguageFileClose", "LanguageFileOpen"}));
    ASSERT_TRUE(ini.ReadKey("TEST", "LANG_FILE"));
    EXPECT_STREQ(ini.GetValue(), "cestina.lang");
    ASSERT_TRUE(ini.ReadKey("TEST", "LANG"));
    EXPECT_EQ(std::string(ini.GetValue()), kCestina);

    // "English (default)": empty LANG_FILE and LANG.
    tester.calls.clear();
    language.Change(2900);
    language.TellTester(&ini, &tester);
    EXPECT_EQ(tester.calls,
              (std::vector<std::string>{"SetLanguageFile ", "SetLanguage ", "LanguageFileClose", "LanguageFileOpen"}));
    EXPECT_FALSE(ini.ReadKey("TEST", "LANG_FILE"));  // empty
    EXPECT_FALSE(ini.ReadKey("TEST", "LANG"));
    char raw[64];
    EXPECT_EQ(
        GetPrivateProfileStringA("TEST", "LANG_FILE", "missing", raw, sizeof(raw), (folder + "\\tester.ini").c_str()),
        0u);

    // Without a tester only the settings are written.
    language.Change(cz);
    language.TellTester(&ini, nullptr);
    ASSERT_TRUE(ini.ReadKey("TEST", "LANG_FILE"));
    EXPECT_STREQ(ini.GetValue(), "cestina.lang");
    ini.CloseFile();
}

TEST_F(LanguageTest, LanguageBoxHasEnglishFirstAndSelectsTheCurrentLanguage)
{
    CTesterLanguage language(&start);
    language.SetStored("Deutsch (deutsch.lang)", "deutsch.lang");
    ASSERT_EQ(language.Scan(), 1);
    HWND hBox = CreateWindowExA(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 200, 200, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hBox, nullptr);
    language.FillLanguageBox(hBox);
    ASSERT_EQ(SendMessageA(hBox, CB_GETCOUNT, 0, 0), 3);
    char text[128];
    SendMessageA(hBox, CB_GETLBTEXT, 0, (LPARAM)text);
    EXPECT_STREQ(text, "English (default)");
    EXPECT_EQ(SendMessageA(hBox, CB_GETITEMDATA, 0, 0), 2900);
    EXPECT_EQ(CTesterLanguage::GetBoxSelection(hBox), language.GetID());
    int sel = (int)SendMessageA(hBox, CB_GETCURSEL, 0, 0);
    SendMessageA(hBox, CB_GETLBTEXT, sel, (LPARAM)text);
    EXPECT_STREQ(text, "Deutsch (deutsch.lang)");

    language.Change(2900);
    language.FillLanguageBox(hBox);
    EXPECT_EQ(SendMessageA(hBox, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(CTesterLanguage::GetBoxSelection(hBox), 2900u);
    DestroyWindow(hBox);
}

}  // namespace

// The tester frame's language machinery and the test frame's text fallback,
// in-process on a tester object of a table made here, with language files
// written into a fresh folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testers/frame/frametext.h"
#include "testers/frame/testerframe.h"
#include "testers/frame/testframe.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {0, "built-in zero"}, {1, "built-in one"}, {7, "built-in seven"}, {40, "tester text"}};
const _TESTER_TEXT kDialogs[] = {{2001, "Built-in dialog"}};
const _TESTER_CONTROL_TEXT kControls[] = {{2001, 5, "built-in control"}};
const _TESTER_TEXT kTooltips[] = {{0, "built-in tip 0"}, {12, "built-in tip 12"}};

const _TESTER_FRAME_TABLE kTable = {
    MAKE_TESTER_ID('T', 'F'),
    13,
    "Frame - %s",
    "%s - 19200/8/0",
    0,
    "frame.hlp",
    "Základní testy rámce",
    nullptr,
    2000,
    6000,
    5000,
    {TESTER_PORT_NONE, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr},
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), kTooltips,
     FrameCount(kTooltips)},
};

// The state the next tester object is built on (a library has one).
CTesterFrameState* g_pState = nullptr;

class CFrameTester : public CTesterFrame
{
public:
    explicit CFrameTester(void* hInstance) : CTesterFrame(hInstance, *g_pState) {}
};

const _TESTER_TEXT kKitMessages[] = {{100, "kit hundred"}};
extern const _TEST_FRAME_TABLE g_KitTable;
const _TEST_FRAME_TABLE g_KitTable = {
    "KIT-1", TEST_CHECK_TABLE,
    nullptr, 0,
    nullptr, 100,
    199,     2100,
    2199,    {kKitMessages, FrameCount(kKitMessages), nullptr, 0, nullptr, 0, nullptr, 0},
};
class CFrameKit : public CTestFrame<CFrameTester, g_KitTable>
{
public:
    explicit CFrameKit(void* hInstance) : CTestFrame(hInstance) {}
};

std::string MakeFolder()
{
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    static int n = 0;
    std::string s =
        std::string(temp) + "frame_lang_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++n);
    CreateDirectoryA(s.c_str(), nullptr);
    CreateDirectoryA((s + "\\lang").c_str(), nullptr);
    return s;
}

void WriteFile(const std::string& path, const std::string& text)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
    DWORD n = 0;
    ::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr);
    CloseHandle(h);
}

std::string Lang(const char* language, const std::string& body)
{
    return std::string("<TesterLanguage language=\"") + language + "\">" + body + "</TesterLanguage>";
}

// A fresh state whose folder is a new directory with the given files in "lang".
struct Fixture
{
    explicit Fixture(const std::vector<std::pair<std::string, std::string>>& files)
        : sFolder(MakeFolder()), state(&kTable)
    {
        for (const auto& f : files) WriteFile(sFolder + "\\lang\\" + f.first, f.second);
        char old[MAX_PATH];
        GetCurrentDirectoryA(sizeof(old), old);
        SetCurrentDirectoryA(sFolder.c_str());
        g_pState = &state;
        tester.reset(new CFrameTester(nullptr));
        tester->AttachLibrary(nullptr);
        SetCurrentDirectoryA(old);
    }
    // Chooses a language as GetTesterID does after reading the settings.
    void Choose(const char* file, const char* text)
    {
        tester->LanguageFileClose();
        tester->SetLanguage(text);
        tester->SetLanguageFile(file);
        tester->InitLanguage();
        tester->LanguageFileOpen();
    }
    std::string sFolder;
    CTesterFrameState state;
    std::unique_ptr<CFrameTester> tester;
};

const std::string kMessageBody =
    "<Message><MessageItem ID=\"007\" text=\"file seven\"/><MessageItem ID=\"abc\" text=\"file zero\"/>"
    "<MessageItem text=\"no id\"/><Other ID=\"1\" text=\"not a message item\"/>"
    "<MessageItem ID=\"40\" text=\"file forty\"/><MessageItem ID=\"100\" text=\"file hundred\"/></Message>";

}  // namespace

TEST(FrameLanguage, ListsValidFilesWithIdentifiersInSearchOrder)
{
    Fixture f({{"a.lang", Lang("Čeština", "")},
               {"b.lang", Lang("English", "")},
               {"c.lang", Lang("Deutsch", "")},
               {"d.lang", "<TesterLanguage><Message/></TesterLanguage>"},
               {"e.lang", "<Other language=\"X\"></Other>"},
               {"f.lang", "<TesterLanguage language=\"broken\"><Message></TesterLanguage>"},
               {"g.txt", Lang("Not a language file", "")}});
    EXPECT_EQ(f.tester->InitLanguage(), 0);  // no current language chosen
    std::vector<std::string> texts;
    std::vector<unsigned int> ids;
    unsigned int id = 0;
    for (char* s = f.tester->GetFirstLanguage(&id); s; s = f.tester->GetNextLanguage(&id))
    {
        texts.push_back(s);
        ids.push_back(id);
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(ids, (std::vector<unsigned int>{1, 2, 3}));
    std::vector<std::string> sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Deutsch (c.lang)", "English (b.lang)", "Čeština (a.lang)"}));
    for (unsigned int i = 1; i <= 3; ++i)
    {
        ASSERT_NE(f.tester->GetLanguageValue(i), nullptr);
        std::string file = f.tester->GetLanguageFileName(i);
        EXPECT_NE(std::string(f.tester->GetLanguageValue(i)).find("(" + file + ")"), std::string::npos);
    }
    EXPECT_EQ(f.tester->GetLanguageFileName(4), nullptr);
    EXPECT_EQ(f.tester->GetLanguageValue(0), nullptr);
}

TEST(FrameLanguage, CurrentLanguageNeedsFileAndTextLetterCaseIncluded)
{
    struct Case
    {
        const char* file;
        const char* text;
        int matched;
    } cases[] = {
        {"b.lang", "English (b.lang)", 1},
        {"b.lang", "english (b.lang)", 0},
        {"B.LANG", "English (b.lang)", 0},
        {"b.lang", "English", 0},
        {"", "", 0},
    };
    for (const Case& c : cases)
    {
        Fixture f({{"b.lang", Lang("English", kMessageBody)}});
        f.tester->SetLanguage(c.text);
        f.tester->SetLanguageFile(c.file);
        EXPECT_EQ(f.tester->InitLanguage(), c.matched) << c.file << " / " << c.text;
        EXPECT_EQ(f.tester->GetCurrentLanguageID(), c.matched ? 1u : 0u);
    }
}

TEST(FrameLanguage, NoLanguageFolderSearchesAgainNextTime)
{
    Fixture f({});
    RemoveDirectoryA((f.sFolder + "\\lang").c_str());
    EXPECT_EQ(f.tester->InitLanguage(), 0);
    EXPECT_EQ(f.tester->GetFirstLanguage(nullptr), nullptr);
    CreateDirectoryA((f.sFolder + "\\lang").c_str(), nullptr);
    WriteFile(f.sFolder + "\\lang\\late.lang", Lang("Late", ""));
    f.tester->InitLanguage();
    unsigned int id = 0;
    ASSERT_NE(f.tester->GetFirstLanguage(&id), nullptr);
    EXPECT_STREQ(f.tester->GetFirstLanguage(&id), "Late (late.lang)");
    EXPECT_EQ(id, 1u);
}

TEST(FrameLanguage, MessageLookupReadsIdentifiersAsDecimalNumbers)
{
    Fixture f({{"b.lang", Lang("English", kMessageBody)}});
    f.Choose("b.lang", "English (b.lang)");
    EXPECT_STREQ(f.tester->GetMessageA(7), "file seven");    // ID "007"
    EXPECT_STREQ(f.tester->GetMessageA(0), "file zero");     // non-numeric ID reads 0
    EXPECT_STREQ(f.tester->GetMessageA(1), "built-in one");  // only an "Other" tag has 1
    EXPECT_STREQ(f.tester->GetMessageA(40), "file forty");
    EXPECT_STREQ(f.tester->GetMessageA(999), "");  // never NULL
}

TEST(FrameLanguage, BuiltInTextsWithoutLanguageFile)
{
    Fixture f({{"b.lang", Lang("English", kMessageBody)}});
    // LANG given but LANG_FILE missing: built-in texts, nothing opened.
    f.Choose("", "English (b.lang)");
    EXPECT_STREQ(f.tester->GetMessageA(7), "built-in seven");
    EXPECT_STREQ(f.tester->GetDialogName(2001), "Built-in dialog");
    EXPECT_STREQ(f.tester->GetDialogControlName(2001, 5), "built-in control");
    EXPECT_STREQ(f.tester->GetDialogControlName(2001, 6), "");
    EXPECT_EQ(f.tester->LanguageFileGetCurrentTagName(), nullptr);
}

TEST(FrameLanguage, LanguageFileNameWithFolderPartsIsRefused)
{
    Fixture f({{"b.lang", Lang("English", kMessageBody)}});
    // A file outside the library's "lang" folder, reachable by a relative path.
    WriteFile(f.sFolder + "\\evil.lang", Lang("Evil", "<Message><MessageItem ID=\"7\" text=\"evil\"/></Message>"));
    for (const char* name : {"..\\evil.lang", "../evil.lang", "C:evil.lang", "\\evil.lang", "..", "."})
    {
        EXPECT_EQ(f.tester->SetLanguageFile(name), 0) << name;
        EXPECT_EQ(f.tester->LanguageFileOpen(), 1) << name;  // empty name: built-in texts
        EXPECT_STREQ(f.tester->GetMessageA(7), "built-in seven") << name;
    }
}

TEST(FrameLanguage, ControlTextOnlyFromTheFirstDialogItemOfItsDialog)
{
    const std::string body =
        "<Dialog><DialogItem ID=\"2001\" text=\"file dialog\"><ControlItem ID=\"6\" text=\"file six\"/></DialogItem>"
        "<DialogItem ID=\"2001\"><ControlItem ID=\"5\" text=\"later five\"/></DialogItem></Dialog>";
    Fixture f({{"b.lang", Lang("English", body)}});
    f.Choose("b.lang", "English (b.lang)");
    EXPECT_STREQ(f.tester->GetDialogName(2001), "file dialog");
    EXPECT_STREQ(f.tester->GetDialogControlName(2001, 6), "file six");
    EXPECT_STREQ(f.tester->GetDialogControlName(2001, 5), "built-in control");
}

TEST(FrameLanguage, MenuTooltips)
{
    {
        Fixture f({});
        EXPECT_STREQ(f.tester->GetMenuTooltip(2, 0), "");
        EXPECT_STREQ(f.tester->GetMenuTooltip(1, 13), "");
        EXPECT_STREQ(f.tester->GetMenuTooltip(1, 12), "built-in tip 12");
    }
    const std::string body =
        "<MainMenu><PopupMenu ID=\"0\" text=\"&amp;File\"><MenuItem ID=\"0\" tooltip=\"wrong popup\"/></PopupMenu>"
        "<PopupMenu ID=\"1\" text=\"Tests\"><MenuItem ID=\"0\" tooltip=\"file tip 0\"/></PopupMenu>"
        "<PopupMenu ID=\"1\"><MenuItem ID=\"3\" tooltip=\"later popup\"/></PopupMenu></MainMenu>";
    Fixture f({{"b.lang", Lang("English", body)}});
    f.Choose("b.lang", "English (b.lang)");
    EXPECT_STREQ(f.tester->GetMenuTooltip(1, 0), "file tip 0");
    EXPECT_STREQ(f.tester->GetMenuTooltip(1, 12), "built-in tip 12");  // not in the first popup 1
    EXPECT_STREQ(f.tester->GetMenuTooltip(1, 3), "");
    EXPECT_STREQ(f.tester->GetMenuTooltip(0, 0), "wrong popup");
}

TEST(FrameLanguage, InitTestMenuRenamesByPositionAndKeepsCommands)
{
    const std::string body =
        "<MainMenu><PopupMenu ID=\"1\" text=\"Testy\"><MenuItem ID=\"1\" text=\"Druhý test\"/>"
        "<Separator ID=\"0\" text=\"skipped\"/></PopupMenu><MenuItem ID=\"2\" text=\"Nápověda\"/></MainMenu>";
    Fixture f({{"b.lang", Lang("English", body)}});
    f.Choose("b.lang", "English (b.lang)");
    HMENU hMain = CreateMenu();
    HMENU hFile = CreatePopupMenu();
    HMENU hTests = CreatePopupMenu();
    AppendMenuA(hFile, MF_STRING, 100, "Exit");
    AppendMenuA(hTests, MF_STRING, 1500, "First");
    AppendMenuA(hTests, MF_STRING, 1501, "Second");
    AppendMenuA(hMain, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "File");
    AppendMenuA(hMain, MF_POPUP, reinterpret_cast<UINT_PTR>(hTests), "Tests");
    AppendMenuA(hMain, MF_STRING, 200, "Help");

    ASSERT_EQ(f.tester->LanguageFileGetTag(1, "TesterLanguage"), 1);
    ASSERT_EQ(f.tester->LanguageFileGetTag(16, "MainMenu"), 1);
    EXPECT_EQ(f.tester->InitTestMenu(hMain), 1);
    EXPECT_STREQ(f.tester->LanguageFileGetCurrentTagName(), "MainMenu");  // back on the tag it started on

    char s[64];
    GetMenuStringA(hMain, 1, s, sizeof(s), MF_BYPOSITION);
    EXPECT_STREQ(s, "Testy");
    EXPECT_EQ(GetSubMenu(hMain, 1), hTests);
    GetMenuStringA(hTests, 1, s, sizeof(s), MF_BYPOSITION);
    EXPECT_STREQ(s, "Druhý test");
    EXPECT_EQ(GetMenuItemID(hTests, 1), 1501u);
    GetMenuStringA(hTests, 0, s, sizeof(s), MF_BYPOSITION);
    EXPECT_STREQ(s, "First");
    GetMenuStringA(hMain, 2, s, sizeof(s), MF_BYPOSITION);
    EXPECT_STREQ(s, "Nápověda");
    EXPECT_EQ(GetMenuItemID(hMain, 2), 200u);
    DestroyMenu(hMain);
}

TEST(FrameLanguage, GetTagWithKindFirstChildLeavesCursorWhenMissing)
{
    Fixture f({{"b.lang", Lang("English", kMessageBody)}});
    f.Choose("b.lang", "English (b.lang)");
    ASSERT_EQ(f.tester->LanguageFileGetTag(1, "TesterLanguage"), 1);
    EXPECT_EQ(f.tester->LanguageFileGetTag(16, "Dialog"), 0);
    EXPECT_STREQ(f.tester->LanguageFileGetCurrentTagName(), "TesterLanguage");
    EXPECT_EQ(f.tester->LanguageFileGetTag(1, "Other"), 0);
    ASSERT_EQ(f.tester->LanguageFileGetTag(16, "Message"), 1);
    ASSERT_EQ(f.tester->LanguageFileGetTag(16, "MessageItem"), 1);
    EXPECT_STREQ(f.tester->LanguageFileGetCurrentTagAttribute("ID"), "007");
    EXPECT_EQ(f.tester->LanguageFileGetCurrentTagAttribute("missing"), nullptr);
}

TEST(FrameLanguage, SetCurrentLanguageSwitchesAndRefusesUnreadableFiles)
{
    Fixture f({{"a.lang", Lang("Alpha", "<Message><MessageItem ID=\"7\" text=\"alpha seven\"/></Message>")},
               {"b.lang", Lang("Beta", "<Message><MessageItem ID=\"7\" text=\"beta seven\"/></Message>")}});
    f.tester->InitLanguage();
    unsigned int idA = 0, idB = 0;
    for (unsigned int i = 1; i <= 2; ++i) (std::string(f.tester->GetLanguageFileName(i)) == "a.lang" ? idA : idB) = i;
    ASSERT_TRUE(idA && idB);

    EXPECT_EQ(f.tester->SetCurrentLanguage(idB), 1);
    EXPECT_EQ(f.tester->GetCurrentLanguageID(), idB);
    f.tester->LanguageFileClose();
    f.tester->LanguageFileOpen();
    EXPECT_STREQ(f.tester->GetMessageA(7), "beta seven");

    // The file became unreadable: -1, nothing changed.
    WriteFile(f.sFolder + "\\lang\\a.lang", "<TesterLanguage language=\"Alpha\">");
    EXPECT_EQ(f.tester->SetCurrentLanguage(idA), -1);
    EXPECT_EQ(f.tester->GetCurrentLanguageID(), idB);

    // An unknown identifier: built-in texts.
    EXPECT_EQ(f.tester->SetCurrentLanguage(77), 0);
    f.tester->LanguageFileClose();
    EXPECT_EQ(f.tester->LanguageFileOpen(), 1);
    EXPECT_STREQ(f.tester->GetMessageA(7), "built-in seven");
}

TEST(FrameLanguage, TestObjectFallsBackToTheTesterAndSharesTheFile)
{
    Fixture f({{"b.lang", Lang("English", kMessageBody)}});
    CFrameKit kit(nullptr);
    EXPECT_EQ(f.state.m_nInstanceCount, 2);
    EXPECT_STREQ(kit.GetMessageA(100), "kit hundred");
    EXPECT_STREQ(kit.GetMessageA(150), "");            // own block, no text
    EXPECT_STREQ(kit.GetMessageA(40), "tester text");  // the tester's block
    f.Choose("b.lang", "English (b.lang)");
    EXPECT_STREQ(kit.GetMessageA(40), "file forty");  // the file replaces the tester's text
    EXPECT_STREQ(kit.GetMessageA(100), "file hundred");
    EXPECT_STREQ(kit.GetModuleName(), "KIT-1");
}

TEST(FrameLanguage, LastObjectFreesTheLanguageList)
{
    Fixture f({{"a.lang", Lang("Alpha", "")}, {"b.lang", Lang("Beta", "")}});
    f.tester->InitLanguage();
    ASSERT_NE(f.state.m_sLanguage.pNext, nullptr);
    {
        CFrameKit kit(nullptr);
    }
    EXPECT_NE(f.state.m_sLanguage.pNext, nullptr);  // the tester object still lives
    f.tester.reset();
    EXPECT_EQ(f.state.m_nInstanceCount, 0);
    EXPECT_EQ(f.state.m_sLanguage.pNext, nullptr);
    EXPECT_EQ(f.state.m_bLangInit, 0);
}

// A test worker looks its messages up while the dialog's thread looks up
// control texts: each must get its own text every time, although both walk
// the one language file.
struct LookupRun
{
    CFrameKit* pKit;
    int nRounds;
    volatile LONG nWrong;
};

std::string MessageText(unsigned int n) { return "message " + std::to_string(n); }
std::string ControlText(unsigned int n) { return "control " + std::to_string(n); }

DWORD WINAPI LookUpMessages(void* p)
{
    LookupRun& run = *static_cast<LookupRun*>(p);
    for (int i = 0; i < run.nRounds; ++i)
    {
        const unsigned int n = static_cast<unsigned int>(i % 30);
        if (MessageText(n) != run.pKit->GetMessageA(n)) InterlockedIncrement(&run.nWrong);
    }
    return 0;
}

TEST(FrameLanguage, TwoThreadsLookingUpAtOnceGetTheirOwnTexts)
{
    std::string body = "<Message>";
    for (unsigned int n = 0; n < 30; ++n)
        body += "<MessageItem ID=\"" + std::to_string(n) + "\" text=\"" + MessageText(n) + "\"/>";
    body += "</Message><Dialog>";
    for (unsigned int n = 0; n < 30; ++n)
        body += "<DialogItem ID=\"" + std::to_string(2000 + n) + "\"><ControlItem ID=\"" + std::to_string(n) +
                "\" text=\"" + ControlText(n) + "\"/></DialogItem>";
    body += "</Dialog>";
    Fixture f({{"b.lang", Lang("English", body)}});
    f.Choose("b.lang", "English (b.lang)");
    CFrameKit kit(nullptr);

    LookupRun run = {&kit, 20000, 0};
    HANDLE hWorker = CreateThread(nullptr, 0, LookUpMessages, &run, 0, nullptr);
    ASSERT_NE(hWorker, nullptr);
    int nWrong = 0;
    for (int i = 0; i < run.nRounds; ++i)
    {
        const unsigned int n = static_cast<unsigned int>(i % 30);
        nWrong += ControlText(n) != f.tester->GetDialogControlName(2000 + n, n);
    }
    WaitForSingleObject(hWorker, INFINITE);
    CloseHandle(hWorker);
    EXPECT_EQ(nWrong, 0);
    EXPECT_EQ(run.nWrong, 0);
}

TEST(FrameText, SubstitutesTheFirstPlaceholderLiterally)
{
    struct Case
    {
        const char* text;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Terminal - %s", "terminal tester", "Terminal - terminal tester"},
        {"%s - 19200/8/0", "COM3", "COM3 - 19200/8/0"},
        {"%d %n %s %s", "x%s", "%d %n x%s %s"},
        {"no placeholder", "v", "no placeholder"},
        {"%s", nullptr, ""},
        {nullptr, "v", ""},
    };
    for (const Case& c : cases)
    {
        CDynString s;
        EXPECT_EQ(FrameSubstitute(s, c.text, c.value), 1);
        EXPECT_STREQ(s.GetString(), c.expected);
    }
}

TEST(TestFrame, SupportedModuleForms)
{
    const char* const names[] = {"QUELD-12A/B", "QUELD-12A", "QUELD-12B", "QUELD-12A"};
    _TEST_FRAME_TABLE table = {"QUELD-12A/B", TEST_CHECK_TABLE, names, 4, nullptr, 0, 0, 0, 0, {}};
    EXPECT_EQ(TestFrameIsSupported(table, "queld-12b"), 1);
    EXPECT_EQ(TestFrameIsSupported(table, "QUELD-14A"), 0);
    EXPECT_EQ(TestFrameIsSupported(table, nullptr), 0);
    EXPECT_EQ(TestFrameSupportedCount(table), 4);  // the repeated entry counts
    EXPECT_STREQ(TestFrameSupported(table, 3), "QUELD-12A");
    EXPECT_EQ(TestFrameSupported(table, 4), nullptr);

    table = {"PRYME-11", TEST_CHECK_NAME_OR_UNKNOWN, nullptr, 0, nullptr, 0, 0, 0, 0, {}};
    EXPECT_EQ(TestFrameIsSupported(table, "PRYME-11"), 1);
    EXPECT_EQ(TestFrameIsSupported(table, "unknown"), 1);
    EXPECT_EQ(TestFrameIsSupported(table, "pryme-11"), 0);
    EXPECT_EQ(TestFrameSupportedCount(table), 1);
    EXPECT_EQ(TestFrameSupported(table, 1), nullptr);

    table.nCheck = TEST_CHECK_NAME;
    EXPECT_EQ(TestFrameIsSupported(table, "unknown"), 0);

    // Letters from 0x80 up are compared as unsigned characters.
    table = {"R6150 (TA komunikátor)", TEST_CHECK_NAME_NOCASE, nullptr, 0, nullptr, 0, 0, 0, 0, {}};
    EXPECT_EQ(TestFrameIsSupported(table, "r6150 (ta KOMUNIKáTOR)"), 1);
    EXPECT_EQ(TestFrameIsSupported(table, "r6150 (ta komunikator)"), 0);
    EXPECT_EQ(TestFrameIsSupported(table, "R6150"), 0);
}

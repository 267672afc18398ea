// The language module's portable part natively, under ASan and UBSan: the
// list of language files, the check of a parsed file, the paths, and the
// strict lookups Quillan makes.
#include <gtest/gtest.h>

#include "testers/frame/framelanguage.h"
#include "testers/frame/framelookup.h"
#include "tests/frame_text/langtext.h"

namespace {

struct LanguageList : ::testing::Test
{
    LanguageList()
    {
        head.nID = 0;
        head.pNext = nullptr;
    }
    ~LanguageList() override { LanguageListRelease(head); }
    _TESTER_DATA_LANGUAGE head;
};

TEST_F(LanguageList, FirstRecordIsFilledThenRecordsAreAppended)
{
    EXPECT_EQ(LanguageListFirst(head), nullptr);
    EXPECT_EQ(LanguageListFind(head, 0), nullptr);  // the empty head is no record
    ASSERT_EQ(LanguageListAdd(head, "cs.lang", "Čeština (cs.lang)", 2901), 1);
    ASSERT_EQ(LanguageListAdd(head, "de.lang", "Deutsch (de.lang)", 2902), 1);
    ASSERT_EQ(LanguageListAdd(head, "en.lang", "English (en.lang)", 2903), 1);
    EXPECT_EQ(LanguageListAdd(head, nullptr, "x", 1), 0);
    EXPECT_EQ(LanguageListFirst(head), &head);
    EXPECT_STREQ(head.sFileName.GetString(), "cs.lang");
    const _TESTER_DATA_LANGUAGE* p = LanguageListFind(head, 2903);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->sText.GetString(), "English (en.lang)");
    EXPECT_EQ(p->pNext, nullptr);
    EXPECT_EQ(LanguageListFind(head, 2904), nullptr);

    LanguageListRelease(head);
    EXPECT_EQ(head.pNext, nullptr);
    EXPECT_EQ(head.nID, 0u);
    EXPECT_EQ(LanguageListFirst(head), nullptr);
    ASSERT_EQ(LanguageListAdd(head, "de.lang", "Deutsch (de.lang)", 1), 1);  // built again from the head
    EXPECT_EQ(LanguageListFind(head, 1), &head);
}

TEST(LanguageFile, DisplayTextOnlyForTheDialect)
{
    struct Case
    {
        const char* text;
        const char* display;  // nullptr: not a language file
    } cases[] = {
        {"<TesterLanguage language=\"Česky %s\"></TesterLanguage>", "Česky %s (cs.lang)"},
        {"<TesterLanguage x=\"1\"></TesterLanguage>", nullptr},
        {"<testerlanguage language=\"x\"></testerlanguage>", nullptr},
        {"<Other language=\"x\"></Other>", nullptr},
    };
    for (const Case& c : cases)
    {
        CMemoryLanguageFile f;
        ASSERT_GT(f.Load(c.text), 0) << c.text;
        CDynString s;
        EXPECT_EQ(LanguageDisplayText(f, "cs.lang", s), c.display ? 1 : 0) << c.text;
        if (c.display) EXPECT_STREQ(s.GetString(), c.display);
    }
}

TEST(LanguageFile, PathsTakeOnlyPlainFileNames)
{
    CDynString s;
    ASSERT_EQ(LanguagePath(s, "C:\\Station", "cs.lang"), 1);
    EXPECT_STREQ(s.GetString(), "C:\\Station\\lang\\cs.lang");
    ASSERT_EQ(LanguagePath(s, "C:\\Station\\", "cs.lang"), 1);
    EXPECT_STREQ(s.GetString(), "C:\\Station\\lang\\cs.lang");
    ASSERT_EQ(LanguagePath(s, "", "cs.lang"), 1);
    EXPECT_STREQ(s.GetString(), "lang\\cs.lang");
    for (const char* bad : {"..\\cs.lang", "C:cs.lang", "a/b.lang", "..", ""})
        EXPECT_EQ(LanguagePath(s, "C:\\Station", bad), 0) << bad;
}

const char kQuillan[] =
    "<TesterLanguage language=\"x\">"
    "<Message><MessageItem ID=\"10\" text=\"ten\"/></Message>"
    "<Dialog><DialogItem ID=\"1008\" text=\"Select\"><ControlItem ID=\"32791\">"
    "<ControlItemText ID=\"1\" text=\"Settings\"/></ControlItem></DialogItem></Dialog>"
    "<FloatMenu><PopupMenu ID=\"1\"/><PopupMenu ID=\"0\" text=\"ctx\"/></FloatMenu>"
    "</TesterLanguage>";

TEST(LanguageLookup, StrictPathNeedsRootAndSection)
{
    CMemoryLanguageFile f;
    ASSERT_GT(f.Load(kQuillan), 0);
    ASSERT_EQ(FrameFindItem(&f, "Message", "MessageItem", 10, FRAME_PATH_STRICT), 1);
    EXPECT_STREQ(f.GetCurrentTagAttribute("text"), "ten");
    ASSERT_EQ(FrameFindItem(&f, "Dialog", "DialogItem", 1008, FRAME_PATH_STRICT), 1);
    ASSERT_EQ(FrameFindChildWithID(&f, "ControlItem", 32791), 1);
    ASSERT_EQ(FrameFindChildWithID(&f, "ControlItemText", 1), 1);
    EXPECT_STREQ(f.GetCurrentTagAttribute("text"), "Settings");
    EXPECT_EQ(FrameFindChildWithID(&f, "ControlItemText", 2), 0);
    EXPECT_STREQ(f.GetCurrentTagName(), "ControlItemText");  // back on the tag it searched from
    ASSERT_EQ(FrameFindItem(&f, "FloatMenu", "PopupMenu", 0, FRAME_PATH_STRICT), 1);
    EXPECT_STREQ(f.GetCurrentTagAttribute("text"), "ctx");
    EXPECT_EQ(FrameGoToSection(&f, "MainMenu", FRAME_PATH_STRICT), 0);
    EXPECT_EQ(FrameGoToSection(nullptr, "Message", FRAME_PATH_STRICT), 0);

    // Items straight under the root, or under another root: the tester
    // libraries still look at them, Quillan does not.
    for (const char* text : {"<TesterLanguage language=\"x\"><MessageItem ID=\"10\" text=\"ten\"/></TesterLanguage>",
                             "<Other><Message><MessageItem ID=\"10\" text=\"ten\"/></Message></Other>"})
    {
        CMemoryLanguageFile g;
        ASSERT_GT(g.Load(text), 0);
        EXPECT_EQ(FrameFindItem(&g, "Message", "MessageItem", 10, FRAME_PATH_STRICT), 0) << text;
        EXPECT_STREQ(FrameFindMessage(&g, 10), "ten") << text;
    }
}

}  // namespace

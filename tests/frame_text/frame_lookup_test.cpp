// Language-file lookups natively, under ASan and UBSan.
#include <gtest/gtest.h>

#include <string>

#include "testers/frame/framelookup.h"
#include "tests/frame_text/langtext.h"

namespace {

const char kFile[] =
    "<TesterLanguage language=\"English\">"
    "<Message><MessageItem ID=\"007\" text=\"seven\"/><MessageItem ID=\"x\" text=\"zero\"/>"
    "<MessageItem text=\"no id\"/><Note ID=\"1\" text=\"not an item\"/><MessageItem ID=\" -2\" "
    "text=\"minus\"/></Message>"
    "<Dialog><DialogItem ID=\"2001\" text=\"Port\"><ControlItem ID=\"32781\" text=\"Port:\"/></DialogItem>"
    "<DialogItem ID=\"2001\" text=\"later\"><ControlItem ID=\"32782\" text=\"later control\"/></DialogItem></Dialog>"
    "<MainMenu><PopupMenu ID=\"0\"><MenuItem ID=\"0\" tooltip=\"file menu\"/></PopupMenu>"
    "<PopupMenu ID=\"1\"><MenuItem ID=\"2\" tooltip=\"third test\"/></PopupMenu>"
    "<PopupMenu ID=\"1\"><MenuItem ID=\"3\" tooltip=\"second popup 1\"/></PopupMenu></MainMenu>"
    "</TesterLanguage>";

}  // namespace

TEST(FrameLookup, Messages)
{
    CMemoryLanguageFile f;
    ASSERT_GT(f.Load(kFile), 0);
    EXPECT_STREQ(FrameFindMessage(&f, 7), "seven");
    EXPECT_STREQ(FrameFindMessage(&f, 0), "zero");
    EXPECT_EQ(FrameFindMessage(&f, 1), nullptr);
    EXPECT_EQ(FrameFindMessage(&f, static_cast<unsigned int>(-2)), nullptr);  // identifiers are not negative
    EXPECT_EQ(FrameFindMessage(&f, 99), nullptr);
    EXPECT_EQ(FrameFindMessage(nullptr, 7), nullptr);
}

TEST(FrameLookup, DialogsAndControls)
{
    CMemoryLanguageFile f;
    ASSERT_GT(f.Load(kFile), 0);
    EXPECT_STREQ(FrameFindDialog(&f, 2001), "Port");
    EXPECT_STREQ(FrameFindControl(&f, 2001, 32781), "Port:");
    EXPECT_EQ(FrameFindControl(&f, 2001, 32782), nullptr);  // only the first item of the dialog
    EXPECT_EQ(FrameFindControl(&f, 2002, 32781), nullptr);
}

TEST(FrameLookup, Tooltips)
{
    CMemoryLanguageFile f;
    ASSERT_GT(f.Load(kFile), 0);
    EXPECT_STREQ(FrameFindTooltip(&f, 1, 2), "third test");
    EXPECT_EQ(FrameFindTooltip(&f, 1, 3), nullptr);
    EXPECT_STREQ(FrameFindTooltip(&f, 0, 0), "file menu");
    EXPECT_EQ(FrameFindTooltip(&f, 2, 0), nullptr);
}

TEST(FrameLookup, FirstChildSearchReturnsToItsStart)
{
    CMemoryLanguageFile f;
    ASSERT_GT(f.Load(kFile), 0);
    ASSERT_EQ(FrameGetTag(&f, XML_TAG_ROOT, "TesterLanguage"), 1);
    EXPECT_EQ(FrameGetTag(&f, XML_TAG_FIRST_CHILD, "Missing"), 0);
    EXPECT_STREQ(f.GetCurrentTagName(), "TesterLanguage");
    ASSERT_EQ(FrameGetTag(&f, XML_TAG_FIRST_CHILD, "Dialog"), 1);
    EXPECT_EQ(FrameGetTag(&f, XML_TAG_NEXT, "Message"), 0);  // it comes before
    EXPECT_STREQ(f.GetCurrentTagName(), "MainMenu");         // the last sibling
    EXPECT_EQ(FrameGetTag(&f, XML_TAG_ROOT, "Other"), 0);
}

TEST(FrameLookup, FilesOutsideTheDialectFindNothing)
{
    for (const char* text :
         {"", "<Other><Message><MessageItem ID=\"7\" text=\"x\"/></Message></Other>",
          "<TesterLanguage language=\"x\"><Message><MessageItem ID=\"7\" text=\"x\"></TesterLanguage>",
          "no xml at all"})
    {
        CMemoryLanguageFile f;
        f.Load(text);
        // A foreign root still has its items looked at (the file was chosen
        // by its name); what matters is that nothing breaks.
        FrameFindMessage(&f, 7);
        EXPECT_EQ(FrameFindDialog(&f, 2001), nullptr) << text;
        EXPECT_EQ(FrameFindTooltip(&f, 1, 0), nullptr) << text;
    }
}

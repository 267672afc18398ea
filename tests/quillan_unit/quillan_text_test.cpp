#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "app/quillan/logtext.h"
#include "app/quillan/pathjoin.h"
#include "app/quillan/texts.h"

namespace {

struct SubstituteCase
{
    const char* text;
    const char* value;
    const char* expected;
};

TEST(QuillanTexts, FirstPlaceholderIsReplacedLiterally)
{
    const SubstituteCase cases[] = {
        {"This test is not supported for %s", "Základní testy", "This test is not supported for Základní testy"},
        {"no placeholder", "X", "no placeholder"},
        {"%s twice %s", "A", "A twice %s"},
        {"%d %n %x then %s", "B", "%d %n %x then B"},    // other conversions stay as text
        {"value %s end", "%s%n%d", "value %s%n%d end"},  // the value is text, never a format
        {"%s", NULL, ""},
        {"", "X", ""},
        {"trailing %", "X", "trailing %"},
    };
    for (const SubstituteCase& c : cases)
    {
        CDynString out;
        ASSERT_EQ(1, SubstituteFirst(out, c.text, c.value)) << c.text;
        EXPECT_STREQ(c.expected, out.GetString() ? out.GetString() : "") << c.text;
    }
}

TEST(QuillanTexts, BuiltInTextsOfTheRoad)
{
    EXPECT_STREQ("Product identification failed!", BuiltInMessage(10));
    EXPECT_STREQ("Any available library does not support test of %s", BuiltInMessage(12));
    EXPECT_STREQ("", BuiltInMessage(6));
    EXPECT_STREQ("Tester selection (F1 - help)", BuiltInDialogName(1008));
    EXPECT_STREQ("Red - errors etc.", BuiltInControlText(1010, 33814));
    EXPECT_STREQ("", BuiltInControlText(1010, 1));
    EXPECT_STREQ("Settings", BuiltInColumnTitle(1008, 32791, 1));
    EXPECT_STREQ("", BuiltInColumnTitle(1008, 32791, 2));
}

TEST(QuillanPaths, OneBackslashBetweenFolderAndName)
{
    const SubstituteCase cases[] = {
        {"C:\\Station", "Tester.hlp", "C:\\Station\\Tester.hlp"},
        {"C:\\", "Tester.hlp", "C:\\Tester.hlp"},  // the start folder at a drive root
        {"\\\\server\\share\\", "Version.exe", "\\\\server\\share\\Version.exe"},
        {"Z:/work/", "setting.ini", "Z:/work/setting.ini"},
        {"C:\\Station", "*.test", "C:\\Station\\*.test"},
        {"", "Tester.hlp", "Tester.hlp"},
    };
    for (const SubstituteCase& c : cases)
    {
        CDynString out;
        ASSERT_EQ(1, JoinPath(out, c.text, c.value)) << c.text;
        EXPECT_STREQ(c.expected, out.GetString()) << c.text;
    }
    CDynString out;
    EXPECT_EQ(0, JoinPath(out, nullptr, "x"));
    EXPECT_EQ(0, JoinPath(out, "C:\\", nullptr));
}

TEST(QuillanLog, RowClasses)
{
    EXPECT_EQ((unsigned)LOG_FILTER_BLACK, LogRowClass(0x70));
    EXPECT_EQ((unsigned)LOG_FILTER_RED, LogRowClass(0x71));
    EXPECT_EQ((unsigned)LOG_FILTER_GREEN, LogRowClass(0x72));
    EXPECT_EQ((unsigned)LOG_FILTER_BLUE, LogRowClass(0x74));
    EXPECT_EQ((unsigned)LOG_FILTER_OTHERS, LogRowClass(0x75));
    EXPECT_EQ((unsigned)LOG_FILTER_OTHERS, LogRowClass(0x17));
}

// Rows as the screen buffer keeps them: 256 characters, a line feed, NUL.
class FakeRows : public CLogRows
{
public:
    void Add(const char* text, unsigned char color)
    {
        std::string row(text);
        row.resize(LOG_COLUMNS, ' ');
        row += '\n';
        m_Rows.push_back(row);
        m_Colors.push_back(color);
    }
    int nMaxRow = -1;
    int GetMaxRow() override { return nMaxRow >= 0 ? nMaxRow : (int)m_Rows.size() - 1; }
    const char* GetRow(int r) override
    {
        EXPECT_GE(r, 0);
        EXPECT_LT(r, LOG_ROWS);  // never past the buffer's last row
        if (r < (int)m_Rows.size()) return m_Rows[r].c_str();
        return m_Blank.c_str();
    }
    unsigned char GetRowColor(int r) override { return r < (int)m_Colors.size() ? m_Colors[r] : 0x70; }

private:
    std::vector<std::string> m_Rows;
    std::vector<unsigned char> m_Colors;
    std::string m_Blank = std::string(LOG_COLUMNS, ' ') + "\n";
};

const char kTrailer[] = "\r\n\r\nVytvořeno aplikací Quillan [07-03-2026  09:05:01]\r\n";

std::string Build(CLogRows& rows, unsigned int filter)
{
    CDynString out;
    EXPECT_EQ(1, BuildLogText(rows, filter, 7, 3, 2026, 9, 5, 1, out));
    return out.GetString() ? out.GetString() : "";
}

TEST(QuillanLog, FilterKeepsOnlyChosenClasses)
{
    FakeRows rows;
    rows.Add("", 0x70);
    rows.Add("Test start:", 0x70);
    rows.Add("    read error\t ", 0x71);
    rows.Add("OK", 0x72);
    rows.Add("", 0x70);  // the row the cursor stands on (GetMaxRow)
    rows.nMaxRow = 4;
    EXPECT_EQ("    read error\r\n" + std::string(kTrailer), Build(rows, LOG_FILTER_RED));
    EXPECT_EQ("\r\nTest start:\r\n    read error\r\nOK\r\n\r\n" + std::string(kTrailer), Build(rows, LOG_FILTER_ALL));
    EXPECT_EQ(std::string(kTrailer), Build(rows, 0));
}

TEST(QuillanLog, EmptyLogGivesOneEmptyLine)
{
    FakeRows rows;
    rows.nMaxRow = 0;
    EXPECT_EQ("\r\n" + std::string(kTrailer), Build(rows, LOG_FILTER_ALL));
}

TEST(QuillanLog, ScrolledBufferStopsAtItsLastRow)
{
    FakeRows rows;
    for (int i = 0; i < LOG_ROWS; ++i) rows.Add("x", 0x70);
    rows.nMaxRow = LOG_ROWS;  // one more than the last row written
    std::string text = Build(rows, LOG_FILTER_ALL);
    size_t lines = 0;
    for (size_t p = text.find("x\r\n"); p != std::string::npos; p = text.find("x\r\n", p + 1)) ++lines;
    EXPECT_EQ((size_t)LOG_ROWS, lines);
    EXPECT_EQ(LOG_ROWS - 1, LogLastRow(LOG_ROWS));
}

TEST(QuillanLog, PageCount)
{
    EXPECT_EQ(1, LogPageCount(0, 50));  // an empty log prints one page
    EXPECT_EQ(1, LogPageCount(49, 50));
    EXPECT_EQ(2, LogPageCount(50, 50));
    EXPECT_EQ(100, LogPageCount(LOG_ROWS, 50));
    EXPECT_EQ(11, LogPageCount(10, 0));  // at least one line a page
}

TEST(QuillanLog, FullRowIsKeptWhole)
{
    FakeRows rows;
    std::string full(LOG_COLUMNS, 'A');
    rows.Add(full.c_str(), 0x75);
    rows.nMaxRow = 0;
    EXPECT_EQ(full + "\r\n" + kTrailer, Build(rows, LOG_FILTER_OTHERS));
}

}  // namespace

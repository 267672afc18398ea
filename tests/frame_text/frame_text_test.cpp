// The frames' text helpers natively, under ASan and UBSan.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "testers/frame/frametables.h"
#include "testers/frame/frametext.h"

TEST(FrameText, SubstituteReplacesOnlyTheFirstPlaceholderLiterally)
{
    struct Case
    {
        const char* text;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Terminal - %s", "terminal tester", "Terminal - terminal tester"},
        {"%s%s", "a", "a%s"},
        {"%d%n%x %s", "%s%n", "%d%n%x %s%n"},
        {"%", "v", "%"},
        {"ends in %", "v", "ends in %"},
        {"", "v", ""},
        {"%s", "", ""},
        {"%s", nullptr, ""},
        {nullptr, "v", ""},
    };
    for (const Case& c : cases)
    {
        CDynString s("old text");
        EXPECT_EQ(FrameSubstitute(s, c.text, c.value), 1);
        EXPECT_STREQ(s.GetString(), c.expected) << (c.text ? c.text : "(null)");
    }
}

TEST(FrameText, SubstituteMayReadItsOwnOutput)
{
    CDynString s("value %s and more");
    ASSERT_EQ(FrameSubstitute(s, s.GetString(), s.GetString()), 1);
    EXPECT_STREQ(s.GetString(), "value value %s and more and more");
}

TEST(FrameText, SubstituteOfALongText)
{
    std::string big(100000, 'x');
    CDynString s;
    ASSERT_EQ(FrameSubstitute(s, ("[%s]" + big).c_str(), big.c_str()), 1);
    EXPECT_EQ(s.GetLength(), 2 + 2 * 100000);
}

TEST(FrameText, PlainFileNames)
{
    for (const char* ok : {"cs.lang", "English.lang", "a b.lang", "...lang",
                           "\xC8"
                           "esky.lang"})
        EXPECT_EQ(FrameIsPlainFileName(ok), 1) << ok;
    for (const char* bad : {"", ".", "..", "..\\x.lang", "../x.lang", "lang\\cs.lang", "C:cs.lang", "C:\\cs.lang",
                            "\\\\server\\share\\x", "a\tb", "a\nb"})
        EXPECT_EQ(FrameIsPlainFileName(bad), 0) << bad;
    EXPECT_EQ(FrameIsPlainFileName(nullptr), 0);
}

TEST(FrameText, DecimalIdentifiers)
{
    struct Case
    {
        const char* text;
        long long value;
    } cases[] = {
        {"7", 7},
        {"007", 7},
        {"  12", 12},
        {"\t-3", -3},
        {"+4", 4},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"4294967295", INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameReadDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(FrameReadDecimal(nullptr), 0);
}

TEST(FrameText, EqualNoCaseWorksOnUnsignedBytes)
{
    EXPECT_EQ(FrameEqualNoCase("vork-01", "VORK-01"), 1);
    EXPECT_EQ(FrameEqualNoCase("VORK-01", "VORK-02"), 0);
    EXPECT_EQ(FrameEqualNoCase("VORK", "VORK-01"), 0);
    EXPECT_EQ(FrameEqualNoCase("", ""), 1);
    // Bytes from 0x80 up (CP1250 letters) are compared, never used as
    // negative indices.
    EXPECT_EQ(FrameEqualNoCase("komunik\xE1tor", "KOMUNIK\xE1TOR"), 1);
    EXPECT_EQ(FrameEqualNoCase("\xFF\x80", "\xFF\x80"), 1);
    EXPECT_EQ(FrameEqualNoCase("\xFF", "\xFE"), 0);
    EXPECT_EQ(FrameEqualNoCase(nullptr, "a"), 0);
    EXPECT_EQ(FrameEqualNoCase("a", nullptr), 0);
}

// The native build maps code page 1250: the Czech letters match their
// capitals, and a byte that is no letter matches only itself.
TEST(FrameText, EqualNoCaseMapsCp1250Letters)
{
    EXPECT_EQ(FrameEqualNoCase("komunik\xE1tor", "KOMUNIK\xC1TOR"), 1);              // á Á
    EXPECT_EQ(FrameEqualNoCase("\x9E\xE8\xF8\xEC\xF9", "\x8E\xC8\xD8\xCC\xD9"), 1);  // žčřěů
    EXPECT_EQ(FrameEqualNoCase("\xF7", "\xD7"), 0);                                  // ÷ is no letter
    EXPECT_EQ(FrameEqualNoCase("\xDF", "\xDF"), 1);                                  // ß has no capital of its own
    EXPECT_EQ(FrameCp1250ToUpper(0xFF), 0xFF);
}

namespace {

const char* const kTableSupported[] = {"MODULE-1", "MODULE-1A", "MODULE-1B"};
const _TESTER_TEXT kTableMessages[] = {{20, "first"}, {21, "second"}};
const _TESTER_TEXT kTableDialogs[] = {{2000, "dialog"}};
const _TESTER_CONTROL_TEXT kTableControls[] = {{2000, 1, "OK"}, {2000, 2, "Cancel"}, {2000, 3, "Back"}, {2000, 4, "x"}};

// Every field a value of its own, so a field written to its neighbour shows;
// each table beside the same table written out field by field.
constexpr _TEST_FRAME_TABLE kTable =
    FrameTestTable("MODULE-1", TEST_CHECK_TABLE, FrameSupported(kTableSupported), "description", {20, 41, 2000, 2003},
                   FrameTexts(kTableMessages, kTableDialogs, kTableControls));
constexpr _TEST_FRAME_TABLE kTableWritten = {
    "MODULE-1",
    TEST_CHECK_TABLE,
    kTableSupported,
    3,
    "description",
    20,
    41,
    2000,
    2003,
    {kTableMessages, 2, kTableDialogs, 1, kTableControls, 4, nullptr, 0},
};
constexpr _TEST_FRAME_TABLE kMessagesOnly = FrameTestTable("MODULE-2", TEST_CHECK_NAME_OR_UNKNOWN, kFrameNoSupported,
                                                           nullptr, {0, 0, 0, 0}, FrameTexts(kTableMessages));
constexpr _TEST_FRAME_TABLE kMessagesOnlyWritten = {
    "MODULE-2", TEST_CHECK_NAME_OR_UNKNOWN,
    nullptr,    0,
    nullptr,    0,
    0,          0,
    0,          {kTableMessages, 2, nullptr, 0, nullptr, 0, nullptr, 0},
};

void ExpectSameTable(const _TEST_FRAME_TABLE& a, const _TEST_FRAME_TABLE& b)
{
    EXPECT_EQ(a.pModuleName, b.pModuleName);
    EXPECT_EQ(a.nCheck, b.nCheck);
    EXPECT_EQ(a.pSupported, b.pSupported);
    EXPECT_EQ(a.nSupported, b.nSupported);
    EXPECT_EQ(a.pExtendedInfo, b.pExtendedInfo);
    EXPECT_EQ(a.nFirstMessage, b.nFirstMessage);
    EXPECT_EQ(a.nLastMessage, b.nLastMessage);
    EXPECT_EQ(a.nFirstDialog, b.nFirstDialog);
    EXPECT_EQ(a.nLastDialog, b.nLastDialog);
    EXPECT_EQ(a.sTexts.pMessages, b.sTexts.pMessages);
    EXPECT_EQ(a.sTexts.nMessages, b.sTexts.nMessages);
    EXPECT_EQ(a.sTexts.pDialogs, b.sTexts.pDialogs);
    EXPECT_EQ(a.sTexts.nDialogs, b.sTexts.nDialogs);
    EXPECT_EQ(a.sTexts.pControls, b.sTexts.pControls);
    EXPECT_EQ(a.sTexts.nControls, b.sTexts.nControls);
    EXPECT_EQ(a.sTexts.pTooltips, b.sTexts.pTooltips);
    EXPECT_EQ(a.sTexts.nTooltips, b.sTexts.nTooltips);
}

}  // namespace

TEST(FrameTable, TestTableTakesEachPartToItsFieldAndTheCountsFromTheArrays)
{
    // A constant expression: the table is filled before any constructor runs.
    static_assert(kTable.nSupported == 3 && kTable.sTexts.nControls == 4, "counts from the arrays");

    {
        SCOPED_TRACE("messages, dialogs and controls");
        ExpectSameTable(kTable, kTableWritten);
    }
    {
        SCOPED_TRACE("messages only");
        ExpectSameTable(kMessagesOnly, kMessagesOnlyWritten);
    }
}

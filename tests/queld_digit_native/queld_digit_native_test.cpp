// The ASCII digit kits' commands, test string and layout (digit_text.h).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "testers/queld/common/queld_field.h"
#include "testers/queld/digitkit/digit_text.h"
#include "testers/serialascii/ascii_protocol.h"

// The test string cut to the display: every character but "." a digit, a
// point right after the last digit kept.
TEST(QueldDigitText, FitDigits)
{
    const struct
    {
        const char* text;
        int digits, kept;
    } cases[] = {
        {"1234123412341234", 4, 4},
        {" . . . . . . . .", 4, 8},
        {"1.23.4.56", 4, 7},
        {"1.2", 4, 3},
        {"12345", 5, 5},
        {"123456", 16, 6},
        {"", 4, 0},
        {"....", 2, 4},
        {"1234.5", 4, 5},
        {"8.8.8.8.8.", 1, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.kept, QueldFitDigits(c.text, c.digits)) << c.text << " " << c.digits;
    EXPECT_TRUE(QueldDigitLeadingPoint(".5"));
    EXPECT_FALSE(QueldDigitLeadingPoint("5."));
}

// Commands: right-aligned text, raw segments, the address as two
// upper-case hexadecimal digits.
TEST(QueldDigitText, Commands)
{
    CDynString s;
    ASSERT_TRUE(QueldShowText(s, 5, 4, "1.2"));
    EXPECT_STREQ("\"05T  1.2\r", s.GetString());
    ASSERT_TRUE(QueldShowText(s, 0xAB, 2, "12"));
    EXPECT_STREQ("\"ABT12\r", s.GetString());
    ASSERT_TRUE(QueldDigitCommand(s, 1, 'J', "F"));
    EXPECT_STREQ("\"01JF\r", s.GetString());
    ASSERT_TRUE(QueldDigitCommand(s, 255, 'I', ""));
    EXPECT_STREQ("\"FFI\r", s.GetString());
    ASSERT_TRUE(QueldRepeat(s, " .", 3));
    EXPECT_STREQ(" . . .", s.GetString());

    // The equivalent message: the table's characters where it knows the
    // code, the point after its digit; the checksum over that text.
    const unsigned char segments[] = {0x80, 0x60, 0x61, 0x00};
    ASSERT_TRUE(QueldRawSegments(s, 1, segments, 4));
    EXPECT_STREQ("\"01T\\80\\60\\61\\00\r", s.GetString());
    for (int i = 0; i < 4; ++i) AsciiReplaceSegments(&s);
    EXPECT_STREQ("\"01T\\8011. \r", s.GetString());
    CDynString scratch;
    ASSERT_EQ(1, AsciiAppendCRC(&s, 1, scratch));
    unsigned sum = 0;
    for (const char* p = "\"01T\\8011. "; *p; ++p) sum += static_cast<unsigned char>(*p);
    char digits[3];
    snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
    EXPECT_EQ(std::string("\"01T\\8011. ") + digits + "\r", s.GetString());
}

// A typed text loses what would end the upload, start a record or be a
// control character; the rest stays in its order.
TEST(QueldDigitText, StripText)
{
    const struct
    {
        const char* in;
        const char* out;
        int removed;
    } cases[] = {
        {"12.34", "12.34", 0},   {"1!2", "12", 1},
        {"\"05T9\r", "05T9", 2}, {"a?b*c%d$e^f", "abcdef", 5},
        {"x\ny\tz", "xyz", 2},   {"-- A.b --", "-- A.b --", 0},
        {"\x7F\x01", "", 2},     {"\xE8\xED", "\xE8\xED", 0},
    };
    for (const auto& c : cases)
    {
        char text[32];
        snprintf(text, sizeof text, "%s", c.in);
        EXPECT_EQ(c.removed, QueldStripText(text)) << c.in;
        EXPECT_STREQ(c.out, text) << c.in;
    }
}

// After a mended text goes back into its field the caret stays behind
// what the operator had typed: the place counts the kept characters before
// it (typing "1!2*3?4$^%" one character at a time keeps "1234" in order).
TEST(QueldDigitText, CaretOnTheKeptText)
{
    const struct
    {
        const char* old;
        int at;
        int kept;
    } cases[] = {
        {"1!", 2, 1},       {"1!2*3?4$^%", 10, 4}, {"1!2*3?4$^%", 3, 2}, {"12!34", 3, 2},
        {"!1234", 1, 0},    {"12.34", 5, 5},       {".5", 1, 0},         {"", 0, 0},
        {"1.23.4.56", 9, 7},  // cut to the display: the caret at the kept end
        {"1.23.4.56", 2, 2},  // a caret before the cut stays
    };
    for (const auto& c : cases)
    {
        char text[32];
        snprintf(text, sizeof text, "%s", c.old);
        QueldStripText(text);
        if (text[0] == '.') memmove(text, text + 1, strlen(text));
        const int fit = QueldFitDigits(text, 4);
        text[fit] = 0;
        EXPECT_EQ(c.kept, QueldKeptPlace(c.old, text, c.at)) << c.old << " at " << c.at;
    }
    // Typed one by one, each character at the caret, each refused one taken
    // out again at once.
    std::string field;
    int caret = 0;
    for (char c : std::string("1!2*3?4$^%"))
    {
        const std::string typed = field.substr(0, caret) + c + field.substr(caret);
        char text[32];
        snprintf(text, sizeof text, "%s", typed.c_str());
        QueldStripText(text);
        caret = QueldKeptPlace(typed.c_str(), text, caret + 1);
        field = text;
    }
    EXPECT_EQ("1234", field);
    EXPECT_EQ(4, caret);
    EXPECT_EQ(0, QueldKeptPlace(nullptr, "", 3));
}

// The manual digits: one row, or rows of four filled from the last digit
// backwards; large digits up to 8, small ones above; the dialog around them.
TEST(QueldDigitText, ManualLayout)
{
    const struct
    {
        int digits, rows, i;
        QueldDigitRect r;
    } cases[] = {
        {4, 0, 0, {10, 50, 85, 180}},   {4, 0, 3, {280, 50, 85, 180}}, {16, 0, 15, {910, 50, 55, 110}},
        {6, 1, 0, {190, 50, 85, 180}},  {6, 1, 1, {280, 50, 85, 180}}, {6, 1, 2, {10, 235, 85, 180}},
        {6, 1, 5, {280, 235, 85, 180}}, {12, 1, 0, {10, 50, 55, 110}}, {12, 1, 11, {190, 280, 55, 110}},
        {4, 1, 0, {10, 50, 85, 180}},
    };
    for (const auto& c : cases)
    {
        const QueldDigitRect r = QueldManualDigit(c.i, c.digits, c.rows);
        EXPECT_EQ(c.r.left, r.left) << c.digits << "/" << c.rows << "/" << c.i;
        EXPECT_EQ(c.r.top, r.top) << c.digits << "/" << c.rows << "/" << c.i;
        EXPECT_EQ(c.r.width, r.width);
        EXPECT_EQ(c.r.height, r.height);
    }
    const struct
    {
        int digits, rows, width, height;
    } sizes[] = {{1, 0, 295, 310}, {4, 0, 385, 310}, {16, 0, 985, 240}, {4, 1, 385, 270}, {12, 1, 430, 430}};
    for (const auto& s : sizes)
    {
        int w = 0, h = 0;
        QueldManualSize(s.digits, s.rows, &w, &h);
        EXPECT_EQ(s.width, w) << s.digits << "/" << s.rows;
        EXPECT_EQ(s.height, h) << s.digits << "/" << s.rows;
    }
}

// The /T kits' shared protocol natively: the Rask command, the speeds, the
// status answer, the bargraph's moving light and the test string's
// characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testers/queld/rask/rask_protocol.h"

TEST(RaskProtocol, CommandAndSpeeds)
{
    CDynString s(4);
    struct
    {
        int count, speed;
        const char* text;
    } kCases[] = {{0, 9, "%0000000900\r"}, {5, 6, "%0005000600\r"}, {16, 8, "%0000000800\r"}, {15, 1, "%000F000100\r"}};
    for (const auto& c : kCases)
    {
        ASSERT_EQ(1, RaskSystemCommand(s, c.count, c.speed));
        EXPECT_STREQ(c.text, s.GetString());
    }
    EXPECT_EQ(300, RaskBaudOfCode(1));
    EXPECT_EQ(38400, RaskBaudOfCode(8));
    EXPECT_EQ(57600, RaskBaudOfCode(9));
    for (int code : {0, 10, -1, 255}) EXPECT_EQ(2400, RaskBaudOfCode(code)) << code;
    EXPECT_STREQ("300", RaskSpeedText(0));
    EXPECT_STREQ("57600", RaskSpeedText(8));
    EXPECT_EQ(nullptr, RaskSpeedText(9));
}

TEST(RaskProtocol, StatusAnswer)
{
    _RASK_STATUS s;
    const unsigned char reset[] = {0x03, 7, 255}, quiet[] = {0x20, 0, 0}, error[] = {0x13, 0, 0};
    ASSERT_EQ(1, RaskReadStatus(reset, 3, &s));
    EXPECT_TRUE(s.bReset);
    EXPECT_FALSE(s.bError);
    EXPECT_EQ(1, s.bInput1);
    EXPECT_EQ(1, s.bInput2);
    EXPECT_EQ(7, s.nCounter1);
    EXPECT_EQ(255, s.nCounter2);
    ASSERT_EQ(1, RaskReadStatus(quiet, 3, &s));
    EXPECT_FALSE(s.bReset);
    ASSERT_EQ(1, RaskReadStatus(error, 3, &s));
    EXPECT_TRUE(s.bError);
    EXPECT_EQ(0, RaskReadStatus(reset, 2, &s));
    EXPECT_EQ(0, RaskReadStatus(nullptr, 3, &s));
}

// One cycle of 45 frames: the column grows from (01 00 00) to (FF FF 7F),
// a dot walks from segment 1 to 24, then the column again.
TEST(RaskProtocol, MovingLight)
{
    _RASK_LIGHT l;
    RaskLightStart(&l);
    std::vector<std::string> frames;
    for (int i = 0; i < 46; ++i)
    {
        char b[8];
        snprintf(b, sizeof b, "%02X%02X%02X", l.b[0], l.b[1], l.b[2]);
        frames.push_back(b);
        RaskLightAdvance(&l);
    }
    EXPECT_EQ("010000", frames[0]);
    EXPECT_EQ("030000", frames[1]);
    EXPECT_EQ("070000", frames[2]);
    EXPECT_EQ("7F0000", frames[6]);
    EXPECT_EQ("FF0100", frames[7]);
    EXPECT_EQ("FFFF7F", frames[20]);
    EXPECT_EQ("010000", frames[21]);
    EXPECT_EQ("020000", frames[22]);
    EXPECT_EQ("000100", frames[29]);
    EXPECT_EQ("000080", frames[44]);
    EXPECT_EQ("010000", frames[45]);
    EXPECT_EQ(0, l.bDot);
}

// The configuration reader's check of a file's bytes: up to 255 bytes and
// no zero byte, which would cut the text.
TEST(RaskProtocol, FileBytes)
{
    const std::string kMax(255, 'x'), kLonger(256, 'x'), kZero("%00000A0400\r\0!", 14);
    const struct
    {
        const std::string& bytes;
        int ok;
    } cases[] = {{kMax, 1}, {kLonger, 0}, {kZero, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.ok, RaskFileBytesOk(c.bytes.data(), c.bytes.size())) << c.bytes.size();
    EXPECT_EQ(1, RaskFileBytesOk("", 0));
    EXPECT_EQ(1, RaskFileBytesOk(nullptr, 0)) << "an empty file";
}

TEST(RaskProtocol, TestStringCharacters)
{
    for (int c : {0xFF, 0x0D, 0x0A, 0x00, 0x1B, 0x7F})
        EXPECT_FALSE(RaskTextCharAllowed(static_cast<unsigned char>(c))) << c;
    for (int c : {0x20, 0x31, 0x2E, 0x7A, 0x9A, 0xFE})
        EXPECT_TRUE(RaskTextCharAllowed(static_cast<unsigned char>(c))) << c;
}

// Each value goes to the first mark of its own kind that is left, so a
// language text may put the parity before the numbers.
TEST(RaskProtocol, Placeholders)
{
    CDynString s;
    const _RASK_FIELD v[] = {{"%d", "5"}, {"%d", "57600"}, {"%s", "sudá (EVEN)"}};
    struct
    {
        const char* text;
        int n;
        const char* out;
    } kCases[] = {
        {"configuration: address %d; %d Bd, parita %s", 3, "configuration: address 5; 57600 Bd, parita sudá (EVEN)"},
        {"parita %s, %d Bd, adresa %d", 3, "parita sudá (EVEN), 5 Bd, adresa 57600"},
        {"%s then %d", 3, "sudá (EVEN) then 5"},
        {"%s%d%d", 3, "sudá (EVEN)557600"},
        {"only %d here, %x stays", 3, "only 5 here, %x stays"},
        {"%d %d %d", 3, "5 57600 %d"},
        {"%s %s", 3, "sudá (EVEN) %s"},
        {"none", 3, "none"},
        {"", 3, ""},
        {"%d", 0, "%d"},
    };
    for (const auto& c : kCases)
    {
        ASSERT_EQ(1, RaskFill(s, c.text, v, c.n));
        EXPECT_STREQ(c.out, s.GetString()) << c.text;
    }
    const _RASK_FIELD tricky[] = {{"%d", "%s%d"}, {"%s", "x"}, {"%d", "y"}};
    ASSERT_EQ(1, RaskFill(s, "a %d b %s c %d", tricky, 3));
    EXPECT_STREQ("a %s%d b x c y", s.GetString()) << "a value is not filled again";
    ASSERT_EQ(1, RaskFill(s, nullptr, v, 3));
    EXPECT_STREQ("", s.GetString());
}

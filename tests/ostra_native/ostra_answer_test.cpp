// Reading the Ostra boards' answers, the ping address and the mouse reports.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "testers/ostra/rig/ostra_answer.h"

namespace {

// An answer as the port server delivers it: command word, status, count,
// data, two CRC bytes (their value does not matter here).
std::vector<unsigned char> Answer(unsigned char status, std::vector<unsigned char> data, int count = -1)
{
    std::vector<unsigned char> a = {0x04, 0x00, status, static_cast<unsigned char>(count < 0 ? data.size() : count)};
    a.insert(a.end(), data.begin(), data.end());
    a.push_back(0x00);
    a.push_back(0x00);
    return a;
}

}  // namespace

TEST(OstraAnswer, Judge)
{
    auto ack = Answer(0x06, {});
    auto nak = Answer(0x15, {});
    auto odd = Answer(0x00, {});
    EXPECT_EQ(1, OstraJudgeAnswer(6, ack.data()));
    EXPECT_EQ(-1, OstraJudgeAnswer(6, nak.data()));
    EXPECT_EQ(-1, OstraJudgeAnswer(6, odd.data()));
    EXPECT_EQ(0, OstraJudgeAnswer(0, ack.data()));
    EXPECT_EQ(0, OstraJudgeAnswer(-2, ack.data()));
    EXPECT_EQ(0, OstraJudgeAnswer(5, ack.data()));
    EXPECT_EQ(0, OstraJudgeAnswer(6, nullptr));
}

TEST(OstraAnswer, HandleNeedsFourDataBytesAndIsUnsigned)
{
    struct Case
    {
        std::vector<unsigned char> a;
        int len;
        int ok;
        unsigned int handle;
    };
    const Case cases[] = {
        {Answer(0x06, {0x04, 0x03, 0x02, 0x01}), 10, 1, 0x01020304u},
        {Answer(0x06, {0x10, 0x00, 0x00, 0x80}), 10, 1, 0x80000010u},  // not negative
        {Answer(0x06, {0xFF, 0xFF, 0xFF, 0xFF}), 10, 1, 0xFFFFFFFFu},
        {Answer(0x06, {0x01, 0x02}), 8, 0, 0},               // short answer
        {Answer(0x06, {0x01, 0x02}, 4), 8, 0, 0},            // count lies
        {Answer(0x06, {0x01, 0x02, 0x03, 0x04}), 9, 0, 0},   // cut delivery
        {Answer(0x06, {0x00, 0x00, 0x00, 0x00}), 10, 0, 0},  // no handle
    };
    for (const Case& c : cases)
    {
        unsigned int h = 0;
        EXPECT_EQ(c.ok, OstraReadHandle(c.len, c.a.data(), &h));
        EXPECT_EQ(c.handle, h);
    }
}

TEST(OstraAnswer, AddressStopsAtTheEndOfTheText)
{
    struct Case
    {
        const char* text;
        unsigned char a[4];
    };
    const Case cases[] = {
        {"192.168.1.10", {192, 168, 1, 10}},
        {"10.0.0.300", {10, 0, 0, 44}},  // low 8 bits
        {"1.2", {1, 2, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"7", {7, 0, 0, 0}},
        {"99999999999999999999.1.1.1", {0xFF, 1, 1, 1}},
    };
    for (const Case& c : cases)
    {
        // The text is copied to a buffer of its exact size, so that reading
        // past its end shows under the address sanitizer.
        std::vector<char> buf(c.text, c.text + strlen(c.text) + 1);
        unsigned char a[4] = {0xAA, 0xAA, 0xAA, 0xAA};
        OstraParseAddress(buf.data(), a);
        EXPECT_EQ(0, memcmp(a, c.a, 4)) << c.text;
    }
    unsigned char a[4];
    OstraParseAddress(nullptr, a);
    EXPECT_EQ(0, a[0] | a[1] | a[2] | a[3]);
}

TEST(OstraAnswer, MouseReports)
{
    int dx = 0, dy = 0;
    auto move = Answer(0x06, {0x18, 0xFC, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00});
    EXPECT_EQ(OSTRA_MOUSE_MOVE, OstraParseMouseReport(14, move.data(), &dx, &dy));
    EXPECT_EQ(-1000, dx);
    EXPECT_EQ(5, dy);
    auto click = Answer(0x06, {0x01});
    EXPECT_EQ(OSTRA_MOUSE_CLICK, OstraParseMouseReport(7, click.data(), &dx, &dy));
    const std::vector<unsigned char> others[] = {
        Answer(0x15, {0x01}),       Answer(0x06, {0x02}),
        Answer(0x06, {0x01, 0x00}), Answer(0x15, {1, 0, 0, 0, 1, 0, 0, 0}),
        Answer(0x06, {1, 2, 3}),    Answer(0x06, {0x01}, 8),
    };
    for (const auto& o : others)
        EXPECT_EQ(OSTRA_MOUSE_OTHER, OstraParseMouseReport(static_cast<int>(o.size()), o.data(), &dx, &dy));
}

TEST(OstraAnswer, CursorMarginsAndRegions)
{
    int x = 200, y = 150;
    OstraMoveCursor(&x, &y, -1000, -1000, 450, 330);
    EXPECT_EQ(11, x);
    EXPECT_EQ(60, y);
    OstraMoveCursor(&x, &y, INT_MAX, INT_MAX, 450, 330);
    EXPECT_EQ(439, x);
    EXPECT_EQ(270, y);
    OstraMoveCursor(&x, &y, INT_MIN, INT_MIN, 450, 330);
    EXPECT_EQ(11, x);
    const struct
    {
        int x, y, region;
    } hits[] = {
        {40, 70, 0},   {41, 70, 1},   {99, 99, 1},   {100, 70, 0},  {70, 40, 0},
        {341, 201, 2}, {400, 230, 0}, {370, 260, 0}, {370, 259, 2},
    };
    for (const auto& h : hits) EXPECT_EQ(h.region, OstraMouseRegion(h.x, h.y)) << h.x << "," << h.y;
}

TEST(OstraAnswer, MultiplexerSetting)
{
    const int defaults[4] = {1, 2, 1, 2};
    const int firstOff[4] = {0, 2, 2, 2};
    const int example[4] = {1, 2, 0, 0};
    EXPECT_EQ(0xAF, OstraMultiplexerSetting(defaults));
    EXPECT_EQ(0xEE, OstraMultiplexerSetting(firstOff));
    EXPECT_EQ(0x23, OstraMultiplexerSetting(example));
}

TEST(OstraAnswer, ReplaceFirstIsLiteral)
{
    char out[32];
    EXPECT_STREQ("port COM3 connection error",
                 OstraReplaceFirst(out, sizeof out, "port %s connection error", "%s", "COM3"));
    EXPECT_STREQ("a %n %s b", OstraReplaceFirst(out, sizeof out, "a %s %s b", "%s", "%n"));
    EXPECT_STREQ("wake-up at 12.3 s", OstraReplaceFirst(out, sizeof out, "wake-up at %2.1f s", "%2.1f", "12.3"));
    EXPECT_STREQ("no marker", OstraReplaceFirst(out, sizeof out, "no marker", "%s", "x"));
    EXPECT_STREQ("0123456", OstraReplaceFirst(out, 8, "0123456789", "%s", "x"));
    EXPECT_STREQ("", OstraReplaceFirst(out, sizeof out, nullptr, "%s", "x"));
}

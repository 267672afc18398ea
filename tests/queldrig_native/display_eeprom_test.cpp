// The QUELD configuration model natively under the sanitizers: one table of
// texts with the walk's result and what the accepted records set, and the
// Rask-ID walk.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "testers/queld/queldrig/display_eeprom.h"

namespace {

// A record with its checksum digits: the low byte of the sum of every
// character before them.
std::string Cs(const std::string& record)
{
    unsigned sum = 0;
    for (unsigned char c : record) sum += c;
    char d[3];
    snprintf(d, sizeof d, "%02X", sum & 0xFF);
    return record + d;
}

struct Case
{
    const char* name;
    unsigned char address, count;  // SetInitParam before the walk
    int checksum;
    std::string text;
    int result;
    std::function<void(CDisplayEEPROM&)> check;
};

const Case kCases[] = {
    {"parameter record", 1, 4, 0, "%0102030405\r", 1,
     [](CDisplayEEPROM& e) {
         EXPECT_EQ(2, e.GetAddress());
         EXPECT_EQ(3, e.GetDelay());
         EXPECT_EQ(4, e.GetSpeed());
         EXPECT_EQ(5, e.GetConfig());
         EXPECT_EQ(DISPLAY_CMD_PARAMETER, e.GetCurrentCommandIndex());
     }},
    {"watchdog record", 0, 4, 0, "%00W1234\r", 1, [](CDisplayEEPROM& e) { EXPECT_EQ(0x1234, e.GetWatchDogTime()); }},
    {"no range record on a display", 0, 4, 0, "%00R0+1.234-0.500\r", 0, nullptr},
    {"another address fails even in the right form", 3, 4, 0, "\"04J5\r", 0, nullptr},
    {"the new address binds the records behind", 0, 4, 0, "%0007000400\r\"07J5\r\"00J6\r", 0,
     [](CDisplayEEPROM& e) {
         EXPECT_EQ(7, e.GetAddress());
         EXPECT_EQ(5, e.GetBrightness());
     }},
    {"queries", 0, 4, 0, "$00F\r$00M\r$002\r$00E\r$00S\r$00X\r$00W12\r", 1,
     [](CDisplayEEPROM& e) { EXPECT_EQ(DISPLAY_CMD_QUERY_W, e.GetCurrentCommandIndex()); }},
    {"\"@\" and \"#\" are ordinary characters", 0, 4, 0, "@00zz\r#00zz\r", 1,
     [](CDisplayEEPROM& e) { EXPECT_EQ(DISPLAY_CMD_NONE, e.GetCurrentCommandIndex()); }},
    {"four digits each with a point", 0, 4, 0, "\"00T1.2.3.4.\r", 1,
     [](CDisplayEEPROM& e) { EXPECT_STREQ("1.2.3.4.", e.GetText()); }},
    {"a text of another digit count", 0, 4, 0, "\"00T12345\r", 0,
     [](CDisplayEEPROM& e) { EXPECT_STREQ("----", e.GetText()); }},
    {"digit count 0 is 16 digits", 0, 4, 0, "\"00W0\r\"00T0123456789ABCDEF\r", 1,
     [](CDisplayEEPROM& e) {
         EXPECT_EQ(16, e.GetCount());
         EXPECT_STREQ("0123456789ABCDEF", e.GetText());
     }},
    {"a text needs the count before it", 0, 4, 0, "\"00W0\r\"00T1234\r", 0, nullptr},
    {"checksums: the text keeps no checksum digits", 0, 4, 1, Cs("\"00T12.34") + "\r", 1,
     [](CDisplayEEPROM& e) { EXPECT_STREQ("12.34", e.GetText()); }},
    {"checksums: a record without its digits", 0, 4, 1, "\"00JA\r", 0, nullptr},
    {"checksums: a wrong checksum", 0, 4, 1, "\"00JA00\r", 0, nullptr},
    {"checksums: digits of either case", 0, 4, 1, Cs("$00F") + "\r$00Fca\r", 1, nullptr},
    {"brightness", 0, 4, 0, "\"00JF\r", 1, [](CDisplayEEPROM& e) { EXPECT_EQ(15, e.GetBrightness()); }},
    {"bargraph layout of height 3", 0, 4, 0, "^00W5\r^00V0ABCDEF\r", 1,
     [](CDisplayEEPROM& e) {
         EXPECT_EQ(3, e.GetBargrafHeight());
         EXPECT_EQ(5, e.GetBargrafConfig());
         EXPECT_EQ(0xABCDEF, e.GetBargrafMap(0));
     }},
    {"height 4 needs eight map digits", 0, 4, 0, "^00WF\r^00V3ABCDEF12\r", 1,
     [](CDisplayEEPROM& e) {
         EXPECT_EQ(4, e.GetBargrafHeight());
         EXPECT_EQ(7, e.GetBargrafConfig());
         EXPECT_EQ(static_cast<int>(0xABCDEF12u), e.GetBargrafMap(3));
     }},
    {"six map digits at height 4", 0, 4, 0, "^00W8\r^00V0ABCDEF\r", 0, nullptr},
    {"bar 4 does not exist", 0, 4, 0, "^00V4ABCDEF\r", 0, nullptr},
    {"bar values and the query", 0, 4, 0, "^00S2A5\r^00I\r", 1,
     [](CDisplayEEPROM& e) {
         EXPECT_EQ(0xA5, e.GetBargrafBar(2));
         EXPECT_EQ(DISPLAY_CMD_BARGRAF_QUERY, e.GetCurrentCommandIndex());
     }},
    {"\"!\" inside a record ends the walk", 0, 4, 0, "$00F\r%00!garbage\r%zz\r", 1, nullptr},
    {"a leading character inside a record restarts it", 0, 4, 0, "%00zz$00F\r", 1, nullptr},
    {"a record cut at the end is not checked", 0, 4, 0, "$00F\r%00zz", 1, nullptr},
    {"a failed record does not stop the walk", 0, 4, 0, "\"00Jz\r\"00J3\r", 0,
     [](CDisplayEEPROM& e) { EXPECT_EQ(3, e.GetBrightness()); }},
    {"blank lines between the records", 0, 4, 0, "%00000A0400\r\r\r\"00J3\r\r!", 1,
     [](CDisplayEEPROM& e) { EXPECT_EQ(3, e.GetBrightness()); }},
};

}  // namespace

TEST(DisplayEEPROM, Walks)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CDisplayEEPROM e;
        e.SetInitParam(c.address, c.count, c.checksum);
        ASSERT_EQ(1, e.SaveEEPROM(c.text.c_str()));
        EXPECT_EQ(c.result, e.Parse());
        if (c.check) c.check(e);
    }
}

TEST(DisplayEEPROM, DefaultsAndWhatAWalkKeeps)
{
    CDisplayEEPROM e;
    EXPECT_EQ(0, e.Parse());  // no text yet
    EXPECT_STREQ("----", e.GetText());
    EXPECT_EQ(10, e.GetDelay());
    EXPECT_EQ(4, e.GetSpeed());
    EXPECT_EQ(4, e.GetCount());
    EXPECT_EQ(10, e.GetBrightness());
    EXPECT_EQ(3, e.GetBargrafHeight());
    EXPECT_EQ(1, e.GetBargrafConfig());
    for (int i : {-1, 4, 1000}) EXPECT_EQ(0, e.GetBargrafMap(i) + e.GetBargrafBar(i)) << i;

    // Address, configuration and digit count carry over into the next walk;
    // the rest starts again from its default.
    e.SaveEEPROM("%0005090630\r\"05W6\r\"05J2\r");
    EXPECT_EQ(1, e.Parse());
    e.SaveEEPROM("");
    EXPECT_EQ(1, e.Parse());
    EXPECT_EQ(5, e.GetAddress());
    EXPECT_EQ(0x30, e.GetConfig());
    EXPECT_EQ(6, e.GetCount());
    EXPECT_EQ(10, e.GetBrightness());
    EXPECT_EQ(4, e.GetSpeed());

    e.Reset(1);
    EXPECT_EQ(0, e.GetAddress());
    EXPECT_EQ(4, e.GetCount());
    EXPECT_EQ(8, e.GetSpeed());
    EXPECT_EQ(0x30, e.GetConfig());
}

TEST(DisplayEEPROM, RaskWalk)
{
    struct
    {
        const char* text;
        int count, speed;
    } kRask[] = {
        {"%0005000600\r!", 5, 6},
        {"%0000000900\r!\r", 0, 9},          // a bargraph /T: the count is 0
        {"%000500060\r!", 7, 8},             // nine digits: skipped, count from before
        {"\"00T1234\r%0003000200\r", 3, 2},  // only "%" starts a record
        {"!%0004000500\r", 4, 5},            // "!" is an ordinary character
        {"%000400050G\r", 7, 8},
        {"%0004000500", 7, 8},  // no CR: not complete
    };
    for (const auto& c : kRask)
    {
        SCOPED_TRACE(c.text);
        CDisplayEEPROM e;
        e.SetInitParam(3, 7, 1);  // address and checksum play no part
        e.SaveEEPROM(c.text);
        EXPECT_EQ(1, e.ParseRask());
        EXPECT_EQ(c.count, e.GetCount());
        EXPECT_EQ(c.speed, e.GetSpeed());
        EXPECT_EQ(0x30, e.GetConfig());
        EXPECT_EQ(3, e.GetBargrafHeight());
    }
    CDisplayEEPROM none;
    EXPECT_EQ(0, none.ParseRask());
    EXPECT_EQ(8, none.GetSpeed());
}

// The simulated QUELD /T display itself: its service mode is the VORK
// module's (tests/vork_sim); here the identification, the Rask record's line
// and the frames and texts of the normal operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "queld/queld_display.h"
#include "tests/vork_sim/model_line.h"

using namespace queld;

using Line = ModelLine<Display>;

TEST(QueldDisplay, ServiceModeAndRaskLine)
{
    Line l;
    l.Do("waiting on");
    EXPECT_EQ(":", l.Send("\x1B"));
    EXPECT_EQ("V2/QUELD-25A/T*1.03\r", l.Send("?/"));
    EXPECT_EQ("?!\r", l.Send("??"));
    // A setup: 5 digits at 9600 Bd.
    EXPECT_EQ("!\r", l.Send("%0005000600\r!"));
    EXPECT_FALSE(l.m.InService());
    EXPECT_EQ(6, l.m.SpeedCode());
    EXPECT_EQ(5, l.m.Digits());
    EXPECT_EQ(0x30, l.m.Config());
    // Bytes at the service speed are not heard any more; at 9600 an ESC is
    // a data byte.
    EXPECT_EQ("", l.Send("1.234\n"));
    l.baud = 9600;
    EXPECT_EQ("", l.Send("\x1B"
                         "1.234\n"));
    EXPECT_EQ("ok 1B 31 2E 32 33 34", l.Do("texts?"));
    // Without a record the display runs at 38400.
    l.baud = 2400;
    l.Do("script");
    EXPECT_EQ(8, l.m.SpeedCode());
    EXPECT_EQ("ok", l.Do("reset"));
    EXPECT_EQ(8, l.m.SpeedCode());
}

TEST(QueldDisplay, Frames)
{
    Line l;
    l.baud = 38400;
    EXPECT_EQ(std::string("\xFF\x20\x00\x00", 4), l.Send(std::string("\x01\x00\x00\xFF", 4)));
    l.Do("statusbyte 13");
    l.Do("counters 7 300");
    l.Do("counting on");
    EXPECT_EQ(std::string("\xFF\x13\x07\x2C", 4), l.Send(std::string("\x03\x00\x00\xFF", 4)));
    EXPECT_EQ(std::string("\xFF\x13\x08\x2D", 4), l.Send(std::string("\x07\x00\x00\xFF", 4)));
    // With a frame length, data bytes 0xFF stay in the frame.
    l.Do("frame 4");
    EXPECT_EQ("", l.Send(std::string("\xFF\x01", 2)));
    EXPECT_EQ(4u, l.Send(std::string("\x00\xFF", 2)).size());
    EXPECT_EQ("ok FF 01 00 FF", l.Do("lastframe?"));
    // A text without end before a frame of known length; one answer byte;
    // silence.
    l.Do("frame 21");
    l.Do("answer 1 5A");
    EXPECT_EQ("\xFF\x5A", l.Send("ABCD----.----.----.----.\xFF"));
    EXPECT_EQ("ok 41 42 43 44", l.Do("texts?"));
    EXPECT_EQ("ok 2D 2D 2D 2D 2E 2D 2D 2D 2D 2E 2D 2D 2D 2D 2E 2D 2D 2D 2D 2E FF", l.Do("lastframe?"));
    l.Do("frame 0");
    l.Do("answer off");
    EXPECT_EQ("", l.Send("\xFF"));
    EXPECT_EQ("ok 6", l.Do("frames?"));
    EXPECT_EQ("ok", l.Do("frames clear"));
    EXPECT_EQ("ok 0", l.Do("frames?"));
}

// The ASCII edition: a record with the checksum of checksum mode.
std::string Sum(const std::string& record)
{
    unsigned s = 0;
    for (unsigned char c : record) s += c;
    char d[3];
    snprintf(d, sizeof d, "%02X", s & 0xFF);
    return record + d + "\r";
}

// An ASCII display at address 5, 9600 Bd, checksums on (the first record as
// a setup writes it, without its checksum).
Line AsciiAt5(const std::string& more = "")
{
    Line l;
    l.Do("ident V2 QUELD-25 1.03");
    l.Do("waiting on");
    EXPECT_EQ(":", l.Send("\x1B"));
    EXPECT_EQ("!\r", l.Send("%00050A0670\r" + more + "!"));
    l.baud = 9600;
    return l;
}

TEST(QueldDisplay, AsciiRecordsWithChecksum)
{
    Line l = AsciiAt5(Sum("\"05W6") + Sum("\"05T-12.3--") + Sum("^05W8"));
    EXPECT_FALSE(l.m.Rask());
    EXPECT_EQ(5, l.m.Address());
    // The configuration's display records ran at power-on.
    EXPECT_EQ("ok -123--", l.Do("digits?"));
    EXPECT_EQ("ok 001000", l.Do("points?"));
    EXPECT_EQ("ok W=8 V=00000000,00000000,00000000,00000000 S=00,00,00,00", l.Do("bars?"));
    struct
    {
        std::string sent, answer;
    } cases[] = {
        {Sum("\"05T8.8.8.8.8.8."), "\r"},
        {Sum("\"05J3"), "\r"},
        {Sum("^05V100000001"), "\r"},
        {Sum("^05S2FF"), "\r"},
        {Sum("^05I"),
         "!054"
         "0000\r"},
        {Sum("\"05I"),
         "!054"
         "0000\r"},
        {Sum("$05X"), "\r"},
        {"\"05J3\r", "?\r"},                       // no checksum: its last two characters are taken for one
        {"\"05J300\r", "?\r"},                     // a wrong one
        {Sum("\"05T1234567"), "?\r"},              // seven digits on six
        {Sum("^05V1000001"), "?\r"},               // six digits on 32 segments
        {Sum("^05S4FF"), "?\r"},                   // no bar 4
        {Sum("\"05Q"), "?\r"},                     // no such record
        {Sum("#050"), "?\r"},                      // a module's reading
        {Sum("\"06J3"), ""},                       // another display's
        {"garbage" + Sum("^05S0") + "\r", "?\r"},  // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(c.answer, l.Send(c.sent)) << c.sent;
    EXPECT_EQ("ok 888888", l.Do("digits?"));
    EXPECT_EQ("ok 111111", l.Do("points?"));
    EXPECT_EQ("ok 3", l.Do("brightness?"));
    EXPECT_EQ("ok W=8 V=00000000,00000001,00000000,00000000 S=00,00,FF,00", l.Do("bars?"));
    EXPECT_EQ("ok good=7 bad=8", l.Do("records?"));
}

TEST(QueldDisplay, AsciiStatusAndSilence)
{
    Line l = AsciiAt5();
    l.Do("inputs 1 0");
    l.Do("counters 18 171");
    l.Do("resetflag on");
    l.Do("counting on");
    EXPECT_EQ("!05112AB\r", l.Send(Sum("^05I")));
    l.Do("resetflag off");
    l.Do("inputs 0 1");
    EXPECT_EQ("!05613AC\r", l.Send(Sum("\"05I")));
    // A text of fewer digits stands at the right; raw segments are digits.
    EXPECT_EQ("\r", l.Send(Sum("\"05T\\80 1.")));
    EXPECT_EQ("ok _\\80_1", l.Do("digits?"));
    EXPECT_EQ("ok 0001", l.Do("points?"));
    // A "reply" rule answers first (a fault of the test).
    l.Do("reply 5E303549 3F0D");
    EXPECT_EQ("?\r", l.Send(Sum("^05I")));
    // At answer delay 255 the display says nothing, good record or bad.
    l.baud = 2400;
    l.Send("\x1B");
    EXPECT_EQ("!\r", l.Send("%0005FF0600\r!"));
    l.baud = 9600;
    EXPECT_EQ("", l.Send("^05W0\r"));
    EXPECT_EQ("", l.Send("^05Q\r"));
    EXPECT_EQ("ok good=5 bad=1", l.Do("records?"));
}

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

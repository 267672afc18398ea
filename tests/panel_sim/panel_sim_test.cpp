#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pryme11/terminal.h"

using pryme::Bytes;
using pryme::Request;
using pryme::Terminal;

namespace {

std::vector<Request> Feed(Terminal& t, const Bytes& b)
{
    std::vector<Request> r;
    t.Feed(b.data(), b.size(), r);
    return r;
}

std::string Joined(Terminal& t)
{
    std::string s;
    for (const auto& e : t.Events()) s += (s.empty() ? "" : " ") + e;
    return s;
}

}  // namespace

// Every sequence of the firmware, each one fed whole and also byte by byte
// (the port delivers slices anywhere).
TEST(Pryme11Terminal, SequencesWholeAndSliced)
{
    struct Case
    {
        Bytes bytes;
        std::string event;
    } cases[] = {
        {{27, '[', '2', 'J'}, "clear"},
        {{27, '[', 4, 3, 'f'}, "led:4:3"},
        {{27, '[', 1, 12, 'f'}, "led:1:12"},
        {{27, '[', 3, 15, 'f'}, "led:3:15"},
        {{27, '[', 0, 'e'}, "bl:0"},
        {{27, '[', 3, 'e'}, "bl:3"},
        {{27, '[', 15, 'e'}, "bl:15"},
        {{27, '[', '1', ';', '4', '0', ';', '7', 'Q'}, "tone:4:7"},
        {{27, '[', 'm', 8, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF}, "uchar:8:00FF00FF00FF00FF"},
        {{27, '[', 3, 8, 0, 'Y'}, "out:8:0"},
        {{27, '[', 0, 'X'}, "rdbin"},
        {{27, '[', 1, 'X'}, "rdana"},
    };
    for (const auto& c : cases)
    {
        for (int sliced = 0; sliced < 2; ++sliced)
        {
            Terminal t;
            if (sliced)
                for (uint8_t b : c.bytes) Feed(t, Bytes{b});
            else
                Feed(t, c.bytes);
            EXPECT_EQ(Joined(t), c.event) << c.event << " sliced=" << sliced;
            EXPECT_FALSE(t.InSequence());
        }
    }
}

TEST(Pryme11Terminal, StateKept)
{
    Terminal t;
    Feed(t, {27, '[', 2, 12, 'f', 27, '[', 9, 'e', 27, '[', 'm', 13, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55});
    EXPECT_EQ(t.Led(2), 12);
    EXPECT_EQ(t.Backlight(), 9);
    EXPECT_EQ(pryme::Hex(t.UserChar(13)), "AA55AA55AA55AA55");
    auto r = Feed(t, {27, '[', 3, 2, 4, 'Y', 27, '[', 0, 'X', 27, '[', 1, 'X'});
    EXPECT_EQ(t.OutHigh(), 2);
    EXPECT_EQ(t.OutLow(), 4);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], Request::Binary);
    EXPECT_EQ(r[1], Request::Analog);
}

TEST(Pryme11Terminal, DisplayTextClearAndWrap)
{
    Terminal t;
    Bytes page(80, 'x');
    page[0] = 'A';
    page[79] = 'Z';
    Bytes all{27, '[', '2', 'J'};
    all.insert(all.end(), page.begin(), page.end());
    Feed(t, all);
    EXPECT_EQ(t.Display(), page);
    EXPECT_EQ(t.Cursor(), 0);  // 80 bytes fill the display and wrap home
    EXPECT_EQ(Joined(t), "clear text:" + pryme::Hex(page));
    Feed(t, {'Q'});
    EXPECT_EQ(t.Display()[0], 'Q');
    Feed(t, {27, '[', '2', 'J'});
    EXPECT_EQ(t.Display(), Bytes(80, ' '));
}

// What is not a sequence is reported, and the parser picks up at the next ESC.
TEST(Pryme11Terminal, GarbageIsReportedAndResynchronised)
{
    Terminal t;
    Feed(t, {27, '[', 20, 27, '[', 5, 'e'});
    EXPECT_EQ(Joined(t), "bad:1B5B14 bl:5");
    t.ClearEvents();
    Feed(t, {27, '[', '1', ';', '9'});  // tone digit out of range
    EXPECT_EQ(Joined(t), "bad:1B5B313B39");
    t.ClearEvents();
    Feed(t, {27, 'x', 'A'});
    EXPECT_EQ(Joined(t), "bad:1B78 text:41");
}

// The reader of the KAPRO-02 analog test program's measurements: records
// evaluated at the next "A", the three levels of every input, channel 3
// skipped, and a number split across two reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testers/kapro/monitor/analog_scanner.h"

namespace {

// Feeds the texts one after another (as reads of the port), then one "A"
// that evaluates what came.
void Feed(CAnalogScanner& s, const std::vector<std::string>& reads)
{
    for (const std::string& r : reads)
        for (char c : r) s.Feed(c);
    s.Feed('A');
}

}  // namespace

TEST(KaproAnalog, LevelsOfOneRecord)
{
    // One input's value and the mark it leaves (AD0 from channel 0).
    struct Case
    {
        const char* record;
        int input;
        int value;
        unsigned char mark;
    } cases[] = {
        {"A0:0\r\n", 0, 0, KAPRO_ANALOG_BOTTOM},    {"A0:1\r\n", 0, 1, KAPRO_ANALOG_BOTTOM},
        {"A0:2\r\n", 0, 2, 0},                      {"A1:256\r\n", 1, 256, KAPRO_ANALOG_MIDDLE},
        {"A1:253\r\n", 1, 253, KAPRO_ANALOG_MIDDLE}, {"A1:252\r\n", 1, 252, 0},
        {"A1:257\r\n", 1, 257, 0},                  {"A2:600\r\n", 2, 600, KAPRO_ANALOG_TOP},
        {"A2:512\r\n", 2, 512, KAPRO_ANALOG_TOP},   {"A2:511\r\n", 2, 511, 0},
        {"A5: 300\r\n", 4, 300, 0},                 {"A6:-1\r\n", 5, 1, KAPRO_ANALOG_BOTTOM},  // the sign is skipped
        {"A4:0\r\n", 3, 0, KAPRO_ANALOG_BOTTOM},
    };
    for (const Case& c : cases)
    {
        CAnalogScanner s;
        Feed(s, {c.record});
        EXPECT_EQ(c.value, s.Value(c.input)) << c.record;
        EXPECT_EQ(c.mark, s.Mark(c.input)) << c.record;
        EXPECT_EQ(c.mark ? KAPRO_ANALOG_MARKED : KAPRO_ANALOG_SAME, s.Change(c.input)) << c.record;
        for (int i = 0; i < KAPRO_ANALOG_INPUTS; ++i)
            if (i != c.input) EXPECT_EQ(KAPRO_ANALOG_START, s.Value(i)) << c.record << " " << i;
    }
}

TEST(KaproAnalog, RecordsEvaluatedAtTheNextA)
{
    CAnalogScanner s;
    for (char c : std::string("A0:0\r\nA1:256\r\nA2:600\r\n")) s.Feed(c);
    // The last record is not evaluated yet.
    EXPECT_EQ(0, s.Mark(2));
    EXPECT_EQ(1, s.Feed('A'));
    EXPECT_EQ(KAPRO_ANALOG_BOTTOM, s.Mark(0));
    EXPECT_EQ(KAPRO_ANALOG_MIDDLE, s.Mark(1));
    EXPECT_EQ(KAPRO_ANALOG_TOP, s.Mark(2));
    for (int i = 3; i < KAPRO_ANALOG_INPUTS; ++i) EXPECT_EQ(0, s.Mark(i));

    // Channel 3 is not read: its record changes nothing.
    CAnalogScanner three;
    Feed(three, {"A3:100\r\n"});
    for (int i = 0; i < KAPRO_ANALOG_INPUTS; ++i) EXPECT_EQ(KAPRO_ANALOG_START, three.Value(i));
}

TEST(KaproAnalog, AnInputPassesThroughItsThreeLevels)
{
    // Each record is evaluated by the "A" of the next one.
    CAnalogScanner s;
    for (char c : std::string("A0:1\r\nA0:255\r\nA0:700\r\n")) s.Feed(c);
    EXPECT_EQ(KAPRO_ANALOG_BOTTOM | KAPRO_ANALOG_MIDDLE, s.Mark(0));
    s.Feed('A');
    EXPECT_EQ(KAPRO_ANALOG_DONE, s.Mark(0));
    EXPECT_EQ(KAPRO_ANALOG_PASSED, s.Change(0));
    // Done: it no longer changes.
    for (char c : std::string("0:0\r\nA")) s.Feed(c);
    EXPECT_EQ(KAPRO_ANALOG_SAME, s.Change(0));
    EXPECT_FALSE(s.AllDone());
    for (const char* v : {"0", "256", "600"})
        for (char ch : std::string("012456"))
            for (char c : std::string("A") + ch + ":" + v + "\r\n") s.Feed(c);
    s.Feed('A');
    EXPECT_TRUE(s.AllDone());
    s.Reset();
    EXPECT_FALSE(s.AllDone());
    EXPECT_EQ(KAPRO_ANALOG_START, s.Value(0));
}

TEST(KaproAnalog, ANumberSplitAcrossReads)
{
    // "A0:1" then "00": the value is 100, not a bottom.
    struct Case
    {
        std::vector<std::string> reads;
        int value;
        unsigned char mark;
    } cases[] = {
        {{"A0:1", "00\r\n"}, 100, 0},
        {{"A0:", "1\r\n"}, 1, KAPRO_ANALOG_BOTTOM},
        {{"A", "0:25", "5"}, 255, KAPRO_ANALOG_MIDDLE},  // ended by the next record's "A"
        {{"A0:60", "0A1:5"}, 600, KAPRO_ANALOG_TOP},
    };
    for (const Case& c : cases)
    {
        CAnalogScanner s;
        Feed(s, c.reads);
        EXPECT_EQ(c.value, s.Value(0)) << c.reads[0] << c.reads[1];
        EXPECT_EQ(c.mark, s.Mark(0)) << c.reads[0] << c.reads[1];
    }
}

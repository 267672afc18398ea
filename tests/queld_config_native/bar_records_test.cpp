// The bargraph records and the indicator test's sequence (bar_records.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testers/queld/queld12abkit/bar_records.h"

using namespace queldbar;

TEST(BarRecords, Records)
{
    const struct
    {
        std::string got, expected;
    } cases[] = {
        {ConfigRecord(5, kTallBars | kInvertBar1 | kInvertBar3, false), "^05WD\r"},
        {ConfigRecord(5, 0, false), "^05W0\r"},
        {PatternRecord(5, 2, 1, 24, false), "^05V2000001\r"},
        // A 32-segment pattern on 24-segment bars keeps its low segments.
        {PatternRecord(5, 0, 0xFFFFFFFF, 24, false), "^05V0FFFFFF\r"},
        {PatternRecord(5, 0, 0x12345678, 24, false), "^05V0345678\r"},
        {PatternRecord(5, 3, 0x40000000, 32, false), "^05V340000000\r"},
        {LevelRecord(5, 0, -1, false), "^05S0FF\r"},
        {LevelRecord(5, 1, 23, false), "^05S117\r"},
        {StatusQuery(5, true), "^05I0C\r"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.got);
    EXPECT_EQ(0xFFFFFFul, CutPattern(0xFFFFFFFF, 24));
    EXPECT_EQ(24, SegmentsOfHeight(3));
    EXPECT_EQ(32, SegmentsOfHeight(4));
}

// One cycle a bar: the levels FE, FF, 00 to 20 (35), the patterns lighting
// one segment at a time but the top one (23 or 31), then the next bar.
TEST(BarRecords, IndicatorTestSequence)
{
    for (int segments : {24, 32})
    {
        BarTest t(segments);
        std::vector<std::string> r;
        for (int i = 0; i < 4 * (35 + segments - 1) + 1; ++i) r.push_back(t.Next(5, false));
        const size_t perBar = 35 + static_cast<size_t>(segments) - 1;
        EXPECT_EQ("^05S0FE\r", r[0]);
        EXPECT_EQ("^05S0FF\r", r[1]);
        EXPECT_EQ("^05S000\r", r[2]);
        EXPECT_EQ("^05S020\r", r[34]);
        EXPECT_EQ(segments == 24 ? "^05V0000001\r" : "^05V000000001\r", r[35]);
        EXPECT_EQ(segments == 24 ? "^05V0400000\r" : "^05V040000000\r", r[perBar - 1]);
        EXPECT_EQ("^05S1FE\r", r[perBar]);
        EXPECT_EQ("^05S320\r", r[3 * perBar + 34]);
        // After bar 3 comes bar 0 again.
        EXPECT_EQ("^05S0FE\r", r[4 * perBar]);
    }
}

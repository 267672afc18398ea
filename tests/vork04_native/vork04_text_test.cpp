// The VORK-04 kit's text logic natively: the counter modes of the ten
// blocks written and read, and the module's replies.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "testers/vork/builder/command_text.h"
#include "testers/vork/vork04kit/vork04_text.h"

using namespace vork04;

// One record per block in block order, edge digit 0 or 8; the text read
// back gives the same blocks; a record of no block is skipped, 00 reads
// 256, an edge digit with bit 3 set is rising.
TEST(Vork04Counters, WrittenAndRead)
{
    Counter c[kBlockCount];
    for (Counter& k : c) k.edge = kEdgeFalling;
    c[1].edge = kEdgeRising;
    c[1].high = 20;
    c[1].low = 15;
    c[9].edge = -1;  // no entry chosen: falling
    const std::string text = CounterText(1, false, c);
    EXPECT_EQ("@01M000A0A<CR>@01M81140F<CR>@01M020A0A<CR>@01M030A0A<CR>@01M040A0A<CR>@01M050A0A<CR>@01M060A0A<CR>"
              "@01M070A0A<CR>@01M080A0A<CR>@01M0C0A0A<CR>",
              text);
    EXPECT_EQ(0u, CounterText(1, true, c).find("@01M000A0A" + builder::ChecksumDigits("@01M000A0A") + "<CR>"));
    Counter back[kBlockCount];
    bool named[kBlockCount];
    ReadCounterText(text, back, named);
    for (int i = 0; i < kBlockCount; ++i)
    {
        EXPECT_TRUE(named[i]) << i;
        EXPECT_EQ(c[i].edge == kEdgeRising ? kEdgeRising : kEdgeFalling, back[i].edge) << i;
        EXPECT_EQ(c[i].high, back[i].high) << i;
        EXPECT_EQ(c[i].low, back[i].low) << i;
    }
    ReadCounterText("@01M9A0A0A<CR>@01M9C0000<CR>@01M8", back, named);
    EXPECT_FALSE(named[0]);
    EXPECT_TRUE(named[9]);
    EXPECT_EQ(kEdgeRising, back[9].edge);
    EXPECT_EQ(256u, back[9].high);
}

// The input word from its "!", the counters low byte first, a valid
// checksum dropped first (">0A000F" is 10 with its checksum, not 3850).
TEST(Vork04Replies, Read)
{
    unsigned states = 0;
    EXPECT_TRUE(ReadInputWord("!038001\r", false, &states));
    EXPECT_EQ((1u << 7) | (1u << 8), states);
    EXPECT_FALSE(ReadInputWord("!0380\r", false, &states));
    EXPECT_FALSE(ReadInputWord(">038001\r", false, &states));
    // Only a whole input word is one: not cut, not garbled, with its right
    // checksum in checksum mode; a counter's reply is none.
    const std::pair<std::string, bool> bad[] = {
        {"!038001", false},                                            // cut
        {"!03800z\r", false},                                          // garbled
        {"!038001" + builder::ChecksumDigits("!038002") + "\r", true},  // wrong checksum
        {">0A00" + builder::ChecksumDigits(">0A00") + "\r", true},      // a counter's reply
    };
    for (const auto& [reply, checksum] : bad)
    {
        states = 99;
        EXPECT_FALSE(ReadInputWord(reply, checksum, &states)) << reply;
        EXPECT_EQ(99u, states) << reply;
    }
    EXPECT_FALSE(ReadInputWord("!038001\r", true, &states)) << "checksum mode: no checksum, no reply";
    struct Case
    {
        std::string reply;
        bool checksum, read;
        unsigned value;
    } const cases[] = {
        {">0A00\r", false, true, 10},
        {"<FF01\r", false, true, 511},
        {">0A00" + builder::ChecksumDigits(">0A00") + "\r", true, true, 10},
        {"xx>0A00\r", false, true, 10},
        {">0A0\r", false, false, 0},
        // Checksum mode: a garbled reply, or one without its checksum, is
        // none (">0A000F" read as 3850 or 65024 was a fault).
        {">jA00" + builder::ChecksumDigits(">0A00") + "\r", true, false, 0},
        {">0A00\r", true, false, 0},
        {">0700", false, false, 0},        // no CR: bytes of a line that never ends
        {"!058001\r", false, false, 0},    // the input word, late
        {"!05>801\r", false, false, 0},
        {"", false, false, 0},
    };
    for (const Case& k : cases)
    {
        unsigned v = 0;
        EXPECT_EQ(k.read, ReadCounterReply(k.reply, k.checksum, &v)) << k.reply;
        if (k.read) EXPECT_EQ(k.value, v) << k.reply;
    }
    EXPECT_TRUE(CountedFive(65533, 2));
    EXPECT_TRUE(CountedFive(10, 17));
    EXPECT_FALSE(CountedFive(10, 14));
    EXPECT_FALSE(CountedFive(10, 9)) << "a counter that went back";
}

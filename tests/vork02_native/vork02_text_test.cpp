// The VORK-02 kit's text logic natively: the counter modes written and
// read, the builder's re-derivation of VORK-02 lines, the composed and
// split script and the module's replies.
#include <gtest/gtest.h>

#include <string>

#include "testers/vork/setup/vork_script.h"
#include "testers/vork/vork02kit/vork02_text.h"

using namespace vork02;
using namespace vorkscript;

namespace {

struct Inputs
{
    Counter c[kInputCount];
};

Inputs Widths(unsigned h0, unsigned l0, unsigned h1, unsigned l1, unsigned h2, unsigned l2, unsigned h3, unsigned l3)
{
    Inputs in;
    const unsigned w[8] = {h0, l0, h1, l1, h2, l2, h3, l3};
    for (int i = 0; i < kInputCount; ++i)
    {
        in.c[i].edge = 0;
        in.c[i].high = w[2 * i];
        in.c[i].low = w[2 * i + 1];
    }
    return in;
}

}  // namespace

// Inputs of equal widths share a record opened by the first of them; 256
// is written 00; a falling edge sets its input's bit of the edge digit.
TEST(Vork02Counters, Grouped)
{
    struct Case
    {
        Inputs in;
        unsigned address;
        bool checksum;
        std::string text;
    };
    Inputs falling1 = Widths(10, 10, 10, 10, 10, 10, 10, 10);
    falling1.c[1].edge = 1;
    Inputs noEdge = Widths(10, 10, 10, 10, 10, 10, 10, 10);
    noEdge.c[3].edge = -1;  // no entry chosen: rising
    const Case cases[] = {
        {Widths(10, 10, 10, 10, 10, 10, 10, 10), 1, false, "@01MF00A0A<CR>"},
        {Widths(256, 256, 256, 256, 256, 256, 256, 256), 0, false, "@00MF00000<CR>"},
        {Widths(5, 6, 5, 6, 7, 8, 7, 8), 2, false, "@02M300506<CR>@02MC00708<CR>"},
        {Widths(5, 6, 7, 8, 5, 6, 7, 8), 2, false, "@02M500506<CR>@02MA00708<CR>"},
        {Widths(1, 2, 3, 4, 5, 6, 7, 8), 0, false, "@00M100102<CR>@00M200304<CR>@00M400506<CR>@00M800708<CR>"},
        {falling1, 1, false, "@01MF20A0A<CR>"},
        {noEdge, 1, false, "@01MF00A0A<CR>"},
        {Widths(10, 10, 10, 10, 10, 10, 10, 10), 1, true,
         "@01MF00A0A" + builder::ChecksumDigits("@01MF00A0A") + "<CR>"},
    };
    for (const Case& k : cases)
    {
        EXPECT_EQ(k.text, CounterText(k.address, k.checksum, k.in.c)) << k.text;
        Counter back[kInputCount];
        bool named[kInputCount];
        ReadCounterText(k.text, back, named);
        for (int i = 0; i < kInputCount; ++i)
        {
            EXPECT_TRUE(named[i]);
            EXPECT_EQ(k.in.c[i].high, back[i].high) << k.text << " input " << i;
            EXPECT_EQ(k.in.c[i].low, back[i].low) << k.text << " input " << i;
            EXPECT_EQ(k.in.c[i].edge == 1 ? 1 : 0, back[i].edge) << k.text << " input " << i;
        }
    }
    // A text that names some inputs, or none, leaves the others unnamed;
    // the last record of an input wins; a cut record is not read.
    Counter c[kInputCount];
    bool named[kInputCount];
    ReadCounterText("@00M11140F<CR>@00M300A0B<CR>@00M4", c, named);
    EXPECT_TRUE(named[0] && named[1]);
    EXPECT_FALSE(named[2] || named[3]);
    EXPECT_EQ(10u, c[0].high);
    EXPECT_EQ(11u, c[0].low);
    ReadCounterText("no records", c, named);
    EXPECT_FALSE(named[0] || named[1] || named[2] || named[3]);
}

// The re-derivation of VORK-02 lines: a parameter line sets address and
// checksum for the lines after it; lines of no known kind, "#" lines and a
// double quote "T" line stay whole however often the list is re-derived.
TEST(Vork02Builder, Rederivation)
{
    builder::CommandList l(Vork02Builder());
    l.Read("%0001FF0440<CR>@00A<CR>", 0, false);
    EXPECT_EQ("%0001FF0440<CR>@01AE2<CR>", l.Collect());
    l.Delete(0);
    EXPECT_EQ("@00A<CR>", l.Collect());

    builder::CommandList w(Vork02Builder());
    const std::string kept = "#01T0A3<CR>\"01Tabc<CR>$01Q<CR>>text<CR>";
    w.Read("%0002FF0440<CR>" + kept, 1, false);
    for (int i = 0; i < 3; ++i) w.Rederive(0);
    EXPECT_EQ("%0102FF0440<CR>" + kept, w.Collect());
    EXPECT_EQ(kKindValueSending, w.Recognise("@01T05123<CR>"));
    EXPECT_EQ(builder::kKindCounterMode, w.Recognise("@01MF00A0A<CR>"));
    EXPECT_EQ(builder::kKindOutputs, w.Recognise("@01A<CR>"));

    EXPECT_EQ("@05A" + builder::ChecksumDigits("@05A") + "<CR>", OutputCommand(5, true, 10));
    EXPECT_EQ("@05T0A123<CR>", ValueSendingCommand(5, false, 10, 1, 2, 3));
}

// The whole script: the parameter record without checksum, the others with
// it; the after-watchdog block's "$AAE" for the address the records before
// it leave; what no control writes comes back in its field.
TEST(Vork02Script, ComposeAndSplit)
{
    ScriptSettings s;
    s.outputs = true;
    s.address = 3;
    s.delay = 255;
    s.speedCode = 6;
    s.config = 0x70;
    s.watchdog = 500;
    s.outputMask = 0xA;
    s.generated = CounterText(3, true, Widths(10, 10, 10, 10, 10, 10, 10, 10).c);
    s.init = builder::PauseCommand(3, true, 5);
    s.watchdogState = builder::RestartCommand(3, true, 'X');
    bool error = true;
    const std::string script = ComposeScript(s, &error);
    ASSERT_FALSE(error);
    const std::string expect = "%0003FF0670\r" + builder::MarkToCr(builder::WatchdogCommand(3, true, 500)) +
                               builder::MarkToCr(OutputCommand(3, true, 0xA)) + builder::MarkToCr(s.generated) +
                               builder::MarkToCr(s.init) + "$03E" + builder::ChecksumDigits("$03E") + "\r" +
                               builder::MarkToCr(s.watchdogState) + "!";
    EXPECT_EQ(expect, script);
    std::string init, after;
    SplitStoredScript(script, VORK_TYPE_02, true, &init, &after);
    EXPECT_EQ(s.init, init);
    EXPECT_EQ(s.watchdogState, after);

    ScriptSettings empty;
    empty.outputs = true;
    EXPECT_EQ("%00000A0400\r%00W0000\r@000\r!", ComposeScript(empty, &error));
    empty.outputs = false;  // a module without relays
    EXPECT_EQ("%00000A0400\r%00W0000\r!", ComposeScript(empty, &error));
    EXPECT_FALSE(error);
    ScriptSettings bad;
    bad.init = "@07A<CR>";  // another address
    EXPECT_EQ("", ComposeScript(bad, &error));
    EXPECT_TRUE(error);
}

// The module's replies: a valid checksum dropped before the number is
// read, the reset marks counted, a short or empty reply not read.
TEST(Vork02Replies, Read)
{
    unsigned states = 0;
    EXPECT_TRUE(ReadInputReply(">02I05\r", false, &states));
    EXPECT_EQ(5u, states);
    EXPECT_TRUE(ReadInputReply(">02I0A" + builder::ChecksumDigits(">02I0A") + "\r", true, &states));
    EXPECT_EQ(0x0Au, states);
    EXPECT_FALSE(ReadInputReply(">02I", false, &states));
    EXPECT_FALSE(ReadInputReply("", false, &states));

    struct Case
    {
        std::string reply;
        bool checksum;
        bool read;
        unsigned value;
        int resets;
    } const cases[] = {
        {">0005\r", false, true, 5, 0},
        {"<0000\r", false, true, 0, 1},
        {">0A00" + builder::ChecksumDigits(">0A00") + "\r", true, true, 0x0A00, 0},
        {">0A00\r", true, true, 0x0A00, 0},  // no checksum to drop
        {"> 1,2\r", false, true, 1, 0},
        {"\r", false, false, 0, 0},
        {"<>\r", false, false, 0, 1},
        {">zz\r", false, false, 0, 0},
    };
    for (const Case& k : cases)
    {
        unsigned v = 0;
        int resets = 0;
        EXPECT_EQ(k.read, ReadCounterReply(k.reply, k.checksum, &v, &resets)) << k.reply;
        if (k.read) EXPECT_EQ(k.value, v) << k.reply;
        EXPECT_EQ(k.resets, resets) << k.reply;
    }
    EXPECT_TRUE(CountedFive(10, 15));
    EXPECT_TRUE(CountedFive(65533, 2));  // through the wrap
    EXPECT_FALSE(CountedFive(65533, 65538 + 1));
    EXPECT_FALSE(CountedFive(0, 0));
}

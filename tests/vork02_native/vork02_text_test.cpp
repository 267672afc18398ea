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

// A stored script taken apart, for each module type: the controls' records
// are the head in the order the dialogs write it, the other initialisation
// keeps every record after that head (a watchdog or counter record of the
// operator's included), and the after-watchdog block is never a start-up
// setting.  The start-up text is the script before "$AAE".
TEST(StoredScript, SplitKeepsWhatNoControlWrites)
{
    const std::string vork01Head = "%00000A0400\r%00W0000\r%00R0+0000.+4095.\r%00R1+0000.+4095.\r";
    const std::string vork02Head = "%00000A0400\r%00W0000\r@005\r@00MF00A0A\r";
    const std::string vork04Head = "%00000A0400\r%00W0000\r@00M000A0A\r@00M080A0A\r@00M0C0A0A\r";
    struct Case
    {
        const char* what;
        int type;
        bool outputs;
        std::string script, controls, init, after;
    } const cases[] = {
        {"VORK-02, every kind after the watchdog", VORK_TYPE_02, true,
         vork02Head + "$00E\r@000\r%0005FF0400\r%05W0100\r@05MF01414\r!", vork02Head, "",
         "@000<CR>%0005FF0400<CR>%05W0100<CR>@05MF01414<CR>"},
        {"VORK-02, a watchdog and a counter record of the operator's", VORK_TYPE_02, true,
         vork02Head + "%00W0100\r@00M100A0A\r@003\r$00X\r!", vork02Head,
         "%00W0100<CR>@00M100A0A<CR>@003<CR>$00X<CR>", ""},
        {"VORK-02, a second parameter record", VORK_TYPE_02, true, vork02Head + "%0000140400\r$00E\r$00X\r!",
         vork02Head, "%0000140400<CR>", "$00X<CR>"},
        {"VORK-02 without its watchdog record", VORK_TYPE_02, true, "%00000A0400\r@00MF00A0A\r@001\r!",
         "%00000A0400\r@00MF00A0A\r", "@001<CR>", ""},
        {"VORK-04", VORK_TYPE_04, false, vork04Head + "%00W03E8\r$00E\r@00M8114FF\r%0003FF0440\r!", vork04Head,
         "%00W03E8<CR>", "@00M8114FF<CR>%0003FF0440<CR>"},
        {"VORK-01", VORK_TYPE_01, false,
         vork01Head + "%00W0100\r%00R2+0000.+4095.\r$00E\r%00R0-0010.+0010.\r%00W0005\r!", vork01Head,
         "%00W0100<CR>%00R2+0000.+4095.<CR>", "%00R0-0010.+0010.<CR>%00W0005<CR>"},
        {"CR LF ended", VORK_TYPE_02, true, "%00000A0400\r\n%00W0000\r\n@00W\r\n$00E\r\n@000\r\n!",
         "%00000A0400\r%00W0000\r", "@00W<CR>", "@000<CR>"},
    };
    for (const Case& k : cases)
    {
        const StoredParts parts = SplitScript(k.script, k.type, k.outputs);
        EXPECT_EQ(k.controls, parts.controls) << k.what;
        EXPECT_EQ(k.init, parts.init) << k.what;
        EXPECT_EQ(k.after, parts.watchdogState) << k.what;
        const size_t block = k.script.find("$00E");
        EXPECT_EQ(k.script.substr(0, block), parts.startup) << k.what;
        std::string init, after;
        SplitStoredScript(k.script, k.type, k.outputs, &init, &after);
        EXPECT_EQ(k.init, init) << k.what;
        EXPECT_EQ(k.after, after) << k.what;
    }
}

// A script composed from the fields of a split one is that script again,
// byte for byte, when its head is as the controls write it: the records of
// the other initialisation and after the watchdog in their places.
TEST(StoredScript, ComposedAgainIsTheSame)
{
    const std::string script = "%0003FF0600\r%03W01F4\r@03A\r@03M300A0A\r@03MC01414\r%03W0100\r@03M100A0A\r"
                               "$03W0A\r$03E\r@030\r%0305FF0400\r@05MF01414\r!";
    const StoredParts parts = SplitScript(script, VORK_TYPE_02, true);
    ScriptSettings s;
    s.outputs = true;
    s.address = 3;
    s.delay = 255;
    s.speedCode = 6;
    s.watchdog = 500;
    s.outputMask = 0xA;
    s.generated = "@03M300A0A<CR>@03MC01414<CR>";
    s.init = parts.init;
    s.watchdogState = parts.watchdogState;
    bool error = true;
    EXPECT_EQ(script, ComposeScript(s, &error));
    EXPECT_FALSE(error);
}

// The module's replies: a valid checksum dropped before the number is
// read, the reset marks counted, a short or empty reply not read.  Only a
// whole reply of its command's form is read: one without its CR, one with
// a wrong or missing checksum in checksum mode, and the other command's
// reply (a late one) leave the shown values as they were.
TEST(Vork02Replies, Read)
{
    unsigned states = 0;
    EXPECT_TRUE(ReadInputReply(">02I05\r", false, &states));
    EXPECT_EQ(5u, states);
    EXPECT_TRUE(ReadInputReply(">02I0A" + builder::ChecksumDigits(">02I0A") + "\r", true, &states));
    EXPECT_EQ(0x0Au, states);
    for (const std::string& bad : {std::string(">02I"), std::string(""), std::string(">02I05"),
                                   ">02I0A" + builder::ChecksumDigits(">02I0B") + "\r", std::string(">02I0A\r"),
                                   std::string(">0005\r"), std::string("<0005\r"), std::string("!02I05\r")})
    {
        states = 99;
        EXPECT_FALSE(ReadInputReply(bad, bad.find("0A") != std::string::npos, &states)) << bad;
        EXPECT_EQ(99u, states) << bad;
    }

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
        {">0A00\r", true, false, 0, 0},  // checksum mode: no checksum, no reply
        {">0A00" + builder::ChecksumDigits(">0A01") + "\r", true, false, 0, 0},
        {"<0A00" + builder::ChecksumDigits(">0A00") + "\r", true, false, 0, 0},  // garbled mark
        {">0007", false, false, 0, 0},  // no CR: bytes of a line that never ends
        {">02I05\r", false, false, 0, 0},  // the inputs' reply, late
        {"<02I05\r", false, false, 0, 0},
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

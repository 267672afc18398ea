// The QUELD command lists on the command builder's list: the kinds of the
// bargraph and digit kits, the re-derivation of addresses and checksums,
// the bodies of display texts and bar patterns, the sub-dialogs' commands.
#include <gtest/gtest.h>

#include <string>

#include "testers/queld/common/queld_builder_text.h"

using namespace queldbuilder;
using builder::CommandList;

namespace {

// A command with its checksum and mark.
std::string Sum(const std::string& body) { return body + builder::ChecksumDigits(body) + "<CR>"; }

CommandList Read(const builder::BuilderVariant& v, const std::string& text, unsigned address, bool chk, int count)
{
    CommandList l(v);
    l.SetCount(count);
    l.Read(text, address, chk);
    return l;
}

}  // namespace

// The family's walk of the Parts' example, on both kits' kinds.
TEST(QueldBuilder, ParameterLineMovesAddressAndChecksum)
{
    for (const builder::BuilderVariant* v : {&BargraphKinds(), &DigitKinds(true), &DigitKinds(false)})
    {
        CommandList l = Read(*v, "", 0, false, 4);
        EXPECT_TRUE(l.Lines().empty());
        EXPECT_EQ("", l.Collect());
        l.Read("$01X<CR>", 1, false);
        ASSERT_EQ(1u, l.Lines().size());
        EXPECT_EQ(4, l.Lines()[0].kind);
        const std::string param = builder::ParamCommand(1, false, 2, 10, 6, 0x40);
        EXPECT_EQ("%01020A0640<CR>", param);
        l.Append(param, l.Recognise(param));
        const std::string restart = builder::RestartCommand(l.Address(), l.Checksum(), 'X');
        EXPECT_EQ(Sum("$02X"), restart);
        l.Append(restart, l.Recognise(restart));
        l.Delete(1);
        EXPECT_EQ("$01X<CR>$01X<CR>", l.Collect());
        // Moving the parameter line changes the lines after its new place.
        l.Read("%01020A0640<CR>$02X" + builder::ChecksumDigits("$02X") + "<CR>\"02W5" +
                   builder::ChecksumDigits("\"02W5") + "<CR>",
               1, false);
        l.Swap(0);
        EXPECT_EQ("$01X<CR>%01020A0640<CR>" + Sum("\"02W5"), l.Collect());
    }
}

// Re-derived bar patterns keep their low segments, and take their place on
// 32 segments; a text line of the bargraph list is kept as it came.
TEST(QueldBuilder, BarLines)
{
    struct
    {
        std::string in;
        bool chk;
        int segments;
        std::string out;
    } cases[] = {
        {"^01V012345678<CR>", false, kSegments24, "^01V0345678<CR>"},
        {"^01V012345678<CR>", false, kSegments32, "^01V012345678<CR>"},
        {"^01V3ABCDEF<CR>", false, kSegments32, "^01V300ABCDEF<CR>"},
        {Sum("^01V1ABCDEF"), true, kSegments32, Sum("^01V100ABCDEF")},
        {Sum("^01V112345678"), true, kSegments24, Sum("^01V1345678")},
        {"^01V1XYZ<CR>", false, kSegments24, "^01V1XYZ<CR>"},
        {"^07S2FF<CR>", true, kSegments24, Sum("^01S2FF")},
        {"^07W9<CR>", false, kSegments24, "^01W9<CR>"},
        {"\"07T12.34<CR>", false, kSegments24, "\"07T12.34<CR>"},
        {">any text<CR>", true, kSegments24, ">any text<CR>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, Read(BargraphKinds(), c.in, 1, c.chk, c.segments).Collect()) << c.in;
}

// A display text is the whole text before its checksum, however many
// digits it has: a "W" line before it may have set another count than the
// one the list was handed.  Counts and brightness of
// 16 are written 0; the "^" lines, and brightness lines without a
// brightness, stay as they came.
TEST(QueldBuilder, DigitLines)
{
    struct
    {
        bool brightness;
        std::string in;
        bool chk;
        int digits;
        std::string out;
    } cases[] = {
        {true, "\"05T12.34<CR>", false, 4, "\"01T12.34<CR>"},
        {true, Sum("\"05T12.34"), true, 4, Sum("\"01T12.34")},
        {true, Sum("\"05T1.2.3.4."), true, 4, Sum("\"01T1.2.3.4.")},
        {true, Sum("\"05T12"), true, 4, Sum("\"01T12")},
        {true, Sum("\"05T12"), false, 4, "\"01T123E<CR>"},  // without checksums the digits are text
        {true, "\"05T 1.2<CR>", true, 4, Sum("\"01T 1.2")},
        {true, Sum("\"05J0"), true, 4, Sum("\"01J0")},
        {false, Sum("\"05J0"), true, 4, Sum("\"05J0")},
        {true, "\"01W8<CR>\"01T12345678<CR>", false, 4, "\"01W8<CR>\"01T12345678<CR>"},
        {true, Sum("\"05W8") + Sum("\"05T1.2345678."), true, 4, Sum("\"01W8") + Sum("\"01T1.2345678.")},
        {false, "\"01W2<CR>\"01T12<CR>\"01W0<CR>\"01T1234567890123456<CR>", false, 4,
         "\"01W2<CR>\"01T12<CR>\"01W0<CR>\"01T1234567890123456<CR>"},
        {true, "^05V1000000<CR>", false, 4, "^05V1000000<CR>"},
        {true, "#05X<CR>", false, 4, "#05X<CR>"},
    };
    for (const auto& c : cases)
    {
        CommandList l = Read(DigitKinds(c.brightness), c.in, 1, c.chk, c.digits);
        EXPECT_EQ(c.out, l.Collect()) << c.in;
        // Reading what came out gives it again.
        EXPECT_EQ(c.out, Read(DigitKinds(c.brightness), l.Collect(), 1, c.chk, c.digits).Collect()) << c.in;
    }
    EXPECT_EQ(Sum("\"01W0"), CountCommand(1, true, 16));
    EXPECT_EQ("\"01W9<CR>", CountCommand(1, false, 9));
    EXPECT_EQ("\"01J0<CR>", BrightnessCommand(1, false, 16));
    EXPECT_EQ(Sum("\"0AT12.34"), TextCommand(10, true, "12.34"));
    EXPECT_EQ("^01WB<CR>", SettingCommand(1, false, 0xB));
    EXPECT_EQ(4, DigitsOf("1.2.3.4."));
    EXPECT_EQ(5, DigitsOf("12345"));
}

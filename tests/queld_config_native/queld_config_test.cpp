// The QUELD configuration dialogs' records and texts (queld_config_text.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testers/queld/common/queld_config_text.h"
#include "testers/vork/builder/command_text.h"

using namespace queldconfig;

namespace {

std::string Join(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& r : v) s += r;
    return s;
}

// The bargraph kit's fixed records: the bar configuration and up to four
// bar patterns.
const FixedRecord kBars[] = {{'^', 'W', 1}, {'^', 'V', 4}};

}  // namespace

// The records in their order: parameters without checksum, watchdog and
// the kit's with it, the further records as they stand, "$" BB "E" with the
// address the records before it leave.
TEST(QueldConfig, Compose)
{
    struct
    {
        const char* name;
        Settings s;
        std::vector<std::string> own;
        std::string expected;
    } cases[] = {
        {"fresh offline bargraph", Settings(), {"^00W1\r"}, "%00000A0400\r%00W0000\r^00W1\r"},
        {"address 5, 10 ms, 9600 even, checksum",
         {5, 10, 6, ConfigByte(true, 2), 0, "", ""},
         {},
         "%00050A0670\r%05W0000A1\r"},
        {"no answer, watchdog 65535", {255, kNoAnswer, 9, 0, 65535, "", ""}, {}, "%00FFFF0900\r%FFWFFFF\r"},
        {"further records as they stand, then the after-watchdog block at the new address",
         {5, 10, 6, 0, 100, "%05070A0600<CR>^07S0FF<CR>", "^07S0FE<CR>"},
         {},
         "%00050A0600\r%05W0064\r%05070A0600\r^07S0FF\r$07E\r^07S0FE\r"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, Join(Compose(c.s, c.own))) << c.name;
    // Each piece is one record or one whole field.
    Settings s{1, 10, 4, 0, 0, "^01S0FF<CR>^01S000<CR>", "^01S001<CR>"};
    EXPECT_EQ(4u, Compose(s, {}).size());
}

TEST(QueldConfig, NumbersAndBytes)
{
    EXPECT_EQ("00", Hex(0, 2));
    EXPECT_EQ("0400000", Hex(0x400000, 7));
    EXPECT_EQ("A", Hex(10, 0));
    EXPECT_EQ("^05V0000001\r", Record('^', 5, "V0000001", false));
    // The sum of "^05I" is 0x5E + 0x30 + 0x35 + 0x49 = 0x10C.
    EXPECT_EQ("^05I0C\r", Record('^', 5, "I", true));
    const struct
    {
        bool checksum;
        int parity;
        unsigned config;
    } bytes[] = {{false, 0, 0x00}, {false, 1, 0x20}, {true, 2, 0x70}, {true, 0, 0x40}};
    for (const auto& b : bytes)
    {
        EXPECT_EQ(b.config, ConfigByte(b.checksum, b.parity));
        EXPECT_EQ(b.parity, ParityIndex(b.config));
    }
    EXPECT_EQ(1, ParityIndex(0x60));
}

// The record fields come back from a stored text: what follows the fixed
// records, and what follows "$" AA "E"; a record out of its place is kept as
// a further record.
TEST(QueldConfig, Split)
{
    struct
    {
        const char* name;
        std::string text, further, after;
    } cases[] = {
        {"fixed records only", "%00000A0400\r%00W0000\r^00W1\r!", "", ""},
        {"as read, with the patterns", "%00050A0600\r%05W0000\r^05W0\r^05V3000001\r^05V0000002\r^05S0FF\r!\r",
         "^05S0FF<CR>", ""},
        {"after-watchdog block", "%00050A0600\r%05W0000\r^05W8\r^05S0FF\r$05E\r^05S000\r^05S101\r!", "^05S0FF<CR>",
         "^05S000<CR>^05S101<CR>"},
        {"block without further records", "%00000A0400\r%00W0000\r$00E\r^00S000\r!", "", "^00S000<CR>"},
        {"a bar configuration out of its place", "%00000A0400\r^00W1\r%00W0000\r!", "%00W0000<CR>", ""},
        {"no parameters record", "^00S000\r%00W0000\r!", "^00S000<CR>%00W0000<CR>", ""},
        {"a fifth pattern",
         "%00000A0400\r%00W0000\r^00W1\r^00V0000001\r^00V1000001\r^00V2000001\r^00V3000001\r"
         "^00V0000002\r!",
         "^00V0000002<CR>", ""},
        {"a rest without CR", "%00000A0400\r%00W0000\r^00S0", "", ""},
        {"empty", "", "", ""},
    };
    for (const auto& c : cases)
    {
        std::string further = "old", after = "old";
        Split(c.text, kBars, 2, &further, &after);
        EXPECT_EQ(c.further, further) << c.name;
        EXPECT_EQ(c.after, after) << c.name;
    }
    // Composed and split again: the fields come back.
    Settings s{3, 20, 5, 0, 0, "^03S0FF<CR>", "^03S000<CR>"};
    std::string further, after;
    Split(Join(Compose(s, {"^03W0\r", "^03V2000001\r"})) + "!", kBars, 2, &further, &after);
    EXPECT_EQ(s.further, further);
    EXPECT_EQ(s.afterWatchdog, after);
}

TEST(QueldConfig, TypedText)
{
    EXPECT_TRUE(TypedTextAllowed("1.2 -A\xE8"));
    for (const char* bad : {"a\rb", "a\nb", "!", "?", "*", "%", "$", "\"", "^", "\t", "\x7f"})
        EXPECT_FALSE(TypedTextAllowed(bad)) << static_cast<int>(bad[0]);
    // The lists' mark is refused as a whole; its characters alone are text.
    for (const char* bad : {"<CR>", "12<CR>34", "<CR><CR>"}) EXPECT_FALSE(TypedTextAllowed(bad)) << bad;
    for (const char* good : {"<CR", "CR>", "<C R>", "<cr>", "<>"}) EXPECT_TRUE(TypedTextAllowed(good)) << good;
}

// The setup's result line of the ASCII kits (messages 23, 142 and 92): the
// first "%d" is the address, the next the baud rate, the first "%s" the
// parity, in whatever order a language text puts them.
TEST(QueldConfig, ResultLineFilledByKind)
{
    const struct
    {
        const char* text;
        const char* line;
    } cases[] = {
        {"display configuration: adresa %d; %d Bd, parita %s",
         "display configuration: adresa 5; 9600 Bd, parita sudá (EVEN)"},
        {"parita %s; adresa %d; %d Bd", "parita sudá (EVEN); adresa 5; 9600 Bd"},
        {"%s/%d/%d", "sudá (EVEN)/5/9600"},
        {"%d Bd? %d", "5 Bd? 9600"},
        {"no marks", "no marks"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, builder::ConfigLine(c.text, 0x30, 5, 6)) << c.text;
    EXPECT_EQ("parity lichá (ODD)", builder::ConfigLine("parity %s", 0x20, 0, 4));
    EXPECT_EQ("", builder::ConfigLine(nullptr, 0, 0, 4));
}

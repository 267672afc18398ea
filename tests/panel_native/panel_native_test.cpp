#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testers/panel/terminal/terminal_seq.h"

using namespace terminal;
using Bytes = std::vector<unsigned char>;

namespace {
Bytes B(std::initializer_list<int> v)
{
    Bytes b;
    for (int x : v) b.push_back(static_cast<unsigned char>(x));
    return b;
}
}  // namespace

TEST(PanelSequences, Builders)
{
    const unsigned char rows[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    auto seq = [](int (*build)(unsigned char*)) {
        unsigned char o[kSeqMax];
        int n = build(o);
        return Bytes(o, o + n);
    };
    unsigned char o[kSeqMax];
    auto got = [&o](int n) { return Bytes(o, o + n); };
    EXPECT_EQ(seq(ClearDisplay), B({27, '[', '2', 'J'}));
    EXPECT_EQ(seq(ReadBinary), B({27, '[', 0, 'X'}));
    EXPECT_EQ(seq(ReadAnalog), B({27, '[', 1, 'X'}));
    EXPECT_EQ(got(Led(o, LED_SHIFT, COLOUR_YELLOW)), B({27, '[', 4, 15, 'f'}));
    EXPECT_EQ(got(Backlight(o, 11)), B({27, '[', 11, 'e'}));
    EXPECT_EQ(got(Tone(o, '4', '7')), B({27, '[', '1', ';', '4', '0', ';', '7', 'Q'}));
    EXPECT_EQ(got(UserChar(o, 9, rows)), B({27, '[', 'm', 9, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(got(SetOutputs(o, 2, 0)), B({27, '[', 3, 2, 0, 'Y'}));
}

// The firmware answers 5 bytes; the reader decides on them, ignores the high
// nibbles, and waits (0) while the answer is not complete.
TEST(PanelSequences, BinaryAnswer)
{
    struct Case
    {
        Bytes answer;
        int high, low, want;
    } cases[] = {
        {B({27, '[', 0, 2, 4}), 2, 4, 1},
        {B({27, '[', 0, 0x32, 0xF4}), 2, 4, 1},  // marks in the high bits
        {B({27, '[', 0, 2, 5}), 2, 4, -1},
        {B({27, '[', 0, 3, 4}), 2, 4, -1},
        {B({27, '[', 0, 2}), 2, 4, 0},          // one byte after the header
        {B({'x', 27, '[', 0, 2}), 2, 4, 0},     // header found, byte missing
        {B({'x', 27, '[', 0, 2, 4}), 2, 4, 1},  // noise before the header
        {B({27, '[', 1, 2, 4, 7}), 2, 4, 0},    // not the binary header
        {B({27, 27, '[', 0, 2, 4}), 2, 4, 0},   // ESC ESC resets the scan
        {B({}), 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckBinaryAnswer(c.answer.data(), static_cast<int>(c.answer.size()),
                                    static_cast<unsigned char>(c.high), static_cast<unsigned char>(c.low)),
                  c.want)
            << ::testing::PrintToString(c.answer);
}

TEST(PanelSequences, AnalogAnswer)
{
    Bytes a = B({27, '[', 0, 0, 8, 0, 0x0F, 0x0F, 0x30, 0x31});
    EXPECT_EQ(AnalogValue(a.data(), 10, 0), 0);
    EXPECT_EQ(AnalogValue(a.data(), 10, 1), 128);
    EXPECT_EQ(AnalogValue(a.data(), 10, 2), 255);
    EXPECT_EQ(AnalogValue(a.data(), 10, 3), 1);  // only the low nibbles count
    EXPECT_EQ(AnalogValue(a.data(), 9, 3), -1);  // AD3's second byte missing
    Bytes late = B({'z', 27, 'q', '[', 1, 2});   // a byte between ESC and [
    EXPECT_EQ(AnalogValue(late.data(), 6, 0), 0x12);
    Bytes none = B({'[', 27, 27, '[', 1, 2});  // the second ESC cancels the first
    EXPECT_EQ(AnalogValue(none.data(), 6, 0), -1);
}

TEST(PanelSequences, AnalogRanges)
{
    struct Case
    {
        int phase, value;
        bool good;
    } cases[] = {
        {PHASE_BEGIN, 0, true},    {PHASE_BEGIN, 1, true},    {PHASE_BEGIN, 2, false},   {PHASE_MIDDLE, 120, false},
        {PHASE_MIDDLE, 121, true}, {PHASE_MIDDLE, 128, true}, {PHASE_MIDDLE, 135, true}, {PHASE_MIDDLE, 136, false},
        {PHASE_END, 253, false},   {PHASE_END, 254, true},    {PHASE_END, 255, true},
    };
    for (const auto& c : cases) EXPECT_EQ(AnalogGood(c.phase, c.value), c.good) << c.phase << " " << c.value;
}

TEST(PanelSequences, KeyNames)
{
    char buf[2];
    bool clear = false;
    EXPECT_STREQ(KeyName('A', buf, &clear), "A");
    EXPECT_FALSE(clear);
    EXPECT_STREQ(KeyName(':', buf, &clear), "ERROR");
    EXPECT_STREQ(KeyName('%', buf, &clear), "ERROR");
    EXPECT_STREQ(KeyName(129, buf, &clear), "F1");
    EXPECT_STREQ(KeyName(138, buf, &clear), "Shift-F5");
    EXPECT_STREQ(KeyName(13, buf, &clear), "Enter");
    EXPECT_STREQ(KeyName(127, buf, &clear), "DEL");
    EXPECT_TRUE(clear);
    EXPECT_STREQ(KeyName(8, buf, &clear), "Shift-DEL");
    EXPECT_TRUE(clear);
    EXPECT_STREQ(KeyName(200, buf, &clear), "ERROR");
    // Every key of the dialog has a code of its own.
    for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(KeyIndex(Keys()[i].code), i) << Keys()[i].label;
    EXPECT_EQ(KeyIndex('A'), -1);
}

TEST(PanelSequences, RowsAndPages)
{
    unsigned char row[kDisplayRow];
    DisplayRow(row, "short");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(row), kDisplayRow), "short               ");
    DisplayRow(row, "a text that is far longer than one row");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(row), kDisplayRow), "a text that is far l");
    DisplayRow(row, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(row), kDisplayRow), std::string(20, ' '));

    unsigned char page[kDisplayCells];
    EXPECT_EQ(DisplayPage(page, "typed", 5), 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(page), 80), "typed" + std::string(75, ' '));
    PageText(3, page);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(page), 16), "    Test  azbuky");
    EXPECT_EQ(page[39], ' ');
    EXPECT_EQ(page[40], 0xA0);
    EXPECT_EQ(page[79], 0xC7);
    PageText(2, page);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(page), 21), "ABCDEFGHIJKLMNOPQRSTA");
    PageText(9, page);
    EXPECT_EQ(page[0], 0x8D);
    EXPECT_EQ(UserCharRows(12)[1], 0xAA);
    EXPECT_EQ(UserCharRows(7), nullptr);
}

TEST(PanelSequences, PortNames)
{
    struct Case
    {
        const char* name;
        int want;
    } cases[] = {{"COM1", 1},  {"COM255", 255}, {"\\\\.\\COM12", 12}, {"COM0", 0}, {"COM256", 0},
                 {"COM01", 0}, {"com3", 0},     {"COM3 ", 0},         {"LPT1", 0}, {"COM1234", 0},
                 {"", 0},      {nullptr, 0},    {"COM3&calc", 0}};
    for (const auto& c : cases) EXPECT_EQ(PortNumber(c.name), c.want) << (c.name ? c.name : "(null)");
}

TEST(PanelSequences, LoaderCommandLine)
{
    char out[300];
    int n = LoaderCommandLine(out, sizeof out, "C:\\Program Files\\Loader\\load.exe", "\\\\.\\COM3",
                              "C:\\fw dir\\vindrel.hex");
    EXPECT_STREQ(out,
                 "\"C:\\Program Files\\Loader\\load.exe\" -c COM3 38400 8 0 -f \"C:\\fw dir\\vindrel.hex\" -w q -r");
    EXPECT_EQ(n, static_cast<int>(strlen(out)));
    // Refused: a port that is no port, a quote that would end the path, no path.
    EXPECT_EQ(LoaderCommandLine(out, sizeof out, "l.exe", "COM3 -x", "f.hex"), 0);
    EXPECT_EQ(LoaderCommandLine(out, sizeof out, "l.exe", "COM3", "f.hex\" -x \"y"), 0);
    EXPECT_EQ(LoaderCommandLine(out, sizeof out, "", "COM3", "f.hex"), 0);
    EXPECT_EQ(LoaderCommandLine(out, sizeof out, "l.exe", "COM3", nullptr), 0);
    EXPECT_STREQ(out, "");
    // Too small a buffer is refused, not cut.
    const int need = static_cast<int>(strlen("\"l.exe\" -c COM3 38400 8 0 -f \"f.hex\" -w q -r")) + 1;
    EXPECT_EQ(LoaderCommandLine(out, need - 1, "l.exe", "COM3", "f.hex"), 0);
    EXPECT_EQ(LoaderCommandLine(out, need, "l.exe", "COM3", "f.hex"), need - 1);
}

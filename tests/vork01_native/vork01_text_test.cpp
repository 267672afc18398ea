// The VORK-01 kit's text logic natively: tables of the commands the
// dialogs write and read, the builder's re-derivation, the limit filter,
// the composed script and the module's reading replies.
#include <gtest/gtest.h>

#include <string>

#include "testers/vork/setup/vork_script.h"
#include "testers/vork/vork01kit/vork01_text.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

using namespace builder;
using namespace vork01;

namespace {

const std::string kDefaultRanges =
    "%01R0+0000.+4095.<CR>%01R1+0000.+4095.<CR>%01R2+0000.+4095.<CR>%01R3+0000.+4095.<CR>";

TEST(Vork01Range, CommandsWritten)
{
    struct Case
    {
        unsigned address;
        int input;
        Range r;
        bool checksum;
        const char* command;
    } cases[] = {
        {1, 0, {0, 4095, 0}, false, "%01R0+0000.+4095.\r"},
        {1, 0, {0, 4095, 0}, true, "%01R0+0000.+4095.4C\r"},
        {1, 2, {-10, 10, 1}, false, "%01R2-010.0+010.0\r"},
        {1, 0, {-0.25f, 0.05f, 2}, false, "%01R0-00.25+00.05\r"},
        {1, 0, {-0.5f, 0.5f, 4}, false, "%01R0-.5000+.5000\r"},
        {1, 0, {1.5f, 2.5f, 3}, false, "%01R0+1.500+2.500\r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.command, WithChecksum(FormatRangeCommand(c.address, c.input, c.r), c.checksum)) << c.command;
}

TEST(Vork01Range, OldFormReadsBack)
{
    struct Case
    {
        const char* text;
        int input;
        float lower, upper;
        int decimals;
        bool found;
    } cases[] = {
        {"%01R2-010.0+010.0<CR>", 2, -10, 10, 1, true},
        {"%01R0+0000.+9999.5E<CR>", 0, 0, 9999, 0, true},  // the checksum is not the upper limit
        {"%01R0-.5000+.5000<CR>", 0, -0.5f, 0.5f, 4, true},
        {"%01R4+0000.+0100.<CR>", 0, 0, 4095, 0, false},  // no input 4
        // A command cut inside its upper limit is not read past the text:
        // from its "R" it needs 14 characters, its end may be the text's.
        {"%01R0+0012.+01", 0, 0, 4095, 0, false},
        {"%01R0+0012.+010", 0, 0, 4095, 0, false},
        {"%01R0+0012.+0100.", 0, 12, 100, 0, true},
    };
    for (const Case& c : cases)
    {
        Range r[kInputCount];
        bool found[kInputCount] = {};
        ReadOldRangeText(c.text, r, found);
        EXPECT_EQ(c.found, found[c.input]) << c.text;
        EXPECT_FLOAT_EQ(c.lower, r[c.input].lower) << c.text;
        EXPECT_FLOAT_EQ(c.upper, r[c.input].upper) << c.text;
        EXPECT_EQ(c.decimals, r[c.input].decimals) << c.text;
    }
    EXPECT_EQ("-10.0", FormatLimit(-10, 1));
    EXPECT_EQ(".1234", FormatLimit(0.1234f, 4));
    EXPECT_EQ("-.5000", FormatLimit(-0.5f, 4));
}

TEST(Vork01Range, OldFormChecks)
{
    struct Case
    {
        const char *lower, *upper;
        int result;
        bool focusUpper;
    } cases[] = {
        {"0", "4095", 0, false}, {".1234", ".5", 4, false}, {"5", "5", 3, false},
        {"6", "5", 3, false},    {"-1,234", "5", 1, false}, {"1", "2x", 2, true},
    };
    for (const Case& c : cases)
    {
        Range r;
        bool upper = false;
        EXPECT_EQ(c.result, CheckOldRange(c.lower, c.upper, &r, &upper)) << c.lower << " " << c.upper;
        EXPECT_EQ(c.focusUpper, upper) << c.lower;
    }
}

TEST(Vork01Adapter, ReadsTheStoredForms)
{
    InputSetting in[kInputCount];
    ReadNewRangeText("%01R1+000.0+100.0<CR>#01L1(1.5:0.2:0)<CR>", in);
    EXPECT_EQ(kItemNonlinear, in[1].socket);
    EXPECT_EQ("0.0", in[1].lower);
    EXPECT_EQ("100.0", in[1].upper);
    EXPECT_EQ("1.5", in[1].k[0]);
    EXPECT_EQ("0.2", in[1].k[1]);
    EXPECT_EQ("0", in[1].k[2]);
    EXPECT_EQ(-1, in[0].socket);

    InputSetting e[kInputCount];
    ReadNewRangeText("", e);
    for (const InputSetting& i : e)
    {
        EXPECT_EQ(kItemLinear, i.socket);
        EXPECT_EQ("0", i.lower);
        EXPECT_EQ("4095", i.upper);
        EXPECT_EQ("1", i.k[0]);
    }

    // An adapter by its name with its variant letter; an unknown name
    // leaves the input as it was.
    const std::string name3 = CVORK_EEPROM::GetItem(3), name30 = CVORK_EEPROM::GetItem(30);
    InputSetting a[kInputCount];
    ReadNewRangeText("#01S0" + name3 + "B<CR>#01S1" + name30 + "6<CR>#01S2NOSUCH1U<CR>", a);
    EXPECT_EQ(3, a[0].socket);
    EXPECT_EQ(1, a[0].alternative);
    EXPECT_EQ("-10 V", a[0].lower);
    EXPECT_EQ(30, a[1].socket);
    EXPECT_EQ(1, a[1].alternative);
    EXPECT_EQ(-1, a[2].socket);
    // A range command with its checksum reads the same limits.
    InputSetting c[kInputCount];
    ReadNewRangeText("%01R0+0000.+9999.5E<CR>", c);
    EXPECT_EQ("9999", c[0].upper);
}

TEST(Vork01Adapter, CommandsWritten)
{
    const std::string k[3] = {"1.5", "0.2", "0"};
    const std::string none[3];
    EXPECT_EQ("%01R0+0100.+0000.<CR>", BuildInputCommand(1, false, 0, kItemLinear, 0, {100, 0, 0}, none));
    EXPECT_EQ("%01R1+000.0+100.0<CR>#01L1(1.5:0.2:0)<CR>",
              BuildInputCommand(1, false, 1, kItemNonlinear, 0, {0, 100, 1}, k));
    EXPECT_EQ("#01S0" + std::string(CVORK_EEPROM::GetItem(3)) + "B<CR>",
              BuildInputCommand(1, false, 0, 3, 1, {}, none));
    EXPECT_EQ("#01S0" + std::string(CVORK_EEPROM::GetItem(31)) + "5<CR>",
              BuildInputCommand(1, false, 0, 31, 0, {}, none));
    EXPECT_EQ("#01S0" + std::string(CVORK_EEPROM::GetItem(25)) + "<CR>",
              BuildInputCommand(1, false, 0, 25, 0, {}, none));
    EXPECT_TRUE(IsWholeNumber("1e-3"));
    EXPECT_FALSE(IsWholeNumber("1,5"));
    EXPECT_FALSE(IsWholeNumber(""));
}

TEST(Vork01Filter, TypingAndPaste)
{
    struct Case
    {
        const char* text;
        int selStart, selEnd;
        int ch;
        FilterResult result;
        const char* after;  // the text after a replacement
    } cases[] = {
        {"1234", 4, 4, '5', kFilterDrop, nullptr},     {"1234", 3, 4, '5', kFilterPass, nullptr},
        {"12.", 3, 3, '5', kFilterPass, nullptr},      {"12.5", 4, 4, '-', kFilterReplace, "-12.5"},
        {"-12.5", 5, 5, '-', kFilterReplace, "12.5"},  {"1.5", 3, 3, '.', kFilterDrop, nullptr},
        {"1.5", 1, 2, '.', kFilterPassPoint, nullptr}, {"", 0, 0, ',', kFilterPassPoint, nullptr},
        {"-5", 0, 0, '.', kFilterDrop, nullptr},       {"5", 1, 1, 'a', kFilterDrop, nullptr},
        {"5", 1, 1, 8, kFilterPass, nullptr},          {"5", 1, 1, 24, kFilterDrop, nullptr},  // Ctrl+X
    };
    for (const Case& c : cases)
    {
        FieldState f{c.text, c.selStart, c.selEnd};
        EXPECT_EQ(c.result, FilterLimitChar(f, c.ch)) << c.text << " " << c.ch;
        if (c.after) EXPECT_EQ(c.after, f.text);
    }
    EXPECT_EQ("-1,234", CleanLimitText("a-1,2.3-45"));
    EXPECT_EQ("1.5", CleanLimitText("1.-5"));
}

TEST(Vork01Builder, ReDerivesAddressAndChecksum)
{
    CommandList l(Vork01Builder());
    l.SetState(1, false);
    l.Append(ParamCommand(1, false, 5, 255, 6, 0x40), kKindParameters);
    EXPECT_EQ("%0105FF0640<CR>", l.Lines()[0].text);
    EXPECT_EQ(5u, l.Address());
    EXPECT_TRUE(l.Checksum());
    l.Append(PauseCommand(l.Address(), l.Checksum(), 10), 3);
    l.Append(RestartCommand(l.Address(), l.Checksum(), 'X'), 4);
    EXPECT_EQ("%0105FF0640<CR>$05W0A51<CR>$05XE1<CR>", l.Collect());

    l.Delete(0);
    EXPECT_EQ("$01W0A<CR>$01X<CR>", l.Collect());
    EXPECT_EQ(1u, l.Address());
    EXPECT_FALSE(l.Checksum());

    CommandList r(Vork01Builder());
    r.Read("%0105FF0640<CR>$01W0A<CR>", 1, false);
    EXPECT_EQ("$05W0A51<CR>", r.Lines()[1].text);
    r.Swap(0);  // the states stay with the places
    EXPECT_EQ("$01W0A<CR>%0105FF0640<CR>", r.Collect());
    r.Delete(1);  // deleting a last parameter line restores the state before it
    EXPECT_EQ(1u, r.Address());
    EXPECT_FALSE(r.Checksum());

    CommandList t(Vork01Builder());
    t.Read("#01T0A3<CR>>ABC<CR>%01R0", 2, true);  // a rest without a mark is dropped
    ASSERT_EQ(2u, t.Lines().size());
    EXPECT_EQ(15, t.Lines()[0].kind);
    EXPECT_EQ("#02T0A3" + ChecksumDigits("#02T0A3") + "<CR>", t.Lines()[0].text);
    EXPECT_EQ(">ABC<CR>", t.Lines()[1].text);
    CommandList e(Vork01Builder());
    e.Read("", 1, false);
    EXPECT_EQ("", e.Collect());
}

TEST(Vork01Builder, LinesWithoutCutLengthStayWhole)
{
    CommandList l(Vork01Builder());
    const std::string text = "$01Q12<CR>\"01Tabc<CR>%01<CR>";
    l.Read(text, 1, true);
    EXPECT_EQ(kKindUnknown, l.Lines()[0].kind);
    EXPECT_EQ(6, l.Lines()[1].kind);
    const std::string once = l.Collect();
    EXPECT_EQ(0u, once.find("$01Q12<CR>\"01Tabc<CR>"));
    for (int i = 0; i < 3; ++i) l.Rederive(0);
    EXPECT_EQ(once, l.Collect());  // no second "<CR>" or checksum piles up
}

// A family's counter-mode text becomes one line per command; a rest after
// the last mark is no command.
TEST(Vork01Builder, CounterModeLines)
{
    EXPECT_EQ((std::vector<std::string>{"@01M1012FF<CR>", "@01M2034EE<CR>"}),
              CounterModeLines("@01M1012FF<CR>@01M2034EE<CR>@01M3"));
    EXPECT_TRUE(CounterModeLines("").empty());
}

TEST(Vork01SubCommands, Forms)
{
    EXPECT_EQ("%0105FF064041<CR>", ParamCommand(1, true, 5, 255, 6, 0x40));
    EXPECT_EQ("%000A140670<CR>", ParamCommand(0, false, 10, 20, 6, 0x70));
    EXPECT_EQ("%05W0000A1<CR>", WatchdogCommand(5, true, 0));
    EXPECT_EQ("%05W01F4BC<CR>", WatchdogCommand(5, true, 500));
    EXPECT_EQ("%0AW03E8CD<CR>", WatchdogCommand(10, true, 1000));
    EXPECT_EQ("$05W0A51<CR>", PauseCommand(5, true, 10));
    EXPECT_EQ(">ABC<CR>", FreeTextCommand("ABC"));
    EXPECT_EQ("#01T0A3<CR>", ValueSendingCommand(1, false, 10, 3, false, false));
    EXPECT_EQ("#01T0AF<CR>", ValueSendingCommand(1, false, 10, 3, true, true));
}

TEST(Vork01Script, ComposeAndSplit)
{
    vorkscript::ScriptSettings s;
    s.type = VORK_TYPE_01;
    s.generated = "%00R0+0000.+4095.<CR>%00R1+0000.+4095.<CR>%00R2+0000.+4095.<CR>%00R3+0000.+4095.<CR>";
    bool error = true;
    const std::string defaults = vorkscript::ComposeScript(s, &error);
    EXPECT_FALSE(error);
    EXPECT_EQ(94u, defaults.size());
    EXPECT_EQ(0u, defaults.find("%00000A0400\r%00W0000\r%00R0+0000.+4095.\r"));
    EXPECT_EQ('!', defaults.back());

    // Other initialisation and after-watchdog records come back into their
    // fields, and a script composed from them is the stored one again.
    s.init = "$00W0A<CR>";
    s.watchdogState = "$00X<CR>";
    const std::string full = vorkscript::ComposeScript(s, &error);
    EXPECT_FALSE(error);
    std::string init, after;
    vorkscript::SplitStoredScript(full, VORK_TYPE_01, false, &init, &after);
    EXPECT_EQ("$00W0A<CR>", init);
    EXPECT_EQ("$00X<CR>", after);
    // The same script as a module that ends its records with CR LF answers
    // it, and with text after its "!": the same fields.
    std::string crlf;
    for (char c : full) crlf += c == '\r' ? std::string("\r\n") : std::string(1, c);
    vorkscript::SplitStoredScript(crlf + "\r\n$00Y\r", VORK_TYPE_01, false, &init, &after);
    EXPECT_EQ("$00W0A<CR>", init);
    EXPECT_EQ("$00X<CR>", after);

    // A record of another address fails the walk: nothing is composed.
    s.init = "$07W0A<CR>";
    EXPECT_EQ("", vorkscript::ComposeScript(s, &error));
    EXPECT_TRUE(error);
}

TEST(Vork01Reading, RepliesAndStages)
{
    struct Case
    {
        const char* reply;
        bool checksum;
        bool ok;
        const char* value;
    } cases[] = {
        {">+1.003\r", false, true, "1.003"},
        {">-0.250\r", false, true, "-0.250"},
        {">+1.0035B\r", true, true, "1.003"},    // the reply's checksum is dropped
        {">+1.0035C\r", true, false, ""},  // a wrong checksum: no reading
        {">+0.0005C\r", true, false, ""},
        {">+1.003\r", true, false, ""},  // the checksum missing
        {">\x11\x7F+1.003\r", false, false, ""},  // line noise in front
        {">+0.", false, false, ""},                  // cut off: no CR
        {">+\r", false, false, ""},
        {">1.2.3\r", false, false, ""},
        {"?\r", false, false, ""},
    };
    for (const Case& c : cases)
    {
        std::string v;
        EXPECT_EQ(c.ok, ReplyValueText(c.reply, c.checksum, &v)) << c.reply;
        if (c.ok) EXPECT_EQ(c.value, v) << c.reply;
    }
    struct StageCase
    {
        int stage;
        const char* value;
        bool in;
    } stages[] = {{1, "1.99", false}, {3, "9.03", false}, {3, "9.06", false}, {0, "0.98", true},
                  {0, "1.0", true},   {1, "1.97", true},  {2, "4.25", true},  {2, "4.27", true}};
    for (const StageCase& c : stages) EXPECT_EQ(c.in, InStage(c.stage, ReadingOf(c.value))) << c.value;

    EXPECT_EQ(20041004, FirmwareDate("1.00/VORK-01*20041004\r"));
    EXPECT_EQ(0, FirmwareDate("1.00/VORK-01\r*20050101"));
    EXPECT_EQ(0, FirmwareDate(nullptr));
}

// The setup's configuration line: parity from the configuration byte, the
// baud rate of the speed code (codes outside 1 to 9 count as 2400).
TEST(Vork01Script, ConfigurationLine)
{
    const char kText[] = "VORK configuration: address %d; %d Bd, parity %s";
    struct
    {
        unsigned config, address;
        int code;
        const char* line;
    } cases[] = {
        {0x00, 1, 6, "VORK configuration: address 1; 9600 Bd, parity žádná (NO)"},
        {0x30, 2, 4, "VORK configuration: address 2; 2400 Bd, parity sudá (EVEN)"},
        {0x20, 255, 0, "VORK configuration: address 255; 2400 Bd, parity lichá (ODD)"},
        {0x60, 0, 10, "VORK configuration: address 0; 2400 Bd, parity lichá (ODD)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, ConfigLine(kText, c.config, c.address, c.code)) << c.line;
    EXPECT_EQ("address 7", ConfigLine("address %d", 0, 7, 4));
}

}  // namespace

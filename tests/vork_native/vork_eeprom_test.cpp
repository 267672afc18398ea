// The VORK script model natively under the sanitizers: one table of scripts
// with the walk's result and what the accepted records set.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "testers/vork/vorkrig/vork_eeprom.h"

namespace {

// A record with its checksum digits: the low byte of the sum of every
// character before them.
std::string Cs(const std::string& record)
{
    unsigned sum = 0;
    for (unsigned char c : record) sum += c;
    char d[3];
    snprintf(d, sizeof d, "%02X", sum & 0xFF);
    return record + d;
}

struct Case
{
    const char* name;
    unsigned char address;  // SetInitParam before the walk
    int checksum;
    int type;
    std::string script;
    int result;
    std::function<void(CVORK_EEPROM&)> check;
};

const Case kCases[] = {
    {"parameter record of eleven characters", 1, 0, 0, "%01020304050\r", 0, nullptr},
    {"parameter record", 1, 0, 0, "%0102030405\r", 1,
     [](CVORK_EEPROM& e) {
         EXPECT_EQ(2, e.GetAddress());
         EXPECT_EQ(3, e.GetDelay());
         EXPECT_EQ(4, e.GetSpeed());
         EXPECT_EQ(5, e.GetConfig());
         EXPECT_EQ(VORK_CMD_PARAMETER, e.GetCurrentCommandIndex());
     }},
    {"the new address binds the records behind", 0, 0, 0, "%0007000400\r$07F\r$00F\r", 0,
     [](CVORK_EEPROM& e) { EXPECT_EQ(7, e.GetAddress()); }},
    {"checksums on: every record needs its digits", 0, 1, 0, Cs("%0000000440") + "\r$00F\r", 0, nullptr},
    {"checksums on, digits of either case", 0, 1, 0, Cs("$00F") + "\r$00Fca\r" + Cs("@00A") + "\r", 1,
     [](CVORK_EEPROM& e) { EXPECT_EQ(1, e.GetOutput(3)); }},
    {"a wrong checksum", 0, 1, 0, "$00FCB\r", 0, nullptr},
    {"a parameter record that clears the checksum bit", 0, 1, 0, Cs("%0000000400") + "\r$00F\r#000\r", 1,
     [](CVORK_EEPROM& e) { EXPECT_EQ(0, e.GetConfig()); }},
    {"another address fails even in the right form", 3, 0, 0, "$04F\r", 0, nullptr},
    {"\"!\" inside a record ends the walk", 0, 0, 0, "$00F\r%00!garbage\r%zz\r", 1,
     [](CVORK_EEPROM& e) { EXPECT_STREQ("", e.GetCurrentCommand()); }},
    {"\"^\" records never fail", 0, 0, 0, "^anything at all\r^\r", 1, nullptr},
    {"a leading character inside a record restarts it", 0, 0, 0, "%00zz$00F\r", 1,
     [](CVORK_EEPROM& e) { EXPECT_EQ(VORK_CMD_QUERY_F, e.GetCurrentCommandIndex()); }},
    {"a record cut at the end is not checked", 0, 0, 0, "$00F\r%00zz", 1, nullptr},
    {"range record: point second of five", 0, 0, 0, "%00R0+1.234-0.500\r", 1,
     [](CVORK_EEPROM& e) {
         EXPECT_EQ(3, e.GetReal(0));
         EXPECT_FLOAT_EQ(1.234f, e.GetInputMin(0));
         EXPECT_FLOAT_EQ(-0.5f, e.GetInputMax(0));
         EXPECT_EQ(0, e.GetSelection(0));
     }},
    {"range number without a point", 0, 0, 0, "#00R0+12345+0.500\r", 0, nullptr},
    {"range number with two points", 0, 0, 0, "#00R0+1.2.3+0.500\r", 0, nullptr},
    {"range of an input beyond 3 is accepted, stores nothing", 0, 0, 0, "#00R5+1.234+2.000\r", 1,
     [](CVORK_EEPROM& e) { EXPECT_FLOAT_EQ(4095.0f, e.GetInputMax(3)); }},
    {"counter mode, type 4", 0, 0, VORK_TYPE_04, "@00M931122\r", 1,
     [](CVORK_EEPROM& e) {
         EXPECT_EQ(8, e.GetEdge(3));
         EXPECT_EQ(0x11, e.GetHigh(3));
         EXPECT_EQ(0x22, e.GetLow(3));
         EXPECT_EQ(10, e.GetLow(0));
     }},
    {"counter mode, type 1: a mask", 0, 0, VORK_TYPE_01, "@00M931122\r", 1,
     [](CVORK_EEPROM& e) {
         EXPECT_EQ(1, e.GetEdge(0));
         EXPECT_EQ(0, e.GetEdge(3));
         EXPECT_EQ(0x11, e.GetHigh(0));
         EXPECT_EQ(0x22, e.GetLow(3));
         EXPECT_EQ(10, e.GetLow(1));
     }},
    {"counter blocks 9 and 12", 0, 0, VORK_TYPE_04, "@00M89AABB\r@00M8CCCDD\r", 1,
     [](CVORK_EEPROM& e) {
         EXPECT_EQ(0, e.GetLow(9));
         EXPECT_EQ(0xDD, e.GetLow(12));
         EXPECT_EQ(8, e.GetEdge(12));
     }},
    {"\"@\": characters behind the form are the module's", 0, 0, 0, "@00Axyz\r@00I\r@00P1\r@00T12345\r", 1,
     [](CVORK_EEPROM& e) { EXPECT_EQ(1, e.GetOutput(1)); }},
    {"\"@\" with an unknown letter", 0, 0, 0, "@00Q\r", 0, nullptr},
    {"selection of a two-variant adapter without its letter", 0, 0, 0, "#00S2VADB-03\r", 0, nullptr},
    {"selection with the variant", 0, 0, 0, "#00S2VADB-03B\r#00S1VADF-065\r#00S0VADA-01\r", 1,
     [](CVORK_EEPROM& e) {
         EXPECT_EQ(5, e.GetSelection(2));
         EXPECT_EQ(1, e.GetAlter(2));
         EXPECT_EQ(30, e.GetSelection(1)) << "entry 30 needs 5 or 6";
         EXPECT_EQ(2, e.GetSelection(0));
     }},
    {"entry 30 without 5 or 6", 0, 0, 0, "#00S1VADF-06U\r", 0, nullptr},
    {"checksum digits are no variant letter", 0, 1, 0, Cs("#00S2VADB-03") + "\r", 0, nullptr},
    {"an adapter name that no entry has", 0, 0, 0, "#00S2VADF-99\r", 0, nullptr},
    {"coefficients make the linear range non-linear", 0, 0, 0, "#00R1+12.34+99.99\r#00L1(1.5:-2:3e-2)\r", 1,
     [](CVORK_EEPROM& e) {
         EXPECT_STREQ("1.5:-2:3e-2", e.GetInputK123(1));
         EXPECT_EQ(1, e.GetSelection(1));
         EXPECT_EQ(2, e.GetReal(1));
         EXPECT_STREQ("1:0:0", e.GetInputK123(0));
     }},
    {"coefficients keep an adapter", 0, 0, 0, "#00S3VADE-02\r#00L3(1:0:0)\r", 1,
     [](CVORK_EEPROM& e) { EXPECT_EQ(21, e.GetSelection(3)); }},
    {"coefficients with their checksum behind \")\"", 0, 1, 0, Cs("#00L1(1.5:-2:3e-2)") + "\r", 1, nullptr},
    {"coefficient that is no number", 0, 0, 0, "#00L1(1.5:x:3)\r", 0, nullptr},
    {"coefficient record with a tail", 0, 0, 0, "#00L1(1:2:3)4\r", 0, nullptr},
    {"queries, watchdog and the analog input and time records", 0, 0, 0,
     "$00M\r$002\r$00E\r$00S\r$00X\r$00W1F\r%00W01F4\r#003\r#00T1A2\r", 1,
     [](CVORK_EEPROM& e) { EXPECT_EQ(500, e.GetWatchDogTime()); }},
    {"input and time records are not address-bound", 5, 0, 0, "#000\r#00T1A2\r", 1, nullptr},
    {"query of an unknown letter", 0, 0, 0, "$00Q\r", 0, nullptr},
    {"a failing record keeps what the others set", 0, 0, 0, "%00W0010\r$00Q\r@005\r", 0,
     [](CVORK_EEPROM& e) {
         EXPECT_EQ(16, e.GetWatchDogTime());
         EXPECT_EQ(1, e.GetOutput(2));
     }},
    {"an empty script", 0, 0, 0, "", 1, nullptr},
    {"blank lines between the records", 0, 0, 0, "\r%00W0010\r\r\r@005\r\r!", 1,
     [](CVORK_EEPROM& e) { EXPECT_EQ(16, e.GetWatchDogTime()); }},
};

}  // namespace

TEST(VorkEeprom, Scripts)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CVORK_EEPROM e;
        e.SetInitParam(c.address, c.checksum);
        ASSERT_EQ(1, e.SaveEEPROM(c.script.c_str()));
        EXPECT_EQ(c.result, e.Parse(c.type));
        if (c.check) c.check(e);
    }
}

// What a walk keeps and what it starts from; the getters' answers outside
// their ranges; the item table's bounds.
TEST(VorkEeprom, StateAndBounds)
{
    CVORK_EEPROM e;
    EXPECT_EQ(0, e.Parse(0)) << "never given a text";
    EXPECT_EQ(nullptr, e.GetEEPROM());
    e.SaveEEPROM(nullptr);
    EXPECT_EQ(1, e.Parse(0));

    e.SaveEEPROM(("%0009000440\r" + Cs("@09A") + "\r").c_str());
    EXPECT_EQ(1, e.Parse(0));
    EXPECT_EQ(9, e.GetAddress());
    EXPECT_EQ(1, e.GetOutput(1));
    e.SaveEEPROM(Cs("$09F").append("\r").c_str());
    EXPECT_EQ(1, e.Parse(0)) << "address and checksum mode carry over";
    EXPECT_EQ(0, e.GetOutput(1)) << "the outputs start again";
    e.SetInitParam(9, 0);
    EXPECT_EQ(0, e.GetConfig() & 0x40);
    e.Reset();
    EXPECT_EQ(0, e.GetAddress());

    EXPECT_EQ(0.0f, e.GetInputMin(4));
    EXPECT_EQ(4095.0f, e.GetInputMax(200));
    EXPECT_STREQ("1:0:0", e.GetInputK123(4));
    EXPECT_EQ(0, e.GetSelection(4));
    EXPECT_EQ(0, e.GetOutput(4));
    EXPECT_STREQ("Lineární rozsah", CVORK_EEPROM::GetItem(0));
    EXPECT_STREQ("VADF-19", CVORK_EEPROM::GetItem(43));
    EXPECT_STREQ("", CVORK_EEPROM::GetItem(44));
    EXPECT_STREQ("", CVORK_EEPROM::GetItem(-1));
    EXPECT_EQ(11, CVORK_EEPROM::GetDecimal('b'));
    EXPECT_EQ(0, CVORK_EEPROM::GetDecimal('g'));

    // The process steps are public: called without a checked record they
    // refuse instead of reading past the body.
    CVORK_EEPROM bare;
    EXPECT_EQ(0, bare.ProcessUserCommand(1));
    EXPECT_EQ(0, bare.ProcessAnalogCommand());
    EXPECT_EQ(0, bare.ParseSystemCommand());
}

// Every range number of five characters reads as the float nearest to its
// decimal value (a point at each place, the upper limit as the lower).
TEST(VorkEeprom, RangeNumbersAreReadAsDecimals)
{
    int wrong = 0;
    for (int point = 0; point < 5; ++point)
        for (int n = 0; n < 10000; ++n)
        {
            char digits[5], number[6];
            snprintf(digits, sizeof digits, "%04d", n);
            for (int i = 0, k = 0; i < 5; ++i) number[i] = i == point ? '.' : digits[k++];
            number[5] = 0;
            const std::string script = std::string("%00R1+") + number + "-" + number + "\r";
            CVORK_EEPROM e;
            e.Reset();
            e.SaveEEPROM(script.c_str());
            ASSERT_EQ(1, e.Parse(1)) << script;
            const float want = std::strtof(number, nullptr);
            if (e.GetInputMin(1) != want || e.GetInputMax(1) != -want) ++wrong;
            if (wrong == 1 && (e.GetInputMin(1) != want || e.GetInputMax(1) != -want))
                ADD_FAILURE() << number << ": " << e.GetInputMin(1) << " / " << e.GetInputMax(1);
        }
    EXPECT_EQ(0, wrong);
}

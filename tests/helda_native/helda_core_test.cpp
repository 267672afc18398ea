// The HELDA and ZABLE family's platform-neutral cores.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testers/helda/common/config_list.h"
#include "testers/helda/common/db_record.h"
#include "testers/helda/common/eeprom_cache.h"
#include "testers/helda/common/eeprom_dump.h"
#include "testers/helda/common/unit_answer.h"
#include "testers/helda/common/unit_config.h"

namespace {

// An image whose basic, basic-ex and alter blocks carry length 126 and
// their right CRCs.
void SealedImage(CEEPROMCache& c)
{
    unsigned char page[128];
    for (int p = 0; p < 4; ++p)
    {
        for (int i = 0; i < 128; ++i) page[i] = static_cast<unsigned char>(i * 7 + p);
        page[0] = 126;
        page[1] = 0;
        c.WriteDataPage(page, static_cast<unsigned short>((p % 2) * 128), 128, p < 2);
    }
    c.SaveEEPROMContent();
    c.RecalcCRC();
    for (int p = 0; p < 4; ++p)
        c.WriteDataPage(c.GetEEPROMCacheFrom(static_cast<unsigned char>((p % 2) * 128), p < 2),
                        static_cast<unsigned short>((p % 2) * 128), 128, p < 2);
}

}  // namespace

TEST(EEPROMCache, CrcAndLayout)
{
    EXPECT_EQ(CEEPROMCache::CalculateCRC(reinterpret_cast<const unsigned char*>("abc"), 3), 0xE62F);
    EXPECT_EQ(CEEPROMCache::CalculateCRC(reinterpret_cast<const unsigned char*>("123456789"), 9), 0x2C5F);
    EXPECT_EQ(CEEPROMCache::CalculateCRC(nullptr, 9), 0);
    CEEPROMCache c;
    EXPECT_EQ(c.GetEEPROMBasicLength(), 125);
    EXPECT_EQ(c.GetEEPROMBasicExLength(), 126);
    EXPECT_EQ(c.GetEEPROMAlterLength(), 126);
    EXPECT_EQ(c.GetEEPROMAlterExLength(), 126);
    EXPECT_EQ(c.GetEEPROMParamAddress(20), 144);
    EXPECT_EQ(c.GetEEPROMParamLength(34), 122);
    EXPECT_EQ(c.GetEEPROMParamLength(36), 0);
    EXPECT_EQ(c.CalculateBasicCRC(nullptr), 0);
}

TEST(EEPROMCache, CheckFlags)
{
    CEEPROMCache blank;
    EXPECT_EQ(blank.SaveEEPROMContent(), 240);
    CEEPROMCache c;
    SealedImage(c);
    EXPECT_EQ(c.SaveEEPROMContent(), 128);
    // The basic CRC covers bytes 2 to 124: byte 125 changes nothing.
    unsigned char b = 0x55;
    c.WriteDataPage(&b, 125, 1, 1);
    EXPECT_EQ(c.SaveEEPROMContent(), 128);
    c.WriteDataPage(&b, 124, 1, 1);
    EXPECT_EQ(c.SaveEEPROMContent(), 128 | 1);
    c.WriteDataPage(&b, 200, 1, 0);
    EXPECT_EQ(c.SaveEEPROMContent(), 128 | 1);  // the alter-ex block is never tested
    c.WriteDataPage(&b, 100, 1, 0);
    EXPECT_EQ(c.SaveEEPROMContent(), 128 | 4 | 1);
    EXPECT_EQ(c.WriteDataPage(&b, 250, 7, 1), 0);
    EXPECT_EQ(c.WriteDataPage(nullptr, 0, 1, 1), 0);
}

TEST(EEPROMCache, Writes)
{
    CEEPROMCache c;
    EXPECT_EQ(c.WriteCacheText(30, 16, "abc", 0), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(c.GetEEPROMCacheFrom(30, 1)), 16), "abc             ");
    EXPECT_EQ(c.WriteCacheText(250, 16, "x", 0), 0);
    EXPECT_EQ(c.WriteCacheText(300, 10, "0123456789AB", 1), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(c.GetEEPROMCacheFrom(44, 0)), 10), "01234567\r\n");
    EXPECT_EQ(c.WriteCacheText(600, 4, "x", 0), 0);
    EXPECT_EQ(c.WriteCacheText(0, 0, "x", 0), 0);
    EXPECT_EQ(c.WriteCacheNumber(0, 2, 126), 1);
    EXPECT_EQ(c.GetEEPROMCacheByte(0, 1), 0x7E);
    EXPECT_EQ(c.GetEEPROMCacheByte(1, 1), 0x00);
    EXPECT_EQ(c.WriteCacheNumber(0, 2, -1), 0);
    EXPECT_EQ(c.WriteEEPROMCacheParam(25, "alter", 0), 1);  // alter field 1 at 260
    EXPECT_EQ(c.GetEEPROMCacheByte(4, 0), 'a');
    EXPECT_TRUE(c.IsDifferent(4, 0));
    EXPECT_EQ(c.WriteEEPROMCacheParam(40, "x", 0), 0);
}

TEST(EEPROMDump, RoundTripByteExact)
{
    unsigned char eeprom[512];
    for (int i = 0; i < 512; ++i) eeprom[i] = static_cast<unsigned char>(i * 31 + 5);
    eeprom[3] = '\r';
    eeprom[4] = '\n';
    std::vector<char> out(4096);
    const size_t n = EEPROMDumpText(eeprom, eeprom + 256, "Created by library:", "MOD", out.data(), out.size());
    ASSERT_EQ(n, static_cast<size_t>(EEPROM_DUMP_BODY) + 19 + 3);
    const std::string text(out.data(), n);
    EXPECT_EQ(text.substr(0, 12), "05 24 43 0D ");
    EXPECT_EQ(text.substr(48, 4), " |  ");
    EXPECT_EQ(text[52 + 3], ' ');  // CR shown as a blank
    EXPECT_EQ(text.substr(EEPROM_DUMP_LINE - 2, 2), "\r\n");
    EXPECT_EQ(text.substr(n - 3), "MOD");
    unsigned char back[512];
    ASSERT_EQ(EEPROMDumpRead(out.data(), n, back), 1);
    EXPECT_EQ(std::memcmp(back, eeprom, 512), 0);
    EXPECT_EQ(EEPROMDumpText(eeprom, eeprom + 256, "x", "y", out.data(), 100), 0u);
    EXPECT_EQ(EEPROMDumpRead(out.data(), 500, back), 0);
}

TEST(DbRecord, ParamRecordsApplyWithinTheEEPROM)
{
    struct Case
    {
        int address, length, type;
        const char* value;
        int written;
    } cases[] = {
        {24, 16, 0, "HELDA-01", 1}, {40, 16, 1, "TQ3804.00", 1}, {148, 4, 192, "-50.5", 1}, {0, 2, 200, "126", 1},
        {510, 4, 0, "x", 0},        {254, 4, 192, "1.0", 0},     {253, 4, 192, "1.0", 0},   {600, 2, 200, "1", 0},
        {-5, 2, 0, "x", 0},         {65560, 2, 0, "x", 0},       {0, 2, 200, "-3", 0},      {300, 4, 192, "2.5", 1},
    };
    for (const Case& k : cases)
    {
        CEEPROMCache c;
        _DB_PARAM_STRUCT r;
        r.nAddress = k.address;
        r.nLength = k.length;
        r.nType = k.type;
        DbSetField(r.sValue, sizeof r.sValue, k.value);
        EXPECT_EQ(DbApplyParam(c, r), k.written) << k.address << " " << k.value;
    }
    CEEPROMCache c;
    _DB_PARAM_STRUCT r{148, 4, 192, ""};
    DbSetField(r.sValue, sizeof r.sValue, "-50.5");
    DbApplyParam(c, r);
    float f;
    std::memcpy(&f, c.GetEEPROMCacheFrom(148, 1), 4);
    EXPECT_FLOAT_EQ(f, -50.5f);
    r = {300, 4, 192, ""};
    DbSetField(r.sValue, sizeof r.sValue, "2.5");
    DbApplyParam(c, r);
    std::memcpy(&f, c.GetEEPROMCacheFrom(44, 0), 4);
    EXPECT_FLOAT_EQ(f, 2.5f);  // in the alter half, not at 300 mod 256 of the basic one
    EXPECT_NE(c.GetEEPROMCacheByte(44, 1), 0x40);
    // A value of 64 characters without NUL is read as 64 characters.
    r = {4, 20, 0, ""};
    std::memset(r.sValue, 'V', sizeof r.sValue);
    EXPECT_EQ(DbApplyParam(c, r), 1);
    char field[40];
    const char full[36] = {'T', 'Y', 'P', 'E'};  // a type buffer whose 36 bytes hold no NUL past it
    char nonul[36];
    std::memset(nonul, 'x', sizeof nonul);
    EXPECT_EQ(DbFieldText(nonul, sizeof nonul, field, sizeof field), 36u);
    EXPECT_EQ(DbFieldText(full, sizeof full, field, sizeof field), 4u);
    EXPECT_EQ(DbFieldText(nonul, sizeof nonul, field, 8), 7u);
    char rec[16];
    DbSetField(rec, sizeof rec, "TQ3804.00-LONGER-THAN-FIFTEEN");
    EXPECT_EQ(std::strlen(rec), 15u);
}

TEST(UnitAnswer, IdentAndMeasurements)
{
    const unsigned char ident[] = {3, 0, 0, 0, 'H', 'E', 'L', 'D', 'A'};
    char name[32];
    EXPECT_EQ(IdentProductName(ident, sizeof ident, name, sizeof name), 3u);
    EXPECT_STREQ(name, "HEL");
    const unsigned char liar[] = {200, 0, 0, 0, 'A', 'B'};
    EXPECT_EQ(IdentProductName(liar, sizeof liar, name, sizeof name), 2u);
    EXPECT_EQ(IdentProductName(liar, 3, name, sizeof name), 0u);
    EXPECT_EQ(IdentProductName(nullptr, 0, name, sizeof name), 0u);

    unsigned char m[8];
    const float t = 0.0f, s = 3.5f;
    std::memcpy(m, &t, 4);
    std::memcpy(m + 4, &s, 4);
    float a = 1, b = 1;
    EXPECT_EQ(ReadHeldaMeasure(m, 8, &a, &b), 1);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 3.5f);
    EXPECT_EQ(ReadHeldaMeasure(m, 4, &a, &b), 0);
    char text[32];
    FormatHeldaTemperature(0.0f, text, sizeof text);
    EXPECT_STREQ(text, "0.00 °C");

    unsigned char block[38] = {0x34, 0x12, 0x10, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF};
    _ZABLE_COUNTERS c;
    EXPECT_EQ(ReadZableCounters(block, 37, &c), 0);
    ASSERT_EQ(ReadZableCounters(block, 38, &c), 1);
    char f[ZABLE_FIELDS][ZABLE_FIELD_TEXT];
    FormatZableCounters(c, 1, f);
    EXPECT_STREQ(f[ZABLE_FIELD_SUPPLY], "4.66 V");
    EXPECT_STREQ(f[ZABLE_FIELD_INNER_TIME], "16 ms (ano)");
    EXPECT_STREQ(f[ZABLE_FIELD_I0], "-1 [0 ms]");
    FormatZableCounters(c, 0, f);
    EXPECT_STREQ(f[ZABLE_FIELD_I0], "4294967295 [0 ms]");
}

TEST(UnitConfig, Rules)
{
    EXPECT_EQ(SpeedCodeBaud(9, 0), 9600);
    EXPECT_EQ(SpeedCodeBaud(3, 38), 38);
    EXPECT_STREQ(ParityText(1), "lichá (ODD)");
    EXPECT_EQ(ParityText(3), nullptr);

    unsigned char z[21] = {5, 20, 0, 1, 4, 0};
    z[20] = ZableCheckByte(z);
    EXPECT_EQ(ZableShownConfig(z), 1);  // speed code 0
    EXPECT_EQ(z[0], 1);
    EXPECT_EQ(z[2], 38);
    EXPECT_EQ(z[4] | z[5] << 8, 600);
    unsigned char ok[21] = {5, 20, 9, 1, 4, 0};
    ok[20] = ZableCheckByte(ok);
    EXPECT_EQ(ZableShownConfig(ok), 0);
    ok[20] ^= 1;
    EXPECT_EQ(ZableShownConfig(ok), 1);

    unsigned char alter[256] = {};
    alter[8] = 0x70;
    alter[10] = 0xA0;
    alter[15] = 7;
    alter[16] = 255;
    unsigned char blk[4];
    FactoryLine(alter, blk);
    EXPECT_EQ(blk[2], 9);
    EXPECT_EQ(blk[3], 1);
    EXPECT_EQ(blk[0], 7);
    EXPECT_EQ(blk[1], 255);
    alter[8] = 0x30;
    alter[10] = 0x80;
    FactoryLine(alter, blk);
    EXPECT_EQ(blk[2], 38);
    EXPECT_EQ(blk[3], 2);

    float f = 0;
    EXPECT_EQ(ParseStrictFloat("12.5x", &f), 0);
    EXPECT_EQ(ParseStrictFloat("1e2", &f), 1);
    EXPECT_EQ(f, 100.0f);
    EXPECT_EQ(ParseStrictFloat("", &f), 0);
    unsigned long u = 0;
    EXPECT_EQ(ParseBoundedUnsigned("65535", 65535, &u), 1);
    EXPECT_EQ(ParseBoundedUnsigned("65536", 65535, &u), 0);
    EXPECT_EQ(ParseBoundedUnsigned("-1", 65535, &u), 0);
    EXPECT_EQ(ParseBoundedUnsigned("99999999999999999999", 65535, &u), 0);

    unsigned char a = 120;
    int shown = 0;
    for (int i = 0; i < 6; ++i) shown += !NextSeriesAddress(&a);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(shown, 1);

    EXPECT_EQ(ReadSerialNumber(reinterpret_cast<const unsigned char*>("  -12abc")), -12);
    EXPECT_EQ(ReadSerialNumber(reinterpret_cast<const unsigned char*>("00012345")), 12345);
    EXPECT_EQ(ReadSerialNumber(reinterpret_cast<const unsigned char*>("????????")), 0);

    char type[20];
    ReadModuleType(reinterpret_cast<const unsigned char*>("  tq3815.00 \r\n  "), type, sizeof type);
    EXPECT_STREQ(type, "tq3815.00");
    static const char* const kNames[] = {"TQ3804.00", "TQ3804.10"};
    EXPECT_EQ(IsModuleTypeOf("tq3804.10", kNames, 2), 1);
    EXPECT_EQ(IsModuleTypeOf("TQ3804.20", kNames, 2), 0);
    EXPECT_EQ(IsModuleTypeOf("", kNames, 2), 0);
}

TEST(ConfigList, UnitsOfOneRun)
{
    CConfigList l;
    EXPECT_EQ(l.FindUnit(5), 0);
    EXPECT_EQ(l.SetUnit(5, 10), 1);
    EXPECT_EQ(l.SetUnit(7, 11), 1);
    EXPECT_EQ(l.SetUnit(5, 12), 1);
    ASSERT_EQ(l.FindUnit(5), 1);
    EXPECT_EQ(l.GetCursor()->nAddress, 12);
    EXPECT_EQ(l.GetFirst()->pNext->nSerial, 7);
    EXPECT_EQ(l.GetFirst()->pNext->pNext, nullptr);
    EXPECT_EQ(l.RemoveAll(), 1);
    EXPECT_EQ(l.FindUnit(5), 0);
    EXPECT_EQ(l.GetFirst(), nullptr);
}

// The KAPRO-03 EEPROM pieces natively: Mulbrek's answers (acknowledgement,
// refusal, the read that completes only on the byte after its data), the
// FTDI checksum and default configuration, the description CRCs, the
// cache's KAPRO-03 form and the dump.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testers/helda/common/eeprom_cache.h"
#include "testers/kapro/kapro03kit/mulbrek.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST(Kapro03Mulbrek, AcknowledgementAndRequests)
{
    const struct
    {
        std::string bytes;
        int result;
        int next;
    } cases[] = {
        {"o", 1, 1}, {"\x13z\x01o12", 1, 4}, {"xo", -1, -7}, {"abc", 0, -7}, {"", 0, -7}, {"\xFFox", 1, 2},
    };
    for (const auto& c : cases)
    {
        int next = -7;
        EXPECT_EQ(c.result, MulbrekScanAck(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                           static_cast<int>(c.bytes.size()), &next))
            << c.bytes;
        EXPECT_EQ(c.next, next) << c.bytes;
    }
    EXPECT_EQ(0, MulbrekScanAck(nullptr, 5, nullptr));

    const struct
    {
        int start, count;
        int result;
        Bytes sent;
    } reads[] = {
        {0, 256, 3, {0x81, 0x00, 0x00}}, {2, 1, 3, {0x81, 0x02, 0x01}}, {0, 257, 0, {}},
        {-1, 1, 0, {}},                  {0, -1, 0, {}},                {256, 1, 0, {}},
    };
    for (const auto& r : reads)
    {
        unsigned char out[3] = {};
        ASSERT_EQ(r.result, MulbrekReadRequest(r.start, r.count, out)) << r.start << " " << r.count;
        if (r.result) EXPECT_EQ(r.sent, Bytes(out, out + 3));
    }
}

// A read completes only once a byte beyond its 2 x count data came; bytes
// beyond the 512-byte image are counted, not stored.
TEST(Kapro03Mulbrek, ReadCompletesAfterItsData)
{
    unsigned char image[KAPRO03_EEPROM_SIZE + 16];
    std::memset(image, 0xEE, sizeof image);
    CMulbrekRead read(image, 256);
    Bytes data(512);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i);
    EXPECT_EQ(0, read.Add(data.data(), 300));
    EXPECT_EQ(0, read.Add(data.data() + 300, 212));  // exactly 512: not yet
    const Bytes tail = {0x0D, 0x41, 0x42};
    EXPECT_EQ(1, read.Add(tail.data(), 3));
    EXPECT_EQ(515, read.Collected());
    EXPECT_EQ(0, std::memcmp(image, data.data(), 512));
    for (size_t i = 512; i < sizeof image; ++i) EXPECT_EQ(0xEE, image[i]);

    CMulbrekRead one(image, 1);
    EXPECT_EQ(0, one.Add(data.data(), 2));
    EXPECT_EQ(1, one.Add(data.data(), 1));
}

TEST(Kapro03Mulbrek, FtdiChecksumAndDefault)
{
    unsigned char zero[KAPRO03_FTDI_SIZE] = {};
    EXPECT_EQ(0x5555, KaproFtdiChecksum(zero, 1));
    EXPECT_EQ(0x55, zero[126]);
    EXPECT_EQ(0x55, zero[127]);

    unsigned char config[KAPRO03_FTDI_SIZE];
    KaproDefaultFtdi(config);
    EXPECT_EQ((Bytes{0x00, 0x00, 0x03, 0x04, 0x01, 0x60, 0x00, 0x04, 0xA0, 0x2D, 0, 0, 0, 0}), Bytes(config, config + 14));
    // Pointers: 0x80 + offset, length; the descriptors back to back.
    EXPECT_EQ((Bytes{0x94, 16, 0xA4, 18, 0xB6, 18}), Bytes(config + 14, config + 20));
    EXPECT_EQ((Bytes{16, 3, 'M', 0, 'a', 0}), Bytes(config + 20, config + 26));
    EXPECT_EQ((Bytes{18, 3, 'K', 0}), Bytes(config + 36, config + 40));
    EXPECT_EQ((Bytes{0x02, 0x03}), Bytes(config + 72, config + 74));
    EXPECT_EQ((Bytes{0x01, 0x00}), Bytes(config + 124, config + 126));

    unsigned char image[KAPRO03_EEPROM_SIZE];
    std::memset(image, ' ', sizeof image);
    const unsigned short sum = KaproFtdiChecksum(config, 1);
    std::memcpy(image, config, sizeof config);
    EXPECT_EQ(1, KaproTestFtdi(image));
    EXPECT_EQ(sum, image[126] | image[127] << 8);
    image[5] ^= 0x10;
    EXPECT_EQ(0, KaproTestFtdi(image));
}

TEST(Kapro03Mulbrek, DescriptionCRCs)
{
    const Bytes abc = Of("abc");
    EXPECT_EQ(0xE62F, CEEPROMCache::CalculateCRC(abc.data(), 3));
    unsigned char image[KAPRO03_EEPROM_SIZE];
    std::memset(image, ' ', sizeof image);
    for (int block : {256, 384})
    {
        const unsigned short crc = CEEPROMCache::CalculateCRC(image + block + 2, 124);
        image[block + 126] = static_cast<unsigned char>(crc >> 8);
        image[block + 127] = static_cast<unsigned char>(crc);
    }
    EXPECT_EQ(0, KaproTestDescriptionCRC(image));
    image[300] = 'X';
    EXPECT_EQ(1, KaproTestDescriptionCRC(image));
    image[509] = 'X';
    EXPECT_EQ(3, KaproTestDescriptionCRC(image));
    image[300] = ' ';
    EXPECT_EQ(2, KaproTestDescriptionCRC(image));
}

// The cache's KAPRO-03 form: parameter 20, the constant lengths, the framed
// alternative extended block, the working copy taken only from a valid image.
TEST(Kapro03Cache, Form)
{
    CEEPROMCache cache(&g_Kapro03CacheForm);
    EXPECT_EQ(160, cache.GetEEPROMParamAddress(20));
    EXPECT_EQ(94, cache.GetEEPROMParamLength(20));
    EXPECT_EQ(0, cache.GetEEPROMParamLength(36));
    EXPECT_EQ(126, cache.GetEEPROMBasicLength());
    EXPECT_EQ(126, cache.GetEEPROMBasicExLength());
    EXPECT_EQ(126, cache.GetEEPROMAlterLength());
    CEEPROMCache helda;
    EXPECT_EQ(144, helda.GetEEPROMParamAddress(20));
    EXPECT_EQ(125, helda.GetEEPROMBasicLength());

    // Parameter 20 keeps 94 characters; the CRC at 254 is not touched.
    cache.WriteCacheByte(254, 0xAB, 1);
    EXPECT_EQ(1, cache.WriteEEPROMCacheParam(20, std::string(100, 'r').c_str(), 0));
    EXPECT_EQ('r', cache.GetEEPROMCacheByte(253, 1));
    EXPECT_EQ(0xAB, cache.GetEEPROMCacheByte(254, 1));
    EXPECT_NE('r', cache.GetEEPROMCacheByte(159, 1));

    // Alternative extended length words: 200 counts as 126, 1 (no room for
    // a CRC) and 0 as unused; RecalcCRC seals where TestAlterExCRC reads.
    const struct
    {
        unsigned word;
        unsigned short length;
        unsigned short test;
    } lengths[] = {{200, 126, 0}, {126, 126, 0}, {40, 40, 0}, {2, 2, 0}, {1, 0, 128}, {0, 0, 128}};
    for (const auto& l : lengths)
    {
        CEEPROMCache c(&g_Kapro03CacheForm);
        for (int i = 0; i < 256; ++i) c.WriteCacheByte(static_cast<unsigned char>(i), static_cast<unsigned char>(i), 0);
        c.WriteCacheByte(128, static_cast<unsigned char>(l.word), 0);
        c.WriteCacheByte(129, 0, 0);
        EXPECT_EQ(l.length, c.GetEEPROMAlterExLength(1)) << l.word;
        c.RecalcCRC();
        unsigned char half[256];
        std::memcpy(half, c.GetEEPROMCacheFrom(0, 0), 256);
        EXPECT_EQ(l.word, half[128]) << "the length word stays";
        ASSERT_EQ(1, c.WriteDataPage(half, 0, 256, 0));
        EXPECT_EQ(l.length, c.GetEEPROMAlterExLength(0));
        EXPECT_EQ(l.test, c.TestAlterExCRC()) << l.word;
        if (l.length)
        {
            const unsigned short crc = CEEPROMCache::CalculateCRC(half + 130, l.length - 2u);
            EXPECT_EQ(crc, half[128 + l.length] << 8 | half[129 + l.length]) << l.word;
            half[130] ^= 1;
            c.WriteDataPage(half, 0, 256, 0);
            EXPECT_EQ(8, c.TestAlterExCRC()) << l.word;
        }
    }
    // A length word of 0 stores 00 00 at the block's offset 0.
    CEEPROMCache unused(&g_Kapro03CacheForm);
    unused.RecalcCRC();
    EXPECT_EQ(0, unused.GetEEPROMCacheByte(128, 0));
    EXPECT_EQ(0, unused.GetEEPROMCacheByte(129, 0));
}

TEST(Kapro03Cache, SaveEEPROMContent)
{
    // A basic block of length 0 (16) and right other CRCs: copied.
    CEEPROMCache c(&g_Kapro03CacheForm);
    unsigned char basic[256], alter[256];
    std::memset(basic, 'b', sizeof basic);
    std::memset(alter, 0, sizeof alter);
    basic[0] = basic[1] = 0;
    basic[128] = 126;
    basic[129] = 0;
    const unsigned short crc = CEEPROMCache::CalculateCRC(basic + 130, 124);
    basic[254] = static_cast<unsigned char>(crc >> 8);
    basic[255] = static_cast<unsigned char>(crc);
    c.WriteDataPage(basic, 0, 256, 1);
    c.WriteDataPage(alter, 0, 256, 0);
    EXPECT_EQ(16 | 64 | 128, c.SaveEEPROMContent());
    EXPECT_EQ(0, std::memcmp(basic, c.GetEEPROMCacheFrom(0, 1), 256));

    // A wrong CRC: blanks, and zeros in the alternative extended block.
    basic[200] ^= 1;
    c.WriteDataPage(basic, 0, 256, 1);
    EXPECT_EQ(2 | 16 | 64 | 128, c.SaveEEPROMContent());
    for (int i = 0; i < 256; ++i)
    {
        EXPECT_EQ(' ', c.GetEEPROMCacheByte(static_cast<unsigned char>(i), 1));
        EXPECT_EQ(i < 128 ? ' ' : 0, c.GetEEPROMCacheByte(static_cast<unsigned char>(i), 0));
    }
}

TEST(Kapro03Dump, LayoutAndLineEnds)
{
    unsigned char image[KAPRO03_EEPROM_SIZE];
    std::memset(image, 0x0D, sizeof image);
    image[17] = 0;
    char out[4096];
    const size_t n = KaproEEPROMDump(image, "KAPRO-03", out, sizeof out);
    ASSERT_EQ(32u * 70 + 27 + 8, n);
    std::string line;
    for (int i = 0; i < 16; ++i) line += "0D ";
    line += " |  " + std::string(16, ' ') + "\r\n";
    EXPECT_EQ(line, std::string(out, 70));
    EXPECT_EQ('\0', out[70 + 52 + 1]);  // a NUL goes as it is
    EXPECT_EQ("\r\n\r\n\r\nVytvo\xF8" "eno knihovnou: KAPRO-03", std::string(out + 32 * 70, n - 32 * 70));
    EXPECT_EQ(0u, KaproEEPROMDump(image, "KAPRO-03", out, 100));
}

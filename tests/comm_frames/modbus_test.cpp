// The ModBus request, its CRC and the echo reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/modbuslinkhost/echoreader.h"
#include "comm/modbuslinkhost/modbus.h"
#include "tests/support/hexbytes.h"

namespace {

using bench::Bytes;

TEST(ModbusCrc, CheckValue)
{
    CModBus m;
    unsigned char digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    unsigned short v = m.CalculateCRC16(digits, 9);
    EXPECT_EQ(0x374B, v) << "high byte first on the line";
    EXPECT_EQ(0x4B37, (v >> 8) | ((v & 0xFF) << 8)) << "the standard check value";
    EXPECT_EQ(0, m.CalculateCRC16(NULL, 9));
}

// The protocol's two byte tables, as the library exports them (rows of the
// published tables), and the CRC they give against the bit-by-bit one.
TEST(ModbusCrc, Tables)
{
    const struct
    {
        int i;
        unsigned char hi, lo;
    } rows[] = {{0, 0x00, 0x00},   {1, 0xC1, 0xC0},   {2, 0x81, 0xC1},   {3, 0x40, 0x01},
                {4, 0x01, 0xC3},   {18, 0x80, 0x0D},  {127, 0x41, 0xE0}, {128, 0x01, 0xA0},
                {200, 0x01, 0x96}, {254, 0x81, 0x80}, {255, 0x40, 0x40}};
    for (const auto& r : rows)
    {
        EXPECT_EQ(r.hi, CModBus::m_nCRCHi[r.i]) << "hi " << r.i;
        EXPECT_EQ(r.lo, CModBus::m_nCRCLo[r.i]) << "lo " << r.i;
    }
    CModBus m;
    unsigned char data[64];
    for (int len = 1; len <= 64; ++len)
    {
        unsigned short crc = 0xFFFF;
        for (int n = 0; n < len; ++n)
        {
            data[n] = static_cast<unsigned char>(n * 37 + len * 11);
            crc ^= data[n];
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
        }
        const unsigned short exchanged = static_cast<unsigned short>((crc >> 8) | (crc << 8));
        EXPECT_EQ(exchanged, m.CalculateCRC16(data, static_cast<unsigned char>(len))) << "length " << len;
    }
}

TEST(ModbusBuild, PresetMultipleRegisters)
{
    CModBus m(5);
    unsigned char data[18];
    for (int i = 0; i < 18; ++i) data[i] = (unsigned char)i;
    ASSERT_EQ(27, m.PresetMultipleRegisters(0, 9, 18, data));
    const unsigned char head[] = {0x05, 0x10, 0x00, 0x00, 0x00, 0x09, 0x12};
    EXPECT_EQ(0, memcmp(head, m.GetQuery(), 7));
    EXPECT_EQ(17, m.GetQuery()[24]);
    unsigned short crc = m.CalculateCRC16(m.GetQuery(), 25);
    EXPECT_EQ(crc >> 8, m.GetQuery()[25]);
    EXPECT_EQ(crc & 0xFF, m.GetQuery()[26]);
    m.SetAddress(9);
    m.PresetMultipleRegisters(0x1234, 0x0102, 0, NULL);
    EXPECT_EQ(9, m.GetQuery()[0]);
    EXPECT_EQ(0x12, m.GetQuery()[2]);
    EXPECT_EQ(0x34, m.GetQuery()[3]);
    EXPECT_EQ(-1, m.PresetMultipleRegisters(0, 1, 248, data));
    EXPECT_EQ(-1, m.PresetMultipleRegisters(0, 1, 2, NULL));
}

int Feed(CModBusEchoReader& r, const Bytes& b)
{
    for (unsigned char c : b)
        if (r.Feed(c)) return 1;
    return 0;
}

TEST(ModbusEcho, Reader)
{
    Bytes echo{0x05, 0x10, 0x00, 0x00, 0x00, 0x09, 0x01, 0x8B};
    {
        CModBusEchoReader r(9);
        EXPECT_EQ(1, Feed(r, echo));
        EXPECT_EQ(0x09, r.Echo()[5]);
    }
    {
        CModBusEchoReader r(9);
        Bytes noisy{0x33, 0xFF, 0x00};
        noisy.insert(noisy.end(), echo.begin(), echo.end());
        EXPECT_EQ(1, Feed(r, noisy));
    }
    {
        CModBusEchoReader r(8);
        EXPECT_EQ(0, Feed(r, echo)) << "another register count never completes";
    }
    {
        CModBusEchoReader r(9);
        Bytes bad = echo;
        bad[7] ^= 0xFF;
        EXPECT_EQ(0, Feed(r, bad));
        Bytes exception{0x05, 0x90, 0x02, 0xCD, 0xC1};
        CModBusEchoReader e(9);
        EXPECT_EQ(0, Feed(e, exception));
    }
}

}  // namespace

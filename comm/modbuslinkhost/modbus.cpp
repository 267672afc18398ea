#include "comm/modbuslinkhost/modbus.h"

#include <cstring>

namespace {

// The remainder of the byte i under the reflected polynomial 0xA001 of
// CRC-16/MODBUS: the entry of the table-driven CRC.  The protocol's two byte
// tables are its halves, m_nCRCHi its low byte and m_nCRCLo its high byte.
constexpr unsigned int CrcEntry(unsigned int i)
{
    for (int bit = 0; bit < 8; ++bit) i = (i & 1) ? (i >> 1) ^ 0xA001 : i >> 1;
    return i;
}

constexpr unsigned char CrcHi(unsigned int i) { return static_cast<unsigned char>(CrcEntry(i) & 0xFF); }
constexpr unsigned char CrcLo(unsigned int i) { return static_cast<unsigned char>(CrcEntry(i) >> 8); }

}  // namespace

// The 256 entries F(0) ... F(255), computed by the compiler.
#define MODBUS_CRC_4(F, i) F(i), F(i + 1), F(i + 2), F(i + 3)
#define MODBUS_CRC_16(F, i) MODBUS_CRC_4(F, i), MODBUS_CRC_4(F, i + 4), MODBUS_CRC_4(F, i + 8), MODBUS_CRC_4(F, i + 12)
#define MODBUS_CRC_64(F, i) \
    MODBUS_CRC_16(F, i), MODBUS_CRC_16(F, i + 16), MODBUS_CRC_16(F, i + 32), MODBUS_CRC_16(F, i + 48)
#define MODBUS_CRC_256(F) MODBUS_CRC_64(F, 0u), MODBUS_CRC_64(F, 64u), MODBUS_CRC_64(F, 128u), MODBUS_CRC_64(F, 192u)

const unsigned char CModBus::m_nCRCHi[256] = {MODBUS_CRC_256(CrcHi)};
const unsigned char CModBus::m_nCRCLo[256] = {MODBUS_CRC_256(CrcLo)};

CModBus::CModBus() : CModBus(0) {}

CModBus::CModBus(unsigned char slave) : m_nSlaveAddress(slave), m_nFunction(0)
{
    std::memset(m_Query, 0, sizeof m_Query);
}

CModBus::~CModBus() {}

void CModBus::SetAddress(unsigned char slave) { m_nSlaveAddress = slave; }

unsigned char* CModBus::GetQuery() { return m_Query; }

unsigned short CModBus::CRC16(unsigned char* data, unsigned char length)
{
    unsigned char hi = 0xFF, lo = 0xFF;
    for (int n = 0; n < length; ++n)
    {
        unsigned char i = static_cast<unsigned char>(hi ^ data[n]);
        hi = static_cast<unsigned char>(lo ^ m_nCRCHi[i]);
        lo = m_nCRCLo[i];
    }
    return static_cast<unsigned short>(hi << 8 | lo);
}

unsigned short CModBus::CalculateCRC16(unsigned char* data, unsigned char length)
{
    if (!data) return 0;
    return CRC16(data, length);
}

int CModBus::PresetMultipleRegisters(unsigned short start, unsigned short count, unsigned char dataBytes,
                                     unsigned char* data)
{
    if (dataBytes > MAX_DATA_BYTES || (dataBytes > 0 && !data)) return -1;
    unsigned char* q = m_Query;
    q[0] = m_nSlaveAddress;
    q[1] = 0x10;
    q[2] = static_cast<unsigned char>(start >> 8);
    q[3] = static_cast<unsigned char>(start & 0xFF);
    q[4] = static_cast<unsigned char>(count >> 8);
    q[5] = static_cast<unsigned char>(count & 0xFF);
    q[6] = dataBytes;
    if (dataBytes > 0) std::memcpy(q + 7, data, dataBytes);
    // The exchanged value's high byte goes first: the CRC's low byte.
    unsigned short crc = CRC16(q, static_cast<unsigned char>(dataBytes + 7));
    q[dataBytes + 7] = static_cast<unsigned char>(crc >> 8);
    q[dataBytes + 8] = static_cast<unsigned char>(crc & 0xFF);
    m_nFunction = 0x10;
    return dataBytes + 9;
}

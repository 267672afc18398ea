// CModBus: the ModBus RTU request of function 16 (preset multiple registers)
// with its CRC-16.
//
//   slave, 0x10, start hi, start lo, count hi, count lo, dataBytes, data,
//   CRC low, CRC high
//
// CRC-16/MODBUS (reflected 0xA001, initial 0xFFFF) computed with the two
// byte tables of the ModBus protocol.  CalculateCRC16 returns the value
// with its bytes exchanged: its high byte is the byte sent first (for
// "123456789" it returns 0x374B; the standard check value is 0x4B37).
//
// Platform-neutral: also built natively for the sanitizer tests and fuzzers.
#pragma once

#include "comm/modbuslinkhost/modbuslinkhost_api.h"

class MODBUSLINKHOST_API CModBus
{
public:
    enum
    {
        QUERY_SIZE = 256,
        MAX_DATA_BYTES = 247
    };

    CModBus();
    explicit CModBus(unsigned char slave);
    virtual ~CModBus();
    void SetAddress(unsigned char slave);

    // Builds the request and returns dataBytes + 9; -1 (nothing built) for
    // more than 247 data bytes or missing data.
    int PresetMultipleRegisters(unsigned short start, unsigned short count, unsigned char dataBytes,
                                unsigned char* data);
    unsigned short CalculateCRC16(unsigned char* data, unsigned char length);
    unsigned short CRC16(unsigned char* data, unsigned char length);
    unsigned char* GetQuery();

    static const unsigned char m_nCRCHi[256];
    static const unsigned char m_nCRCLo[256];

protected:
    unsigned char m_nSlaveAddress;
    unsigned char m_Query[QUERY_SIZE];
    unsigned char m_nFunction;
};

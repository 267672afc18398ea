#include "testers/queld/modbusrig/crc_text.h"

#include <cstdio>

#include "comm/modbuslinkhost/modbus.h"

int ModbusRigMessage(int nCount, int (*pGet)(void*, unsigned int), void* pContext, unsigned char* pOut)
{
    if (!pGet || !pOut || nCount <= 0) return 0;
    int n = nCount < MODBUSRIG_MAX_VALUES ? nCount : MODBUSRIG_MAX_VALUES;
    for (int i = 0; i < n; ++i) pOut[i] = static_cast<unsigned char>(pGet(pContext, static_cast<unsigned int>(i)));
    return n;
}

void ModbusRigCrcText(unsigned char* pMessage, int n, char* pOut)
{
    static unsigned char none[1] = {0};
    CModBus modbus;
    if (n < 0) n = 0;
    if (n > MODBUSRIG_MAX_VALUES) n = MODBUSRIG_MAX_VALUES;
    // CalculateCRC16 puts the byte sent first in its high byte.
    unsigned short crc = modbus.CalculateCRC16(pMessage ? pMessage : none, static_cast<unsigned char>(n));
    std::snprintf(pOut, MODBUSRIG_CRC_TEXT, "%02X %02X", crc >> 8, crc & 0xFF);
}

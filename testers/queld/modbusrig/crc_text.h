// The message and CRC of the ModBus message tool, without the dialog.
//
// The operator's message is read from the message field value by value; at
// most MODBUSRIG_MAX_VALUES of them count, whatever the field holds.  The
// CRC is shown as the two bytes in the order they follow the message on the
// line: first the CRC register's low byte.
//
// Platform-neutral.
#pragma once

enum
{
    MODBUSRIG_MAX_VALUES = 250,
    MODBUSRIG_CRC_TEXT = 6,  // "84 0A" and its end
};

// Copies the low byte of value i = 0 .. n - 1 (n = min(nCount, 250)) into
// pOut (room for 250), reading each with pGet; the number copied.
int ModbusRigMessage(int nCount, int (*pGet)(void* pContext, unsigned int i), void* pContext, unsigned char* pOut);

// The CRC of n bytes as "%02X %02X", the byte sent first in front.
void ModbusRigCrcText(unsigned char* pMessage, int n, char* pOut);

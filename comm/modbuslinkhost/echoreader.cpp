#include "comm/modbuslinkhost/echoreader.h"

#include <cstring>

#include "comm/modbuslinkhost/modbus.h"

CModBusEchoReader::CModBusEchoReader(unsigned char echoCount) : m_nEchoCount(echoCount), m_nState(0), m_nCrc(0)
{
    std::memset(m_Echo, 0, sizeof m_Echo);
}

int CModBusEchoReader::Feed(unsigned char b)
{
    if (m_nState < ECHO_LENGTH)
    {
        const unsigned char expected[ECHO_LENGTH] = {SLAVE, 0x10, 0x00, 0x00, 0x00, m_nEchoCount};
        if (b != expected[m_nState]) return 0;
        m_Echo[m_nState++] = b;
        if (m_nState == ECHO_LENGTH)
        {
            CModBus crc;
            m_nCrc = crc.CalculateCRC16(m_Echo, ECHO_LENGTH);
        }
        return 0;
    }
    if (m_nState == ECHO_LENGTH)
    {
        if (b == (m_nCrc >> 8)) m_nState = 7;
        return 0;
    }
    if (b == (m_nCrc & 0xFF))
    {
        m_nState = 0;
        return 1;
    }
    return 0;
}

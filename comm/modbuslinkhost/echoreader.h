// The echo reader of the ModBus port server: accepts only the echo of slave
// 5, function 16, start register 0 and the request's register count (below
// 256), followed by its CRC in the standard byte order.  A byte that does not
// match the expected one is skipped.
//
// Platform-neutral.
#pragma once

#include "comm/modbuslinkhost/modbuslinkhost_api.h"

class MODBUSLINKHOST_API CModBusEchoReader
{
public:
    // Reads of the worker: 199 ms each, the 11th empty read in a row ends.
    static const unsigned long READ_MS = 199;
    enum
    {
        EMPTY_READS = 11,
        ECHO_LENGTH = 6
    };
    // The longest ModBus RTU frame.
    enum
    {
        LONGEST_FRAME = 256
    };
    static const unsigned char SLAVE = 5;

    explicit CModBusEchoReader(unsigned char echoCount);
    // Feeds one byte; 1 when the echo is complete (Echo() holds its 6 bytes).
    int Feed(unsigned char byte);
    const unsigned char* Echo() const { return m_Echo; }

private:
    unsigned char m_nEchoCount;
    int m_nState;
    unsigned char m_Echo[ECHO_LENGTH];
    unsigned short m_nCrc;
};

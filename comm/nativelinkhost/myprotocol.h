// CMyProtocol: the frames of the framed protocol of the Ostra and TA boards.
//
// Request (as sent, before escaping): 0x90, command low, command high, L,
// L data bytes, CRC low, CRC high, 0x94.  Answer: 0x90, command low, command
// high, status (0x06 acknowledged, 0x15 refused), L, L data bytes, CRC low,
// CRC high, 0x94.  CRC-16/XMODEM (polynomial 0x1021, initial 0, no
// reflection) over the command word, length/status and data, stored low
// byte first.  Between start and stop every 0x90, 0x94 and 0x1B is sent as
// 0x1B followed by the byte with its top bit inverted.
//
// Platform-neutral: also built natively for the sanitizer tests and fuzzers.
#pragma once

#include "comm/nativelinkhost/nativelinkhost_api.h"

class NATIVELINKHOST_API CMyProtocol
{
public:
    enum
    {
        BUFFER_SIZE = 512
    };
    enum : unsigned char
    {
        START = 0x90,
        STOP = 0x94,
        ESCAPE = 0x1B,
        ACKED = 0x06,
        REFUSED = 0x15
    };

    CMyProtocol();
    virtual ~CMyProtocol();

    // Builds the escaped request in the send buffer and returns its length;
    // -1 (nothing built) when length is above 0 and data is null, or when the
    // escaped frame would not fit the send buffer.
    int CreateMessage(unsigned short command, unsigned char length, unsigned char* data);
    // Escapes the unescaped frame of that length in the send buffer in place
    // (start and stop byte included) and returns the new length; a length
    // below 1 is returned unchanged; -1 (buffer unchanged) when the frame is
    // longer than the buffer or its escaped form would not fit.
    int ReplaceStartStop(int length);
    unsigned short CalculateCRC(unsigned char* data, int length);
    unsigned short CRC16_CCITT(unsigned short crc, unsigned char byte);

    unsigned char* GetSendMessage();
    unsigned char* GetReceiveMessage();
    int GetReceiveMessageLength();

    static const unsigned short crcl6_ccitt_table[256];

protected:
    unsigned char m_SendBuffer[BUFFER_SIZE];
    unsigned char m_ReceiveBuffer[BUFFER_SIZE];
    unsigned char m_WorkBuffer[BUFFER_SIZE];

private:
    // Escapes src (length bytes, start and stop included) into dst; the
    // escaped length, or -1 when it would pass BUFFER_SIZE.
    static int Escape(const unsigned char* src, int length, unsigned char* dst);
};

#include "comm/nativelinkhost/framedreader.h"

#include <cstring>

#include "comm/nativelinkhost/myprotocol.h"

namespace {

unsigned short Crc(const unsigned char* p, int n)
{
    unsigned short crc = 0;
    for (int i = 0; i < n; ++i)
        crc = static_cast<unsigned short>((crc << 8) ^ CMyProtocol::crcl6_ccitt_table[((crc >> 8) ^ p[i]) & 0xFF]);
    return crc;
}

}  // namespace

int FramedCheckAnswer(const unsigned char* frame, int length)
{
    if (!frame || length < 5) return -4;
    unsigned short crc = Crc(frame, length - 2);
    if (frame[length - 2] != (crc & 0xFF) || frame[length - 1] != (crc >> 8)) return -3;
    if (length != frame[3] + 6) return -2;
    return 1;
}

int FramedRequestCommand(const unsigned char* frame, int length)
{
    if (!frame || length < 3 || frame[0] != CMyProtocol::START) return -1;
    unsigned char word[2];
    int got = 0;
    for (int i = 1; i < length && got < 2; ++i)
    {
        unsigned char b = frame[i];
        if (b == CMyProtocol::ESCAPE)
        {
            if (++i >= length) return -1;
            b = static_cast<unsigned char>(frame[i] ^ 0x80);
        }
        word[got++] = b;
    }
    return got == 2 ? (word[0] | word[1] << 8) : -1;
}

CFramedReader::CFramedReader(int expectedCommand)
    : m_nExpected(expectedCommand), m_State(Idle), m_Saved(Idle), m_nPos(0), m_nForeign(0)
{
    std::memset(m_Answer, 0, sizeof m_Answer);
}

void CFramedReader::Store(unsigned char b)
{
    // A stream without stop bytes would run past the answer buffer: drop the
    // frame and wait for the next start byte.
    if (m_nPos >= ANSWER_SIZE)
    {
        m_State = Idle;
        return;
    }
    m_Answer[m_nPos++] = b;
}

int CFramedReader::Feed(unsigned char b)
{
    if (b == CMyProtocol::START)
    {
        m_nPos = 0;
        m_State = Frame;
        return 0;
    }
    if (b == CMyProtocol::ESCAPE)
    {
        if (m_State == Frame || m_State == Acked)
        {
            m_Saved = m_State;
            m_State = Escape;
        }
        else
            m_State = Idle;
        return 0;
    }
    if (b == CMyProtocol::STOP)
    {
        State was = m_State;
        m_State = Idle;
        if (was != Acked || FramedCheckAnswer(m_Answer, m_nPos) != 1) return 0;
        if (m_nExpected >= 0 && (m_Answer[0] | m_Answer[1] << 8) != m_nExpected)
        {
            ++m_nForeign;  // an unsolicited frame, not the answer
            return 0;
        }
        return m_nPos;
    }
    if (b == CMyProtocol::ACKED || b == CMyProtocol::REFUSED)
    {
        if (m_State == Frame)
        {
            int at = m_nPos;
            Store(b);
            if (at == 2 && m_State == Frame) m_State = Acked;
        }
        else if (m_State == Acked)
            Store(b);
        return 0;
    }
    switch (m_State)
    {
        case Frame:
        case Acked: Store(b); break;
        case Escape:
            if (b == 0x10 || b == 0x14 || b == 0x9B)
            {
                m_State = m_Saved;
                Store(static_cast<unsigned char>(b ^ 0x80));
            }
            else
                m_State = Idle;
            break;
        case Idle: break;
    }
    return 0;
}

#include "comm/kestrionlinkhost/kestrionreader.h"

#include <cstring>

CKestrionReader::CKestrionReader() : m_State(Idle), m_nPos(0), m_nRest(0), m_nPartial(0), m_nLength(0), m_bAck(0)
{
    std::memset(m_Answer, 0, sizeof m_Answer);
}

// One step; 1 done, 0 go on, -1 re-examine the byte in Idle.
int CKestrionReader::Step(unsigned char b)
{
    switch (m_State)
    {
        case Idle:
            if (b == 0xE5)
            {
                m_Answer[0] = b;
                m_nLength = 1;
                m_bAck = 1;
                return 1;
            }
            if (b == 0x10)
            {
                m_Answer[0] = b;
                m_State = Short1;
            }
            else if (b == 0x68)
            {
                m_Answer[0] = b;
                m_State = LongLe;
            }
            return 0;
        case Short1:
        case Short2:
        case Short3:
        case Short4:
            m_Answer[m_State - Short1 + 1] = b;
            m_State = static_cast<State>(m_State + 1);
            return 0;
        case ShortEnd:
            if (b != 0x16) return -1;
            m_Answer[5] = b;
            m_nLength = 6;
            return 1;
        case LongLe:
            m_Answer[1] = b;
            m_State = LongLe2;
            return 0;
        case LongLe2:
            if (b != m_Answer[1] && m_Answer[1] != 0x7E) return -1;
            m_Answer[2] = b;
            m_State = LongStart2;
            return 0;
        case LongStart2:
            if (b != m_Answer[0]) return -1;
            m_Answer[3] = b;
            m_State = LongDa;
            return 0;
        case LongDa:
            m_Answer[4] = b;
            m_State = LongSa;
            return 0;
        case LongSa:
            m_Answer[5] = b;
            m_nRest = m_Answer[1] - 1;
            m_nPos = 6;
            m_nPartial = m_nPos;
            m_State = LongBody;
            return 0;
        case LongBody:
            // LE is at most 255, so the body stays far inside the buffer.
            if (m_nPos < ANSWER_SIZE) m_Answer[m_nPos++] = b;
            m_nPartial = m_nPos;
            if (--m_nRest <= 0) m_State = LongEnd;
            return 0;
        case LongEnd:
        {
            if (b != 0x16) return -1;
            int len = m_Answer[1] + 6;
            if (len - 1 < ANSWER_SIZE) m_Answer[len - 1] = b;
            m_nLength = len;
            return 1;
        }
    }
    return 0;
}

int CKestrionReader::Feed(unsigned char b)
{
    int r = Step(b);
    if (r < 0)
    {
        m_State = Idle;
        r = Step(b);
    }
    if (r == 1) m_State = Idle;
    return r == 1 ? 1 : 0;
}

int CKestrionReader::Finish()
{
    m_nLength = m_nPartial;
    return m_nLength;
}

void CKestrionReader::Drop()
{
    m_State = Idle;
    m_nLength = 0;
    m_nPartial = 0;
    m_bAck = 0;
}

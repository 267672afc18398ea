#include "testers/kapro/monitor/monitor_frame.h"

#include <cstring>

namespace {

// States of the reply scanner, one per header byte, then text, checksum and
// the stop byte.
enum
{
    STATE_START,
    STATE_LENGTH,
    STATE_LENGTH_AGAIN,
    STATE_START_AGAIN,
    STATE_ADDRESS,
    STATE_ANY,
    STATE_CONTROL,
    STATE_MARK,
    STATE_TEXT,
    STATE_CHECKSUM,
    STATE_STOP,
};

// The header that precedes the command bytes of a request.
const unsigned char kRequestHeader[] = {
    KAPRO_FRAME_START, 0, 0, KAPRO_FRAME_START, KAPRO_FRAME_ADDRESS, KAPRO_FRAME_ADDRESS, KAPRO_REQUEST_CONTROL,
    KAPRO_FRAME_MARK};
const int kHeaderLength = sizeof kRequestHeader;
// The checksum adds the bytes from this offset on.
const int kSumFrom = 4;

}  // namespace

int KaproBuildRequest(unsigned char* pFrame, int nSize, const unsigned char* pCommand, int n)
{
    if (!pFrame || !pCommand || n < 0 || n > nSize - KAPRO_FRAME_OVERHEAD || n > KAPRO_COMMAND_MAX) return 0;
    std::memcpy(pFrame, kRequestHeader, kHeaderLength);
    pFrame[1] = pFrame[2] = static_cast<unsigned char>(n + 4);
    std::memcpy(pFrame + kHeaderLength, pCommand, static_cast<size_t>(n));
    unsigned char sum = 0;
    for (int i = kSumFrom; i < kHeaderLength + n; ++i) sum = static_cast<unsigned char>(sum + pFrame[i]);
    pFrame[kHeaderLength + n] = sum;
    pFrame[kHeaderLength + n + 1] = KAPRO_FRAME_STOP;
    return n + KAPRO_FRAME_OVERHEAD;
}

int CMonitorLink::PacedQuery(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax)
{
    const unsigned long start = TickCount();
    const int got = Query(pCommand, nLength, pAnswer, nMax, 1);
    if (got == -1)
    {
        const unsigned long took = TickCount() - start;
        if (took < KAPRO_READ_MS) Pause(KAPRO_READ_MS - took);
    }
    return got;
}

void CReplyScanner::Reset()
{
    m_nState = STATE_START;
    m_nLength = 0;
    m_nIndex = 0;
}

int CReplyScanner::Feed(const unsigned char* p, int n, char* pText, int nTextSize, int* pLength)
{
    if (!p || !pText || nTextSize < 2) return 0;
    for (int i = 0; i < n; ++i)
    {
        const unsigned char b = p[i];
        // A byte that breaks the header is consumed; the search starts again
        // with the next one.
        switch (m_nState)
        {
            case STATE_START:
                if (b == KAPRO_FRAME_START) m_nState = STATE_LENGTH;
                break;
            case STATE_LENGTH:
                m_nLength = b;
                m_nState = STATE_LENGTH_AGAIN;
                break;
            case STATE_LENGTH_AGAIN: m_nState = b == m_nLength ? STATE_START_AGAIN : STATE_START; break;
            case STATE_START_AGAIN: m_nState = b == KAPRO_FRAME_START ? STATE_ADDRESS : STATE_START; break;
            case STATE_ADDRESS: m_nState = b == KAPRO_FRAME_ADDRESS ? STATE_ANY : STATE_START; break;
            case STATE_ANY: m_nState = STATE_CONTROL; break;
            case STATE_CONTROL: m_nState = b == KAPRO_REPLY_CONTROL ? STATE_MARK : STATE_START; break;
            case STATE_MARK:
                m_nIndex = 0;
                m_nState = b == KAPRO_FRAME_MARK ? STATE_TEXT : STATE_START;
                break;
            case STATE_TEXT:
                // L is one byte, so a text never reaches the buffer's end;
                // the bound stands all the same.
                if (m_nIndex < nTextSize - 1) pText[m_nIndex++] = static_cast<char>(b);
                if (m_nIndex + 4 >= m_nLength || m_nIndex >= nTextSize - 1) m_nState = STATE_CHECKSUM;
                break;
            case STATE_CHECKSUM: m_nState = STATE_STOP; break;
            case STATE_STOP:
                if (b == KAPRO_FRAME_STOP)
                {
                    pText[m_nIndex] = 0;
                    if (pLength) *pLength = m_nIndex;
                    Reset();
                    return 1;
                }
                break;
        }
    }
    return 0;
}

CMonitorScanner::CMonitorScanner()
{
    std::memset(m_aReceive, 0, sizeof m_aReceive);
    m_szReply[0] = 0;
}

int CMonitorScanner::ScanReply(CMonitorLink& link, const char* pCommand, const char* pExpected, unsigned long nLimitMs)
{
    const unsigned long start = link.TickCount();
    if (!pCommand) return KAPRO_SCAN_NO_COMMAND;
    return Scan(link, start, reinterpret_cast<const unsigned char*>(pCommand), static_cast<int>(std::strlen(pCommand)),
                pExpected, nLimitMs);
}

int CMonitorScanner::ScanReply(CMonitorLink& link, const unsigned char* pCommand, int nLength, const char* pExpected,
                               unsigned long nLimitMs)
{
    const unsigned long start = link.TickCount();
    if (!pCommand) return KAPRO_SCAN_NO_COMMAND;
    if (nLength <= 0) return KAPRO_SCAN_BAD_LENGTH;
    return Scan(link, start, pCommand, nLength, pExpected, nLimitMs);
}

int CMonitorScanner::Scan(CMonitorLink& link, unsigned long nStart, const unsigned char* pCommand, int nLength,
                          const char* pExpected, unsigned long nLimitMs)
{
    CReplyScanner scanner;
    int got = link.PacedQuery(pCommand, nLength, m_aReceive, KAPRO_RECEIVE_SIZE);
    for (;;)
    {
        int length = 0;
        // A refused request or an answer too long for the buffer counts as
        // a read without bytes.
        if (got > 0 && scanner.Feed(m_aReceive, got > KAPRO_RECEIVE_SIZE ? KAPRO_RECEIVE_SIZE : got, m_szReply,
                                    KAPRO_REPLY_SIZE, &length))
        {
            if (!pExpected || std::strstr(m_szReply, pExpected)) return length;
            return 0;
        }
        got = link.PacedQuery(nullptr, 0, m_aReceive, KAPRO_RECEIVE_SIZE);
        // Unsigned difference: a wrap of the tick count does no harm.
        if (link.TickCount() - nStart > nLimitMs) return KAPRO_SCAN_TIMEOUT;
    }
}

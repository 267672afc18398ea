// CMyProtocolPortThread: see myprotocolportthread.h.
#include "comm/nativelinkhost/myprotocolportthread.h"

#include <cstring>

#include "comm/nativelinkhost/framedreader.h"
#include "comm/nativelinkhost/portthread_texts.h"

namespace {
const long kBaud = 38400;
}

CMyProtocolPortThread::CMyProtocolPortThread() { m_nRequestLength = -1; }

CMyProtocolPortThread::~CMyProtocolPortThread() { Stop(); }

// Opens the port and sets the line; the server is ready only once the line
// is set.
int CMyProtocolPortThread::OpenPort()
{
    return OpenLine(kBaud, NOPARITY, PORTTHREAD_BAD_PARAMS, PORTTHREAD_NO_PORT, PORTTHREAD_NO_LINE);
}

int CMyProtocolPortThread::SlotFull() { return m_nRequestLength >= 0; }

void CMyProtocolPortThread::ClearSlot() { m_nRequestLength = -1; }

void CMyProtocolPortThread::FillSlotExtra(int) {}

void CMyProtocolPortThread::Serve()
{
    m_nAnswerLength = 0;
    if (m_nSendLength > 0)
    {
        // Only before a real write: a read-only request must not lose an
        // unsolicited frame that arrived since the last read.
        m_Port.ClearBuffer();
        if (m_Port.SafeWrite(m_SendBuffer, m_nSendLength) != COMM_OK)
        {
            m_Port.ClearError();
            m_Port.ClearBuffer();
            return;
        }
    }
    ReadAnswer();
}

void CMyProtocolPortThread::ReadAnswer()
{
    // The answer must carry the request's command word; a read-only request
    // takes any valid frame.
    int expected = m_nSendLength > 0 ? FramedRequestCommand(m_SendBuffer, m_nSendLength) : -1;
    CFramedReader reader(expected);
    int empty = 0;
    while (empty < CFramedReader::EMPTY_READS)
    {
        int n = 0;
        char* p = m_Port.SafeRead(&n, CFramedReader::READ_MS, 0, 0);
        if (!p || n <= 0)
        {
            ++empty;
            Sleep(0);
            continue;
        }
        empty = 0;
        for (int i = 0; i < n; ++i)
        {
            int len = reader.Feed(static_cast<unsigned char>(p[i]));
            if (len > 0)
            {
                std::memcpy(m_AnswerBuffer, reader.Answer(), static_cast<size_t>(len));
                m_nAnswerLength = len;
                return;
            }
        }
    }
}

int CMyProtocolPortThread::OnMessage(unsigned char* frame, int length) { return FramedCheckAnswer(frame, length); }

int CMyProtocolPortThread::Query(unsigned char* out, int outLen, unsigned char* in, int inMax)
{
    if (outLen < 0 || outLen >= REQUEST_SIZE || !in) return -1;
    return Exchange(out, out ? outLen : 0, 0, in, inMax, 1, 1, -1);
}

int CMyProtocolPortThread::Reconnect(int baud, unsigned char parity) { return ReconnectLine(baud, parity); }

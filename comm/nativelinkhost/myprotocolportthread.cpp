// CMyProtocolPortThread: see myprotocolportthread.h.
#include "comm/nativelinkhost/myprotocolportthread.h"

#include <cstring>

#include "comm/nativelinkhost/framedreader.h"

namespace {
const long kBaud = 38400;
// Empty reads end the answer after six in a row, each followed by a yield.
// Room for the longest answer behind as much again of noise or of a frame
// the PC did not ask for.
const CAnswerRule kAnswerRule = {CFramedReader::READ_MS, CFramedReader::EMPTY_READS, 0, 1,
                                 2 * CFramedReader::LONGEST_FRAME};
}  // namespace

CMyProtocolPortThread::CMyProtocolPortThread() { m_nRequestLength = -1; }

CMyProtocolPortThread::~CMyProtocolPortThread() { Stop(); }

// Opens the port and sets the line; the server is ready only once the line
// is set.
int CMyProtocolPortThread::OpenPort() { return OpenLine(kBaud, NOPARITY); }

int CMyProtocolPortThread::SlotFull() { return m_nRequestLength >= 0; }

void CMyProtocolPortThread::ClearSlot() { m_nRequestLength = -1; }

void CMyProtocolPortThread::Serve()
{
    m_nAnswerLength = 0;
    if (m_nSendLength > 0)
    {
        // Only before a real write: a read-only request must not lose an
        // unsolicited frame that arrived since the last read.
        m_Port.ClearBuffer();
        if (!WriteRequest()) return;
    }
    // The answer must carry the request's command word; a read-only request
    // takes any valid frame.
    int expected = m_nSendLength > 0 ? FramedRequestCommand(m_SendBuffer, m_nSendLength) : -1;
    CFramedReader reader(expected);
    CReaderFeed<CFramedReader> feed(reader);
    if (ReadAnswer(kAnswerRule, feed) != ANSWER_COMPLETE) return;
    std::memcpy(m_AnswerBuffer, reader.Answer(), static_cast<size_t>(feed.Result()));
    m_nAnswerLength = feed.Result();
}

int CMyProtocolPortThread::OnMessage(unsigned char* frame, int length) { return FramedCheckAnswer(frame, length); }

int CMyProtocolPortThread::Query(unsigned char* out, int outLen, unsigned char* in, int inMax)
{
    if (outLen < 0 || outLen >= REQUEST_SIZE || !in) return -1;
    return Exchange(out, out ? outLen : 0, 0, in, inMax, 1, 1, -1);
}

int CMyProtocolPortThread::Reconnect(int baud, unsigned char parity) { return ReconnectLine(baud, parity); }

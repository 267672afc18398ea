// CModBusCommPortThread: see modbuscommportthread.h.
#include "comm/modbuslinkhost/modbuscommportthread.h"

#include <cstring>

#include "comm/modbuslinkhost/echoreader.h"

namespace {
const long kBaud = 19200;
// Eleven empty reads in a row end the answer.  Room for the echo behind a
// whole frame of noise or of an exception answer.
const CAnswerRule kAnswerRule = {CModBusEchoReader::READ_MS, CModBusEchoReader::EMPTY_READS, 0, 0,
                                 2 * CModBusEchoReader::LONGEST_FRAME};
}  // namespace

CModBusCommPortThread::CModBusCommPortThread() : m_nEchoCount(0) {}

CModBusCommPortThread::~CModBusCommPortThread() { Stop(); }

// Opens the port and sets the line; the server is ready only once the line
// is set.
int CModBusCommPortThread::OpenPort() { return OpenLine(kBaud, NOPARITY); }

void CModBusCommPortThread::Serve()
{
    m_nAnswerLength = 0;
    m_Port.ClearBuffer();
    m_nEchoCount = m_nSendLength > 5 ? m_SendBuffer[5] : 0;
    if (!WriteRequest()) return;
    std::memset(m_AnswerBuffer, 0, CModBusEchoReader::ECHO_LENGTH);
    CModBusEchoReader reader(m_nEchoCount);
    CReaderFeed<CModBusEchoReader> feed(reader);
    if (ReadAnswer(kAnswerRule, feed) != ANSWER_COMPLETE)
    {
        m_Port.ClearBuffer();
        return;
    }
    std::memcpy(m_AnswerBuffer, reader.Echo(), CModBusEchoReader::ECHO_LENGTH);
    m_nAnswerLength = CModBusEchoReader::ECHO_LENGTH;
}

void CModBusCommPortThread::SoftReset() {}

int CModBusCommPortThread::Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int extra)
{
    if (!out || outLen < 1 || outLen >= REQUEST_SIZE || !in) return -1;
    return Exchange(out, outLen, extra, in, inMax, 1, 1, -1);
}

int CModBusCommPortThread::Reconnect(int, unsigned char) { return 1; }

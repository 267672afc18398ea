// CKestrionCommPortThread: see kestrioncommportthread.h.
#include "comm/kestrionlinkhost/kestrioncommportthread.h"

#include <cstring>

#include "comm/kestrionlinkhost/kestrionreader.h"

namespace {
const long kBaud = 38400;
// Sixteen empty reads in a row end the answer; readAnyway every third.  Room
// for the longest frame behind as much again of noise or of another
// station's frame.
const CAnswerRule kAnswerRule = {CKestrionReader::READ_MS, CKestrionReader::EMPTY_READS, CKestrionReader::ANYWAY_EVERY,
                                 0, 2 * CKestrionReader::LONGEST_FRAME};
}  // namespace

CKestrionCommPortThread::CKestrionCommPortThread() {}

CKestrionCommPortThread::~CKestrionCommPortThread() { Stop(); }

// Opens the port and sets the line; the server is ready only once the line
// is set.
int CKestrionCommPortThread::OpenPort() { return OpenLine(kBaud, EVENPARITY); }

void CKestrionCommPortThread::OnRequestTaken()
{
    if (m_nTakenExtra) ResetPulse();
}

void CKestrionCommPortThread::ResetPulse()
{
    m_Port.SendDTR();
    m_Port.SendRTS();
    Sleep(200);
    m_Port.ClearDTR();
    Sleep(200);
    Sleep(1000);
}

void CKestrionCommPortThread::Serve()
{
    m_nAnswerLength = 0;
    // Errors are cleared, the queues are not purged.
    m_Port.ClearError();
    if (!WriteRequest()) return;
    CKestrionReader reader;
    CReaderFeed<CKestrionReader> feed(reader);
    const int read = ReadAnswer(kAnswerRule, feed);
    // A line cut off for chattering has no answer (its queues are purged).
    if (read == ANSWER_CUT_OFF) return;
    const int complete = read == ANSWER_COMPLETE;
    // Without a finished frame the answer is the collected part of the last
    // variable frame that reached its body.
    m_nAnswerLength = complete ? reader.Length() : reader.Finish();
    std::memcpy(m_AnswerBuffer, reader.Answer(), static_cast<size_t>(m_nAnswerLength));
    if (complete && reader.WasAcknowledgement())
        m_Port.ClearBuffer();
    else
        m_Port.ClearError();
}

void CKestrionCommPortThread::SoftReset()
{
    m_Port.ClearRTS();
    Sleep(20);
    m_Port.SendDTR();
    Sleep(20);
    m_Port.ClearDTR();
    Sleep(1300);
}

int CKestrionCommPortThread::Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst)
{
    if (!out || outLen < 1 || outLen >= REQUEST_SIZE || !in) return -1;
    return Exchange(out, outLen, resetFirst, in, inMax, 1, 1, -1);
}

int CKestrionCommPortThread::PacedQuery(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst)
{
    const DWORD start = GetTickCount();
    const int n = Query(out, outLen, in, inMax, resetFirst);
    const DWORD took = GetTickCount() - start;
    if (n <= 0 && took < CKestrionReader::READ_MS) Sleep(CKestrionReader::READ_MS - took);
    return n;
}

int CKestrionCommPortThread::Reconnect(int baud, unsigned char parity) { return ReconnectLine(baud, parity); }

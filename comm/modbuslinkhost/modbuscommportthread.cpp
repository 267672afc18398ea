// CModBusCommPortThread: see modbuscommportthread.h.
#include "comm/modbuslinkhost/modbuscommportthread.h"

#include <cstring>

#include "comm/modbuslinkhost/echoreader.h"
#include "comm/modbuslinkhost/portthread_texts.h"

namespace {
const long kBaud = 19200;
}

CModBusCommPortThread::CModBusCommPortThread() : m_nExtraRequested(0), m_nExtra(0), m_nEchoCount(0) {}

CModBusCommPortThread::~CModBusCommPortThread() { Stop(); }

// Opens the port and sets the line; the server is ready only once the line
// is set.
int CModBusCommPortThread::OpenPort()
{
    return OpenLine(kBaud, NOPARITY, PORTTHREAD_BAD_PARAMS, PORTTHREAD_NO_PORT, PORTTHREAD_NO_LINE);
}

int CModBusCommPortThread::SlotFull() { return m_nRequestLength > 0; }

void CModBusCommPortThread::ClearSlot()
{
    m_nRequestLength = 0;
    m_nExtraRequested = 0;
}

void CModBusCommPortThread::FillSlotExtra(int extra) { m_nExtraRequested = extra; }

void CModBusCommPortThread::TakeSlotExtra() { m_nExtra = m_nExtraRequested; }

void CModBusCommPortThread::Serve()
{
    m_nAnswerLength = 0;
    m_Port.ClearBuffer();
    m_nEchoCount = m_nSendLength > 5 ? m_SendBuffer[5] : 0;
    if (m_Port.SafeWrite(m_SendBuffer, m_nSendLength) != COMM_OK)
    {
        m_Port.ClearError();
        m_Port.ClearBuffer();
        return;
    }
    std::memset(m_AnswerBuffer, 0, CModBusEchoReader::ECHO_LENGTH);
    ReadAnswer();
}

void CModBusCommPortThread::ReadAnswer()
{
    CModBusEchoReader reader(m_nEchoCount);
    int empty = 0;
    while (empty < CModBusEchoReader::EMPTY_READS)
    {
        int n = 0;
        char* p = m_Port.SafeRead(&n, CModBusEchoReader::READ_MS, 0, 0);
        if (!p || n <= 0)
        {
            ++empty;
            continue;
        }
        empty = 0;
        for (int i = 0; i < n; ++i)
        {
            if (!reader.Feed(static_cast<unsigned char>(p[i]))) continue;
            std::memcpy(m_AnswerBuffer, reader.Echo(), CModBusEchoReader::ECHO_LENGTH);
            m_nAnswerLength = CModBusEchoReader::ECHO_LENGTH;
            return;
        }
    }
    m_Port.ClearBuffer();
}

void CModBusCommPortThread::SoftReset() {}

int CModBusCommPortThread::Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int extra)
{
    if (!out || outLen < 1 || outLen >= REQUEST_SIZE || !in) return -1;
    return Exchange(out, outLen, extra, in, inMax, 1, 1, -1);
}

int CModBusCommPortThread::Reconnect(int, unsigned char) { return 1; }

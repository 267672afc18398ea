// CCommPortThread: see commportthread.h.
#include "comm/linkhost/commportthread.h"

#include <cstring>

CCommPortThread::CCommPortThread() : m_bStarted(0), m_nEmptyAnswers(0) {}

CCommPortThread::~CCommPortThread() { Stop(); }

int CCommPortThread::Run()
{
    m_bStarted = 1;
    int r = CPortServerThread::Run();
    m_bStarted = 0;
    return r;
}

int CCommPortThread::OpenPort()
{
    const char* name = static_cast<const char*>(m_pParam1);
    // The raw server goes on whether or not the port opened: every write
    // then fails and every answer is empty until the tester reconnects.
    if (name) m_Port.Connect(name, 1);
    return 1;
}

int CCommPortThread::SlotFull() { return m_nRequestLength != 0 || m_nSlotExtra != 0; }

void CCommPortThread::Serve()
{
    m_nAnswerLength = 0;
    const DWORD start = GetTickCount();
    if (m_nSendLength > 0 && !WriteRequest())
    {
        if (m_nTakenExtra > 0) PaceClosedPort(start);
        return;
    }
    if (m_nTakenExtra <= 0) return;
    int n = 0;
    char* p = ReadChunk(&n, READ_MS, m_nEmptyAnswers > 4);
    PaceClosedPort(start);
    if (p && n > 0)
    {
        if (n > ANSWER_SIZE) n = ANSWER_SIZE;
        std::memcpy(m_AnswerBuffer, p, static_cast<size_t>(n));
        m_nAnswerLength = n;
        m_nEmptyAnswers = 0;
    }
    else if (++m_nEmptyAnswers > 7)
    {
        m_nEmptyAnswers = 0;
    }
}

// A read of a port that is closed (gone, or a reconnect that failed) comes
// back at once: it takes the read time all the same, as on a silent line, so
// that a caller's loop of reads does not spin.
void CCommPortThread::PaceClosedPort(DWORD start)
{
    if (m_Port.IsConnected()) return;
    const DWORD took = GetTickCount() - start;
    if (took < READ_MS) Sleep(READ_MS - took);
}

int CCommPortThread::Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int readAnswer)
{
    if (outLen >= REQUEST_SIZE) return -1;
    int send = out && outLen > 0;
    int want = in && readAnswer > 0;
    // Nothing to write and no answer wanted: the worker would never take it.
    if (!send && !want) return -1;
    return Exchange(out, send ? outLen : 0, want ? readAnswer : 0, in, inMax, want, 0, 0);
}

int CCommPortThread::GetReady()
{
    WaitForStart();
    return m_Port.IsConnected();
}

int CCommPortThread::Reconnect(long baud, int byteSize, int parity)
{
    WaitForStart();
    EnterCriticalSection(&m_csCaller);
    EnterCriticalSection(&m_csState);
    ForgetGonePort();
    int r = m_Port.Reconnect(1);
    if (r == COMM_OK)
        r = m_Port.SetMulti(baud, static_cast<unsigned char>(byteSize), static_cast<unsigned char>(parity));
    LeaveCriticalSection(&m_csState);
    LeaveCriticalSection(&m_csCaller);
    return r == COMM_OK ? 1 : 0;
}

int CCommPortThread::DropReceived()
{
    WaitForStart();
    EnterCriticalSection(&m_csCaller);
    EnterCriticalSection(&m_csState);
    const int r = m_Port.IsConnected() ? 1 : 0;
    if (r) m_Port.ClearBuffer();
    LeaveCriticalSection(&m_csState);
    LeaveCriticalSection(&m_csCaller);
    return r;
}

long CCommPortThread::GetCommParam(unsigned char* parity, int* byteSize)
{
    WaitForStart();
    long baud = m_Port.GetBaudRate();
    if (m_Port.IsConnected())
    {
        if (parity) *parity = static_cast<unsigned char>(m_Port.GetParity());
        if (byteSize) *byteSize = m_Port.GetByteSize();
    }
    return baud;
}

int CCommPortThread::IsRunning() { return m_bStarted; }

// CCommPortThread: see commportthread.h.
#include "comm/linkhost/commportthread.h"

#include <cstring>

namespace {
// How long an operation waits for a worker that is still opening its port.
const DWORD kStartWaitMs = 5000;
}

CCommPortThread::CCommPortThread()
    : m_nSendLength(0), m_nRequestLength(0), m_nReadRequested(0), m_nReadAnswer(0), m_bStarted(0),
      m_nEmptyAnswers(0), m_nAnswerLength(0), m_bStopRequested(0)
{
    std::memset(m_SendBuffer, 0, sizeof m_SendBuffer);
    std::memset(m_RequestBuffer, 0, sizeof m_RequestBuffer);
    std::memset(m_AnswerBuffer, 0, sizeof m_AnswerBuffer);
    InitializeCriticalSection(&m_csState);
    InitializeCriticalSection(&m_csCaller);
    // Created here, not when the worker starts, so that no Query ever waits
    // on a null handle.
    m_hRequestTaken = CreateEventA(NULL, TRUE, FALSE, NULL);
    m_hAnswerReady = CreateEventA(NULL, TRUE, FALSE, NULL);
    m_hWakeWorker = CreateEventA(NULL, TRUE, FALSE, NULL);
    m_hStartDone = CreateEventA(NULL, TRUE, FALSE, NULL);
}

CCommPortThread::~CCommPortThread()
{
    Stop();
    DeleteCriticalSection(&m_csState);
    DeleteCriticalSection(&m_csCaller);
    HANDLE events[] = {m_hRequestTaken, m_hAnswerReady, m_hWakeWorker, m_hStartDone};
    for (HANDLE e : events)
        if (e) CloseHandle(e);
}

int CCommPortThread::StartThread(int suspended)
{
    Stop();
    EnterCriticalSection(&m_csState);
    m_nRequestLength = 0;
    m_nReadRequested = 0;
    m_nAnswerLength = 0;
    LeaveCriticalSection(&m_csState);
    ResetEvent(m_hStartDone);
    ResetEvent(m_hWakeWorker);
    ResetEvent(m_hAnswerReady);
    ResetEvent(m_hRequestTaken);
    return CMyThread::StartThread(suspended);
}

int CCommPortThread::Stop()
{
    EnterCriticalSection(&m_csCaller);
    HANDLE h = GetSafeHandle();
    if (h && CMyThread::IsRunning()) {
        InterlockedExchange(&m_bStopRequested, 1);
        SetEvent(m_hWakeWorker);
        // Poll the running flag rather than wait for the handle: the flag
        // drops when Run has returned, which also works inside a DllMain,
        // where the thread's own end waits for the loader lock.
        DWORD start = GetTickCount();
        DWORD code = STILL_ACTIVE;
        while (CMyThread::IsRunning() && GetExitCodeThread(h, &code) && code == STILL_ACTIVE &&
               GetTickCount() - start < STOP_WAIT_MS)
            Sleep(5);
    }
    int stopped = 1;
    if (h) {
        DWORD code = 0;
        int gone = GetExitCodeThread(h, &code) && code != STILL_ACTIVE;
        stopped = gone || !CMyThread::IsRunning();
    }
    if (stopped) {
        if (h) CloseThread();
        InterlockedExchange(&m_bStopRequested, 0);
    }
    LeaveCriticalSection(&m_csCaller);
    return stopped;
}

void CCommPortThread::WaitForStart()
{
    if (GetSafeHandle() && CMyThread::IsRunning()) WaitForSingleObject(m_hStartDone, kStartWaitMs);
}

int CCommPortThread::Run()
{
    m_bStarted = 1;
    const char* name = static_cast<const char*>(m_pParam1);
    // The raw server goes on whether or not the port opened: every write
    // then fails and every answer is empty until the tester reconnects.
    if (name) m_Port.Connect(name, 1);
    SetEvent(m_hStartDone);
    for (;;) {
        int taken = 0;
        EnterCriticalSection(&m_csState);
        if (m_nRequestLength != 0 || m_nReadRequested != 0) {
            m_nSendLength = m_nRequestLength;
            std::memcpy(m_SendBuffer, m_RequestBuffer, static_cast<size_t>(m_nSendLength));
            m_nReadAnswer = m_nReadRequested;
            std::memset(m_RequestBuffer, 0, static_cast<size_t>(m_nRequestLength));
            m_nRequestLength = 0;
            m_nReadRequested = 0;
            taken = 1;
        }
        LeaveCriticalSection(&m_csState);
        if (taken) {
            SetEvent(m_hRequestTaken);
            Serve();
            SetEvent(m_hAnswerReady);
        }
        if (m_bStopRequested) break;
        WaitForSingleObject(m_hWakeWorker, INFINITE);
        ResetEvent(m_hWakeWorker);
    }
    m_Port.Disconnect(0);
    m_bStarted = 0;
    return 0;
}

void CCommPortThread::Serve()
{
    if (m_nSendLength > 0 && m_Port.SafeWrite(m_SendBuffer, m_nSendLength) != COMM_OK) {
        m_Port.ClearError();
        m_Port.ClearBuffer();
        m_nAnswerLength = 0;
        return;
    }
    m_nAnswerLength = 0;
    if (m_nReadAnswer <= 0) return;
    int n = 0;
    char* p = m_Port.SafeRead(&n, READ_MS, 0, m_nEmptyAnswers > 4);
    if (p && n > 0) {
        if (n > ANSWER_SIZE) n = ANSWER_SIZE;
        std::memcpy(m_AnswerBuffer, p, static_cast<size_t>(n));
        m_nAnswerLength = n;
        m_nEmptyAnswers = 0;
    } else if (++m_nEmptyAnswers > 7) {
        m_nEmptyAnswers = 0;
    }
}

int CCommPortThread::Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int readAnswer)
{
    if (outLen >= REQUEST_SIZE) return -1;
    int send = out && outLen > 0;
    int want = in && readAnswer > 0;
    // Nothing to write and no answer wanted: the worker would never take it.
    if (!send && !want) return -1;
    EnterCriticalSection(&m_csCaller);
    WaitForStart();
    HANDLE worker = GetSafeHandle();
    if (!worker || !CMyThread::IsRunning()) {
        LeaveCriticalSection(&m_csCaller);
        return 0;
    }
    EnterCriticalSection(&m_csState);
    if (m_nRequestLength != 0 || m_nReadRequested != 0) {
        LeaveCriticalSection(&m_csState);
        WaitForSingleObject(m_hRequestTaken, INFINITE);
        EnterCriticalSection(&m_csState);
    }
    ResetEvent(m_hRequestTaken);
    if (send) std::memcpy(m_RequestBuffer, out, static_cast<size_t>(outLen));
    m_nRequestLength = send ? outLen : 0;
    m_nReadRequested = want ? readAnswer : 0;
    LeaveCriticalSection(&m_csState);
    SetEvent(m_hWakeWorker);
    HANDLE waits[2] = {m_hAnswerReady, worker};
    DWORD w = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    ResetEvent(m_hAnswerReady);
    int result;
    EnterCriticalSection(&m_csState);
    if (w != WAIT_OBJECT_0 || m_nAnswerLength == 0 || !want) result = 0;
    else if (m_nAnswerLength > inMax) result = -2;
    else {
        std::memcpy(in, m_AnswerBuffer, static_cast<size_t>(m_nAnswerLength));
        result = m_nAnswerLength;
    }
    LeaveCriticalSection(&m_csState);
    LeaveCriticalSection(&m_csCaller);
    return result;
}

int CCommPortThread::GetReady()
{
    WaitForStart();
    return m_Port.IsConnected();
}

void CCommPortThread::Disconnect()
{
    WaitForStart();
    m_Port.Disconnect(0);
}

int CCommPortThread::Reconnect(long baud, int byteSize, int parity)
{
    WaitForStart();
    EnterCriticalSection(&m_csCaller);
    EnterCriticalSection(&m_csState);
    int r = m_Port.Reconnect(1);
    if (r == COMM_OK)
        r = m_Port.SetMulti(baud, static_cast<unsigned char>(byteSize), static_cast<unsigned char>(parity));
    LeaveCriticalSection(&m_csState);
    LeaveCriticalSection(&m_csCaller);
    return r == COMM_OK ? 1 : 0;
}

long CCommPortThread::GetCommParam(unsigned char* parity, int* byteSize)
{
    WaitForStart();
    long baud = m_Port.GetBaudRate();
    if (m_Port.IsConnected()) {
        if (parity) *parity = static_cast<unsigned char>(m_Port.GetParity());
        if (byteSize) *byteSize = m_Port.GetByteSize();
    }
    return baud;
}

int CCommPortThread::IsRunning() { return m_bStarted; }

// CPortServerThread: see portserverthread.h.
#include "comm/connect/portserverthread.h"

#include <cstring>

namespace {
// How long an operation waits for a worker that is still opening its port.
const DWORD kStartWaitMs = 5000;
}  // namespace

CPortServerThread::CPortServerThread()
    : m_nSendLength(0), m_nRequestLength(0), m_nAnswerLength(0), m_bReady(0), m_bStopRequested(0)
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

CPortServerThread::~CPortServerThread()
{
    Stop();
    DeleteCriticalSection(&m_csState);
    DeleteCriticalSection(&m_csCaller);
    HANDLE events[] = {m_hRequestTaken, m_hAnswerReady, m_hWakeWorker, m_hStartDone};
    for (HANDLE e : events)
        if (e) CloseHandle(e);
}

int CPortServerThread::StartThread(int suspended)
{
    Stop();
    m_bReady = 0;
    EnterCriticalSection(&m_csState);
    ClearSlot();
    m_nAnswerLength = 0;
    LeaveCriticalSection(&m_csState);
    ResetEvent(m_hStartDone);
    ResetEvent(m_hWakeWorker);
    ResetEvent(m_hAnswerReady);
    ResetEvent(m_hRequestTaken);
    return CMyThread::StartThread(suspended);
}

int CPortServerThread::Stop()
{
    EnterCriticalSection(&m_csCaller);
    HANDLE h = GetSafeHandle();
    if (h && CMyThread::IsRunning())
    {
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
    if (h)
    {
        DWORD code = 0;
        int gone = GetExitCodeThread(h, &code) && code != STILL_ACTIVE;
        stopped = gone || !CMyThread::IsRunning();
    }
    if (stopped)
    {
        if (h) CloseThread();
        m_bReady = 0;
        InterlockedExchange(&m_bStopRequested, 0);
    }
    LeaveCriticalSection(&m_csCaller);
    return stopped;
}

void CPortServerThread::WaitForStart()
{
    if (GetSafeHandle() && CMyThread::IsRunning()) WaitForSingleObject(m_hStartDone, kStartWaitMs);
}

int CPortServerThread::OpenLine(long baud, unsigned char parity, const char* badParams, const char* noPort,
                                const char* noLine)
{
    const char* name = static_cast<const char*>(m_pParam1);
    if (!name)
    {
        MessageBoxA(NULL, badParams, "", MB_OK);
        return -1;
    }
    if (m_Port.Connect(name, 1) != COMM_OK)
    {
        m_Port.Disconnect(0);
        MessageBoxA(NULL, noPort, name, MB_OK | MB_ICONERROR);
        return -2;
    }
    if (m_Port.SetMulti(baud, 8, parity) != COMM_OK)
    {
        m_Port.Disconnect(0);
        MessageBoxA(NULL, noLine, name, MB_OK | MB_ICONERROR);
        return -2;
    }
    return 1;
}

int CPortServerThread::Run()
{
    int started = OpenPort();
    if (started != 1)
    {
        m_bReady = 0;
        SetEvent(m_hStartDone);
        return started;
    }
    m_bReady = 1;
    SetEvent(m_hStartDone);
    for (;;)
    {
        int taken = 0;
        EnterCriticalSection(&m_csState);
        if (SlotFull())
        {
            m_nSendLength = m_nRequestLength;
            TakeSlotExtra();
            std::memcpy(m_SendBuffer, m_RequestBuffer, static_cast<size_t>(m_nSendLength));
            std::memset(m_RequestBuffer, 0, static_cast<size_t>(m_nRequestLength));
            ClearSlot();
            taken = 1;
        }
        LeaveCriticalSection(&m_csState);
        if (taken)
        {
            OnRequestTaken();
            SetEvent(m_hRequestTaken);
            Serve();
            SetEvent(m_hAnswerReady);
        }
        if (m_bStopRequested) break;
        WaitForSingleObject(m_hWakeWorker, INFINITE);
        ResetEvent(m_hWakeWorker);
    }
    m_bReady = 0;
    m_Port.Disconnect(0);
    return 0;
}

int CPortServerThread::Exchange(const unsigned char* out, int length, int extra, unsigned char* in, int inMax,
                                int wantAnswer, int needReady, int notReady)
{
    EnterCriticalSection(&m_csCaller);
    WaitForStart();
    HANDLE worker = GetSafeHandle();
    if ((needReady && !m_bReady) || !worker || !CMyThread::IsRunning())
    {
        LeaveCriticalSection(&m_csCaller);
        return notReady;
    }
    EnterCriticalSection(&m_csState);
    if (SlotFull())
    {
        LeaveCriticalSection(&m_csState);
        WaitForSingleObject(m_hRequestTaken, INFINITE);
        EnterCriticalSection(&m_csState);
    }
    ResetEvent(m_hRequestTaken);
    if (length > 0) std::memcpy(m_RequestBuffer, out, static_cast<size_t>(length));
    m_nRequestLength = length;
    FillSlotExtra(extra);
    LeaveCriticalSection(&m_csState);
    SetEvent(m_hWakeWorker);
    HANDLE waits[2] = {m_hAnswerReady, worker};
    DWORD w = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    ResetEvent(m_hAnswerReady);
    int result;
    EnterCriticalSection(&m_csState);
    if (w != WAIT_OBJECT_0 || m_nAnswerLength == 0 || !wantAnswer)
        result = 0;
    else if (m_nAnswerLength > inMax)
        result = -2;
    else
    {
        std::memcpy(in, m_AnswerBuffer, static_cast<size_t>(m_nAnswerLength));
        result = m_nAnswerLength;
    }
    LeaveCriticalSection(&m_csState);
    LeaveCriticalSection(&m_csCaller);
    return result;
}

int CPortServerThread::GetReady()
{
    WaitForStart();
    return m_bReady;
}

void CPortServerThread::Disconnect()
{
    WaitForStart();
    m_Port.Disconnect(0);
    m_bReady = 0;
}

int CPortServerThread::ReconnectLine(int baud, unsigned char parity)
{
    WaitForStart();
    int r = m_Port.Reconnect(1);
    if (r == COMM_OK) r = m_Port.SetMulti(baud, 8, parity);
    m_bReady = r == COMM_OK ? 1 : 0;
    return m_bReady;
}

long CPortServerThread::GetCommParam(unsigned char* parity)
{
    WaitForStart();
    long baud = m_Port.GetBaudRate();
    if (parity && m_Port.IsConnected()) *parity = static_cast<unsigned char>(m_Port.GetParity());
    return baud;
}

// CKestrionCommPortThread: see myprotocolportthread.h.
#include "comm/kestrionlinkhost/kestrioncommportthread.h"

#include <cstring>

#include "comm/kestrionlinkhost/kestrionreader.h"
#include "comm/kestrionlinkhost/portthread_texts.h"

namespace {
const DWORD kStartWaitMs = 5000;
const long kBaud = 38400;
}

CKestrionCommPortThread::CKestrionCommPortThread()
    : m_nSendLength(0), m_nRequestLength(0), m_bResetRequested(0), m_bResetFirst(0), m_nAnswerLength(0), m_bReady(0), m_bStopRequested(0)
{
    std::memset(m_SendBuffer, 0, sizeof m_SendBuffer);
    std::memset(m_RequestBuffer, 0, sizeof m_RequestBuffer);
    std::memset(m_AnswerBuffer, 0, sizeof m_AnswerBuffer);
    InitializeCriticalSection(&m_csState);
    InitializeCriticalSection(&m_csCaller);
    m_hRequestTaken = CreateEventA(NULL, TRUE, FALSE, NULL);
    m_hAnswerReady = CreateEventA(NULL, TRUE, FALSE, NULL);
    m_hWakeWorker = CreateEventA(NULL, TRUE, FALSE, NULL);
    m_hStartDone = CreateEventA(NULL, TRUE, FALSE, NULL);
}

CKestrionCommPortThread::~CKestrionCommPortThread()
{
    Stop();
    DeleteCriticalSection(&m_csState);
    DeleteCriticalSection(&m_csCaller);
    HANDLE events[] = {m_hRequestTaken, m_hAnswerReady, m_hWakeWorker, m_hStartDone};
    for (HANDLE e : events)
        if (e) CloseHandle(e);
}

int CKestrionCommPortThread::StartThread(int suspended)
{
    Stop();
    m_bReady = 0;
    EnterCriticalSection(&m_csState);
    m_nRequestLength = 0;
    m_bResetRequested = 0;
    m_nAnswerLength = 0;
    LeaveCriticalSection(&m_csState);
    ResetEvent(m_hStartDone);
    ResetEvent(m_hWakeWorker);
    ResetEvent(m_hAnswerReady);
    ResetEvent(m_hRequestTaken);
    return CMyThread::StartThread(suspended);
}

int CKestrionCommPortThread::Stop()
{
    EnterCriticalSection(&m_csCaller);
    HANDLE h = GetSafeHandle();
    if (h && CMyThread::IsRunning()) {
        InterlockedExchange(&m_bStopRequested, 1);
        SetEvent(m_hWakeWorker);
        // Poll the running flag rather than wait for the handle: the flag
        // drops when Run has returned, which also works inside a DllMain.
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
        m_bReady = 0;
        InterlockedExchange(&m_bStopRequested, 0);
    }
    LeaveCriticalSection(&m_csCaller);
    return stopped;
}

void CKestrionCommPortThread::WaitForStart()
{
    if (GetSafeHandle() && CMyThread::IsRunning()) WaitForSingleObject(m_hStartDone, kStartWaitMs);
}

// Opens the port and sets the line; 1, or the result code of Run.  The
// server is ready only once the line is set.
int CKestrionCommPortThread::Start()
{
    const char* name = static_cast<const char*>(m_pParam1);
    if (!name) {
        MessageBoxA(NULL, PORTTHREAD_BAD_PARAMS, "", MB_OK);
        return -1;
    }
    if (m_Port.Connect(name, 1) != COMM_OK) {
        m_Port.Disconnect(0);
        MessageBoxA(NULL, PORTTHREAD_NO_PORT, name, MB_OK | MB_ICONERROR);
        return -2;
    }
    if (m_Port.SetMulti(kBaud, 8, EVENPARITY) != COMM_OK) {
        m_Port.Disconnect(0);
        MessageBoxA(NULL, PORTTHREAD_NO_LINE, name, MB_OK | MB_ICONERROR);
        return -2;
    }
    return 1;
}

int CKestrionCommPortThread::Run()
{
    int started = Start();
    if (started != 1) {
        m_bReady = 0;
        SetEvent(m_hStartDone);
        return started;
    }
    m_bReady = 1;
    SetEvent(m_hStartDone);
    for (;;) {
        int taken = 0;
        EnterCriticalSection(&m_csState);
        if (m_nRequestLength > 0) {
            m_nSendLength = m_nRequestLength;
            m_bResetFirst = m_bResetRequested;
            m_bResetRequested = 0;
            std::memcpy(m_SendBuffer, m_RequestBuffer, static_cast<size_t>(m_nSendLength));
            std::memset(m_RequestBuffer, 0, static_cast<size_t>(m_nRequestLength));
            m_nRequestLength = 0;
            taken = 1;
        }
        LeaveCriticalSection(&m_csState);
        if (taken) {
            if (m_bResetFirst) ResetPulse();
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
    if (m_Port.SafeWrite(m_SendBuffer, m_nSendLength) != COMM_OK) {
        m_Port.ClearError();
        m_Port.ClearBuffer();
        return;
    }
    ReadAnswer();
}

void CKestrionCommPortThread::ReadAnswer()
{
    CKestrionReader reader;
    int empty = 0;
    while (empty < CKestrionReader::EMPTY_READS) {
        int n = 0;
        char* p = m_Port.SafeRead(&n, CKestrionReader::READ_MS, 0, empty % CKestrionReader::ANYWAY_EVERY == 0);
        if (!p || n <= 0) {
            ++empty;
            continue;
        }
        empty = 0;
        for (int i = 0; i < n; ++i) {
            if (!reader.Feed(static_cast<unsigned char>(p[i]))) continue;
            m_nAnswerLength = reader.Length();
            std::memcpy(m_AnswerBuffer, reader.Answer(), static_cast<size_t>(m_nAnswerLength));
            if (reader.WasAcknowledgement()) m_Port.ClearBuffer();
            else m_Port.ClearError();
            return;
        }
    }
    m_nAnswerLength = reader.Finish();
    std::memcpy(m_AnswerBuffer, reader.Answer(), static_cast<size_t>(m_nAnswerLength));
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
    EnterCriticalSection(&m_csCaller);
    WaitForStart();
    HANDLE worker = GetSafeHandle();
    if (!m_bReady || !worker || !CMyThread::IsRunning()) {
        LeaveCriticalSection(&m_csCaller);
        return -1;
    }
    int length = outLen;
    EnterCriticalSection(&m_csState);
    if (m_nRequestLength > 0) {
        LeaveCriticalSection(&m_csState);
        WaitForSingleObject(m_hRequestTaken, INFINITE);
        EnterCriticalSection(&m_csState);
    }
    ResetEvent(m_hRequestTaken);
    std::memcpy(m_RequestBuffer, out, static_cast<size_t>(length));
    m_nRequestLength = length;
    m_bResetRequested = resetFirst ? 1 : 0;
    LeaveCriticalSection(&m_csState);
    SetEvent(m_hWakeWorker);
    HANDLE waits[2] = {m_hAnswerReady, worker};
    DWORD w = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    ResetEvent(m_hAnswerReady);
    int result;
    EnterCriticalSection(&m_csState);
    if (w != WAIT_OBJECT_0 || m_nAnswerLength == 0) result = 0;
    else if (m_nAnswerLength > inMax) result = -2;
    else {
        std::memcpy(in, m_AnswerBuffer, static_cast<size_t>(m_nAnswerLength));
        result = m_nAnswerLength;
    }
    LeaveCriticalSection(&m_csState);
    LeaveCriticalSection(&m_csCaller);
    return result;
}

int CKestrionCommPortThread::GetReady()
{
    WaitForStart();
    return m_bReady;
}

void CKestrionCommPortThread::Disconnect()
{
    WaitForStart();
    m_Port.Disconnect(0);
    m_bReady = 0;
}

int CKestrionCommPortThread::Reconnect(int baud, unsigned char parity)
{
    WaitForStart();
    int r = m_Port.Reconnect(1);
    if (r == COMM_OK) r = m_Port.SetMulti(baud, 8, parity);
    m_bReady = r == COMM_OK ? 1 : 0;
    return m_bReady;
}

long CKestrionCommPortThread::GetCommParam(unsigned char* parity)
{
    WaitForStart();
    long baud = m_Port.GetBaudRate();
    if (parity && m_Port.IsConnected()) *parity = static_cast<unsigned char>(m_Port.GetParity());
    return baud;
}

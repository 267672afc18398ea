// CPortServerThread: see portserverthread.h.
#include "comm/connect/portserverthread.h"

#include <cstring>

namespace {
// How long an operation waits for a worker that is still opening its port.
const DWORD kStartWaitMs = 5000;
// How long the worker yields after an answer before it sleeps until the
// next request: a caller that reads on or sends its next command comes
// back within this, and then needs no wake-up.
const DWORD kNextRequestYieldMs = 2;
// How long a caller yields for its answer before it sleeps until the worker
// reports it.
const DWORD kAnswerYieldMs = 20;
// Texts of the message boxes of a failed start.
const char kBadParams[] = "Špatné parametry comm-vlákna!";
const char kNoPort[] = "Nepodařilo se připojit na zvolený port!";
const char kNoLine[] = "Nepodařilo se nastavit parametry portu!";
}  // namespace

CPortServerThread::CPortServerThread()
    : m_nSendLength(0),
      m_nRequestLength(0),
      m_nSlotExtra(0),
      m_nTakenExtra(0),
      m_nAnswerLength(0),
      m_bTakenWanted(0),
      m_bWorkerAsleep(0),
      m_bAnswerDone(0),
      m_bCallerAsleep(0),
      m_bReady(0),
      m_bStartDone(0),
      m_bStopRequested(0),
      m_bPortGone(0),
      m_lGoneBaud(0),
      m_nGoneByteSize(0),
      m_nGoneParity(0),
      m_nCarry(0)
{
    std::memset(m_SendBuffer, 0, sizeof m_SendBuffer);
    std::memset(m_RequestBuffer, 0, sizeof m_RequestBuffer);
    std::memset(m_AnswerBuffer, 0, sizeof m_AnswerBuffer);
    InitializeCriticalSection(&m_csState);
    InitializeCriticalSection(&m_csCaller);
    // Created here, not when the worker starts, so that no Query ever waits
    // on a null handle.  Each exchange passes the wake-up and the answer
    // once: auto-reset events spare it a reset call each (every event call
    // is a round trip to the system under Wine).
    m_hRequestTaken = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_hAnswerReady = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    m_hWakeWorker = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    m_hStartDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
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

int CPortServerThread::SlotFull() { return m_nRequestLength > 0; }

void CPortServerThread::ClearSlot() { m_nRequestLength = 0; }

void CPortServerThread::EmptySlot()
{
    ClearSlot();
    m_nSlotExtra = 0;
}

int CPortServerThread::StartThread(int suspended)
{
    Stop();
    m_bReady = 0;
    ForgetGonePort();
    m_nCarry = 0;
    EnterCriticalSection(&m_csState);
    EmptySlot();
    m_nAnswerLength = 0;
    m_bTakenWanted = 0;
    LeaveCriticalSection(&m_csState);
    InterlockedExchange(&m_bWorkerAsleep, 0);
    InterlockedExchange(&m_bAnswerDone, 0);
    InterlockedExchange(&m_bCallerAsleep, 0);
    InterlockedExchange(&m_bStartDone, 0);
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
    if (m_bStartDone) return;
    if (GetSafeHandle() && CMyThread::IsRunning()) WaitForSingleObject(m_hStartDone, kStartWaitMs);
}

int CPortServerThread::OpenLine(long baud, unsigned char parity)
{
    const char* name = static_cast<const char*>(m_pParam1);
    if (!name)
    {
        MessageBoxA(NULL, kBadParams, "", MB_OK);
        return -1;
    }
    if (m_Port.Connect(name, 1) != COMM_OK)
    {
        m_Port.Disconnect(0);
        MessageBoxA(nullptr, kNoPort, name, MB_OK | MB_ICONERROR);
        return -2;
    }
    if (m_Port.SetMulti(baud, 8, parity) != COMM_OK)
    {
        m_Port.Disconnect(0);
        MessageBoxA(nullptr, kNoLine, name, MB_OK | MB_ICONERROR);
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
        InterlockedExchange(&m_bStartDone, 1);
        SetEvent(m_hStartDone);
        return started;
    }
    m_bReady = 1;
    InterlockedExchange(&m_bStartDone, 1);
    SetEvent(m_hStartDone);
    for (;;)
    {
        int taken = 0;
        int wanted = 0;
        EnterCriticalSection(&m_csState);
        if (SlotFull())
        {
            wanted = m_bTakenWanted;
            m_bTakenWanted = 0;
            m_nSendLength = m_nRequestLength;
            m_nTakenExtra = m_nSlotExtra;
            std::memcpy(m_SendBuffer, m_RequestBuffer, static_cast<size_t>(m_nSendLength));
            std::memset(m_RequestBuffer, 0, static_cast<size_t>(m_nRequestLength));
            EmptySlot();
            taken = 1;
        }
        LeaveCriticalSection(&m_csState);
        if (taken)
        {
            if (m_bPortGone) ReopenPort();
            OnRequestTaken();
            if (wanted) SetEvent(m_hRequestTaken);
            Serve();
            InterlockedExchange(&m_bAnswerDone, 1);
            if (InterlockedCompareExchange(&m_bCallerAsleep, 0, 0)) SetEvent(m_hAnswerReady);
        }
        if (m_bStopRequested) break;
        WaitForNextRequest(taken);
    }
    m_bReady = 0;
    m_Port.Disconnect(0);
    return 0;
}

// ---- the worker's steps ----

// After an answer, yields a while for the next request; then sleeps on the
// wake-up event, which a caller sets only while m_bWorkerAsleep is 1.  The
// flag is raised before the slot is looked at again, so a request that came
// in between is either seen here or followed by the event.
void CPortServerThread::WaitForNextRequest(int bAnswered)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        EnterCriticalSection(&m_csState);
        const int full = SlotFull();
        LeaveCriticalSection(&m_csState);
        if (full || m_bStopRequested) return;
        if (!bAnswered || GetTickCount() - start >= kNextRequestYieldMs) break;
        Sleep(0);
    }
    InterlockedExchange(&m_bWorkerAsleep, 1);
    EnterCriticalSection(&m_csState);
    const int full = SlotFull();
    LeaveCriticalSection(&m_csState);
    if (!full && !m_bStopRequested) WaitForSingleObject(m_hWakeWorker, INFINITE);
    InterlockedExchange(&m_bWorkerAsleep, 0);
}

int CPortServerThread::WriteRequest()
{
    m_nCarry = 0;
    for (int attempt = 0;; ++attempt)
    {
        if (m_Port.SafeWrite(m_SendBuffer, m_nSendLength) == COMM_OK) return 1;
        m_Port.ClearError();
        m_Port.ClearBuffer();
        if (attempt > 0 || !PortHasGone()) return 0;
        MarkPortGone();
        ReopenPort();
        if (m_bPortGone) return 0;
        OnRequestTaken();
    }
}

DWORD CPortServerThread::AnswerLimitMs(const CAnswerRule& rule)
{
    long baud = m_Port.GetBaudRate();
    if (baud <= 0) baud = SLOWEST_BAUD;
    const unsigned long long bits = static_cast<unsigned long long>(rule.maxBytes) * BITS_PER_BYTE * 1000ULL;
    const DWORD wire = static_cast<DWORD>((bits + static_cast<unsigned long long>(baud) - 1) / baud);
    // The rule's silence twice: once before the answer begins (the unit's
    // own delay, and a read may wait that long for the first byte) and once
    // after it ends; between them the longest answer's time on the line.
    return 2 * static_cast<DWORD>(rule.emptyReads) * rule.readMs + wire;
}

int CPortServerThread::ReadAnswer(const CAnswerRule& rule, CAnswerFeed& feed)
{
    const DWORD start = GetTickCount();
    const DWORD limit = AnswerLimitMs(rule);
    int taken = 0;
    // First what the last read brought past its answer.
    const int carried = m_nCarry;
    m_nCarry = 0;
    for (int i = 0; i < carried && taken < rule.maxBytes; ++i, ++taken)
        if (feed.Take(m_Carry[i]))
        {
            KeepCarry(m_Carry + i + 1, carried - i - 1);
            return ANSWER_COMPLETE;
        }
    for (int empty = 0; empty < rule.emptyReads;)
    {
        // The bounds are for a line that goes on sending: looked at only
        // after a read that brought bytes (a quiet line ends by its empty reads).
        if (empty == 0 && (taken >= rule.maxBytes || GetTickCount() - start > limit))
        {
            m_Port.ClearBuffer();
            m_Port.ClearError();
            return ANSWER_CUT_OFF;
        }
        int anyway = rule.anywayEvery > 0 && empty % rule.anywayEvery == 0;
        int n = 0;
        char* p = ReadChunk(&n, rule.readMs, anyway);
        if (m_bPortGone) return ANSWER_PORT_GONE;
        if (!p || n <= 0)
        {
            ++empty;
            if (rule.yieldWhenEmpty) Sleep(0);
            continue;
        }
        empty = 0;
        for (int i = 0; i < n && taken < rule.maxBytes; ++i, ++taken)
            if (feed.Take(static_cast<unsigned char>(p[i])))
            {
                KeepCarry(reinterpret_cast<const unsigned char*>(p) + i + 1, n - i - 1);
                return ANSWER_COMPLETE;
            }
    }
    return ANSWER_NONE;
}

void CPortServerThread::KeepCarry(const unsigned char* p, int n)
{
    if (n > static_cast<int>(sizeof m_Carry)) n = static_cast<int>(sizeof m_Carry);
    if (n > 0) std::memmove(m_Carry, p, static_cast<size_t>(n));
    m_nCarry = n > 0 ? n : 0;
}

char* CPortServerThread::ReadChunk(int* count, unsigned long readMs, int readAnyway)
{
    char* p = m_Port.SafeRead(count, readMs, 0, readAnyway);
    if (*count == COMM_OPEN_FAILED) MarkPortGone();
    return p;
}

// After a failed write: whether the port has gone away.  The queues were
// just purged, so a read that returns at once takes nothing from the unit.
int CPortServerThread::PortHasGone()
{
    int n = 0;
    m_Port.SafeRead(&n, 0, 0, 0);
    return n == COMM_OPEN_FAILED;
}

void CPortServerThread::MarkPortGone()
{
    m_nCarry = 0;
    if (m_bPortGone) return;
    m_lGoneBaud = m_Port.GetBaudRate();
    m_nGoneByteSize = m_Port.GetByteSize();
    m_nGoneParity = m_Port.GetParity();
    m_Port.Disconnect(0);
    m_bPortGone = 1;
}

void CPortServerThread::ReopenPort()
{
    for (int attempt = 0; attempt < REOPEN_ATTEMPTS; ++attempt)
    {
        if (attempt > 0) Sleep(REOPEN_PAUSE_MS);
        if (m_Port.Reconnect(1) != COMM_OK) continue;
        if (m_lGoneBaud <= 0 || m_Port.SetMulti(m_lGoneBaud, static_cast<unsigned char>(m_nGoneByteSize),
                                                static_cast<unsigned char>(m_nGoneParity)) == COMM_OK)
        {
            m_bPortGone = 0;
            return;
        }
    }
    // Still away: closed until the next request tries again.
    m_Port.Disconnect(0);
}

void CPortServerThread::ForgetGonePort() { m_bPortGone = 0; }

// ---- the caller's side ----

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
        m_bTakenWanted = 1;
        ResetEvent(m_hRequestTaken);
        LeaveCriticalSection(&m_csState);
        WaitForSingleObject(m_hRequestTaken, INFINITE);
        EnterCriticalSection(&m_csState);
    }
    if (length > 0) std::memcpy(m_RequestBuffer, out, static_cast<size_t>(length));
    m_nRequestLength = length;
    m_nSlotExtra = extra;
    InterlockedExchange(&m_bAnswerDone, 0);
    LeaveCriticalSection(&m_csState);
    if (InterlockedCompareExchange(&m_bWorkerAsleep, 0, 0)) SetEvent(m_hWakeWorker);
    DWORD w = WaitForAnswer(worker);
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

// Yields a while for the answer, then sleeps until the worker reports it or
// ends: WAIT_OBJECT_0 when the answer is in.  The flag, not the event,
// tells: an event left set by a race with an earlier answer only makes the
// wait look again.
DWORD CPortServerThread::WaitForAnswer(HANDLE worker)
{
    const DWORD start = GetTickCount();
    while (!m_bAnswerDone && GetTickCount() - start < kAnswerYieldMs) Sleep(0);
    if (m_bAnswerDone) return WAIT_OBJECT_0;
    InterlockedExchange(&m_bCallerAsleep, 1);
    HANDLE waits[2] = {m_hAnswerReady, worker};
    DWORD w = WAIT_OBJECT_0;
    while (!m_bAnswerDone)
    {
        w = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
        if (w != WAIT_OBJECT_0) break;
    }
    InterlockedExchange(&m_bCallerAsleep, 0);
    // The worker ended: an answer it may still have reported must not
    // answer the next request.
    if (w != WAIT_OBJECT_0) ResetEvent(m_hAnswerReady);
    return m_bAnswerDone ? WAIT_OBJECT_0 : w;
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
    m_nCarry = 0;
    m_bReady = 0;
    ForgetGonePort();
}

int CPortServerThread::ReconnectLine(int baud, unsigned char parity)
{
    WaitForStart();
    ForgetGonePort();
    m_nCarry = 0;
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

#include "window/thread/mythread.h"

#include <cstdint>

#include "window/base/nullobject.h"

namespace {

const DWORD kKilledExitCode = static_cast<DWORD>(-9999);

// How long StartThread waits for a thread whose Run has returned to leave.
const DWORD kLeaveWaitMs = 5000;

// The flag crosses threads: the worker clears it, the owner reads and sets
// it.  Plain word accesses with the ordering the owner's poll relies on.
int LoadFlag(const int* flag) { return __atomic_load_n(flag, __ATOMIC_ACQUIRE); }

void StoreFlag(int* flag, int value) { __atomic_store_n(flag, value, __ATOMIC_RELEASE); }

int ExchangeFlag(int* flag, int value) { return __atomic_exchange_n(flag, value, __ATOMIC_ACQ_REL); }

}  // namespace

CMyThread::CMyThread()
    : m_hThread(nullptr),
      m_bRunning(0),
      m_pParam1(nullptr),
      m_pParam2(nullptr),
      m_pParam3(nullptr),
      m_pParam4(nullptr),
      m_dwThreadId(0),
      m_hHeldModule(nullptr),
      m_bRunDone(0)
{}

CMyThread::~CMyThread() { CloseThread(); }

int CMyThread::Run() { return 0; }

void CMyThread::SetParam(void* p1, void* p2, void* p3, void* p4)
{
    m_pParam1 = p1;
    m_pParam2 = p2;
    m_pParam3 = p3;
    m_pParam4 = p4;
}

void CMyThread::AddParam(void* p1, void* p2, void* p3, void* p4)
{
    if (p1) m_pParam1 = p1;
    if (p2) m_pParam2 = p2;
    if (p3) m_pParam3 = p3;
    if (p4) m_pParam4 = p4;
}

int CMyThread::IsRunning() { return LoadFlag(&m_bRunning); }

void CMyThread::CloseThread()
{
    if (!m_hThread) return;
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_dwThreadId = 0;
    StoreFlag(&m_bRunning, 0);
}

int CMyThread::StartThread(int suspended)
{
    if (m_hThread)
    {
        bool gone = LoadFlag(&m_bRunDone) && WaitForSingleObject(m_hThread, kLeaveWaitMs) == WAIT_OBJECT_0;
        if (!gone) TerminateThread(m_hThread, kKilledExitCode);
        CloseThread();
    }

    DWORD id = 0;
    HANDLE h = CreateThread(nullptr, 0, &CMyThread::ThreadProc, this, CREATE_SUSPENDED, &id);
    if (!h || h == INVALID_HANDLE_VALUE) return 0;
    m_hThread = h;
    m_dwThreadId = id;
    StoreFlag(&m_bRunning, 0);
    StoreFlag(&m_bRunDone, 0);

    // On failure the thread stays suspended and held: Run has not begun, so
    // nobody believes it runs, and the next StartThread ends it.
    if (!SetThreadPriority(h, THREAD_PRIORITY_NORMAL)) return 0;

    if (suspended) return 1;

    StoreFlag(&m_bRunning, 1);
    if (ResumeThread(h) == static_cast<DWORD>(-1))
    {
        StoreFlag(&m_bRunning, 0);
        return 0;
    }
    return 1;
}

int CMyThread::Suspend()
{
    if (!m_hThread) return 0;
    if (!LoadFlag(&m_bRunning)) return 1;
    if (SuspendThread(m_hThread) == static_cast<DWORD>(-1)) return 0;
    if (ExchangeFlag(&m_bRunning, 0) == 0)
    {
        // Run returned between the check and the suspension: the thread is
        // only leaving.  Let it go, so that a later Resume finds it gone.
        ResumeThread(m_hThread);
    }
    return 1;
}

int CMyThread::Resume()
{
    if (!m_hThread) return 0;
    if (LoadFlag(&m_bRunning)) return 1;
    // The flag goes up before the thread can move, as in StartThread.
    StoreFlag(&m_bRunning, 1);
    DWORD previous = ResumeThread(m_hThread);
    if (previous == static_cast<DWORD>(-1))
    {
        StoreFlag(&m_bRunning, 0);
        return 0;
    }
    if (previous == 0)
    {
        // It was not suspended: its Run has returned (the thread ended or is
        // ending), so it does not run.
        StoreFlag(&m_bRunning, 0);
    }
    return 1;
}

int CMyThread::SetPriority(int priority)
{
    if (!m_hThread) return 0;
    return SetThreadPriority(m_hThread, priority) ? 1 : 0;
}

HANDLE CMyThread::GetSafeHandle()
{
    // Callers reach this through pointers that may be null.
    return IsNullObject(this) ? nullptr : m_hThread;
}

DWORD WINAPI CMyThread::ThreadProc(void* object)
{
    if (!object) return static_cast<DWORD>(-1);
    CMyThread* thread = static_cast<CMyThread*>(object);
    // Read before Run: once the flags are cleared the object may go, but
    // not the library while this reference is held.
    HMODULE held = thread->m_hHeldModule;
    thread->m_hHeldModule = nullptr;
    const DWORD result = static_cast<DWORD>(thread->RunProc());
    if (held) FreeLibraryAndExitThread(held, result);
    return result;
}

int CMyThread::RunProc()
{
    int result = Run();
    StoreFlag(&m_bRunDone, 1);
    StoreFlag(&m_bRunning, 0);
    return result;
}

int CMyThread::JoinHandlingSent(DWORD nTimeoutMs)
{
    // A thread that was never resumed, or whose Run has returned, runs no
    // more code of its owner's: there is nothing to wait for.
    if (!IsRunning()) return 1;
    WaitThreadHandlingSent(m_hThread, nTimeoutMs);
    return IsRunning() ? 0 : 1;
}

int WaitThreadHandlingSent(HANDLE hThread, DWORD nTimeoutMs)
{
    if (!hThread) return 1;
    const DWORD start = GetTickCount();
    for (;;)
    {
        DWORD wait = INFINITE;
        if (nTimeoutMs != INFINITE)
        {
            const DWORD spent = GetTickCount() - start;
            // Once the time is up, a worker that keeps sending no longer
            // holds the caller here.
            if (spent >= nTimeoutMs) return WaitForSingleObject(hThread, 0) == WAIT_OBJECT_0 ? 1 : 0;
            wait = nTimeoutMs - spent;
        }
        const DWORD r = MsgWaitForMultipleObjects(1, &hThread, FALSE, wait, QS_SENDMESSAGE);
        if (r == WAIT_OBJECT_0) return 1;
        if (r != WAIT_OBJECT_0 + 1) return 0;
        MSG msg;
        // Only sent messages are dispatched here; posted ones stay queued.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// CMyThread: one Win32 thread whose body is the virtual Run of a derived
// class.  Base of the plug-in discovery thread, the port-server workers, the
// start-dialog threads and the test workers.
//
// Who touches what: the owner's thread starts, suspends, resumes and closes
// the object; the worker writes only the running flag, once, when Run
// returns.  The base never waits for its thread and never stops it on its
// own: the owner stops its worker (by a flag of its own, then polling
// IsRunning until it is 0) before it destroys the object or frees the
// library that holds it.  StartThread on an object that still holds a thread
// ends that thread hard first, which releases nothing it holds.
//
// The running flag is set before the thread can run a single instruction of
// Run (the thread is always created suspended and resumed after the flag is
// set), so a Run that returns at once leaves the flag at 0, never stuck at 1.
//
// A held thread whose Run has returned is only leaving; StartThread waits a
// bounded time for it to leave instead of ending it hard, since a thread ended
// on its way out may still hold the loader lock, and the next thread start
// would then wait for that lock for ever.
#pragma once

#include <windows.h>

#include "window/paneworks_api.h"

class PANEWORKS_API CMyThread
{
public:
    CMyThread();
    // Closes the handle; neither waits for the thread nor ends it.
    virtual ~CMyThread();
    // The thread body; the base returns 0 at once.
    virtual int Run();

    CMyThread(const CMyThread&) = delete;
    CMyThread& operator=(const CMyThread&) = delete;

    // Stores all four parameters for Run; the base never reads them.
    void SetParam(void* p1, void* p2, void* p3, void* p4);
    // Stores only the parameters that are not null.
    void AddParam(void* p1, void* p2, void* p3, void* p4);

    // 1 from a started (not suspended) or resumed thread until Run returns,
    // Suspend succeeds or CloseThread runs.
    int IsRunning();
    // Closes a held handle and zeroes handle, thread id and running flag.
    void CloseThread();
    // Starts a new thread (suspended when suspended is not 0); an earlier
    // thread still held is ended with exit code -9999 first.  1 / 0.
    int StartThread(int suspended);
    int Suspend();
    int Resume();
    // A Win32 thread-priority value; 0 without a thread.
    int SetPriority(int priority);
    // The thread handle, null for a null object or without a thread.
    HANDLE GetSafeHandle();
    // On the thread whose windows the worker sends to: waits until the
    // thread started last has ended, handling the messages it sends
    // meanwhile (WaitThreadHandlingSent); at most nTimeoutMs, INFINITE for
    // no bound.  It does not stop the thread: ask it to stop first.  1 when
    // no thread runs any more, 0 on time-out.
    int JoinHandlingSent(DWORD nTimeoutMs = INFINITE);

    // The next thread started holds this reference to a library (taken by
    // the caller, e.g. GetModuleHandleEx) and drops it as it ends
    // (FreeLibraryAndExitThread), so the library that holds the object and
    // its code stays loaded while the thread runs; taken by that start.
    void HoldModuleWhileRunning(HMODULE hModule) { m_hHeldModule = hModule; }

    // Entry given to the system; -1 for a null object, else RunProc().
    static DWORD WINAPI ThreadProc(void* object);
    // Runs Run, then clears the running flag; returns the result of Run.
    int RunProc();

protected:
    HANDLE m_hThread;  // the thread started last; null when none is held
    int m_bRunning;    // written by the worker once, read by the owner
    void* m_pParam1;
    void* m_pParam2;
    void* m_pParam3;
    void* m_pParam4;
    DWORD m_dwThreadId;

private:
    HMODULE m_hHeldModule;  // for the next thread: see HoldModuleWhileRunning
    int m_bRunDone;  // 1 once Run of the thread started last has returned
};

// Waits until the thread hThread has ended, dispatching meanwhile the
// messages that other threads send to the calling thread: a worker that
// sends to a window of the waiting thread would otherwise wait for it while
// it waits for the worker.  Posted messages stay queued for the caller's own
// loop.  At most nTimeoutMs (INFINITE: no bound).  1 when the thread has
// ended or hThread is null, 0 on time-out or when the wait fails.
PANEWORKS_API int WaitThreadHandlingSent(HANDLE hThread, DWORD nTimeoutMs);

// CMyThread under Wine: start, suspend, resume, restart, the running flag
// of a Run that ends at once, the parameters, and the join that handles the
// messages a worker sends.
#include <gtest/gtest.h>

#include <windows.h>

#include "window/thread/mythread.h"

namespace {

// Waits for a condition with a generous deadline.
template <typename F>
bool WaitFor(F done, DWORD ms = 10000)
{
    DWORD start = GetTickCount();
    while (!done())
    {
        if (GetTickCount() - start > ms) return false;
        Sleep(1);
    }
    return true;
}

// Counts its runs and returns at once.
class CQuickThread : public CMyThread
{
public:
    int Run() override
    {
        InterlockedIncrement(&m_nRuns);
        return 42;
    }
    LONG Runs() { return InterlockedCompareExchange(&m_nRuns, 0, 0); }
    void* Param(int i)
    {
        void* p[] = {m_pParam1, m_pParam2, m_pParam3, m_pParam4};
        return p[i];
    }
    DWORD ThreadId() { return m_dwThreadId; }

private:
    LONG m_nRuns = 0;
};

// Runs until its stop flag is set, as a worker of a dialog does.
class CLoopThread : public CMyThread
{
public:
    int Run() override
    {
        InterlockedExchange(&m_bStarted, 1);
        while (!InterlockedCompareExchange(&m_bStop, 0, 0)) Sleep(1);
        return 7;
    }
    void Stop() { InterlockedExchange(&m_bStop, 1); }
    bool Started() { return InterlockedCompareExchange(&m_bStarted, 0, 0) != 0; }

private:
    LONG m_bStop = 0;
    LONG m_bStarted = 0;
};

TEST(Thread, FreshObjectHasNothing)
{
    CQuickThread t;
    EXPECT_EQ(t.IsRunning(), 0);
    EXPECT_EQ(t.GetSafeHandle(), nullptr);
    EXPECT_EQ(t.Suspend(), 0);
    EXPECT_EQ(t.Resume(), 0);
    EXPECT_EQ(t.SetPriority(THREAD_PRIORITY_NORMAL), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Param(i), nullptr);
}

TEST(Thread, NullObjectHasNoHandle)
{
    CMyThread* volatile none = nullptr;
    EXPECT_EQ(none->GetSafeHandle(), nullptr);
    EXPECT_EQ(CMyThread::ThreadProc(nullptr), static_cast<DWORD>(-1));
}

TEST(Thread, RunThatEndsAtOnceLeavesFlagDown)
{
    // Many starts: a flag set after the thread began could lose the race
    // against a Run that returns at once and stay 1 for ever.
    CQuickThread t;
    for (int i = 1; i <= 200; ++i)
    {
        ASSERT_EQ(t.StartThread(0), 1);
        ASSERT_TRUE(WaitFor([&] { return t.Runs() == i; }));
        ASSERT_TRUE(WaitFor([&] { return t.IsRunning() == 0; })) << "start " << i;
    }
}

TEST(Thread, ExitCodeIsResultOfRun)
{
    CQuickThread t;
    ASSERT_EQ(t.StartThread(0), 1);
    HANDLE h = t.GetSafeHandle();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(WaitForSingleObject(h, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(h, &code));
    EXPECT_EQ(code, 42u);
    // The handle stays held after Run has returned.
    EXPECT_EQ(t.GetSafeHandle(), h);
    EXPECT_EQ(t.IsRunning(), 0);
}

TEST(Thread, SuspendedStartThenResume)
{
    CQuickThread t;
    ASSERT_EQ(t.StartThread(1), 1);
    EXPECT_EQ(t.IsRunning(), 0);
    EXPECT_NE(t.ThreadId(), 0u);
    // Not running by the flag: Suspend answers 1 without touching the thread.
    EXPECT_EQ(t.Suspend(), 1);
    Sleep(50);
    EXPECT_EQ(t.Runs(), 0);

    // A second resume by the flag would make the thread run early: check the
    // suspend count through the system after the first one.
    EXPECT_EQ(t.Resume(), 1);
    ASSERT_TRUE(WaitFor([&] { return t.Runs() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return t.IsRunning() == 0; }));
}

TEST(Thread, ResumeAgainWhileRunningAsksNothing)
{
    CLoopThread t;
    ASSERT_EQ(t.StartThread(1), 1);
    EXPECT_EQ(t.Resume(), 1);
    EXPECT_EQ(t.IsRunning(), 1);
    ASSERT_TRUE(WaitFor([&] { return t.Started(); }));
    // A second Resume must not lower the suspend count: suspend the thread
    // ourselves, call Resume (flag says running) and see it still held.
    HANDLE h = t.GetSafeHandle();
    ASSERT_NE(SuspendThread(h), static_cast<DWORD>(-1));
    EXPECT_EQ(t.Resume(), 1);
    EXPECT_EQ(ResumeThread(h), 1u);  // our suspension was still in place
    t.Stop();
    ASSERT_TRUE(WaitFor([&] { return t.IsRunning() == 0; }));
}

TEST(Thread, SuspendAndResumeRunningWorker)
{
    CLoopThread t;
    ASSERT_EQ(t.StartThread(0), 1);
    ASSERT_TRUE(WaitFor([&] { return t.Started(); }));
    EXPECT_EQ(t.Suspend(), 1);
    EXPECT_EQ(t.IsRunning(), 0);
    // Suspended: it cannot see the stop flag.
    t.Stop();
    EXPECT_EQ(WaitForSingleObject(t.GetSafeHandle(), 200), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(t.Resume(), 1);
    ASSERT_EQ(WaitForSingleObject(t.GetSafeHandle(), 10000), WAIT_OBJECT_0);
    EXPECT_EQ(t.IsRunning(), 0);
}

TEST(Thread, ResumeAfterRunEndedLeavesFlagDown)
{
    CQuickThread t;
    ASSERT_EQ(t.StartThread(0), 1);
    ASSERT_EQ(WaitForSingleObject(t.GetSafeHandle(), 10000), WAIT_OBJECT_0);
    EXPECT_EQ(t.Resume(), 1);
    EXPECT_EQ(t.IsRunning(), 0);
}

TEST(Thread, RestartEndsHeldThreadAndStartsNew)
{
    CLoopThread t;
    ASSERT_EQ(t.StartThread(0), 1);
    ASSERT_TRUE(WaitFor([&] { return t.Started(); }));
    HANDLE old = nullptr;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), t.GetSafeHandle(), GetCurrentProcess(), &old, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    ASSERT_EQ(t.StartThread(1), 1);
    ASSERT_EQ(WaitForSingleObject(old, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(old, &code));
    EXPECT_EQ(code, static_cast<DWORD>(-9999));
    CloseHandle(old);
    EXPECT_NE(t.GetSafeHandle(), nullptr);
    EXPECT_EQ(t.IsRunning(), 0);
    t.Stop();
    EXPECT_EQ(t.Resume(), 1);
    ASSERT_EQ(WaitForSingleObject(t.GetSafeHandle(), 10000), WAIT_OBJECT_0);
    EXPECT_EQ(t.IsRunning(), 0);
}

TEST(Thread, CloseThreadForgetsHandle)
{
    CQuickThread t;
    ASSERT_EQ(t.StartThread(1), 1);
    EXPECT_EQ(t.Resume(), 1);
    ASSERT_TRUE(WaitFor([&] { return t.IsRunning() == 0; }));
    t.CloseThread();
    EXPECT_EQ(t.GetSafeHandle(), nullptr);
    EXPECT_EQ(t.ThreadId(), 0u);
    EXPECT_EQ(t.IsRunning(), 0);
    t.CloseThread();  // nothing held: nothing happens
}

TEST(Thread, SetPriorityOnHeldThread)
{
    CQuickThread t;
    ASSERT_EQ(t.StartThread(1), 1);
    EXPECT_EQ(t.SetPriority(THREAD_PRIORITY_ABOVE_NORMAL), 1);
    EXPECT_EQ(GetThreadPriority(t.GetSafeHandle()), THREAD_PRIORITY_ABOVE_NORMAL);
    EXPECT_EQ(t.Resume(), 1);
    ASSERT_EQ(WaitForSingleObject(t.GetSafeHandle(), 10000), WAIT_OBJECT_0);
}

TEST(Thread, Parameters)
{
    int a, b, c, d, x;
    CQuickThread t;
    t.SetParam(&a, &b, &c, &d);
    t.AddParam(nullptr, &x, nullptr, nullptr);
    EXPECT_EQ(t.Param(0), &a);
    EXPECT_EQ(t.Param(1), &x);
    EXPECT_EQ(t.Param(2), &c);
    EXPECT_EQ(t.Param(3), &d);
    t.SetParam(nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Param(i), nullptr);
}

// Sends to a window of the thread that started it: nSends texts, then ends;
// with nSends 0 it sends until stopped.
class CSenderThread : public CMyThread
{
public:
    CSenderThread(HWND hTarget, int nSends) : m_hTarget(hTarget), m_nSends(nSends) {}
    int Run() override
    {
        for (int i = 0; m_nSends == 0 || i < m_nSends; ++i)
        {
            if (InterlockedCompareExchange(&m_bStop, 0, 0)) break;
            SendMessageA(m_hTarget, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("sent"));
        }
        return 0;
    }
    void Stop() { InterlockedExchange(&m_bStop, 1); }

private:
    HWND m_hTarget;
    int m_nSends;
    LONG m_bStop = 0;
};

// A window of this thread that only receives texts.
struct Target
{
    Target() { h = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr); }
    ~Target() { DestroyWindow(h); }
    HWND h;
};

TEST(ThreadJoin, HandlesSentMessagesWhileWaiting)
{
    Target target;
    ASSERT_NE(target.h, nullptr);
    // A plain wait here would never end: the worker waits for this thread
    // to take its message.
    CSenderThread t(target.h, 3);
    ASSERT_EQ(t.StartThread(0), 1);
    EXPECT_EQ(t.JoinHandlingSent(10000), 1);
    EXPECT_EQ(t.IsRunning(), 0);
    EXPECT_EQ(WaitForSingleObject(t.GetSafeHandle(), 0), WAIT_OBJECT_0);
    char text[8] = "";
    GetWindowTextA(target.h, text, sizeof text);
    EXPECT_STREQ(text, "sent");
}

TEST(ThreadJoin, BoundedJoinGivesUpThenSucceeds)
{
    Target target;
    ASSERT_NE(target.h, nullptr);
    CSenderThread t(target.h, 0);  // keeps sending until stopped
    ASSERT_EQ(t.StartThread(0), 1);
    DWORD start = GetTickCount();
    EXPECT_EQ(t.JoinHandlingSent(100), 0);
    EXPECT_LT(GetTickCount() - start, 5000u);  // a steady stream of sends does not hold it
    EXPECT_EQ(t.IsRunning(), 1);
    t.Stop();
    EXPECT_EQ(t.JoinHandlingSent(INFINITE), 1);
    EXPECT_EQ(t.IsRunning(), 0);
}

TEST(ThreadJoin, NothingToWaitFor)
{
    CQuickThread never;
    EXPECT_EQ(never.JoinHandlingSent(0), 1);  // no thread held
    CLoopThread suspended;
    ASSERT_EQ(suspended.StartThread(1), 1);
    EXPECT_EQ(suspended.JoinHandlingSent(0), 1);  // held, but it never ran
    EXPECT_EQ(WaitThreadHandlingSent(nullptr, 0), 1);
    suspended.Stop();
    EXPECT_EQ(suspended.Resume(), 1);
    EXPECT_EQ(WaitThreadHandlingSent(suspended.GetSafeHandle(), 10000), 1);
}

}  // namespace

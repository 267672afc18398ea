// CQueldWorker, the one worker object a QUELD test library keeps for all its
// dialogs: the next dialog's worker starts only after the last dialog's has
// ended (it is joined, never ended hard), and a worker that sends to the
// joining thread's window while it is joined does not hold the join.
#include <gtest/gtest.h>

#include <windows.h>

#include "testers/queld/common/queld_worker.h"

namespace {

// A worker whose exchange in hand does not end on the stop flag: it goes on
// until the test releases it, as a worker waiting for a unit's answer.
// Every run is numbered; the runs alive at once are counted.
class CHeldWorker : public CQueldWorker
{
public:
    CHeldWorker()
    {
        m_hRelease = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        m_hStarted = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    }
    ~CHeldWorker() override
    {
        SetEvent(m_hRelease);
        JoinHandlingSent(10000);
        CloseHandle(m_hRelease);
        CloseHandle(m_hStarted);
    }

    int Run() override
    {
        const LONG alive = InterlockedIncrement(&m_nAlive);
        if (alive > m_nMostAlive) InterlockedExchange(&m_nMostAlive, alive);
        const LONG run = InterlockedIncrement(&m_nRuns);
        // The run before this one has left its Run: it was not ended hard.
        if (run > 1 && InterlockedCompareExchange(&m_nEnded, 0, 0) != run - 1) InterlockedIncrement(&m_nOverlaps);
        SetEvent(m_hStarted);
        while (!Stopped() || WaitForSingleObject(m_hRelease, 0) != WAIT_OBJECT_0) Sleep(5);
        if (m_hSendTo) SendMessageA(m_hSendTo, WM_USER, 0, 0);
        InterlockedDecrement(&m_nAlive);
        InterlockedIncrement(&m_nEnded);
        return 0;
    }

    HANDLE m_hRelease, m_hStarted;
    HWND m_hSendTo = nullptr;
    volatile LONG m_nAlive = 0, m_nMostAlive = 0, m_nRuns = 0, m_nEnded = 0, m_nOverlaps = 0;
};

}  // namespace

// The last dialog went while its worker was still in an exchange (its join
// timed out).  The next dialog's start finds it there: within its join time
// it starts nothing and leaves the old worker running; once the old worker
// has ended, the new one starts.  Never two at once, none ended hard.
TEST(QueldWorker, NextDialogStartsOnlyAfterTheLastWorkerEnded)
{
    CHeldWorker w;
    ASSERT_EQ(1, w.Start(nullptr, 1000));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(w.m_hStarted, 10000));
    EXPECT_EQ(0, w.StopAndJoin(50)) << "the exchange in hand holds it";
    EXPECT_EQ(1, w.IsRunning());

    EXPECT_EQ(0, w.Start(nullptr, 50)) << "the next dialog's start while the last worker runs";
    EXPECT_EQ(1, w.IsRunning()) << "the old worker was not ended";
    EXPECT_EQ(1, w.m_nRuns);
    EXPECT_TRUE(w.Stopped()) << "the flag stays set for the old worker";

    SetEvent(w.m_hRelease);
    ASSERT_EQ(1, w.Start(nullptr, 10000));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(w.m_hStarted, 10000));
    EXPECT_EQ(2, w.m_nRuns);
    EXPECT_EQ(1, w.m_nEnded) << "the old worker left its Run before the new one began";
    EXPECT_EQ(0, w.m_nOverlaps);
    EXPECT_EQ(1, w.m_nMostAlive);
    EXPECT_FALSE(w.Stopped());

    EXPECT_EQ(1, w.StopAndJoin(10000));
    EXPECT_EQ(0, w.IsRunning());
    EXPECT_EQ(2, w.m_nEnded);
}

namespace {
LONG g_nHandled = 0;
LRESULT CALLBACK CountingProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_USER) ++g_nHandled;
    return DefWindowProcA(h, m, w, l);
}
}  // namespace

// A worker that sends to the dialog (a status into its fields) as it ends:
// the join on the dialog's thread handles the sent message and returns.
TEST(QueldWorker, JoinHandlesWhatTheWorkerSends)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QueldWorkerTestWindow";
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, hWnd);
    {
        CHeldWorker w;
        w.m_hSendTo = hWnd;
        SetEvent(w.m_hRelease);
        g_nHandled = 0;
        ASSERT_EQ(1, w.Start(hWnd, 1000));
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(w.m_hStarted, 10000));
        EXPECT_EQ(1, w.StopAndJoin(10000));
        EXPECT_EQ(1, g_nHandled);
        EXPECT_EQ(0, w.IsRunning());
    }
    DestroyWindow(hWnd);
}

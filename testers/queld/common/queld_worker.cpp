#include "testers/queld/common/queld_worker.h"

namespace {

// Waits for the thread, handling the messages that other threads send to
// this one meanwhile; 1 when it has ended within nMs.
int WaitForThread(HANDLE hThread, DWORD nMs)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        DWORD spent = GetTickCount() - start;
        if (spent >= nMs) return WaitForSingleObject(hThread, 0) == WAIT_OBJECT_0;
        DWORD n = MsgWaitForMultipleObjects(1, &hThread, FALSE, nMs - spent, QS_SENDMESSAGE);
        if (n == WAIT_OBJECT_0) return 1;
        if (n != WAIT_OBJECT_0 + 1) return WaitForSingleObject(hThread, 0) == WAIT_OBJECT_0;
        MSG msg;
        // Only sent messages are dispatched here; posted ones stay queued.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

}  // namespace

CQueldWorker::~CQueldWorker()
{
    // The library goes only after its dialogs have joined their workers;
    // at process exit the system has ended the thread already.
    Stop();
}

int CQueldWorker::IsAlive()
{
    HANDLE h = GetSafeHandle();
    return h && WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
}

int CQueldWorker::StopAndJoin(DWORD nMs)
{
    Stop();
    HANDLE h = GetSafeHandle();
    if (!h) return 1;
    if (!WaitForThread(h, nMs)) return 0;
    CloseThread();
    return 1;
}

int CQueldWorker::Start(void* hDlg, DWORD nJoinMs)
{
    if (!StopAndJoin(nJoinMs)) return 0;
    SetParam(hDlg, nullptr, nullptr, nullptr);
    InterlockedExchange(&m_bStop, 0);
    return StartThread(0);
}

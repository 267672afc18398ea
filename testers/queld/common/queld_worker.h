// CQueldWorker: the worker thread of a QUELD test dialog (a brightness ramp,
// an input poll), with its stop flag, its handle and a bounded join.
//
// One worker object lives in the test library for the library's whole life
// (a static), so a new dialog finds the thread of an earlier one in it.  The
// derived class's Run reads the dialog window from the first thread
// parameter and tests Stopped() before every command; the dialog sets the
// flag and joins the thread before it starts another one and before it goes,
// so at most one worker runs and none outlives its dialog.
//
// Who touches what: the dialog's thread starts, stops and joins; the worker
// only reads the flag.  The worker reaches its dialog through sent window
// messages: the join (CMyThread::JoinHandlingSent) handles the messages sent
// to the joining thread while it waits, so a worker in the middle of such a
// call is not deadlocked.
#pragma once

#include <windows.h>

#include "testers/queld/common/queld_status.h"
#include "window/thread/mythread.h"

class CQueldWorker : public CMyThread
{
public:
    CQueldWorker() : m_bStop(1) {}
    ~CQueldWorker() override;

    // Joins a thread that is still there (at most nJoinMs), clears the flag
    // and starts Run with the dialog window as first parameter.  0 when the
    // old thread would not leave in time (none is started then) or the start
    // failed.
    int Start(void* hDlg, DWORD nJoinMs);
    void Stop() { InterlockedExchange(&m_bStop, 1); }
    // Sets the flag and waits for the thread, at most nMs; 1 when it runs
    // no more.
    int StopAndJoin(DWORD nMs);
    int Stopped() { return InterlockedCompareExchange(&m_bStop, 0, 0) != 0; }

protected:
    void* Window() const { return m_pParam1; }

private:
    volatile LONG m_bStop;
};

// A worker's answer to a status query in the dialog's five value fields
// (pFields in the order of CQueldStatusFields); when the answer does not
// count, the fields keep what they show.
void QueldShowStatus(void* hDlg, const unsigned int* pFields, CQueldStatusFields& fields, const char* pAnswer);

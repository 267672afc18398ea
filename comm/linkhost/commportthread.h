// CCommPortThread: the raw port server.  A worker thread owns one serial
// port; Query hands it one request (bytes to write, whether an answer is
// wanted) and blocks until the worker has written it and made one read of
// up to 399 ms.  A reply that takes longer arrives in slices: the caller
// collects it with further read-only Query calls.
//
// Who touches what:
//   - the slot (m_RequestBuffer, m_nRequestLength, m_nReadRequested) and the
//     answer fields are guarded by m_csState; Query fills the slot, the
//     worker empties it; neither waits for an event while holding it;
//   - m_csCaller makes Query calls follow one another (lock order: m_csCaller
//     before m_csState);
//   - m_Port belongs to the worker while it runs; GetReady, Disconnect and
//     GetCommParam touch it from the caller's thread and are called only
//     while no Query is in progress (Reconnect takes both locks);
//   - the three events are created with the object, manual-reset, unnamed.
//
// Stopping: Stop() (also called by StartThread before it starts a new worker
// and by the destructor) takes m_csCaller, so no Query is in progress, sets
// the stop flag, wakes the worker and waits until Run has returned; the
// worker then closes the port.  A library holding a server calls Stop()
// before it is freed, outside its DllMain.
#pragma once

#include <windows.h>

#include "comm/connect/comm.h"
#include "comm/linkhost/linkhost_api.h"
#include "window/thread/mythread.h"

class LINKHOST_API CCommPortThread : public CMyThread
{
public:
    enum { REQUEST_SIZE = 1024, ANSWER_SIZE = 4096 };
    static const unsigned long READ_MS = 399;
    // How long Stop waits for the worker; a request in progress ends within
    // the write limit and one read.
    static const DWORD STOP_WAIT_MS = 10000;

    CCommPortThread();
    virtual ~CCommPortThread();
    virtual int Run();

    int Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int readAnswer);
    int GetReady();
    void Disconnect();
    int Reconnect(long baud, int byteSize, int parity);
    long GetCommParam(unsigned char* parity, int* byteSize);
    int IsRunning();

    // Stops a worker that is still there, then starts a new one.
    int StartThread(int suspended);
    // Stops the worker and waits for it: 1 when no worker is left.
    int Stop();

protected:
    CComm m_Port;
    unsigned char m_SendBuffer[REQUEST_SIZE];
    int m_nSendLength;
    unsigned char m_RequestBuffer[REQUEST_SIZE];
    int m_nRequestLength;
    int m_nReadRequested;
    int m_nReadAnswer;
    int m_bStarted;
    int m_nEmptyAnswers;
    unsigned char m_AnswerBuffer[ANSWER_SIZE];
    int m_nAnswerLength;
    CRITICAL_SECTION m_csState;
    CRITICAL_SECTION m_csCaller;
    HANDLE m_hRequestTaken;
    HANDLE m_hAnswerReady;
    HANDLE m_hWakeWorker;
    // Set by the worker once its start is done (port opened or not).
    HANDLE m_hStartDone;
    volatile LONG m_bStopRequested;

private:
    void Serve();
    void WaitForStart();
};

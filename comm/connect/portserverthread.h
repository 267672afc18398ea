// CPortServerThread: the thread model shared by the port servers.  A worker
// thread owns one serial port; Query hands it one request through a one-slot
// hand-over and blocks until the worker has written it and read its answer in
// the manner of the server's protocol.
//
// Who touches what:
//   - the slot (m_RequestBuffer, m_nRequestLength and the server's own fields
//     that travel with a request) and the answer fields are guarded by
//     m_csState; Query fills the slot, the worker empties it; neither waits
//     for an event while holding it;
//   - m_csCaller makes Query calls follow one another (lock order: m_csCaller
//     before m_csState);
//   - m_Port belongs to the worker while it runs; GetReady, Disconnect,
//     Reconnect and GetCommParam touch it from the caller's thread and are
//     called only while no Query is in progress;
//   - m_bReady is set by the worker once its start succeeded, and cleared by
//     a failed start, Disconnect and a failed Reconnect;
//   - the events are created with the object, manual-reset, unnamed.
//
// A server supplies how its slot is filled, found full, taken and emptied
// (the hooks below, all called under m_csState), how its worker opens the
// port (OpenPort) and how one taken request is written and answered (Serve).
//
// Stopping: Stop() (also called by StartThread before it starts a new worker
// and by the destructor) takes m_csCaller, so no Query is in progress, sets
// the stop flag, wakes the worker and waits until Run has returned; the
// worker then closes the port.  A server's own destructor calls Stop() first,
// while its hooks are still there.  A library holding a server calls Stop()
// before it is freed, outside its DllMain.
#pragma once

#include <windows.h>

#include "comm/connect/comm.h"
#include "comm/connect/connect_api.h"
#include "window/thread/mythread.h"

class CONNECT_API CPortServerThread : public CMyThread
{
public:
    enum
    {
        REQUEST_SIZE = 1024,
        ANSWER_SIZE = 4096
    };
    // How long Stop waits for the worker; a request in progress ends within
    // the write limit and the server's reads.
    static const DWORD STOP_WAIT_MS = 10000;

    CPortServerThread();
    virtual ~CPortServerThread();
    virtual int Run();

    // Stops a worker that is still there, then starts a new one.
    int StartThread(int suspended);
    // Stops the worker and waits for it: 1 when no worker is left.
    int Stop();

    int GetReady();
    void Disconnect();
    long GetCommParam(unsigned char* parity);

protected:
    // The worker's start: 1 to serve, anything else ends Run with that code.
    virtual int OpenPort() = 0;
    // Writes the taken request (m_SendBuffer) and collects its answer.
    virtual void Serve() = 0;
    // Called by the worker after it took a request, before it reports it taken.
    virtual void OnRequestTaken() {}
    // Slot hooks, under m_csState.
    virtual int SlotFull() = 0;
    virtual void ClearSlot() = 0;
    virtual void FillSlotExtra(int extra) = 0;
    virtual void TakeSlotExtra() {}

    // Opens the port by the first thread parameter and sets the line; on
    // failure shows the matching message box and returns the code of Run.
    int OpenLine(long baud, unsigned char parity, const char* badParams, const char* noPort, const char* noLine);
    // Hands one request (length bytes of out, length >= 0) to the worker and
    // copies its answer to in.  Refused with notReady when no worker runs, or
    // when needReady and the server is not ready.  wantAnswer 0: the answer
    // is not returned.
    int Exchange(const unsigned char* out, int length, int extra, unsigned char* in, int inMax, int wantAnswer,
                 int needReady, int notReady);
    // Reopens the port and sets baud, 8 bits and parity; sets m_bReady.
    int ReconnectLine(int baud, unsigned char parity);
    void WaitForStart();

    CComm m_Port;
    unsigned char m_SendBuffer[REQUEST_SIZE];
    int m_nSendLength;
    unsigned char m_RequestBuffer[REQUEST_SIZE];
    int m_nRequestLength;
    unsigned char m_AnswerBuffer[ANSWER_SIZE];
    int m_nAnswerLength;
    CRITICAL_SECTION m_csState;
    CRITICAL_SECTION m_csCaller;
    HANDLE m_hRequestTaken;
    HANDLE m_hAnswerReady;
    HANDLE m_hWakeWorker;
    int m_bReady;
    // Set by the worker once its start is done (port opened or not).
    HANDLE m_hStartDone;
    volatile LONG m_bStopRequested;
};

// CMyProtocolPortThread: the port server of the framed protocol.  The worker
// owns one serial port at 38400 baud, 8 bits, no parity; Query hands it one
// request frame (or none: a read-only request) and blocks until the worker
// has written it and the answer reader has found the answer frame, or six
// empty reads of 199 ms in a row have passed.
//
// Who touches what:
//   - the slot (m_RequestBuffer, m_nRequestLength; -1 = empty, 0 = read
//     only) and the answer fields are guarded by m_csState; Query fills the
//     slot, the worker empties it; neither waits for an event while holding it;
//   - m_csCaller makes Query calls follow one another (lock order: m_csCaller
//     before m_csState);
//   - m_Port belongs to the worker while it runs; GetReady, Disconnect,
//     Reconnect and GetCommParam touch it from the caller's thread and are
//     called only while no Query is in progress;
//   - m_bReady is set by the worker once the line is set, and cleared by a
//     failed start, Disconnect and a failed Reconnect.
//
// Stopping: Stop() (also called by StartThread before it starts a new worker
// and by the destructor) takes m_csCaller, so no Query is in progress, sets
// the stop flag, wakes the worker and waits until Run has returned; the
// worker then closes the port.  A library holding a server calls Stop()
// before it is freed, outside its DllMain.
#pragma once

#include <windows.h>

#include "comm/connect/comm.h"
#include "comm/nativelinkhost/nativelinkhost_api.h"
#include "window/thread/mythread.h"

class NATIVELINKHOST_API CMyProtocolPortThread : public CMyThread
{
public:
    enum { REQUEST_SIZE = 1024, ANSWER_SIZE = 4096 };
    static const DWORD STOP_WAIT_MS = 10000;

    CMyProtocolPortThread();
    virtual ~CMyProtocolPortThread();
    virtual int Run();

    int Query(unsigned char* out, int outLen, unsigned char* in, int inMax);
    int GetReady();
    void Disconnect();
    int Reconnect(int baud, unsigned char parity);
    long GetCommParam(unsigned char* parity);
    // The check of a complete answer: -4 shorter than 5 bytes, -3 CRC wrong,
    // -2 length does not match its length byte, 1 valid.
    int OnMessage(unsigned char* frame, int length);

    int StartThread(int suspended);
    int Stop();

protected:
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
    HANDLE m_hStartDone;
    volatile LONG m_bStopRequested;

private:
    int Start();
    void Serve();
    void ReadAnswer();
    void WaitForStart();
};

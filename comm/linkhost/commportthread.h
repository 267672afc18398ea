// CCommPortThread: the raw port server.  A worker thread owns one serial
// port; Query hands it one request (bytes to write, whether an answer is
// wanted) and blocks until the worker has written it and made one read of
// up to 399 ms.  A reply that takes longer arrives in slices: the caller
// collects it with further read-only Query calls.
//
// The thread model (slot, locks, events, start and stop) is the shared one
// of CPortServerThread.  Raw differences: the fifth argument is the answer
// wanted, and a slot with it alone is full (a read-only request); the worker
// serves whether or not the port opened and sets no line; GetReady tells
// whether the port is connected; Reconnect takes both locks.
#pragma once

#include <windows.h>

#include "comm/connect/portserverthread.h"
#include "comm/linkhost/linkhost_api.h"

class LINKHOST_API CCommPortThread : public CPortServerThread
{
public:
    static const unsigned long READ_MS = 399;

    CCommPortThread();
    virtual ~CCommPortThread();
    virtual int Run();

    int Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int readAnswer);
    int GetReady();
    int Reconnect(long baud, int byteSize, int parity);
    // Drops what the line brought that no request is waiting for (an
    // answer that came after its wait); 0 when the port is not open.
    int DropReceived();
    long GetCommParam(unsigned char* parity, int* byteSize);
    int IsRunning();

protected:
    virtual int OpenPort();
    virtual void Serve();
    virtual int SlotFull();
    void PaceClosedPort(DWORD start);

    int m_bStarted;
    int m_nEmptyAnswers;
};

// CKestrionCommPortThread: the port server of the Kestrion bus.  The worker
// owns one serial port at 38400 baud, 8 bits, even parity; Query hands it one
// request frame and blocks until the worker has (optionally) pulsed the
// unit's reset, written the frame and collected the answer frame, or 16
// empty reads of 199 ms in a row have passed.
//
// The thread model (slot, locks, events, start and stop) is the shared one
// of CPortServerThread.  Here the fifth Query argument asks for the reset
// pulse before the request; SoftReset touches the port from the caller's
// thread and is called only while no Query is in progress.
#pragma once

#include <windows.h>

#include "comm/connect/portserverthread.h"
#include "comm/kestrionlinkhost/kestrionlinkhost_api.h"

class KESTRIONLINKHOST_API CKestrionCommPortThread : public CPortServerThread
{
public:
    CKestrionCommPortThread();
    virtual ~CKestrionCommPortThread();

    int Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst);
    // Query for the loops that repeat a request until an answer or the
    // operator ends them: a request that got no answer sooner than one read
    // of 199 ms (refused while the server is not ready, the port gone, a
    // write that failed at once) returns after that read time, as a request
    // does on a silent line at the least, so that such a loop does not spin.
    int PacedQuery(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst);
    int Reconnect(int baud, unsigned char parity);
    // RTS off, 20 ms, DTR on, 20 ms, DTR off, then 1300 ms (caller's thread).
    void SoftReset();

protected:
    virtual int OpenPort();
    virtual void Serve();
    virtual void OnRequestTaken();

private:
    void ResetPulse();
};

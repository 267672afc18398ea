// CModBusCommPortThread: the port server of the ModBus displays.  The worker
// owns one serial port at 19200 baud, 8 bits, no parity; Query hands it one
// request of function 16 and blocks until the worker has written it and the
// echo reader has found the slave's echo, or 11 empty reads of 199 ms in a
// row have passed.
//
// The thread model (slot, locks, events, start and stop) is the shared one
// of CPortServerThread.  The fifth Query argument travels with the request
// and is not used.
#pragma once

#include <windows.h>

#include "comm/connect/portserverthread.h"
#include "comm/modbuslinkhost/modbuslinkhost_api.h"

class MODBUSLINKHOST_API CModBusCommPortThread : public CPortServerThread
{
public:
    CModBusCommPortThread();
    virtual ~CModBusCommPortThread();

    int Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int extra);
    // Does nothing and returns 1: the line is the server's own.
    int Reconnect(int baud, unsigned char parity);
    // Does nothing.
    void SoftReset();

protected:
    virtual int OpenPort();
    virtual void Serve();

    unsigned char m_nEchoCount;
};

// CMyProtocolPortThread: the port server of the framed protocol.  The worker
// owns one serial port at 38400 baud, 8 bits, no parity; Query hands it one
// request frame (or none: a read-only request) and blocks until the worker
// has written it and the answer reader has found the answer frame, or six
// empty reads of 199 ms in a row have passed.
//
// The thread model (slot, locks, events, start and stop) is the shared one
// of CPortServerThread.  Here an empty slot has m_nRequestLength -1, and 0
// is a read-only request.
#pragma once

#include <windows.h>

#include "comm/connect/portserverthread.h"
#include "comm/nativelinkhost/nativelinkhost_api.h"

class NATIVELINKHOST_API CMyProtocolPortThread : public CPortServerThread
{
public:
    CMyProtocolPortThread();
    virtual ~CMyProtocolPortThread();

    int Query(unsigned char* out, int outLen, unsigned char* in, int inMax);
    int Reconnect(int baud, unsigned char parity);
    // The check of a complete answer: -4 shorter than 5 bytes, -3 CRC wrong,
    // -2 length does not match its length byte, 1 valid.
    int OnMessage(unsigned char* frame, int length);

protected:
    virtual int OpenPort();
    virtual void Serve();
    virtual int SlotFull();
    virtual void ClearSlot();
};

// CComm: the serial port of the whole system.
//
// Opens a COM port by name, sets the line, drives the modem lines, writes
// with a bounded wait (2500 ms on overlapped ports) and reads whatever has
// arrived, waiting up to a caller-chosen time for the first byte.  Each cause
// of failure has its own negative code (see the table below).
//
// No lock: one object is used by one thread at a time (a port-server worker,
// a dialog, or a caller holding the fixture connection's lock).
#pragma once

#include <windows.h>

#include "comm/connect/connect_api.h"
#include "window/base/myobject.h"

// Result codes.
enum
{
    COMM_OK = 1,
    COMM_NO_NAME = -1,       // Connect without a name
    COMM_OPEN_FAILED = -2,   // did not open / set up; Read: the port has gone away
    COMM_STATE_FAILED = -3,  // opened, but its line state could not be read
    COMM_NOT_CONNECTED = -4,
    COMM_SETTING_REFUSED = -5,
    COMM_WRITE_FAILED = -6,  // also a refused modem-line call, an exception in a Safe form
    COMM_WRITE_TIMEOUT = -7,
    COMM_WRITE_SHORT = -8
};

class CONNECT_API CComm : public CMyObject
{
public:
    CComm();
    CComm(const char* name, int overlapped);
    virtual ~CComm();

    CComm(const CComm&) = delete;
    CComm& operator=(const CComm&) = delete;

    // Opening and closing.
    int Connect(const char* name, int overlapped);
    int Reconnect(int overlapped);
    void Disconnect(int reset);
    int IsConnected();
    HANDLE GetSafeHandle();
    const char* GetSafeCommName();
    void Init();
    void CloseConnection();
    int TryConnect(const char* name, int overlapped);
    int SetPortA();
    int SetTimeouts();

    // Line settings.
    long GetBaudRate();
    int GetParity();
    int GetByteSize();
    int SetBaudRate(long baud);
    int SetParity(unsigned char parity);
    int SetByteSize(unsigned char byteSize);
    int SetMulti(long baud, unsigned char byteSize, unsigned char parity);

    // Modem lines.
    int SendRTS();
    int ClearRTS();
    int SendDTR();
    int ClearDTR();
    int SendTXD();
    int ClearTXD();
    int EnableSignal(int, int);
    int GetSignalState(int* cts, int* dcd, int* dsr);

    // Writing.
    int SendChar(char c);
    int Write(const char* text);
    int Write(unsigned char* data, int length);
    int SafeSendChar(char c);
    int SafeWrite(const char* text);
    int SafeWrite(unsigned char* data, int length);

    // Reading.  Returns the read buffer with the byte count through count, or
    // null with a code through count: 0 nothing arrived, -2 the port has gone
    // away (close and reopen it), -4 not connected, -11..-21 a line error.
    // count is set on every return.
    char* Read(int* count, unsigned long timeoutMs, int escOnTimeout, int readAnyway);
    char* SafeRead(int* count, unsigned long timeoutMs, int escOnTimeout, int readAnyway);

    // Errors and buffers.  ClearError reports the line errors since the last
    // report: those the port holds now and those a read's poll saw (and so
    // cleared in the port) but has not reported yet.
    int ClearError();
    int ClearBuffer();

    // The classifying step of Read, public for its tests: what a read does
    // once its wait is over.  mask holds the port events seen (EV_RXCHAR,
    // EV_BREAK, EV_ERR); pending is the read-ahead counter.
    enum ReadAction
    {
        READ_BREAK,       // a break on the line: clear the break state, report it
        READ_LINE_ERROR,  // report the line error
        READ_NOTHING,     // no data expected: return at once
        READ_DATA         // read what has arrived
    };
    static ReadAction ClassifyRead(DWORD mask, int pending, int readAnyway);
    // The port events that an error word from ClearCommError stands for: a
    // break (CE_BREAK) and the other line errors.
    static DWORD ErrorEvents(DWORD errors);
    // The code of an error word: one flag exactly gives its code (-11..-21),
    // anything else, several flags included, 0.
    static int LineErrorCode(DWORD errors);

    // Milliseconds an overlapped write may take.
    static const DWORD WRITE_TIMEOUT_MS = 2500;
    enum
    {
        READ_BUFFER_SIZE = 4096
    };

protected:
    HANDLE m_hPort;
    char m_szPortName[256];
    DCB m_dcb;
    int m_bStateRead;
    OVERLAPPED m_ovWrite;
    OVERLAPPED m_ovRead;
    OVERLAPPED m_ovWait;
    int m_bOverlapped;
    DWORD m_dwEventMask;
    char m_szReadBuffer[READ_BUFFER_SIZE + 1];
    COMSTAT m_comstat;
    int m_nPendingData;
    // A wait for a port event that timed out and is still pending in the
    // system: it is settled before the next wait starts and before the port
    // closes, so m_ovWait is never reused or freed while the system holds it.
    int m_bWaitPending;
    // Line errors that a poll of the input queue saw (ClearCommError clears
    // them in the port) and no ClearError has reported yet.
    DWORD m_dwLineErrors;
    // 1 while this object holds the system timer at 1 ms (from a successful
    // open to the close).
    int m_bFineTimer;

private:
    int Apply(const DCB& old);
    int WriteBytes(const void* data, DWORD length);
    int Escape(DWORD function);
    void SettleWait();
    void CloseEvents();
    // The read-ahead counter m_nPendingData: LowerCounter after a call that
    // brought nothing, RaiseForRead as a read starts, RaiseForData when it
    // brought data, DropAfterNothing when it found nothing; never below 0.
    // SetPending sets it, never above what one read with data leaves.
    void LowerCounter();
    void SetPending(long count);
    void RaiseForRead();
    void RaiseForData();
    void DropAfterNothing();
    // The steps of Read.
    int WaitStep(unsigned long timeoutMs, int escOnTimeout, int readAnyway, DWORD* mask, int* count);
    int WaitForEvent(unsigned long timeoutMs, DWORD* mask);
    char* ReadStep(int* count);
    char* PortFailed(int* count);
    // One look at the port: the bytes queued, or -1 when the look failed; the
    // errors seen are kept in m_dwLineErrors.
    long Poll();
    long AwaitBytes(unsigned long ms);
    long SettleBurst(long queued);
};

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
    // null with a code through count: 0 nothing arrived, -1 the wait was
    // abandoned, -2 the port has gone away, -4 not connected, -11..-21 a line
    // error.  count is set on every return.
    char* Read(int* count, unsigned long timeoutMs, int escOnTimeout, int readAnyway);
    char* SafeRead(int* count, unsigned long timeoutMs, int escOnTimeout, int readAnyway);

    // Errors and buffers.
    int ClearError();
    int ClearBuffer();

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

private:
    int Apply(const DCB& old);
    int WriteBytes(const void* data, DWORD length);
    int Escape(DWORD function);
    void LowerCounter();
    void SettleWait();
    int WaitForEvent(unsigned long timeoutMs, DWORD* mask);
    DWORD QueuedBytes();
    void CloseEvents();
    int ErrorCode(DWORD errors);
};

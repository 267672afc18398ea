// CComm: see comm.h.
//
// The read-ahead counter m_nPendingData rises by 3 for each read that
// brought data and falls by 1 for each call that brought none, so that after
// data the next calls read at once instead of waiting for a port event.
#include "comm/connect/comm.h"

#include <cstring>

#include "comm/connect/portname.h"

namespace {

const DWORD kConnectMask = EV_RXCHAR | EV_RXFLAG | EV_ERR;
const DWORD kReadMask = EV_RXCHAR | EV_RXFLAG | EV_BREAK | EV_ERR;
const DWORD kQueueSize = 4096;
// How long closing or re-arming waits for a cancelled event wait to settle.
const DWORD kSettleMs = 500;
// How long a cancelled event wait may take to complete.
const DWORD kCancelMs = 1000;
// Rounds of a read's wait that only yield before each round sleeps a tick.
const int kYieldRounds = 50;
// Yields without a new byte that end the settling of an incoming burst.
const DWORD kSettleRounds = 3;

bool IsOpenHandle(HANDLE h) { return h != NULL && h != INVALID_HANDLE_VALUE; }

}  // namespace

CComm::CComm() { Init(); }

CComm::CComm(const char* name, int overlapped)
{
    Init();
    Connect(name, overlapped);
}

CComm::~CComm() { CloseConnection(); }

void CComm::Init()
{
    m_hPort = NULL;
    m_szPortName[0] = 0;
    std::memset(&m_dcb, 0, sizeof m_dcb);
    m_dcb.DCBlength = sizeof m_dcb;
    m_bStateRead = 0;
    std::memset(&m_ovWrite, 0, sizeof m_ovWrite);
    std::memset(&m_ovRead, 0, sizeof m_ovRead);
    std::memset(&m_ovWait, 0, sizeof m_ovWait);
    m_bOverlapped = 0;
    m_dwEventMask = 0;
    m_szReadBuffer[0] = 0;
    std::memset(&m_comstat, 0, sizeof m_comstat);
    m_nPendingData = 0;
    m_bWaitPending = 0;
}

namespace {

// Ends an event wait that is still pending on ov.  The new event mask set
// by the caller completes it as a rule; otherwise it is cancelled, and the
// cancellation is waited for too, because until it has completed the
// system may still write into ov (which can live in a library that is about
// to be freed).
void FinishPendingWait(HANDLE port, OVERLAPPED* ov)
{
    if (WaitForSingleObject(ov->hEvent, kSettleMs) != WAIT_OBJECT_0)
    {
        CancelIo(port);
        WaitForSingleObject(ov->hEvent, kCancelMs);
    }
    DWORD n = 0;
    GetOverlappedResult(port, ov, &n, FALSE);
}

}  // namespace

void CComm::SettleWait()
{
    if (!m_bWaitPending) return;
    m_bWaitPending = 0;
    if (!IsOpenHandle(m_hPort) || !m_ovWait.hEvent) return;
    // A new event mask completes a pending wait; give it a moment, then make
    // sure the system no longer holds m_ovWait.
    SetCommMask(m_hPort, 0);
    FinishPendingWait(m_hPort, &m_ovWait);
}

void CComm::CloseEvents()
{
    HANDLE* events[] = {&m_ovWrite.hEvent, &m_ovRead.hEvent, &m_ovWait.hEvent};
    for (HANDLE* e : events)
    {
        if (*e) CloseHandle(*e);
        *e = NULL;
    }
}

void CComm::CloseConnection()
{
    if (IsOpenHandle(m_hPort))
    {
        SettleWait();
        CloseHandle(m_hPort);
    }
    m_hPort = NULL;
    m_bStateRead = 0;
    m_bWaitPending = 0;
    CloseEvents();
}

int CComm::TryConnect(const char* name, int overlapped)
{
    if (!IsValidPortName(name))
    {
        OutputDebugStringA("CComm: neplatné jméno portu");
        // Forget the old name too: a Reconnect must not open another port
        // than the one last asked for.
        m_szPortName[0] = 0;
        m_hPort = NULL;
        m_bStateRead = 0;
        return 0;
    }
    std::strncpy(m_szPortName, name, sizeof m_szPortName - 1);
    m_szPortName[sizeof m_szPortName - 1] = 0;
    char path[32] = "\\\\.\\";
    std::strncat(path, PortNameWithoutPrefix(name), sizeof path - 5);
    HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING,
                           overlapped == 1 ? FILE_FLAG_OVERLAPPED : 0, NULL);
    if (!IsOpenHandle(h))
    {
        m_hPort = NULL;
        m_bStateRead = 0;
        return 0;
    }
    m_hPort = h;
    m_bOverlapped = overlapped == 1 ? 1 : 0;
    m_ovWrite.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
    m_ovRead.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
    m_ovWait.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
    if (!m_ovWrite.hEvent || !m_ovRead.hEvent || !m_ovWait.hEvent) return -1;
    if (!SetPortA()) return -1;
    if (!SetTimeouts()) return -1;
    return 1;
}

int CComm::SetPortA()
{
    if (!SetCommMask(m_hPort, kConnectMask)) return 0;
    if (!SetupComm(m_hPort, kQueueSize, kQueueSize)) return 0;
    if (!PurgeComm(m_hPort, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR)) return 0;
    ClearError();
    return 1;
}

int CComm::SetTimeouts()
{
    COMMTIMEOUTS t;
    if (!GetCommTimeouts(m_hPort, &t)) return 0;
    t.ReadIntervalTimeout = MAXDWORD;
    t.ReadTotalTimeoutMultiplier = 0;
    t.ReadTotalTimeoutConstant = 0;
    t.WriteTotalTimeoutMultiplier = 0;
    t.WriteTotalTimeoutConstant = 0;
    return SetCommTimeouts(m_hPort, &t) ? 1 : 0;
}

int CComm::Connect(const char* name, int overlapped)
{
    if (!name || !*name) return COMM_NO_NAME;
    CloseConnection();
    m_nPendingData = 0;
    int r = TryConnect(name, overlapped);
    if (r == 0) return COMM_OPEN_FAILED;
    // Steps after the open failed: the port stays held, but not connected.
    if (r < 0) return COMM_OPEN_FAILED;
    m_dcb.DCBlength = sizeof m_dcb;
    if (!GetCommState(m_hPort, &m_dcb)) return COMM_STATE_FAILED;
    m_bStateRead = 1;
    return COMM_OK;
}

int CComm::Reconnect(int overlapped)
{
    if (!m_szPortName[0])
    {
        CloseConnection();
        return COMM_OPEN_FAILED;
    }
    char name[256];
    std::memcpy(name, m_szPortName, sizeof name);
    return Connect(name, overlapped);
}

void CComm::Disconnect(int reset)
{
    if (!IsOpenHandle(m_hPort)) return;
    if (reset)
    {
        SendChar(0x1B);
        Write("RST\r");
        SendChar(0x1B);
    }
    CloseConnection();
    m_nPendingData = 0;
}

int CComm::IsConnected() { return IsOpenHandle(m_hPort) && m_bStateRead == 1 ? 1 : 0; }

// The Safe getters answer null for a null object (a caller's port pointer
// that was never set); the check is kept out of line so that it stays.
__attribute__((noinline)) static bool IsNullObject(const void* p) { return p == NULL; }

HANDLE CComm::GetSafeHandle() { return IsNullObject(this) ? NULL : m_hPort; }

const char* CComm::GetSafeCommName() { return IsNullObject(this) ? NULL : m_szPortName; }

// ---- line settings ----

long CComm::GetBaudRate()
{
    return IsConnected() ? static_cast<long>(m_dcb.BaudRate) : static_cast<long>(COMM_NOT_CONNECTED);
}
int CComm::GetParity() { return IsConnected() ? static_cast<int>(m_dcb.Parity) : static_cast<int>(COMM_NOT_CONNECTED); }
int CComm::GetByteSize()
{
    return IsConnected() ? static_cast<int>(m_dcb.ByteSize) : static_cast<int>(COMM_NOT_CONNECTED);
}

int CComm::Apply(const DCB& old)
{
    if (SetCommState(m_hPort, &m_dcb)) return COMM_OK;
    m_dcb = old;
    return COMM_SETTING_REFUSED;
}

int CComm::SetBaudRate(long baud)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    DCB old = m_dcb;
    m_dcb.BaudRate = static_cast<DWORD>(baud);
    return Apply(old);
}

int CComm::SetParity(unsigned char parity)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    DCB old = m_dcb;
    m_dcb.Parity = parity;
    return Apply(old);
}

int CComm::SetByteSize(unsigned char byteSize)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    DCB old = m_dcb;
    m_dcb.ByteSize = byteSize;
    return Apply(old);
}

int CComm::SetMulti(long baud, unsigned char byteSize, unsigned char parity)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    DCB old = m_dcb;
    m_dcb.BaudRate = static_cast<DWORD>(baud);
    m_dcb.ByteSize = byteSize;
    m_dcb.Parity = parity;
    return Apply(old);
}

// ---- modem lines ----

int CComm::Escape(DWORD function)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    return EscapeCommFunction(m_hPort, function) ? COMM_OK : COMM_WRITE_FAILED;
}

int CComm::SendRTS() { return Escape(SETRTS); }
int CComm::ClearRTS() { return Escape(CLRRTS); }
int CComm::SendDTR() { return Escape(SETDTR); }
int CComm::ClearDTR() { return Escape(CLRDTR); }
int CComm::SendTXD() { return Escape(SETBREAK); }
int CComm::ClearTXD() { return Escape(CLRBREAK); }

int CComm::EnableSignal(int, int)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    DCB old = m_dcb;
    m_dcb.fDtrControl = DTR_CONTROL_DISABLE;
    m_dcb.fRtsControl = RTS_CONTROL_DISABLE;
    return Apply(old);
}

int CComm::GetSignalState(int* cts, int* dcd, int* dsr)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    DWORD status = 0;
    if (!GetCommModemStatus(m_hPort, &status)) return COMM_SETTING_REFUSED;
    if (cts) *cts = (status & MS_CTS_ON) ? 1 : 0;
    if (dcd) *dcd = (status & MS_RLSD_ON) ? 1 : 0;
    if (dsr) *dsr = (status & MS_DSR_ON) ? 1 : 0;
    return COMM_OK;
}

// ---- writing ----

int CComm::WriteBytes(const void* data, DWORD length)
{
    ResetEvent(m_ovWrite.hEvent);
    m_ovWrite.Offset = m_ovWrite.OffsetHigh = 0;
    DWORD written = 0;
    BOOL ok = WriteFile(m_hPort, data, length, &written, m_bOverlapped ? &m_ovWrite : NULL);
    if (!ok && m_bOverlapped && GetLastError() == ERROR_IO_PENDING)
    {
        if (WaitForSingleObject(m_ovWrite.hEvent, WRITE_TIMEOUT_MS) != WAIT_OBJECT_0)
        {
            // Given up: take the write back so m_ovWrite is free for the next.
            CancelIo(m_hPort);
            GetOverlappedResult(m_hPort, &m_ovWrite, &written, TRUE);
            ClearError();
            return COMM_WRITE_TIMEOUT;
        }
        if (!GetOverlappedResult(m_hPort, &m_ovWrite, &written, TRUE))
        {
            if (GetLastError() != ERROR_IO_INCOMPLETE) ClearError();
            return COMM_WRITE_TIMEOUT;
        }
        return written == length ? COMM_OK : COMM_WRITE_SHORT;
    }
    return ok && written == length ? COMM_OK : COMM_WRITE_FAILED;
}

int CComm::SendChar(char c)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    return WriteBytes(&c, 1);
}

int CComm::Write(const char* text)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    if (!text || !*text) return COMM_OK;
    return WriteBytes(text, static_cast<DWORD>(std::strlen(text)));
}

int CComm::Write(unsigned char* data, int length)
{
    if (!IsConnected()) return COMM_NOT_CONNECTED;
    if (length <= 0) return COMM_OK;
    if (!data) return COMM_WRITE_FAILED;
    return WriteBytes(data, static_cast<DWORD>(length));
}

// MinGW has no structured exception handling: the Safe forms turn C++
// exceptions into their failure result; an access violation still ends the
// process.
int CComm::SafeSendChar(char c)
{
    try
    {
        return SendChar(c);
    }
    catch (...)
    {
        return COMM_WRITE_FAILED;
    }
}

int CComm::SafeWrite(const char* text)
{
    if (!text) return COMM_WRITE_FAILED;
    try
    {
        return Write(text);
    }
    catch (...)
    {
        return COMM_WRITE_FAILED;
    }
}

int CComm::SafeWrite(unsigned char* data, int length)
{
    try
    {
        return Write(data, length);
    }
    catch (...)
    {
        return COMM_WRITE_FAILED;
    }
}

// ---- reading ----

void CComm::LowerCounter()
{
    if (m_nPendingData > 0) --m_nPendingData;
}

// Waits up to timeoutMs for a port event.  1 with the mask, 0 on time-out,
// -1 when the wait was abandoned, -2 when it failed at once.
//
// A wait that ends with an empty mask (a new mask was set, or the driver
// completes waits on its own, as Wine's does on a pty every few ms) is not
// an event: unless bytes are queued by then, the wait is started again for
// the time that is left.
int CComm::WaitForEvent(unsigned long timeoutMs, DWORD* mask)
{
    // The input queue is polled rather than waited on with WaitCommEvent:
    // under Wine an overlapped comm-event wait leaves the process so that a
    // later LoadLibrary hangs in the loader, and Quillan loads the plug-ins
    // after its port probe.  The first few rounds only yield, so that an
    // answer already on its way costs no timer tick.
    DWORD start = GetTickCount();
    for (int round = 0;; ++round)
    {
        DWORD errors = 0;
        COMSTAT cs;
        if (!ClearCommError(m_hPort, &errors, &cs)) return -2;
        if (cs.cbInQue > 0)
        {
            // Let a burst that is still coming in settle: a caller that
            // gets the whole answer at once needs no second request.
            for (DWORD seen = cs.cbInQue, calm = 0; calm < kSettleRounds; seen = cs.cbInQue)
            {
                Sleep(0);
                if (!ClearCommError(m_hPort, &errors, &cs)) break;
                calm = cs.cbInQue == seen ? calm + 1 : 0;
            }
            *mask = EV_RXCHAR;
            return 1;
        }
        if (errors & CE_BREAK)
        {
            *mask = EV_BREAK;
            return 1;
        }
        if (errors & (CE_FRAME | CE_OVERRUN | CE_RXOVER | CE_RXPARITY))
        {
            *mask = EV_ERR;
            return 1;
        }
        if (GetTickCount() - start >= timeoutMs) return 0;
        Sleep(round < kYieldRounds ? 0 : 1);
    }
}

// Bytes waiting in the input queue (0 when that cannot be read).  Reads
// only this many, so that a read never waits: a driver may keep an
// overlapped read of an empty queue pending despite the "return at once"
// time-outs (Wine does on a pty).
DWORD CComm::QueuedBytes()
{
    DWORD errors = 0;
    COMSTAT cs;
    if (!ClearCommError(m_hPort, &errors, &cs)) return 0;
    return cs.cbInQue;
}

char* CComm::Read(int* count, unsigned long timeoutMs, int escOnTimeout, int readAnyway)
{
    int dummy = 0;
    if (!count) count = &dummy;
    if (!IsConnected())
    {
        LowerCounter();
        *count = COMM_NOT_CONNECTED;
        return NULL;
    }
    DWORD mask = 0;
    if (m_nPendingData == 0)
    {
        if (!SetCommMask(m_hPort, kReadMask)) ClearError();
        // The new mask ends a wait left pending by an earlier time-out.
        if (m_bWaitPending)
        {
            m_bWaitPending = 0;
            FinishPendingWait(m_hPort, &m_ovWait);
        }
        int w = WaitForEvent(timeoutMs, &mask);
        if (w == 0)
        {
            // Time-out.
            ClearError();
            if (escOnTimeout) SendChar(0x1B);
            *count = 0;
            LowerCounter();
            if (!readAnyway) return NULL;
            mask = 0;
        }
        else if (w == -1)
        {
            *count = -1;
            LowerCounter();
            return NULL;
        }
        else if (w == -2)
        {
            Sleep(1);
            ClearError();
            *count = 0;
            DCB probe;
            probe.DCBlength = sizeof probe;
            if (!GetCommState(m_hPort, &probe))
            {
                DWORD e = GetLastError();
                if (e == ERROR_ACCESS_DENIED || e == ERROR_INVALID_HANDLE) *count = COMM_OPEN_FAILED;
            }
            LowerCounter();
            return NULL;
        }
    }
    if (mask & EV_BREAK)
    {
        ClearCommBreak(m_hPort);
        *count = 0;
        LowerCounter();
        return NULL;
    }
    if (mask & EV_ERR)
    {
        *count = ClearError();
        LowerCounter();
        return NULL;
    }
    if (!(mask & EV_RXCHAR) && m_nPendingData <= 0 && readAnyway != 1)
    {
        m_nPendingData = m_nPendingData > 2 ? m_nPendingData - 2 : 0;
        *count = 0;
        return NULL;
    }
    ++m_nPendingData;
    ResetEvent(m_ovRead.hEvent);
    m_ovRead.Offset = m_ovRead.OffsetHigh = 0;
    DWORD got = 0;
    DWORD queued = QueuedBytes();
    if (queued > READ_BUFFER_SIZE) queued = READ_BUFFER_SIZE;
    BOOL ok = TRUE;
    if (queued > 0) ok = ReadFile(m_hPort, m_szReadBuffer, queued, &got, m_bOverlapped ? &m_ovRead : NULL);
    if (!ok)
    {
        if (m_bOverlapped && GetLastError() == ERROR_IO_PENDING)
        {
            if (WaitForSingleObject(m_ovRead.hEvent, WRITE_TIMEOUT_MS) != WAIT_OBJECT_0)
            {
                // Take the read back: the buffer must not fill behind us.
                CancelIo(m_hPort);
                GetOverlappedResult(m_hPort, &m_ovRead, &got, TRUE);
                LowerCounter();
                *count = 0;
                return NULL;
            }
            if (!GetOverlappedResult(m_hPort, &m_ovRead, &got, TRUE))
            {
                if (GetLastError() != ERROR_IO_INCOMPLETE)
                {
                    LowerCounter();
                    ClearError();
                }
                *count = 0;
                return NULL;
            }
        }
        else
        {
            ClearError();
            *count = 0;
            LowerCounter();
            return NULL;
        }
    }
    else if (got == 0)
    {
        Sleep(1);
    }
    if (got > 0)
    {
        if (got > READ_BUFFER_SIZE) got = READ_BUFFER_SIZE;
        m_nPendingData += 2;
        m_szReadBuffer[got] = 0;
        *count = static_cast<int>(got);
        return m_szReadBuffer;
    }
    m_nPendingData = m_nPendingData > 2 ? m_nPendingData - 2 : 0;
    *count = 0;
    return NULL;
}

char* CComm::SafeRead(int* count, unsigned long timeoutMs, int escOnTimeout, int readAnyway)
{
    try
    {
        return Read(count, timeoutMs, escOnTimeout, readAnyway);
    }
    catch (...)
    {
        if (count) *count = 0;
        return NULL;
    }
}

// ---- errors and buffers ----

int CComm::ErrorCode(DWORD errors)
{
    switch (errors)
    {
        case CE_RXOVER: return -19;
        case CE_OVERRUN: return -17;
        case CE_RXPARITY: return -20;
        case CE_FRAME: return -13;
        case CE_BREAK: return -11;
        case CE_TXFULL: return -21;
        case CE_PTO: return -18;
        case CE_IOE: return -14;
        case CE_DNS: return -12;
        case CE_OOP: return -16;
        case CE_MODE: return -15;
        default: return 0;
    }
}

int CComm::ClearError()
{
    if (!IsOpenHandle(m_hPort)) return 0;
    DWORD errors = 0;
    if (!ClearCommError(m_hPort, &errors, &m_comstat)) return 0;
    if (m_comstat.cbInQue > 0)
        m_nPendingData = static_cast<int>(m_comstat.cbInQue);
    else
        LowerCounter();
    return ErrorCode(errors);
}

int CComm::ClearBuffer()
{
    if (!IsOpenHandle(m_hPort)) return 0;
    PurgeComm(m_hPort, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
    m_nPendingData = 0;
    return ClearError();
}

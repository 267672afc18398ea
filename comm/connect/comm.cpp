// CComm: see comm.h.
//
// The read-ahead counter m_nPendingData rises by 3 for each read that
// brought data and falls by 1 for each call that brought none, so that after
// data the next calls read at once instead of waiting for a port event.  It
// never holds more than one read with data leaves (3): uncapped, it grew
// with every chunk of a long answer, and the next pause of a few
// milliseconds in the line (a USB adapter's latency, a unit that answers in
// parts, a loaded machine) then brought a run of empty reads that did not
// wait at all, and the answer readers took the run for silence and ended an
// answer that was still coming.
//
// Waits are polls of the input queue.  On Windows a sleep lasts at least one
// tick of the system timer, 15.6 ms unless a program asks for a finer one;
// an open port holds the timer at 1 ms so that a poll's sleep costs about
// 1 ms.  The request is made once per open port rather than per read: a new
// resolution may take effect only at the next tick, so a read that raised it
// for itself could still lose a whole tick on its first sleep.
#include "comm/connect/comm.h"

#include <mmsystem.h>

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
// How long the wait for a port event only yields before it pauses between
// its polls: the answer to a request usually comes within this, and is then
// noticed at once instead of up to a pause late (a pause of Wine's lasts a
// fifth of a millisecond and more, one of Windows' a millisecond).
const DWORD kYieldMs = 20;
// Yields without a new byte that end the settling of an incoming burst.
const DWORD kSettleRounds = 3;
// The resolution an open port asks of the system timer.
const UINT kTimerMs = 1;
// The pause between the polls of a wait for a port event, in the system's
// 100 ns units: a fifth of a millisecond where the system can sleep that
// briefly (Wine), the next timer tick otherwise.
const LONGLONG kPollPause100ns = 2000;
// The pause of a read-ahead that finds nothing queued: it keeps a caller
// that reads again at once from spinning, and ends early when a byte comes.
const DWORD kIdleReadMs = 1;
// The error word's flags that are line errors, each with its own code.
const DWORD kLineErrorFlags = CE_RXOVER | CE_OVERRUN | CE_RXPARITY | CE_FRAME | CE_BREAK | CE_TXFULL | CE_PTO | CE_IOE |
                              CE_DNS | CE_OOP | CE_MODE;
// What the read-ahead counter gains when a read starts and when it brought
// data, and loses when a read found nothing or a call brought none.
const int kPendingOnRead = 1;
const int kPendingOnData = 2;
const int kPendingOnNothing = 2;
const int kPendingPerEmptyCall = 1;
const int kPendingMost = kPendingOnRead + kPendingOnData;

bool IsOpenHandle(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

typedef LONG(WINAPI* DelayFn)(BOOLEAN alertable, LARGE_INTEGER* interval);

DelayFn FindDelay()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    FARPROC f = ntdll ? GetProcAddress(ntdll, "NtDelayExecution") : nullptr;
    return reinterpret_cast<DelayFn>(reinterpret_cast<void (*)()>(f));
}

// The pause between two polls of a wait.  Sleep takes whole milliseconds,
// and Wine then sleeps a millisecond and a little more, so an answer that
// comes just after a poll was noticed a whole millisecond late, once per
// exchange; the system's own delay takes a finer interval.
void PollPause()
{
    static const DelayFn delay = FindDelay();
    if (!delay)
    {
        Sleep(1);
        return;
    }
    LARGE_INTEGER interval;
    interval.QuadPart = -kPollPause100ns;  // negative: relative
    delay(FALSE, &interval);
}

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
    m_hPort = nullptr;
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
    m_dwLineErrors = 0;
    m_bFineTimer = 0;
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
        *e = nullptr;
    }
}

void CComm::CloseConnection()
{
    if (IsOpenHandle(m_hPort))
    {
        SettleWait();
        CloseHandle(m_hPort);
    }
    m_hPort = nullptr;
    m_bStateRead = 0;
    m_bWaitPending = 0;
    m_dwLineErrors = 0;
    CloseEvents();
    if (m_bFineTimer) timeEndPeriod(kTimerMs);
    m_bFineTimer = 0;
}

int CComm::TryConnect(const char* name, int overlapped)
{
    if (!IsValidPortName(name))
    {
        OutputDebugStringA("CComm: neplatné jméno portu");
        // Forget the old name too: a Reconnect must not open another port
        // than the one last asked for.
        m_szPortName[0] = 0;
        m_hPort = nullptr;
        m_bStateRead = 0;
        return 0;
    }
    std::strncpy(m_szPortName, name, sizeof m_szPortName - 1);
    m_szPortName[sizeof m_szPortName - 1] = 0;
    char path[32] = "\\\\.\\";
    std::strncat(path, PortNameWithoutPrefix(name), sizeof path - 5);
    HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           overlapped == 1 ? FILE_FLAG_OVERLAPPED : 0, nullptr);
    if (!IsOpenHandle(h))
    {
        m_hPort = nullptr;
        m_bStateRead = 0;
        return 0;
    }
    m_hPort = h;
    if (timeBeginPeriod(kTimerMs) == TIMERR_NOERROR) m_bFineTimer = 1;
    m_bOverlapped = overlapped == 1 ? 1 : 0;
    m_ovWrite.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_ovRead.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_ovWait.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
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
__attribute__((noinline)) static bool IsNullObject(const void* p) { return p == nullptr; }

HANDLE CComm::GetSafeHandle() { return IsNullObject(this) ? nullptr : m_hPort; }

const char* CComm::GetSafeCommName() { return IsNullObject(this) ? nullptr : m_szPortName; }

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
    // WriteFile resets the event itself as the write begins.
    m_ovWrite.Offset = m_ovWrite.OffsetHigh = 0;
    DWORD written = 0;
    BOOL ok = WriteFile(m_hPort, data, length, &written, m_bOverlapped ? &m_ovWrite : nullptr);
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
    m_nPendingData = m_nPendingData > kPendingPerEmptyCall ? m_nPendingData - kPendingPerEmptyCall : 0;
}

void CComm::RaiseForRead() { m_nPendingData += kPendingOnRead; }

void CComm::RaiseForData() { SetPending(m_nPendingData + kPendingOnData); }

void CComm::SetPending(long count) { m_nPendingData = count > kPendingMost ? kPendingMost : static_cast<int>(count); }

void CComm::DropAfterNothing()
{
    m_nPendingData = m_nPendingData > kPendingOnNothing ? m_nPendingData - kPendingOnNothing : 0;
}

long CComm::Poll()
{
    DWORD errors = 0;
    if (!ClearCommError(m_hPort, &errors, &m_comstat)) return -1;
    m_dwLineErrors |= errors;
    return static_cast<long>(m_comstat.cbInQue);
}

// Lets a burst that is still coming in settle: a caller that gets the whole
// answer at once needs no second request.  The bytes queued then, or -1.
long CComm::SettleBurst(long queued)
{
    for (DWORD calm = 0; calm < kSettleRounds;)
    {
        Sleep(0);
        long now = Poll();
        if (now < 0) return -1;
        calm = now == queued ? calm + 1 : 0;
        queued = now;
    }
    return queued;
}

// Waits up to timeoutMs for a port event: 1 with the mask, 0 on time-out,
// -2 when the port could not be looked at.
//
// The input queue is polled rather than waited on with WaitCommEvent:
// under Wine an overlapped comm-event wait leaves the process so that a
// later LoadLibrary hangs in the loader, and Quillan loads the plug-ins
// after its port probe.  The first few rounds only yield, so that an
// answer already on its way costs no sleep.
int CComm::WaitForEvent(unsigned long timeoutMs, DWORD* mask)
{
    DWORD start = GetTickCount();
    for (int round = 0;; ++round)
    {
        long queued = Poll();
        if (queued < 0) return -2;
        if (queued > 0) queued = SettleBurst(queued);
        if (queued < 0) return -2;
        *mask = (queued > 0 ? EV_RXCHAR : 0) | ErrorEvents(m_dwLineErrors);
        if (*mask) return 1;
        const DWORD waited = GetTickCount() - start;
        if (waited >= timeoutMs) return 0;
        if (round < kYieldRounds || waited < kYieldMs)
            Sleep(0);
        else
            PollPause();
    }
}

// Waits about ms for a byte, yielding first: the bytes queued, 0 when none
// came, -1 when the port could not be looked at.
long CComm::AwaitBytes(unsigned long ms)
{
    for (int round = 0; round < kYieldRounds; ++round)
    {
        long queued = Poll();
        if (queued != 0) return queued;
        Sleep(0);
    }
    Sleep(ms);
    return Poll();
}

// The port cannot be looked at: count 0, or -2 when its line state cannot
// be read either (the device has gone: a USB adapter pulled, the far end of
// a pty hung up).  Which error the system gives then depends on the driver.
char* CComm::PortFailed(int* count)
{
    Sleep(1);
    ClearError();
    *count = 0;
    DCB probe;
    probe.DCBlength = sizeof probe;
    if (!GetCommState(m_hPort, &probe)) *count = COMM_OPEN_FAILED;
    LowerCounter();
    return nullptr;
}

// Step 2 of Read: waits for a port event.  1 to go on to the classifying
// step with the mask, 0 when Read returns null with count set.
int CComm::WaitStep(unsigned long timeoutMs, int escOnTimeout, int readAnyway, DWORD* mask, int* count)
{
    if (!SetCommMask(m_hPort, kReadMask)) ClearError();
    // The new mask ends a wait left pending by an earlier time-out.
    if (m_bWaitPending)
    {
        m_bWaitPending = 0;
        FinishPendingWait(m_hPort, &m_ovWait);
    }
    int w = WaitForEvent(timeoutMs, mask);
    if (w == 1) return 1;
    if (w == -2)
    {
        PortFailed(count);
        return 0;
    }
    // Time-out.  The queue count resets the counter as ClearError does, but
    // a line error seen at this last look is kept for the classifying step.
    if (Poll() > 0)
        SetPending(static_cast<long>(m_comstat.cbInQue));
    else
        LowerCounter();
    if (escOnTimeout) SendChar(0x1B);
    *count = 0;
    LowerCounter();
    *mask = 0;
    return readAnyway || ErrorEvents(m_dwLineErrors) ? 1 : 0;
}

DWORD CComm::ErrorEvents(DWORD errors)
{
    DWORD events = 0;
    if (errors & CE_BREAK) events |= EV_BREAK;
    if (errors & kLineErrorFlags & ~static_cast<DWORD>(CE_BREAK)) events |= EV_ERR;
    return events;
}

CComm::ReadAction CComm::ClassifyRead(DWORD mask, int pending, int readAnyway)
{
    if (mask & EV_BREAK) return READ_BREAK;
    if (mask & EV_ERR) return READ_LINE_ERROR;
    if (!(mask & EV_RXCHAR) && pending <= 0 && readAnyway != 1) return READ_NOTHING;
    return READ_DATA;
}

// Step 6 of Read: reads what is queued.  Only that many bytes are asked
// for, so that the read never waits: a driver may keep an overlapped read of
// an empty queue pending despite the "return at once" time-outs (Wine does
// on a pty).
char* CComm::ReadStep(int* count)
{
    RaiseForRead();
    long queued = Poll();
    if (queued == 0)
    {
        queued = AwaitBytes(kIdleReadMs);
        if (queued > 0) queued = SettleBurst(queued);
    }
    if (queued < 0) return PortFailed(count);
    if (queued == 0)
    {
        DropAfterNothing();
        *count = 0;
        return nullptr;
    }
    DWORD want = queued > READ_BUFFER_SIZE ? static_cast<DWORD>(READ_BUFFER_SIZE) : static_cast<DWORD>(queued);
    // ReadFile resets the event itself as the read begins.
    m_ovRead.Offset = m_ovRead.OffsetHigh = 0;
    DWORD got = 0;
    if (!ReadFile(m_hPort, m_szReadBuffer, want, &got, m_bOverlapped ? &m_ovRead : nullptr))
    {
        if (!m_bOverlapped || GetLastError() != ERROR_IO_PENDING)
        {
            ClearError();
            *count = 0;
            LowerCounter();
            return nullptr;
        }
        if (WaitForSingleObject(m_ovRead.hEvent, WRITE_TIMEOUT_MS) != WAIT_OBJECT_0)
        {
            // Take the read back: the buffer must not fill behind us.
            CancelIo(m_hPort);
            GetOverlappedResult(m_hPort, &m_ovRead, &got, TRUE);
            LowerCounter();
            *count = 0;
            return nullptr;
        }
        if (!GetOverlappedResult(m_hPort, &m_ovRead, &got, TRUE))
        {
            if (GetLastError() != ERROR_IO_INCOMPLETE)
            {
                LowerCounter();
                ClearError();
            }
            *count = 0;
            return nullptr;
        }
    }
    if (got == 0)
    {
        DropAfterNothing();
        *count = 0;
        return nullptr;
    }
    if (got > READ_BUFFER_SIZE) got = READ_BUFFER_SIZE;
    RaiseForData();
    m_szReadBuffer[got] = 0;
    *count = static_cast<int>(got);
    return m_szReadBuffer;
}

char* CComm::Read(int* count, unsigned long timeoutMs, int escOnTimeout, int readAnyway)
{
    int dummy = 0;
    if (!count) count = &dummy;
    if (!IsConnected())
    {
        LowerCounter();
        *count = COMM_NOT_CONNECTED;
        return nullptr;
    }
    DWORD mask = 0;
    if (m_nPendingData == 0 && !WaitStep(timeoutMs, escOnTimeout, readAnyway, &mask, count)) return nullptr;
    // A line error that a poll saw while data was expected is an event of
    // this call as well: no error is dropped for the bytes queued beside it.
    mask |= ErrorEvents(m_dwLineErrors);
    switch (ClassifyRead(mask, m_nPendingData, readAnyway))
    {
        case READ_BREAK:
            // The break is reported with the other line errors (alone: -11).
            ClearCommBreak(m_hPort);
            *count = ClearError();
            LowerCounter();
            return nullptr;
        case READ_LINE_ERROR:
            *count = ClearError();
            LowerCounter();
            return nullptr;
        case READ_NOTHING:
            DropAfterNothing();
            *count = 0;
            return nullptr;
        case READ_DATA: break;
    }
    return ReadStep(count);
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
        return nullptr;
    }
}

// ---- errors and buffers ----

int CComm::LineErrorCode(DWORD errors)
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
    if (Poll() < 0) return 0;
    if (m_comstat.cbInQue > 0)
        SetPending(static_cast<long>(m_comstat.cbInQue));
    else
        LowerCounter();
    DWORD errors = m_dwLineErrors;
    m_dwLineErrors = 0;
    return LineErrorCode(errors);
}

int CComm::ClearBuffer()
{
    if (!IsOpenHandle(m_hPort)) return 0;
    PurgeComm(m_hPort, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
    m_nPendingData = 0;
    return ClearError();
}

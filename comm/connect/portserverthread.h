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
// A server supplies how its slot is found full and emptied when its empty
// slot differs from length 0 (the hooks below, called under m_csState), what
// the fifth argument of its Query means (it travels in the slot as
// m_nSlotExtra and reaches the worker as m_nTakenExtra), how its worker opens the
// port (OpenPort) and how one taken request is written and answered (Serve),
// with the shared steps WriteRequest and ReadAnswer (its reader and the
// rule of its reads as parameters).
//
// A port that has gone away (a USB adapter pulled, a read reporting
// COMM_OPEN_FAILED) is closed by the worker at once, which frees the device,
// and reopened with the same line at the next request, in a few attempts:
// the request that found it gone gets no answer, a later one is served as
// soon as the port is back.  m_bPortGone and the saved line belong to the
// worker; Disconnect, Reconnect and StartThread clear them while no Query is
// in progress, so a port closed on purpose is never reopened behind the
// caller's back.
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

// How a server reads one answer: reads of readMs each; readAnyway on the
// reads made after a number of empty reads in a row that is a multiple of
// anywayEvery (0: never); a yield of the processor after an empty read when
// yieldWhenEmpty; the end after emptyReads empty reads in a row.
//
// Every byte read resets the count of empty reads, so a line that keeps
// sending without ever completing an answer (a chattering unit, noise on a
// bus) is cut off: after maxBytes bytes, or once the answer has taken longer
// than the silence a unit is given (emptyReads reads of readMs) plus the time
// maxBytes bytes take on the line, counted from the end of the write.  An
// answer that comes at the line's rate is complete long before either.  The
// bounds are looked at after each read that brought bytes: once the line is
// quiet, the empty reads end the answer (with what was collected), even when
// a loaded machine stretches them past the time bound.
struct CAnswerRule
{
    unsigned long readMs;
    int emptyReads;
    int anywayEvery;
    int yieldWhenEmpty;
    int maxBytes;
};

// A server's answer reader as the read loop sees it: each byte read goes to
// Take, which returns 1 once the answer is complete.
class CAnswerFeed
{
public:
    virtual int Take(unsigned char byte) = 0;

protected:
    ~CAnswerFeed() {}
};

// The feed of a reader whose Feed(byte) is above 0 once its answer is
// complete; Result() is the last value Feed gave.
template <class Reader>
class CReaderFeed : public CAnswerFeed
{
public:
    explicit CReaderFeed(Reader& reader) : m_Reader(reader), m_nResult(0) {}
    int Take(unsigned char byte) override
    {
        m_nResult = m_Reader.Feed(byte);
        return m_nResult > 0 ? 1 : 0;
    }
    int Result() const { return m_nResult; }

private:
    Reader& m_Reader;
    int m_nResult;
};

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
    // A port that has gone away: attempts to reopen it at a request, and the
    // pause between two of them.
    enum
    {
        REOPEN_ATTEMPTS = 3
    };
    static const DWORD REOPEN_PAUSE_MS = 100;
    // What ReadAnswer found.
    enum
    {
        ANSWER_COMPLETE = 1,
        ANSWER_NONE = 0,
        ANSWER_PORT_GONE = -2,
        // The line kept sending past the answer's bounds: the queues were
        // purged, and the request has no answer.
        ANSWER_CUT_OFF = -3
    };
    // The line rate assumed for the time bound of a port whose rate is not
    // known, the lowest the station uses, and the bits of one byte on the
    // line (start, 8 data, parity, stop).
    static const long SLOWEST_BAUD = 1200;
    enum
    {
        BITS_PER_BYTE = 11
    };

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
    // Slot hooks, under m_csState: by default a slot is full with a request
    // of at least one byte, and emptied to length 0.
    virtual int SlotFull();
    virtual void ClearSlot();

    // Opens the port by the first thread parameter and sets the line; on
    // failure shows the matching message box and returns the code of Run.
    int OpenLine(long baud, unsigned char parity);
    // Writes the taken request: 1 when it went out.  On failure the port's
    // errors and queues are cleared; when the port had gone away, it is
    // reopened and the request (with OnRequestTaken) made once more, since
    // nothing of it reached the unit.
    int WriteRequest();
    // Reads one answer by the rule, each byte to feed: ANSWER_COMPLETE,
    // ANSWER_NONE when the empty reads ran out, ANSWER_PORT_GONE,
    // ANSWER_CUT_OFF when the line went on past the rule's bounds.  The bytes
    // of a read that came after the complete answer (a unit's next frame,
    // sent back to back with it) are kept and fed first to the next answer,
    // unless a request is written before it (see m_Carry).
    int ReadAnswer(const CAnswerRule& rule, CAnswerFeed& feed);
    // The time bound of an answer by the rule at the port's line rate, ms:
    // the rule's silence before the answer and after it, and its bytes on
    // the line.
    DWORD AnswerLimitMs(const CAnswerRule& rule);
    // One read of the port; a port that has gone away is closed and marked
    // for reopening.
    char* ReadChunk(int* count, unsigned long readMs, int readAnyway);
    // Hands one request (length bytes of out, length >= 0) to the worker and
    // copies its answer to in.  Refused with notReady when no worker runs, or
    // when needReady and the server is not ready.  wantAnswer 0: the answer
    // is not returned.
    int Exchange(const unsigned char* out, int length, int extra, unsigned char* in, int inMax, int wantAnswer,
                 int needReady, int notReady);
    // Reopens the port and sets baud, 8 bits and parity; sets m_bReady.
    int ReconnectLine(int baud, unsigned char parity);
    void WaitForStart();
    // Clears the mark of a port that went away (a caller chose the port's state).
    void ForgetGonePort();
    // The worker's wait between requests (bAnswered: it has just served one).
    void WaitForNextRequest(int bAnswered);
    // The caller's wait for the answer to its request.
    DWORD WaitForAnswer(HANDLE worker);

    CComm m_Port;
    unsigned char m_SendBuffer[REQUEST_SIZE];
    int m_nSendLength;
    unsigned char m_RequestBuffer[REQUEST_SIZE];
    int m_nRequestLength;
    // The fifth argument of the request in the slot (0 in an empty slot), and
    // the worker's copy of it for the request it took.
    int m_nSlotExtra;
    int m_nTakenExtra;
    unsigned char m_AnswerBuffer[ANSWER_SIZE];
    int m_nAnswerLength;
    CRITICAL_SECTION m_csState;
    CRITICAL_SECTION m_csCaller;
    // Set by the worker when it took the request of a caller that waits for
    // the slot (m_bTakenWanted, under m_csState).
    HANDLE m_hRequestTaken;
    int m_bTakenWanted;
    // Auto-reset: the wait that sees the answer (or the wake-up) consumes it.
    HANDLE m_hAnswerReady;
    HANDLE m_hWakeWorker;
    // 1 while the worker waits on m_hWakeWorker: a caller that hands it a
    // request sets the event only then (after an answer the worker first
    // yields a while, when the next request of a series usually comes).
    volatile LONG m_bWorkerAsleep;
    // The answer to the request in hand is in (set by the worker), and 1
    // while its caller waits on m_hAnswerReady, which the worker then sets
    // (before that the caller yields a while: a short exchange's answer
    // usually comes within it and then needs no wake-up).
    volatile LONG m_bAnswerDone;
    volatile LONG m_bCallerAsleep;
    int m_bReady;
    // Set by the worker once its start is done (port opened or not); the
    // flag beside it spares a caller the wait on a start long done.
    HANDLE m_hStartDone;
    volatile LONG m_bStartDone;
    volatile LONG m_bStopRequested;
    // The port went away and is closed; the line to set when it is reopened.
    int m_bPortGone;
    long m_lGoneBaud;
    int m_nGoneByteSize;
    int m_nGoneParity;
    // The bytes read past the last complete answer, the worker's own: the
    // next read-only request takes them first; a write, a cut-off answer, a
    // port that went away and a new line drop them, as the port's own queue
    // is purged then.
    unsigned char m_Carry[CComm::READ_BUFFER_SIZE];
    int m_nCarry;

private:
    // The server's ClearSlot, and the slot's extra cleared with it.
    void EmptySlot();
    // Keeps n bytes at p as the carry (as many as it holds).
    void KeepCarry(const unsigned char* p, int n);
    int PortHasGone();
    void MarkPortGone();
    void ReopenPort();
};

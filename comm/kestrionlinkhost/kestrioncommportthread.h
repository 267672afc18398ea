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
//
// Matched answers: a request sent with QueryFitting names the answer it is
// due (an acknowledgement, a short frame, a variable frame of a given data
// length, an identification); the worker drops every other frame and reads
// on within the same wait, so a late answer to an earlier request, or
// another station's, is never taken for this one.  The answers of a request
// that went unanswered may still come; before a request of the same kind but
// another content the worker waits for them (up to LATE_ANSWER_MS after the
// last of them was asked) and drops them, so that a late page cannot pass
// for the next one.  Query keeps the bus's plain rule: the first frame.
#pragma once

#include <windows.h>

#include "comm/connect/portserverthread.h"
#include "comm/kestrionlinkhost/kestrionlinkhost_api.h"

// The answer a request is due.
enum
{
    KESTRION_FIT_ANY = 0,       // the first frame (Query)
    KESTRION_FIT_ACK = 1,       // the short acknowledgement E5
    KESTRION_FIT_SHORT = 2,     // a short frame
    KESTRION_FIT_DATA = 3,      // a variable frame of nLength data bytes (0: any length)
    KESTRION_FIT_IDENT = 4,     // a variable frame: name length n, three bytes, then text (n need not match it)
};

class KESTRIONLINKHOST_API CKestrionCommPortThread : public CPortServerThread
{
public:
    // How long after a request its late answer is still waited for.
    static const DWORD LATE_ANSWER_MS = 6400;

    CKestrionCommPortThread();
    virtual ~CKestrionCommPortThread();

    int Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst);
    // Query for the loops that repeat a request until an answer or the
    // operator ends them: a request that got no answer sooner than one read
    // of 199 ms (refused while the server is not ready, the port gone, a
    // write that failed at once) returns after that read time, as a request
    // does on a silent line at the least, so that such a loop does not spin.
    int PacedQuery(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst);
    // PacedQuery taking only the answer that fits: KESTRION_FIT_*, and for
    // KESTRION_FIT_DATA the data length (0 to 255).  Frames come from the
    // request's destination station to its source (any source for a request
    // to station 126).
    int QueryFitting(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst, int fit,
                     int length);
    int Reconnect(int baud, unsigned char parity);
    // RTS off, 20 ms, DTR on, 20 ms, DTR off, then 1300 ms (caller's thread).
    void SoftReset();

protected:
    virtual int OpenPort();
    virtual void Serve();
    virtual void OnRequestTaken();

private:
    struct Fit
    {
        int kind;
        int length;
        unsigned char from, to;  // the answer's source and destination
        int Same(const Fit& o) const { return kind == o.kind && length == o.length && from == o.from && to == o.to; }
    };
    void ResetPulse();
    // At least one read time for a request that got no answer (n <= 0).
    static void Pace(int n, DWORD start);
    Fit TakenFit() const;
    static int Fits(const Fit& fit, const unsigned char* frame, int length);
    // Reads and drops frames until the answers due to earlier requests of
    // this kind have come or their time is over.
    void DropLateAnswers();
    // A frame that was not taken: one late answer less when it is one.
    void Dropped(const unsigned char* frame, int length);

    // The worker's record of answers still due (reset when the port is opened).
    Fit m_Due;
    Fit m_ServedFit;  // the answer due to the request being served
    int m_nDue;
    DWORD m_dwDueAsked;
    unsigned char m_LastFitted[REQUEST_SIZE];
    int m_nLastFitted;
};

// CKestrionCommPortThread: see kestrioncommportthread.h.
#include "comm/kestrionlinkhost/kestrioncommportthread.h"

#include <cstring>

#include "comm/kestrionlinkhost/kestrionreader.h"

namespace {
const long kBaud = 38400;
// Sixteen empty reads in a row end the answer; readAnyway every third.  Room
// for the longest frame behind as much again of noise or of another
// station's frame.
const CAnswerRule kAnswerRule = {CKestrionReader::READ_MS, CKestrionReader::EMPTY_READS, CKestrionReader::ANYWAY_EVERY,
                                 0, 2 * CKestrionReader::LONGEST_FRAME};
// The fifth Query argument as it travels to the worker: bit 0 the reset
// pulse, bits 1 to 3 the answer due, bits 8 to 15 its data length.
const int kResetBit = 1;
int PackExtra(int reset, int fit, int length) { return (reset ? kResetBit : 0) | (fit & 7) << 1 | (length & 0xFF) << 8; }

// The reader's frames go to the port server one by one: a frame that does
// not fit is handed back and the reader reads on.
class CFittingFeed : public CAnswerFeed
{
public:
    typedef int (*Check)(void* owner, const unsigned char* frame, int length);
    CFittingFeed(CKestrionReader& reader, Check check, void* owner) : m_Reader(reader), m_Check(check), m_pOwner(owner)
    {}
    int Take(unsigned char byte) override
    {
        if (!m_Reader.Feed(byte)) return 0;
        if (m_Check(m_pOwner, m_Reader.Answer(), m_Reader.Length())) return 1;
        m_Reader.Drop();
        return 0;
    }

private:
    CKestrionReader& m_Reader;
    Check m_Check;
    void* m_pOwner;
};
}  // namespace

CKestrionCommPortThread::CKestrionCommPortThread() : m_Due(), m_nDue(0), m_dwDueAsked(0), m_nLastFitted(0) {}

CKestrionCommPortThread::~CKestrionCommPortThread() { Stop(); }

// Opens the port and sets the line; the server is ready only once the line
// is set.
int CKestrionCommPortThread::OpenPort()
{
    m_nDue = 0;
    m_nLastFitted = 0;
    return OpenLine(kBaud, EVENPARITY);
}

void CKestrionCommPortThread::OnRequestTaken()
{
    if (m_nTakenExtra & kResetBit) ResetPulse();
}

void CKestrionCommPortThread::ResetPulse()
{
    m_Port.SendDTR();
    m_Port.SendRTS();
    Sleep(200);
    m_Port.ClearDTR();
    Sleep(200);
    Sleep(1000);
}

CKestrionCommPortThread::Fit CKestrionCommPortThread::TakenFit() const
{
    Fit f = {(m_nTakenExtra >> 1) & 7, (m_nTakenExtra >> 8) & 0xFF, 0, 0};
    // The request's stations: the answer comes from its destination to its source.
    if (m_SendBuffer[0] == 0x10 && m_nSendLength >= 6)
        f.from = m_SendBuffer[1], f.to = m_SendBuffer[2];
    else if (m_SendBuffer[0] == 0x68 && m_nSendLength >= 9)
        f.from = m_SendBuffer[4], f.to = m_SendBuffer[5];
    else
        f.kind = KESTRION_FIT_ANY;
    return f;
}

int CKestrionCommPortThread::Fits(const Fit& fit, const unsigned char* a, int n)
{
    const int anySource = fit.from == 0x7E;
    switch (fit.kind)
    {
        case KESTRION_FIT_ANY: return 1;
        case KESTRION_FIT_ACK: return n == 1 && a[0] == 0xE5;
        case KESTRION_FIT_SHORT: return n == 6 && a[0] == 0x10 && a[1] == fit.to && (anySource || a[2] == fit.from);
        case KESTRION_FIT_DATA:
        case KESTRION_FIT_IDENT:
        {
            if (n < 9 || a[0] != 0x68 || a[4] != fit.to || !(anySource || a[5] == fit.from)) return 0;
            const int nData = a[1] - 3;
            if (nData < 0 || n != a[1] + 6) return 0;
            if (fit.kind == KESTRION_FIT_DATA) return fit.length == 0 || nData == fit.length;
            // An identification: the name's length n and three bytes, then
            // the name as text.  Its reader cuts the name at n or at the end
            // of the data, so a length byte larger than the text it carries
            // is still the answer; what tells it from a page or a value left
            // in the line is that its data from byte 4 is text (up to a NUL).
            if (nData < 4) return 0;
            for (int i = 4; i < nData; ++i)
            {
                const unsigned char c = a[7 + i];
                if (c == 0) break;
                if (c < 0x20 || c > 0x7E) return 0;
            }
            return 1;
        }
        default: return 0;
    }
}

void CKestrionCommPortThread::Dropped(const unsigned char* frame, int length)
{
    if (m_nDue > 0 && Fits(m_Due, frame, length)) --m_nDue;
}

void CKestrionCommPortThread::DropLateAnswers()
{
    CKestrionReader reader;
    while (m_nDue > 0 && GetTickCount() - m_dwDueAsked < LATE_ANSWER_MS && !m_bStopRequested)
    {
        int n = 0;
        char* p = ReadChunk(&n, CKestrionReader::READ_MS, 1);
        if (m_bPortGone) break;
        for (int i = 0; p && i < n; ++i)
            if (reader.Feed(static_cast<unsigned char>(p[i])))
            {
                Dropped(reader.Answer(), reader.Length());
                reader.Drop();
            }
    }
    m_nDue = 0;
}

void CKestrionCommPortThread::Serve()
{
    m_nAnswerLength = 0;
    const Fit fit = TakenFit();
    const int bFitting = fit.kind != KESTRION_FIT_ANY;
    const int bRepeat = bFitting && m_nLastFitted == m_nSendLength &&
                        std::memcmp(m_LastFitted, m_SendBuffer, static_cast<size_t>(m_nSendLength)) == 0;
    // A late answer of the same kind would pass for this one: wait for it
    // first.  The same request repeated may take it: it is as good as its own.
    if (bFitting && m_nDue > 0 && m_Due.Same(fit) && !bRepeat) DropLateAnswers();
    if (bFitting)
    {
        std::memcpy(m_LastFitted, m_SendBuffer, static_cast<size_t>(m_nSendLength));
        m_nLastFitted = m_nSendLength;
    }
    // Errors are cleared, the queues are not purged.
    m_Port.ClearError();
    const DWORD dwAsked = GetTickCount();
    if (!WriteRequest()) return;
    CKestrionReader reader;
    int read;
    if (bFitting)
    {
        struct Check
        {
            static int Frame(void* owner, const unsigned char* a, int n)
            {
                CKestrionCommPortThread* self = static_cast<CKestrionCommPortThread*>(owner);
                if (Fits(self->m_ServedFit, a, n)) return 1;
                self->Dropped(a, n);
                return 0;
            }
        };
        m_ServedFit = fit;
        CFittingFeed feed(reader, &Check::Frame, this);
        read = ReadAnswer(kAnswerRule, feed);
        // This request's answer is due until it comes; one that came may
        // have been an earlier one's of the same kind.
        const int came = read == ANSWER_COMPLETE;
        if (m_nDue > 0 && !m_Due.Same(fit) && !came) m_nDue = 0;
        if (m_nDue == 0 || m_Due.Same(fit))
        {
            m_Due = fit;
            m_nDue += came ? 0 : 1;
            m_dwDueAsked = dwAsked;
        }
    }
    else
    {
        CReaderFeed<CKestrionReader> feed(reader);
        read = ReadAnswer(kAnswerRule, feed);
    }
    // A line cut off for chattering has no answer (its queues are purged).
    if (read == ANSWER_CUT_OFF) return;
    const int complete = read == ANSWER_COMPLETE;
    // Without a finished frame the answer is the collected part of the last
    // variable frame that reached its body.
    m_nAnswerLength = complete ? reader.Length() : reader.Finish();
    std::memcpy(m_AnswerBuffer, reader.Answer(), static_cast<size_t>(m_nAnswerLength));
    if (complete && reader.WasAcknowledgement())
        m_Port.ClearBuffer();
    else
        m_Port.ClearError();
}

void CKestrionCommPortThread::SoftReset()
{
    m_Port.ClearRTS();
    Sleep(20);
    m_Port.SendDTR();
    Sleep(20);
    m_Port.ClearDTR();
    Sleep(1300);
}

int CKestrionCommPortThread::Query(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst)
{
    if (!out || outLen < 1 || outLen >= REQUEST_SIZE || !in) return -1;
    return Exchange(out, outLen, resetFirst ? kResetBit : 0, in, inMax, 1, 1, -1);
}

int CKestrionCommPortThread::QueryFitting(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst,
                                          int fit, int length)
{
    if (!out || outLen < 1 || outLen >= REQUEST_SIZE || !in) return -1;
    const DWORD start = GetTickCount();
    const int n = Exchange(out, outLen, PackExtra(resetFirst, fit, length), in, inMax, 1, 1, -1);
    Pace(n, start);
    return n;
}

int CKestrionCommPortThread::PacedQuery(unsigned char* out, int outLen, unsigned char* in, int inMax, int resetFirst)
{
    const DWORD start = GetTickCount();
    const int n = Query(out, outLen, in, inMax, resetFirst);
    Pace(n, start);
    return n;
}

void CKestrionCommPortThread::Pace(int n, DWORD start)
{
    const DWORD took = GetTickCount() - start;
    if (n <= 0 && took < CKestrionReader::READ_MS) Sleep(CKestrionReader::READ_MS - took);
}

// Called while no Query is in progress: the worker waits for a request.
int CKestrionCommPortThread::Reconnect(int baud, unsigned char parity)
{
    m_nDue = 0;
    m_nLastFitted = 0;
    return ReconnectLine(baud, parity);
}

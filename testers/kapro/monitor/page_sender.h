// Page assembly, page records and the S-record image download of the KAPRO
// and VELTO monitors.
//
// An image goes to the unit in pages of 128 bytes.  A page is sent as one
// of two binary records, each followed by its CRC (low byte first):
//
//     "s": 73, address of the first byte (3 bytes, low first), run length m,
//          the m bytes                           (one unbroken run, 8..135)
//     "n": 6E, page base (3 bytes, low first), 16 mark bytes, the marked
//          bytes in order                        (any other page, 22..150)
//
// Bit b of mark byte k marks page byte 8k + b.  CRC-16: polynomial 0xB599,
// initial value 0, most significant bit first, no reflection, no final XOR
// ("abc" gives 0x1D05, sent 05 1D).
//
// A page is current only while its active flag is set: base 000000 is a page
// like any other (images that load at 000000-00007F are sent whole).
//
// Every worker that downloads an image owns one CPageSender beside its
// CMonitorScanner.  KaproDownloadImage is the download of the programming-
// tool image; the test libraries' downloads, which differ in their
// commands, build on the same CSRecordFile, CPageSender::Place and SendPage.
//
// Platform-neutral; built natively too.
#pragma once

#include "testers/kapro/monitor/monitor_commands.h"
#include "testers/kapro/monitor/monitor_frame.h"
#include "testers/kapro/monitor/srecord.h"

enum
{
    KAPRO_PAGE_SIZE = 128,
    KAPRO_PAGE_MARKS = KAPRO_PAGE_SIZE / 8,
    KAPRO_RECORD_GENERAL = 0x6E,  // "n"
    KAPRO_RECORD_RUN = 0x73,      // "s"
    KAPRO_RECORD_MAX = 1 + 3 + KAPRO_PAGE_MARKS + KAPRO_PAGE_SIZE + 2,
    KAPRO_PAGE_ATTEMPTS = 5,
};

// Results of the download (and of its page steps).
enum
{
    KAPRO_LOAD_OK = 1,
    KAPRO_LOAD_NOT_OPENED = SRECORD_NOT_OPENED,  // -1: no read and write access
    KAPRO_LOAD_NO_ANSWER = -2,                   // "SUE\n" or "SUD\n" unanswered
    KAPRO_LOAD_NO_END = SRECORD_NO_END,          // -10: the end record missing or unanswered
    KAPRO_LOAD_BAD_LINE = SRECORD_BAD_LINE,      // -11
    KAPRO_LOAD_REFUSED = -20,                    // a page refused (or empty)
    KAPRO_LOAD_UNANSWERED = -30,                 // a page unanswered KAPRO_PAGE_ATTEMPTS times
};

KAPRO_MONITOR_API unsigned short KaproPageCrc(const unsigned char* p, int n);

class KAPRO_MONITOR_API CPageSender
{
public:
    CPageSender();

    // Forgets the page: no page is current, no byte marked.
    void Reset();
    int IsActive() const { return m_bActive; }
    unsigned long Base() const { return m_nBase; }
    int HasMarks() const;

    // Places bytes from address on into the page of that address, which
    // becomes the current one; stops at the page's end.  The caller sends
    // the current page first when address lies in another one
    // (NeedsSend).  Returns the bytes placed.
    int Place(unsigned long nAddress, const unsigned char* p, int n);
    // 1 when a page is current and address lies outside it.
    int NeedsSend(unsigned long nAddress) const;

    // The record of the current page into Record(); its length, 0 when no
    // byte is marked.
    int BuildRecord();
    const unsigned char* Record() const { return m_aRecord; }

    // Sends the current page: 1 accepted ("%" first or "*" anywhere in the
    // reply), 0 no byte marked or not accepted, -1 no answer.
    int SendPage(CMonitorScanner& scanner, CMonitorLink& link);
    // SendPage, an unanswered page again up to nAttempts in all; then the
    // page is forgotten.  1, KAPRO_LOAD_REFUSED or KAPRO_LOAD_UNANSWERED.
    int SendPageRepeated(CMonitorScanner& scanner, CMonitorLink& link, int nAttempts = KAPRO_PAGE_ATTEMPTS);

private:
    int m_bActive;
    unsigned long m_nBase;
    unsigned char m_aPage[KAPRO_PAGE_SIZE];
    unsigned char m_aMarks[KAPRO_PAGE_MARKS];
    unsigned char m_aRecord[KAPRO_RECORD_MAX];
};

// Progress of a download: the range once, then the running total of the
// line lengths read.
class KAPRO_MONITOR_API CLoadProgress
{
public:
    virtual void SetRange(long nTotal) = 0;
    virtual void SetPosition(long nDone) = 0;

protected:
    ~CLoadProgress() = default;
};

// What a download that failed in the file itself found (for its error line).
struct _KAPRO_LOAD_FAULT
{
    int nLine;    // line of the file, from 1; 0 when the file did not open
    int nReason;  // SRECORD_REASON_*
};

// The commands around the records of one kind of download: the start
// command (judged by any reply; none: KAPRO_LOAD_NO_ANSWER), whether the
// pages are judged, the end command (the same), and the jump into the loaded
// program (sent without a reply).  A command the sequence does not send is
// nullptr.
struct _KAPRO_LOAD_STEPS
{
    const char* pStart;
    int bPagesJudged;  // 0: each page is sent once, whatever the unit answers
    const char* pEnd;
    const char* pRun;
};

// "SUE\n", the records, "SUD\n", "G:FF0000\n": the programming-tool image.
extern const _KAPRO_LOAD_STEPS g_KaproToolSteps;

// Opens the image with read and write access and checks it whole:
// KAPRO_LOAD_OK, or the file's result (-1, -11, -10) with pFault telling
// where.  Nothing goes to the unit.
KAPRO_MONITOR_API int KaproOpenImage(CSRecordFile& file, const char* pPath, _KAPRO_LOAD_FAULT* pFault);

// The records of a checked image: the pages (judged: each must be accepted,
// an unanswered one is repeated; unjudged: each sent once), the page still
// being assembled before the end record, and the end record (the line as
// read).  The progress gets the range first.  KAPRO_LOAD_OK with *pEnded 1
// when the end record was answered, or a page's failure (-20, -30).
KAPRO_MONITOR_API int KaproSendRecords(CSRecordFile& file, CMonitorScanner& scanner, CMonitorLink& link,
                                       CPageSender& page, CLoadProgress* pProgress, int bPagesJudged, int* pEnded);

// A whole download: the file opened and checked (a fault sends nothing),
// the start command, the records, the end command, then without an
// answered end record KAPRO_LOAD_NO_END, else the jump and KAPRO_LOAD_OK.
KAPRO_MONITOR_API int KaproDownload(const _KAPRO_LOAD_STEPS& steps, CMonitorScanner& scanner, CMonitorLink& link,
                                    CPageSender& page, const char* pPath, CLoadProgress* pProgress,
                                    _KAPRO_LOAD_FAULT* pFault);

// The download of the programming-tool image (g_KaproToolSteps): the file
// opened with read and write access and checked whole, "SUE\n", the pages,
// each page still being assembled sent before the end record, the end record
// (the line as read), "SUD\n", and "G:FF0000\n" without a reply.  A
// KAPRO_LOAD_* result; for a result of the file itself (-1, -11, and -10
// found by the check) pFault tells where, and nothing was sent.
KAPRO_MONITOR_API int KaproDownloadImage(CMonitorScanner& scanner, CMonitorLink& link, CPageSender& page,
                                         const char* pPath, CLoadProgress* pProgress, _KAPRO_LOAD_FAULT* pFault);

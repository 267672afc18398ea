#include "testers/kapro/monitor/page_sender.h"

#include <cstring>

namespace {

const unsigned short kCrcPolynomial = 0xB599;
const unsigned long kPageMask = 0xFFFF80UL;  // a 24-bit address without its low seven bits

// Appends the 24-bit value low byte first.
unsigned char* PutAddress(unsigned char* p, unsigned long v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    return p + 3;
}

int IsMarked(const unsigned char* marks, int i) { return (marks[i / 8] >> (i % 8)) & 1; }

}  // namespace

unsigned short KaproPageCrc(const unsigned char* p, int n)
{
    unsigned int crc = 0;
    for (int i = 0; i < n; ++i)
    {
        crc ^= static_cast<unsigned int>(p[i]) << 8;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? (crc << 1) ^ kCrcPolynomial : crc << 1;
        crc &= 0xFFFF;
    }
    return static_cast<unsigned short>(crc);
}

CPageSender::CPageSender()
{
    std::memset(m_aPage, 0, sizeof m_aPage);
    std::memset(m_aRecord, 0, sizeof m_aRecord);
    Reset();
}

void CPageSender::Reset()
{
    m_bActive = 0;
    m_nBase = 0;
    std::memset(m_aMarks, 0, sizeof m_aMarks);
}

int CPageSender::HasMarks() const
{
    for (unsigned char m : m_aMarks)
        if (m) return 1;
    return 0;
}

int CPageSender::NeedsSend(unsigned long nAddress) const { return m_bActive && (nAddress & kPageMask) != m_nBase; }

int CPageSender::Place(unsigned long nAddress, const unsigned char* p, int n)
{
    const unsigned long base = nAddress & kPageMask;
    if (!m_bActive || base != m_nBase)
    {
        std::memset(m_aMarks, 0, sizeof m_aMarks);
        m_nBase = base;
        m_bActive = 1;
    }
    int offset = static_cast<int>(nAddress - base);
    int placed = 0;
    while (p && placed < n && offset < KAPRO_PAGE_SIZE)
    {
        m_aPage[offset] = p[placed++];
        m_aMarks[offset / 8] = static_cast<unsigned char>(m_aMarks[offset / 8] | (1 << (offset % 8)));
        ++offset;
    }
    return placed;
}

int CPageSender::BuildRecord()
{
    int first = -1;
    int last = -1;
    int count = 0;
    for (int i = 0; i < KAPRO_PAGE_SIZE; ++i)
        if (IsMarked(m_aMarks, i))
        {
            if (first < 0) first = i;
            last = i;
            ++count;
        }
    if (count == 0) return 0;

    unsigned char* p = m_aRecord;
    if (count == last - first + 1)
    {
        *p++ = KAPRO_RECORD_RUN;
        p = PutAddress(p, m_nBase + static_cast<unsigned long>(first));
        *p++ = static_cast<unsigned char>(count);
        std::memcpy(p, m_aPage + first, static_cast<size_t>(count));
        p += count;
    }
    else
    {
        *p++ = KAPRO_RECORD_GENERAL;
        p = PutAddress(p, m_nBase);
        std::memcpy(p, m_aMarks, sizeof m_aMarks);
        p += sizeof m_aMarks;
        for (int i = first; i <= last; ++i)
            if (IsMarked(m_aMarks, i)) *p++ = m_aPage[i];
    }
    const int length = static_cast<int>(p - m_aRecord);
    const unsigned short crc = KaproPageCrc(m_aRecord, length);
    *p++ = static_cast<unsigned char>(crc);
    *p++ = static_cast<unsigned char>(crc >> 8);
    return length + 2;
}

int CPageSender::SendPage(CMonitorScanner& scanner, CMonitorLink& link)
{
    const int length = BuildRecord();
    if (length == 0) return 0;
    if (scanner.ScanReply(link, m_aRecord, length, nullptr) <= 0) return -1;
    const char* reply = scanner.Reply();
    return reply[0] == '%' || std::strchr(reply, '*') ? 1 : 0;
}

int CPageSender::SendPageRepeated(CMonitorScanner& scanner, CMonitorLink& link, int nAttempts)
{
    int r = -1;
    for (int attempt = 0; attempt < nAttempts && r < 0; ++attempt) r = SendPage(scanner, link);
    if (r == 0) return KAPRO_LOAD_REFUSED;
    if (r < 0) return KAPRO_LOAD_UNANSWERED;
    Reset();
    return KAPRO_LOAD_OK;
}

namespace {

// Places one data record, sending each page that its bytes leave.
int LoadData(const _SRECORD& rec, CMonitorScanner& scanner, CMonitorLink& link, CPageSender& page, int bJudged);

// Sends the current page: judged, as SendPageRepeated; unjudged, once, and
// the page is forgotten whatever came back.
int FlushPage(CMonitorScanner& scanner, CMonitorLink& link, CPageSender& page, int bJudged)
{
    if (bJudged) return page.SendPageRepeated(scanner, link);
    page.SendPage(scanner, link);
    page.Reset();
    return KAPRO_LOAD_OK;
}

int LoadData(const _SRECORD& rec, CMonitorScanner& scanner, CMonitorLink& link, CPageSender& page, int bJudged)
{
    unsigned long address = rec.nAddress;
    int placed = 0;
    // At least once, so that a record without data still makes its page
    // the current one.
    do {
        if (page.NeedsSend(address))
        {
            const int r = FlushPage(scanner, link, page, bJudged);
            if (r != KAPRO_LOAD_OK) return r;
        }
        const int n = page.Place(address, rec.aData + placed, rec.nCount - placed);
        placed += n;
        address += static_cast<unsigned long>(n);
    } while (placed < rec.nCount);
    return KAPRO_LOAD_OK;
}

int Command(CMonitorScanner& scanner, CMonitorLink& link, const char* pCommand)
{
    return !pCommand || scanner.ScanReply(link, pCommand, nullptr) > 0;
}

}  // namespace

extern const _KAPRO_LOAD_STEPS g_KaproToolSteps = {KAPRO_CMD_LOAD_START, 1, KAPRO_CMD_LOAD_END, KAPRO_CMD_LOAD_RUN};

int KaproOpenImage(CSRecordFile& file, const char* pPath, _KAPRO_LOAD_FAULT* pFault)
{
    _KAPRO_LOAD_FAULT ignored;
    if (!pFault) pFault = &ignored;
    pFault->nLine = 0;
    pFault->nReason = SRECORD_REASON_NONE;
    if (file.Open(pPath) != SRECORD_OK) return KAPRO_LOAD_NOT_OPENED;
    const int checked = file.Check();
    if (checked == SRECORD_OK) return KAPRO_LOAD_OK;
    pFault->nLine = file.BadLine();
    pFault->nReason = file.BadReason();
    file.Close();
    return checked;
}

int KaproSendRecords(CSRecordFile& file, CMonitorScanner& scanner, CMonitorLink& link, CPageSender& page,
                     CLoadProgress* pProgress, int bPagesJudged, int* pEnded)
{
    *pEnded = 0;
    const long length = file.Length();
    const long step = length / 100 + 1;
    if (pProgress)
    {
        pProgress->SetRange(length);
        pProgress->SetPosition(0);
    }
    page.Reset();
    long total = 0;
    long shown = 0;
    _SRECORD rec;
    while (file.Next(&rec))
    {
        total += rec.nLineLength;
        if (total >= shown + step)
        {
            shown = total;
            if (pProgress) pProgress->SetPosition(total);
        }
        if (rec.cType == '2')
        {
            const int r = LoadData(rec, scanner, link, page, bPagesJudged);
            if (r != KAPRO_LOAD_OK) return r;
        }
        else if (rec.cType == '8')
        {
            // The last page goes before the end record, wherever that points.
            if (page.IsActive())
            {
                const int r = FlushPage(scanner, link, page, bPagesJudged);
                if (r != KAPRO_LOAD_OK) return r;
            }
            if (scanner.ScanReply(link, file.RawLine(), nullptr) > 0) *pEnded = 1;
        }
    }
    return KAPRO_LOAD_OK;
}

int KaproDownload(const _KAPRO_LOAD_STEPS& steps, CMonitorScanner& scanner, CMonitorLink& link, CPageSender& page,
                  const char* pPath, CLoadProgress* pProgress, _KAPRO_LOAD_FAULT* pFault)
{
    CSRecordFile file;  // closed on every way out
    const int opened = KaproOpenImage(file, pPath, pFault);
    if (opened != KAPRO_LOAD_OK) return opened;
    if (!Command(scanner, link, steps.pStart)) return KAPRO_LOAD_NO_ANSWER;
    int ended = 0;
    const int r = KaproSendRecords(file, scanner, link, page, pProgress, steps.bPagesJudged, &ended);
    if (r != KAPRO_LOAD_OK) return r;
    file.Close();
    if (!Command(scanner, link, steps.pEnd)) return KAPRO_LOAD_NO_ANSWER;
    if (!ended) return KAPRO_LOAD_NO_END;
    if (steps.pRun)
        link.Query(reinterpret_cast<const unsigned char*>(steps.pRun), static_cast<int>(std::strlen(steps.pRun)),
                   nullptr, 0, 0);
    return KAPRO_LOAD_OK;
}

int KaproDownloadImage(CMonitorScanner& scanner, CMonitorLink& link, CPageSender& page, const char* pPath,
                       CLoadProgress* pProgress, _KAPRO_LOAD_FAULT* pFault)
{
    return KaproDownload(g_KaproToolSteps, scanner, link, page, pPath, pProgress, pFault);
}

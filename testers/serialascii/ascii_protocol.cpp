// The serial ASCII line's vocabulary and checks: see ascii_protocol.h.
#include "testers/serialascii/ascii_protocol.h"

#include <cstdio>
#include <cstring>

namespace {

const int kLowestCode = 1, kHighestCode = 9, kDefaultCode = 4;
const long kCodeOneBaud = 300;
const long kCodeNineBaud = 57600;

// One row of the segment table: the code and its character.
struct Segment
{
    unsigned char nCode;
    char cChar;
};
// Codes 66 and DA stand twice: in one call the first occurrence becomes the
// earlier row's character, a second one the later row's.
const Segment kSegments[] = {
    {0x00, ' '}, {0x02, '-'}, {0x10, '_'}, {0x60, '1'}, {0xDA, '2'}, {0xF2, '3'}, {0x66, '4'}, {0xB6, '5'},
    {0xBE, '6'}, {0xE0, '7'}, {0xFE, '8'}, {0xF6, '9'}, {0xFC, '0'}, {0xEE, 'A'}, {0x3E, 'B'}, {0x9C, 'C'},
    {0x7A, 'D'}, {0x9E, 'E'}, {0x8E, 'F'}, {0xBC, 'G'}, {0x6E, 'H'}, {0x70, 'J'}, {0x1C, 'L'}, {0xEC, 'M'},
    {0xCE, 'P'}, {0x8C, 'U'}, {0x7C, 'V'}, {0x7E, 'W'}, {0x66, 'Y'}, {0xDA, 'Z'}, {0x76, 'y'}, {0x1A, 'c'},
    {0x2A, 'n'}, {0x3A, 'o'}, {0x0A, 'r'}, {0x1E, 't'}, {0x38, 'u'}, {0x20, 'i'}, {0x2E, 'h'}, {0x0C, 'l'},
};
const unsigned char kSegmentPoint = 0x01;

char g_EmptyName[1] = {0};

}  // namespace

long AsciiBaudOfCode(int nCode)
{
    if (nCode < kLowestCode || nCode > kHighestCode) nCode = kDefaultCode;
    if (nCode == kHighestCode) return kCodeNineBaud;
    return kCodeOneBaud << (nCode - 1);
}

int AsciiParityOfConfig(int nConfig)
{
    if (!(nConfig & ASCII_CONFIG_PARITY)) return ASCII_PARITY_NONE;
    return (nConfig & ASCII_CONFIG_EVEN) ? ASCII_PARITY_EVEN : ASCII_PARITY_ODD;
}

int AsciiHexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

unsigned char AsciiChecksum(const char* p, int n)
{
    unsigned int sum = 0;
    for (int i = 0; p && i < n; ++i) sum += static_cast<unsigned char>(p[i]);
    return static_cast<unsigned char>(sum & 0xFF);
}

int AsciiAppendCRC(CDynString* pCommand, int bChecksum, CDynString& sScratch)
{
    if (!bChecksum || !pCommand || !pCommand->GetString()) return 0;
    const int n = pCommand->GetLength();
    const unsigned char sum = AsciiChecksum(pCommand->GetString(), n > 0 ? n - 1 : 0);
    // "%2X" pads with a blank, which the language writes as "0".
    if (!sScratch.Format("%2X\r", sum)) return -3;
    sScratch.ReplaceChar(' ', '0', 0);
    return pCommand->Replace(ASCII_CR_TEXT, sScratch.GetString(), 0);
}

void AsciiReplaceSegments(CDynString* pText)
{
    if (!pText || !pText->GetString()) return;
    for (const Segment& row : kSegments)
    {
        char code[4], with[3] = {row.cChar, 0, 0};
        snprintf(code, sizeof code, "\\%02X", row.nCode);
        pText->Replace(code, with, 0);
        snprintf(code, sizeof code, "\\%02X", row.nCode | kSegmentPoint);
        with[1] = '.';
        pText->Replace(code, with, 0);
    }
}

char* AsciiProductName(CDynString& sWork, const char* pIdentification, char cLetter)
{
    if (!sWork.InitBuffer(pIdentification) || !sWork.GetString()) return g_EmptyName;
    char* star = sWork.FindChar(ASCII_LEAVE_CHAR, 0);
    if (star) *star = 0;
    char* p = sWork.FindCharReverse(cLetter, 0);
    if (p) return p;
    p = sWork.FindChar('/', 0);
    return p ? p + 1 : g_EmptyName;
}

int AsciiAppendRead(CDynString& sText, const unsigned char* p, int n)
{
    for (int i = 0; p && i < n; ++i)
        if (p[i] && !sText.Append(static_cast<char>(p[i]))) return 0;
    return 1;
}

void AsciiDropLeading(CDynString& sText, char c)
{
    char* p = sText.GetString();
    if (!p || *p != c) return;
    size_t n = 0;
    while (p[n] == c) ++n;
    memmove(p, p + n, strlen(p + n) + 1);
}

int AsciiStartAnswer(const unsigned char* p, int n)
{
    for (int i = 0; p && i < n; ++i)
    {
        if (p[i] == ASCII_ESC) return ASCII_START_LOOPBACK;
        if (p[i] == ASCII_READY) return ASCII_START_ANSWER;
    }
    return ASCII_START_NOTHING;
}

int CAsciiFrameReader::Start(int nExpected)
{
    m_nIndex = -1;
    m_nExpected = 0;
    if (nExpected < 1 || nExpected > ASCII_FRAME_SIZE) return 0;
    m_nExpected = nExpected;
    return 1;
}

int CAsciiFrameReader::Feed(const unsigned char* p, int n)
{
    if (m_nExpected < 1) return 0;
    for (int i = 0; p && i < n; ++i)
    {
        if (m_nIndex >= 0) m_cFrame[m_nIndex++] = p[i];
        if (p[i] == ASCII_FRAME_START) m_nIndex = 0;
        if (m_nIndex == m_nExpected) return 1;
    }
    return 0;
}

int AsciiTakeFileText(CDynString& sText, const char* pBytes, int nBytes)
{
    if (nBytes < 0 || (nBytes > 0 && !pBytes)) return 0;
    if (nBytes > 0 && memchr(pBytes, 0, static_cast<size_t>(nBytes))) return 0;
    if (!sText.InitBuffer(nBytes < 16 ? 16 : nBytes)) return 0;
    return nBytes == 0 ? 1 : sText.SetString(pBytes, nBytes);
}

namespace {
// Removes every character c; with cPrev not 0, only where it would follow
// cPrev (so CR LF loses its LF, and so does a pair that forms when one is
// folded: no CR LF is left).
void RemoveChars(CDynString& s, char c, char cPrev)
{
    char* p = s.GetString();
    if (!p) return;
    char* out = p;
    for (const char* in = p; *in; ++in)
    {
        if (*in == c && (cPrev == 0 || (out > p && out[-1] == cPrev))) continue;
        *out++ = *in;
    }
    *out = 0;
}
}  // namespace

void AsciiFoldLineEnds(CDynString& sText) { RemoveChars(sText, ASCII_LF, ASCII_CR); }

int AsciiHasDisallowed(const char* pText)
{
    return pText && (strchr(pText, ASCII_QUERY_CHAR) || strchr(pText, ASCII_LEAVE_CHAR));
}

void AsciiRemoveDisallowed(CDynString& sText)
{
    RemoveChars(sText, ASCII_QUERY_CHAR, 0);
    RemoveChars(sText, ASCII_LEAVE_CHAR, 0);
}

void AsciiRemoveLineFeeds(CDynString& sText) { RemoveChars(sText, ASCII_LF, 0); }

int AsciiUploadBody(const char* pText, const char* pLeads, const char* pFreeLeads, int* pLength)
{
    const char* end = pText ? strchr(pText, ASCII_STORE_CHAR) : nullptr;
    const int n = !pText ? 0 : end ? static_cast<int>(end - pText) : static_cast<int>(strlen(pText));
    if (pLength) *pLength = n;
    int records = 0, faulty = 0;
    for (int at = 0; at < n;)
    {
        const char* cr = static_cast<const char*>(memchr(pText + at, ASCII_CR, static_cast<size_t>(n - at)));
        const char lead = pText[at];
        // A line without a character (a blank line of the file) is nothing
        // outside a record: the unit ignores it, and so does the check.
        const bool blank = lead == ASCII_CR;
        if (!blank && lead && pLeads && strchr(pLeads, lead))
            ++records;
        else if (!blank && !(lead && pFreeLeads && strchr(pFreeLeads, lead)))
            faulty = 1;
        if (!cr)
        {
            faulty = 1;  // the last record has no CR: cut off
            break;
        }
        at = static_cast<int>(cr - pText) + 1;
    }
    if (records == 0) return ASCII_BODY_EMPTY;
    return faulty ? ASCII_BODY_FAULTY : ASCII_BODY_OK;
}

int AsciiScriptComplete(const char* pText) { return pText && strstr(pText, ASCII_SCRIPT_END) != nullptr; }

// The /T displays' shared protocol: see rask_protocol.h.
#include "testers/queld/rask/rask_protocol.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <algorithm>

namespace {

const char* const kSpeeds[RASK_SPEEDS] = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600"};
const long kDefaultBaud = 2400;
const int kCountWrap = 16;  // 16 digits are written as 00
const unsigned char kErrorBit = 0x10;
const unsigned char kNoResetBits = 0xF0;
const unsigned char kFull = 0xFF;

// One byte of the light: in filling 1, 3, 7 ... FF, in the dot phase 1, 2,
// 4 ... 80, then 0.  1 when the byte has run out (FF filled, or the dot left it).
int Step(unsigned char& b, int bDot)
{
    b = static_cast<unsigned char>(bDot ? b << 1 : (b << 1) | 1);
    return bDot ? b == 0 : b == kFull;
}

}  // namespace

const char* RaskSpeedText(int i) { return i >= 0 && i < RASK_SPEEDS ? kSpeeds[i] : nullptr; }

long RaskBaudOfCode(int nCode)
{
    if (nCode < 1 || nCode > RASK_SPEEDS) return kDefaultBaud;
    long n = 0;
    for (const char* p = kSpeeds[nCode - 1]; *p; ++p) n = n * 10 + (*p - '0');
    return n;
}

int RaskFileBytesOk(const char* pBytes, unsigned long n)
{
    return n <= RASK_FILE_MAX && (n == 0 || !memchr(pBytes, 0, n)) ? 1 : 0;
}

int RaskSystemCommand(CDynString& sCommand, int nCount, int nSpeed)
{
    char b[16];
    snprintf(b, sizeof b, "%%00%02X00%02X00\r", (nCount >= kCountWrap ? 0 : nCount) & 0xFF, nSpeed & 0xFF);
    return sCommand.InitBuffer(b);
}

int RaskFill(CDynString& sOut, const char* pText, const _RASK_FIELD* pFields, int nFields)
{
    const std::string text = pText ? pText : "";
    // Where each field goes in the text, found in the text alone.
    struct Place
    {
        size_t at, length;
        const char* value;
        bool operator<(const Place& o) const { return at < o.at; }
    };
    std::vector<Place> places;
    std::vector<bool> taken(text.size(), false);
    for (int f = 0; f < nFields; ++f)
    {
        const char* mark = pFields[f].pMark;
        if (!mark || !*mark) continue;
        size_t at = text.find(mark);
        while (at != std::string::npos && taken[at]) at = text.find(mark, at + 1);
        if (at == std::string::npos) continue;
        for (size_t i = at; i < at + strlen(mark); ++i) taken[i] = true;
        places.push_back({at, strlen(mark), pFields[f].pValue ? pFields[f].pValue : ""});
    }
    std::sort(places.begin(), places.end());
    std::string out;
    size_t from = 0;
    for (const Place& p : places)
    {
        out.append(text, from, p.at - from);
        out += p.value;
        from = p.at + p.length;
    }
    out.append(text, from, std::string::npos);
    return sOut.InitBuffer(out.c_str());
}

int RaskReplaceFirst(CDynString& sText, const char* pMark, const char* pValue)
{
    return sText.Replace(pMark, pValue ? pValue : "", 0) == 1;
}

int RaskReadStatus(const unsigned char* pAnswer, int nLength, _RASK_STATUS* pStatus)
{
    if (!pAnswer || nLength != RASK_STATUS_BYTES || !pStatus) return 0;
    const unsigned char s = pAnswer[0];
    pStatus->bError = (s & kErrorBit) != 0;
    pStatus->bReset = (s & kNoResetBits) == 0;
    pStatus->bInput1 = s & 0x01;
    pStatus->bInput2 = (s >> 1) & 0x01;
    pStatus->nCounter1 = pAnswer[1];
    pStatus->nCounter2 = pAnswer[2];
    return 1;
}

void RaskLightStart(_RASK_LIGHT* pLight)
{
    pLight->b[0] = 0x01;
    pLight->b[1] = pLight->b[2] = 0x00;
    pLight->bDot = 0;
}

void RaskLightAdvance(_RASK_LIGHT* pLight)
{
    unsigned char* b = pLight->b;
    const int bDot = pLight->bDot;
    // The first byte that still runs moves on; when it runs out the next
    // one starts (in the same step), and after the third the phase changes.
    const unsigned char kDone = bDot ? 0x00 : kFull;
    int i = b[0] != kDone ? 0 : (b[1] != kDone ? 1 : 2);
    if (!Step(b[i], bDot)) return;
    if (i < 2)
    {
        b[i + 1] = 0x01;
        return;
    }
    b[0] = 0x01;
    if (!bDot) b[1] = b[2] = 0x00;
    pLight->bDot = !bDot;
}

int RaskTextCharAllowed(unsigned char c) { return c >= 0x20 && c != 0x7F && c != RASK_FRAME_END; }

// The QUELD ASCII status answer: see queld_status.h.
#include "testers/queld/common/queld_status.h"

#include <cstdio>
#include <cstring>

namespace {

const char kError[] = "Err";
const int kAfterMark = 5;  // characters that must follow the "!"
const int kCut = 8;        // "!" AA s CCCC
const int kStatusAt = 3;
const int kCountersAt = 4;
const int kResetFree = 0x04;

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int QueldReadStatus(const char* pAnswer, _QUELD_STATUS* pStatus)
{
    if (!pAnswer) return QUELD_STATUS_NONE;
    const char* p = strpbrk(pAnswer, "?!");
    if (!p) return QUELD_STATUS_NONE;
    if (*p == '?') return QUELD_STATUS_ERROR;
    if (strnlen(p + 1, kAfterMark) < static_cast<size_t>(kAfterMark) || !strchr(p + 1, '\r')) return QUELD_STATUS_NONE;
    const int n = static_cast<int>(strnlen(p, kCut));
    const unsigned char s = static_cast<unsigned char>(p[kStatusAt]);
    unsigned int v = 0;
    for (int i = kCountersAt; i < n && HexValue(p[i]) >= 0; ++i) v = v * 16 + HexValue(p[i]);
    pStatus->bInputS1 = (s & 0x01) != 0;
    pStatus->bInputS2 = (s & 0x02) != 0;
    pStatus->bReset = (s & kResetFree) == 0;
    pStatus->nCounterS1 = (v >> 8) & 0xFF;
    pStatus->nCounterS2 = v & 0xFF;
    return QUELD_STATUS_READ;
}

CQueldStatusFields::CQueldStatusFields() : m_nResets(0)
{
    for (int i = 0; i < FIELDS; ++i) strcpy(m_szText[i], "-");
}

int CQueldStatusFields::Take(const char* pAnswer)
{
    _QUELD_STATUS s;
    const int kind = QueldReadStatus(pAnswer, &s);
    if (kind == QUELD_STATUS_NONE) return 0;
    if (kind == QUELD_STATUS_ERROR)
    {
        for (int i = 0; i < FIELDS; ++i) strcpy(m_szText[i], kError);
        return 1;
    }
    if (s.bReset) ++m_nResets;
    snprintf(m_szText[COUNTER_S1], sizeof m_szText[0], "%u", s.nCounterS1);
    snprintf(m_szText[COUNTER_S2], sizeof m_szText[0], "%u", s.nCounterS2);
    strcpy(m_szText[INPUT_S1], s.bInputS1 ? "1" : "0");
    strcpy(m_szText[INPUT_S2], s.bInputS2 ? "1" : "0");
    snprintf(m_szText[RESETS], sizeof m_szText[0], "%u", m_nResets);
    return 1;
}

const char* CQueldStatusFields::Text(int nField) const
{
    return nField >= 0 && nField < FIELDS ? m_szText[nField] : "";
}

#include "testers/kapro/monitor/monitor_text.h"

#include <cstdio>
#include <cstring>

const char* const KAPRO_BANNER_WORDS[4] = {"Kovrix", "Marhold", "VELTO-01", "System ready"};

namespace {

const char kSerialKey[] = ";sn=";
const char* const kDayNames[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
// Characters that must stand from the clock markers on (the marker
// included), as the unit's firmware has always been read.
const size_t kDateChars = 11;
const size_t kTimeChars = 10;

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The decimal value of n digits, each its code minus that of "0", unchecked.
unsigned short Digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return static_cast<unsigned short>(v);
}

}  // namespace

void CRawText::Clear()
{
    m_nLength = 0;
    m_szText[0] = 0;
}

void CRawText::Append(const unsigned char* p, int n)
{
    if (!p) return;
    for (int i = 0; i < n; ++i)
    {
        if (p[i] == 0) continue;
        if (m_nLength >= RAW_TEXT_MAX)
        {
            // Keep the newer half: the words that are still to come are
            // looked for at the end.
            const int keep = RAW_TEXT_MAX / 2;
            std::memmove(m_szText, m_szText + m_nLength - keep, static_cast<size_t>(keep));
            m_nLength = keep;
        }
        m_szText[m_nLength++] = static_cast<char>(p[i]);
    }
    m_szText[m_nLength] = 0;
}

int KaproBannerComplete(const char* pText)
{
    if (!pText) return 0;
    for (const char* word : KAPRO_BANNER_WORDS)
        if (!std::strstr(pText, word)) return 0;
    return 1;
}

int KaproIdentComplete(const char* pText)
{
    if (!pText || !std::strstr(pText, "VELTO-01") || !std::strstr(pText, "Kovrix")) return 0;
    const char* sn = std::strstr(pText, kSerialKey);
    return sn && std::strchr(sn + sizeof kSerialKey - 1, ';') ? 1 : 0;
}

int KaproIdentValue(const char* pInfo, const char* pKey, CDynString& sOut)
{
    const char* p = pInfo && pKey && *pKey ? std::strstr(pInfo, pKey) : nullptr;
    if (!p)
    {
        sOut.InitBuffer("???");
        return 0;
    }
    p += std::strlen(pKey);
    const char* end = std::strchr(p, ';');
    const int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    if (!sOut.SetString(p, n)) sOut.InitBuffer("");
    sOut.Trim();
    return 1;
}

int KaproReadSwitch(const char* pReply, int* pSwitch)
{
    if (!pReply || pReply[0] != '=') return 0;
    // Each position is read only when the ones before it are not the end.
    if (!pReply[1] || !pReply[2] || pReply[3] != '\r' || pReply[4] != '\n') return 0;
    unsigned long v = 0;
    for (const char* p = pReply + 1; HexValue(*p) >= 0; ++p) v = (v << 4) | static_cast<unsigned long>(HexValue(*p));
    v &= 0xFF;
    const int s = static_cast<int>(((v >> 4) & 1) << 3 | ((v >> 5) & 1) << 2 | ((v >> 6) & 1) << 1 | ((v >> 7) & 1));
    if (pSwitch) *pSwitch = s;
    return 1;
}

int KaproReadClock(const char* pReply, _KAPRO_CLOCK* pClock)
{
    if (!pReply || !pClock) return KAPRO_CLOCK_NO_DATE;
    const char* d = std::strstr(pReply, "d:");
    if (!d || std::strlen(d) < kDateChars) return KAPRO_CLOCK_NO_DATE;
    pClock->nYear = Digits(d + 2, 4);
    pClock->nMonth = Digits(d + 6, 2);
    pClock->nDay = Digits(d + 8, 2);
    const char* t = std::strstr(pReply, "t:");
    if (!t || std::strlen(t) < kTimeChars) return KAPRO_CLOCK_NO_TIME;
    pClock->nHour = Digits(t + 2, 2);
    pClock->nMinute = Digits(t + 4, 2);
    pClock->nSecond = Digits(t + 6, 2);
    pClock->nWeekDay = Digits(t + 8, 2);
    return KAPRO_CLOCK_OK;
}

void KaproClockText(const _KAPRO_CLOCK& clock, const char* pUnknownDay, CDynString& sOut)
{
    const char* day = clock.nWeekDay < 7 ? kDayNames[clock.nWeekDay] : (pUnknownDay ? pUnknownDay : "");
    char text[64];
    std::snprintf(text, sizeof text, "%02d. %02d. %04d - %02d:%02d:%02d (%s)", clock.nDay, clock.nMonth, clock.nYear,
                  clock.nHour, clock.nMinute, clock.nSecond, day);
    sOut.InitBuffer(text);
}

void KaproClockCommand(const _KAPRO_CLOCK& clock, CDynString& sOut)
{
    char text[64];
    std::snprintf(text, sizeof text, "G%04d%02d%02d,%02d%02d%02d%02d:FF0040\n", clock.nYear, clock.nMonth, clock.nDay,
                  clock.nHour, clock.nMinute, clock.nSecond, clock.nWeekDay);
    sOut.InitBuffer(text);
}

void KaproSubstitute(CDynString& sOut, const char* pText, const char* pMarker, const char* const* pValues, int nValues)
{
    // Built apart, so that pText may be sOut's own text.
    CDynString result(64);
    int ok = result.InitBuffer("");
    const char* rest = pText ? pText : "";
    const size_t markerLength = pMarker ? std::strlen(pMarker) : 0;
    for (int i = 0; ok && markerLength && i < nValues; ++i)
    {
        const char* mark = std::strstr(rest, pMarker);
        if (!mark) break;
        CDynString before(16);
        ok = before.SetString(rest, static_cast<int>(mark - rest)) && result.Append(before.GetString()) &&
             result.Append(pValues && pValues[i] ? pValues[i] : "");
        rest = mark + markerLength;
    }
    ok = ok && result.Append(rest);
    sOut.InitBuffer(ok ? result.GetString() : "");
}

void KaproReplaceFirst(CDynString& sOut, const char* pText, const char* pMarker, const char* pValue)
{
    KaproSubstitute(sOut, pText, pMarker, &pValue, 1);
}

void KaproReplaceNumber(CDynString& sOut, const char* pText, long nValue)
{
    char number[24];
    std::snprintf(number, sizeof number, "%ld", nValue);
    KaproReplaceFirst(sOut, pText, "%d", number);
}

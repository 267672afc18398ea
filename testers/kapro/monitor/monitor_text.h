// The readers of what the KAPRO and VELTO monitors answer, and the texts the
// tests build from it: the boot banner and the identification fields, the
// address switch, the real-time clock, and literal substitution into
// language texts.
//
// Platform-neutral; built natively too.
#pragma once

#include "testers/kapro/monitor/monitor_api.h"
#include "testers/kapro/monitor/monitor_commands.h"
#include "window/dynstring/dynstring.h"

// The four words that only a unit's boot banner carries, and what the
// identification reply has when it is whole.
extern KAPRO_MONITOR_API const char* const KAPRO_BANNER_WORDS[4];  // "Kovrix", "Marhold", "VELTO-01", "System ready"

// Raw text read from the line (the boot banner, the identification frame
// read as bytes).  NUL bytes are dropped: noise, a reply's byte 5 or its
// checksum may be 0, and a text cut there would hide what follows.  The
// text is bounded: when it would pass RAW_TEXT_MAX characters, its older
// half goes.
class KAPRO_MONITOR_API CRawText
{
public:
    enum
    {
        RAW_TEXT_MAX = 4096
    };
    CRawText() { Clear(); }
    void Clear();
    void Append(const unsigned char* p, int n);
    const char* Text() const { return m_szText; }
    int Length() const { return m_nLength; }

private:
    char m_szText[RAW_TEXT_MAX + 1];
    int m_nLength;
};

// 1 when all four banner words occur in the text (anywhere, any order).
KAPRO_MONITOR_API int KaproBannerComplete(const char* pText);
// 1 when the identification is in: "VELTO-01", "Kovrix" and ";sn=" with a
// ";" somewhere after it.
KAPRO_MONITOR_API int KaproIdentComplete(const char* pText);
// The value of key ("board=", "sn=" ...) in the identification text: after
// the key's first occurrence, up to the next ";", blanks around it removed;
// "???" when the key does not occur.  1 found, 0 not (sOut is "???").
KAPRO_MONITOR_API int KaproIdentValue(const char* pInfo, const char* pKey, CDynString& sOut);

// The address switch from the reply to "R003002,01\n": "=" at 0, CR at 3,
// LF at 4; the hex number from position 1; the switch is the upper half of
// its low byte with the bit order reversed.  1 with *pSwitch, 0 a reply of
// another form.
KAPRO_MONITOR_API int KaproReadSwitch(const char* pReply, int* pSwitch);

// The unit's clock as "T:RTC\n" answers it: "d:" YYYYMMDD, "t:" HHMMSSWW.
struct _KAPRO_CLOCK
{
    unsigned short nYear, nMonth, nDay;
    unsigned short nHour, nMinute, nSecond, nWeekDay;  // 0 Sunday .. 6 Saturday
};
enum
{
    KAPRO_CLOCK_OK = 1,
    KAPRO_CLOCK_NO_DATE = -2,  // "d:" missing or fewer than 11 characters from it on
    KAPRO_CLOCK_NO_TIME = -3,  // "t:" missing or fewer than 10 characters from it on
};
KAPRO_MONITOR_API int KaproReadClock(const char* pReply, _KAPRO_CLOCK* pClock);
// "%02d. %02d. %04d - %02d:%02d:%02d (%s)"; a week day outside 0..6 shows
// pUnknownDay.
KAPRO_MONITOR_API void KaproClockText(const _KAPRO_CLOCK& clock, const char* pUnknownDay, CDynString& sOut);
// The BIOS call that sets the clock (FF0040); all digits 0 resets it.
KAPRO_MONITOR_API void KaproClockCommand(const _KAPRO_CLOCK& clock, CDynString& sOut);

// sOut := pText with its first pMarker ("%d", "%s") replaced by pValue,
// literally: nothing else of the text is read as a format.  The text
// unchanged when it has no marker.  pText may be sOut's own text.
KAPRO_MONITOR_API void KaproReplaceFirst(CDynString& sOut, const char* pText, const char* pMarker, const char* pValue);
// The same for the first nValues markers in turn: each is looked for in the
// text that follows the one before, never in a value put in.
KAPRO_MONITOR_API void KaproSubstitute(CDynString& sOut, const char* pText, const char* pMarker,
                                       const char* const* pValues, int nValues);
// The same with a number in decimal for the marker "%d".
KAPRO_MONITOR_API void KaproReplaceNumber(CDynString& sOut, const char* pText, long nValue);

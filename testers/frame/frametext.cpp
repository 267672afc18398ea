#include "testers/frame/frametext.h"

#include <climits>
#include <cstring>

int FrameSubstitute(CDynString& sOut, const char* pText, const char* pValue)
{
    // Built apart, so that either text may live in sOut itself.
    CDynString sResult(16);
    if (!sResult.GetString()) return 0;
    if (pText)
    {
        const char* pMark = strstr(pText, "%s");
        int ok;
        if (!pMark)
            ok = sResult.Append(pText);
        else
            ok = sResult.SetString(pText, static_cast<int>(pMark - pText)) && sResult.Append(pValue ? pValue : "") &&
                 sResult.Append(pMark + 2);
        if (!ok)
        {
            sOut.InitBuffer(16);
            return 0;
        }
    }
    return sOut.InitBuffer(sResult.GetString());
}

int FrameIsPlainFileName(const char* pName)
{
    if (!pName || !*pName) return 0;
    if (strcmp(pName, ".") == 0 || strcmp(pName, "..") == 0) return 0;
    for (const char* p = pName; *p; ++p)
    {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\\' || c == '/' || c == ':' || c < 0x20) return 0;
    }
    return 1;
}

long long FrameReadDecimal(const char* pText)
{
    if (!pText) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pText);
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        v = v * 10 + (*p - '0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            v = static_cast<long long>(INT_MAX) + 1;  // stays clamped, never overflows
    }
    if (negative) return v > static_cast<long long>(INT_MAX) + 1 ? INT_MIN : -v;
    return v > INT_MAX ? INT_MAX : v;
}

int FrameEqualNoCase(const char* pA, const char* pB)
{
    if (!pA || !pB) return 0;
    for (;; ++pA, ++pB)
    {
        const unsigned char a = FrameToUpper(static_cast<unsigned char>(*pA));
        const unsigned char b = FrameToUpper(static_cast<unsigned char>(*pB));
        if (a != b) return 0;
        if (*pA == '\0') return 1;
    }
}

unsigned char FrameCp1250ToUpper(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    // Most accented small letters lie 0x20 above their capitals (0xE0..0xFE,
    // but the division sign 0xF7); the others are paired one by one.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    static const unsigned char kPairs[][2] = {
        {0x9A, 0x8A},  // š Š
        {0x9C, 0x8C},  // ś Ś
        {0x9D, 0x8D},  // ť Ť
        {0x9E, 0x8E},  // ž Ž
        {0x9F, 0x8F},  // ź Ź
        {0xB3, 0xA3},  // ł Ł
        {0xB9, 0xA5},  // ą Ą
        {0xBA, 0xAA},  // ş Ş
        {0xBE, 0xBC},  // ľ Ľ
        {0xBF, 0xAF},  // ż Ż
    };
    for (const auto& pair : kPairs)
        if (c == pair[0]) return pair[1];
    return c;
}

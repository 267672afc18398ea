#include "testers/frame/frametext.h"

#include <cctype>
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
        int a = toupper(static_cast<unsigned char>(*pA));
        int b = toupper(static_cast<unsigned char>(*pB));
        if (a != b) return 0;
        if (*pA == '\0') return 1;
    }
}

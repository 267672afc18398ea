#include "testers/ostra/ostra_answer.h"

#include <cstring>

int OstraJudgeAnswer(int nLength, const unsigned char* pAnswer)
{
    if (nLength < 6 || pAnswer == nullptr) return 0;
    return pAnswer[2] == OSTRA_ACK ? 1 : -1;
}

int OstraAnswerDataCount(int nLength, const unsigned char* pAnswer)
{
    if (nLength < 6 || pAnswer == nullptr) return 0;
    const int nDelivered = nLength - 6;  // header and CRC are not data
    const int nCount = pAnswer[3];
    return nCount < nDelivered ? nCount : nDelivered;
}

int OstraReadHandle(int nLength, const unsigned char* pAnswer, unsigned int* pHandle)
{
    if (pHandle == nullptr || OstraAnswerDataCount(nLength, pAnswer) < 4) return 0;
    const unsigned char* d = pAnswer + 4;
    const unsigned int nHandle = static_cast<unsigned int>(d[0]) | (static_cast<unsigned int>(d[1]) << 8) |
                                 (static_cast<unsigned int>(d[2]) << 16) | (static_cast<unsigned int>(d[3]) << 24);
    if (nHandle == 0) return 0;
    *pHandle = nHandle;
    return 1;
}

void OstraParseAddress(const char* pText, unsigned char pAddress[4])
{
    const char* p = pText != nullptr ? pText : "";
    for (int i = 0; i < 4; ++i)
    {
        unsigned int nValue = 0;
        while (*p >= '0' && *p <= '9')
        {
            nValue = nValue * 10 + static_cast<unsigned int>(*p - '0');
            nValue &= 0xFFFF;  // only the low 8 bits are sent; keep it bounded
            ++p;
        }
        pAddress[i] = static_cast<unsigned char>(nValue & 0xFF);
        if (*p != '\0') ++p;  // the separator
    }
}

int OstraParseMouseReport(int nLength, const unsigned char* pAnswer, int* pDx, int* pDy)
{
    if (OstraJudgeAnswer(nLength, pAnswer) != 1) return OSTRA_MOUSE_OTHER;
    const int nCount = OstraAnswerDataCount(nLength, pAnswer);
    const unsigned char* d = pAnswer + 4;
    if (pAnswer[3] == 8 && nCount == 8)
    {
        unsigned int x = d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<unsigned int>(d[3]) << 24);
        unsigned int y = d[4] | (d[5] << 8) | (d[6] << 16) | (static_cast<unsigned int>(d[7]) << 24);
        int sx, sy;
        std::memcpy(&sx, &x, sizeof sx);
        std::memcpy(&sy, &y, sizeof sy);
        if (pDx) *pDx = sx;
        if (pDy) *pDy = sy;
        return OSTRA_MOUSE_MOVE;
    }
    if (pAnswer[3] == 1 && nCount == 1 && d[0] == 1) return OSTRA_MOUSE_CLICK;
    return OSTRA_MOUSE_OTHER;
}

void OstraMoveCursor(int* pX, int* pY, int nDx, int nDy, int nWidth, int nHeight)
{
    // In 64 bits: a report of +-2^31 must not overflow the position.
    long long x = static_cast<long long>(*pX) + nDx;
    long long y = static_cast<long long>(*pY) + nDy;
    if (x < 11) x = 11;
    if (y < 60) y = 60;
    if (x > nWidth - 11) x = nWidth - 11;
    if (y > nHeight - 60) y = nHeight - 60;
    *pX = static_cast<int>(x);
    *pY = static_cast<int>(y);
}

int OstraMouseRegion(int x, int y)
{
    if (x > 40 && x < 100 && y > 40 && y < 100) return 1;
    if (x > 340 && x < 400 && y > 200 && y < 260) return 2;
    return 0;
}

unsigned char OstraMultiplexerSetting(const int pChoice[4])
{
    unsigned int nSetting = 0;
    for (int k = 0; k < 4; ++k)
    {
        if (pChoice[k] == 1)
            nSetting |= 1u << k;
        else if (pChoice[k] == 2)
            nSetting |= (1u << k) | (1u << (k + 4));
    }
    return static_cast<unsigned char>(nSetting);
}

char* OstraReplaceFirst(char* pOut, int nOut, const char* pText, const char* pMarker, const char* pValue)
{
    if (pOut == nullptr || nOut < 1) return pOut;
    pOut[0] = '\0';
    if (pText == nullptr) return pOut;
    const char* pHit = (pMarker != nullptr && *pMarker != '\0') ? std::strstr(pText, pMarker) : nullptr;
    int n = 0;
    auto put = [&](const char* s, size_t len) {
        for (size_t i = 0; i < len && n < nOut - 1; ++i) pOut[n++] = s[i];
    };
    if (pHit == nullptr)
        put(pText, std::strlen(pText));
    else
    {
        put(pText, static_cast<size_t>(pHit - pText));
        if (pValue != nullptr) put(pValue, std::strlen(pValue));
        const char* pRest = pHit + std::strlen(pMarker);
        put(pRest, std::strlen(pRest));
    }
    pOut[n] = '\0';
    return pOut;
}

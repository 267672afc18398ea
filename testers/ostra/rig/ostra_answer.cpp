#include "testers/ostra/rig/ostra_answer.h"

#include <cstring>

namespace {

// Data bytes of the unit's own mouse reports.
const int kMoveBytes = 8;  // dx, dy
const int kClickBytes = 1;
const unsigned char kClick = 1;

// The cursor's margins in the mouse dialog.
const int kMarginX = 11, kMarginY = 60;

unsigned int Le32(const unsigned char* d)
{
    return static_cast<unsigned int>(d[0]) | (static_cast<unsigned int>(d[1]) << 8) |
           (static_cast<unsigned int>(d[2]) << 16) | (static_cast<unsigned int>(d[3]) << 24);
}

}  // namespace

int OstraJudgeAnswer(int nLength, const unsigned char* pAnswer)
{
    if (nLength < OSTRA_ANSWER_OVERHEAD || pAnswer == nullptr) return 0;
    return pAnswer[OSTRA_ANSWER_STATUS] == OSTRA_ACK ? 1 : -1;
}

int OstraAnswerDataCount(int nLength, const unsigned char* pAnswer)
{
    if (nLength < OSTRA_ANSWER_OVERHEAD || pAnswer == nullptr) return 0;
    const int nDelivered = nLength - OSTRA_ANSWER_OVERHEAD;
    const int nCount = pAnswer[OSTRA_ANSWER_COUNT];
    return nCount < nDelivered ? nCount : nDelivered;
}

int OstraReadHandle(int nLength, const unsigned char* pAnswer, unsigned int* pHandle)
{
    if (pHandle == nullptr || OstraAnswerDataCount(nLength, pAnswer) < 4) return 0;
    const unsigned int nHandle = Le32(pAnswer + OSTRA_ANSWER_DATA);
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
    const unsigned char* d = pAnswer + OSTRA_ANSWER_DATA;
    if (pAnswer[OSTRA_ANSWER_COUNT] == kMoveBytes && nCount == kMoveBytes)
    {
        const unsigned int x = Le32(d), y = Le32(d + 4);
        int sx, sy;
        std::memcpy(&sx, &x, sizeof sx);
        std::memcpy(&sy, &y, sizeof sy);
        if (pDx) *pDx = sx;
        if (pDy) *pDy = sy;
        return OSTRA_MOUSE_MOVE;
    }
    if (pAnswer[OSTRA_ANSWER_COUNT] == kClickBytes && nCount == kClickBytes && d[0] == kClick) return OSTRA_MOUSE_CLICK;
    return OSTRA_MOUSE_OTHER;
}

void OstraMoveCursor(int* pX, int* pY, int nDx, int nDy, int nWidth, int nHeight)
{
    // In 64 bits: a report of +-2^31 must not overflow the position.
    long long x = static_cast<long long>(*pX) + nDx;
    long long y = static_cast<long long>(*pY) + nDy;
    if (x < kMarginX) x = kMarginX;
    if (y < kMarginY) y = kMarginY;
    if (x > nWidth - kMarginX) x = nWidth - kMarginX;
    if (y > nHeight - kMarginY) y = nHeight - kMarginY;
    *pX = static_cast<int>(x);
    *pY = static_cast<int>(y);
}

int OstraMouseRegion(int x, int y)
{
    for (int i = 0; i < 2; ++i)
    {
        const _OSTRA_SQUARE& q = kOstraMouseSquares[i];
        if (x > q.nLeft && x < q.nRight && y > q.nTop && y < q.nBottom) return i + 1;
    }
    return 0;
}

unsigned char OstraMultiplexerSetting(const int pChoice[OSTRA_MUX_OUTPUTS])
{
    unsigned int nSetting = 0;
    for (int k = 0; k < OSTRA_MUX_OUTPUTS; ++k)
    {
        if (pChoice[k] == OSTRA_MUX_LEFT)
            nSetting |= 1u << k;
        else if (pChoice[k] == OSTRA_MUX_RIGHT)
            nSetting |= (1u << k) | (1u << (k + OSTRA_MUX_OUTPUTS));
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

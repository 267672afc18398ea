#include "testers/helda/common/unit_answer.h"

#include <cstdio>
#include <cstring>

namespace {

unsigned long Le32(const unsigned char* p)
{
    return static_cast<unsigned long>(p[0]) | static_cast<unsigned long>(p[1]) << 8 |
           static_cast<unsigned long>(p[2]) << 16 | static_cast<unsigned long>(p[3]) << 24;
}

float LeFloat(const unsigned char* p)
{
    float f;
    std::memcpy(&f, p, 4);  // the station and the units are little-endian
    return f;
}

const unsigned long kInnerTimeFlag = 0x80000000UL;

}  // namespace

size_t IdentProductName(const unsigned char* pData, int nLength, char* pOut, size_t nOut)
{
    if (pOut == nullptr || nOut == 0) return 0;
    pOut[0] = '\0';
    if (pData == nullptr || nLength < 1) return 0;
    size_t n = pData[0];
    const size_t nHeld = nLength > IDENT_NAME_AT ? static_cast<size_t>(nLength - IDENT_NAME_AT) : 0;
    if (n > nHeld) n = nHeld;
    if (n > nOut - 1) n = nOut - 1;
    size_t i = 0;
    for (; i < n && pData[IDENT_NAME_AT + i] != 0; ++i) pOut[i] = static_cast<char>(pData[IDENT_NAME_AT + i]);
    pOut[i] = '\0';
    return i;
}

int ReadHeldaMeasure(const unsigned char* pData, int nLength, float* pTemperature, float* pSecond)
{
    if (pData == nullptr || nLength != HELDA_MEASURE_SIZE) return 0;
    if (pTemperature) *pTemperature = LeFloat(pData);
    if (pSecond) *pSecond = LeFloat(pData + 4);
    return 1;
}

int ReadZableCounters(const unsigned char* pData, int nLength, _ZABLE_COUNTERS* pOut)
{
    if (pData == nullptr || pOut == nullptr || nLength != ZABLE_COUNTER_SIZE) return 0;
    pOut->nSupply = static_cast<unsigned short>(pData[0] | pData[1] << 8);
    pOut->nInnerTime = Le32(pData + 2);
    for (int i = 0; i < 4; ++i)
    {
        pOut->aCount[i] = Le32(pData + 6 + 4 * i);
        pOut->aLastPulse[i] = Le32(pData + 22 + 4 * i);
    }
    return 1;
}

void FormatZableCounters(const _ZABLE_COUNTERS& c, unsigned char nQuadrature, char t[ZABLE_FIELDS][ZABLE_FIELD_TEXT])
{
    std::snprintf(t[ZABLE_FIELD_SUPPLY], ZABLE_FIELD_TEXT, "%2.2f V", c.nSupply * 0.001);
    std::snprintf(t[ZABLE_FIELD_INNER_TIME], ZABLE_FIELD_TEXT, "%lu ms (%s)", c.nInnerTime & ~kInnerTimeFlag,
                  (c.nInnerTime & kInnerTimeFlag) ? "ano" : "ne");
    for (int i = 0; i < 4; ++i)
    {
        // A quadrature pair counts both ways: its first input is signed.
        const bool bSigned = (i == 0 && (nQuadrature & 1)) || (i == 2 && (nQuadrature & 2));
        if (bSigned)
            std::snprintf(t[ZABLE_FIELD_I0 + i], ZABLE_FIELD_TEXT, "%ld [%lu ms]",
                          static_cast<long>(static_cast<int>(static_cast<unsigned int>(c.aCount[i]))), c.aLastPulse[i]);
        else
            std::snprintf(t[ZABLE_FIELD_I0 + i], ZABLE_FIELD_TEXT, "%lu [%lu ms]", c.aCount[i], c.aLastPulse[i]);
    }
}

void FormatHeldaTemperature(float fTemperature, char* pOut, size_t nOut)
{
    std::snprintf(pOut, nOut, "%3.2f °C", static_cast<double>(fTemperature));
}

void SpreadZableCounters(const _ZABLE_COUNTERS& c, unsigned short* pSupply, unsigned long* pInnerTime,
                         unsigned long* pI0, unsigned long* pI1, unsigned long* pI2, unsigned long* pI3,
                         unsigned long* pT0, unsigned long* pT1, unsigned long* pT2, unsigned long* pT3)
{
    if (pSupply) *pSupply = c.nSupply;
    if (pInnerTime) *pInnerTime = c.nInnerTime;
    unsigned long* const counts[4] = {pI0, pI1, pI2, pI3};
    unsigned long* const times[4] = {pT0, pT1, pT2, pT3};
    for (int i = 0; i < 4; ++i)
    {
        if (counts[i]) *counts[i] = c.aCount[i];
        if (times[i]) *times[i] = c.aLastPulse[i];
    }
}

#include "testers/helda/common/unit_config.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct SpeedRow
{
    unsigned char code;
    long baud;
};
const SpeedRow kSpeeds[] = {{1, 1200}, {2, 2400}, {4, 4800}, {9, 9600}, {19, 19200}, {38, 38400}};

// Factory nibble of alter byte 8 to the speed code.
struct NibbleRow
{
    unsigned char nibble;
    unsigned char code;
};
const NibbleRow kFactorySpeeds[] = {{4, 1}, {5, 2}, {6, 4}, {7, 9}, {8, 19}};

const unsigned char kDefaultLine[6] = {1, 10, 38, 2, 600 & 0xFF, 600 >> 8};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

long SpeedCodeBaud(unsigned char nCode, long nOther)
{
    for (const SpeedRow& r : kSpeeds)
        if (r.code == nCode) return r.baud;
    return nOther;
}

int IsSpeedCode(unsigned char nCode) { return SpeedCodeBaud(nCode, 0) != 0; }

const char* ParityText(unsigned char nParity)
{
    switch (nParity)
    {
        case 0: return "žádná (NO)";
        case 1: return "lichá (ODD)";
        case 2: return "sudá (EVEN)";
        default: return nullptr;
    }
}

unsigned char ZableCheckByte(const unsigned char* p)
{
    unsigned s = 0;
    for (int i = 0; i < ZABLE_CONFIG_WRITE; ++i) s += p[i];
    return static_cast<unsigned char>(s);
}

int ZableShownConfig(unsigned char* p)
{
    if (p[CONFIG_SPEED] != 0 && p[ZABLE_CONFIG_WRITE] == ZableCheckByte(p)) return 0;
    std::memcpy(p, kDefaultLine, sizeof kDefaultLine);
    return 1;
}

void FactoryLine(const unsigned char* pAlter, unsigned char* pBlock)
{
    unsigned char code = 38;
    for (const NibbleRow& r : kFactorySpeeds)
        if (r.nibble == pAlter[8] >> 4) code = r.code;
    pBlock[CONFIG_SPEED] = code;
    const unsigned bits = pAlter[10] >> 5;
    pBlock[CONFIG_PARITY] = bits == 4 ? 2 : bits == 5 ? 1 : 0;
    pBlock[CONFIG_ADDRESS] = pAlter[15];
    pBlock[CONFIG_DELAY] = pAlter[16];
}

int ParseStrictFloat(const char* pText, float* pValue)
{
    if (pText == nullptr || *pText == '\0') return 0;
    char* pEnd = nullptr;
    const double d = std::strtod(pText, &pEnd);
    if (pEnd == pText || *pEnd != '\0') return 0;
    if (pValue) *pValue = static_cast<float>(d);
    return 1;
}

int ParseBoundedUnsigned(const char* pText, unsigned long nMax, unsigned long* pValue)
{
    if (pText == nullptr || *pText < '0' || *pText > '9') return 0;
    errno = 0;
    char* pEnd = nullptr;
    const unsigned long n = std::strtoul(pText, &pEnd, 10);
    if (*pEnd != '\0' || errno == ERANGE || n > nMax) return 0;
    if (pValue) *pValue = n;
    return 1;
}

int NextSeriesAddress(unsigned char* pAddress)
{
    *pAddress = static_cast<unsigned char>(*pAddress + 1);
    if (*pAddress <= SERIES_MAX_ADDRESS) return 1;
    *pAddress = 1;
    return 0;
}

int ReadSerialNumber(const unsigned char* p)
{
    int i = 0;
    while (i < 8 && IsBlank(static_cast<char>(p[i]))) ++i;
    bool bNegative = false;
    if (i < 8 && (p[i] == '+' || p[i] == '-')) bNegative = p[i++] == '-';
    long n = 0;
    for (; i < 8 && p[i] >= '0' && p[i] <= '9'; ++i) n = n * 10 + (p[i] - '0');
    return static_cast<int>(bNegative ? -n : n);
}

void ReadModuleType(const unsigned char* pField, char* pOut, size_t nOut)
{
    if (nOut == 0) return;
    int b = 0, e = 16;
    while (b < e && (IsBlank(static_cast<char>(pField[b])) || pField[b] == 0)) ++b;
    while (e > b && (IsBlank(static_cast<char>(pField[e - 1])) || pField[e - 1] == 0)) --e;
    size_t n = 0;
    for (int i = b; i < e && n + 1 < nOut && pField[i] != 0; ++i) pOut[n++] = static_cast<char>(pField[i]);
    pOut[n] = '\0';
}

int IsModuleTypeOf(const char* pType, const char* const* pNames, int nNames)
{
    if (pType == nullptr) return 0;
    for (int k = 0; k < nNames; ++k)
    {
        const char* a = pType;
        const char* b = pNames[k];
        while (*a && *b && Lower(*a) == Lower(*b)) ++a, ++b;
        if (*a == '\0' && *b == '\0') return 1;
    }
    return 0;
}

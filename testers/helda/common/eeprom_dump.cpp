#include "testers/helda/common/eeprom_dump.h"

#include <cstring>

namespace {

const char kHex[] = "0123456789ABCDEF";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

size_t EEPROMDumpText(const unsigned char* pBasic, const unsigned char* pAlter, const char* pCreatedBy,
                      const char* pModule, char* pOut, size_t nMax)
{
    if (pBasic == nullptr || pAlter == nullptr || pOut == nullptr) return 0;
    const size_t nBy = pCreatedBy ? std::strlen(pCreatedBy) : 0;
    const size_t nModule = pModule ? std::strlen(pModule) : 0;
    const size_t nNeed = EEPROM_DUMP_BODY + nBy + nModule;
    if (nMax < nNeed) return 0;
    char* p = pOut;
    for (int line = 0; line < 32; ++line)
    {
        const unsigned char* row = (line < 16 ? pBasic : pAlter) + (line % 16) * 16;
        for (int i = 0; i < 16; ++i)
        {
            *p++ = kHex[row[i] >> 4];
            *p++ = kHex[row[i] & 15];
            *p++ = ' ';
        }
        std::memcpy(p, " |  ", 4);
        p += 4;
        for (int i = 0; i < 16; ++i) *p++ = (row[i] == '\r' || row[i] == '\n') ? ' ' : static_cast<char>(row[i]);
        *p++ = '\r';
        *p++ = '\n';
    }
    std::memcpy(p, "\r\n\r\n\r\n", 6);
    p += 6;
    if (nBy) std::memcpy(p, pCreatedBy, nBy);
    p += nBy;
    if (nModule) std::memcpy(p, pModule, nModule);
    p += nModule;
    return static_cast<size_t>(p - pOut);
}

int EEPROMDumpRead(const char* pText, size_t nLength, unsigned char* pOut)
{
    if (pText == nullptr || pOut == nullptr) return 0;
    size_t at = 0;
    for (int line = 0; line < 32; ++line)
    {
        if (at > nLength || nLength - at < static_cast<size_t>(EEPROM_DUMP_LINE)) return 0;
        const char* p = pText + at;
        for (int i = 0; i < 16; ++i)
        {
            const int hi = HexDigit(p[3 * i]), lo = HexDigit(p[3 * i + 1]);
            if (hi < 0 || lo < 0 || p[3 * i + 2] != ' ') return 0;
            pOut[line * 16 + i] = static_cast<unsigned char>(hi << 4 | lo);
        }
        if (std::memcmp(p + 48, " |  ", 4) != 0 || p[68] != '\r' || p[69] != '\n') return 0;
        at += EEPROM_DUMP_LINE;
    }
    return 1;
}

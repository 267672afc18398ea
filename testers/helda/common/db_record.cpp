#include "testers/helda/common/db_record.h"

#include <cstdlib>
#include <cstring>

#include "testers/helda/common/eeprom_cache.h"

size_t DbFieldText(const char* pField, size_t nField, char* pOut, size_t nOut)
{
    if (pOut == nullptr || nOut == 0) return 0;
    size_t n = 0;
    if (pField != nullptr)
        while (n < nField && n + 1 < nOut && pField[n] != '\0')
        {
            pOut[n] = pField[n];
            ++n;
        }
    pOut[n] = '\0';
    return n;
}

void DbSetField(char* pField, size_t nField, const char* pText)
{
    if (pField == nullptr || nField == 0) return;
    std::memset(pField, 0, nField);
    if (pText == nullptr) return;
    const size_t n = std::strlen(pText);
    std::memcpy(pField, pText, n < nField - 1 ? n : nField - 1);
}

namespace {

// The range [address, address + length) inside one half of the EEPROM.
bool InOneHalf(int nAddress, int nLength)
{
    if (nAddress < 0 || nLength <= 0 || nAddress >= CEEPROMCache::EEPROM_SIZE) return false;
    if (nLength > CEEPROMCache::HALF_SIZE) return false;
    const int nHalfEnd = nAddress < CEEPROMCache::HALF_SIZE ? CEEPROMCache::HALF_SIZE : CEEPROMCache::EEPROM_SIZE;
    return nAddress + nLength <= nHalfEnd;
}

}  // namespace

int DbWriteFloat(CEEPROMCache& cache, int nAddress, const char* pText)
{
    if (pText == nullptr || !InOneHalf(nAddress, 4)) return 0;
    const float f = static_cast<float>(std::strtod(pText, nullptr));
    unsigned char b[4];
    std::memcpy(b, &f, 4);  // the station and the units are little-endian
    const int bBasic = nAddress < CEEPROMCache::HALF_SIZE;
    const int nOffset = nAddress % CEEPROMCache::HALF_SIZE;
    for (int i = 0; i < 4; ++i) cache.WriteCacheByte(static_cast<unsigned char>(nOffset + i), b[i], bBasic);
    return 1;
}

int DbApplyParam(CEEPROMCache& cache, const _DB_PARAM_STRUCT& r)
{
    char value[sizeof r.sValue + 1];
    DbFieldText(r.sValue, sizeof r.sValue, value, sizeof value);
    if (r.nType == DB_KIND_FLOAT) return DbWriteFloat(cache, r.nAddress, value);
    if (!InOneHalf(r.nAddress, r.nLength)) return 0;
    const unsigned short nAddress = static_cast<unsigned short>(r.nAddress);
    const unsigned short nLength = static_cast<unsigned short>(r.nLength);
    if (r.nType < DB_KIND_TEXT_LIMIT)
        return cache.WriteCacheText(nAddress, nLength, value, r.nType == DB_KIND_TEXT_LINE);
    const long n = std::strtol(value, nullptr, 10);
    if (n < 0 || n > 0x7FFFFFFFL) return 0;
    return cache.WriteCacheNumber(nAddress, nLength, static_cast<int>(n));
}

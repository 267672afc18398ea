#include "testers/helda/common/eeprom_cache.h"

#include <cstring>

const unsigned char CEEPROMCache::m_nEEPROMBasicParamAddress[16] = {0,  2,  3,  4,   24,  40,  56,  64,
                                                                    72, 76, 92, 106, 120, 122, 124, 126};
const unsigned char CEEPROMCache::m_nEEPROMBasicParamLength[16] = {2, 1,  1,  20, 16, 16, 8, 8,
                                                                   4, 16, 14, 14, 2,  1,  2, 2};
const unsigned char CEEPROMCache::m_nEEPROMBasicExParamAddress[6] = {128, 130, 131, 132, 144, 254};
const unsigned char CEEPROMCache::m_nEEPROMBasicExParamLength[6] = {2, 1, 1, 12, 110, 2};
const unsigned char CEEPROMCache::m_nEEPROMAlterParamAddress[9] = {0, 2, 3, 4, 34, 64, 94, 124, 126};
const unsigned char CEEPROMCache::m_nEEPROMAlterParamLength[9] = {2, 1, 1, 30, 30, 30, 30, 2, 2};
const unsigned char CEEPROMCache::m_nEEPROMAlterExParamAddress[5] = {128, 130, 131, 132, 254};
const unsigned char CEEPROMCache::m_nEEPROMAlterExParamLength[5] = {2, 1, 1, 122, 2};

const _EEPROM_CACHE_FORM g_HeldaCacheForm = {144, 110, 0, 0, 0};
const _EEPROM_CACHE_FORM g_Kapro03CacheForm = {160, 94, 1, 1, 1};

namespace {

const unsigned short kPolynomial = 0x0049;
// Offsets of the blocks within their half.
const int kFirstBlock = 0;
const int kSecondBlock = 128;
const int kLengthWord = 2;  // the first parameter of every block
const unsigned short kConstantLength = 126;
const int kRemainderParam = 20;

template <int N>
unsigned short SumAfterFirst(const unsigned char (&lengths)[N])
{
    unsigned short n = 0;
    for (int i = 1; i < N; ++i) n = static_cast<unsigned short>(n + lengths[i]);
    return n;
}

}  // namespace

CEEPROMCache::CEEPROMCache(const _EEPROM_CACHE_FORM* pForm) : m_pForm(pForm ? pForm : &g_HeldaCacheForm)
{
    std::memset(m_aBasicImage, 0, sizeof m_aBasicImage);
    std::memset(m_aBasicCache, 0, sizeof m_aBasicCache);
    std::memset(m_aAlterImage, 0, sizeof m_aAlterImage);
    std::memset(m_aAlterCache, 0, sizeof m_aAlterCache);
}

CEEPROMCache::~CEEPROMCache() = default;

unsigned char CEEPROMCache::GetEEPROMParamAddress(unsigned char n) const
{
    if (n == kRemainderParam) return m_pForm->nRemainderAddress;
    if (n < 16) return m_nEEPROMBasicParamAddress[n];
    if (n < 22) return m_nEEPROMBasicExParamAddress[n - 16];
    if (n < 31) return m_nEEPROMAlterParamAddress[n - 22];
    if (n < 36) return m_nEEPROMAlterExParamAddress[n - 31];
    return 0;
}

unsigned char CEEPROMCache::GetEEPROMParamLength(unsigned char n) const
{
    if (n == kRemainderParam) return m_pForm->nRemainderLength;
    if (n < 16) return m_nEEPROMBasicParamLength[n];
    if (n < 22) return m_nEEPROMBasicExParamLength[n - 16];
    if (n < 31) return m_nEEPROMAlterParamLength[n - 22];
    if (n < 36) return m_nEEPROMAlterExParamLength[n - 31];
    return 0;
}

unsigned short CEEPROMCache::GetEEPROMBasicLength() const
{
    return m_pForm->bConstantLengths ? kConstantLength : SumAfterFirst(m_nEEPROMBasicParamLength);
}
unsigned short CEEPROMCache::GetEEPROMBasicExLength() const
{
    return m_pForm->bConstantLengths ? kConstantLength : SumAfterFirst(m_nEEPROMBasicExParamLength);
}
unsigned short CEEPROMCache::GetEEPROMAlterLength() const
{
    return m_pForm->bConstantLengths ? kConstantLength : SumAfterFirst(m_nEEPROMAlterParamLength);
}
unsigned short CEEPROMCache::GetEEPROMAlterExLength(int bEdit) const
{
    if (!m_pForm->bAlterExFramed) return SumAfterFirst(m_nEEPROMAlterExParamLength);
    const unsigned char* half = bEdit == 1 ? m_aAlterCache : m_aAlterImage;
    const unsigned word = half[kSecondBlock] | half[kSecondBlock + 1] << 8;
    if (word < kLengthWord) return 0;  // no room for a CRC: unused
    return word > kConstantLength ? kConstantLength : static_cast<unsigned short>(word);
}

// CRC-16, polynomial 0x0049, initial 0, most significant bit first, no final
// XOR.
unsigned short CEEPROMCache::CalculateCRC(const unsigned char* p, unsigned long n)
{
    if (p == nullptr) return 0;
    unsigned short crc = 0;
    for (unsigned long i = 0; i < n; ++i)
    {
        crc = static_cast<unsigned short>(crc ^ (p[i] << 8));
        for (int b = 0; b < 8; ++b)
            crc = static_cast<unsigned short>((crc & 0x8000) ? (crc << 1) ^ kPolynomial : crc << 1);
    }
    return crc;
}

unsigned short CEEPROMCache::BlockCRC(const unsigned char* pHalf, int nStart, int nBlockLength) const
{
    if (pHalf == nullptr) return 0;
    return CalculateCRC(pHalf + nStart + kLengthWord, static_cast<unsigned long>(nBlockLength - kLengthWord));
}

unsigned short CEEPROMCache::CalculateBasicCRC(const unsigned char* p) const
{
    return BlockCRC(p, kFirstBlock, GetEEPROMBasicLength());
}
unsigned short CEEPROMCache::CalculateBasicExCRC(const unsigned char* p) const
{
    return BlockCRC(p, kSecondBlock, GetEEPROMBasicExLength());
}
unsigned short CEEPROMCache::CalculateAlterCRC(const unsigned char* p) const
{
    return BlockCRC(p, kFirstBlock, GetEEPROMAlterLength());
}
unsigned short CEEPROMCache::CalculateAlterExCRC(const unsigned char* p, int bEdit) const
{
    const unsigned short n = GetEEPROMAlterExLength(bEdit);
    if (m_pForm->bAlterExFramed && n == 0) return 0;
    return BlockCRC(p, kSecondBlock, n);
}

// The CRC lies in the block's last two bytes (offset start + 126).
unsigned short CEEPROMCache::TestBlock(const unsigned char* pHalf, int nStart, int nBlockLength, unsigned short nWrong,
                                       unsigned short nAbsent) const
{
    const unsigned nWord = pHalf[nStart] | pHalf[nStart + 1] << 8;
    if (nWord == 0) return nAbsent;
    const unsigned short crc = BlockCRC(pHalf, nStart, nBlockLength);
    const unsigned stored = pHalf[nStart + 126] << 8 | pHalf[nStart + 127];
    return crc == stored ? 0 : nWrong;
}

unsigned short CEEPROMCache::TestBasicCRC() const
{
    return TestBlock(m_aBasicImage, kFirstBlock, GetEEPROMBasicLength(), FLAG_BASIC_CRC, FLAG_BASIC_ABSENT);
}
unsigned short CEEPROMCache::TestBasicExCRC() const
{
    return TestBlock(m_aBasicImage, kSecondBlock, GetEEPROMBasicExLength(), FLAG_BASIC_EX_CRC, FLAG_BASIC_EX_ABSENT);
}
unsigned short CEEPROMCache::TestAlterCRC() const
{
    return TestBlock(m_aAlterImage, kFirstBlock, GetEEPROMAlterLength(), FLAG_ALTER_CRC, FLAG_ALTER_ABSENT);
}
// Unframed, the alter-ex block is never tested: it holds the unit's own
// configuration.  Framed, its CRC lies at block offset L (the capped length
// that RecalcCRC seals with).
unsigned short CEEPROMCache::TestAlterExCRC() const
{
    if (!m_pForm->bAlterExFramed) return FLAG_ALTER_EX_ABSENT;
    const int n = GetEEPROMAlterExLength(0);
    if (n == 0) return FLAG_ALTER_EX_ABSENT;
    const unsigned short crc = CalculateAlterExCRC(m_aAlterImage, 0);
    const unsigned stored = m_aAlterImage[kSecondBlock + n] << 8 | m_aAlterImage[kSecondBlock + n + 1];
    return crc == stored ? 0 : FLAG_ALTER_EX_CRC;
}

unsigned short CEEPROMCache::SaveEEPROMContent()
{
    const unsigned short flags =
        static_cast<unsigned short>(TestBasicCRC() | TestBasicExCRC() | TestAlterCRC() | TestAlterExCRC());
    if (m_pForm->bCopyOnlyValid && (flags & FLAGS_CRC_WRONG))
    {
        std::memset(m_aBasicCache, ' ', HALF_SIZE);
        std::memset(m_aAlterCache, ' ', kSecondBlock);
        std::memset(m_aAlterCache + kSecondBlock, 0, HALF_SIZE - kSecondBlock);
        return flags;
    }
    std::memcpy(m_aBasicCache, m_aBasicImage, HALF_SIZE);
    std::memcpy(m_aAlterCache, m_aAlterImage, HALF_SIZE);
    return flags;
}

void CEEPROMCache::RecalcCRC()
{
    // A framed alter-ex block is sealed at its offset L; an unused one keeps
    // its length word 0.
    const int nAlterEx = m_pForm->bAlterExFramed ? GetEEPROMAlterExLength(1) : kConstantLength;
    struct Seal
    {
        unsigned char* half;
        int crcAt;
        unsigned short crc;
    };
    const Seal seals[4] = {
        {m_aBasicCache, 126, CalculateBasicCRC(m_aBasicCache)},
        {m_aBasicCache, 254, CalculateBasicExCRC(m_aBasicCache)},
        {m_aAlterCache, 126, CalculateAlterCRC(m_aAlterCache)},
        {nAlterEx ? m_aAlterCache : nullptr, kSecondBlock + nAlterEx, CalculateAlterExCRC(m_aAlterCache, 1)},
    };
    for (const Seal& s : seals)
    {
        if (s.half == nullptr) continue;
        s.half[s.crcAt] = static_cast<unsigned char>(s.crc >> 8);
        s.half[s.crcAt + 1] = static_cast<unsigned char>(s.crc);
    }
}

int CEEPROMCache::WriteDataPage(const unsigned char* pData, unsigned short nOffset, unsigned short nCount, int bBasic)
{
    if (pData == nullptr || nCount == 0 || nOffset + nCount > HALF_SIZE) return 0;
    std::memcpy((bBasic ? m_aBasicImage : m_aAlterImage) + nOffset, pData, nCount);
    return 1;
}

unsigned char* CEEPROMCache::WorkingRange(unsigned short nAddress, unsigned short nLength, int* pOffset)
{
    if (nLength == 0) return nullptr;
    const int bBasic = nAddress < HALF_SIZE;
    const int nOffset = bBasic ? nAddress : nAddress - HALF_SIZE;
    if (nOffset + nLength > HALF_SIZE) return nullptr;
    *pOffset = nOffset;
    return bBasic ? m_aBasicCache : m_aAlterCache;
}

int CEEPROMCache::WriteCacheText(unsigned short nAddress, unsigned short nLength, const char* pText, int bLineEnd)
{
    int nOffset = 0;
    unsigned char* pHalf = WorkingRange(nAddress, nLength, &nOffset);
    if (pHalf == nullptr || pText == nullptr) return 0;
    unsigned char* pField = pHalf + nOffset;
    std::memset(pField, ' ', nLength);
    const size_t n = std::strlen(pText);
    std::memcpy(pField, pText, n < nLength ? n : nLength);
    if (bLineEnd)
    {
        pField[nLength - 1] = '\n';
        if (nLength >= 2) pField[nLength - 2] = '\r';
    }
    return 1;
}

int CEEPROMCache::WriteCacheNumber(unsigned short nAddress, unsigned short nLength, int nValue)
{
    int nOffset = 0;
    unsigned char* pHalf = WorkingRange(nAddress, nLength, &nOffset);
    if (pHalf == nullptr || nValue < 0) return 0;
    unsigned char* pField = pHalf + nOffset;
    std::memset(pField, 0, nLength);
    unsigned int v = static_cast<unsigned int>(nValue);
    for (int i = 0; i < nLength && v != 0; ++i)
    {
        pField[i] = static_cast<unsigned char>(v % 256);
        v /= 256;
    }
    return 1;
}

int CEEPROMCache::WriteEEPROMCacheParam(unsigned char nIndex, const char* pText, int bLineEnd)
{
    const unsigned char nLength = GetEEPROMParamLength(nIndex);
    if (nLength == 0) return 0;
    const unsigned short nAddress =
        static_cast<unsigned short>(GetEEPROMParamAddress(nIndex) + (nIndex >= 22 ? HALF_SIZE : 0));
    return WriteCacheText(nAddress, nLength, pText, bLineEnd);
}

void CEEPROMCache::WriteCacheByte(unsigned char nOffset, unsigned char nValue, int bBasic)
{
    (bBasic ? m_aBasicCache : m_aAlterCache)[nOffset] = nValue;
}

unsigned char* CEEPROMCache::GetEEPROMCacheFrom(unsigned char nOffset, int bBasic)
{
    return (bBasic ? m_aBasicCache : m_aAlterCache) + nOffset;
}

unsigned char CEEPROMCache::GetEEPROMCacheByte(unsigned char nOffset, int bBasic) const
{
    return (bBasic ? m_aBasicCache : m_aAlterCache)[nOffset];
}

int CEEPROMCache::IsDifferent(unsigned char nOffset, int bBasic) const
{
    return bBasic ? m_aBasicCache[nOffset] != m_aBasicImage[nOffset] : m_aAlterCache[nOffset] != m_aAlterImage[nOffset];
}

#include "testers/kapro/kapro03kit/mulbrek.h"

#include <cstring>

#include "testers/helda/common/eeprom_cache.h"
#include "testers/helda/common/eeprom_dump.h"

namespace {

const unsigned short kFtdiSeed = 0xAAAA;
const int kFtdiWords = 63;
// "Vytvořeno knihovnou: " in CP1250 whatever the compiler's execution
// character set: the dump is a file format (the native build keeps UTF-8).
const char kCreatedBy[] = "Vytvo\xF8" "eno knihovnou: ";

// Manufacturer, product and serial number of the USB descriptors.
const char* const kDescriptors[] = {"Marhold", "KAPRO-03", "00000000"};
const int kDescriptorStart = 20;
const int kPointers = 14;

unsigned short Word(const unsigned char* p, int i) { return static_cast<unsigned short>(p[2 * i] | p[2 * i + 1] << 8); }

int BlockWrong(const unsigned char* pImage, int nBlock)
{
    const unsigned short crc = CEEPROMCache::CalculateCRC(pImage + nBlock + 2, 124);
    return pImage[nBlock + 126] != (crc >> 8) || pImage[nBlock + 127] != (crc & 0xFF);
}

}  // namespace

int MulbrekScanAck(const unsigned char* p, int n, int* pNext)
{
    for (int i = 0; p && i < n; ++i)
    {
        if (p[i] == MULBREK_ACK)
        {
            if (pNext) *pNext = i + 1;
            return 1;
        }
        if (p[i] == MULBREK_REFUSE) return -1;
    }
    return 0;
}

int MulbrekReadRequest(int nStart, int nCount, unsigned char* pOut3)
{
    if (nStart < 0 || nStart > 255 || nCount < 0 || nCount > KAPRO03_EEPROM_WORDS || !pOut3) return 0;
    pOut3[0] = MULBREK_READ;
    pOut3[1] = static_cast<unsigned char>(nStart);
    pOut3[2] = static_cast<unsigned char>(nCount == KAPRO03_EEPROM_WORDS ? 0 : nCount);
    return 3;
}

int CMulbrekRead::Add(const unsigned char* p, int n)
{
    for (int i = 0; p && i < n; ++i, ++m_nCollected)
        if (m_nCollected < KAPRO03_EEPROM_SIZE) m_pImage[m_nCollected] = p[i];
    return m_nCollected > m_nWanted;
}

unsigned short KaproFtdiChecksum(unsigned char* pConfig, int bStore)
{
    unsigned short sum = kFtdiSeed;
    for (int i = 0; i < kFtdiWords; ++i)
    {
        sum = static_cast<unsigned short>(sum ^ Word(pConfig, i));
        sum = static_cast<unsigned short>(sum << 1 | sum >> 15);
    }
    if (bStore)
    {
        pConfig[2 * kFtdiWords] = static_cast<unsigned char>(sum);
        pConfig[2 * kFtdiWords + 1] = static_cast<unsigned char>(sum >> 8);
    }
    return sum;
}

int KaproTestFtdi(const unsigned char* pImage)
{
    unsigned char copy[KAPRO03_FTDI_SIZE];
    std::memcpy(copy, pImage, sizeof copy);
    return KaproFtdiChecksum(copy, 0) == Word(pImage, kFtdiWords);
}

int KaproTestDescriptionCRC(const unsigned char* pImage)
{
    return BlockWrong(pImage, KAPRO03_DESCRIPTION) | BlockWrong(pImage, KAPRO03_DESCRIPTION + 128) << 1;
}

void KaproDefaultFtdi(unsigned char* p)
{
    static const unsigned char kHead[] = {0x00, 0x00, 0x03, 0x04, 0x01, 0x60, 0x00, 0x04, 0xA0, 0x2D};
    std::memset(p, 0, KAPRO03_FTDI_SIZE);
    std::memcpy(p, kHead, sizeof kHead);
    int at = kDescriptorStart;
    for (int d = 0; d < 3; ++d)
    {
        const int n = static_cast<int>(std::strlen(kDescriptors[d]));
        p[kPointers + 2 * d] = static_cast<unsigned char>(0x80 + at);
        p[kPointers + 2 * d + 1] = static_cast<unsigned char>(2 + 2 * n);
        p[at++] = static_cast<unsigned char>(2 + 2 * n);
        p[at++] = 0x03;
        for (int i = 0; i < n; ++i)
        {
            p[at++] = static_cast<unsigned char>(kDescriptors[d][i]);
            p[at++] = 0;
        }
    }
    p[at++] = 0x02;
    p[at] = 0x03;
    p[124] = 0x01;
}

size_t KaproEEPROMDump(const unsigned char* pImage, const char* pModule, char* pOut, size_t nMax)
{
    return EEPROMDumpText(pImage, pImage + CEEPROMCache::HALF_SIZE, kCreatedBy, pModule, pOut, nMax);
}

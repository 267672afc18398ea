// CKapro03Kit: the test class of the KAPRO-03 communication CPU module on
// KaproRig.
//
// It answers for "KAPRO-03" (and "unknown", the name the identification
// gives for the generic tests) and adds the module's own tests to the
// Tests menu: the serial transfer between the unit's channels through an
// RS-232 or M-Bus converter, the M-Bus supply, the bipolar and alternate
// inputs and outputs, USB and the unit's web page.  Its texts lie beside
// KaproRig's, which answer for every number this library does not know.
// The dialogs load from this library's module; the tests run as KaproRig's
// do (title line, dialog, result line).
#pragma once

#include "testers/helda/common/eeprom_cache.h"
#include "testers/helda/common/type_filter_dialog.h"
#include "testers/kapro/kapro03kit/eeprom_thread.h"
#include "testers/kapro/kapro03kit/mulbrek.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/kits/kit_frame.h"

extern const _TEST_FRAME_TABLE g_Kapro03KitTable;
extern const _KAPRO_KIT g_Kapro03Kit;

// The tables of the kit's dialogs of the family's tests; the transfer is
// over RS-232.
extern const _KAPRO_DIALOG g_Transfer232Dialog;
extern const _KAPRO_DIALOG g_BipolarIODialog;
extern const _KAPRO_DIALOG g_AlternateIODialog;

class CKapro03Kit
    : public CKaproIOKitOf<g_Kapro03KitTable, g_Kapro03Kit, g_Transfer232Dialog, g_BipolarIODialog, g_AlternateIODialog>
{
public:
    explicit CKapro03Kit(void* hInstance);
    ~CKapro03Kit() override;

    int TransferMBusTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;
    int PowerMBusTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;
    // The unit's address from the setting ETHERNET_ADDRESS of section
    // [20555] ("a.b.c.d"), else 192.168.1.100.
    int EthernetTest(void* hWnd, unsigned short wTestMode, int bShowBack, int bRestart) override;
    // Has no Back button: bShowBack is not read.
    int USBTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;

    // The full test and the EEPROM operations (tests 0, 18 to 21): called
    // without the marker they start the Mulbrek download and return 1; the
    // download's thread calls them again through Test with the marker.
    int AutoTest(void* hWnd, unsigned short wTestMode, void* pData) override;
    int CheckEEPROM(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData) override;
    int ShowEEPROM(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData) override;
    int SaveEEPROM(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData) override;
    int ClearEEPROM(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData) override;

    // ---- the EEPROM through Mulbrek (on the download's thread) ----
    // Starts the download that resumes test nTest; 1.
    int LoadMulbrek(void* hWnd, unsigned int nTest);
    // count words from word start into m_byReadImage (from its index 0);
    // m_byReadImage, or null.
    unsigned char* ReadEEPROMData(int nStart, int nCount);
    // Polls until "o" (the byte after it in m_byAnswer) or "x" / nothing
    // (null); *pNext the index after the "o", *pCount the bytes of the read.
    unsigned char* WaitForACK(int* pNext, int* pCount, int bShortWait);
    int Write2EEPROM();
    // Composes m_byWriteImage (the default USB configuration, blanks, the
    // sealed description of the cache) and writes it.
    int WriteEEPROM();
    // The write dialog with hWnd (the check) as owner; 1.
    int WriteEEPROM(void* hWnd, int bFirstWrite, unsigned short wTestMode);
    int TestFTDI() { return KaproTestFtdi(m_byReadImage); }
    unsigned short CalcFTDI_CRC(unsigned char* pWords, int bStore) { return KaproFtdiChecksum(pWords, bStore); }
    int TestCRC() { return KaproTestDescriptionCRC(m_byReadImage); }
    static unsigned short CalculateCRC(unsigned char* pData, unsigned long nLength)
    {
        return CEEPROMCache::CalculateCRC(pData, nLength);
    }
    int TestEEPROM() { return 1; }
    // The defaults of a fresh description in the cache.
    int ResetCacheEEPROM();
    int WriteCacheEEPROMParam(unsigned char nParam, const char* pText, int bCrLf)
    {
        return m_EEPROMCache.WriteEEPROMCacheParam(nParam, pText, bCrLf);
    }
    int WriteCacheEEPROMText(unsigned short nAddress, unsigned short nLength, const char* pText, int bCrLf)
    {
        return m_EEPROMCache.WriteCacheText(nAddress, nLength, pText, bCrLf);
    }
    int WriteCacheEEPROMNumber(unsigned short nAddress, unsigned short nLength, int nValue)
    {
        return m_EEPROMCache.WriteCacheNumber(nAddress, nLength, nValue);
    }
    int WriteCacheEEPROMByte(unsigned char nAddress, unsigned char nValue, int bBasic)
    {
        m_EEPROMCache.WriteCacheByte(nAddress, nValue, bBasic);
        return nAddress;
    }
    unsigned char* GetCacheEEPROMFrom(unsigned short nAddress)
    {
        return m_EEPROMCache.GetEEPROMCacheFrom(static_cast<unsigned char>(nAddress % 256), nAddress < 256);
    }
    const unsigned char* ReadImage() const { return m_byReadImage; }

    // The default configuration of the USB chip, written with every
    // description.
    static unsigned char m_sKAPRO[KAPRO03_FTDI_SIZE];

    // The write dialog's type filter and its box, kept between writes.
    _TYPE_FILTER_STRUCT m_TypeFilter;
    int m_nTypeFilterOn = 0;

private:
    // One poll of the port server: what arrived, at most nMax bytes.
    int Poll(unsigned char* pInto, int nMax);
    int RawSend(const unsigned char* p, int n);
    // The steps of the full test after the download.
    int RunFullTest(void* hWnd, unsigned short wTestMode, void* pData);

    CEEPROMThread m_EEPROMThread;
    CEEPROMCache m_EEPROMCache;
    unsigned char m_byReadImage[KAPRO03_EEPROM_SIZE];
    unsigned char m_byWriteImage[KAPRO03_EEPROM_SIZE];
    unsigned char m_byAnswer[MULBREK_ANSWER_SIZE];

    unsigned long EthernetAddress();
};

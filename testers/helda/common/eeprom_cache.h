// CEEPROMCache: the 512-byte EEPROM description of one unit under test,
// twice: the image as last read from the unit and the working copy that the
// EEPROM tools edit and write back.
//
// Layout: two halves of 256 bytes.  The basic half holds the basic block
// (EEPROM 0 to 127) and the basic-ex block (128 to 255), the alter half the
// alter block (256 to 383) and the alter-ex block (384 to 511).  Each block
// starts with its length word (low byte first), a version and a minor
// version byte, and ends with its CRC-16, high byte first.  A block whose
// length word is 0 is absent.
//
// Addresses of type unsigned short are EEPROM addresses 0 to 511; an
// unsigned char offset comes with an int half flag (non-zero: basic half,
// 0: alter half).
//
// The cache does no input or output: the tester reads pages into the image
// (WriteDataPage), SaveEEPROMContent checks the image and copies it into the
// working copy, the dialogs edit the working copy, RecalcCRC seals it and the
// tester writes it.  Platform-neutral: also built natively.
//
// Two forms share the class, told apart by a row of _EEPROM_CACHE_FORM: the
// HELDA and ZABLE testers' (the default) and the KAPRO-03 test library's
// (g_Kapro03CacheForm, below).
#pragma once

// Where a form of the cache differs from the HELDA and ZABLE one.
struct _EEPROM_CACHE_FORM
{
    unsigned char nRemainderAddress;  // parameter 20, the rest of the basic-ex block
    unsigned char nRemainderLength;
    // Basic, basic-ex and alter blocks of the constant length 126 (the
    // CRC covers bytes 2 to 125) instead of the sums of their parameters.
    int bConstantLengths;
    // The alter-ex block is framed by its own length word (its CRC at
    // block offset L over bytes 2 to L - 1) and tested; otherwise never
    // tested and of the summed length.
    int bAlterExFramed;
    // SaveEEPROMContent copies the image into the working copy only when
    // no CRC is wrong; otherwise it blanks the working copy (alter-ex
    // block zeros).  Otherwise it always copies.
    int bCopyOnlyValid;
};

class CEEPROMCache
{
public:
    enum
    {
        HALF_SIZE = 256,
        EEPROM_SIZE = 512,
        PARAM_COUNT = 36
    };
    // Check flags of the image: CRC wrong, and length word 0 (absent).
    enum
    {
        FLAG_BASIC_CRC = 1,
        FLAG_BASIC_EX_CRC = 2,
        FLAG_ALTER_CRC = 4,
        FLAG_ALTER_EX_CRC = 8,
        FLAG_BASIC_ABSENT = 16,
        FLAG_BASIC_EX_ABSENT = 32,
        FLAG_ALTER_ABSENT = 64,
        FLAG_ALTER_EX_ABSENT = 128,
        FLAGS_CRC_WRONG = 15
    };

    // The form is not copied: it must outlive the cache (the forms below
    // are constants).
    explicit CEEPROMCache(const _EEPROM_CACHE_FORM* pForm = nullptr);
    virtual ~CEEPROMCache();

    unsigned char GetEEPROMParamAddress(unsigned char nIndex) const;
    unsigned char GetEEPROMParamLength(unsigned char nIndex) const;
    unsigned short GetEEPROMBasicLength() const;
    unsigned short GetEEPROMBasicExLength() const;
    unsigned short GetEEPROMAlterLength() const;
    unsigned short GetEEPROMAlterExLength() const { return GetEEPROMAlterExLength(0); }
    // The length of the alter-ex block, of the working copy (bEdit 1) or of
    // the image.  A framed block: its length word, above 126 capped at 126,
    // below 2 (no room for a CRC) 0, unused.
    unsigned short GetEEPROMAlterExLength(int bEdit) const;

    static unsigned short CalculateCRC(const unsigned char* pData, unsigned long nCount);
    unsigned short CalculateBasicCRC(const unsigned char* pHalf) const;
    unsigned short CalculateBasicExCRC(const unsigned char* pHalf) const;
    unsigned short CalculateAlterCRC(const unsigned char* pHalf) const;
    unsigned short CalculateAlterExCRC(const unsigned char* pHalf) const { return CalculateAlterExCRC(pHalf, 0); }
    // bEdit says whose length word frames a framed block (0 for an unused
    // one).
    unsigned short CalculateAlterExCRC(const unsigned char* pHalf, int bEdit) const;

    unsigned short TestBasicCRC() const;
    unsigned short TestBasicExCRC() const;
    unsigned short TestAlterCRC() const;
    unsigned short TestAlterExCRC() const;

    // The four check flags ORed; then both image halves go into the working
    // copy (unsaved edits are lost).
    unsigned short SaveEEPROMContent();
    // Stores the four CRCs of the working copy, high byte first.
    void RecalcCRC();

    int WriteDataPage(const unsigned char* pData, unsigned short nOffset, unsigned short nCount, int bBasic);

    int WriteCacheText(unsigned short nAddress, unsigned short nLength, const char* pText, int bLineEnd);
    int WriteCacheNumber(unsigned short nAddress, unsigned short nLength, int nValue);
    int WriteEEPROMCacheParam(unsigned char nIndex, const char* pText, int bLineEnd);
    void WriteCacheByte(unsigned char nOffset, unsigned char nValue, int bBasic);

    unsigned char* GetEEPROMCacheFrom(unsigned char nOffset, int bBasic);
    unsigned char GetEEPROMCacheByte(unsigned char nOffset, int bBasic) const;
    int IsDifferent(unsigned char nOffset, int bBasic) const;

    // The image half as read (for tests and the dump of what was read).
    const unsigned char* GetImage(int bBasic) const { return bBasic ? m_aBasicImage : m_aAlterImage; }

    static const unsigned char m_nEEPROMBasicParamAddress[16];
    static const unsigned char m_nEEPROMBasicParamLength[16];
    static const unsigned char m_nEEPROMBasicExParamAddress[6];
    static const unsigned char m_nEEPROMBasicExParamLength[6];
    static const unsigned char m_nEEPROMAlterParamAddress[9];
    static const unsigned char m_nEEPROMAlterParamLength[9];
    static const unsigned char m_nEEPROMAlterExParamAddress[5];
    static const unsigned char m_nEEPROMAlterExParamLength[5];

    const _EEPROM_CACHE_FORM& Form() const { return *m_pForm; }

private:
    // Resolves an EEPROM address range to the working half and the offset in
    // it; null when the range does not lie within one half.
    unsigned char* WorkingRange(unsigned short nAddress, unsigned short nLength, int* pOffset);
    unsigned short BlockCRC(const unsigned char* pHalf, int nStart, int nBlockLength) const;
    unsigned short TestBlock(const unsigned char* pHalf, int nStart, int nBlockLength, unsigned short nWrong,
                             unsigned short nAbsent) const;

    const _EEPROM_CACHE_FORM* m_pForm;
    unsigned char m_aBasicImage[HALF_SIZE];
    unsigned char m_aBasicCache[HALF_SIZE];
    unsigned char m_aAlterImage[HALF_SIZE];
    unsigned char m_aAlterCache[HALF_SIZE];
};

// The HELDA and ZABLE form (the default) and the KAPRO-03 test library's:
// parameter 20 at 160 with 94 bytes, constant block lengths, a framed
// alter-ex block, and a working copy taken over only from a valid image.
extern const _EEPROM_CACHE_FORM g_HeldaCacheForm;
extern const _EEPROM_CACHE_FORM g_Kapro03CacheForm;

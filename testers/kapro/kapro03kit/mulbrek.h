// The KAPRO-03 EEPROM as the test library sees it through Mulbrek, the
// EEPROM writer program that it downloads into the unit: the byte protocol
// on the serial line, the layout's checks and the text dump.
//
//   81 WW CC      read CC words (0 = 256) from word WW: the unit answers "o",
//                 the 2 x CC bytes (word w = EEPROM bytes 2w, 2w + 1, low
//                 byte first) and at least one byte more
//   82 00 00      write: "o"; then the whole EEPROM, 512 bytes: "o"
//   "x"           the program refuses the request
//
// EEPROM: bytes 0..127 the USB chip's configuration (64 words, word 63 the
// FTDI checksum of words 0..62), 128..255 blanks, 256..511 the module's
// description (basic block, CRC at 382/383; extended block, CRC at 510/511;
// CRC-16 0x0049 of block bytes 2..125, high byte first).
//
// Platform-neutral; built natively too (tests/kapro_native).
#pragma once

#include <cstddef>

enum
{
    KAPRO03_EEPROM_SIZE = 512,
    KAPRO03_EEPROM_WORDS = 256,
    KAPRO03_FTDI_SIZE = 128,
    KAPRO03_DESCRIPTION = 256,  // the description's first EEPROM byte
    MULBREK_ACK = 'o',
    MULBREK_REFUSE = 'x',
    MULBREK_READ = 0x81,
    MULBREK_WRITE = 0x82,
    MULBREK_ANSWER_SIZE = 1024,
};

// The first acknowledgement or refusal in n received bytes: 1 with *pNext
// the index after the "o", -1 a refusal came first, 0 neither (every other
// byte is ignored).
int MulbrekScanAck(const unsigned char* p, int n, int* pNext);

// The 3 bytes that read count words from word start: 0 (nothing to send)
// for a negative start or count, a count above 256 or a start above 255.
int MulbrekReadRequest(int nStart, int nCount, unsigned char* pOut3);

// Collects a read's answer into a 512-byte image from its index 0.  The
// read is complete once more than 2 x count bytes came (the unit sends one
// byte after the data); bytes beyond the image are counted, not stored.
class CMulbrekRead
{
public:
    CMulbrekRead(unsigned char* pImage, int nCount) : m_pImage(pImage), m_nWanted(2 * nCount), m_nCollected(0) {}
    // 1 once complete.
    int Add(const unsigned char* p, int n);
    int Collected() const { return m_nCollected; }

private:
    unsigned char* m_pImage;
    int m_nWanted;
    int m_nCollected;
};

// The FTDI checksum of words 0..62 of a 128-byte configuration (words low
// byte first): 0xAAAA, then for each word XOR it in and rotate left by one.
// With bStore it is written into word 63.
unsigned short KaproFtdiChecksum(unsigned char* pConfig, int bStore);
// 1 when bytes 126 (low) and 127 of the image hold the checksum of its
// first 126 bytes.
int KaproTestFtdi(const unsigned char* pImage);
// Bit 0: the basic description's CRC (bytes 258..381 against 382, 383)
// wrong; bit 1: the extended one's (386..509 against 510, 511).
int KaproTestDescriptionCRC(const unsigned char* pImage);

// The default configuration of the unit's USB chip (checksum not yet set):
// vendor 0403, product 6001, release 0400, the descriptors "Marhold",
// "KAPRO-03" and the serial text.
void KaproDefaultFtdi(unsigned char* pConfig128);

// The dump of a 512-byte image: 32 lines of 70 bytes, then 27 bytes and the
// module name (see eeprom_dump.h); its length, 0 when out is too small.
size_t KaproEEPROMDump(const unsigned char* pImage, const char* pModule, char* pOut, size_t nMax);

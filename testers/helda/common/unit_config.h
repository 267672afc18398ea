// The configuration records of HELDA and ZABLE units and the rules around
// them that the testers and the series configuration share: speed codes,
// parity texts, the ZABLE block's check byte and defaults, the factory
// defaults of the alter block, the reading of the form's numbers, the next
// address of a series, the serial number and module type of the EEPROM
// description.  Platform-neutral.
#pragma once

#include <cstddef>

enum
{
    HELDA_CONFIG_SIZE = 47,  // memory 1 (the PC writes bytes 0 to 45)
    HELDA_CONFIG_WRITE = 46,
    ZABLE_CONFIG_SIZE = 21,  // memory 1 holds bytes 0 to 19; byte 20 the check byte
    ZABLE_CONFIG_WRITE = 20,
    CONFIG_AT = 384,  // the unit's copy in the EEPROM (alter-ex block)
    // Offsets shared by both records.
    CONFIG_ADDRESS = 0,
    CONFIG_DELAY = 1,
    CONFIG_SPEED = 2,
    CONFIG_PARITY = 3,
    CONFIG_WATCHDOG = 4,
    CONFIG_TAG = 6,
    CONFIG_TAG_SIZE = 4,
    CONFIG_SILENT_DELAY = 255,  // answer delay: the unit does not answer
    SERIES_MAX_ADDRESS = 125,
    LINE_BAUD = 38400,  // the line of every EEPROM and identification request
    LINE_PARITY_EVEN = 2,
};

// The baud rate of a speed code (1, 2, 4, 9, 19, 38); nOther for any other.
long SpeedCodeBaud(unsigned char nCode, long nOther);
// 1 for a code of the table.
int IsSpeedCode(unsigned char nCode);
// "žádná (NO)", "lichá (ODD)", "sudá (EVEN)" for 0, 1, 2; null otherwise.
const char* ParityText(unsigned char nParity);

// The ZABLE block's check byte: the 8-bit sum of bytes 0 to 19.
unsigned char ZableCheckByte(const unsigned char* pBlock);
// The block as the configuration view shows it: a speed code 0 or a wrong
// check byte replace bytes 0 to 5 by address 1, delay 10, 38400 Bd, even
// parity, watchdog 600.  1 when the defaults were taken.
int ZableShownConfig(unsigned char* pBlock21);

// The factory line of the alter block (EEPROM 256 to 511, offsets within
// it): speed code of byte 8's high nibble, parity of byte 10's bits 7 to 5,
// address byte 15, delay byte 16; into bytes 0 to 3 of the block.
void FactoryLine(const unsigned char* pAlter, unsigned char* pBlock);

// A decimal floating-point text with nothing after the number; 0 refused.
int ParseStrictFloat(const char* pText, float* pValue);
// An unsigned decimal text 0 to nMax with nothing after it; 0 refused.
int ParseBoundedUnsigned(const char* pText, unsigned long nMax, unsigned long* pValue);

// The next address of a series: 8-bit increment; above 125 it becomes 1 and
// the result is 0 (the operator is told), else 1.
int NextSeriesAddress(unsigned char* pAddress);

// The serial number at EEPROM 80 (8 characters): leading white space and a
// sign, then digits; 0 when there are none.
int ReadSerialNumber(const unsigned char* pText8);

// The module type at EEPROM 40 (16 bytes), trimmed at both ends, into out.
void ReadModuleType(const unsigned char* pField16, char* pOut, size_t nOut);
// 1 when the type equals one of the names, letter case ignored.
int IsModuleTypeOf(const char* pType, const char* const* pNames, int nNames);

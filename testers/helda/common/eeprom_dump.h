// The EEPROM dump text file of the HELDA and ZABLE testers: 32 lines of 16
// bytes (EEPROM 0 to 511), each as "HH " pairs, " |  " and the bytes as
// they are with CR and LF shown as blanks, CR LF; then three CR LF, the
// "created by" text and the library's module name, with no line end.
// Platform-neutral.
#pragma once

#include <cstddef>

enum
{
    EEPROM_DUMP_LINE = 16 * 3 + 4 + 16 + 2,  // one line of the dump, CR LF included
    EEPROM_DUMP_BODY = 32 * EEPROM_DUMP_LINE + 6
};

// Writes the dump of the two 256-byte halves into out (at most max bytes, no
// NUL added); returns the number of bytes, or 0 when out is too small.
size_t EEPROMDumpText(const unsigned char* pBasic, const unsigned char* pAlter, const char* pCreatedBy,
                      const char* pModule, char* pOut, size_t nMax);

// Reads a dump back into 512 bytes (the hexadecimal part of each of the 32
// lines); 1 when every line held 16 pairs, 0 otherwise.
int EEPROMDumpRead(const char* pText, size_t nLength, unsigned char* pEEPROM512);

// Readers of the product database's answers and the applier of its
// parameter records to the EEPROM working copy.  The records are filled by
// another program's window: nothing in them is trusted to be terminated or
// in range.  Platform-neutral.
#pragma once

#include <cstddef>

#include "testers/frame/dbrequest.h"

class CEEPROMCache;

// Parameter kinds of _DB_PARAM_STRUCT::nType.
enum
{
    DB_KIND_TEXT_LIMIT = 128,  // below: text (1: with CR LF at the end)
    DB_KIND_TEXT_LINE = 1,
    DB_KIND_FLOAT = 192,  // decimal text stored as an IEEE single
};

// Copies a fixed field of nField bytes that may lack its NUL into out
// (nOut bytes, always terminated); the number of characters copied.
size_t DbFieldText(const char* pField, size_t nField, char* pOut, size_t nOut);

// Copies text into a fixed record field of nField bytes, cut so that the
// field always keeps its NUL.
void DbSetField(char* pField, size_t nField, const char* pText);

// Writes the 4-byte IEEE single of the decimal text at EEPROM nAddress of
// the working copy, low byte first, in the half that holds the address; 0
// for a null text or a range that leaves the half or the EEPROM.
int DbWriteFloat(CEEPROMCache& cache, int nAddress, const char* pText);

// Applies one parameter record to the working copy: 1 written, 0 refused
// (address or length outside the EEPROM or across a half, a value that does
// not fit).
int DbApplyParam(CEEPROMCache& cache, const _DB_PARAM_STRUCT& record);

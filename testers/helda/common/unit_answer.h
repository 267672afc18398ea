// Readers of the answers of HELDA and ZABLE units (the data units that
// CKestrion::GetReceiveData hands over) and the texts made from them.
// Everything here takes the data unit with its real length: a unit may send
// less, or a length byte that promises more.  Platform-neutral.
#pragma once

#include <cstddef>

enum
{
    HELDA_MEASURE_SIZE = 8,   // memory 2: temperature and second value
    ZABLE_COUNTER_SIZE = 38,  // memory 2: the counter block
    IDENT_NAME_AT = 4,        // ident answer: length byte, three bytes, the name
};

// The product name of an ident answer: data[0] characters from data[4],
// clamped to what the data unit holds and to nOut - 1; stops at a NUL.
// Returns the number of characters.
size_t IdentProductName(const unsigned char* pData, int nLength, char* pOut, size_t nOut);

// The two IEEE singles of a HELDA measurement, low byte first; 0 unless the
// data unit holds exactly 8 bytes.
int ReadHeldaMeasure(const unsigned char* pData, int nLength, float* pTemperature, float* pSecond);

struct _ZABLE_COUNTERS
{
    unsigned short nSupply;    // mV
    unsigned long nInnerTime;  // bit 31 is a flag
    unsigned long aCount[4];
    unsigned long aLastPulse[4];
};

// The counter block; 0 unless the data unit holds exactly 38 bytes.
int ReadZableCounters(const unsigned char* pData, int nLength, _ZABLE_COUNTERS* pOut);

// The block's values into the targets that are not null (the counter
// testers' MeasureValue): supply, inner time, counts and last-pulse times
// of I0 to I3.
void SpreadZableCounters(const _ZABLE_COUNTERS& c, unsigned short* pSupply, unsigned long* pInnerTime,
                         unsigned long* pI0, unsigned long* pI1, unsigned long* pI2, unsigned long* pI3,
                         unsigned long* pT0, unsigned long* pT1, unsigned long* pT2, unsigned long* pT3);

enum
{
    ZABLE_FIELD_SUPPLY,
    ZABLE_FIELD_INNER_TIME,
    ZABLE_FIELD_I0,
    ZABLE_FIELD_I1,
    ZABLE_FIELD_I2,
    ZABLE_FIELD_I3,
    ZABLE_FIELDS,
    ZABLE_FIELD_TEXT = 64
};

// The six texts of the counter measuring dialog; nQuadrature is byte 10 of
// the configuration (bit 0: I0 signed, bit 1: I2 signed).
void FormatZableCounters(const _ZABLE_COUNTERS& c, unsigned char nQuadrature,
                         char aText[ZABLE_FIELDS][ZABLE_FIELD_TEXT]);

// The temperature text of the thermometer's measuring dialog.
void FormatHeldaTemperature(float fTemperature, char* pOut, size_t nOut);

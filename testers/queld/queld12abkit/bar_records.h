// The bargraph records of the QUELD-12A/B indicators on the ASCII line and
// the record sequence of the indicator test.  AA the address, b the bar
// (0 to 3), each number upper-case hexadecimal with leading zeros, the
// checksum before the CR when the display's configuration asks for it:
//   "^" AA "W" f      bar configuration: bits 0-2 invert bars 1-3, bit 3
//                     32 segments a bar (else 24)
//   "^" AA "V" b P    bar pattern, P 6 digits (24 segments) or 8 (32)
//   "^" AA "S" b LL   bar level, -1 written FF
//   "^" AA "I"        status query
//
// Platform-neutral: no <windows.h>, also built natively (sanitizer tests).
#pragma once

#include <string>

#include "testers/queld/common/queld_config_text.h"

namespace queldbar {

const int kBars = 4;
const unsigned kInvertBar1 = 0x1, kInvertBar2 = 0x2, kInvertBar3 = 0x4, kTallBars = 0x8;
const unsigned long kMask24 = 0xFFFFFF;

// The segments of a bar height code of the model (3: 24, else 32) and the
// code of a segment count.
inline int SegmentsOfHeight(int nHeightCode) { return nHeightCode == 3 ? 24 : 32; }
inline int HeightOfSegments(int nSegments) { return nSegments == 32 ? 4 : 3; }
// A pattern for a bar of nSegments: cut to its low 24 bits for 24.
inline unsigned long CutPattern(unsigned long mask, int nSegments) { return nSegments == 32 ? mask : mask & kMask24; }

std::string ConfigRecord(unsigned address, unsigned flags, bool bChecksum);
// The pattern is cut to 24 bits for 24 segments (its low segments kept).
std::string PatternRecord(unsigned address, int bar, unsigned long mask, int nSegments, bool bChecksum);
std::string LevelRecord(unsigned address, int bar, int level, bool bChecksum);
std::string StatusQuery(unsigned address, bool bChecksum);

// The indicator test's bar records: on each bar the levels -2 (FE) to 32,
// then the patterns lighting one segment at a time from the bottom (all but
// the top one), then the next bar (after bar 3 bar 0).
class BarTest
{
public:
    explicit BarTest(int nSegments) : m_nSegments(nSegments) {}
    std::string Next(unsigned address, bool bChecksum);

private:
    int m_nSegments;
    int m_nBar = 0;
    int m_nLevel = -2;
    unsigned long m_nPattern = 1;
    bool m_bPatterns = false;
};

}  // namespace queldbar

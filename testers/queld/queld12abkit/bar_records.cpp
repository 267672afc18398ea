// The bargraph records: see bar_records.h.
#include "testers/queld/queld12abkit/bar_records.h"

namespace queldbar {

namespace {
const int kTopLevel = 32, kFirstLevel = -2;
}  // namespace

using queldconfig::Hex;
using queldconfig::Record;

std::string ConfigRecord(unsigned address, unsigned flags, bool bChecksum)
{
    return Record('^', address, "W" + Hex(flags & 0xF, 1), bChecksum);
}

std::string PatternRecord(unsigned address, int bar, unsigned long mask, int nSegments, bool bChecksum)
{
    return Record('^', address,
                  "V" + Hex(static_cast<unsigned>(bar) & 0xF, 1) +
                      Hex(CutPattern(mask, nSegments) & 0xFFFFFFFFul, nSegments == 32 ? 8 : 6),
                  bChecksum);
}

std::string LevelRecord(unsigned address, int bar, int level, bool bChecksum)
{
    return Record('^', address,
                  "S" + Hex(static_cast<unsigned>(bar) & 0xF, 1) + Hex(static_cast<unsigned>(level) & 0xFF, 2),
                  bChecksum);
}

std::string StatusQuery(unsigned address, bool bChecksum) { return Record('^', address, "I", bChecksum); }

std::string BarTest::Next(unsigned address, bool bChecksum)
{
    if (!m_bPatterns)
    {
        const std::string r = LevelRecord(address, m_nBar, m_nLevel, bChecksum);
        if (++m_nLevel > kTopLevel)
        {
            m_nLevel = kFirstLevel;
            m_bPatterns = true;
        }
        return r;
    }
    const std::string r = PatternRecord(address, m_nBar, m_nPattern, m_nSegments, bChecksum);
    m_nPattern <<= 1;
    if (m_nPattern > (m_nSegments == 32 ? 0x7FFFFFFFul : 0x7FFFFFul))
    {
        m_nPattern = 1;
        m_bPatterns = false;
        m_nBar = (m_nBar + 1) % kBars;
    }
    return r;
}

}  // namespace queldbar

// The configuration dialogs' records and texts: see queld_config_text.h.
#include "testers/queld/common/queld_config_text.h"

#include <cstring>

#include "testers/queld/queldrig/display_eeprom.h"
#include "testers/vork/builder/command_text.h"

namespace queldconfig {

namespace {

const char kCr = '\r';
const char kEnd = '!';

// The records of a text, each with its CR; the text ends at a "!" that
// starts a record, or with the last CR.
std::vector<std::string> Records(const std::string& text)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size() && text[at] != kEnd)
    {
        const size_t cr = text.find(kCr, at);
        if (cr == std::string::npos) break;
        out.push_back(text.substr(at, cr + 1 - at));
        at = cr + 1;
    }
    return out;
}

char Letter(const std::string& record) { return record.size() > 3 ? record[3] : 0; }

bool IsParameters(const std::string& r) { return !r.empty() && r[0] == '%' && Letter(r) != 'W'; }
bool IsWatchdog(const std::string& r) { return !r.empty() && r[0] == '%' && Letter(r) == 'W'; }
bool IsAfterWatchdogStart(const std::string& r) { return !r.empty() && r[0] == '$' && Letter(r) == 'E'; }

}  // namespace

std::string Hex(unsigned long v, int nWidth)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    do {
        s.insert(s.begin(), kDigits[v & 0xF]);
        v >>= 4;
    } while (v);
    while (static_cast<int>(s.size()) < nWidth) s.insert(s.begin(), '0');
    return s;
}

std::string Record(char lead, unsigned address, const std::string& body, bool bChecksum)
{
    return builder::WithChecksum(std::string(1, lead) + Hex(address & 0xFF, 2) + body + kCr, bChecksum);
}

unsigned ConfigByte(bool bChecksum, int nParityIndex)
{
    return (bChecksum ? DISPLAY_CONFIG_CHECKSUM : 0) | (nParityIndex > 0 ? DISPLAY_CONFIG_PARITY : 0) |
           (nParityIndex == 2 ? DISPLAY_CONFIG_EVEN : 0);
}

int ParityIndex(unsigned config)
{
    if (!(config & DISPLAY_CONFIG_PARITY)) return 0;
    return (config & DISPLAY_CONFIG_EVEN) ? 2 : 1;
}

const char* ParityText(unsigned config)
{
    static const char* const kTexts[] = {"žádná (NO)", "lichá (ODD)", "sudá (EVEN)"};
    return kTexts[ParityIndex(config)];
}

unsigned AddressAfter(const std::string& text)
{
    CDisplayEEPROM model;
    model.SetInitParam(0, 4, 0);
    if (!model.SaveEEPROM(text.c_str())) return 0;
    model.Parse();
    return static_cast<unsigned>(model.GetAddress()) & 0xFF;
}

std::vector<std::string> Compose(const Settings& s, const std::vector<std::string>& own)
{
    const bool checksum = (s.config & DISPLAY_CONFIG_CHECKSUM) != 0;
    std::vector<std::string> out;
    out.push_back(
        Record('%', 0,
               Hex(s.address & 0xFF, 2) + Hex(s.delay & 0xFF, 2) + Hex(s.speedCode & 0xFF, 2) + Hex(s.config & 0xFF, 2),
               false));
    out.push_back(Record('%', s.address, "W" + Hex(s.watchdogMs & 0xFFFF, 4), checksum));
    out.insert(out.end(), own.begin(), own.end());
    if (!s.further.empty()) out.push_back(builder::MarkToCr(s.further));
    if (!s.afterWatchdog.empty())
    {
        std::string before;
        for (const std::string& r : out) before += r;
        out.push_back(Record('$', AddressAfter(before), "E", checksum) + builder::MarkToCr(s.afterWatchdog));
    }
    return out;
}

void Split(const std::string& text, const FixedRecord* pFixed, int nFixed, std::string* pFurther, std::string* pAfter)
{
    const std::vector<std::string> records = Records(text);
    size_t i = 0;
    if (i < records.size() && IsParameters(records[i])) ++i;
    if (i < records.size() && IsWatchdog(records[i])) ++i;
    for (int f = 0; f < nFixed; ++f)
        for (int n = 0; n < pFixed[f].count && i < records.size(); ++n)
        {
            const std::string& r = records[i];
            if (r[0] != pFixed[f].lead || Letter(r) != pFixed[f].letter) break;
            ++i;
        }
    std::string further, after;
    bool inAfter = false;
    for (; i < records.size(); ++i)
    {
        if (!inAfter && IsAfterWatchdogStart(records[i]))
        {
            inAfter = true;
            continue;
        }
        (inAfter ? after : further) += records[i];
    }
    *pFurther = builder::CrToMark(further);
    *pAfter = builder::CrToMark(after);
}

bool TypedCharAllowed(unsigned char c) { return c >= 0x20 && c != 0x7F && !strchr("!?*%$\"^", c); }

bool TypedTextAllowed(const std::string& text)
{
    for (char c : text)
        if (!TypedCharAllowed(static_cast<unsigned char>(c))) return false;
    // The lists' own mark would turn into a CR when the list becomes records.
    return text.find(builder::kCrMark) == std::string::npos;
}

}  // namespace queldconfig

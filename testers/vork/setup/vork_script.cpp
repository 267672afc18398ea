#include "testers/vork/setup/vork_script.h"

#include <cstdio>

#include "testers/vork/builder/command_text.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace vorkscript {

using builder::Hex1;
using builder::Hex2;
using builder::IsHex;
using builder::kCr;
using builder::MarkToCr;
using builder::WithChecksum;

namespace {

const char kEndOfUpload = '!';
const unsigned kConfigChecksum = builder::kConfigChecksum;

char At(const std::string& s, size_t i) { return i < s.size() ? s[i] : 0; }

}  // namespace

namespace {

// The model's walk of a script from address 0 without checksums.
bool Walk(const std::string& script, int type, int* address)
{
    CVORK_EEPROM e;
    e.Reset();
    e.SetInitParam(0, 0);
    e.SaveEEPROM(script.c_str());
    const int ok = e.Parse(type);
    if (address) *address = e.GetAddress();
    return ok == 1;
}

}  // namespace

std::string ComposeScript(const ScriptSettings& s, bool* error)
{
    *error = false;
    const bool chk = (s.config & kConfigChecksum) != 0;
    std::string script =
        "%00" + Hex2(s.address) + Hex2(s.delay) + Hex2(static_cast<unsigned>(s.speedCode)) + Hex2(s.config) + kCr;
    char wd[16];
    snprintf(wd, sizeof wd, "%04X", s.watchdog & 0xFFFF);
    script += WithChecksum("%" + Hex2(s.address) + "W" + wd + kCr, chk);
    if (s.outputs) script += WithChecksum("@" + Hex2(s.address) + Hex1(s.outputMask) + kCr, chk);
    script += MarkToCr(s.generated);
    script += MarkToCr(s.init);
    if (!s.watchdogState.empty())
    {
        int address = 0;
        if (!Walk(script, s.type, &address))
        {
            *error = true;
            return "";
        }
        script += WithChecksum("$" + Hex2(static_cast<unsigned>(address)) + "E" + kCr, chk) + MarkToCr(s.watchdogState);
    }
    script += kEndOfUpload;
    if (!Walk(script, s.type, nullptr))
    {
        *error = true;
        return "";
    }
    return script;
}

namespace {

// The head of a stored script, in the order the controls write it.
enum HeadPlace
{
    kHeadParameter,
    kHeadWatchdog,
    kHeadOutputs,
    kHeadGenerated,
    kHeadPlaces
};

bool IsHeadRecord(const std::string& r, int place, int nType, bool bOutputs)
{
    const char lead = At(r, 0), fourth = At(r, 3);
    const bool watchdog = lead == '%' && fourth == 'W';
    const bool range = nType == VORK_TYPE_01 && lead == '%' && fourth == 'R';
    switch (place)
    {
        case kHeadParameter: return lead == '%' && !watchdog && !range;
        case kHeadWatchdog: return watchdog;
        case kHeadOutputs: return bOutputs && lead == '@' && IsHex(fourth) && (r.size() == 4 || r.size() == 6);
        case kHeadGenerated:
            if (nType == VORK_TYPE_01) return range || (lead == '#' && (fourth == 'L' || fourth == 'S' || fourth == 'R'));
            return lead == '@' && fourth == 'M';
        default: return false;
    }
}

}  // namespace

StoredParts SplitScript(const std::string& script, int nType, bool bOutputs)
{
    StoredParts parts;
    bool afterWatchdog = false;
    int place = kHeadParameter;  // kHeadPlaces: the head has ended
    size_t from = 0;
    for (;;)
    {
        // A module may end its records with CR LF: white space before a
        // record is no part of it, and the "!" after it ends the script.
        from = script.find_first_not_of(" \t\r\n", from);
        if (from == std::string::npos || script[from] == kEndOfUpload) break;
        const size_t cr = script.find(kCr, from);
        if (cr == std::string::npos) break;  // a cut record is nobody's
        const std::string r = script.substr(from, cr - from);
        if (!afterWatchdog && At(r, 0) == '$' && At(r, 3) == 'E')
        {
            afterWatchdog = true;
            parts.startup = script.substr(0, from);
            from = cr + 1;
            continue;
        }
        from = cr + 1;
        if (afterWatchdog)
        {
            parts.watchdogState += r + builder::kCrMark;
            continue;
        }
        int at = place;
        while (at < kHeadPlaces && !IsHeadRecord(r, at, nType, bOutputs)) ++at;
        if (at < kHeadPlaces)
        {
            parts.controls += r + kCr;
            place = at == kHeadGenerated ? kHeadGenerated : at + 1;
        }
        else
        {
            place = kHeadPlaces;
            parts.init += r + builder::kCrMark;
        }
    }
    if (!afterWatchdog) parts.startup = script;
    return parts;
}

void SplitStoredScript(const std::string& script, int nType, bool bOutputs, std::string* init,
                       std::string* watchdogState)
{
    const StoredParts parts = SplitScript(script, nType, bOutputs);
    *init = parts.init;
    *watchdogState = parts.watchdogState;
}

}  // namespace vorkscript

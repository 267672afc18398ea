// The whole stored script of a VORK module (VORK-01, VORK-02, VORK-04) as
// its configuration dialogs compose and read it, free of any window: the
// records the controls write, the fields' command texts, the after-watchdog
// block.  Also built natively (tests/vork01_native, tests/vork02_native).
#pragma once

#include <string>

#include "testers/vork/vorkrig/vork_eeprom.h"  // the module types

namespace vorkscript {

const int kScriptLimit = 255;  // longest script the module stores

// One counting input's (or input group's) counter mode: the counted edge
// in the module type's code, the minimum high and low widths in ms.
struct Counter
{
    int edge = -1;  // -1: none chosen
    unsigned high = 10, low = 10;
};

struct ScriptSettings
{
    int type = 2;          // the module type the records walk as (1, 2, 4)
    bool outputs = false;  // the module has start-up relays (VORK-02)
    unsigned address = 0;
    unsigned delay = 10;  // 255: no answer
    int speedCode = 4;
    unsigned config = 0;  // 0x40 checksum, 0x20 parity, 0x10 even
    unsigned watchdog = 0;
    unsigned outputMask = 0;  // start-up relays
    // Field texts with marks: the records the kit generates from its own
    // editor (VORK-01: the ranges and linearisation of the inputs; VORK-02,
    // VORK-04: the counter modes), the other initialisation, the state after
    // a watchdog reset.
    std::string generated, init, watchdogState;
};
// The script's records with real CRs and the closing "!", or an empty text
// with *error set when the records do not walk (the after-watchdog block's
// address cannot be worked out, or a record fails).
std::string ComposeScript(const ScriptSettings& s, bool* error);
// A stored script taken apart.  The controls' records stand at its head, in
// the order the dialogs write them: the parameter record, the watchdog
// record, the start-up relays' record (bOutputs: the first "@AA" mask
// record) and the run of generated records of the module type (VORK-01:
// "%AAR" and "#AAR", "#AAS", "#AAL"; the others: "@AAM"); any of them may
// be missing.  The first record that does not continue that head begins
// the other initialisation, which runs up to the "$AAE" record; the records
// after that are the state after a watchdog reset.  So a watchdog or
// counter record that the operator put among the other initialisation
// stays there, and a script loaded and composed again is the same.
struct StoredParts
{
    std::string controls;       // the controls' records, each with its CR
    std::string init;           // field text ("<CR>" marks)
    std::string watchdogState;  // field text ("<CR>" marks)
    std::string startup;        // the script before its "$AAE" record, as it stands
};
StoredParts SplitScript(const std::string& script, int nType, bool bOutputs);
// The two field texts of SplitScript.
void SplitStoredScript(const std::string& script, int nType, bool bOutputs, std::string* init,
                       std::string* watchdogState);

}  // namespace vorkscript

// The text side of the QUELD configuration dialogs (the setup and offline
// dialogs of the bargraph and digit kits, queld_config_dialog.h): the
// records that the dialogs compose from their fields, the split of a
// stored configuration text back into the fields' record lists, the checks
// of a configuration file's bytes and of a text the operator types for a
// record.
//
// Record texts end with CR; the dialogs' record fields write every CR as
// the four characters "<CR>" (builder::kCrMark).
//
// Platform-neutral: no <windows.h>, also built natively (sanitizer tests).
#pragma once

#include <string>
#include <vector>

namespace queldconfig {

// The answer delay that means "the display does not answer".
const unsigned kNoAnswer = 255;

// v as nWidth upper-case hexadecimal digits with leading zeros; nWidth 0:
// as many digits as needed.
std::string Hex(unsigned long v, int nWidth);
// lead, the address as two digits, the body, the checksum when bChecksum,
// CR.
std::string Record(char lead, unsigned address, const std::string& body, bool bChecksum);

// The configuration byte: 0x40 checksum, 0x20 parity (list entry above 0),
// 0x10 even parity (entry 2).
unsigned ConfigByte(bool bChecksum, int nParityIndex);
// The parity list entry of a configuration byte: 0 none, 1 odd, 2 even.
int ParityIndex(unsigned config);

// The parity of a configuration byte as the result lines and the views
// write it: "žádná (NO)", "lichá (ODD)", "sudá (EVEN)".
const char* ParityText(unsigned config);

// What the fields common to every configuration dialog hold.
struct Settings
{
    unsigned address = 0;
    unsigned delay = 10;  // kNoAnswer: the display does not answer
    int speedCode = 4;
    unsigned config = 0;
    unsigned watchdogMs = 0;  // 0: the watchdog off
    std::string further;      // the further records, "<CR>" marked
    std::string afterWatchdog;
};

// The records of a configuration in the order the display executes them:
// the parameters record "%00" AA DD SS KK (never a checksum), the watchdog
// record "%" AA "W" TTTT, the kit's own records (as given, with their
// checksums), the further records as they stand (one piece), and when
// there are after-watchdog records, "$" BB "E" followed by them (one
// piece; BB the address in force after every record before it).
std::vector<std::string> Compose(const Settings& s, const std::vector<std::string>& own);

// The address in force after the records of pText, walked from address 0
// without checksums.
unsigned AddressAfter(const std::string& text);

// One record the kit's fields write after the watchdog record, as it
// recognises it in a stored text: its lead, the character behind its
// address, and how many such records may follow one another.
struct FixedRecord
{
    char lead;
    char letter;
    int count;
};
// The record lists of a stored configuration text: *pFurther the records
// after the parameters, the watchdog and the kit's fixed records (each in
// its place, each optional), up to a "$" AA "E" record; *pAfter the records
// behind that one.  Both "<CR>" marked; the text ends at its "!" (or at
// its last CR).  A record found out of its place is a further record, so
// that writing the fields again loses none.
void Split(const std::string& text, const FixedRecord* pFixed, int nFixed, std::string* pFurther, std::string* pAfter);

// A text the operator types for a record (a display text, a text to send):
// none of CR, LF, "!", "?", "*", "%", "$", the double quote, "^" or another
// control character, which would end the upload or start a record; nor,
// as a whole text, the command lists' mark "<CR>", which becomes a CR.
bool TypedCharAllowed(unsigned char c);
bool TypedTextAllowed(const std::string& text);

}  // namespace queldconfig

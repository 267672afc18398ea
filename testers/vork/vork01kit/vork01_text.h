// The text side of the VORK-01 configuration dialogs, free of any window:
// range and adapter commands written and read, the command builder's kinds
// of lines and value sending, the limit fields' filter, the composition of a
// whole stored script and the module's reading replies.  The dialogs keep
// only their controls; everything here is also built natively and fuzzed.
//
// Command texts in the dialogs' fields write every carriage return as the
// four characters "<CR>"; the script sent to the module or saved to a file
// has real carriage returns.
#pragma once

#include <string>
#include <vector>

#include "testers/vork/builder/command_text.h"

namespace vork01 {

const int kInputCount = 4;
const int kScriptLimit = 255;  // longest script the module stores
const int kMaxDecimals = 4;
const int kLimitDigits = 4;

// The builder's vocabulary, shared with the other families.
using builder::ChecksumDigits;
using builder::ConfigLine;
using builder::CrToMark;
using builder::Hex2;
using builder::HexDigit;
using builder::kConfigChecksum;
using builder::kConfigEven;
using builder::kConfigParity;
using builder::kCrMark;
using builder::kCrMarkLength;
using builder::kNoAnswerDelay;
using builder::MarkToCr;
using builder::WithChecksum;

// ---- range commands ----
struct Range
{
    float lower = 0.0f;
    float upper = 4095.0f;
    int decimals = 0;
};

// The range command of input n with its CR (no checksum yet).
std::string FormatRangeCommand(unsigned address, int input, const Range& r);
// A limit as its field shows it.
std::string FormatLimit(float value, int decimals);
// Reads a limit field: the number at its start and the count of characters
// after its first "."; false when characters follow the number.
bool ReadLimit(const std::string& text, float* value, int* decimals);
// True when the text is a number with nothing after it (the constants).
bool IsWholeNumber(const std::string& text);

// The limits form: every range command for inputs 0 to 3 in the text
// (marks or CRs); a later command overrides.  Only commands that hold both
// limits whole (14 characters from the "R") are read.
void ReadOldRangeText(const std::string& text, Range ranges[kInputCount], bool found[kInputCount]);

// The limits form's check of one input's two fields: 0 passed, else the
// offset of its message (0 disallowed in the lower, 1 in the upper,
// 2 lower not below upper, 3 different decimals) plus 1; *focusUpper tells
// which field gets the focus.
int CheckOldRange(const std::string& lower, const std::string& upper, Range* r, bool* focusUpper);

// ---- adapter form ----
struct Adapter
{
    unsigned flags;
    const char* lower[2];
    const char* upper[2];
};
enum AdapterFlags
{
    kAdapterAlternative = 0x01,
    kAdapterPolarity = 0x02,
    kAdapterPt100 = 0x08,
    kAdapterNi1000 = 0x10,
    kAdapterPt1000 = 0x20,
    kAdapterLimits = 0x80,
    kAdapterConstants = 0x100,
};
const int kItemLinear = 0;
const int kItemNonlinear = 1;
const int kItemCount = 44;
const Adapter& AdapterOf(int item);
// The variant letter of an adapter item and alternative; 0 for none.
char VariantLetter(int item, int alternative);
// The alternative a letter selects for an item; -1 for none.
int AlternativeOfLetter(int item, char letter);

// One input of the adapter form as its controls show it.
struct InputSetting
{
    int socket = -1;  // -1: no command named the input (a linear range)
    int alternative = 0;
    std::string lower, upper;
    std::string k[3];
    bool constantsBySocket = false;  // the constants read "defined by socket type"
};
// A socket chosen for an input (refill: its fields get the socket's texts).
void ChooseSocket(InputSetting& in, int item, bool refill);
void ChooseAlternative(InputSetting& in, int alternative, bool refill);
// Reads the adapter form's range text (commands ended by "<CR>").
void ReadNewRangeText(const std::string& text, InputSetting inputs[kInputCount]);
// The command texts of one input (with marks and checksums).
std::string BuildInputCommand(unsigned address, bool bChecksum, int input, int socket, int alternative, const Range& r,
                              const std::string k[3]);

// ---- the limit fields' filter ----
enum FilterResult
{
    kFilterPass,       // the edit control handles the character
    kFilterPassPoint,  // the edit control handles a "." in its place
    kFilterDrop,       // nothing happens
    kFilterReplace,    // the text and selection below are set
};
struct FieldState
{
    std::string text;
    int selStart = 0, selEnd = 0;
};
FilterResult FilterLimitChar(FieldState& field, int ch);
std::string CleanLimitText(const std::string& text);

// ---- the command builder ----
// VORK-01's kinds of lines.
const builder::BuilderVariant& Vork01Builder();

// The value sending command with checksum (when due) and "<CR>".
std::string ValueSendingCommand(unsigned address, bool bChecksum, unsigned display, int channel, bool bSigned,
                                bool bThreeDigits);

// ---- the whole stored script (composed and split by testers/vork/setup) ----
// The estimate the setup checks first: 26 (30 with the checksum), the range
// and after-watchdog texts as shown (a "<CR>" counts four), and 2 for a
// further initialisation that is not empty.
int ScriptLengthEstimate(bool bChecksum, const std::string& ranges, const std::string& init,
                         const std::string& watchdogState);

// ---- the module's reading replies ----
// The value text of a reply to "#AAn": false unless the reply is whole
// (">" first, CR at its end), carries the right checksum when the module
// uses one, and holds a number (an optional sign, digits, at most one
// point); the ">", the checksum, white space and a "+" dropped.
bool ReplyValueText(const std::string& reply, bool bChecksum, std::string* value);
// The reading of a value text as the module test compares it.
float ReadingOf(const std::string& value);
struct Stage
{
    double lower, upper;
};
const int kStageCount = 4;
const Stage& StageOf(int i);
bool InStage(int stage, float reading);

// The firmware date code of an identification text; 0 without "*".
long FirmwareDate(const char* ident);
const long kOldFirmwareLast = 20041004;

}  // namespace vork01

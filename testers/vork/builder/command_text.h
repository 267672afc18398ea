// The text side of the command builder, free of any window: the list of
// module commands, one a line, with the address and checksum state that
// every parameter command before a line sets, its re-derivation, and the
// commands of the builder's small dialogs.  A family hands its kinds of
// lines in a BuilderVariant.  Also built natively and fuzzed.
//
// Command texts in the dialogs' fields write every carriage return as the
// four characters "<CR>"; the script sent to the module or saved to a file
// has real carriage returns.
#pragma once

#include <string>
#include <vector>

namespace builder {

const char kCrMark[] = "<CR>";
const int kCrMarkLength = 4;

// ---- carriage returns and checksums ----
std::string MarkToCr(const std::string& text);
std::string CrToMark(const std::string& text);
// Two upper-case hexadecimal digits of the byte sum of the text.
std::string ChecksumDigits(const std::string& text);
// A command body ended by CR: the checksum before the CR when bChecksum.
std::string WithChecksum(const std::string& body, bool bChecksum);
// "%02X" of a byte.
std::string Hex2(unsigned v);
// "%X" of the low four bits.
std::string Hex1(unsigned v);
// Hexadecimal digit value, 0 for any other character.
int HexDigit(char c);
// A hexadecimal digit of either case.
bool IsHex(char c);
// The end of every record and reply.
const char kCr = '\r';

// The configuration byte's bits.
const unsigned kConfigChecksum = 0x40;
const unsigned kConfigParity = 0x20;
const unsigned kConfigEven = 0x10;
const unsigned kNoAnswerDelay = 255;

// ---- the list ----
// A recognition rule of a line kind: the lead character and a test of
// the line's fourth character (or of a "W" anywhere).
struct LineKind
{
    int kind;
    char lead;
    enum Test
    {
        kAny,
        kFourthIs,
        kFourthNotIn,
        kHasW,
        kNoW
    } test;
    const char* chars;  // the fourth character(s) of kFourthIs / kFourthNotIn
    int length;         // cut length; 0: the line is kept whole; kLengthOwn: the variant's BodyHook
};
const int kLengthOwn = -1;
// The body of a line of a kind without a fixed length (a display text, a
// bar pattern): the command before its checksum and CR, from the line's text
// before its mark (pLine, which may end with checksum digits when
// bMayHaveChecksum), for the list's count in force (digits, segments); an
// empty text keeps the line as it is.
typedef std::string (*BodyHook)(int kind, const std::string& line, bool bMayHaveChecksum, int nCount);
struct BuilderVariant
{
    const LineKind* kinds;
    int count;
    BodyHook body;  // nullptr: no kind uses kLengthOwn
};
const int kKindUnknown = 0;
const int kKindParameters = 1;
const int kKindWatchdog = 2;
const int kKindPause = 3;
const int kKindRestart = 4;
const int kKindRestartWatchdog = 5;
const int kKindFreeText = 9;
const int kKindOutputs = 10;
const int kKindCounterMode = 11;

struct BuilderLine
{
    std::string text;  // with its "<CR>"
    int kind = kKindUnknown;
    unsigned address = 0;
    bool checksum = false;  // the state in force before the line
};

class CommandList
{
public:
    explicit CommandList(const BuilderVariant& v) : m_variant(v) {}

    // Cuts the text at its marks (a rest without one is dropped) and
    // re-derives the list from the given starting state.
    void Read(const std::string& text, unsigned address, bool bChecksum);
    int Recognise(const std::string& line) const;
    void Rederive(int from);
    void Append(const std::string& text, int kind);
    void Delete(int i);
    void Swap(int upper);  // lines upper and upper + 1
    std::string Collect() const;

    const std::vector<BuilderLine>& Lines() const { return m_lines; }
    unsigned Address() const { return m_address; }
    bool Checksum() const { return m_checksum; }
    void SetState(unsigned address, bool bChecksum)
    {
        m_address = address & 0xFF;
        m_checksum = bChecksum;
    }
    // The count in force for the variant's BodyHook (the digits of a digit
    // display, the segments of a bar); changed only by the builder.
    int Count() const { return m_count; }
    void SetCount(int nCount) { m_count = nCount; }

private:
    int LengthOf(int kind) const;
    const BuilderVariant& m_variant;
    std::vector<BuilderLine> m_lines;
    unsigned m_address = 0;
    bool m_checksum = false;
    int m_count = 0;
};

// The kinds of lines of the VORK modules' lists; VORK-01's also hold its
// analog readings sent on ("#" AA "T").
const BuilderVariant& VorkVariant(bool bAnalogReadings);

// The lines of a family's counter-mode commands: each runs from its start to
// the next "@" (or the text's end), for as long as a mark follows.
std::vector<std::string> CounterModeLines(const std::string& text);

// The sub-dialogs' commands, each with checksum (when due) and "<CR>".
std::string ParamCommand(unsigned address, bool bChecksum, unsigned newAddress, unsigned delay, int speedCode,
                         unsigned flags);
std::string WatchdogCommand(unsigned address, bool bChecksum, unsigned ms);
std::string PauseCommand(unsigned address, bool bChecksum, unsigned pause);
std::string RestartCommand(unsigned address, bool bChecksum, char letter);
std::string FreeTextCommand(const std::string& text);

// ---- replies ----
// A module's reply (up to its CR) with the checksum of checksum mode: the two digits dropped when
// they are the right checksum of the rest (a reply without is kept whole).
std::string DropReplyChecksum(const std::string& reply, bool bChecksum);
// A whole reply: true with *body the text before its CR; with bChecksum its
// last two characters must be the checksum of the rest, and are not part
// of *body.  A reply without its CR (cut, or bytes of a line that never
// ends it) or with a wrong or missing checksum is no reply.
bool WholeReply(const std::string& reply, bool bChecksum, std::string* body);

// ---- the setup's result ----
// The configuration line of a completed setup: the first "%s" of pText
// becomes the parity text, then the first "%d" the address and the next
// "%d" the baud rate of the speed code.
std::string ConfigLine(const char* pText, unsigned config, unsigned address, int speedCode);

}  // namespace builder

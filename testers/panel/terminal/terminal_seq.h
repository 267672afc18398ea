// The escape sequences of the terminal test firmware, the readers of its two
// answers, and the other plain data of the terminal tests (keys, display
// pages, the loader's command line).  No <windows.h> here: the same source
// is built natively for the sanitizer tests and the fuzzer.
//
// Sequences (ESC = 27, <x> one raw byte; every builder writes into out and
// returns the length, at most kSeqMax):
//   clear display          ESC [ 2 J
//   LED                    ESC [ <led> <colour> f
//   backlight              ESC [ <level> e
//   tone                   ESC [ 1 ; <n> 0 ; <m> Q   n, m the digits "1".."7"
//   user character         ESC [ m <code> <8 rows>
//   set binary outputs     ESC [ <3> <high> <low> Y
//   read binary inputs     ESC [ <0> X   -> ESC [ <0> <high> <low>
//   read analog inputs     ESC [ <1> X   -> ESC [ then 2 bytes per input
#pragma once

namespace terminal {

const int kSeqMax = 16;
const int kDisplayCells = 80;  // 4 rows of 20
const int kDisplayRow = 20;

// LED numbers and colours of the firmware.
enum
{
    LED_RUN = 0,
    LED_ERROR = 1,
    LED_MODE1 = 2,
    LED_MODE2 = 3,
    LED_SHIFT = 4
};
enum
{
    COLOUR_OFF = 0,
    COLOUR_RED = 3,
    COLOUR_GREEN = 12,
    COLOUR_YELLOW = 15
};

// Backlight levels 0 (off) to kBacklightMax.
const int kBacklightMax = 15;

int ClearDisplay(unsigned char* out);
int Led(unsigned char* out, unsigned char led, unsigned char colour);
int Backlight(unsigned char* out, unsigned char level);
// n and m are the digit characters '1' to '7'.
int Tone(unsigned char* out, char n, char m);
int UserChar(unsigned char* out, unsigned char code, const unsigned char rows[8]);
int SetOutputs(unsigned char* out, unsigned char high, unsigned char low);
int ReadBinary(unsigned char* out);
int ReadAnalog(unsigned char* out);

// Fills out[0..19] with one display row from text: the text's bytes, cut
// after 20, and spaces after a shorter text (a null text gives 20 spaces).
void DisplayRow(unsigned char out[kDisplayRow], const char* text);
// Fills out[0..79] with text (at most 80 bytes, stopping at its end) and
// spaces after it; returns the number of text bytes taken.
int DisplayPage(unsigned char out[kDisplayCells], const char* text, int textLen);

// Binary answer: ESC [ <0> <high> <low> (5 bytes).  Scans answer from its
// start for ESC [ 0 and decides on the two bytes that follow: 1 when their
// low four bits equal high and low, -1 when they differ, 0 when undecided
// (too short, no header, or not both bytes yet).
int CheckBinaryAnswer(const unsigned char* answer, int n, unsigned char high, unsigned char low);

// Analog answer: ESC [ then two bytes per input AD0..AD3.  The value of
// input (0..kAnalogInputs-1) or -1 when the header or the input's two bytes
// are missing.
const int kAnalogInputs = 4;
int AnalogValue(const unsigned char* answer, int n, int input);

// The three phases of one analog input.
enum
{
    PHASE_BEGIN = 0,
    PHASE_MIDDLE = 1,
    PHASE_END = 2
};
const int kAnalogPhases = PHASE_END + 1;
bool AnalogGood(int phase, int value);
const int kAnalogGoodInRow = 10;

// Keys of the terminal: 26 keys, label and code, in the dialog's order.
struct Key
{
    const char* label;
    unsigned char code;
    int left, top, right, bottom;  // client pixels
};
const int kKeyCount = 26;
const Key* Keys();
// Index of the key with that code, -1 when no key has it.
int KeyIndex(unsigned char code);
// The name the keyboard test shows and writes for a received byte; for a
// printable key code the character itself (one char + NUL in buf).  clear is
// set for the codes that clear the display before their name is written.
const char* KeyName(unsigned char code, char buf[2], bool* clear);

// Display test pages 0..9: the 80 bytes of the page.
const int kPageCount = 10;
void PageText(int page, unsigned char out[kDisplayCells]);
// User characters kUserCharFirst..kUserCharLast of the display test: their
// 8 rows (NULL for any other code).
const int kUserCharFirst = 8;
const int kUserCharLast = 13;
const unsigned char* UserCharRows(int code);

// Port names as the station accepts them: COM1..COM255, optionally with the
// "\\.\" prefix.  Returns the bare name's number, 0 when refused.
int PortNumber(const char* name);

// The loader's command line:
//   "<loader>" -c COMn 38400 8 0 -f "<image>" -w q -r
// Only a valid port name is taken, and both paths are quoted; a path that is
// empty or holds a double quote (never part of a file name) is refused.
// Returns the length written to out (NUL-terminated), 0 when refused or when
// it does not fit into outSize.
int LoaderCommandLine(char* out, int outSize, const char* loader, const char* port, const char* image);

}  // namespace terminal

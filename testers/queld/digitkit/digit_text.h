// What the digit kits on the ASCII line build from the operator's input and
// lay out on the screen, without the window system: the commands of the
// display test and of the manual text, the test string cut to the display,
// the characters taken out of a typed text, and the places of the emulated
// digits of the manual text.
//
// Platform-neutral: no <windows.h>, also built natively (tests/queld_native).
#pragma once

#include "window/dynstring/dynstring.h"

#define QUELD_DIGIT_MAX 16
#define QUELD_DIGIT_QUOTE '"'

// Command bodies ("Q AA x ... CR", Q the double quote, AA two upper-case
// hexadecimal digits); the caller appends the checksum.  1, 0 without
// memory.
int QueldDigitCommand(CDynString& sOut, int nAddress, char cCommand, const char* pBody);
// Show text: as many blanks as nDigits exceeds the text's digits (points
// not counted), then the text.
int QueldShowText(CDynString& sOut, int nAddress, int nDigits, const char* pText);
// Raw segments: "\HH" for each segment byte.
int QueldRawSegments(CDynString& sOut, int nAddress, const unsigned char* pSegments, int nDigits);
// A text repeated to nDigits pairs ("8." eight times for 8 digits).
int QueldRepeat(CDynString& sOut, const char* pPair, int nDigits);

// The test string fitted to nDigits: the number of leading characters to
// keep (every character but "." a digit; a "." right after the last digit
// kept too).  A text that starts with "." keeps nothing of that point: the
// caller drops it first (QueldDigitLeadingPoint).
int QueldFitDigits(const char* pText, int nDigits);
int QueldDigitLeadingPoint(const char* pText);
// The digits of a text (every character but ".").
int QueldCountDigits(const char* pText);

// The text without the characters that a typed text may not carry into a
// record (queldconfig::TypedCharAllowed); the number taken out.
int QueldStripText(char* pText);

// The manual text's digits: digit i of nDigits (one row, or rows of four
// filled from the last digit backwards), left, top, width and height in
// pixels; and the dialog's size around them.
struct QueldDigitRect
{
    int left, top, width, height;
};
QueldDigitRect QueldManualDigit(int i, int nDigits, int bRowsOfFour);
void QueldManualSize(int nDigits, int bRowsOfFour, int* pWidth, int* pHeight);

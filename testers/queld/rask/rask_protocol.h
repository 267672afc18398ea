// What the four /T (Rask-ID) display test libraries share of their
// displays' protocol: the speed list, the Rask system command they write,
// the status answer of their frames (0xFF, status, counter S1, counter S2),
// the bargraph's moving light, and the characters a test string may hold.
//
// Platform-neutral: no <windows.h>, also built natively (sanitizer tests).
#pragma once

#include "window/dynstring/dynstring.h"

// Speed codes 1 to 9 and their texts; list entry i is code i + 1.
const int RASK_SPEEDS = 9;
const int RASK_FRAME_END = 0xFF;
// Bytes of the status answer behind its 0xFF.
const int RASK_STATUS_BYTES = 3;

// A configuration file holds at most this many bytes.
const unsigned long RASK_FILE_MAX = 255;
// The bytes of a configuration file as read, n of them: 1 when they are a
// configuration text (at most RASK_FILE_MAX, no zero byte, which would cut
// the text there); 0 otherwise.
int RaskFileBytesOk(const char* pBytes, unsigned long n);

// The text of list entry i ("300" to "57600"); NULL outside 0..8.
const char* RaskSpeedText(int i);
// The baud rate of a speed code: codes 1 to 9 by the list, any other 2400.
long RaskBaudOfCode(int nCode);

// The Rask system command "%00DD00SS00" CR with the digit count DD and the
// speed code SS as two upper-case hexadecimal digits (a count of 16 and
// more is written 00; a display without digit count passes 0).  The text of
// sCommand is replaced; 1, 0 when memory ran out.
int RaskSystemCommand(CDynString& sCommand, int nCount, int nSpeed);

// sOut := pText with each field's value in place of the first occurrence
// of its mark ("%d" or "%s") that is still left, field after field,
// literally: the first "%d" field takes the first "%d" whatever stands
// before it, so a language text may order its placeholders freely, and a
// text with fewer of them still reads.  A value is never looked through
// for marks.  1, 0 when memory ran out.
struct _RASK_FIELD
{
    const char* pMark;
    const char* pValue;
};
int RaskFill(CDynString& sOut, const char* pText, const _RASK_FIELD* pFields, int nFields);

// Replaces the first occurrence of pMark in sText by pValue, literally;
// 1 done, 0 no such mark (or no memory).
int RaskReplaceFirst(CDynString& sText, const char* pMark, const char* pValue);

// The three bytes of a status answer.
struct _RASK_STATUS
{
    int bError;            // status bit 4: the display reports an error
    int bReset;            // none of bits 4 to 7: the display was reset
    int bInput1, bInput2;  // status bits 0 and 1
    unsigned char nCounter1, nCounter2;
};
// 1 with *pStatus filled when exactly three bytes came; 0 otherwise.
int RaskReadStatus(const unsigned char* pAnswer, int nLength, _RASK_STATUS* pStatus);

// The moving light of the bargraph test over three segment bytes (segment 1
// is bit 0 of the first): in the filling phase the lit column grows from
// the bottom, in the dot phase one segment walks up; 45 frames a cycle.
struct _RASK_LIGHT
{
    unsigned char b[3];
    int bDot;
};
void RaskLightStart(_RASK_LIGHT* pLight);
void RaskLightAdvance(_RASK_LIGHT* pLight);

// A character a test string may hold: not 0xFF (it ends a frame), CR, LF
// or another control character.
int RaskTextCharAllowed(unsigned char c);

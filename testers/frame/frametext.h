// Text helpers of the frames that read outside input (language files,
// settings).  Platform-neutral: no <windows.h>, also built natively.
#pragma once

#include "window/dynstring/dynstring.h"

// sOut := pText with its first "%s" replaced by pValue, literally: no other
// sequence of pText is interpreted, and pValue is copied as it is.  A NULL
// text gives an empty result, a NULL value is taken as empty.  1, or 0 when
// memory ran out (sOut is then empty).
int FrameSubstitute(CDynString& sOut, const char* pText, const char* pValue);

// 1 when pName is a plain, non-empty file name: no folder separator, no
// drive colon, not "." or "..".  A language file name from the settings is
// used only when it is one.
int FrameIsPlainFileName(const char* pName);

// A signed decimal number as the language files write identifiers: leading
// white space skipped, an optional sign, the digits up to the first other
// character; no digits read as 0; values beyond the int range are clamped.
long long FrameReadDecimal(const char* pText);

// 1 when the two texts are equal after each byte, as unsigned char, has
// been turned into a capital by FrameToUpper; 0 otherwise or when one is
// NULL.
int FrameEqualNoCase(const char* pA, const char* pB);

// The capital of the character c of the system's current code page.  The
// one piece of this module that each build supplies itself: the Windows
// build asks the system (framecase_win.cpp), the native build, which has no
// such code page, maps code page 1250, the station's (framecase_native.cpp).
unsigned char FrameToUpper(unsigned char c);

// The capital of c in code page 1250: the ASCII letters and the accented
// ones of the code page; every other byte is its own capital.
unsigned char FrameCp1250ToUpper(unsigned char c);

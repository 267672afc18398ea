// The status line of the EEPROM write dialogs (HELDA's and ZABLE's, and
// KAPRO-03's) and what else the dialogs share: what the line says for the
// dialog's flags (a bit for each field still to be given, one for the
// write under way), its colour, the write's beginning and its failed end,
// the texts, and the date the record's dates are given in.  The texts are
// fixed Czech ones: the dialogs are not translated.
#pragma once

#include <cstddef>

#include "window/controls/coloredtextparam.h"

class CMyDialog;
class CMyColoredText;

extern const char g_szWriteAskInput[];    // a field is still to be given
extern const char g_szWriteCanWrite[];    // all given
extern const char g_szWriteWriting[];     // the write under way
extern const char g_szWriteTitle[];       // the write's boxes
extern const char g_szWriteFailed[];      // the write failed
extern const char g_szWriteNoType[];      // the chosen type could not be read
extern const char g_szWriteIncomplete[];  // the incomplete record's warning
extern const char g_szWriteDefaultPrefix[];  // the serial number's prefix without one from the type

// The line's text: all given, or a field still to be given.
inline const char* EEPROMWriteStatusText(unsigned char nFlags)
{
    return nFlags == 0 ? g_szWriteCanWrite : g_szWriteAskInput;
}

// Blue and bold while any flag is set, the write's own included.
inline void EEPROMWriteStatusColour(unsigned char nFlags, _MY_COLORED_TEXT_STRUCT& param)
{
    if (nFlags) SetBoldTextColour(param, 0, 0, 255);
}

// The write begins: the line says so, the write and cancel buttons are off,
// and the line is drawn now in its colour (the write holds the dialog's
// thread until it ends).
void EEPROMWriteBegins(CMyDialog& dialog, CMyColoredText& status, unsigned int nWrite, unsigned int nCancel);

// The write failed: the box says so and the buttons are on again; the
// caller then shows the line's state.
void EEPROMWriteFailed(CMyDialog& dialog, unsigned int nWrite, unsigned int nCancel);

// Today's date as the record's production and repair dates hold it,
// "YYYY-MM-DD", into pOut (nSize bytes, 11 at least).
void EEPROMWriteToday(char* pOut, size_t nSize);

// Quillan's built-in English texts and the literal placeholder substitution
// used for every text that comes from a language file or the built-in table.
//
// Platform-neutral: no <windows.h>, also built natively.
#pragma once

#include "window/dynstring/dynstring.h"

// The message numbers of Quillan's texts (the "Message" items of a language
// file).
enum
{
    MSG_LOOKING_FOR_TESTERS = 0,
    MSG_CONNECTION_FAILED = 1,
    MSG_NO_SETTING = 2,
    MSG_CANNOT_CLOSE_NOW = 3,
    MSG_REALLY_QUIT = 4,
    MSG_NO_CUSTOMIZATION = 5,
    MSG_IDENTIFICATION_FAILED = 10,
    MSG_NOT_SUPPORTED = 11,
    MSG_NO_LIBRARY_SUPPORTS = 12
};

// Message texts (ids 0 to 5 and 10 to 12); any other id gives "".
const char* BuiltInMessage(unsigned int nID);
// Dialog titles 1005, 1008, 1009 and 1015; any other gives "".
const char* BuiltInDialogName(unsigned int nDialog);
// Control texts of dialogs 1008, 1009, 1010 and 1015; any other gives "".
const char* BuiltInControlText(unsigned int nDialog, unsigned int nControl);
// Column titles of the tester list (dialog 1008, control 32791).
const char* BuiltInColumnTitle(unsigned int nDialog, unsigned int nControl, unsigned int nColumn);
// File dialog: filter names of entries 1 and 0, title of entry 0.
const char* BuiltInFileDialogFilter(unsigned int nEntry);
const char* BuiltInFileDialogText(unsigned int nEntry);
// Menu texts by command; popups of the main menu by position.
const char* BuiltInMenuText(unsigned int nCommand);
const char* BuiltInPopupText(unsigned int nPosition);

// Copies pText into sOut with its first "%s" replaced by pValue, as plain
// text: nothing else in pText is interpreted (a "%d" or "%n" stays as it is),
// and a text without "%s" is copied unchanged.  A NULL pValue counts as "".
// 1 on success, 0 when memory ran out.
int SubstituteFirst(CDynString& sOut, const char* pText, const char* pValue);

// Lookups in an open language file (root "TesterLanguage"), shared by the
// tester and test frames.  Platform-neutral: no <windows.h>, also built
// natively and fuzzed.
//
// Every text returned points into the loaded file and is valid until the
// file is closed; NULL when the file has no text for the identifier (the
// caller then falls back to its built-in table).  Identifiers are the
// attribute "ID" read as a signed decimal number.
#pragma once

class CMyXMLFile;

// Moves the cursor as the tester frame's LanguageFileGetTag: with a name,
// kind 16 (first child) looks along the children for the first of that name
// and goes back to the start when there is none; kinds 256 and 512 look on
// in their direction; kinds 1 and 4096 only check the tag they reach.
int FrameGetTag(CMyXMLFile* pFile, unsigned long nKind, const char* pName);

const char* FrameFindMessage(CMyXMLFile* pFile, unsigned int nID);
const char* FrameFindDialog(CMyXMLFile* pFile, unsigned int nDialog);
// Only the first "DialogItem" of the dialog is searched for the control.
const char* FrameFindControl(CMyXMLFile* pFile, unsigned int nDialog, unsigned int nControl);
// The "tooltip" of a "MenuItem" of the first "PopupMenu" with that ID.
const char* FrameFindTooltip(CMyXMLFile* pFile, unsigned int nPopup, unsigned int nItem);

// Lookups in an open language file (root "TesterLanguage"), shared by the
// tester and test frames and by Quillan.  Platform-neutral: no <windows.h>,
// also built natively and fuzzed.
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

// How a lookup reaches its section from the root.  The tester libraries go
// on from wherever the two moves end (a file of another root, or without the
// section, still has its items looked at); Quillan needs both.
enum
{
    FRAME_PATH_LENIENT = 0,
    FRAME_PATH_STRICT = 1,
};

// The root ("TesterLanguage"), then its first child named pSection.  1 when
// the cursor is where the search goes on: always when lenient, only on the
// section when strict.
int FrameGoToSection(CMyXMLFile* pFile, const char* pSection, int nPath);
// The first child of the current tag named pItem whose "ID" is nID, made
// current; 0 when there is none, with the cursor back on the tag.
int FrameFindChildWithID(CMyXMLFile* pFile, const char* pItem, unsigned int nID);
// Both: the item with that ID of the section.
int FrameFindItem(CMyXMLFile* pFile, const char* pSection, const char* pItem, unsigned int nID, int nPath);

// The tester libraries' texts (lenient).
const char* FrameFindMessage(CMyXMLFile* pFile, unsigned int nID);
const char* FrameFindDialog(CMyXMLFile* pFile, unsigned int nDialog);
// Only the first "DialogItem" of the dialog is searched for the control.
const char* FrameFindControl(CMyXMLFile* pFile, unsigned int nDialog, unsigned int nControl);
// The "tooltip" of a "MenuItem" of the first "PopupMenu" with that ID.
const char* FrameFindTooltip(CMyXMLFile* pFile, unsigned int nPopup, unsigned int nItem);

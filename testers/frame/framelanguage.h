// The language files of the station: the record of one file, the list the
// host and every tester library keep of them, and the scan that finds them.
// Quillan reads its files from "<start folder>\lang", each tester library
// from "<library folder>\lang"; the dialect is the same (root
// "TesterLanguage" with the attribute "language"), and so is this code.
// The lookups in an open file are in framelookup.h.
//
// Platform-neutral but for the two operations marked Win32 (folder search,
// menu texts), which live in framelanguage_win32.cpp; the header itself
// needs no <windows.h>.
#pragma once

#include "window/dynstring/dynstring.h"

class CMyXMLFile;

// One language file of a list.  The first record of a list is held by its
// owner; the records after it are on the heap and belong to the list.
struct _TESTER_DATA_LANGUAGE
{
    CDynString sFileName;  // the file's name, without folder
    CDynString sText;      // "%s (%s)": language attribute, file name
    unsigned int nID;      // given by the owner's numbering, in scan order
    _TESTER_DATA_LANGUAGE* pNext;
};

// Fills the first record while it is empty (no file name and no text),
// otherwise appends a record at the tail.  1, or 0 when memory ran out (the
// list is then as before).
int LanguageListAdd(_TESTER_DATA_LANGUAGE& head, const char* pFile, const char* pText, unsigned int nID);
// Deletes the records after the first and empties the first (identifier 0).
void LanguageListRelease(_TESTER_DATA_LANGUAGE& head);
// The first record, NULL while the list is empty.
const _TESTER_DATA_LANGUAGE* LanguageListFirst(const _TESTER_DATA_LANGUAGE& head);
// The record with that identifier, NULL when there is none or the list is
// empty.
const _TESTER_DATA_LANGUAGE* LanguageListFind(const _TESTER_DATA_LANGUAGE& head, unsigned int nID);

// The check of one parsed file: when its root is "TesterLanguage" (exactly)
// with the attribute "language", sText := "<language> (<pFile>)" and 1;
// otherwise 0 (also when memory ran out).  The attribute is copied as text,
// never read as a format.
int LanguageDisplayText(CMyXMLFile& file, const char* pFile, CDynString& sText);

// sPath := "<folder>\lang\", one backslash after the folder (none when the
// folder is empty).  1, 0 when memory ran out.
int LanguageFolderPath(CDynString& sPath, const char* pFolder);
// sPath := "<folder>\lang\<file>", one backslash after the folder (none when
// the folder is empty).  0 when pFile is not a plain file name (a name from
// the settings names a file in "lang" and nothing else) or memory ran out.
int LanguagePath(CDynString& sPath, const char* pFolder, const char* pFile);

// Opens and parses the file "<folder>\lang\<file>" into file; 1 when the
// parse succeeds, else 0 with the file closed.
int LanguageParse(CMyXMLFile& file, const char* pFolder, const char* pFile);

// What a scan hands on: one language file found.
class CLanguageScanSink
{
public:
    virtual void Found(const char* pFile, const char* pText) = 0;

protected:
    ~CLanguageScanSink() = default;
};

// Win32.  Searches "<folder>\lang\*.lang" and hands every language file
// (LanguageDisplayText) to sink, in the order the search returns them;
// folders and files that do not parse or are of another dialect are passed
// over.  0 when the search finds nothing at all, else 1.
int LanguageScanFolder(const char* pFolder, CLanguageScanSink& sink);

// Menus nest a few levels; a deeper "PopupMenu" chain in a file is not
// followed further.
const int kLanguageMaxMenuDepth = 16;

// Win32.  The cursor stands on the tag whose children describe hMenu: each
// "PopupMenu" and "MenuItem" child with an "ID" (its position, not below
// 0) gives the item at that position its "text" (the item keeps its command
// and submenu), and a "PopupMenu" is applied to that item's submenu in turn.
// Afterwards the cursor is back on the tag.  0 when the tag has no child
// (nothing done), else 1.  A null menu changes nothing but walks the same.
int LanguageApplyMenu(CMyXMLFile* pFile, void* hMenu);

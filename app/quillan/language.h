// CTesterLanguage: Quillan's language state and its language files.
//
// The language files lie in the folder "lang" of the start folder, one file
// "*.lang" per language, XML with the root "TesterLanguage" and the attribute
// "language".  The list of the files found is built once when the main window
// is created; the file of the current language is held parsed while the
// program runs.  Every text lookup falls back to Quillan's built-in English
// (texts.h) when the file has no matching element or the element has no such
// attribute, and when no file is open.
//
// Texts from the file point into the parsed file and stay valid until the
// file is closed (the next language change); callers use or copy them at
// once.  They are never used as printf formats: the one placeholder, the
// first "%s", is replaced literally (SubstituteFirst in texts.h).
//
// The identifier 2900 stands for the built-in English, which has no file;
// the files found get 2901, 2902, ... in scan order.
//
// Threads: the user-interface thread, and the selection dialog's discovery
// thread, which reads the current language and looks up texts while the
// dialog keeps the language box disabled, so the language never changes
// under it.  A lookup moves the file's cursor: lookups and the opening and
// closing of the file hold the object's critical section.
#pragma once

#include <windows.h>

#include "testers/frame/framelanguage.h"
#include "window/dynstring/dynstring.h"
#include "window/xmlfile/myxmlfile.h"

class CMyIniFile;
class CTest;

class CTesterLanguage
{
public:
    enum
    {
        LANGUAGE_ENGLISH = 2900,
        LANGUAGE_FIRST_FILE = 2901,
    };

    // pStartFolder: the program's start folder, read once at start; the
    // object keeps the pointer.
    explicit CTesterLanguage(const CDynString* pStartFolder);
    ~CTesterLanguage();

    CTesterLanguage(const CTesterLanguage&) = delete;
    CTesterLanguage& operator=(const CTesterLanguage&) = delete;

    // ---- the current language ----
    unsigned int GetID() const { return m_nID; }
    // Never NULL; empty for the built-in English.
    const char* GetFileName() const;
    const char* GetText() const;
    // The language stored in the settings ([LANG] language and file); each
    // is taken only when longer than 2 characters.
    void SetStored(const char* pText, const char* pFile);

    // ---- the list of language files ----
    // Scans "lang\*.lang" of the start folder into the list (the list is
    // built anew).  1 when a file matches the stored language exactly (file
    // name and display text); that file becomes current (not yet opened).
    int Scan();
    // Fills the first record when it is still empty, otherwise appends.
    // 1, or 0 when memory ran out.
    int AddRecord(const char* pFile, const char* pText, unsigned int nID);
    // NULL when no record has that identifier (so also for 2900).
    const char* GetFileNameOf(unsigned int nID) const;
    const char* GetTextOf(unsigned int nID) const;
    // Walk of the records: the display text, the identifier into *pID;
    // NULL at the end.
    const char* GetFirstLanguage(unsigned int* pID);
    const char* GetNextLanguage(unsigned int* pID);
    // Deletes the records after the first, empties the first.
    void ReleaseList();

    // ---- switching ----
    // 1 switched; 0 no such record (the built-in English: empty file name
    // and text, identifier nID); -1 the file cannot be read or parsed
    // (nothing changed).
    int Switch(unsigned int nID);
    // Parses the current file ("<start>\lang\<file>"); 1 on success, also
    // 1 when there is no current file (the built-in texts are used then).
    int OpenCurrentFile();
    void CloseCurrentFile();
    int IsFileOpen() const { return m_bFileOpen; }
    // Closes the current file, switches to nID and opens the new file when
    // the switch answered 1; the switch's answer.
    int Change(unsigned int nID);

    // ---- texts ----
    const char* GetMessageText(unsigned int nID);
    const char* GetDialogName(unsigned int nDialog);
    const char* GetControlText(unsigned int nDialog, unsigned int nControl);
    const char* GetColumnTitle(unsigned int nDialog, unsigned int nControl, unsigned int nColumn);
    const char* GetFileDialogFilter(unsigned int nEntry);
    const char* GetFileDialogText(unsigned int nEntry);

    // ---- menus ----
    // When the open file has "MainMenu": gives hMenu the file's texts, then
    // lets pFirst (may be NULL) give the menu its own texts from its own
    // language file; 1.  0 without "MainMenu" (nothing changed).
    int ApplyMainMenu(HMENU hMenu, CTest* pFirst);
    // The "PopupMenu" with ID 0 under "FloatMenu" applied to hPopup; 1 when
    // one was found.
    int ApplyContextMenu(HMENU hPopup);

    // ---- the language box of the selection and settings dialogs ----
    // "English (default)" first (data 2900), then one entry per file; the
    // current language selected.
    void FillLanguageBox(HWND hBox);
    // The identifier of the box's selected entry; 2900 when none.
    static unsigned int GetBoxSelection(HWND hBox);
    // Hands the current language to the tester libraries: [TEST] LANG_FILE
    // and LANG of pTesterSettings and, when pFirst is given, its
    // SetLanguageFile, SetLanguage, LanguageFileClose and LanguageFileOpen,
    // in this order.
    void TellTester(CMyIniFile* pTesterSettings, CTest* pFirst);

private:
    int ParseFile(CMyXMLFile& file, const char* pFileName);
    // The parsed file while one is open, else NULL (lookups then find nothing).
    CMyXMLFile* OpenFile();
    const char* FindDialogItem(const char* pGroup, unsigned int nDialog, const char* pAttribute);

    const CDynString* m_pStartFolder;
    CRITICAL_SECTION m_Lock;  // the file's cursor: lookups, open, close
    CMyXMLFile m_File;        // the open language file
    int m_bFileOpen;
    CDynString m_sFileName;         // current file name; empty for English
    CDynString m_sText;             // current display text
    _TESTER_DATA_LANGUAGE m_First;  // head of the list; identifiers 2901, 2902 ...
    const _TESTER_DATA_LANGUAGE* m_pCursor;
    unsigned int m_nID;
};

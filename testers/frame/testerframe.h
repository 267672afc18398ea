// The tester-library frame: the language machinery and the texts shared by
// every tester class.
//
// A tester class derives from CTesterFrame instead of CTest directly.  The
// frame adds no virtual operation (only overrides of CTest's), so the binary
// interface seen by the hosts is CTest's, followed by the tester class's own
// tests.  Its one data member points at the library's CTesterFrameState,
// which holds what a tester library keeps in statics: module handle, folder,
// language list, the open language file, the lent settings object.  All
// objects of the tester class and of the test classes derived from it (in
// the test libraries) share that one state, so tester and test libraries use
// one language file.
//
// Who touches what: the state is written by the library entry (attach), by
// GetTesterID on Quillan's discovery thread while the library is loaded only
// for that thread, and otherwise on the user-interface thread.  The open
// language file is the exception: test workers look texts up while the
// dialog's thread looks up others, and every lookup walks the file's one
// cursor.  Each walk of the file (a text lookup, a cursor move or read of the
// host, the menu pass, opening and closing) holds the state's language lock,
// so that no walk moves the cursor under another.
//
// The frame's code is compiled into every tester and test library; it has
// no statics of its own, so each copy works on the state it is given.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "app/kitbase/ctest.h"
#include "testers/frame/framelanguage.h"
#include "testers/frame/frametables.h"
#include "window/dynstring/dynstring.h"

class CMyXMLFile;
class CMyIniFile;

// The statics of one tester library.  A tester class owns exactly one, made
// on first use (a function-local static), so that it exists before the
// library's static tester object is built and outlives it:
//
//     CTesterFrameState& CPanelRig::Frame()
//     {
//         static CTesterFrameState s(&g_PanelRigTable);
//         return s;
//     }
class CTesterFrameState
{
public:
    explicit CTesterFrameState(const _TESTER_FRAME_TABLE* pTable);
    ~CTesterFrameState();

    CTesterFrameState(const CTesterFrameState&) = delete;
    CTesterFrameState& operator=(const CTesterFrameState&) = delete;

    const _TESTER_FRAME_TABLE* m_pTable;
    void* m_hInstanceDLL;                        // the tester library's module
    CDynString m_hPath;                          // library folder, trailing backslash
    CMyXMLFile* m_hLanguageFile;                 // the open language file; walked under m_LanguageLock
    CDynString m_hLanguageFileName;              // current language file; empty: built-in texts
    CDynString m_hLanguageValue;                 // display text of the current language
    _TESTER_DATA_LANGUAGE m_sLanguage;           // head of the language list; identifiers 1, 2, 3 ...
    _TESTER_DATA_LANGUAGE* m_psCurrentLanguage;  // cursor of GetFirst/NextLanguage
    unsigned int m_nLanguageCount;               // identifiers handed out so far
    unsigned int m_nLanguageID;                  // current language, 0 when none matched
    int m_nInstanceCount;                        // live objects of the tester class
    int m_bLangInit;                             // the language list is built

    // Statics of the exports.
    CDynString m_sDescription;  // last text of GetTesterDescription/Setting
    TBADDBITMAP m_Toolbar;      // {module, bitmap}
    CMyIniFile* m_pSettings;    // lent by the host; never freed here

    CRITICAL_SECTION m_LanguageLock;  // one walk of m_hLanguageFile at a time
};

class CTesterFrame : public CTest
{
public:
    CTesterFrame(void* hInstance, CTesterFrameState& state);
    // Uncounts the object; the last one frees the language list.
    ~CTesterFrame() override;

    CTesterFrame(const CTesterFrame&) = delete;
    CTesterFrame& operator=(const CTesterFrame&) = delete;

    // Identity of the tester class itself (the table's base module text,
    // accepted exactly; the library's extended information).
    char* GetModuleName() override;
    int IsSupportedTest(const char* pProduct) override;
    int GetSupportedTestCount() override;
    char* GetSupportedTest(unsigned int i) override;
    int GetExtendedInfoCount() override;
    char* GetExtendedInfo(unsigned int i) override;
    char* GetExtendedInfoName(unsigned int i) override;

    // WinHelp on the library's help file in its folder.
    int ShowHelp(void* hWnd, unsigned int nCommand, unsigned long nData) override;

    // The language machinery, identical in every tester library.
    char* GetFirstLanguage(unsigned int* pID) override;
    char* GetNextLanguage(unsigned int* pID) override;
    unsigned int GetCurrentLanguageID() override;
    int LanguageFileClose() override;
    int SetCurrentLanguage(unsigned int nID) override;
    int LanguageFileOpen() override;
    char* GetLanguageFileName(unsigned int nID) override;
    char* GetLanguageValue(unsigned int nID) override;
    int InitTestMenu(void* hMenu) override;
    int LanguageFileGetTag(unsigned long nKind, const char* pName) override;
    char* LanguageFileGetCurrentTagAttribute(const char* pName) override;
    char* LanguageFileGetCurrentTagName() override;
    char* GetMenuTooltip(unsigned int nPopup, unsigned int nItem) override;
    int InitLanguage() override;
    int SetLanguage(const char* pText) override;
    int SetLanguageFile(const char* pFile) override;
    const char* GetMessageA(unsigned int nID) override;
    const char* GetDialogName(unsigned int nID) override;
    const char* GetDialogControlName(unsigned int nDialog, unsigned int nControl) override;

    // ---- non-virtual members of the frame ----
    void FreeLanguage();
    int InsertLanguage(const char* pFile, const char* pText, unsigned int nID);
    int IsCurrentLanguage(const char* pFile, const char* pText, unsigned int nID);

    CTesterFrameState& GetFrame() const { return *m_pFrame; }
    const _TESTER_FRAME_TABLE& GetFrameTable() const { return *m_pFrame->m_pTable; }
    void* GetFrameDLLInstance() const { return m_pFrame->m_hInstanceDLL; }
    const char* GetFramePath() const { return m_pFrame->m_hPath.GetString(); }

    // Built-in lookups in a table; NULL when the table lacks the identifier.
    static const char* FindText(const _TESTER_TEXT* pTable, int nCount, unsigned int nID);
    static const char* FindControlText(const _TESTER_CONTROL_TEXT* pTable, int nCount, unsigned int nDialog,
                                       unsigned int nControl);

    // The library entry's attach work: module handle, folder (the current
    // directory), toolbar record, no settings object.
    void AttachLibrary(void* hModule);

protected:
    // Lookups in the open language file only; NULL when it has no text.
    const char* FindFileMessage(unsigned int nID);
    const char* FindFileDialog(unsigned int nDialog);
    const char* FindFileControl(unsigned int nDialog, unsigned int nControl);

    CTesterFrameState* m_pFrame;
};

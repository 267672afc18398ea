// CMyFileDialog: the system's open and save file dialogs as a CMyDialog, so
// that code that shows dialogs with Show(-1) shows a file dialog the same way.
//
// The object is a local of the code that asks for a file: construct it, give
// it filter, default extension and title, show it, read m_szFileName, let it
// go.  Every showing starts with an empty name.  Results of ShowModalDialog:
// 1 a file was confirmed; -2 no owner window; -3 the owner has no instance;
// -5 cancelled, the dialog failed, or (modeless forms) not supported.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "window/mydialog/mydialog.h"

class PANEWORKS_API CMyFileDialog : public CMyDialog
{
public:
    enum
    {
        FILE_NAME_SIZE = 521
    };

    // parent window, save flag (1 save, 0 open), template id (-1 none), hook (may be null)
    CMyFileDialog(void* hParent, int bSave, int nTemplate, LPOFNHOOKPROC pHook);
    ~CMyFileDialog() override;

    // Pairs of description and pattern, each ended by a NUL, the list by a
    // second NUL; stored without copying, so the text must outlive the dialog.
    void SetFilter(const char* pFilter, int nFilterIndex);
    const char* SetDefaultExt(const char* pExt);
    void SetWindowName(const char* pTitle);
    // Copies at most 520 characters.  ShowModalDialog empties the name first,
    // so a name set here is not offered.
    void SetFileName(const char* pName);
    const char* GetFileName() const { return m_szFileName; }

    int ShowModalDialog() override;
    int ShowModelessDialog(int nCmdShow) override;
    virtual int ShowModalDialogFromInstance(void* hInstance);

    OPENFILENAMEA m_OpenFileName;
    char m_szFileName[FILE_NAME_SIZE];
    int m_bSave;
};

// CSaveAsDialog: the save dialog of the result log, with a child template
// that holds the colour-class checkboxes.  A member of the main window.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "window/filedialog/myfiledialog.h"

class CTesterData;

class CSaveAsDialog : public CMyFileDialog
{
public:
    CSaveAsDialog();
    ~CSaveAsDialog() override;

    // Shows the dialog for owner hOwner with the colour filter *pFilter;
    // 1 when a name was confirmed (then *pFilter holds the boxes' state).
    int Ask(void* hOwner, CTesterData* pData, unsigned int* pFilter);
    const char* GetPath() const { return m_szFileName; }

private:
    static UINT_PTR CALLBACK HookProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam);
    void OnHookInit(HWND hDlg);
    void OnHookConfirm(HWND hDlg);

    CTesterData* m_pTexts;
    unsigned int* m_pFilter;
    char m_szFilter[256];
};

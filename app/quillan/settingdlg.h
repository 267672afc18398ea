// CSettingDialog: the application settings (the language).
#pragma once

#include <windows.h>

#include "window/mydialog/mydialog.h"

class CTesterData;

class CSettingDialog : public CMyDialog
{
public:
    CSettingDialog(HWND hOwner, CTesterData* pData);
    ~CSettingDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    // The close box cancels: the language that was current comes back.
    int OnClose() override;

private:
    void SetTexts();
    // Switches the program and the current tester to language nID.
    void ApplyLanguage(unsigned int nID);
    CTesterData* m_pData;
    unsigned int m_nOldLanguage;
};

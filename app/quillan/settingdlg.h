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

private:
    void SetTexts();
    CTesterData* m_pData;
    unsigned int m_nOldLanguage;
};

// CAboutDialog of Version: the About box with the version text in colour
// and the logo that opens the maker's web address in the registered browser.
#pragma once

#include <windows.h>

#include "window/mydialog/mydialog.h"

class CTesterData;

class CAboutDialog : public CMyDialog
{
public:
    CAboutDialog(HWND hOwner, CTesterData* pData);
    ~CAboutDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override;

private:
    void OpenWebAddress();

    CTesterData* m_pData;
    HWND m_hVersion;
    HFONT m_hBold;
    HCURSOR m_hHand;
};

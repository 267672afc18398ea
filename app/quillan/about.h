// CAboutDialog: the About box of Quillan and Version, with the version text
// in colour and the logo that opens the maker's web address in the
// registered browser.  The template (IDD_ABOUT, aboutres.h) is each
// program's own; the program hands over what differs: the title, the
// version text and the settings file whose [ABOUT] WEB may name another
// web address.
#pragma once

#include <windows.h>

#include "window/inifile/myinifile.h"
#include "window/mydialog/mydialog.h"

class CAboutDialog : public CMyDialog
{
public:
    // The texts are not copied: they must outlive the dialog.
    CAboutDialog(HWND hOwner, const char* pTitle, const char* pVersionText, CMyIniFile* pSettings);
    ~CAboutDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override;

private:
    void OpenWebAddress();

    const char* m_pTitle;
    const char* m_pVersionText;
    CMyIniFile* m_pSettings;
    HWND m_hVersion;
    HFONT m_hBold;
    HCURSOR m_hHand;
};

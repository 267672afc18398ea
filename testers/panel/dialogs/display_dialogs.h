// The output dialogs without a worker: the display test (2007), the manual
// text and backlight dialog (2016) and the manual LED dialog (2017).  They
// write to the terminal from the user-interface thread.
#pragma once

#include "window/dynstring/dynstring.h"
#include "window/gdi/mygdiobject.h"
#include "testers/panel/dialogs/panel_dialog.h"
#include "window/mydialog/mydialog.h"

class CPanelRig;

// Display test: ten pages of characters and user characters; the operator
// may type a text of their own, which is sent as it is typed.
class CDisplayDialog : public CPanelDialog
{
public:
    CDisplayDialog(void* hOwner, void* hModule);
    ~CDisplayDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void ShowPage();

    CDynString m_sWork;
    CMyFont m_Font;
    int m_nPage;
    int m_bFilling;  // the dialog itself is filling the edit box
};

// Manual text and backlight (test 11).
class CManualTextDialog : public CPanelDialog
{
public:
    CManualTextDialog(void* hOwner, void* hModule);
    ~CManualTextDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;

private:
    CDynString m_sWork;
    CMyFont m_Font;
    void* m_hTrackbar;
    int m_nLastLevel;  // last backlight level sent, -1 before the first
};

// Manual LEDs (test 12): a click on a radio button sets that LED.
class CManualLEDDialog : public CPanelDialog
{
public:
    CManualLEDDialog(void* hOwner, void* hModule);
    ~CManualLEDDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
};

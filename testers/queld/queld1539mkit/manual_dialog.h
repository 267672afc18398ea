// CManualTextDialog: the manual test of Queld1539MKit (template 2011): 16
// emulated digits in two rows and a brightness trackbar.  Every change of a
// digit or of the brightness sends the whole image at once, on the
// user-interface thread, and shows the request sent, byte by byte.
#pragma once

#include <windows.h>

#include "comm/modbuslinkhost/modbus.h"
#include "testers/queld/display/mydisplay.h"
#include "testers/queld/queld1539mkit/display_image.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CQueldModbusRig;

class CManualTextDialog : public CMyDialog
{
public:
    CManualTextDialog(void* hParent, void* hModule, CQueldModbusRig* pTest);
    ~CManualTextDialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;

private:
    int MakeDigits();
    int MakeTrackbar();
    // The image of the digits' states and the trackbar: sent, then shown.
    void SendState();
    int Brightness();
    void ShowBrightness(const char* pFormat, int nLevel);

    void* m_hModule;
    CQueldModbusRig* m_pTest;
    CDynString m_sScratch;
    CMyDisplay m_aDigit[QUELD_IMAGE_DIGITS];
    HWND m_hTrackbar;
    CModBus m_ModBus;
};

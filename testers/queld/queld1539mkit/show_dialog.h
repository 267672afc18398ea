// CShowConfigureDialog: the fixed line of the ModBus displays (template
// 2013): address 5, 19200 baud, no parity, 8 bits.  It sends nothing.
#pragma once

#include "window/mydialog/mydialog.h"

class CTesterFrame;

class CShowConfigureDialog : public CMyDialog
{
public:
    CShowConfigureDialog(void* hParent, void* hModule, CTesterFrame* pTest);
    ~CShowConfigureDialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void* m_hModule;
    CTesterFrame* m_pTest;
};

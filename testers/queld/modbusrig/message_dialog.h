// CManualMessageDialog: the ModBus message and its CRC (template 2007).
//
// The operator types the message into a hexadecimal field of at most 250
// values; at every accepted change the CRC field shows the message's ModBus
// RTU CRC-16 as its two bytes in line order (crc_text.h).  "End", Escape and
// the close box end the dialog with 2.
#pragma once

#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CTesterFrame;

class CManualMessageDialog : public CMyDialog
{
public:
    CManualMessageDialog(void* hParent, void* hModule, CTesterFrame* pTest);
    ~CManualMessageDialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void UpdateCRC();

    CMyEditHex m_Message;
    CMyEditHex m_CRC;
    void* m_hModule;
    CTesterFrame* m_pTest;
    CDynString m_sWork;
    unsigned char m_aMessage[256];
};

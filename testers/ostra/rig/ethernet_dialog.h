// CEthernetTestDialog: the ping test of the Ostra family (template 2001).
//
// The ping runs on the user-interface thread; the dialog does not respond
// until the port server has answered or timed out.
#pragma once

#include "testers/ostra/rig/ostra_dialog.h"
#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"

class COstraRig;

class OSTRARIG_API CEthernetTestDialog : public COstraDialog
{
public:
    CEthernetTestDialog(void* hParent, void* hInstance, COstraRig* pTester);
    ~CEthernetTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    void DoPing();

    CDynString m_sWork;       // the address text
    HWND m_hAddress;          // the IPv4 address control
    COstraRig* m_pTester;     // texts and requests
    CMyColoredText m_Result;  // control 32770
    OstraResultState m_nState;
    int m_nResult;  // dialog result
};

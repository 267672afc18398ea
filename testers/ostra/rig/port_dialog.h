// The serial-port loop-back test of P2 and P4, one dialog for OstraKit and
// GandroKit, exported by OstraRig.  Each library hands in its form: its
// template and control ids, its message numbers and its transfer request;
// OstraKit's form also names the picture of the loop-back connector that it
// shows before every transfer.  The dialog runs on the user-interface thread
// and loads its templates from the library's module.
#pragma once

#include "testers/ostra/rig/ostra_dialog.h"
#include "testers/ostra/rig/ostra_rig.h"
#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"

// What differs between the libraries' loop-back dialogs.
struct _OSTRA_PORT_FORM
{
    unsigned int nTemplate;
    unsigned int nAgain, nOk, nBack;
    unsigned int nP2, nP4;       // the result texts (CMyColoredText)
    const unsigned int* pTexts;  // controls whose texts come from the tables, in this order
    int nTexts;
    unsigned int nUntested;                // message of both result texts at start
    unsigned int nRefused, nSilent;        // message of P2 when the unit refuses / does not answer
    int (*pTransfer)(COstraRig* pTester);  // the library's loop-back request: above 0 passed
    unsigned int nHint;                    // template of the connector picture before every transfer; 0: none
    unsigned int nHintBitmap, nHintPicture;
};

class OSTRARIG_API CPortTestDialog : public COstraDialog
{
public:
    CPortTestDialog(void* hParent, void* hInstance, COstraRig* pTester, int bInFullTest, const _OSTRA_PORT_FORM* pForm);
    ~CPortTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    void DoTest();

    CDynString m_sWork;
    COstraRig* m_pTester;
    CMyColoredText m_P2;
    CMyColoredText m_P4;
    OstraResultState m_nStateP2;
    OstraResultState m_nStateP4;
    int m_bInFullTest;
    int m_nResult;
    const _OSTRA_PORT_FORM* m_pForm;
};

// The picture that shows where the loop-back connector goes.
class OSTRARIG_API CPortInfoDialog : public COstraDialog
{
public:
    CPortInfoDialog(void* hParent, void* hInstance, COstraRig* pTester, const _OSTRA_PORT_FORM* pForm);
    ~CPortInfoDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnInitDialog() override;

private:
    unsigned int m_nBitmap;  // resource id
    HBITMAP m_hBitmap;       // deleted with the dialog
    COstraRig* m_pTester;
    unsigned int m_nPicture;  // the static that shows the bitmap
};

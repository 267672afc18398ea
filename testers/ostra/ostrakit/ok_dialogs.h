// The dialogs of OstraKit.  Each is a local object of its test operation;
// they load their templates from OstraKit's module.  All run on the
// user-interface thread except the mouse test's worker (see mouse_dialog.cpp).
#pragma once

#include "testers/ostra/ostrakit/ostra_kit.h"
#include "testers/ostra/rig/audio_dialog.h"
#include "testers/ostra/rig/ostra_dialog.h"
#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"

// Audio output test: a tune of about 38 s, stopped with Kill; the buzzer
// (template 2021).
class CAudioTestDialog : public COstraAudioDialog
{
public:
    CAudioTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest);

protected:
    int OnControl(unsigned int nId, unsigned int nCode) override;

private:
    int m_nBuzzer;  // buzzer value to send next
};

// Audio input test: the loop of the unit's audio input, stopped with Kill
// (template 2028).
class CAudioInputDialog : public COstraAudioDialog
{
public:
    CAudioInputDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest);
};

// USB test: two mouse tests, one per connector, and the slave switch.
class CUSBTestDialog : public COstraDialog
{
public:
    CUSBTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest);
    ~CUSBTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    void DoTest();
    void SwitchSlave(int nValue);

    CMyColoredText m_First;   // 32787
    CMyColoredText m_Second;  // 32788
    CDynString m_sWork;
    COstraKit* m_pTester;
    OstraResultState m_nStateFirst;
    OstraResultState m_nStateSecond;
    int m_bInFullTest;
    int m_nResult;
    int m_nSlave;  // slave value to send next
};

// Mouse test of one USB connector.  A worker collects the unit's mouse
// reports; it alone talks to the port while it runs, and the dialog ends
// only after the worker has left (the worker posts OSTRA_MOUSE_DONE).
class CMouseTestDialog : public COstraDialog
{
public:
    CMouseTestDialog(void* hParent, void* hInstance, COstraKit* pTester);
    ~CMouseTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnPaint(void* hDC) override;
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    static DWORD WINAPI WorkerProc(void* pDialog);
    void Work();
    void RequestStop();

    CMyColoredText m_Status;  // 32790
    CDynString m_sWork;
    COstraKit* m_pTester;
    volatile int m_nX;  // cursor, client pixels (worker writes, painting reads)
    volatile int m_nY;
    HANDLE m_hThread;  // NULL when no worker was started
    OstraResultState m_nState;
    volatile int m_bStop;      // set by the user-interface thread
    volatile int m_bFirstHit;  // set by the worker
    volatile int m_bSecondHit;
    int m_nWidth;  // client size, read once before the worker starts
    int m_nHeight;
};

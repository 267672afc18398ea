// The dialogs of OstraKit.  Each is a local object of its test operation;
// they load their templates from OstraKit's module.  All run on the
// user-interface thread except the mouse test's worker (see mouse_dialog.cpp).
#pragma once

#include "testers/ostra/ostra_dialog.h"
#include "testers/ostra/ostra_kit.h"
#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"

// What differs between the audio output and the audio input dialog.
struct _OSTRAKIT_AUDIO_FORM
{
    unsigned int nTemplate;
    unsigned int nAgain, nOk, nBack;
    unsigned int nBuzzer;        // 0: no buzzer button
    unsigned int nResultText;    // CMyColoredText
    unsigned int nStopText;      // control text of OK while running
    const unsigned int* pTexts;  // controls whose texts come from the tables, in this order
    int nTexts;
    unsigned int nCloseMessage;
    int bLoop;  // microphone loop: AudioInput, no timer, Kill also without a handle
};

// Audio output test: a tune of about 38 s, stopped with Kill; the buzzer
// (template 2021).  With the input form also the audio input test
// (template 2028, CAudioInputDialog): the microphone loop, stopped with Kill.
class CAudioTestDialog : public CMyDialog
{
public:
    CAudioTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest);
    ~CAudioTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnTimer(unsigned int nId, void* pTimerProc) override;
    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

protected:
    CAudioTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest,
                     const _OSTRAKIT_AUDIO_FORM* pForm);

private:
    void Start();
    void Stop();
    void SetResult(unsigned char nState, unsigned int nMessage);
    void ShowIdle();

    CDynString m_sWork;
    void* m_hInstanceDLL;
    COstraKit* m_pTester;
    CMyColoredText m_Result;  // 32772 (input: 32803)
    unsigned char m_nState;
    unsigned int m_nHandle;  // routine handle, 0 = none running
    int m_bInFullTest;
    int m_nResult;
    int m_nBuzzer;  // buzzer value to send next
    const _OSTRAKIT_AUDIO_FORM* m_pForm;
};

class CAudioInputDialog : public CAudioTestDialog
{
public:
    CAudioInputDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest);
};

// USB test: two mouse tests, one per connector, and the slave switch.
class CUSBTestDialog : public CMyDialog
{
public:
    CUSBTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest);
    ~CUSBTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    void DoTest();
    void SwitchSlave(int nValue);

    CMyColoredText m_First;   // 32787
    CMyColoredText m_Second;  // 32788
    CDynString m_sWork;
    void* m_hInstanceDLL;
    COstraKit* m_pTester;
    unsigned char m_nStateFirst;
    unsigned char m_nStateSecond;
    int m_bInFullTest;
    int m_nResult;
    int m_nSlave;  // slave value to send next
};

// Mouse test of one USB connector.  A worker collects the unit's mouse
// reports; it alone talks to the port while it runs, and the dialog ends
// only after the worker has left (the worker posts OSTRA_MOUSE_DONE).
class CMouseTestDialog : public CMyDialog
{
public:
    CMouseTestDialog(void* hParent, void* hInstance, COstraKit* pTester);
    ~CMouseTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnPaint(void* hDC) override;
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override;
    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    static DWORD WINAPI WorkerProc(void* pDialog);
    void Work();
    void RequestStop();

    CMyColoredText m_Status;  // 32790
    CDynString m_sWork;
    void* m_hInstanceDLL;
    COstraKit* m_pTester;
    volatile int m_nX;  // cursor, client pixels (worker writes, painting reads)
    volatile int m_nY;
    HANDLE m_hThread;  // NULL when no worker was started
    unsigned char m_nState;
    volatile int m_bStop;      // set by the user-interface thread
    volatile int m_bFirstHit;  // set by the worker
    volatile int m_bSecondHit;
    int m_nWidth;  // client size, read once before the worker starts
    int m_nHeight;
};

// The dialogs of GandroKit.  Each is a local object of its test operation;
// they load their templates from GandroKit's module.  All run on the
// user-interface thread except the worker of CTestIODialog.
#pragma once

#include "testers/ostra/gandro_kit.h"
#include "testers/ostra/ostra_dialog.h"
#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"

// What differs between the audio output and the audio input dialog.
struct _GANDRO_AUDIO_FORM
{
    unsigned int nTemplate;
    unsigned int nAgain, nOk, nBack;
    unsigned int nFirstRadio;  // 12 radios: outputs 1..4 x (none, left, right)
    unsigned int nMuxText, nResultText;
    int nMuxTop, nMuxBottom, nResultTop, nResultBottom;
    const unsigned int* pTexts;  // controls whose texts come from the tables
    int nTexts;
    unsigned int nStopText;  // control text of OK while running; 0: the fixed "Stop"
    unsigned int nCloseMessage;
    int bInput;  // microphone loop: no timer, microphone radios
};

// Audio output test with the multiplexer (template 2041); with the input
// form also the microphone test (template 2049, CAudioInputTestDialog).
class CAudioTestDialog : public CMyDialog
{
public:
    CAudioTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest);
    ~CAudioTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnTimer(unsigned int nId, void* pTimerProc) override;
    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

protected:
    CAudioTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest,
                     const _GANDRO_AUDIO_FORM* pForm);

private:
    void SetMultiplexer();
    void Start();
    void Stop();
    void SetMicrophone();
    void EnableRadios(int bEnable);
    void SetText(CMyColoredText& text, const char* pText);

    CDynString m_sWork;
    void* m_hInstanceDLL;
    CGandroKit* m_pTester;
    CMyColoredText m_Result;
    CMyColoredText m_Mux;
    unsigned char m_nState;
    unsigned int m_nHandle;
    unsigned char m_nMuxState;
    int m_bInFullTest;
    int m_nResult;
    const _GANDRO_AUDIO_FORM* m_pForm;
};

class CAudioInputTestDialog : public CAudioTestDialog
{
public:
    CAudioInputTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest);
};

// I/O, key-relay and RTC test (template 2048).  A worker runs the six steps
// once per start; while it runs the dialog cannot be ended, and it joins the
// worker before it ends.  The worker reaches the controls only through sent
// window messages; the join dispatches them.
class CTestIODialog : public CMyDialog
{
public:
    CTestIODialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest);
    ~CTestIODialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

    // The longest wait for the board's wake-up report.
    static const unsigned long kWakeWaitMs = 79000;

private:
    static DWORD WINAPI WorkerProc(void* pDialog);
    void Work();
    void Start();
    void Line(int nLine, unsigned char nState, const char* pText);
    void LineMessage(int nLine, unsigned char nState, unsigned int nMessage);
    void Failed(int nLine, int nAnswer, unsigned int nRefusedMessage);

    CDynString m_sWork;
    CMyColoredText m_Lines[6];  // 32820 WiFi on, 32821 off, 32822 I/O, 32825 key, 32823 RTC 1, 32824 RTC 2
    void* m_hInstanceDLL;
    CGandroKit* m_pTester;
    HANDLE m_hThread;
    unsigned char m_nStates[6];  // 0 neutral, 1 passed, 2 failed
    volatile int m_bRunning;
    volatile int m_bStop;
    int m_bInFullTest;
    volatile int m_nResult;
};

// Manual test: the board sleeps for a day (template 2050).
class CManualTestDialog : public CMyDialog
{
public:
    CManualTestDialog(void* hParent, void* hInstance, CGandroKit* pTester);
    ~CManualTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int ShowModalDialog() override;
    int OnInitDialog() override;

private:
    void* m_hInstanceDLL;
    CGandroKit* m_pTester;
};

// The dialogs of GandroKit.  Each is a local object of its test operation;
// they load their templates from GandroKit's module.  All run on the
// user-interface thread except the worker of CTestIODialog.
#pragma once

#include "testers/ostra/gandrokit/gandro_kit.h"
#include "testers/ostra/rig/audio_dialog.h"
#include "testers/ostra/rig/ostra_dialog.h"
#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"

// Where the multiplexer controls of one audio template are.
struct _GANDRO_MUX_FORM
{
    unsigned int nFirstRadio;  // 12 radios: outputs 1..4 x (not connected, left, right)
    unsigned int nMuxText;     // CMyColoredText
    _OSTRA_TEXT_PLACE sMuxPlace;
};

// Audio output test with the board's output multiplexer (template 2041):
// twelve radio buttons, three for each of the four outputs (not connected,
// left, right), and the multiplexer's own result text.  The operator may move
// the tune between the outputs while it plays.
class CAudioTestDialog : public COstraAudioDialog
{
public:
    CAudioTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest);
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

protected:
    CAudioTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest,
                     const _OSTRA_AUDIO_FORM* pForm, const _GANDRO_MUX_FORM* pMux);

    void InitControls() override;
    void BeforeAgain() override { SetMultiplexer(); }
    void Started(int bRunning) override { EnableRadios(bRunning); }
    void Ended() override;
    int OnControl(unsigned int nId, unsigned int nCode) override;

    CGandroKit* Kit() const;
    // A request of the multiplexer's part was answered (n > 0: show nDone) or not.
    void MuxResult(int n, unsigned int nDone);

private:
    void SetMultiplexer();
    void EnableRadios(int bEnable);

    CMyColoredText m_Mux;
    OstraResultState m_nMuxState;
    const _GANDRO_MUX_FORM* m_pMux;
};

// The microphone test (template 2049): the audio input loop through the
// multiplexer, with the microphone switched active or inactive.
class CAudioInputTestDialog : public CAudioTestDialog
{
public:
    CAudioInputTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest);

protected:
    void InitControls() override;
    int OnControl(unsigned int nId, unsigned int nCode) override;
};

// I/O, key-relay and RTC test (template 2048).  A worker runs the six steps
// once per start; while it runs the dialog cannot be ended, and it joins the
// worker before it ends.  The worker reaches the controls only through sent
// window messages; the join dispatches them.
class CTestIODialog : public COstraDialog
{
public:
    CTestIODialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest);
    ~CTestIODialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

    // The longest wait for the board's wake-up report.
    static const unsigned long kWakeWaitMs = 79000;

    // One request step of the worker (gk_io_dialog.cpp holds the table).
    struct _STEP;

private:
    static DWORD WINAPI WorkerProc(void* pDialog);
    void Work();
    int RunStep(const _STEP& step);
    void WaitForWakeUp();
    void Finish();
    void Start();
    void Line(int nLine, OstraIOState eState, const char* pText);
    void LineMessage(int nLine, OstraIOState eState, unsigned int nMessage);
    void Failed(int nLine, int nAnswer, unsigned int nRefusedMessage);

    CDynString m_sWork;
    CMyColoredText m_Lines[6];  // 32820 WiFi on, 32821 off, 32822 I/O, 32825 key, 32823 RTC 1, 32824 RTC 2
    CGandroKit* m_pTester;
    HANDLE m_hThread;
    OstraIOState m_nStates[6];
    volatile int m_bRunning;
    volatile int m_bStop;
    int m_bInFullTest;
    volatile int m_nResult;
};

// Manual test: the board sleeps for a day (template 2050).
class CManualTestDialog : public COstraDialog
{
public:
    CManualTestDialog(void* hParent, void* hInstance, CGandroKit* pTester);
    ~CManualTestDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnInitDialog() override;

private:
    CGandroKit* m_pTester;
};

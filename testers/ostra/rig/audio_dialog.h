// COstraAudioDialog: the audio dialogs of the family, OstraKit's audio output
// and input tests and GandroKit's audio output and microphone tests.
//
// Each starts a routine in the unit (a tune that ends by itself, or an
// audio-input loop that runs until it is killed), shows one result text,
// lets the operator stop the routine with OK (which reads "Stop" meanwhile),
// run it again or go back one step of the full test, and asks before the
// close box breaks off a running routine.  What differs is in two tables:
// _OSTRA_AUDIO_KIT (what one library's audio dialogs have in common: its
// messages, its module caption, the wait before a start and when OK and the
// close box stop) and _OSTRA_AUDIO_FORM (one dialog: template, controls,
// start request, a tune's length, the close question).  A library adds its
// own controls (the buzzer, the multiplexer and microphone radios) in a
// derived class through the hooks below.
//
// Everything runs on the user-interface thread; the requests block it until
// the port server has answered.
#pragma once

#include "testers/ostra/rig/ostra_dialog.h"
#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"

class COstraRig;

// When OK and the close box stop the routine.
enum OstraStopRule
{
    OSTRA_STOP_WHILE_HELD,     // while a routine handle is held: a stop the unit did not answer is tried again
    OSTRA_STOP_WHILE_RUNNING,  // while the result text shows the routine running; a failed stop ends that
};

struct _OSTRA_AUDIO_KIT
{
    const char* pCaption;  // caption of the close question (the module name)
    unsigned int nUntested, nRunning, nRefused, nNoAnswer;
    unsigned int nStopped;    // after an answered Kill
    unsigned int nStopError;  // a Kill without answer
    unsigned int nTuneEnded;  // the tune's time has run out
    unsigned int nStartWaitMs;
    OstraStopRule eStopRule;
};

struct _OSTRA_AUDIO_FORM
{
    unsigned int nTemplate;
    unsigned int nAgain, nOk, nBack;
    const unsigned int* pTexts;  // controls whose texts come from the tables, in this order
    int nTexts;
    unsigned int nResultText;  // CMyColoredText
    _OSTRA_TEXT_PLACE sResultPlace;
    unsigned int nStopText;  // control text of OK while the routine runs; 0: the fixed "Stop", then "OK"
    int (*pStart)(COstraRig* pTester, unsigned int* pHandle);  // 1 with the routine's handle, -1, 0
    unsigned int nTuneMs;         // a tune's assumed length (a window timer); 0: a loop, no timer
    int bKillWithoutHandle;       // the close box sends Kill also when no routine runs (handle 0)
    unsigned int nCloseQuestion;  // message of the close question
    const _OSTRA_AUDIO_KIT* pKit;
};

class OSTRARIG_API COstraAudioDialog : public COstraDialog
{
public:
    COstraAudioDialog(void* hParent, void* hInstance, COstraRig* pTester, int bInFullTest,
                      const _OSTRA_AUDIO_FORM* pForm);
    ~COstraAudioDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnTimer(unsigned int nId, void* pTimerProc) override;
    int OnInitDialog() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

protected:
    // The library's own controls: made and set after the shared ones, before
    // the first start.
    virtual void InitControls() {}
    // "Do again", before the start.
    virtual void BeforeAgain() {}
    // The start request was answered (bRunning) or not.
    virtual void Started(int /*bRunning*/) {}
    // The routine is over: stopped, a stop without answer, or the tune's end.
    virtual void Ended() {}
    // A command of the library's own controls: 1 handled.
    virtual int OnControl(unsigned int /*nId*/, unsigned int /*nCode*/) { return 0; }

    COstraRig* Tester() const { return m_pTester; }
    const _OSTRA_AUDIO_FORM* Form() const { return m_pForm; }
    // Sets the dialog result (a failed request makes the test fail).
    void SetDialogResult(int nResult) { m_nResult = nResult; }

private:
    void Start();
    void Stop();
    int Holding() const;
    void SetResult(OstraResultState eState, unsigned int nMessage);
    void ShowIdle();

    CDynString m_sWork;
    COstraRig* m_pTester;
    CMyColoredText m_Result;
    OstraResultState m_nState;
    unsigned int m_nHandle;  // the running routine, 0 = none
    int m_bInFullTest;
    int m_nResult;
    const _OSTRA_AUDIO_FORM* m_pForm;
};

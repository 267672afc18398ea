// The run dialogs of the output tests: LED (2004), speaker (2005) and
// backlight (2006).  Each plays a fixed pattern on the terminal from a
// worker thread, once when it opens, again on Do again, or in a loop until
// Stop.  The three differ only in their pattern and their control table.
//
// Threads: the dialog's buttons and close box are changed by the dialog and,
// at the end of a run, by the worker.  The dialog joins both workers when
// its modal run has ended (the window is gone then), so no worker outlives
// the dialog object.
#pragma once

#include "testers/panel/dialogs/panel_worker.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CPanelRig;

// What makes one run dialog different from the others.
struct _PANEL_RUN_DIALOG
{
    unsigned int nTemplate;
    unsigned int nText;       // instruction
    unsigned int nBack;
    unsigned int nManual;     // 0: no Manual button
    unsigned int nAgain;
    unsigned int nLoop;
    unsigned int nStopText;   // control text "Stop" of the Loop button
    unsigned int nManualTest; // test run by Manual
};

// The worker of a run dialog: clears the display, writes the test's line on
// the four rows, plays the pattern (once, or until the stop flag), clears
// the display and gives the dialog its buttons and close box back.
class CRunWorker : public CPanelWorker
{
public:
    CRunWorker(const _PANEL_RUN_DIALOG& table, unsigned int nLine, int nFirstPause);
    int Run() override;

protected:
    // One pattern; 0 when the dialog is going.
    virtual int Pattern() = 0;
    const _PANEL_RUN_DIALOG& m_Table;
    unsigned int m_nLine;     // message of the display line
    int m_nFirstPause;
};

// LED: two cycles, the LEDs Shift, Run, Error, Mode1, Mode2 each red,
// green, yellow (375 ms each) and off (10 ms).
class CLEDThread : public CRunWorker
{
public:
    CLEDThread();
protected:
    int Pattern() override;
};

// Speaker: the seven notes at volume 1, then note 4 at the seven volumes.
class CSpeakerThread : public CRunWorker
{
public:
    CSpeakerThread();
protected:
    int Pattern() override;
};

// Backlight: three ramps up 0..15 and down 15..0, 50 ms a level.
class CBrightnessThread : public CRunWorker
{
public:
    CBrightnessThread();
protected:
    int Pattern() override;
};

extern const _PANEL_RUN_DIALOG g_LEDDialogTable;
extern const _PANEL_RUN_DIALOG g_SpeakerDialogTable;
extern const _PANEL_RUN_DIALOG g_BrightnessDialogTable;

template <class TThread, const _PANEL_RUN_DIALOG& T>
class CRunDialog : public CMyDialog
{
public:
    CRunDialog(void* hOwner, void* hModule);
    ~CRunDialog() override;

    void SetTester(CPanelRig* pTester, int bBack)
    {
        m_pTester = pTester;
        m_bBack = bBack;
    }

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    void UpdateButtons();
    void JoinWorkers();

    CDynString m_sWork;
    void* m_hModule;
    CPanelRig* m_pTester;
    TThread m_Single;
    TThread m_Loop;
    unsigned int m_nActive;   // button whose run is active, 0 idle
    int m_bBack;
};

typedef CRunDialog<CLEDThread, g_LEDDialogTable> CLEDDialog;
typedef CRunDialog<CSpeakerThread, g_SpeakerDialogTable> CSpeakerDialog;
typedef CRunDialog<CBrightnessThread, g_BrightnessDialogTable> CBrightnessDialog;

// The run dialogs of the output tests: LED (2004), speaker (2005) and
// backlight (2006).  Each plays a fixed pattern on the terminal from a
// worker thread, once when it opens, again on Do again, or in a loop until
// Stop; a close is refused while a pattern plays.  The three differ only in
// their pattern and their control table; the dialog and its worker handling
// are CPanelWorkerDialog's (panel_worker_dialog.h).
#pragma once

#include "testers/panel/dialogs/panel_worker.h"
#include "testers/panel/dialogs/panel_worker_dialog.h"

// The worker of a run dialog: clears the display, writes the test's line on
// the four rows, plays the pattern (once, or until the stop flag), clears
// the display and gives the dialog its buttons and close box back.
class CRunWorker : public CPanelWorker
{
public:
    CRunWorker(const _PANEL_WORKER_DIALOG& table, unsigned int nLine, int nFirstPause);
    int Run() override;

protected:
    // One pattern; 0 when the dialog is going.
    virtual int Pattern() = 0;
    const _PANEL_WORKER_DIALOG& m_Table;
    unsigned int m_nLine;  // message of the display line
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

extern const _PANEL_WORKER_DIALOG g_LEDDialogTable;
extern const _PANEL_WORKER_DIALOG g_SpeakerDialogTable;
extern const _PANEL_WORKER_DIALOG g_BrightnessDialogTable;

typedef CPanelWorkerDialog<CLEDThread, g_LEDDialogTable> CLEDDialog;
typedef CPanelWorkerDialog<CSpeakerThread, g_SpeakerDialogTable> CSpeakerDialog;
typedef CPanelWorkerDialog<CBrightnessThread, g_BrightnessDialogTable> CBrightnessDialog;

// The input tests that decide pass or fail themselves: binary I/O (2009)
// and analog inputs (2010).  A worker runs one pass when the dialog opens,
// again on Do again, or in a loop until Stop; OK reports the last pass
// (1 passed, 7 failed).  The dialog and its worker handling are
// CPanelWorkerDialog's (panel_worker_dialog.h).
//
// Threads: the worker writes and reads through the port server and sets
// the dialog's cells, results, picture and buttons from its own thread.  A
// close while a pass runs aborts it (analog: after the operator confirms);
// the dialog joins both workers once its window is gone.
#pragma once

#include "testers/panel/dialogs/panel_worker.h"
#include "testers/panel/dialogs/panel_worker_dialog.h"
#include "testers/panel/terminal/terminal_seq.h"
#include "window/dynstring/dynstring.h"

// Binary I/O: every output Y0..Y7 is set alone (and none at all) and the
// looped-back inputs X0..X7 must follow; three columns of nine checks and a
// final check with no output set.
class CBinThread : public CPanelWorker
{
public:
    int Run() override;

private:
    // One check: 1 OK, -1 wrong inputs (or aborted), -10 no answer.
    int Check(unsigned char nHigh, unsigned char nLow, unsigned int nCell, unsigned int nNext);
    unsigned char m_Out[6];
    unsigned char m_In[32];
};

class CAnalogDialog;

// Analog inputs: for AD0..AD3 the operator turns the potentiometer to the
// begin (0..1), the middle (121..135) and the end (254..255) of the range;
// ten good readings in a row end a phase.
class CAnalogThread : public CPanelWorker
{
public:
    int Run() override;
    void SetDialog(CAnalogDialog* pDialog) { m_pDialog = pDialog; }

private:
    // One phase of one input; 1 when it ended with ten good values.
    int Phase(int nInput, int nPhase);
    CAnalogDialog* m_pDialog = nullptr;
    CDynString m_sResult;
    unsigned char m_Out[6];
    unsigned char m_In[32];
};

extern const _PANEL_WORKER_DIALOG g_BinDialogTable;
extern const _PANEL_WORKER_DIALOG g_AnalogDialogTable;

typedef CPanelWorkerDialog<CBinThread, g_BinDialogTable> CBinDialog;

// The analog dialog also holds the four pictures of its inputs.
class CAnalogDialog : public CPanelWorkerDialog<CAnalogThread, g_AnalogDialogTable>
{
public:
    CAnalogDialog(void* hOwner, void* hModule);
    ~CAnalogDialog() override;
    // Shows the picture of input n (0..kAnalogInputs-1) from the worker.
    void ShowInput(int n);

    int OnInitDialog() override;

private:
    void* m_hBitmaps[terminal::kAnalogInputs];
};

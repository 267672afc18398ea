// The test dialogs whose pass runs on a worker: the run dialogs of the
// output tests (LED, speaker, backlight) and the input dialogs (binary I/O,
// analog inputs).  A pass runs once when the dialog opens, again on Do
// again, or in a loop until Stop.  The dialogs differ in their controls, in
// what OK reports and in what a close during a pass does; all of that is in
// their _PANEL_WORKER_DIALOG table, the handling is CPanelWorkerPair's.
//
// Threads: the dialog's thread starts the two workers (m_Single for one
// pass, m_Loop for the loop) and sets their flags; a worker changes the
// dialog's texts and buttons from its own thread and gives the buttons back
// at the end of its pass.  Once the modal run has ended the window is gone,
// so a worker still in a call to it returns at once: both workers are
// joined then, before the dialog's result is handed on, and again by the
// dialog object before the workers go.
#pragma once

#include "testers/panel/dialogs/panel_dialog.h"
#include "testers/panel/dialogs/panel_worker.h"
#include "window/mydialog/mydialog.h"

class CPanelRig;

// What a close (close box, Escape) does while a pass runs.
enum
{
    // A message says that the dialog cannot be closed now; while a run that
    // the operator started is active, the close box is hidden as well.
    PANEL_CLOSE_REFUSED = 0,
    PANEL_CLOSE_ABORTS = 1,  // the pass is aborted at once
    PANEL_CLOSE_ASKS = 2,    // the operator is asked whether to abort it
};

// What makes one worker dialog different from the others.
struct _PANEL_WORKER_DIALOG
{
    unsigned int nTemplate;
    unsigned int nText;  // instruction
    unsigned int nBack;
    unsigned int nManual;  // 0: no Manual button
    unsigned int nAgain;
    unsigned int nLoop;
    unsigned int nStopText;      // control text "Stop" of the Loop button
    unsigned int nManualTest;    // test run by Manual
    unsigned int nRowLabel;      // a label with a text of its own besides the buttons, or 0
    unsigned char nPassedState;  // worker state of a good pass; 0: the operator judges, OK passes
    int nClose;                  // PANEL_CLOSE_...
};

// The worker handling of one dialog, on the dialog's thread: the dialog's
// handlers hand their work to it.
class CPanelWorkerPair
{
public:
    CPanelWorkerPair(const _PANEL_WORKER_DIALOG& table, CPanelWorker& single, CPanelWorker& loop);

    // OnInitDialog: Back shown or hidden, the texts, the buttons disabled
    // and the first pass started.
    void InitDialog(CMyDialog& dlg, CPanelRig* pTester, int bBack);
    // OnCommand: OK, close, Back, Manual, Do again and Loop/Stop; 1 when the
    // command was one of them.
    int Command(CMyDialog& dlg, CPanelRig* pTester, unsigned int wParam);
    // OnClose: 0 when no worker runs (the dialog may close); otherwise what
    // the table says is done and 1.
    int Close(CMyDialog& dlg, CPanelRig* pTester);
    // Stops both workers and waits for them.
    void Join();

private:
    void UpdateButtons(CMyDialog& dlg);
    // What OK reports; 0 while no pass has given its state.
    int Result();

    const _PANEL_WORKER_DIALOG& m_Table;
    CPanelWorker& m_Single;
    CPanelWorker& m_Loop;
    unsigned int m_nActive;  // button whose run is active, 0 idle
};

template <class TThread, const _PANEL_WORKER_DIALOG& T>
class CPanelWorkerDialog : public CPanelDialog
{
public:
    CPanelWorkerDialog(void* hOwner, void* hModule)
        : CPanelDialog(T.nTemplate, hOwner, hModule), m_Workers(T, m_Single, m_Loop)
    {}
    ~CPanelWorkerDialog() override { JoinWorkers(); }

    int ShowModalDialog() override
    {
        int r = ShowModalFromModule(m_hModule);
        JoinWorkers();
        return r;
    }
    int OnInitDialog() override
    {
        m_Workers.InitDialog(*this, m_pTester, m_bBack);
        return 1;
    }
    int OnCommand(unsigned int wParam, long) override { return m_Workers.Command(*this, m_pTester, wParam); }
    int OnClose() override { return m_Workers.Close(*this, m_pTester) ? 1 : CMyDialog::OnClose(); }

protected:
    void JoinWorkers() { m_Workers.Join(); }

    // The workers are made before the handling that refers to them.
    TThread m_Single;
    TThread m_Loop;

private:
    CPanelWorkerPair m_Workers;
};

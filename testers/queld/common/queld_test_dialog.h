// CQueldTestDialog: the base of the QUELD display-test dialogs, the step
// machine of queld_steps.h on a dialog with "Next test" and "Previous test"
// buttons and one worker (queld_worker.h).
//
// What every such dialog does is here: Enter and "Next test" run the next
// step, "Previous test" the one before the last shown; step 0 disables
// "Previous test" and step 1 enables it; the step before the start step
// stops the worker and waits for it before the kit shows the step; the start
// step starts the worker unless it runs already; every later step asks the
// quit question, whose OK ends the dialog with 1.  Escape and the close box
// end it with 2.  The dialog never ends before its worker has been stopped
// and joined.  What a step shows and sends is the kit's ShowStep.
#pragma once

#include <windows.h>

#include "testers/frame/testerframe.h"
#include "testers/queld/common/queld_steps.h"
#include "testers/queld/common/queld_worker.h"
#include "window/mydialog/mydialog.h"

// Dialog results of the QUELD tests.
enum
{
    QUELD_DIALOG_DONE = 1,    // passed, or the quit question confirmed
    QUELD_DIALOG_CLOSED = 2,  // Escape or the close box
};

struct _QUELD_TEST_DIALOG
{
    unsigned int nTemplate;
    unsigned int nNext;      // "Next test" button
    unsigned int nPrevious;  // "Previous test" button
    int nStartStep;          // the step that starts the worker
    unsigned int nQuestion;  // message of the quit question
    const char* pCaption;    // caption of the question box; NULL: the test object's module name
    DWORD nJoinMs;           // longest wait for the worker to leave
};

class CQueldTestDialog : public CMyDialog
{
public:
    CQueldTestDialog(const _QUELD_TEST_DIALOG& table, void* hParent, void* hModule, CTesterFrame* pTest,
                     CQueldWorker& worker);
    ~CQueldTestDialog() override;

    int ShowModalDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    // The kit's part of a step: the patterns of the plain and stop steps
    // (the worker has left by then) and the controls of the start step
    // (before the worker starts).
    virtual void ShowStep(int nStep) = 0;

    // Runs the step the counter stands on, or, for "Previous test", the one
    // before the last shown.
    void NextStep();
    void PreviousStep();
    // Stops and joins the worker, then ends the dialog with nResult.
    void Finish(int nResult);
    // The caption and the texts of the listed controls from the test object.
    void SetTexts(const unsigned int* pIds, int nIds);

    const _QUELD_TEST_DIALOG& m_Table;
    CQueldSteps m_Steps;
    void* m_hModule;
    CTesterFrame* m_pTest;
    CQueldWorker& m_Worker;

private:
    void RunStep(int nStep);
};

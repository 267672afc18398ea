// The dialogs of Vork02Kit that drive the module in its working mode: the
// manual output setting with input reading (template 2041), the loop-back
// module test of the counters (template 2042), each with its worker
// (testers/vork/setup/vork_worker.h), and the help on the result icons
// (template 2057).
#pragma once

#include <windows.h>

#include "testers/vork/setup/vork_worker.h"
#include "testers/vork/vork02kit/vork02_dialogs.h"
#include "testers/vork/vork02kit/vork02kit.h"

// The manual test: the outputs set from the check boxes and the inputs read
// until the operator ends it (result 1).
class CManualTestDialog : public CVorkWorkerDialog
{
public:
    CManualTestDialog(CVorkRig* pKit, void* hOwner);
    ~CManualTestDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    void Work() override;
};

// The module test: results 1 every input passed, 7 one failed, 2 stopped or
// closed.
class CTestModuleDialog : public CVorkWorkerDialog
{
public:
    CTestModuleDialog(CVorkRig* pKit, void* hOwner);
    ~CTestModuleDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    void Work() override;

private:
    void StartTest();
    // Counter n's reading; false when it was not answered.
    bool ReadCounter(int n, unsigned* value, int* resets);
    void ShowCounter(int n, unsigned value);
    void SetIcon(int n, unsigned int nIcon);
    volatile LONG m_nResult = VORK_DIALOG_CANCEL;
};

// The help on the module test's result icons: OK 1, the close box 2.
class CTestModuleHelpDialog : public CVorkHelpDialog
{
public:
    CTestModuleHelpDialog(CVorkRig* pKit, void* hOwner);
    ~CTestModuleHelpDialog() override;
};

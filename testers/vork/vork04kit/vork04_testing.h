// The dialogs of Vork04Kit that read the module in its working mode, each
// with its worker (testers/vork/setup/vork_worker.h): the module test of
// the sixteen inputs and the manual reading of inputs and counters (both on
// template 2072), and the help on the result icons (template 2087).
#pragma once

#include "testers/vork/setup/vork_worker.h"
#include "testers/vork/vork04kit/vork04_dialogs.h"
#include "testers/vork/vork04kit/vork04kit.h"

// What both reading dialogs share: the input word and the counters read,
// the sixteen states shown, the buttons that stop the worker or end the
// dialog.
class CVork04ReadingDialog : public CVorkWorkerDialog
{
public:
    CVork04ReadingDialog(CVorkRig* pKit, void* hOwner);
    ~CVork04ReadingDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    // The module opened and the worker started (buttons disabled).
    void StartReading();
    // The input word, its states shown; false without a usable reply.
    bool ReadInputs(unsigned* states);
    // Counter k; false without a usable reply.
    bool ReadCounter(int k, unsigned* value);
    void ShowCounter(int k, unsigned value);
    void SetIcon(int i, unsigned int nIcon);
    virtual void OnStart() {}
};

// The module test: one result per input (-1 failed, 0 not tested, 1
// passed); GetResult the whole (-1 any failed, else 0 any not tested, else
// 1).
class CTestModuleDialog : public CVork04ReadingDialog
{
public:
    CTestModuleDialog(CVorkRig* pKit, void* hOwner);
    ~CTestModuleDialog() override;

    int GetResult() const;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

protected:
    void Work() override;
    void OnStart() override;

private:
    void Judge(int i, int nResult);
    volatile LONG m_nResult[vork04::kInputCount] = {};
};

// The manual reading: the input states and the counters, one counter a
// cycle, until the operator stops it.
class CManualTestDialog : public CVork04ReadingDialog
{
public:
    CManualTestDialog(CVorkRig* pKit, void* hOwner);
    ~CManualTestDialog() override;

    int OnInitDialog() override;

protected:
    void Work() override;
};

// The help on the module test's result icons: OK 1, the close box 2.
class CTestModuleHelpDialog : public CVorkHelpDialog
{
public:
    CTestModuleHelpDialog(CVorkRig* pKit, void* hOwner);
    ~CTestModuleHelpDialog() override;
};

// The analog tests of the KAPRO-02: the DA test sets both outputs through
// the monitor to the top, the middle and the bottom of their range and asks
// the operator to look at each level; the AD test loads the analog test
// program, starts it and reads the measurements it prints while the
// operator turns every input through its range.
//
// DA: the loop dialog of the kits (Do again, Loop, Back); the worker makes
// one cycle, and each passed level waits for the operator's box.
// AD: the test dialog with Do again and OK; the first run loads the
// program, Do again only measures again.  The measurement has no time limit
// of its own: a close asks message 21, and Yes ends it after the current
// read (OK then gives 7).
#pragma once

#include "testers/kapro/kits/loop_dialog.h"
#include "testers/kapro/monitor/analog_scanner.h"
#include "testers/kapro/monitor/page_sender.h"

extern const _KAPRO_DIALOG g_DADialog;
extern const _KAPRO_LOOP g_DALoop;
extern const _KAPRO_DIALOG g_ADDialog;

class CDATestThread : public CKaproLoopWorker
{
protected:
    void RunSteps() override;
};

class CDATestDialog : public CKaproLoopDialogOf<CDATestThread, g_DADialog, g_DALoop>
{
public:
    using CKaproLoopDialogOf::CKaproLoopDialogOf;
};

class CADTestThread : public CKaproWorker, private CLoadProgress
{
public:
    CADTestThread();
    // The image file (the text must stay while the worker runs) and whether
    // this run loads it.
    void SetImage(const char* pPath) { m_pPath = pPath; }
    void SetLoad(int bLoad) { m_bLoad = bLoad; }
    int Result() const { return m_nResult; }
    const _KAPRO_LOAD_FAULT& Fault() const { return m_Fault; }

protected:
    void RunSteps() override;

private:
    void SetRange(long nTotal) override;
    void SetPosition(long nDone) override;
    // The icons and values after an evaluation.
    void ShowInputs();

    const char* m_pPath;
    int m_bLoad;
    int m_nResult;
    _KAPRO_LOAD_FAULT m_Fault;
    CPageSender m_Page;
    CAnalogScanner m_Inputs;
    char m_aRead[2048];
};

class CADTestDialog : public CKaproDialogOf<CADTestThread, g_ADDialog>
{
public:
    CADTestDialog(void* hParent, void* hModule);
    void SetImage(const char* pPath);
    const CADTestThread& Measurement() const { return m_Thread; }

protected:
    void StartWorker() override;

private:
    CDynString m_sPath;
    int m_bLoaded;  // the first run has started the program's download
};

// A test dialog with a Loop button and two workers of one class: the first
// makes single runs (Do again), the second cycles until Stop.  The transfer
// tests and the input/output tests of the family's test libraries are this
// dialog with their own tables.
//
// Threads as in the test dialog: at most one worker runs, since every start
// disables the buttons that could start the other, and Stop only sets the
// looping worker's cycle flag, which it reads between two cycles.  Both
// workers are joined after the modal run and again before they go.
#pragma once

#include "testers/kapro/kaprorig/kapro_dialog.h"

// The Loop button of a dialog and the control whose text it takes while a
// looping run goes on.
struct _KAPRO_LOOP
{
    unsigned int nLoop;
    unsigned int nStopText;
};

// A worker that also hands back the Loop button at the end of a run.
class CKaproLoopWorker : public CKaproWorker
{
public:
    void SetLoopButton(unsigned int nLoop) { m_nLoop = nLoop; }

protected:
    void HandBack() override;

    unsigned int m_nLoop = 0;
};

class CKaproLoopDialog : public CKaproTestDialog
{
public:
    CKaproLoopDialog(const _KAPRO_DIALOG& table, const _KAPRO_LOOP& loop, CKaproLoopWorker& single,
                     CKaproLoopWorker& looping, void* hParent, void* hModule);

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    int OkResult() override;
    void JoinBoth();

    const _KAPRO_LOOP& m_Loop;
    CKaproLoopWorker& m_Single;
    CKaproLoopWorker& m_Looping;
    int m_bLooping;
};

template <class TWorker, const _KAPRO_DIALOG& T, const _KAPRO_LOOP& L>
class CKaproLoopDialogOf : public CKaproLoopDialog
{
public:
    CKaproLoopDialogOf(void* hParent, void* hModule) : CKaproLoopDialog(T, L, m_First, m_Second, hParent, hModule)
    {
        // The workers are made after the base: they learn their table and
        // the Loop button here.
        m_First.SetTable(&T);
        m_Second.SetTable(&T);
        m_First.SetLoopButton(L.nLoop);
        m_Second.SetLoopButton(L.nLoop);
    }
    ~CKaproLoopDialogOf() override { JoinBoth(); }

protected:
    TWorker m_First;
    TWorker m_Second;
};

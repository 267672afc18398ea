#include "testers/panel/dialogs/panel_worker_dialog.h"

#include <windows.h>

#include "testers/panel/rig/panelrig.h"
#include "testers/panel/rig/panelrig_messages.h"

namespace {

// How long the dialog's thread lets a worker that is giving the buttons
// back finish: before a new pass starts, and before a close is decided.
const DWORD kStartWaitMs = 3000;
const DWORD kCloseWaitMs = 200;
// A binary pass that is aborted by a close is given this long to stop.
const int kAbortSleepMs = 300;

}  // namespace

CPanelWorkerPair::CPanelWorkerPair(const _PANEL_WORKER_DIALOG& table, CPanelWorker& single, CPanelWorker& loop)
    : m_Table(table), m_Single(single), m_Loop(loop), m_nActive(0)
{}

void CPanelWorkerPair::Join()
{
    m_Single.Join(kPanelJoinMs);
    m_Loop.Join(kPanelJoinMs);
}

void CPanelWorkerPair::InitDialog(CMyDialog& dlg, CPanelRig* pTester, int bBack)
{
    const _PANEL_WORKER_DIALOG& t = m_Table;
    dlg.ShowDialogItem(t.nBack, bBack ? 1 : 0);
    unsigned int ids[7] = {t.nText, t.nBack, t.nAgain, t.nLoop, IDOK};
    int n = 5;
    if (t.nManual) ids[n++] = t.nManual;
    if (t.nRowLabel) ids[n++] = t.nRowLabel;
    FrameSetDialogTexts(dlg, pTester, t.nTemplate, ids, n);
    const unsigned int buttons[] = {IDOK, t.nBack, t.nAgain, t.nLoop, t.nManual};
    for (unsigned int id : buttons)
        if (id) dlg.EnableDialogItem(id, 0);
    m_Single.Start(pTester, dlg.GetSafeHandle(), 1);
}

void CPanelWorkerPair::UpdateButtons(CMyDialog& dlg)
{
    const _PANEL_WORKER_DIALOG& t = m_Table;
    int idle = m_nActive == 0;
    const unsigned int buttons[] = {IDOK, t.nBack, t.nManual, t.nAgain, t.nLoop};
    for (unsigned int id : buttons)
        if (id) dlg.EnableDialogItem(id, idle);
    if (t.nClose == PANEL_CLOSE_REFUSED) PanelSetSystemMenu(dlg.GetSafeHandle(), idle);
    if (!idle) dlg.EnableDialogItem(m_nActive, 1);
}

int CPanelWorkerPair::Result()
{
    const unsigned char passed = m_Table.nPassedState;
    if (!passed) return PANEL_PASSED;
    if (m_Single.m_nState != PANEL_STATE_NONE) return m_Single.m_nState == passed ? PANEL_PASSED : PANEL_FAILED;
    if (m_Loop.m_nState != PANEL_STATE_NONE) return m_Loop.m_nState == passed ? PANEL_PASSED : PANEL_FAILED;
    return 0;
}

int CPanelWorkerPair::Command(CMyDialog& dlg, CPanelRig* pTester, unsigned int wParam)
{
    const _PANEL_WORKER_DIALOG& t = m_Table;
    unsigned int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    if (id == IDOK)
    {
        // A state is final once the worker has given OK back.
        int r = Result();
        if (r) dlg.EndDialog(r);
    }
    else if (id == IDCANCEL)
    {
        dlg.OnClose();
    }
    else if (id == t.nBack)
    {
        dlg.EndDialog(PANEL_BACK);
    }
    else if (t.nManual && id == t.nManual)
    {
        if (pTester) pTester->Test(t.nManualTest, dlg.GetSafeHandle(), 0, nullptr);
    }
    else if (id == t.nAgain)
    {
        if (!m_Single.JoinHandlingSent(kStartWaitMs) || !m_Loop.JoinHandlingSent(kStartWaitMs)) return 1;
        m_nActive = t.nAgain;
        UpdateButtons(dlg);
        m_Loop.m_nState = PANEL_STATE_NONE;
        m_Single.Start(pTester, dlg.GetSafeHandle(), 1);
        m_nActive = 0;  // the buttons stay disabled until the worker ends
    }
    else if (id == t.nLoop)
    {
        if (m_nActive == 0)
        {
            if (!m_Single.JoinHandlingSent(kStartWaitMs) || !m_Loop.JoinHandlingSent(kStartWaitMs)) return 1;
            m_Single.m_nState = PANEL_STATE_NONE;
            m_Loop.Start(pTester, dlg.GetSafeHandle(), 0);
            m_nActive = t.nLoop;
            dlg.SetDlgItemTextA(t.nLoop, pTester ? pTester->GetDialogControlName(t.nTemplate, t.nStopText) : "");
            UpdateButtons(dlg);
        }
        else
        {
            dlg.EnableDialogItem(t.nLoop, 0);
            m_Loop.m_bStop = 1;  // the pass in progress is finished
            m_nActive = 0;
            dlg.SetDlgItemTextA(t.nLoop, pTester ? pTester->GetDialogControlName(t.nTemplate, t.nLoop) : "");
        }
    }
    else
        return 0;
    return 1;
}

int CPanelWorkerPair::Close(CMyDialog& dlg, CPanelRig* pTester)
{
    // A worker that is just giving the buttons back is let finish first.
    m_Single.JoinHandlingSent(kCloseWaitMs);
    m_Loop.JoinHandlingSent(kCloseWaitMs);
    if (!m_Single.IsRunning() && !m_Loop.IsRunning()) return 0;
    switch (m_Table.nClose)
    {
        case PANEL_CLOSE_REFUSED:
            if (pTester)
                dlg.MessageBoxA(pTester->GetMessageA(MSG_CANNOT_CLOSE), pTester->GetFamilyCaption(),
                                MB_OK | MB_ICONINFORMATION);
            break;
        case PANEL_CLOSE_ABORTS:
            if (m_Single.IsRunning()) m_Single.m_bAbort = 1;
            if (m_Loop.IsRunning()) m_Loop.m_bAbort = 1;
            Sleep(kAbortSleepMs);
            break;
        case PANEL_CLOSE_ASKS:
            if (pTester && dlg.MessageBoxA(pTester->GetMessageA(MSG_BREAK_QUESTION), pTester->GetFamilyCaption(),
                                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
            {
                m_Single.m_bAbort = 1;
                m_Loop.m_bAbort = 1;
            }
            break;
    }
    return 1;
}

#include "testers/kapro/kits/loop_dialog.h"

#include "testers/kapro/kaprorig/kaprorig.h"

namespace {

// The longest a worker takes to leave once its dialog has ended: a cycle's
// rate waits out three 1000 ms limits with a silent unit, and Stop lets the
// cycle in progress complete.
const DWORD kJoinMs = 60000;

void Clear(CKaproWorker& worker)
{
    worker.m_nCycle = 0;
    worker.m_nStep = 0;
}

}  // namespace

void CKaproLoopWorker::HandBack()
{
    if (m_nLoop) CMyDialog::EnableDialogItem(Window(), m_nLoop, 1);
    CKaproWorker::HandBack();
}

CKaproLoopDialog::CKaproLoopDialog(const _KAPRO_DIALOG& table, const _KAPRO_LOOP& loop, CKaproLoopWorker& single,
                                   CKaproLoopWorker& looping, void* hParent, void* hModule)
    : CKaproTestDialog(table, single, hParent, hModule),
      m_Loop(loop),
      m_Single(single),
      m_Looping(looping),
      m_bLooping(0)
{}

void CKaproLoopDialog::JoinBoth()
{
    m_Single.JoinHandlingSent(kJoinMs);
    m_Looping.JoinHandlingSent(kJoinMs);
}

int CKaproLoopDialog::ShowModalDialog()
{
    const int r = ShowModalFromModule(m_hModule);
    JoinBoth();
    return r;
}

int CKaproLoopDialog::OnInitDialog()
{
    Clear(m_Looping);
    return CKaproTestDialog::OnInitDialog();
}

int CKaproLoopDialog::OkResult()
{
    const unsigned char step = m_Looping.Step() ? m_Looping.Step() : m_Single.Step();
    return step == m_Table.nStepTarget ? KAPRO_PASSED : KAPRO_FAILED;
}

int CKaproLoopDialog::OnCommand(unsigned int wParam, long lParam)
{
    const unsigned int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    if (id == m_Table.nAgain)
    {
        EnableDialogItem(m_Loop.nLoop, 0);
        JoinBoth();
        Clear(m_Looping);
        return CKaproTestDialog::OnCommand(wParam, lParam);
    }
    if (id != m_Loop.nLoop) return CKaproTestDialog::OnCommand(wParam, lParam);
    if (!m_pTester) return 1;
    if (!m_bLooping)
    {
        EnableButtons(0);
        SetDlgItemTextA(m_Loop.nLoop, m_pTester->GetDialogControlName(m_Table.nTemplate, m_Loop.nStopText));
        m_bLooping = 1;
        JoinBoth();
        Clear(m_Single);
        Clear(m_Looping);
        m_Looping.m_bBreak = 0;
        m_Looping.SetParam(m_pPortThread, GetSafeHandle(), m_pTester, nullptr);
        m_Looping.StartRun();
    }
    else
    {
        m_bLooping = 0;
        SetDlgItemTextA(m_Loop.nLoop, m_pTester->GetDialogControlName(m_Table.nTemplate, m_Loop.nLoop));
        EnableDialogItem(m_Loop.nLoop, 0);
        m_Looping.m_nCycle = 1;
    }
    return 1;
}

int CKaproLoopDialog::OnClose()
{
    if (!m_Single.IsBusy() && !m_Looping.IsBusy()) return CMyDialog::OnClose();
    if (m_pTester)
        MessageBoxA(m_pTester->GetMessageA(KAPRO_MSG_CANNOT_CLOSE), m_Table.pCaption, MB_OK | MB_ICONEXCLAMATION);
    return 1;
}

#include "testers/queld/common/queld_test_dialog.h"

#include "testers/frame/framedialog.h"

CQueldTestDialog::CQueldTestDialog(const _QUELD_TEST_DIALOG& table, void* hParent, void* hModule, CTesterFrame* pTest,
                                   CQueldWorker& worker)
    : CMyDialog(table.nTemplate, nullptr, hParent),
      m_Table(table),
      m_Steps(table.nStartStep),
      m_hModule(hModule),
      m_pTest(pTest),
      m_Worker(worker)
{}

CQueldTestDialog::~CQueldTestDialog() {}

int CQueldTestDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

void CQueldTestDialog::SetTexts(const unsigned int* pIds, int nIds)
{
    FrameSetDialogTexts(*this, m_pTest, m_Table.nTemplate, pIds, nIds);
}

void CQueldTestDialog::NextStep() { RunStep(m_Steps.Next()); }

void CQueldTestDialog::PreviousStep() { RunStep(m_Steps.Previous()); }

void CQueldTestDialog::RunStep(int nStep)
{
    int bPrevious = CQueldSteps::PreviousEnabledBy(nStep);
    if (bPrevious >= 0) EnableDialogItem(m_Table.nPrevious, bPrevious);
    switch (m_Steps.Kind(nStep))
    {
        case QUELD_STEP_STOP:
            m_Worker.StopAndJoin(m_Table.nJoinMs);
            ShowStep(nStep);
            break;
        case QUELD_STEP_START:
            ShowStep(nStep);
            // Reached again while its ramp still turns (a declined question,
            // then "Previous test"): that worker goes on, no second starts.
            if (!m_Worker.IsRunning() || m_Worker.Stopped()) m_Worker.Start(m_hWnd, m_Table.nJoinMs);
            break;
        case QUELD_STEP_QUESTION:
        {
            const char* pCaption = m_Table.pCaption;
            if (!pCaption && m_pTest) pCaption = m_pTest->GetModuleName();
            const char* pText = m_pTest ? m_pTest->GetMessageA(m_Table.nQuestion) : "";
            if (MessageBoxA(pText, pCaption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK) Finish(QUELD_DIALOG_DONE);
            break;
        }
        default: ShowStep(nStep); break;
    }
}

void CQueldTestDialog::Finish(int nResult)
{
    m_Worker.StopAndJoin(m_Table.nJoinMs);
    EndDialog(nResult);
}

int CQueldTestDialog::OnCommand(unsigned int wParam, long)
{
    unsigned int nId = LOWORD(wParam);
    if (nId == IDOK || nId == m_Table.nNext)
        NextStep();
    else if (nId == m_Table.nPrevious)
        PreviousStep();
    else if (nId == IDCANCEL)
        Finish(QUELD_DIALOG_CLOSED);
    else
        return 0;
    return 1;
}

int CQueldTestDialog::OnClose()
{
    m_Worker.StopAndJoin(m_Table.nJoinMs);
    return CMyDialog::OnClose();
}

// The audio dialogs of the Ostra family (see audio_dialog.h).
#include "testers/ostra/rig/audio_dialog.h"

#include "testers/ostra/rig/ostra_rig.h"

COstraAudioDialog::COstraAudioDialog(void* hParent, void* hInstance, COstraRig* pTester, int bInFullTest,
                                     const _OSTRA_AUDIO_FORM* pForm)
    : COstraDialog(pForm->nTemplate, hParent, hInstance),
      m_pTester(pTester),
      m_nState(OSTRA_STATE_NEUTRAL),
      m_nHandle(0),
      m_bInFullTest(bInFullTest),
      m_nResult(OSTRA_PASSED),
      m_pForm(pForm)
{}

COstraAudioDialog::~COstraAudioDialog() = default;

int COstraAudioDialog::OnInitDialog()
{
    FrameSetDialogTexts(*this, m_pTester, m_pForm->nTemplate, m_pForm->pTexts, m_pForm->nTexts);
    OstraCreateText(m_Result, m_hWnd, m_pForm->nResultText, m_pTester->GetMessageA(m_pForm->pKit->nUntested),
                    m_pForm->sResultPlace);
    ShowDialogItem(m_pForm->nBack, m_bInFullTest ? 1 : 0);
    InitControls();
    Start();
    return 1;
}

void COstraAudioDialog::SetResult(OstraResultState eState, unsigned int nMessage)
{
    m_nState = eState;
    OstraSetText(m_Result, m_pTester->GetMessageA(nMessage));
}

// OK reads its own text again; "Do again" and "<< Back" come back.
void COstraAudioDialog::ShowIdle()
{
    SetDlgItemTextA(m_pForm->nOk,
                    m_pForm->nStopText != 0 ? m_pTester->GetDialogControlName(m_pForm->nTemplate, m_pForm->nOk) : "OK");
    EnableDialogItem(m_pForm->nAgain, 1);
    EnableDialogItem(m_pForm->nBack, 1);
}

int COstraAudioDialog::Holding() const
{
    return m_pForm->pKit->eStopRule == OSTRA_STOP_WHILE_HELD ? m_nHandle != 0 : m_nState == OSTRA_STATE_PASSED;
}

void COstraAudioDialog::Start()
{
    const _OSTRA_AUDIO_KIT& kit = *m_pForm->pKit;
    if (kit.nStartWaitMs != 0) Sleep(kit.nStartWaitMs);
    m_nHandle = 0;
    unsigned int nHandle = 0;
    const int n = m_pForm->pStart(m_pTester, &nHandle);
    if (n > 0)
    {
        m_nHandle = nHandle;
        SetDlgItemTextA(m_pForm->nOk, m_pForm->nStopText != 0
                                          ? m_pTester->GetDialogControlName(m_pForm->nTemplate, m_pForm->nStopText)
                                          : "Stop");
        EnableDialogItem(m_pForm->nAgain, 0);
        EnableDialogItem(m_pForm->nBack, 0);
        SetResult(OSTRA_STATE_PASSED, kit.nRunning);
        // A tune ends by itself in the unit; the timer stands for its end.
        if (m_pForm->nTuneMs != 0) SetTimer(m_nHandle, m_pForm->nTuneMs, nullptr);
    }
    else
    {
        SetResult(OSTRA_STATE_FAILED, OstraAnswerMessage(n, 0, kit.nRefused, kit.nNoAnswer));
        m_nResult = OSTRA_FAILED;
    }
    Started(n > 0);
}

void COstraAudioDialog::Stop()
{
    if (m_pTester->Kill(m_nHandle) != 0)
    {
        if (m_pForm->nTuneMs != 0 && m_nHandle != 0) KillTimer(m_nHandle);
        m_nHandle = 0;
        SetResult(OSTRA_STATE_NEUTRAL, m_pForm->pKit->nStopped);
        ShowIdle();
    }
    else
    {
        // No answer: the handle stays (under OSTRA_STOP_WHILE_HELD OK tries again).
        SetResult(OSTRA_STATE_FAILED, m_pForm->pKit->nStopError);
    }
    Ended();
}

int COstraAudioDialog::OnTimer(unsigned int nId, void*)
{
    if (m_pForm->nTuneMs == 0 || m_nHandle == 0 || nId != m_nHandle) return 0;
    KillTimer(nId);
    m_nHandle = 0;
    SetResult(OSTRA_STATE_NEUTRAL, m_pForm->pKit->nTuneEnded);
    ShowIdle();
    Ended();
    return 0;
}

int COstraAudioDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == m_pForm->nAgain)
    {
        m_nResult = OSTRA_PASSED;
        BeforeAgain();
        Start();
    }
    else if (id == m_pForm->nOk)
    {
        if (Holding())
            Stop();
        else
            EndDialog(m_nResult);
    }
    else if (id == m_pForm->nBack)
        EndDialog(OSTRA_BACK);
    else if (id == IDCANCEL)
        OnClose();
    else
        return OnControl(id, HIWORD(wParam));
    return 1;
}

// Handled in every case (1): a close that was not handled would reach the
// dialog manager, which answers it with an IDCANCEL command, that is, with
// this question a second time.
int COstraAudioDialog::OnClose()
{
    if (m_nState == OSTRA_STATE_PASSED && MessageBoxA(m_pTester->GetMessageA(m_pForm->nCloseQuestion),
                                                      m_pForm->pKit->pCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 1;
    if (Holding() || m_pForm->bKillWithoutHandle) Stop();
    if (m_pForm->nTuneMs != 0 && m_nHandle != 0) KillTimer(m_nHandle);
    EndDialog(OSTRA_USER_BREAK);
    return 1;
}

int COstraAudioDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == m_pForm->nResultText) OstraStateColour(m_nState, pParam);
    return 0;
}

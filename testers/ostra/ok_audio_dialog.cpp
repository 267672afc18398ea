// OstraKit's audio output test (template 2021) and audio input test
// (template 2028): one behaviour, the differences in a form table.
#include "testers/frame/frametables.h"
#include "testers/ostra/ok_dialogs.h"
#include "testers/ostra/ostrakit_res.h"

namespace {

const unsigned int kTuneMs = 40001;  // the tune ends by itself in the unit

const unsigned int kOutputTexts[] = {IDC_OKA_AGAIN, IDC_OKA_OK,   IDC_OKA_BUZZER,
                                     IDC_OKA_BACK,  IDC_OKA_INFO, IDC_OKA_RESULT_LABEL};
const unsigned int kInputTexts[] = {IDC_OKI2_OK, IDC_OKI2_AGAIN, IDC_OKI2_BACK, IDC_OKI2_INFO, IDC_OKI2_RESULT_LABEL};

const _OSTRAKIT_AUDIO_FORM kOutputForm = {
    IDD_OK_AUDIO,
    IDC_OKA_AGAIN,
    IDC_OKA_OK,
    IDC_OKA_BACK,
    IDC_OKA_BUZZER,
    IDC_OKA_RESULT,
    IDC_OKA_STOP_TEXT,
    kOutputTexts,
    FrameCount(kOutputTexts),
    31,
    0,
};
const _OSTRAKIT_AUDIO_FORM kInputForm = {
    IDD_OK_AUDIO_INPUT,
    IDC_OKI2_AGAIN,
    IDC_OKI2_OK,
    IDC_OKI2_BACK,
    0,
    IDC_OKI2_RESULT,
    IDC_OKI2_STOP_TEXT,
    kInputTexts,
    FrameCount(kInputTexts),
    25,
    1,
};

}  // namespace

CAudioTestDialog::CAudioTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest)
    : CAudioTestDialog(hParent, hInstance, pTester, bInFullTest, &kOutputForm)
{}

CAudioTestDialog::CAudioTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest,
                                   const _OSTRAKIT_AUDIO_FORM* pForm)
    : CMyDialog(pForm->nTemplate, nullptr, hParent),
      m_hInstanceDLL(hInstance),
      m_pTester(pTester),
      m_nState(0),
      m_nHandle(0),
      m_bInFullTest(bInFullTest),
      m_nResult(OSTRA_PASSED),
      m_nBuzzer(1),
      m_pForm(pForm)
{}

CAudioInputDialog::CAudioInputDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest)
    : CAudioTestDialog(hParent, hInstance, pTester, bInFullTest, &kInputForm)
{}

CAudioTestDialog::~CAudioTestDialog() = default;

int CAudioTestDialog::ShowModalDialog() { return OstraShowModal(*this, m_hInstanceDLL); }

int CAudioTestDialog::OnInitDialog()
{
    OstraDialogTexts(*this, m_pTester, m_pForm->nTemplate, m_pForm->pTexts, m_pForm->nTexts);
    OstraCreateText(m_Result, m_hWnd, m_pForm->nResultText, m_pTester->GetMessageA(24), 120, 33, 300, 82);
    ShowDialogItem(m_pForm->nBack, m_bInFullTest ? 1 : 0);
    Start();
    return 1;
}

void CAudioTestDialog::SetResult(unsigned char nState, unsigned int nMessage)
{
    m_nState = nState;
    m_Result.SetWindowTextA(m_pTester->GetMessageA(nMessage));
    m_Result.InvalidateRect(nullptr, 1);
}

void CAudioTestDialog::ShowIdle()
{
    SetDlgItemTextA(m_pForm->nOk, m_pTester->GetDialogControlName(m_pForm->nTemplate, m_pForm->nOk));
    EnableDialogItem(m_pForm->nAgain, 1);
    EnableDialogItem(m_pForm->nBack, 1);
}

void CAudioTestDialog::Start()
{
    m_nHandle = 0;
    unsigned int nHandle = 0;
    const int n = m_pForm->bLoop ? m_pTester->AudioInput(&nHandle) : m_pTester->AudioTest(&nHandle);
    if (n > 0)
    {
        m_nHandle = nHandle;
        SetDlgItemTextA(m_pForm->nOk, m_pTester->GetDialogControlName(m_pForm->nTemplate, m_pForm->nStopText));
        EnableDialogItem(m_pForm->nAgain, 0);
        EnableDialogItem(m_pForm->nBack, 0);
        SetResult(2, 29);
        // A tune ends by itself; the loop runs until it is stopped.
        if (!m_pForm->bLoop) SetTimer(m_nHandle, kTuneMs, nullptr);
    }
    else
    {
        SetResult(1, n < 0 ? 28 : 30);
        m_nResult = OSTRA_FAILED;
    }
}

void CAudioTestDialog::Stop()
{
    // The loop's Kill is sent also without a running loop (handle 0).
    if (m_nHandle == 0 && !m_pForm->bLoop) return;
    if (m_pTester->Kill(m_nHandle) != 0)
    {
        if (!m_pForm->bLoop) KillTimer(m_nHandle);
        m_nHandle = 0;
        SetResult(0, 27);
        ShowIdle();
    }
    else
    {
        // No answer: the handle stays, so OK tries to stop again.
        SetResult(1, 26);
    }
}

int CAudioTestDialog::OnTimer(unsigned int nId, void* pTimerProc)
{
    if (m_pForm->bLoop) return CMyDialog::OnTimer(nId, pTimerProc);
    if (m_nHandle == 0 || nId != m_nHandle) return 0;
    KillTimer(nId);
    m_nHandle = 0;
    SetResult(0, 27);
    ShowIdle();
    return 0;
}

int CAudioTestDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == m_pForm->nAgain)
    {
        m_nResult = OSTRA_PASSED;
        Start();
    }
    else if (id == m_pForm->nOk)
    {
        if (m_nHandle != 0)
            Stop();
        else
            EndDialog(m_nResult);
    }
    else if (id == m_pForm->nBack)
        EndDialog(OSTRA_BACK);
    else if (m_pForm->nBuzzer != 0 && id == m_pForm->nBuzzer)
    {
        if (m_pTester->SetBzuk(m_nBuzzer) > 0) m_nBuzzer = 1 - m_nBuzzer;
    }
    else if (id == IDCANCEL)
        OnClose();
    else
        return 0;
    return 1;
}

int CAudioTestDialog::OnClose()
{
    if (m_nState == 2 && MessageBoxA(m_pTester->GetMessageA(m_pForm->nCloseMessage), OSTRAKIT_MODULE,
                                     MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 0;
    Stop();
    if (!m_pForm->bLoop && m_nHandle != 0) KillTimer(m_nHandle);
    EndDialog(OSTRA_USER_BREAK);
    return 0;
}

int CAudioTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == m_pForm->nResultText) OstraStateColour(m_nState, pParam);
    return 0;
}

// OstraKit's audio output test (template 2021).
#include "testers/ostra/ok_dialogs.h"
#include "testers/ostra/ostrakit_res.h"

namespace {

const unsigned int kTuneMs = 40001;   // the tune ends by itself in the unit

}  // namespace

CAudioTestDialog::CAudioTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest)
    : CMyDialog(IDD_OK_AUDIO, nullptr, hParent), m_hInstanceDLL(hInstance), m_pTester(pTester), m_nState(0),
      m_nHandle(0), m_bInFullTest(bInFullTest), m_nResult(OSTRA_PASSED), m_nBuzzer(1)
{
}

CAudioTestDialog::~CAudioTestDialog() = default;

int CAudioTestDialog::ShowModalDialog()
{
    return OstraShowModal(*this, m_hInstanceDLL);
}

int CAudioTestDialog::OnInitDialog()
{
    SetWindowTextA(m_pTester->GetDialogName(IDD_OK_AUDIO));
    static const unsigned int kTexts[] = {IDC_OKA_AGAIN, IDC_OKA_OK, IDC_OKA_BUZZER, IDC_OKA_BACK, IDC_OKA_INFO,
                                          IDC_OKA_RESULT_LABEL};
    for (unsigned int id : kTexts)
        SetDlgItemTextA(id, m_pTester->GetDialogControlName(IDD_OK_AUDIO, id));
    OstraCreateText(m_Result, m_hWnd, IDC_OKA_RESULT, m_pTester->GetMessageA(24), 120, 33, 300, 82);
    ShowDialogItem(IDC_OKA_BACK, m_bInFullTest ? 1 : 0);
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
    SetDlgItemTextA(IDC_OKA_OK, m_pTester->GetDialogControlName(IDD_OK_AUDIO, IDC_OKA_OK));
    EnableDialogItem(IDC_OKA_AGAIN, 1);
    EnableDialogItem(IDC_OKA_BACK, 1);
}

void CAudioTestDialog::Start()
{
    m_nHandle = 0;
    unsigned int nHandle = 0;
    const int n = m_pTester->AudioTest(&nHandle);
    if (n > 0)
    {
        m_nHandle = nHandle;
        SetDlgItemTextA(IDC_OKA_OK, m_pTester->GetDialogControlName(IDD_OK_AUDIO, IDC_OKA_STOP_TEXT));
        EnableDialogItem(IDC_OKA_AGAIN, 0);
        EnableDialogItem(IDC_OKA_BACK, 0);
        SetResult(2, 29);
        SetTimer(m_nHandle, kTuneMs, nullptr);
    }
    else
    {
        SetResult(1, n < 0 ? 28 : 30);
        m_nResult = OSTRA_FAILED;
    }
}

void CAudioTestDialog::Stop()
{
    if (m_nHandle == 0)
        return;
    if (m_pTester->Kill(m_nHandle) != 0)
    {
        KillTimer(m_nHandle);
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

int CAudioTestDialog::OnTimer(unsigned int nId, void*)
{
    if (m_nHandle == 0 || nId != m_nHandle)
        return 0;
    KillTimer(nId);
    m_nHandle = 0;
    SetResult(0, 27);
    ShowIdle();
    return 0;
}

int CAudioTestDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
    case IDC_OKA_AGAIN:
        m_nResult = OSTRA_PASSED;
        Start();
        return 1;
    case IDC_OKA_OK:
        if (m_nHandle != 0)
            Stop();
        else
            EndDialog(m_nResult);
        return 1;
    case IDC_OKA_BACK:
        EndDialog(OSTRA_BACK);
        return 1;
    case IDC_OKA_BUZZER:
        if (m_pTester->SetBzuk(m_nBuzzer) > 0)
            m_nBuzzer = 1 - m_nBuzzer;
        return 1;
    case IDCANCEL:
        OnClose();
        return 1;
    default:
        return 0;
    }
}

int CAudioTestDialog::OnClose()
{
    if (m_nState == 2 &&
        MessageBoxA(m_pTester->GetMessageA(31), OSTRAKIT_MODULE, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 0;
    Stop();
    if (m_nHandle != 0)
        KillTimer(m_nHandle);
    EndDialog(OSTRA_USER_BREAK);
    return 0;
}

int CAudioTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == IDC_OKA_RESULT)
        OstraStateColour(m_nState, pParam);
    return 0;
}

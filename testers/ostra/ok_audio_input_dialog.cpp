// OstraKit's audio input test (template 2028).
#include "testers/ostra/ok_dialogs.h"
#include "testers/ostra/ostrakit_res.h"

CAudioInputDialog::CAudioInputDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest)
    : CMyDialog(IDD_OK_AUDIO_INPUT, nullptr, hParent), m_hInstanceDLL(hInstance), m_pTester(pTester), m_nState(0),
      m_nHandle(0), m_bInFullTest(bInFullTest), m_nResult(OSTRA_PASSED)
{
}

CAudioInputDialog::~CAudioInputDialog() = default;

int CAudioInputDialog::ShowModalDialog()
{
    return OstraShowModal(*this, m_hInstanceDLL);
}

int CAudioInputDialog::OnInitDialog()
{
    SetWindowTextA(m_pTester->GetDialogName(IDD_OK_AUDIO_INPUT));
    static const unsigned int kTexts[] = {IDC_OKI2_OK, IDC_OKI2_AGAIN, IDC_OKI2_BACK, IDC_OKI2_INFO,
                                          IDC_OKI2_RESULT_LABEL};
    for (unsigned int id : kTexts)
        SetDlgItemTextA(id, m_pTester->GetDialogControlName(IDD_OK_AUDIO_INPUT, id));
    OstraCreateText(m_Result, m_hWnd, IDC_OKI2_RESULT, m_pTester->GetMessageA(24), 120, 33, 300, 82);
    ShowDialogItem(IDC_OKI2_BACK, m_bInFullTest ? 1 : 0);
    Start();
    return 1;
}

void CAudioInputDialog::SetResult(unsigned char nState, unsigned int nMessage)
{
    m_nState = nState;
    m_Result.SetWindowTextA(m_pTester->GetMessageA(nMessage));
    m_Result.InvalidateRect(nullptr, 1);
}

void CAudioInputDialog::Start()
{
    m_nHandle = 0;
    unsigned int nHandle = 0;
    const int n = m_pTester->AudioInput(&nHandle);
    if (n > 0)
    {
        m_nHandle = nHandle;
        SetDlgItemTextA(IDC_OKI2_OK, m_pTester->GetDialogControlName(IDD_OK_AUDIO_INPUT, IDC_OKI2_STOP_TEXT));
        EnableDialogItem(IDC_OKI2_AGAIN, 0);
        EnableDialogItem(IDC_OKI2_BACK, 0);
        SetResult(2, 29);
    }
    else
    {
        SetResult(1, n < 0 ? 28 : 30);
        m_nResult = OSTRA_FAILED;
    }
}

void CAudioInputDialog::Stop()
{
    // Sent also without a running loop (handle 0).
    if (m_pTester->Kill(m_nHandle) != 0)
    {
        m_nHandle = 0;
        SetResult(0, 27);
        SetDlgItemTextA(IDC_OKI2_OK, m_pTester->GetDialogControlName(IDD_OK_AUDIO_INPUT, IDC_OKI2_OK));
        EnableDialogItem(IDC_OKI2_AGAIN, 1);
        EnableDialogItem(IDC_OKI2_BACK, 1);
    }
    else
        SetResult(1, 26);
}

int CAudioInputDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
    case IDC_OKI2_OK:
        if (m_nHandle != 0)
            Stop();
        else
            EndDialog(m_nResult);
        return 1;
    case IDC_OKI2_AGAIN:
        m_nResult = OSTRA_PASSED;
        Start();
        return 1;
    case IDC_OKI2_BACK: EndDialog(OSTRA_BACK); return 1;
    case IDCANCEL: OnClose(); return 1;
    default: return 0;
    }
}

int CAudioInputDialog::OnClose()
{
    if (m_nState == 2 &&
        MessageBoxA(m_pTester->GetMessageA(25), OSTRAKIT_MODULE, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 0;
    Stop();
    EndDialog(OSTRA_USER_BREAK);
    return 0;
}

int CAudioInputDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == IDC_OKI2_RESULT)
        OstraStateColour(m_nState, pParam);
    return 0;
}

// GandroKit's serial-port loop-back test (template 2042).
#include "testers/ostra/gandrokit_res.h"
#include "testers/ostra/gk_dialogs.h"

CPortTestDialog::CPortTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest)
    : CMyDialog(IDD_GK_PORT, nullptr, hParent), m_hInstanceDLL(hInstance), m_pTester(pTester), m_nStateP2(0),
      m_nStateP4(0), m_bInFullTest(bInFullTest), m_nResult(OSTRA_PASSED)
{
}

CPortTestDialog::~CPortTestDialog() = default;

int CPortTestDialog::ShowModalDialog()
{
    return OstraShowModal(*this, m_hInstanceDLL);
}

int CPortTestDialog::OnInitDialog()
{
    SetWindowTextA(m_pTester->GetDialogName(IDD_GK_PORT));
    static const unsigned int kTexts[] = {IDC_GKP_AGAIN, IDC_GKP_OK, IDC_GKP_BACK, IDC_GKP_P2_LABEL, IDC_GKP_INFO,
                                          IDC_GKP_P4_LABEL};
    for (unsigned int id : kTexts)
        SetDlgItemTextA(id, m_pTester->GetDialogControlName(IDD_GK_PORT, id));
    OstraCreateText(m_P2, m_hWnd, IDC_GKP_P2, m_pTester->GetMessageA(49), 120, 33, 300, 82);
    OstraCreateText(m_P4, m_hWnd, IDC_GKP_P4, m_pTester->GetMessageA(49), 120, 82, 300, 131);
    ShowDialogItem(IDC_GKP_BACK, m_bInFullTest ? 1 : 0);
    DoTest();
    return 1;
}

void CPortTestDialog::DoTest()
{
    const int n = m_pTester->AutoTransfer(2);
    unsigned int nMessage = 18;
    if (n > 0)
        m_nStateP2 = 2;
    else
    {
        m_nStateP2 = 1;
        nMessage = n < 0 ? 17 : 19;
        m_nResult = OSTRA_FAILED;
    }
    m_P2.SetWindowTextA(m_pTester->GetMessageA(nMessage));
    m_P2.InvalidateRect(nullptr, 1);
}

int CPortTestDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
    case IDC_GKP_AGAIN:
        m_nResult = OSTRA_PASSED;
        DoTest();
        return 1;
    case IDC_GKP_OK: EndDialog(m_nResult); return 1;
    case IDC_GKP_BACK: EndDialog(OSTRA_BACK); return 1;
    case IDCANCEL: EndDialog(OSTRA_USER_BREAK); return 1;
    default: return 0;
    }
}

int CPortTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == IDC_GKP_P2)
        OstraStateColour(m_nStateP2, pParam);
    else if (nId == IDC_GKP_P4)
        OstraStateColour(m_nStateP4, pParam);
    return 0;
}

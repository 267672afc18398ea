// OstraKit's serial-port loop-back test (template 2022) and the picture of
// the loop-back connector (template 2023).
#include "testers/ostra/ok_dialogs.h"
#include "testers/ostra/ostrakit_res.h"

CPortTestDialog::CPortTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest)
    : CMyDialog(IDD_OK_PORT, nullptr, hParent), m_hInstanceDLL(hInstance), m_pTester(pTester), m_nStateP2(0),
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
    SetWindowTextA(m_pTester->GetDialogName(IDD_OK_PORT));
    static const unsigned int kTexts[] = {IDC_OKP_AGAIN, IDC_OKP_OK, IDC_OKP_BACK, IDC_OKP_INFO, IDC_OKP_P2_LABEL,
                                          IDC_OKP_P4_LABEL};
    for (unsigned int id : kTexts)
        SetDlgItemTextA(id, m_pTester->GetDialogControlName(IDD_OK_PORT, id));
    OstraCreateText(m_P2, m_hWnd, IDC_OKP_P2, m_pTester->GetMessageA(24), 120, 33, 300, 82);
    OstraCreateText(m_P4, m_hWnd, IDC_OKP_P4, m_pTester->GetMessageA(24), 120, 82, 300, 131);
    ShowDialogItem(IDC_OKP_BACK, m_bInFullTest ? 1 : 0);
    DoTest();
    return 1;
}

void CPortTestDialog::DoTest()
{
    CPortInfoDialog hint(m_hWnd, m_hInstanceDLL, m_pTester);
    hint.ShowModalDialog();
    const int n = m_pTester->AutoTransfer(2);
    unsigned int nMessage = 18;
    if (n > 0)
        m_nStateP2 = 2;
    else
    {
        m_nStateP2 = 1;
        nMessage = n < 0 ? 28 : 30;
        m_nResult = OSTRA_FAILED;
    }
    // The unit answers for both ports at once; P4 keeps its first text.
    m_P2.SetWindowTextA(m_pTester->GetMessageA(nMessage));
    m_P2.InvalidateRect(nullptr, 1);
}

int CPortTestDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
    case IDC_OKP_AGAIN:
        m_nResult = OSTRA_PASSED;
        DoTest();
        return 1;
    case IDC_OKP_OK: EndDialog(m_nResult); return 1;
    case IDC_OKP_BACK: EndDialog(OSTRA_BACK); return 1;
    case IDCANCEL: EndDialog(OSTRA_USER_BREAK); return 1;
    default: return 0;
    }
}

int CPortTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == IDC_OKP_P2)
        OstraStateColour(m_nStateP2, pParam);
    else if (nId == IDC_OKP_P4)
        OstraStateColour(m_nStateP4, pParam);
    return 0;
}

// ---- the loop-back picture ----

CPortInfoDialog::CPortInfoDialog(void* hParent, void* hInstance, COstraKit* pTester)
    : CMyDialog(IDD_OK_PORT_INFO, nullptr, hParent), m_hInstanceDLL(hInstance), m_nBitmap(IDB_OK_LOOPBACK),
      m_hBitmap(nullptr), m_pTester(pTester)
{
}

CPortInfoDialog::~CPortInfoDialog()
{
    if (m_hBitmap != nullptr)
        DeleteObject(m_hBitmap);
}

int CPortInfoDialog::ShowModalDialog()
{
    return OstraShowModal(*this, m_hInstanceDLL);
}

int CPortInfoDialog::OnInitDialog()
{
    SetWindowTextA(m_pTester->GetDialogName(IDD_OK_PORT_INFO));
    SetDlgItemTextA(IDOK, m_pTester->GetDialogControlName(IDD_OK_PORT_INFO, IDOK));
    HWND hDlg = static_cast<HWND>(m_hWnd);
    HWND hPicture = ::GetDlgItem(hDlg, IDC_OKI_PICTURE);
    if (m_hBitmap != nullptr)
        DeleteObject(m_hBitmap);
    m_hBitmap = static_cast<HBITMAP>(LoadImageA(static_cast<HINSTANCE>(m_hInstanceDLL), MAKEINTRESOURCEA(m_nBitmap),
                                                IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    if (hPicture != nullptr)
    {
        ::SetWindowPos(hPicture, nullptr, 5, 5, 350, 238, SWP_NOZORDER);
        if (m_hBitmap != nullptr)
            ::SendMessageA(hPicture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hBitmap));
    }
    // Window: the picture's right edge + 10 and bottom edge + 60 pixels.
    ::SetWindowPos(hDlg, nullptr, 0, 0, 5 + 350 + 10, 5 + 238 + 60, SWP_NOZORDER | SWP_NOMOVE);
    RECT rc;
    ::GetClientRect(hDlg, &rc);
    HWND hOk = ::GetDlgItem(hDlg, IDOK);
    if (hOk != nullptr)
    {
        RECT rb;
        ::GetWindowRect(hOk, &rb);
        const int w = rb.right - rb.left, h = rb.bottom - rb.top;
        ::SetWindowPos(hOk, nullptr, (rc.right - w) / 2, rc.bottom - 5 - h, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    }
    return 1;
}

int CPortInfoDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL)
    {
        EndDialog(static_cast<int>(id));
        return 1;
    }
    return 0;
}

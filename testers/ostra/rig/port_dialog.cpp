// The serial-port loop-back test and the picture of the loop-back connector,
// shared by OstraKit and GandroKit (see port_dialog.h).
#include "testers/ostra/rig/port_dialog.h"

namespace {

// The connector picture (client pixels): the bitmap's size.
const int kPictureMargin = 5, kPictureWidth = 350, kPictureHeight = 238;

}  // namespace

CPortTestDialog::CPortTestDialog(void* hParent, void* hInstance, COstraRig* pTester, int bInFullTest,
                                 const _OSTRA_PORT_FORM* pForm)
    : COstraDialog(pForm->nTemplate, hParent, hInstance),
      m_pTester(pTester),
      m_nStateP2(OSTRA_STATE_NEUTRAL),
      m_nStateP4(OSTRA_STATE_NEUTRAL),
      m_bInFullTest(bInFullTest),
      m_nResult(OSTRA_PASSED),
      m_pForm(pForm)
{}

CPortTestDialog::~CPortTestDialog() = default;

int CPortTestDialog::OnInitDialog()
{
    FrameSetDialogTexts(*this, m_pTester, m_pForm->nTemplate, m_pForm->pTexts, m_pForm->nTexts);
    OstraCreateText(m_P2, m_hWnd, m_pForm->nP2, m_pTester->GetMessageA(m_pForm->nUntested), kOstraFirstResult);
    OstraCreateText(m_P4, m_hWnd, m_pForm->nP4, m_pTester->GetMessageA(m_pForm->nUntested), kOstraSecondResult);
    ShowDialogItem(m_pForm->nBack, m_bInFullTest ? 1 : 0);
    DoTest();
    return 1;
}

void CPortTestDialog::DoTest()
{
    if (m_pForm->nHint != 0)
    {
        CPortInfoDialog hint(m_hWnd, m_hModule, m_pTester, m_pForm);
        hint.ShowModalDialog();
    }
    const int n = m_pForm->pTransfer(m_pTester);
    m_nStateP2 = n > 0 ? OSTRA_STATE_PASSED : OSTRA_STATE_FAILED;
    if (n <= 0) m_nResult = OSTRA_FAILED;
    // The unit answers for both ports at once; P4 keeps its first text.
    OstraSetText(m_P2, m_pTester->GetMessageA(
                           OstraAnswerMessage(n, OSTRA_MSG_ACKNOWLEDGED, m_pForm->nRefused, m_pForm->nSilent)));
}

int CPortTestDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == m_pForm->nAgain)
    {
        m_nResult = OSTRA_PASSED;
        DoTest();
    }
    else if (id == m_pForm->nOk)
        EndDialog(m_nResult);
    else if (id == m_pForm->nBack)
        EndDialog(OSTRA_BACK);
    else if (id == IDCANCEL)
        EndDialog(OSTRA_USER_BREAK);
    else
        return 0;
    return 1;
}

int CPortTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == m_pForm->nP2)
        OstraStateColour(m_nStateP2, pParam);
    else if (nId == m_pForm->nP4)
        OstraStateColour(m_nStateP4, pParam);
    return 0;
}

// ---- the loop-back picture ----

CPortInfoDialog::CPortInfoDialog(void* hParent, void* hInstance, COstraRig* pTester, const _OSTRA_PORT_FORM* pForm)
    : COstraDialog(pForm->nHint, hParent, hInstance),
      m_nBitmap(pForm->nHintBitmap),
      m_hBitmap(nullptr),
      m_pTester(pTester),
      m_nPicture(pForm->nHintPicture)
{}

CPortInfoDialog::~CPortInfoDialog()
{
    if (m_hBitmap != nullptr) DeleteObject(m_hBitmap);
}

int CPortInfoDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDOK};
    FrameSetDialogTexts(*this, m_pTester, GetClassTemplate(), kTexts, 1);
    HWND hDlg = static_cast<HWND>(m_hWnd);
    HWND hPicture = ::GetDlgItem(hDlg, static_cast<int>(m_nPicture));
    if (m_hBitmap != nullptr) DeleteObject(m_hBitmap);
    m_hBitmap = static_cast<HBITMAP>(LoadImageA(static_cast<HINSTANCE>(m_hModule), MAKEINTRESOURCEA(m_nBitmap),
                                                IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    if (hPicture != nullptr)
    {
        ::SetWindowPos(hPicture, nullptr, kPictureMargin, kPictureMargin, kPictureWidth, kPictureHeight, SWP_NOZORDER);
        if (m_hBitmap != nullptr)
            ::SendMessageA(hPicture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hBitmap));
    }
    // Window: the picture's right edge + 10 and bottom edge + 60 pixels.
    ::SetWindowPos(hDlg, nullptr, 0, 0, kPictureMargin + kPictureWidth + 10, kPictureMargin + kPictureHeight + 60,
                   SWP_NOZORDER | SWP_NOMOVE);
    RECT rc;
    ::GetClientRect(hDlg, &rc);
    HWND hOk = ::GetDlgItem(hDlg, IDOK);
    if (hOk != nullptr)
    {
        RECT rb;
        ::GetWindowRect(hOk, &rb);
        const int w = rb.right - rb.left, h = rb.bottom - rb.top;
        ::SetWindowPos(hOk, nullptr, (rc.right - w) / 2, rc.bottom - kPictureMargin - h, 0, 0,
                       SWP_NOZORDER | SWP_NOSIZE);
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

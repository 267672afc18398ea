// OstraKit's mouse test of one USB connector (template 2027).
//
// Threads: the worker (WorkerProc) is the only one that talks to the port
// while it runs: it collects the unit's reports with EmptyQuery, moves the
// cursor, marks the hit squares, asks for repainting and, when it leaves,
// switches the mouse mode off and posts OSTRA_MOUSE_DONE with the dialog's
// result.  The user-interface thread only paints and sets m_bStop (OK,
// Cancel, close box); it ends the dialog when the done message arrives,
// after joining the worker.  The worker never waits for the user-interface
// thread, so the join cannot deadlock.
#include "testers/ostra/ok_dialogs.h"
#include "testers/ostra/ostra_answer.h"
#include "testers/ostra/ostrakit_res.h"

namespace {

const unsigned int OSTRA_MOUSE_DONE = WM_APP + 1;  // wParam: the dialog result

void Square(HDC hDC, int left, int top, int right, int bottom, bool bHit)
{
    MoveToEx(hDC, left, top, nullptr);
    LineTo(hDC, right, top);
    LineTo(hDC, right, bottom);
    LineTo(hDC, left, bottom);
    LineTo(hDC, left, top);
    if (bHit)
    {
        LineTo(hDC, right, bottom);
        MoveToEx(hDC, right, top, nullptr);
        LineTo(hDC, left, bottom);
    }
}

}  // namespace

CMouseTestDialog::CMouseTestDialog(void* hParent, void* hInstance, COstraKit* pTester)
    : CMyDialog(IDD_OK_MOUSE, nullptr, hParent),
      m_hInstanceDLL(hInstance),
      m_pTester(pTester),
      m_nX(0),
      m_nY(0),
      m_hThread(nullptr),
      m_nState(0),
      m_bStop(0),
      m_bFirstHit(0),
      m_bSecondHit(0),
      m_nWidth(0),
      m_nHeight(0)
{}

CMouseTestDialog::~CMouseTestDialog()
{
    // Normally joined before the dialog ended; this covers a failed run.
    m_bStop = 1;
    OstraJoinThread(&m_hThread);
}

int CMouseTestDialog::ShowModalDialog() { return OstraShowModal(*this, m_hInstanceDLL); }

int CMouseTestDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDOK};
    OstraDialogTexts(*this, m_pTester, IDD_OK_MOUSE, kTexts, 1);
    RECT rc;
    ::GetClientRect(static_cast<HWND>(m_hWnd), &rc);
    m_nWidth = rc.right;
    m_nHeight = rc.bottom;
    m_nX = m_nWidth / 2;
    m_nY = (m_nHeight - 40) / 2;
    const int n = m_pTester->StartMouseTest();
    unsigned int nMessage = 34;
    if (n > 0)
        m_nState = 2;
    else
    {
        m_nState = 1;
        nMessage = n == 0 ? 35 : 33;
    }
    OstraCreateText(m_Status, m_hWnd, IDC_OKM_STATUS, m_pTester->GetMessageA(nMessage), 5, 5, m_nWidth - 5, 20);
    if (n > 0)
    {
        DWORD nId = 0;
        m_hThread = CreateThread(nullptr, 0, &CMouseTestDialog::WorkerProc, this, 0, &nId);
        if (m_hThread == nullptr)
        {
            m_nState = 1;
            m_pTester->StopMouseTest();
            m_Status.SetWindowTextA(m_pTester->GetMessageA(33));
        }
    }
    return 1;
}

DWORD WINAPI CMouseTestDialog::WorkerProc(void* pDialog)
{
    static_cast<CMouseTestDialog*>(pDialog)->Work();
    return 0;
}

void CMouseTestDialog::Work()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    int nResult = OSTRA_USER_BREAK;
    while (!m_bStop)
    {
        const DWORD nCall = GetTickCount();
        unsigned char* pAnswer = m_pTester->EmptyQuery();
        if (pAnswer == nullptr)
        {
            if (GetTickCount() - nCall < 50) Sleep(50);  // a port server that is not ready answers at once
            continue;
        }
        int dx = 0, dy = 0;
        const int nKind = OstraParseMouseReport(m_pTester->GetAnswerLength(), pAnswer, &dx, &dy);
        if (nKind == OSTRA_MOUSE_MOVE)
        {
            int x = m_nX, y = m_nY;
            OstraMoveCursor(&x, &y, dx, dy, m_nWidth, m_nHeight);
            m_nX = x;
            m_nY = y;
            ::InvalidateRect(hDlg, nullptr, TRUE);
        }
        else if (nKind == OSTRA_MOUSE_CLICK)
        {
            const int nRegion = OstraMouseRegion(m_nX, m_nY);
            if (nRegion == 1)
                m_bFirstHit = 1;
            else if (nRegion == 2)
                m_bSecondHit = 1;
            ::InvalidateRect(hDlg, nullptr, TRUE);
            if (m_bFirstHit && m_bSecondHit)
            {
                nResult = OSTRA_PASSED;
                break;
            }
        }
    }
    m_pTester->StopMouseTest();
    ::PostMessageA(hDlg, OSTRA_MOUSE_DONE, static_cast<WPARAM>(nResult), 0);
}

void CMouseTestDialog::RequestStop()
{
    if (m_hThread == nullptr)
    {
        // No worker: this thread is the only one talking to the port.
        m_pTester->StopMouseTest();
        EndDialog(OSTRA_USER_BREAK);
        return;
    }
    // The worker switches the mouse mode off and ends the dialog.
    m_bStop = 1;
    EnableDialogItem(IDOK, 0);
}

int CMouseTestDialog::OnOtherMessage(unsigned int nMsg, unsigned int wParam, long)
{
    if (nMsg != OSTRA_MOUSE_DONE) return 0;
    OstraJoinThread(&m_hThread);
    EndDialog(static_cast<int>(wParam));
    return 1;
}

int CMouseTestDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL)
    {
        RequestStop();
        return 1;
    }
    return 0;
}

int CMouseTestDialog::OnClose()
{
    RequestStop();
    return 0;
}

int CMouseTestDialog::OnPaint(void* hDC)
{
    HDC dc = static_cast<HDC>(hDC);
    const int x = m_nX, y = m_nY;
    const bool bFirst = m_bFirstHit != 0, bSecond = m_bSecondHit != 0;
    if (bFirst || OstraMouseRegion(x, y) == 1) Square(dc, 40, 40, 100, 100, bFirst);
    if (bSecond || OstraMouseRegion(x, y) == 2) Square(dc, 340, 200, 400, 260, bSecond);
    MoveToEx(dc, x - 10, y, nullptr);
    LineTo(dc, x + 10, y);
    MoveToEx(dc, x, y - 10, nullptr);
    LineTo(dc, x, y + 10);
    return 1;
}

int CMouseTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == IDC_OKM_STATUS) OstraStateColour(m_nState, pParam);
    return 0;
}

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
#include "testers/ostra/ostrakit/ok_dialogs.h"
#include "testers/ostra/rig/ostra_answer.h"
#include "testers/ostra/ostrakit/ostrakit_res.h"

namespace {

const unsigned int OSTRA_MOUSE_DONE = WM_APP + 1;  // wParam: the dialog result

// The status line at the top (client pixels) and the room the cursor's
// start leaves at the bottom for the OK button.
const int kStatusMargin = 5, kStatusBottom = 20;
const int kButtonRoom = 40;
const int kCrossArm = 10;  // the cursor: a cross of two lines

void Square(HDC hDC, const _OSTRA_SQUARE& q, bool bHit)
{
    MoveToEx(hDC, q.nLeft, q.nTop, nullptr);
    LineTo(hDC, q.nRight, q.nTop);
    LineTo(hDC, q.nRight, q.nBottom);
    LineTo(hDC, q.nLeft, q.nBottom);
    LineTo(hDC, q.nLeft, q.nTop);
    if (bHit)
    {
        LineTo(hDC, q.nRight, q.nBottom);
        MoveToEx(hDC, q.nRight, q.nTop, nullptr);
        LineTo(hDC, q.nLeft, q.nBottom);
    }
}

}  // namespace

CMouseTestDialog::CMouseTestDialog(void* hParent, void* hInstance, COstraKit* pTester)
    : COstraDialog(IDD_OK_MOUSE, hParent, hInstance),
      m_pTester(pTester),
      m_nX(0),
      m_nY(0),
      m_hThread(nullptr),
      m_nState(OSTRA_STATE_NEUTRAL),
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
    JoinWorker(&m_hThread);
}

int CMouseTestDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDOK};
    FrameSetDialogTexts(*this, m_pTester, IDD_OK_MOUSE, kTexts, 1);
    RECT rc;
    ::GetClientRect(static_cast<HWND>(m_hWnd), &rc);
    m_nWidth = rc.right;
    m_nHeight = rc.bottom;
    m_nX = m_nWidth / 2;
    m_nY = (m_nHeight - kButtonRoom) / 2;
    const int n = m_pTester->StartMouseTest();
    m_nState = n > 0 ? OSTRA_STATE_PASSED : OSTRA_STATE_FAILED;
    const unsigned int nMessage =
        OstraAnswerMessage(n, OK_MSG_MOUSE_RUNNING, OK_MSG_MOUSE_PORT_ERROR, OK_MSG_MOUSE_NO_ANSWER);
    const _OSTRA_TEXT_PLACE place = {kStatusMargin, kStatusMargin, m_nWidth - kStatusMargin, kStatusBottom};
    OstraCreateText(m_Status, m_hWnd, IDC_OKM_STATUS, m_pTester->GetMessageA(nMessage), place);
    if (n > 0)
    {
        DWORD nId = 0;
        m_hThread = CreateThread(nullptr, 0, &CMouseTestDialog::WorkerProc, this, 0, &nId);
        if (m_hThread == nullptr)
        {
            m_nState = OSTRA_STATE_FAILED;
            m_pTester->StopMouseTest();
            OstraSetText(m_Status, m_pTester->GetMessageA(OK_MSG_MOUSE_PORT_ERROR));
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
        unsigned char* pAnswer = m_pTester->NextReport();
        if (pAnswer == nullptr) continue;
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
    JoinWorker(&m_hThread);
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

// Handled (1), so that the dialog manager does not answer the close with an
// IDCANCEL command that would ask for the stop a second time.
int CMouseTestDialog::OnClose()
{
    RequestStop();
    return 1;
}

int CMouseTestDialog::OnPaint(void* hDC)
{
    HDC dc = static_cast<HDC>(hDC);
    const int x = m_nX, y = m_nY;
    const bool bFirst = m_bFirstHit != 0, bSecond = m_bSecondHit != 0;
    if (bFirst || OstraMouseRegion(x, y) == 1) Square(dc, kOstraMouseSquares[0], bFirst);
    if (bSecond || OstraMouseRegion(x, y) == 2) Square(dc, kOstraMouseSquares[1], bSecond);
    MoveToEx(dc, x - kCrossArm, y, nullptr);
    LineTo(dc, x + kCrossArm, y);
    MoveToEx(dc, x, y - kCrossArm, nullptr);
    LineTo(dc, x, y + kCrossArm);
    return 1;
}

int CMouseTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == IDC_OKM_STATUS) OstraStateColour(m_nState, pParam);
    return 0;
}

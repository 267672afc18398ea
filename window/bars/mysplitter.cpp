#include "window/bars/mybar.h"

#include "window/base/mydata.h"

namespace {
inline HWND H(void* h) { return static_cast<HWND>(h); }

// The line drawn while dragging, inverted so that drawing it twice removes it.
void DragLine(HDC dc, const RECT& client, int pos, bool horizontal)
{
    if (horizontal)
    {
        ::MoveToEx(dc, client.left, pos, nullptr);
        ::LineTo(dc, client.right, pos);
    }
    else
    {
        ::MoveToEx(dc, pos, client.top, nullptr);
        ::LineTo(dc, pos, client.bottom);
    }
}

int PaintBar(void* hDC, HWND hWnd, int pos, bool horizontal)
{
    if (!hDC) return 0;
    HDC dc = static_cast<HDC>(hDC);
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    HPEN pen = ::CreatePen(PS_SOLID, 2, ::GetSysColor(COLOR_BTNFACE));
    HGDIOBJ old = pen ? ::SelectObject(dc, pen) : nullptr;
    DragLine(dc, rc, pos, horizontal);
    if (old) ::SelectObject(dc, old);
    if (pen) ::DeleteObject(pen);
    return 1;
}

// ResizeView of both splitters: horizontal uses y and top/bottom, vertical x
// and left/right.
int DragTo(HWND hWnd, int pos, int finish, bool horizontal, int* splitterPos, int* lastDrawn)
{
    HDC dc = ::GetDC(hWnd);
    if (!dc) return 0;
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    if (finish != 1)
    {
        int low = (horizontal ? rc.top : rc.left) + 5;
        int high = (horizontal ? rc.bottom : rc.right) - 5;
        if (pos > high) pos = high;
        if (pos < low) pos = low;
        *splitterPos = pos;
    }
    int oldRop = ::SetROP2(dc, R2_NOTXORPEN);
    if (*lastDrawn >= 0) DragLine(dc, rc, *lastDrawn, horizontal);
    if (finish != 1) DragLine(dc, rc, pos, horizontal);
    *lastDrawn = pos;
    ::SetROP2(dc, oldRop);
    ::ReleaseDC(hWnd, dc);
    return 1;
}

// GetLeftRect (first) and GetRightRect of both splitters: the client area on
// one side of the bar at pos, above and below it for horizontal.
int PaneRect(void* hWnd, tagRECT* pRect, int pos, bool horizontal, bool first)
{
    if (!hWnd || !pRect) return 0;
    ::GetClientRect(H(hWnd), pRect);
    if (first)
        (horizontal ? pRect->bottom : pRect->right) = pos;
    else
        (horizontal ? pRect->top : pRect->left) = pos + 1;
    return 1;
}

// ResizeChildView of both splitters: the two views fill the parent's client
// area on either side of the bar, which stays 5 pixels short of the far edge.
int PlaceViews(void* hParent, void* hFirstView, void* hSecondView, int pos, bool horizontal)
{
    RECT rc;
    if (!hParent || !::GetClientRect(H(hParent), &rc)) return 0;
    const int extent = horizontal ? rc.bottom - rc.top : rc.right - rc.left;
    const int p = pos > extent - 5 ? extent - 5 : pos;
    RECT first = rc, second = rc;
    if (horizontal)
    {
        first.bottom = rc.top + p - 1;
        second.top = rc.top + p + 1;
    }
    else
    {
        first.right = rc.left + p - 1;
        second.left = rc.left + p + 1;
    }
    const UINT flags = SWP_NOZORDER | SWP_FRAMECHANGED;
    if (hFirstView)
        ::SetWindowPos(H(hFirstView), nullptr, first.left, first.top, first.right - first.left,
                       first.bottom - first.top, flags);
    if (hSecondView)
        ::SetWindowPos(H(hSecondView), nullptr, second.left, second.top, second.right - second.left,
                       second.bottom - second.top, flags);
    return 1;
}
}  // namespace

// ---------------------------------------------------------------------------
// CMySplitterWindow

CMySplitterWindow::CMySplitterWindow(const char* pClassName, unsigned int nCursor)
    : CMyWindow(pClassName, reinterpret_cast<void*>(&CMySplitterWindow::SplitterWindowProc)),
      m_nSplitterPos(160),
      m_hFirstView(nullptr),
      m_hSecondView(nullptr),
      m_nLastDrawnPos(-1),
      m_bDragging(0)
{
    m_nCursor = nCursor;
    m_hClassInstance = CMyData::GetInstanceDLL();
}

CMySplitterWindow::~CMySplitterWindow() {}

LRESULT CALLBACK CMySplitterWindow::SplitterWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_CAPTURECHANGED)
    {
        // Another window took the mouse (a message box, Alt+Tab): the drag
        // ends where the bar is.
        CMySplitterWindow* self = reinterpret_cast<CMySplitterWindow*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (self && self->m_bDragging && reinterpret_cast<HWND>(lParam) != hWnd) self->EndDrag();
    }
    return CMyWindow::WindowProc(hWnd, nMsg, wParam, lParam);
}

void CMySplitterWindow::EndDrag()
{
    ResizeView(-1, 1);
    m_bDragging = 0;
    if (::GetCapture() == H(m_hWnd)) ::ReleaseCapture();
    ResizeChildView();
}

int CMySplitterWindow::OnChar(char c, unsigned long lParam)
{
    if (!m_hParentWnd) return CMyWindow::OnChar(c, lParam);
    return static_cast<int>(
        ::SendMessageA(H(m_hParentWnd), WM_CHAR, static_cast<unsigned char>(c), static_cast<LPARAM>(lParam)));
}

int CMySplitterWindow::OnCommand(unsigned int wParam, long lParam)
{
    if (!m_hParentWnd) return CMyWindow::OnCommand(wParam, lParam);
    return static_cast<int>(::SendMessageA(H(m_hParentWnd), WM_COMMAND, wParam, lParam));
}

int CMySplitterWindow::OnNotify(unsigned int wParam, long lParam)
{
    if (!m_hParentWnd) return CMyWindow::OnNotify(wParam, lParam);
    return static_cast<int>(::SendMessageA(H(m_hParentWnd), WM_NOTIFY, wParam, lParam));
}

int CMySplitterWindow::OnEraseBkgnd(void*) { return 1; }

int CMySplitterWindow::OnLButtonDown(unsigned long nFlags, int x, int y)
{
    m_bDragging = 1;
    ::SetCapture(H(m_hWnd));
    return CMyWindow::OnLButtonDown(nFlags, x, y);
}

int CMySplitterWindow::OnLButtonUp(unsigned long nFlags, int x, int y)
{
    if (m_bDragging) EndDrag();
    return CMyWindow::OnLButtonUp(nFlags, x, y);
}

int CMySplitterWindow::GetLeftRect(tagRECT*) { return 0; }
int CMySplitterWindow::GetRightRect(tagRECT*) { return 0; }
int CMySplitterWindow::ResizeView(int, int) { return 0; }
int CMySplitterWindow::ResizeChildView() { return 0; }

int CMySplitterWindow::GetSplitterPos() { return m_nSplitterPos; }

int CMySplitterWindow::SetSplitterPos(unsigned int nPos)
{
    if (nPos != 0) m_nSplitterPos = static_cast<int>(nPos);
    return m_nSplitterPos;
}

void CMySplitterWindow::SetView(void* hFirstView, void* hSecondView)
{
    m_hFirstView = hFirstView;
    m_hSecondView = hSecondView;
}

// ---------------------------------------------------------------------------
// The two splitters: the operations of one axis, horizontal (the bar runs
// across, the panes are above and below, the drag follows y) or vertical (the
// bar runs down, the panes are left and right, the drag follows x).

#define MYSPLITTER_AXIS_DEFINITIONS(Class, HORIZONTAL)                                                             \
    Class::~Class() {}                                                                                             \
    int Class::OnMouseMove(unsigned long nFlags, int x, int y)                                                     \
    {                                                                                                              \
        if (m_bDragging) ResizeView(HORIZONTAL ? y : x, 0);                                                        \
        return CMyWindow::OnMouseMove(nFlags, x, y);                                                               \
    }                                                                                                              \
    int Class::OnSize(unsigned long nType, unsigned short cx, unsigned short cy)                                   \
    {                                                                                                              \
        ResizeChildView();                                                                                         \
        return CMyWindow::OnSize(nType, cx, cy);                                                                   \
    }                                                                                                              \
    int Class::OnPaint(void* hDC) { return PaintBar(hDC, H(m_hWnd), m_nSplitterPos, HORIZONTAL); }                 \
    int Class::GetLeftRect(tagRECT* pRect) { return PaneRect(m_hWnd, pRect, m_nSplitterPos, HORIZONTAL, true); }   \
    int Class::GetRightRect(tagRECT* pRect) { return PaneRect(m_hWnd, pRect, m_nSplitterPos, HORIZONTAL, false); } \
    int Class::ResizeView(int nPos, int bFinish)                                                                   \
    {                                                                                                              \
        if (!m_hWnd) return 0;                                                                                     \
        return DragTo(H(m_hWnd), nPos, bFinish, HORIZONTAL, &m_nSplitterPos, &m_nLastDrawnPos);                    \
    }                                                                                                              \
    int Class::ResizeChildView()                                                                                   \
    {                                                                                                              \
        return PlaceViews(m_hParentWnd, m_hFirstView, m_hSecondView, m_nSplitterPos, HORIZONTAL);                  \
    }

CMyHorizontalSplitter::CMyHorizontalSplitter()
    : CMySplitterWindow("_My_Horizontal_Splitter_", IDC_MY_HORIZONTAL_SPLITTER)
{}
MYSPLITTER_AXIS_DEFINITIONS(CMyHorizontalSplitter, true)

CMyVerticalSplitter::CMyVerticalSplitter() : CMySplitterWindow("_My_Vertical_Splitter_", IDC_MY_VERTICAL_SPLITTER) {}
MYSPLITTER_AXIS_DEFINITIONS(CMyVerticalSplitter, false)

#include "window/controls/mycontrolwindow.h"

#include "window/app/myapplication.h"

namespace {
inline HWND H(void* h) { return static_cast<HWND>(h); }
}  // namespace

CMyControlWindow::CMyControlWindow(const char* pClassName)
    : CMyWindow(pClassName, reinterpret_cast<void*>(&CMyControlWindow::ControlWindowProc)), m_nControlId(0)
{}

CMyControlWindow::CMyControlWindow(const char* pClassName, void* pWndProc)
    : CMyWindow(pClassName, pWndProc ? pWndProc : reinterpret_cast<void*>(&CMyControlWindow::ControlWindowProc)),
      m_nControlId(0)
{}

CMyControlWindow::CMyControlWindow(const char* pClassName, void* pWndProc, unsigned int nCursor)
    : CMyWindow(pClassName, pWndProc ? pWndProc : reinterpret_cast<void*>(&CMyControlWindow::ControlWindowProc)),
      m_nControlId(0)
{
    m_nCursor = nCursor;
}

CMyControlWindow::~CMyControlWindow() { DetachAndDestroy(); }

int CMyControlWindow::Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId,
                             unsigned int /*nIcon*/, unsigned int /*nSmallIcon*/, tagRECT* pRect)
{
    m_hParentWnd = hParent;
    // The first control of a class registers it; the others use it as it is.
    RegisterMyWindow(GetSafeInstance());
    if (!CreateMyWindow(GetSafeInstance(), pText, nStyle, pRect, reinterpret_cast<void*>(static_cast<UINT_PTR>(nId))))
        return 0;
    m_nControlId = nId;
    m_bEnabled = (nStyle & WS_DISABLED) ? 0 : 1;
    ::SetWindowLongPtrA(H(m_hWnd), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    AfterCreate();
    return 1;
}

int CMyControlWindow::SendParentCommand(unsigned short nCode)
{
    if (!m_hWnd || !m_hParentWnd) return 0;
    ::SendMessageA(H(m_hParentWnd), WM_COMMAND, MAKEWPARAM(m_nControlId & 0xFFFF, nCode),
                   reinterpret_cast<LPARAM>(m_hWnd));
    return 1;
}

int CMyControlWindow::Paint() { return CMyWindow::Paint(); }

// Handlers: all pass their message on (previous procedure or the default);
// those the window passes on in the same way are the window's.
int CMyControlWindow::OnChar(char c, unsigned long lParam) { return CMyWindow::OnChar(c, lParam); }
int CMyControlWindow::OnCommand(unsigned int wParam, long lParam) { return CMyWindow::OnCommand(wParam, lParam); }
int CMyControlWindow::OnCreate(tagCREATESTRUCTA* pCreate) { return CMyWindow::OnCreate(pCreate); }
// The window posts the quit message here; a control only passes it on.
int CMyControlWindow::OnDestroy() { return PassOn(WM_DESTROY, 0, 0); }
int CMyControlWindow::OnEraseBkgnd(void* hDC) { return CMyWindow::OnEraseBkgnd(hDC); }
int CMyControlWindow::OnKeyDown(unsigned long nKey, unsigned long lParam) { return CMyWindow::OnKeyDown(nKey, lParam); }
int CMyControlWindow::OnKeyUp(unsigned long nKey, unsigned long lParam) { return CMyWindow::OnKeyUp(nKey, lParam); }
int CMyControlWindow::OnLButtonDown(unsigned long nFlags, int x, int y)
{
    return CMyWindow::OnLButtonDown(nFlags, x, y);
}
int CMyControlWindow::OnLButtonUp(unsigned long nFlags, int x, int y) { return CMyWindow::OnLButtonUp(nFlags, x, y); }
int CMyControlWindow::OnMouseMove(unsigned long nFlags, int x, int y) { return CMyWindow::OnMouseMove(nFlags, x, y); }
int CMyControlWindow::OnNCPaint(void* hRgn) { return CMyWindow::OnNCPaint(hRgn); }
int CMyControlWindow::OnPaint(void* hDC) { return CMyWindow::OnPaint(hDC); }
int CMyControlWindow::OnRButtonDown(unsigned long nFlags, int x, int y)
{
    return CMyWindow::OnRButtonDown(nFlags, x, y);
}
int CMyControlWindow::OnRButtonUp(unsigned long nFlags, int x, int y) { return CMyWindow::OnRButtonUp(nFlags, x, y); }
int CMyControlWindow::OnSetCursor(void* hWnd, unsigned short nHitTest, unsigned short nMsg)
{
    return CMyWindow::OnSetCursor(hWnd, nHitTest, nMsg);
}
// The window hands other messages to DefWindowProcA; a control passes them
// on like the rest (to its previous procedure when it has one).
int CMyControlWindow::OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam)
{
    return PassOn(nMsg, wParam, lParam);
}

int CMyControlWindow::AfterCreate() { return 1; }
int CMyControlWindow::OnCut() { return PassOn(WM_CUT, 0, 0); }
int CMyControlWindow::OnEnable(int bEnable) { return PassOn(WM_ENABLE, static_cast<WPARAM>(bEnable), 0); }
int CMyControlWindow::OnKillFocus(void* hWnd) { return PassOn(WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0); }
int CMyControlWindow::OnLButtonDoubleClick(unsigned long nFlags, int x, int y)
{
    return PassOn(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(x, y));
}
int CMyControlWindow::OnMouseLeave() { return PassOn(WM_MOUSELEAVE, 0, 0); }
int CMyControlWindow::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    return PassOn(WM_MY_COLORED_TEXT, nId, reinterpret_cast<LPARAM>(pParam));
}
int CMyControlWindow::OnPaste() { return PassOn(WM_PASTE, 0, 0); }
int CMyControlWindow::OnSetFocus(void* hWnd) { return PassOn(WM_SETFOCUS, reinterpret_cast<WPARAM>(hWnd), 0); }
int CMyControlWindow::OnUndo() { return PassOn(WM_UNDO, 0, 0); }

LRESULT CALLBACK CMyControlWindow::ControlWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CMyControlWindow* self = reinterpret_cast<CMyControlWindow*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!self) return CMyWindow::WindowProc(hWnd, nMsg, wParam, lParam);

    // Mouse points as unsigned words, as the controls have always read them.
    const int x = LOWORD(lParam);
    const int y = HIWORD(lParam);
    switch (nMsg)
    {
        case WM_CREATE: self->BindWindow(hWnd); return self->OnCreate(reinterpret_cast<tagCREATESTRUCTA*>(lParam));
        case WM_NCDESTROY: return self->ReleaseWindow(hWnd, nMsg, wParam, lParam);
        case WM_DESTROY: return self->OnDestroy();
        case WM_SETFOCUS: return self->OnSetFocus(reinterpret_cast<void*>(wParam));
        case WM_KILLFOCUS: return self->OnKillFocus(reinterpret_cast<void*>(wParam));
        case WM_ENABLE: return self->OnEnable(static_cast<int>(wParam));
        case WM_PAINT:
        case WM_NCPAINT: return self->Paint();
        case WM_ERASEBKGND: return self->OnEraseBkgnd(reinterpret_cast<void*>(wParam));
        case WM_SETCURSOR: return self->OnSetCursor(reinterpret_cast<void*>(wParam), LOWORD(lParam), HIWORD(lParam));
        case WM_KEYDOWN: return self->OnKeyDown(wParam, static_cast<unsigned long>(lParam));
        case WM_KEYUP: return self->OnKeyUp(wParam, static_cast<unsigned long>(lParam));
        case WM_CHAR: return self->OnChar(static_cast<char>(wParam & 0xFF), static_cast<unsigned long>(lParam));
        case WM_COMMAND: return self->OnCommand(wParam, lParam);
        case WM_MOUSEMOVE: return self->OnMouseMove(wParam, x, y);
        case WM_LBUTTONDOWN: return self->OnLButtonDown(wParam, x, y);
        case WM_LBUTTONUP: return self->OnLButtonUp(wParam, x, y);
        case WM_LBUTTONDBLCLK: return self->OnLButtonDoubleClick(wParam, x, y);
        case WM_RBUTTONDOWN: return self->OnRButtonDown(wParam, x, y);
        case WM_RBUTTONUP: return self->OnRButtonUp(wParam, x, y);
        case WM_MOUSELEAVE: return self->OnMouseLeave();
        case WM_CUT: return self->OnCut();
        case WM_PASTE: return self->OnPaste();
        case WM_UNDO: return self->OnUndo();
        case WM_MY_COLORED_TEXT:
            return self->OnMyColoredTextGetTextParam(wParam, reinterpret_cast<_MY_COLORED_TEXT_STRUCT*>(lParam));
        default: return self->OnOtherMessage(nMsg, wParam, lParam);
    }
}

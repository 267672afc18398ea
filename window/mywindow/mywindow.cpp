#include "window/mywindow/mywindow.h"

#include <windowsx.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "window/app/myapplication.h"
#include "window/base/nullobject.h"

namespace {

inline HWND H(void* h) { return static_cast<HWND>(h); }

// A rectangle of hWnd as get (::GetClientRect, ::GetWindowRect) reads it; 0
// without the window or a place for the rectangle.
int RectOf(BOOL(WINAPI* get)(HWND, LPRECT), void* hWnd, tagRECT* pRect)
{
    if (!hWnd || !pRect) return 0;
    return get(H(hWnd), pRect);
}

// The CreateWindowExA call of the creation steps, for the object self: at
// pRect, or without one at the default position with width and height 0.
// A missing instance or title and a failed creation go to the debug output.
HWND CreateWindowFor(CMyWindow* self, unsigned long nExStyle, const char* pClass, void* hInstance, const char* pTitle,
                     unsigned long nStyle, const tagRECT* pRect, void* hParent, void* hMenu)
{
    if (!hInstance || !pTitle)
    {
        self->OutputDebugStringA("HINSTANCE a/nebo titulek je NULL!\n");
        return nullptr;
    }
    int x = CW_USEDEFAULT, y = 0, cx = 0, cy = 0;
    if (pRect)
    {
        x = pRect->left;
        y = pRect->top;
        cx = pRect->right - pRect->left;
        cy = pRect->bottom - pRect->top;
    }
    HWND hWnd = ::CreateWindowExA(nExStyle, pClass, pTitle, nStyle, x, y, cx, cy, H(hParent), static_cast<HMENU>(hMenu),
                                  static_cast<HINSTANCE>(hInstance), self);
    if (!hWnd)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%d\n", static_cast<int>(::GetLastError()));
        self->OutputDebugStringA("CreateWindow vratil NULL s chybou ");
        self->OutputDebugStringA(text);
    }
    return hWnd;
}

}  // namespace

// ---------------------------------------------------------------------------
// CMyResourceObject

CMyResourceObject::CMyResourceObject(void* hInstance) : m_hInstance(hInstance) {}

CMyResourceObject::~CMyResourceObject() {}

void* CMyResourceObject::SetResourceInstance(void* hInstance)
{
    m_hInstance = hInstance;
    return m_hInstance;
}

void* CMyResourceObject::GetResourceInstance() { return m_hInstance; }

// ---------------------------------------------------------------------------
// CMyWindowObject

CMyApplication* CMyWindowObject::m_pApplication = nullptr;

CMyWindowObject::CMyWindowObject(void* hInstance) : CMyResourceObject(hInstance), m_hWnd(nullptr) {}

CMyWindowObject::~CMyWindowObject() { DestroyWindow(); }

void CMyWindowObject::SetApplication(CMyApplication* pApplication) { m_pApplication = pApplication; }

CMyApplication* CMyWindowObject::GetSaveApplication() { return m_pApplication; }

void* CMyWindowObject::GetSafeHandle()
{
    if (IsNullObject(this)) return nullptr;
    return m_hWnd;
}

int CMyWindowObject::SaveHandle(void* hWnd)
{
    if (!hWnd || !::IsWindow(H(hWnd))) return 0;
    m_hWnd = hWnd;
    return 1;
}

int CMyWindowObject::GetClientRect(tagRECT* pRect) { return RectOf(::GetClientRect, m_hWnd, pRect); }

int CMyWindowObject::GetWindowRect(tagRECT* pRect) { return RectOf(::GetWindowRect, m_hWnd, pRect); }

int CMyWindowObject::GetFrameRect(tagRECT* pRect)
{
    if (!m_hWnd || !pRect) return 0;
    WINDOWINFO info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    if (!::GetWindowInfo(H(m_hWnd), &info)) return 0;
    *pRect = info.rcWindow;
    return 1;
}

int CMyWindowObject::MessageBoxA(const char* pText, const char* pCaption, unsigned int nType)
{
    if (!m_hWnd || !pText) return -1;
    return ::MessageBoxA(H(m_hWnd), pText, pCaption, nType);
}

int CMyWindowObject::InvalidateRect(tagRECT* pRect, int bErase)
{
    if (!m_hWnd) return 0;
    return ::InvalidateRect(H(m_hWnd), pRect, bErase);
}

void* CMyWindowObject::LoadMenuA(unsigned int nMenu)
{
    CMyApplication* app = m_pApplication;
    void* instance = app ? app->GetSaveInstance() : nullptr;
    if (!instance) return nullptr;
    return ::LoadMenuA(static_cast<HINSTANCE>(instance), MAKEINTRESOURCEA(nMenu));
}

void* CMyWindowObject::GetMenu()
{
    if (!m_hWnd) return nullptr;
    return ::GetMenu(H(m_hWnd));
}

void* CMyWindowObject::GetWindowDC()
{
    if (!m_hWnd) return nullptr;
    return ::GetWindowDC(H(m_hWnd));
}

void* CMyWindowObject::GetDC()
{
    if (!m_hWnd) return nullptr;
    return ::GetDC(H(m_hWnd));
}

int CMyWindowObject::ReleaseDC(void* hDC)
{
    if (!m_hWnd) return -1;
    if (!hDC) return -2;
    return ::ReleaseDC(H(m_hWnd), static_cast<HDC>(hDC));
}

int CMyWindowObject::SetWindowPos(void* hInsertAfter, int x, int y, int cx, int cy, unsigned int nFlags)
{
    if (!m_hWnd) return 0;
    return ::SetWindowPos(H(m_hWnd), H(hInsertAfter), x, y, cx, cy, nFlags);
}

int CMyWindowObject::SetWindowPos(void* hInsertAfter, tagRECT* pRect, unsigned int nFlags)
{
    if (!m_hWnd || !pRect) return 0;
    return ::SetWindowPos(H(m_hWnd), H(hInsertAfter), pRect->left, pRect->top, pRect->right - pRect->left,
                          pRect->bottom - pRect->top, nFlags);
}

int CMyWindowObject::DestroyWindow()
{
    if (!m_hWnd) return 1;
    if (!::DestroyWindow(H(m_hWnd))) return 0;
    m_hWnd = nullptr;
    return 1;
}

int CMyWindowObject::GetWindowRgn(void* hRgn)
{
    if (!m_hWnd) return 0;
    return ::GetWindowRgn(H(m_hWnd), static_cast<HRGN>(hRgn));
}

int CMyWindowObject::SetWindowRgn(void* hRgn, int bRedraw)
{
    if (!m_hWnd) return 0;
    return ::SetWindowRgn(H(m_hWnd), static_cast<HRGN>(hRgn), bRedraw);
}

int CMyWindowObject::GetWindowTextLengthA()
{
    if (!m_hWnd) return 0;
    return ::GetWindowTextLengthA(H(m_hWnd));
}

int CMyWindowObject::GetWindowTextA(char* pText, int nMax)
{
    if (!m_hWnd) return -1;
    return ::GetWindowTextA(H(m_hWnd), pText, nMax);
}

int CMyWindowObject::SetWindowTextA(const char* pText)
{
    if (!m_hWnd) return 0;
    return ::SetWindowTextA(H(m_hWnd), pText);
}

long CMyWindowObject::SendMessageA(unsigned int nMsg, unsigned int wParam, long lParam)
{
    if (!m_hWnd) return -1;
    return ::SendMessageA(H(m_hWnd), nMsg, wParam, lParam);
}

int CMyWindowObject::SetFont(void* hFont, int bRedraw)
{
    if (!m_hWnd || !hFont) return 0;
    ::SendMessageA(H(m_hWnd), WM_SETFONT, reinterpret_cast<WPARAM>(hFont), MAKELPARAM(bRedraw ? 1 : 0, 0));
    return 1;
}

void* CMyWindowObject::SetFocus()
{
    if (!m_hWnd) return nullptr;
    return ::SetFocus(H(m_hWnd));
}

int CMyWindowObject::EnableMenuItem(unsigned int nId, unsigned int nFlags)
{
    if (!m_hWnd) return -1;
    HMENU menu = ::GetMenu(H(m_hWnd));
    if (!menu) return -1;
    return ::EnableMenuItem(menu, nId, nFlags);
}

int CMyWindowObject::EnableMenuItem(unsigned int nId, int bEnable)
{
    return EnableMenuItem(
        nId, static_cast<unsigned int>(bEnable == 1 ? MF_BYCOMMAND | MF_ENABLED : MF_BYCOMMAND | MF_GRAYED));
}

int CMyWindowObject::CheckMenuItem(unsigned int nId, unsigned int nFlags)
{
    if (!m_hWnd) return -1;
    HMENU menu = ::GetMenu(H(m_hWnd));
    if (!menu) return -1;
    return static_cast<int>(::CheckMenuItem(menu, nId, nFlags));
}

int CMyWindowObject::CheckMenuItem(unsigned int nId, int bCheck)
{
    return CheckMenuItem(
        nId, static_cast<unsigned int>(bCheck == 1 ? MF_BYCOMMAND | MF_CHECKED : MF_BYCOMMAND | MF_UNCHECKED));
}

int CMyWindowObject::WinHelpA(const char* pHelpFile, unsigned int nCommand, unsigned long nData)
{
    if (!m_hWnd) return 0;
    return ::WinHelpA(H(m_hWnd), pHelpFile, nCommand, nData);
}

int CMyWindowObject::GetScrollPos(int nBar)
{
    if (!m_hWnd) return 0;
    return ::GetScrollPos(H(m_hWnd), nBar);
}

int CMyWindowObject::SetScrollPos(int nBar, int nPos, int bRedraw)
{
    if (!m_hWnd) return 0;
    return ::SetScrollPos(H(m_hWnd), nBar, nPos, bRedraw);
}

int CMyWindowObject::SetScrollRange(int nBar, int nMin, int nMax, int bRedraw)
{
    if (!m_hWnd) return 0;
    return ::SetScrollRange(H(m_hWnd), nBar, nMin, nMax, bRedraw);
}

int CMyWindowObject::SetTimer(unsigned int nId, unsigned int nElapse, TIMERPROC pTimerProc)
{
    if (!m_hWnd) return 0;
    return static_cast<int>(::SetTimer(H(m_hWnd), nId, nElapse, pTimerProc));
}

int CMyWindowObject::KillTimer(unsigned int nId)
{
    if (!m_hWnd) return 0;
    return ::KillTimer(H(m_hWnd), nId);
}

void* CMyWindowObject::BeginPaint(tagPAINTSTRUCT* pPaint)
{
    if (!m_hWnd || !pPaint) return nullptr;
    return ::BeginPaint(H(m_hWnd), pPaint);
}

int CMyWindowObject::EndPaint(tagPAINTSTRUCT* pPaint)
{
    if (!m_hWnd || !pPaint) return 0;
    return ::EndPaint(H(m_hWnd), pPaint);
}

// ---------------------------------------------------------------------------
// CMyWindow: construction

CMyWindow::CMyWindow(const char* pClassName)
{
    Init(pClassName, 0, reinterpret_cast<void*>(&CMyWindow::WindowProc), nullptr);
}

CMyWindow::CMyWindow(unsigned int nClassTemplate)
{
    Init(nullptr, nClassTemplate, reinterpret_cast<void*>(&CMyWindow::WindowProc), nullptr);
}

CMyWindow::CMyWindow(const char* pClassName, void* pWndProc) { Init(pClassName, 0, pWndProc, nullptr); }

CMyWindow::CMyWindow(unsigned int nClassTemplate, void* pWndProc) { Init(nullptr, nClassTemplate, pWndProc, nullptr); }

CMyWindow::CMyWindow(unsigned int nClassTemplate, void* pWndProc, void* hParentWnd)
{
    Init(nullptr, nClassTemplate, pWndProc, hParentWnd);
}

void CMyWindow::Init(const char* pClassName, unsigned int nClassTemplate, void* pWndProc, void* hParentWnd)
{
    m_hParentWnd = hParentWnd;
    m_pWndProc = pWndProc;
    m_pOldWndProc = nullptr;
    m_nMenu = 0;
    m_nSmallIcon = 0;
    m_nIcon = 0;
    m_nCursor = 0;
    m_hClassInstance = nullptr;
    m_nClassTemplate = nClassTemplate;
    m_pClassName = nullptr;
    m_bRegistered = 0;
    m_bCreated = 0;
    m_bEnabled = 1;
    if (pClassName)
    {
        size_t n = std::strlen(pClassName);
        m_pClassName = new (std::nothrow) char[n + 2];
        if (m_pClassName) std::memcpy(m_pClassName, pClassName, n + 1);
    }
}

CMyWindow::~CMyWindow()
{
    DetachAndDestroy();
    delete[] m_pClassName;
    m_pClassName = nullptr;
}

void CMyWindow::DetachAndDestroy()
{
    if (!m_hWnd) return;
    HWND hWnd = H(m_hWnd);
    if (::IsWindow(hWnd) && reinterpret_cast<CMyWindow*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA)) == this)
        ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
    // A window of another thread cannot be destroyed from here; detached, it
    // no longer reaches this object either way.
    ::DestroyWindow(hWnd);
    m_hWnd = nullptr;
    m_bCreated = 0;
}

const char* CMyWindow::ClassNameForWin32() const
{
    if (m_pClassName) return m_pClassName;
    return MAKEINTRESOURCEA(m_nClassTemplate);
}

// ---------------------------------------------------------------------------
// CMyWindow: creation

int CMyWindow::Create(const char* pTitle, unsigned long nStyle, void* hParent, unsigned int nMenu, unsigned int nIcon,
                      unsigned int nSmallIcon, tagRECT* pRect)
{
    return CreateWith(0, pTitle, nStyle, 0, hParent, nMenu, nIcon, nSmallIcon, pRect);
}

int CMyWindow::CreateEx(const char* pTitle, unsigned long nStyle, unsigned long nExStyle, void* hParent,
                        unsigned int nMenu, unsigned int nIcon, unsigned int nSmallIcon, tagRECT* pRect)
{
    return CreateWith(1, pTitle, nStyle, nExStyle, hParent, nMenu, nIcon, nSmallIcon, pRect);
}

int CMyWindow::CreateWith(int bEx, const char* pTitle, unsigned long nStyle, unsigned long nExStyle, void* hParent,
                          unsigned int nMenu, unsigned int nIcon, unsigned int nSmallIcon, tagRECT* pRect)
{
    if (m_bCreated)
    {
        OutputDebugStringA("Okno je jiz vytvoreno.\n");
        return 1;
    }
    if (!m_pClassName && !m_nClassTemplate)
    {
        OutputDebugStringA("ClassTemplate je NULL (0)!\n");
        return 0;
    }
    CMyApplication* app = m_pApplication;
    if (!app)
    {
        OutputDebugStringA("Aplikace je NULL.\n");
        return 0;
    }
    m_hParentWnd = hParent;
    m_nMenu = nMenu;
    m_nIcon = nIcon;
    m_nSmallIcon = nSmallIcon;
    if (!m_bRegistered)
    {
        if (!RegisterMyWindow(app->GetSaveInstance()))
        {
            // A class that another object of the same kind registered already
            // is the class this object needs: only a missing class is a fault.
            WNDCLASSEXA existing;
            existing.cbSize = sizeof existing;
            if (!app->GetSaveInstance() ||
                !::GetClassInfoExA(static_cast<HINSTANCE>(app->GetSaveInstance()), ClassNameForWin32(), &existing))
            {
                OutputDebugStringA("Registrace okna se nezdarila!.\n");
                return 0;
            }
        }
        m_bRegistered = 1;
    }
    int created = bEx ? CreateMyWindowEx(app->GetSaveInstance(), pTitle, nStyle, nExStyle, pRect,
                                         reinterpret_cast<void*>(static_cast<UINT_PTR>(nMenu)))
                      : CreateMyWindow(app->GetSaveInstance(), pTitle, nStyle, pRect, nullptr);
    if (!created) return 0;
    m_bCreated = 1;
    return 1;
}

int CMyWindow::CreateMyWindow(void* hInstance, const char* pTitle, unsigned long nStyle, tagRECT* pRect, void* hMenu)
{
    if (!hInstance && m_hParentWnd)
        hInstance = reinterpret_cast<void*>(::GetWindowLongPtrA(H(m_hParentWnd), GWLP_HINSTANCE));
    HWND hWnd = CreateWindowFor(this, 0, ClassNameForWin32(), hInstance, pTitle, nStyle, pRect, m_hParentWnd, hMenu);
    if (!hWnd) return 0;
    m_hWnd = hWnd;
    return 1;
}

int CMyWindow::CreateMyWindowEx(void* hInstance, const char* pTitle, unsigned long nStyle, unsigned long nExStyle,
                                tagRECT* pRect, void* hMenu)
{
    HWND hWnd =
        CreateWindowFor(this, nExStyle, ClassNameForWin32(), hInstance, pTitle, nStyle, pRect, m_hParentWnd, hMenu);
    if (!hWnd) return 0;
    m_hWnd = hWnd;
    ::SetWindowTextA(hWnd, pTitle);
    if (pRect) ::GetWindowRect(hWnd, pRect);
    return 1;
}

int CMyWindow::RegisterMyWindow(void* hInstance)
{
    if (!hInstance) return 0;
    HINSTANCE from = static_cast<HINSTANCE>(m_hClassInstance ? m_hClassInstance : hInstance);
    WNDCLASSEXA wc;
    std::memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = m_pWndProc ? reinterpret_cast<WNDPROC>(m_pWndProc) : &CMyWindow::WindowProc;
    wc.hInstance = static_cast<HINSTANCE>(hInstance);
    wc.hIcon = m_nIcon ? ::LoadIconA(from, MAKEINTRESOURCEA(m_nIcon)) : nullptr;
    wc.hCursor = m_nCursor ? ::LoadCursorA(from, MAKEINTRESOURCEA(m_nCursor)) : ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = m_nMenu ? MAKEINTRESOURCEA(m_nMenu) : nullptr;
    wc.lpszClassName = ClassNameForWin32();
    wc.hIconSm = m_nSmallIcon ? ::LoadIconA(from, MAKEINTRESOURCEA(m_nSmallIcon)) : nullptr;
    return ::RegisterClassExA(&wc);
}

int CMyWindow::RegisterMyWindow(tagWNDCLASSEXA* pClass)
{
    if (!pClass) return 0;
    return ::RegisterClassExA(pClass);
}

// ---------------------------------------------------------------------------
// CMyWindow: default handlers

int CMyWindow::PassOn(unsigned int nMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_pOldWndProc)
        return static_cast<int>(
            ::CallWindowProcA(reinterpret_cast<WNDPROC>(m_pOldWndProc), H(m_hWnd), nMsg, wParam, lParam));
    return static_cast<int>(::DefWindowProcA(H(m_hWnd), nMsg, wParam, lParam));
}

int CMyWindow::Show(int nCmdShow)
{
    if (!m_hWnd) return 0;
    ::ShowWindow(H(m_hWnd), nCmdShow);
    return 1;
}

int CMyWindow::OnActivate(unsigned int wParam, long lParam) { return PassOn(WM_ACTIVATE, wParam, lParam); }
int CMyWindow::OnActivateApp(unsigned int wParam, long lParam) { return PassOn(WM_ACTIVATEAPP, wParam, lParam); }
int CMyWindow::OnChar(char c, unsigned long lParam)
{
    return PassOn(WM_CHAR, static_cast<unsigned char>(c), static_cast<LPARAM>(lParam));
}
int CMyWindow::OnClose() { return PassOn(WM_CLOSE, 0, 0); }
int CMyWindow::OnCommand(unsigned int wParam, long lParam) { return PassOn(WM_COMMAND, wParam, lParam); }
int CMyWindow::OnContextMenu(void* hWnd, int x, int y)
{
    return PassOn(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(x, y));
}
int CMyWindow::OnCreate(tagCREATESTRUCTA* pCreate)
{
    if (m_pOldWndProc) return PassOn(WM_CREATE, 0, reinterpret_cast<LPARAM>(pCreate));
    return 1;
}
int CMyWindow::OnDestroy()
{
    ::PostQuitMessage(0);
    return 1;
}
int CMyWindow::OnEraseBkgnd(void* hDC) { return PassOn(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0); }
int CMyWindow::OnHelp(tagHELPINFO* pHelp) { return PassOn(WM_HELP, 0, reinterpret_cast<LPARAM>(pHelp)); }
int CMyWindow::OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar)
{
    return PassOn(WM_HSCROLL, MAKEWPARAM(nCode, nPos), reinterpret_cast<LPARAM>(hScrollBar));
}
int CMyWindow::OnKeyDown(unsigned long nKey, unsigned long lParam)
{
    return PassOn(WM_KEYDOWN, nKey, static_cast<LPARAM>(lParam));
}
int CMyWindow::OnKeyUp(unsigned long nKey, unsigned long lParam)
{
    return PassOn(WM_KEYUP, nKey, static_cast<LPARAM>(lParam));
}
int CMyWindow::OnLButtonDown(unsigned long nFlags, int x, int y)
{
    return PassOn(WM_LBUTTONDOWN, nFlags, MAKELPARAM(x, y));
}
int CMyWindow::OnLButtonUp(unsigned long nFlags, int x, int y)
{
    return PassOn(WM_LBUTTONUP, nFlags, MAKELPARAM(x, y));
}
int CMyWindow::OnMouseMove(unsigned long nFlags, int x, int y)
{
    return PassOn(WM_MOUSEMOVE, nFlags, MAKELPARAM(x, y));
}
int CMyWindow::OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y)
{
    return PassOn(WM_MOUSEWHEEL, MAKEWPARAM(nKeys, nDelta), MAKELPARAM(x, y));
}
int CMyWindow::OnMove(int x, int y) { return PassOn(WM_MOVE, 0, MAKELPARAM(x, y)); }
int CMyWindow::OnNCActivate(int bActive) { return PassOn(WM_NCACTIVATE, bActive, 0); }
int CMyWindow::OnNCCreate(tagCREATESTRUCTA* pCreate)
{
    if (m_pOldWndProc) return PassOn(WM_NCCREATE, 0, reinterpret_cast<LPARAM>(pCreate));
    return 1;
}
int CMyWindow::OnNCPaint(void* hRgn) { return PassOn(WM_NCPAINT, reinterpret_cast<WPARAM>(hRgn), 0); }
int CMyWindow::OnNotify(unsigned int wParam, long lParam) { return PassOn(WM_NOTIFY, wParam, lParam); }
int CMyWindow::OnPaint(void* hDC) { return PassOn(WM_PAINT, reinterpret_cast<WPARAM>(hDC), 0); }
int CMyWindow::OnPrint(void* hDC, unsigned long nFlags)
{
    return PassOn(WM_PRINT, reinterpret_cast<WPARAM>(hDC), static_cast<LPARAM>(nFlags));
}
int CMyWindow::OnRButtonDown(unsigned long nFlags, int x, int y)
{
    return PassOn(WM_RBUTTONDOWN, nFlags, MAKELPARAM(x, y));
}
int CMyWindow::OnRButtonUp(unsigned long nFlags, int x, int y)
{
    return PassOn(WM_RBUTTONUP, nFlags, MAKELPARAM(x, y));
}
int CMyWindow::OnSetCursor(void* hWnd, unsigned short nHitTest, unsigned short nMsg)
{
    return PassOn(WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(nHitTest, nMsg));
}
int CMyWindow::OnSetText(const char* pText) { return PassOn(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pText)); }
int CMyWindow::OnSize(unsigned long nType, unsigned short cx, unsigned short cy)
{
    return PassOn(WM_SIZE, nType, MAKELPARAM(cx, cy));
}
int CMyWindow::OnSizing(unsigned int nEdge, long lParam) { return PassOn(WM_SIZING, nEdge, lParam); }
int CMyWindow::OnSysCommand(unsigned long nCmd, int x, int y) { return PassOn(WM_SYSCOMMAND, nCmd, MAKELPARAM(x, y)); }
int CMyWindow::OnTimer(unsigned int nId, void* pTimerProc)
{
    return PassOn(WM_TIMER, nId, reinterpret_cast<LPARAM>(pTimerProc));
}
int CMyWindow::OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar)
{
    return PassOn(WM_VSCROLL, MAKEWPARAM(nCode, nPos), reinterpret_cast<LPARAM>(hScrollBar));
}
int CMyWindow::OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam)
{
    return static_cast<int>(::DefWindowProcA(H(m_hWnd), nMsg, wParam, lParam));
}

// ---------------------------------------------------------------------------
// CMyWindow: the window procedure

void CMyWindow::BindWindow(HWND hWnd)
{
    ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SaveHandle(hWnd);
}

LRESULT CMyWindow::ReleaseWindow(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
    if (m_hWnd == hWnd)
    {
        m_hWnd = nullptr;
        m_bCreated = 0;
    }
    return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

LRESULT CALLBACK CMyWindow::WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CMyWindow* self;
    if (nMsg == WM_NCCREATE || nMsg == WM_CREATE)
    {
        const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        self = cs ? static_cast<CMyWindow*>(cs->lpCreateParams) : nullptr;
    }
    else
    {
        self = reinterpret_cast<CMyWindow*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    }
    if (!self) return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);

    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    switch (nMsg)
    {
        case WM_NCCREATE: self->BindWindow(hWnd); return self->OnNCCreate(reinterpret_cast<tagCREATESTRUCTA*>(lParam));
        case WM_CREATE: self->BindWindow(hWnd); return self->OnCreate(reinterpret_cast<tagCREATESTRUCTA*>(lParam));
        case WM_NCDESTROY: return self->ReleaseWindow(hWnd, nMsg, wParam, lParam);
        case WM_PAINT: return self->Paint();
        case WM_CHAR: return self->OnChar(static_cast<char>(wParam & 0xFF), static_cast<unsigned long>(lParam));
        case WM_CLOSE: return self->OnClose();
        case WM_COMMAND: return self->OnCommand(wParam, lParam);
        case WM_CONTEXTMENU: self->OnContextMenu(reinterpret_cast<void*>(wParam), x, y); return 0;
        case WM_DESTROY: return self->OnDestroy();
        case WM_ERASEBKGND: return self->OnEraseBkgnd(reinterpret_cast<void*>(wParam));
        case WM_HELP: return self->OnHelp(reinterpret_cast<tagHELPINFO*>(lParam));
        case WM_HSCROLL: return self->OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<void*>(lParam));
        case WM_VSCROLL: return self->OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<void*>(lParam));
        case WM_KEYDOWN: return self->OnKeyDown(wParam, static_cast<unsigned long>(lParam));
        case WM_KEYUP: return self->OnKeyUp(wParam, static_cast<unsigned long>(lParam));
        case WM_LBUTTONDOWN: return self->OnLButtonDown(wParam, x, y);
        case WM_LBUTTONUP: return self->OnLButtonUp(wParam, x, y);
        case WM_MOUSEMOVE: return self->OnMouseMove(wParam, x, y);
        case WM_RBUTTONDOWN: return self->OnRButtonDown(wParam, x, y);
        case WM_RBUTTONUP: return self->OnRButtonUp(wParam, x, y);
        case WM_MOUSEWHEEL: return self->OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), x, y);
        case WM_MOVE: return self->OnMove(x, y);
        case WM_NOTIFY: return self->OnNotify(wParam, lParam);
        case WM_PRINT: return self->OnPrint(reinterpret_cast<void*>(wParam), static_cast<unsigned long>(lParam));
        case WM_SETTEXT: return self->OnSetText(reinterpret_cast<const char*>(lParam));
        case WM_SIZE: return self->OnSize(wParam, LOWORD(lParam), HIWORD(lParam));
        case WM_SIZING: return self->OnSizing(wParam, lParam);
        case WM_SYSCOMMAND: return self->OnSysCommand(wParam, x, y);
        case WM_TIMER: return self->OnTimer(wParam, reinterpret_cast<void*>(lParam));
        default: break;
    }
    if (nMsg >= WM_USER && nMsg <= 0x7FFF) return self->OnOtherMessage(nMsg, wParam, lParam);
    return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// ---------------------------------------------------------------------------
// CMyWindow: plain members

void* CMyWindow::SetResourceInstance(void* hInstance)
{
    m_hClassInstance = hInstance;
    return m_hClassInstance;
}

int CMyWindow::Paint()
{
    PAINTSTRUCT ps;
    void* dc = BeginPaint(&ps);
    int result = 0;
    if (dc) result = OnPaint(dc);
    EndPaint(&ps);
    return result;
}

void* CMyWindow::GetSafeInstance()
{
    CMyApplication* app = m_pApplication;
    return app ? app->GetSaveInstance() : nullptr;
}

CMyData* CMyWindow::GetSaveData()
{
    CMyApplication* app = m_pApplication;
    return app ? app->GetSaveData() : nullptr;
}

int CMyWindow::EnableWindow(int bEnable)
{
    m_bEnabled = bEnable;
    if (!m_hWnd) return 0;
    ::EnableWindow(H(m_hWnd), bEnable);
    return 1;
}

int CMyWindow::IsWindowEnabled()
{
    if (!m_hWnd) return 0;
    return m_bEnabled;
}

int CMyWindow::GetParentClientRect(tagRECT* pRect) { return RectOf(::GetClientRect, m_hParentWnd, pRect); }

int CMyWindow::GetParentWindowRect(tagRECT* pRect) { return RectOf(::GetWindowRect, m_hParentWnd, pRect); }

void* CMyWindow::SetParent(void* hParent)
{
    void* old = m_hParentWnd;
    m_hParentWnd = hParent;
    return old;
}

void* CMyWindow::GetParent() { return m_hParentWnd; }
void* CMyWindow::GetWndProc() { return m_pWndProc; }
unsigned int CMyWindow::GetClassTemplate() { return m_nClassTemplate; }
int CMyWindow::ShowWindow(int nCmdShow) { return CMyWindow::Show(nCmdShow); }

int CMyWindow::InvalidateWindow(int bErase)
{
    if (!m_hWnd) return 0;
    return ::InvalidateRect(H(m_hWnd), nullptr, bErase);
}

#include "app/quillan/viewhost.h"

#include <windows.h>

namespace {

int Forward(CMyWindow* pView, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    HWND hView = pView ? static_cast<HWND>(pView->GetSafeHandle()) : nullptr;
    if (!hView) return 0;
    return static_cast<int>(::SendMessageA(hView, nMsg, wParam, lParam));
}

}  // namespace

int CViewHostWindow::OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar)
{
    return Forward(m_pView, WM_HSCROLL, MAKEWPARAM(nCode, nPos), reinterpret_cast<LPARAM>(hScrollBar));
}

int CViewHostWindow::OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar)
{
    return Forward(m_pView, WM_VSCROLL, MAKEWPARAM(nCode, nPos), reinterpret_cast<LPARAM>(hScrollBar));
}

int CViewHostWindow::OnSize(unsigned long, unsigned short, unsigned short)
{
    LayOut();
    return 0;
}

int CViewHostWindow::OnEraseBkgnd(void*) { return 1; }

void CViewHostWindow::LayOut()
{
    RECT rc;
    ::GetClientRect(static_cast<HWND>(m_hWnd), &rc);
    HWND hView = m_pView ? static_cast<HWND>(m_pView->GetSafeHandle()) : nullptr;
    if (hView)
        ::SetWindowPos(hView, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

int CViewHostWindow::OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y)
{
    return Forward(m_pView, WM_MOUSEWHEEL, MAKEWPARAM(nKeys, static_cast<short>(nDelta)),
                   MAKELPARAM(static_cast<short>(x), static_cast<short>(y)));
}

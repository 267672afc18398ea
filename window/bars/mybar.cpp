#include "window/bars/mybar.h"

#include <commctrl.h>

namespace {
inline HWND H(void* h) { return static_cast<HWND>(h); }

// The height a shown bar takes from its parent: its window's; 0 when the
// rectangle cannot be read.
int BarHeight(void* hBarWnd)
{
    RECT rc;
    return ::GetWindowRect(H(hBarWnd), &rc) ? rc.bottom - rc.top : 0;
}
}  // namespace

CMyBar::CMyBar(void* hParent) : m_hBarParent(hParent), m_hBarWnd(nullptr), m_nBarHeight(0) {}

CMyBar::~CMyBar()
{
    if (m_hBarWnd && ::IsWindow(H(m_hBarWnd))) ::DestroyWindow(H(m_hBarWnd));
    m_hBarWnd = nullptr;
    m_hBarParent = nullptr;
    m_nBarHeight = 0;
}

int CMyBar::CreateBar(void* hParent)
{
    if (!m_hBarParent) m_hBarParent = hParent;
    if (!m_hBarParent) return 0;
    ::InitCommonControls();
    if (m_hBarWnd)
    {
        if (::IsWindow(H(m_hBarWnd))) ::DestroyWindow(H(m_hBarWnd));
        m_hBarWnd = nullptr;
    }
    m_nBarHeight = 0;
    if (!CreateBarWindow() || !m_hBarWnd) return 0;
    m_nBarHeight = BarHeight(m_hBarWnd);
    return 1;
}

int CMyBar::ChangeViewStatus()
{
    if (!m_hBarWnd) return 0;
    if (m_nBarHeight != 0)
    {
        ::ShowWindow(H(m_hBarWnd), SW_HIDE);
        m_nBarHeight = 0;
    }
    else
    {
        ::ShowWindow(H(m_hBarWnd), SW_SHOW);
        m_nBarHeight = BarHeight(m_hBarWnd);
    }
    return 1;
}

int CMyBar::Destroy()
{
    if (!m_hBarWnd || !::DestroyWindow(H(m_hBarWnd))) return 0;
    m_hBarWnd = nullptr;
    return 1;
}

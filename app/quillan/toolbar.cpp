#include "app/quillan/toolbar.h"

#include <string.h>

#include "app/quillan/resource.h"

// ---------------------------------------------------------------------------
// CTesterToolbar

CTesterToolbar::CTesterToolbar(void* hParent) : CMyBar(hParent), m_nButtonCount(0)
{
    memset(m_Buttons, 0, sizeof(m_Buttons));
    memset(&m_Bitmap, 0, sizeof(m_Bitmap));
}

CTesterToolbar::~CTesterToolbar() {}

void CTesterToolbar::SetBitmap(const void* pRecord)
{
    if (pRecord)
        memcpy(&m_Bitmap, pRecord, sizeof(m_Bitmap));
    else
        memset(&m_Bitmap, 0, sizeof(m_Bitmap));
}

void CTesterToolbar::SetButtonCount(unsigned int nCount)
{
    m_nButtonCount = nCount > MAX_BUTTONS ? MAX_BUTTONS : static_cast<int>(nCount);
}

int CTesterToolbar::CreateBarWindow()
{
    for (int i = 0; i < m_nButtonCount; ++i)
    {
        m_Buttons[i].iBitmap = i;
        m_Buttons[i].idCommand = ID_TEST_FIRST + i;
        m_Buttons[i].fsState = TBSTATE_ENABLED;
        m_Buttons[i].fsStyle = TBSTYLE_BUTTON;
        m_Buttons[i].dwData = 0;
        m_Buttons[i].iString = 0;
    }
    HWND hParent = static_cast<HWND>(m_hBarParent);
    HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hParent, GWLP_HINSTANCE));
    HWND h = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | TBSTYLE_TOOLTIPS, 0, 0, 0, 0, hParent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_TOOLBAR)), hInstance, nullptr);
    if (!h) return 0;
    SendMessageA(h, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    if (m_nButtonCount > 0)
    {
        if (SendMessageA(h, TB_ADDBITMAP, m_nButtonCount, reinterpret_cast<LPARAM>(&m_Bitmap)) == -1 ||
            !SendMessageA(h, TB_ADDBUTTONSA, m_nButtonCount, reinterpret_cast<LPARAM>(m_Buttons)))
        {
            DestroyWindow(h);
            return 0;
        }
    }
    SendMessageA(h, TB_AUTOSIZE, 0, 0);
    ShowWindow(h, SW_SHOW);
    m_hBarWnd = h;
    RECT rc;
    GetWindowRect(h, &rc);
    m_nBarHeight = rc.bottom - rc.top;
    return 1;
}

int CTesterToolbar::ResizeBar()
{
    if (!m_hBarWnd || !m_hBarParent) return 0;
    RECT rc;
    GetClientRect(static_cast<HWND>(m_hBarParent), &rc);
    SetWindowPos(static_cast<HWND>(m_hBarWnd), nullptr, 0, 0, rc.right - rc.left, m_nBarHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return 1;
}

// ---------------------------------------------------------------------------
// CTesterStatusbar

CTesterStatusbar::CTesterStatusbar(void* hParent) : CMyBar(hParent) {}

CTesterStatusbar::~CTesterStatusbar() {}

int CTesterStatusbar::CreateBarWindow()
{
    HWND hParent = static_cast<HWND>(m_hBarParent);
    HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hParent, GWLP_HINSTANCE));
    HWND h = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hParent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_STATUSBAR)), hInstance, nullptr);
    if (!h) return 0;
    int parts[3] = {300, 450, -1};
    SendMessageA(h, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
    m_hBarWnd = h;
    for (int i = 0; i < 3; ++i)
    {
        if (m_sParts[i].GetString()) SendMessageA(h, SB_SETTEXTA, i, reinterpret_cast<LPARAM>(m_sParts[i].GetString()));
    }
    RECT rc;
    GetWindowRect(h, &rc);
    m_nBarHeight = rc.bottom - rc.top;
    return 1;
}

int CTesterStatusbar::ResizeBar()
{
    if (!m_hBarWnd || !m_hBarParent) return 0;
    RECT rc;
    GetClientRect(static_cast<HWND>(m_hBarParent), &rc);
    int h = m_nBarHeight;
    SetWindowPos(static_cast<HWND>(m_hBarWnd), nullptr, 0, rc.bottom - h, rc.right - rc.left, h,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return 1;
}

int CTesterStatusbar::SetText(int nPart, const char* pText)
{
    if (nPart < 0 || nPart > 2) return 0;
    if (!m_sParts[nPart].InitBuffer(pText ? pText : "")) return 0;
    if (!m_hBarWnd) return 1;
    return SendMessageA(static_cast<HWND>(m_hBarWnd), SB_SETTEXTA, nPart,
                        reinterpret_cast<LPARAM>(m_sParts[nPart].GetString()))
               ? 1
               : 0;
}

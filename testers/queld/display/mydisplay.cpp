#include "testers/queld/display/mydisplay.h"

#include "testers/queld/display/display_paint.h"

namespace {

inline HWND H(void* h) { return static_cast<HWND>(h); }

}  // namespace

void* CMyDisplay::m_hInstance = nullptr;

CMyDisplay::CMyDisplay() : CMyControlWindow("_My_Display_"), m_nState(0), m_nLastState(0) {}

CMyDisplay::~CMyDisplay() {}

void CMyDisplay::SaveInstance(void* hModule) { m_hInstance = hModule; }

int CMyDisplay::Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int nIcon,
                       unsigned int nSmallIcon, tagRECT* pRect)
{
    return CMyControlWindow::Create(pText, nStyle, hParent, nId, nIcon, nSmallIcon, pRect) &&
           QueldCreateSegments(m_aSegment, QUELD_DIGIT_SEGMENTS, m_hWnd, [](int i, int W, int Hgt, int) {
               return _QUELD_SEGMENT_PLACE{QueldSegmentRect(i, W, Hgt), QueldSegmentChildId(i)};
           });
}

int QueldCreateSegments(CMySegment* pSegments, int n, void* hWnd, _QUELD_SEGMENT_PLACE (*place)(int, int, int, int))
{
    int W, Hgt;
    QueldClientSize(H(hWnd), &W, &Hgt);
    for (int i = 0; i < n; ++i)
    {
        const _QUELD_SEGMENT_PLACE p = place(i, W, Hgt, n);
        RECT rc = {p.rect.left, p.rect.top, p.rect.right, p.rect.bottom};
        // The segments' class takes its cursor from the carrying library.
        pSegments[i].SetResourceInstance(CMyDisplay::m_hInstance);
        if (!pSegments[i].Create("", WS_CHILD | WS_VISIBLE, hWnd, p.nId, 0, 0, &rc)) return 0;
    }
    return 1;
}

void CMyDisplay::Redraw()
{
    if (m_hWnd) ::RedrawWindow(H(m_hWnd), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

int CMyDisplay::OnCommand(unsigned int wParam, long)
{
    int pattern = QueldPopupPattern(LOWORD(wParam));
    if (pattern >= 0)
        for (int i = 0; i < QUELD_DIGIT_SEGMENTS; ++i) m_aSegment[i].SetLit((pattern & QueldSegmentBit(i)) != 0);
    Redraw();
    GetDisplayState();
    return 0;
}

int CMyDisplay::GetDisplayState()
{
    m_nState = 0;
    for (int i = 0; i < QUELD_DIGIT_SEGMENTS; ++i)
        if (m_aSegment[i].IsLit()) m_nState = static_cast<unsigned char>(m_nState | QueldSegmentBit(i));
    if (!m_hWnd || !m_hParentWnd) return 0;
    ::SendMessageA(H(m_hParentWnd), WM_COMMAND, MAKEWPARAM(m_nControlId & 0xFFFF, m_nState),
                   reinterpret_cast<LPARAM>(m_hWnd));
    return 1;
}

void CMyDisplay::PaintDigit(HDC hDC)
{
    int W, Hgt;
    QueldClientSize(H(m_hWnd), &W, &Hgt);
    _QUELD_RECT grey[QUELD_DIGIT_GREY_RECTS];
    QueldDigitGreyRects(W, Hgt, grey);
    HBRUSH brush = ::CreateSolidBrush(RGB(128, 128, 128));
    for (const _QUELD_RECT& r : grey) QueldFill(hDC, r, brush);
    ::DeleteObject(brush);
    QueldFrame(hDC, W, Hgt);
}

int CMyDisplay::OnPaint(void* hDC)
{
    if (hDC && m_hWnd) PaintDigit(static_cast<HDC>(hDC));
    return 0;
}

int CMyDisplay::OnEraseBkgnd(void* hDC)
{
    OnPaint(hDC);
    return 1;
}

int CMyDisplay::OnRButtonUp(unsigned long, int, int)
{
    if (!m_hWnd) return 0;
    HMENU menu = ::LoadMenuA(static_cast<HINSTANCE>(m_hInstance), MAKEINTRESOURCEA(QUELD_DISPLAY_MENU));
    if (!menu) return 0;
    POINT pt;
    ::GetCursorPos(&pt);
    // The chosen command arrives at OnCommand through the owner.
    ::TrackPopupMenu(::GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, pt.x, pt.y, 0, H(m_hWnd), nullptr);
    ::DestroyMenu(menu);
    return 0;
}

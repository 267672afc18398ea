#include <cstring>

#include "testers/queld/display/display_paint.h"
#include "testers/queld/display/mydisplay.h"

namespace {

const char kLit[] = "on";
// The lit test reads at most this many characters of the text.
const int kTextMax = 8;

inline HWND H(void* h) { return static_cast<HWND>(h); }

}  // namespace

HCURSOR CMySegment::m_hHand = ::LoadCursorA(nullptr, IDC_HAND);
HCURSOR CMySegment::m_hCursor = ::LoadCursorA(nullptr, IDC_ARROW);

CMySegment::CMySegment()
    : CMyControlWindow("_My_Segment_", nullptr, QUELD_SEGMENT_CURSOR), m_hPressed(nullptr), m_bInside(0)
{}

CMySegment::~CMySegment() {}

int CMySegment::IsLit()
{
    char text[kTextMax] = "";
    if (!m_hWnd) return 0;
    ::GetWindowTextA(H(m_hWnd), text, kTextMax);
    return std::strcmp(text, kLit) == 0;
}

void CMySegment::SetLit(int bLit) { SetWindowTextA(bLit ? kLit : ""); }

int CMySegment::OnPaint(void* hDC)
{
    if (!hDC || !m_hWnd) return 0;
    int W, Hgt;
    QueldClientSize(H(m_hWnd), &W, &Hgt);
    HDC dc = static_cast<HDC>(hDC);
    HBRUSH brush = IsLit() ? ::CreateSolidBrush(RGB(255, 0, 0)) : ::GetSysColorBrush(COLOR_BTNFACE);
    QueldFill(dc, _QUELD_RECT{0, 0, W, Hgt}, brush);
    if (IsLit()) ::DeleteObject(brush);
    QueldFrame(dc, W, Hgt);
    return 0;
}

int CMySegment::OnEraseBkgnd(void* hDC)
{
    OnPaint(hDC);
    return 1;
}

int CMySegment::OnLButtonDown(unsigned long, int, int)
{
    m_hPressed = m_hWnd;
    InvalidateRect(nullptr, TRUE);
    return 0;
}

int CMySegment::OnLButtonUp(unsigned long, int, int)
{
    if (!m_hPressed) return 0;
    m_hPressed = nullptr;
    SetLit(!IsLit());
    SendParentCommand(0);
    InvalidateRect(nullptr, TRUE);
    return 0;
}

int CMySegment::OnRButtonUp(unsigned long nFlags, int x, int y)
{
    if (m_hParentWnd) ::SendMessageA(H(m_hParentWnd), WM_RBUTTONUP, nFlags, MAKELPARAM(x, y));
    return 0;
}

int CMySegment::OnMouseMove(unsigned long, int, int)
{
    TRACKMOUSEEVENT t;
    t.cbSize = sizeof t;
    t.dwFlags = TME_LEAVE;
    t.hwndTrack = H(m_hWnd);
    t.dwHoverTime = 0;
    ::TrackMouseEvent(&t);
    ::SetCursor(m_hHand);
    m_bInside = 1;
    return 0;
}

int CMySegment::OnMouseLeave()
{
    m_bInside = 0;
    ::SetCursor(m_hCursor);
    return 0;
}

int CMySegment::OnSetCursor(void*, unsigned short, unsigned short) { return m_bInside ? 1 : 0; }

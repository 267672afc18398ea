#include "app/quillan/testerview.h"

#include <stdlib.h>

#include "app/quillan/resource.h"
#include "window/buffer/stdbuffer.h"
#include "window/gdi/mygdiobject.h"

namespace {

const char kLineSample[] = "WČyW123456789012345678901234567890123456789012345678901234567890";
const char kDigits80[] = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";

// One horizontal scroll step moves the text this far, whatever the font.
const int kHScrollStepPx = 20;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

CMyResidentFont& GetLogFont()
{
    static CMyResidentFont font(8, "Fixedsys", 400, 0, 0, 0);
    return font;
}

CMyResidentFont& GetPrintFont()
{
    static CMyResidentFont font(26, "Fixedsys", 400, 0, 0, 0);
    return font;
}

CTesterView::CTesterView()
    : CMyWindow("TesterView"),
      m_hWindowDC(nullptr),
      m_hBackDC(nullptr),
      m_hBackBitmap(nullptr),
      m_hOldBackBitmap(nullptr),
      m_hLogoDC(nullptr),
      m_hLogoBitmap(nullptr),
      m_hOldLogoBitmap(nullptr),
      m_pBuffer(nullptr),
      m_nLineHeight(15),
      m_nTimer(0),
      m_bFontHeld(0),
      m_bScrollMoved(0)
{}

CTesterView::~CTesterView()
{
    DetachAndDestroy();
    ReleaseGdi();
}

void CTesterView::ReleaseGdi()
{
    if (m_hBackDC)
    {
        if (m_hOldBackBitmap) SelectObject(m_hBackDC, m_hOldBackBitmap);
        DeleteDC(m_hBackDC);
        m_hBackDC = nullptr;
    }
    if (m_hBackBitmap) DeleteObject(m_hBackBitmap);
    m_hBackBitmap = nullptr;
    m_hOldBackBitmap = nullptr;
    if (m_hLogoDC)
    {
        if (m_hOldLogoBitmap) SelectObject(m_hLogoDC, m_hOldLogoBitmap);
        DeleteDC(m_hLogoDC);
        m_hLogoDC = nullptr;
    }
    if (m_hLogoBitmap) DeleteObject(m_hLogoBitmap);
    m_hLogoBitmap = nullptr;
    m_hOldLogoBitmap = nullptr;
    if (m_bFontHeld)
    {
        GetLogFont().ReleaseReference();
        m_bFontHeld = 0;
    }
}

int CTesterView::OnCreate(tagCREATESTRUCTA* pCreate)
{
    (void)pCreate;
    HWND hWnd = static_cast<HWND>(m_hWnd);
    m_hWindowDC = ::GetDC(hWnd);
    if (m_hWindowDC)
    {
        RECT rcDesk;
        ::GetClientRect(GetDesktopWindow(), &rcDesk);
        m_hBackDC = CreateCompatibleDC(m_hWindowDC);
        m_hBackBitmap = CreateCompatibleBitmap(m_hWindowDC, rcDesk.right - rcDesk.left, rcDesk.bottom - rcDesk.top);
        if (m_hBackDC && m_hBackBitmap)
        {
            m_hOldBackBitmap = static_cast<HBITMAP>(SelectObject(m_hBackDC, m_hBackBitmap));
        }
        else
        {
            if (m_hBackDC) DeleteDC(m_hBackDC);
            if (m_hBackBitmap) DeleteObject(m_hBackBitmap);
            m_hBackDC = nullptr;
            m_hBackBitmap = nullptr;
        }
        m_hLogoDC = CreateCompatibleDC(m_hWindowDC);
        m_hLogoBitmap = LoadBitmapA(static_cast<HINSTANCE>(GetSafeInstance()), MAKEINTRESOURCEA(IDB_VIEW_LOGO));
        if (m_hLogoDC && m_hLogoBitmap) m_hOldLogoBitmap = static_cast<HBITMAP>(SelectObject(m_hLogoDC, m_hLogoBitmap));
        ::ReleaseDC(hWnd, m_hWindowDC);
        m_hWindowDC = nullptr;
    }
    m_bFontHeld = GetLogFont().AddReference() ? 1 : 0;
    m_nTimer = 1 + static_cast<unsigned int>(rand() % 9998);
    ::SetTimer(hWnd, m_nTimer, 120, nullptr);
    ::SetScrollRange(hWnd, SB_VERT, 0, ROWS, FALSE);
    ::SetScrollRange(hWnd, SB_HORZ, 0, COLUMNS, FALSE);
    return 0;
}

int CTesterView::OnDestroy()
{
    if (m_nTimer) ::KillTimer(static_cast<HWND>(m_hWnd), m_nTimer);
    m_nTimer = 0;
    if (m_bFontHeld)
    {
        GetLogFont().ReleaseReference();
        m_bFontHeld = 0;
    }
    PostQuitMessage(0);
    return 0;
}

int CTesterView::OnEraseBkgnd(void* hDC)
{
    (void)hDC;
    return 1;
}

int CTesterView::OnTimer(unsigned int nId, void* pTimerProc)
{
    (void)pTimerProc;
    if (nId != m_nTimer) return 0;
    if (m_bScrollMoved)
    {
        m_bScrollMoved = 0;
        HWND hWnd = static_cast<HWND>(m_hWnd);
        ::SetScrollPos(hWnd, SB_VERT, ::GetScrollPos(hWnd, SB_VERT), TRUE);
    }
    if (m_pBuffer && m_pBuffer->IsBufferChanged(1)) InvalidateWindow(0);
    return 0;
}

void CTesterView::SetVPos(int nPos)
{
    // The scroll bar is drawn again at the next timer tick: a burst of result
    // lines moves the position once per line, and drawing the bar each time
    // would cost more than writing the lines.
    ::SetScrollPos(static_cast<HWND>(m_hWnd), SB_VERT, Clamp(nPos, 0, ROWS), FALSE);
    m_bScrollMoved = 1;
    InvalidateWindow(0);
}

int CTesterView::OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar)
{
    (void)hScrollBar;
    HWND hWnd = static_cast<HWND>(m_hWnd);
    int p = ::GetScrollPos(hWnd, SB_VERT);
    switch (nCode)
    {
        case SB_LINEUP: p -= 1; break;
        case SB_LINEDOWN: p += 1; break;
        case SB_PAGEUP: p -= 10; break;
        case SB_PAGEDOWN: p += 10; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: p = nPos; break;
        case SCROLL_SHOW_ROW:
        {
            RECT rc;
            ::GetClientRect(hWnd, &rc);
            int n = (rc.bottom - rc.top) / (m_nLineHeight > 0 ? m_nLineHeight : 15);
            int r = nPos;
            if (p <= r && r <= p + n - 1) return 0;
            p = r - n + 2;
            break;
        }
        default: return 0;
    }
    SetVPos(p);
    return 0;
}

int CTesterView::OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar)
{
    (void)hScrollBar;
    HWND hWnd = static_cast<HWND>(m_hWnd);
    int p = ::GetScrollPos(hWnd, SB_HORZ);
    switch (nCode)
    {
        case SB_LINELEFT: p -= 1; break;
        case SB_LINERIGHT: p += 1; break;
        case SB_PAGELEFT: p -= 10; break;
        case SB_PAGERIGHT: p += 10; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: p = nPos; break;
        default: return 0;
    }
    ::SetScrollPos(hWnd, SB_HORZ, Clamp(p, 0, COLUMNS), TRUE);
    InvalidateWindow(0);
    return 0;
}

int CTesterView::OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y)
{
    (void)nKeys;
    (void)x;
    (void)y;
    int notches = nDelta / WHEEL_DELTA;
    if (notches == 0) return 0;
    int p = ::GetScrollPos(static_cast<HWND>(m_hWnd), SB_VERT);
    SetVPos(p - 2 * notches);  // towards the operator (negative delta) moves down
    return 0;
}

int CTesterView::OnPaint(void* hDC)
{
    HDC hdc = static_cast<HDC>(hDC);
    if (!m_pBuffer || !hdc || !m_hBackDC) return 0;
    HWND hWnd = static_cast<HWND>(m_hWnd);
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    HGDIOBJ hOldFont = nullptr;
    if (GetLogFont().GetSafeHandle())
        hOldFont = SelectObject(m_hBackDC, static_cast<HFONT>(GetLogFont().GetSafeHandle()));

    RECT rcSample = {0, 0, 0, 0};
    DrawTextA(m_hBackDC, kLineSample, -1, &rcSample, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    m_nLineHeight = rcSample.bottom - rcSample.top;
    if (m_nLineHeight <= 0) m_nLineHeight = 15;

    int firstRow = ::GetScrollPos(hWnd, SB_VERT);
    if (firstRow > ROWS - 1) firstRow = ROWS - 1;
    int firstCol = ::GetScrollPos(hWnd, SB_HORZ);
    if (firstCol > COLUMNS - 1) firstCol = COLUMNS - 1;

    FillRect(m_hBackDC, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (m_hLogoDC && m_hLogoBitmap)
    {
        BitBlt(m_hBackDC, (rc.right - 160) / 2, (rc.bottom - 82) / 2, 160, 82, m_hLogoDC, 0, 0, SRCCOPY);
    }

    SIZE digits = {0, 0};
    GetTextExtentPoint32A(m_hBackDC, kDigits80, 80, &digits);
    int cell = digits.cx / 80;
    if (cell <= 0) cell = 8;
    int x0 = rc.left - firstCol * kHScrollStepPx;

    int rows = (rc.bottom - rc.top) / m_nLineHeight + 1;
    if (firstRow + rows > ROWS) rows = ROWS - firstRow;
    SetBkMode(m_hBackDC, TRANSPARENT);
    int y = rc.top;
    int current = m_pBuffer->GetCurrentRow();
    for (int i = 0; i < rows; ++i)
    {
        int r = firstRow + i;
        const char* line = m_pBuffer->GetBufferLine(r);
        if (!line) break;
        if (m_pBuffer->IsLineColorDifferent(r) || r == current)
        {
            for (int c = 0; c < COLUMNS; ++c)
            {
                int x = x0 + c * cell;
                if (x + cell < rc.left) continue;
                if (x > rc.right) break;
                SetTextColor(m_hBackDC, m_pBuffer->GetTextColor(r, c));
                if (!m_pBuffer->IsBkgndColorWhite(r, c))
                {
                    SetBkMode(m_hBackDC, OPAQUE);
                    SetBkColor(m_hBackDC, m_pBuffer->GetBkgndColor(r, c));
                }
                else
                {
                    SetBkMode(m_hBackDC, TRANSPARENT);
                }
                TextOutA(m_hBackDC, x, y, line + c, 1);
            }
            SetBkMode(m_hBackDC, TRANSPARENT);
        }
        else
        {
            SetTextColor(m_hBackDC, m_pBuffer->GetTextColor(r, 0));
            TextOutA(m_hBackDC, x0, y, line, COLUMNS);
        }
        y += m_nLineHeight;
    }
    if (hOldFont) SelectObject(m_hBackDC, hOldFont);
    BitBlt(hdc, 0, 0, rc.right - rc.left, rc.bottom - rc.top, m_hBackDC, 0, 0, SRCCOPY);
    return 1;
}

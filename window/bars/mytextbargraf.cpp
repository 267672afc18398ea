#include "window/bars/mybar.h"

#include <cstdlib>
#include <initializer_list>

namespace {
inline HWND H(void* h) { return static_cast<HWND>(h); }

// The half width of the bar stands for 123 raw units; 0.3 % is 49 units and
// 0.5 % is 82 units from the centre (units of 1/16384 of full scale).
const int kHalfUnits = 123;
const int kUnits03 = 49;
const int kUnits05 = 82;

void VerticalLine(HDC dc, int x, int top, int bottom)
{
    ::MoveToEx(dc, x, top, nullptr);
    ::LineTo(dc, x, bottom);
}
}  // namespace

CMyResidentBrush CMyTextBargraf::m_hBackground(BS_HATCHED, 0xFF0000, HS_BDIAGONAL);
CMyResidentBrush CMyTextBargraf::m_hGreen(BS_SOLID, 0x00AA00, 0);
CMyResidentBrush CMyTextBargraf::m_hYellow(BS_SOLID, 0x00BEBE, 0);
CMyResidentBrush CMyTextBargraf::m_hRed(BS_SOLID, 0x0000AA, 0);
CMyResidentFont CMyTextBargraf::m_hFont(12, "Arial", 400, 0, 0, 0);

CMyTextBargraf::CMyTextBargraf()
    : CMyControlWindow("_My_Text_Bargraf"), m_nLabelHeight(-1), m_nNominalValue(0), m_nMeasureValue(0)
{}

CMyTextBargraf::~CMyTextBargraf()
{
    // A window still open holds its references (OnDestroy will not run for
    // a detached object).
    if (m_hWnd)
    {
        m_hBackground.ReleaseReference();
        m_hGreen.ReleaseReference();
        m_hYellow.ReleaseReference();
        m_hRed.ReleaseReference();
        m_hFont.ReleaseReference();
    }
}

int CMyTextBargraf::SetNominalValue(int nValue)
{
    m_nNominalValue = nValue;
    return nValue;
}

int CMyTextBargraf::SetMeasureValue(int nValue)
{
    m_nMeasureValue = nValue;
    return nValue;
}

int CMyTextBargraf::GetDrift(int* pBelow)
{
    if (!m_hWnd) return 0;
    long long d = static_cast<long long>(m_nNominalValue) - m_nMeasureValue;
    if (d < 0) d = -d;
    if (pBelow) *pBelow = m_nMeasureValue < m_nNominalValue ? 1 : 0;
    return static_cast<int>(d * 10000 / 16384);
}

int CMyTextBargraf::OnCreate(tagCREATESTRUCTA* pCreate)
{
    m_hBackground.AddReference();
    m_hGreen.AddReference();
    m_hYellow.AddReference();
    m_hRed.AddReference();
    m_hFont.AddReference();
    return CMyControlWindow::OnCreate(pCreate);
}

int CMyTextBargraf::OnDestroy()
{
    m_hBackground.ReleaseReference();
    m_hGreen.ReleaseReference();
    m_hYellow.ReleaseReference();
    m_hRed.ReleaseReference();
    m_hFont.ReleaseReference();
    return CMyControlWindow::OnDestroy();
}

int CMyTextBargraf::OnEraseBkgnd(void* hDC)
{
    if (!hDC || !m_hWnd) return 1;
    HDC dc = static_cast<HDC>(hDC);
    RECT rc;
    ::GetClientRect(H(m_hWnd), &rc);
    const int w = rc.right, h = rc.bottom, half = w / 2;
    const int left05 = half * (kHalfUnits - kUnits05) / kHalfUnits;  // half·41/123
    const int left03 = half * (kHalfUnits - kUnits03) / kHalfUnits;  // half·74/123
    const int right03 = half + half * kUnits03 / kHalfUnits;
    const int right05 = half + half * kUnits05 / kHalfUnits;

    struct Zone
    {
        int from, to;
        CMyResidentBrush* brush;
    } zones[] = {{0, left05, &m_hRed},
                 {left05, left03, &m_hYellow},
                 {left03, right03, &m_hGreen},
                 {right03, right05, &m_hYellow},
                 {right05, w, &m_hRed}};
    for (const Zone& z : zones)
    {
        RECT r = {z.from, 0, z.to, h};
        if (z.brush->GetSafeHandle()) ::FillRect(dc, &r, static_cast<HBRUSH>(z.brush->GetSafeHandle()));
    }

    HPEN solid = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HPEN dotted = ::CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = ::SelectObject(dc, solid);
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, 0, 0, w, h);
    VerticalLine(dc, half, 0, h);
    ::SelectObject(dc, dotted);
    for (int x : {left05, left03, right03, right05}) VerticalLine(dc, x, 0, h);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(solid);
    ::DeleteObject(dotted);

    HGDIOBJ oldFont = m_hFont.GetSafeHandle() ? ::SelectObject(dc, m_hFont.GetSafeHandle()) : nullptr;
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, "0.5% ", 5, &size);
    m_nLabelHeight = size.cy;
    ::SetTextColor(dc, RGB(255, 255, 255));
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    struct Label
    {
        int x;
        const char* text;
    } labels[] = {{left05, "0.5%"}, {left03, "0.3%"}, {half, "0.0%"}, {right03, "0.3%"}, {right05, "0.5%"}};
    for (const Label& l : labels) ::TextOutA(dc, l.x + 3, h - m_nLabelHeight, l.text, 4);
    ::SetBkMode(dc, oldMode);
    if (oldFont) ::SelectObject(dc, oldFont);
    return 1;
}

int CMyTextBargraf::OnPaint(void* hDC)
{
    if (!hDC || !m_hWnd) return 1;
    HDC dc = static_cast<HDC>(hDC);
    RECT rc;
    ::GetClientRect(H(m_hWnd), &rc);
    const int half = rc.right / 2;
    long long d = static_cast<long long>(m_nMeasureValue) - m_nNominalValue;
    long long len = half * (d < 0 ? -d : d) / kHalfUnits;
    if (len > 0x3FFFFFFF) len = 0x3FFFFFFF;
    RECT bar;
    bar.top = 1;
    bar.bottom = rc.bottom - m_nLabelHeight;
    if (d > 0)
    {
        bar.left = half;
        bar.right = static_cast<int>(half + len);
    }
    else
    {
        bar.left = static_cast<int>(half - len);
        bar.right = half;
    }
    HGDIOBJ oldBrush = m_hBackground.GetSafeHandle() ? ::SelectObject(dc, m_hBackground.GetSafeHandle()) : nullptr;
    ::Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
    if (oldBrush) ::SelectObject(dc, oldBrush);
    return 1;
}

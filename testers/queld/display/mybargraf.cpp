#include "testers/queld/display/mybargraf.h"

#include "testers/queld/display/display_paint.h"

namespace {

inline HWND H(void* h) { return static_cast<HWND>(h); }

}  // namespace

CMyBargraf::CMyBargraf()
    : CMyControlWindow("_My_Bargraf_"), m_nState(0), m_nLastState(0), m_nHeight(QUELD_BAR_DEFAULT_SEGMENTS)
{}

CMyBargraf::~CMyBargraf() {}

void CMyBargraf::SetHeight(int nHeight)
{
    m_nHeight = static_cast<unsigned char>(QueldBarSegmentsFor(nHeight, m_nHeight));
}

int CMyBargraf::Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int nIcon,
                       unsigned int nSmallIcon, tagRECT* pRect)
{
    if (!CMyControlWindow::Create(pText, nStyle, hParent, nId, nIcon, nSmallIcon, pRect) ||
        !QueldCreateSegments(m_aSegment, m_nHeight, m_hWnd, [](int i, int W, int Hgt, int n) {
            return _QUELD_SEGMENT_PLACE{QueldBarSegmentRect(i, W, Hgt, n), static_cast<unsigned int>(i + 1)};
        }))
        return 0;
    // The window procedure keeps the creation text to itself: set it.
    for (int i = 0; i < m_nHeight; ++i) m_aSegment[i].SetLit((m_nLastState >> i) & 1);
    return 1;
}

int CMyBargraf::OnCommand(unsigned int, long)
{
    GetBargrafState();
    return 0;
}

int CMyBargraf::GetBargrafState()
{
    m_nState = 0;
    for (int i = 0; i < m_nHeight; ++i)
        if (m_aSegment[i].IsLit()) m_nState |= 1ul << i;
    if (!m_hWnd || !m_hParentWnd) return 0;
    ::SendMessageA(H(m_hParentWnd), WM_COMMAND, m_nControlId & 0xFFFF, static_cast<LPARAM>(m_nState));
    return 1;
}

int CMyBargraf::OnPaint(void* hDC)
{
    if (!hDC || !m_hWnd) return 0;
    int W, Hgt;
    QueldClientSize(H(m_hWnd), &W, &Hgt);
    QueldFrame(static_cast<HDC>(hDC), W, Hgt);
    return 0;
}

int CMyBargraf::OnEraseBkgnd(void* hDC)
{
    OnPaint(hDC);
    return 1;
}

#include "window/controls/mycontrolwindow.h"

namespace {
inline HWND H(void* h) { return static_cast<HWND>(h); }
}  // namespace

CMyResidentBrush CMyColoredText::m_hBrush(BS_SOLID, ::GetSysColor(COLOR_BTNFACE), 0);
CMyResidentFont CMyColoredText::m_hBoldFont(18, "Arial", 700, 0, 0, 0);
CMyResidentFont CMyColoredText::m_hFont(14, "MS Sans Serif", 400, 0, 0, 0);

CMyColoredText::CMyColoredText() : CMyControlWindow("_My_Colored_Text_"), m_sText(128)
{
    m_Param = _MY_COLORED_TEXT_STRUCT();
}

CMyColoredText::~CMyColoredText()
{
    // A window still open holds its references; OnDestroy will not run for
    // it once the object is detached.
    if (m_hWnd)
    {
        m_hBrush.ReleaseReference();
        m_hBoldFont.ReleaseReference();
        m_hFont.ReleaseReference();
    }
}

int CMyColoredText::Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int nIcon,
                           unsigned int nSmallIcon, tagRECT* pRect)
{
    if (!CMyControlWindow::Create(pText, nStyle, hParent, nId, nIcon, nSmallIcon, pRect)) return 0;
    if (pText) ::SetWindowTextA(H(m_hWnd), pText);
    return 1;
}

int CMyColoredText::AfterCreate()
{
    m_hBrush.AddReference();
    m_hBoldFont.AddReference();
    m_hFont.AddReference();
    return 1;
}

int CMyColoredText::OnDestroy()
{
    m_hBrush.ReleaseReference();
    m_hBoldFont.ReleaseReference();
    m_hFont.ReleaseReference();
    return CMyControlWindow::OnDestroy();
}

int CMyColoredText::OnEraseBkgnd(void* hDC)
{
    RECT rc;
    if (hDC && m_hWnd && m_hBrush.GetSafeHandle())
    {
        ::GetClientRect(H(m_hWnd), &rc);
        ::FillRect(static_cast<HDC>(hDC), &rc, static_cast<HBRUSH>(m_hBrush.GetSafeHandle()));
    }
    return 1;
}

int CMyColoredText::OnPaint(void* hDC)
{
    if (!hDC) return 1;
    HDC dc = static_cast<HDC>(hDC);
    int length = ::GetWindowTextLengthA(H(m_hWnd));
    if (!m_sText.InitBuffer(length)) return 1;
    ::GetWindowTextA(H(m_hWnd), m_sText.GetString(), m_sText.GetBufferSize());

    // Black, not bold, the default font, unless the parent says otherwise.
    m_Param = _MY_COLORED_TEXT_STRUCT();
    if (m_hParentWnd)
        ::SendMessageA(H(m_hParentWnd), WM_MY_COLORED_TEXT, m_nControlId, reinterpret_cast<LPARAM>(&m_Param));

    ::SetTextColor(dc, RGB(m_Param.m_nRed, m_Param.m_nGreen, m_Param.m_nBlue));
    void* font =
        m_Param.m_hFont ? m_Param.m_hFont : (m_Param.m_bBold ? m_hBoldFont.GetSafeHandle() : m_hFont.GetSafeHandle());
    HGDIOBJ old = font ? ::SelectObject(dc, static_cast<HGDIOBJ>(font)) : nullptr;
    ::SetBkMode(dc, TRANSPARENT);
    RECT rc;
    ::GetClientRect(H(m_hWnd), &rc);
    ::DrawTextA(dc, m_sText.GetString(), -1, &rc,
                StyleConvert(static_cast<unsigned long>(::GetWindowLongA(H(m_hWnd), GWL_STYLE))));
    if (old) ::SelectObject(dc, old);
    return 1;
}

unsigned int CMyColoredText::StyleConvert(unsigned long nStyle)
{
    unsigned int format = DT_LEFT | DT_TOP;
    if (nStyle & MCTS_RIGHT) format |= DT_RIGHT;
    if (nStyle & MCTS_SINGLELINE) format |= DT_SINGLELINE;
    if (nStyle & MCTS_BOTTOM) format |= DT_SINGLELINE | DT_BOTTOM;
    if (nStyle & MCTS_CENTER) format |= DT_CENTER;
    if (nStyle & MCTS_VCENTER) format |= DT_SINGLELINE | DT_VCENTER;
    if (nStyle & MCTS_WORDBREAK) format |= DT_WORDBREAK;
    return format;
}

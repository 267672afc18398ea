// CMyEditHex: a subclassed system "EDIT" for a row of bytes written as pairs
// of hexadecimal digits separated by single spaces.  Typing, deleting, the
// caret keys and clipboard edits are filtered so that the text keeps that
// shape, and the text never holds more pairs than the limit allows (a caller
// may read it into a buffer sized by the limit).
#include "window/controls/mycontrolwindow.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <cwctype>

namespace {
inline HWND H(void* h) { return static_cast<HWND>(h); }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
}  // namespace

int CMyEditHex::m_nReferenceCount = 0;
void* CMyEditHex::m_pOldWindowProc = nullptr;
CMyResidentFont CMyEditHex::m_hFont(16, "Comic Sans MS", 400, 0, 0, 0);

CMyEditHex::CMyEditHex() : CMyControlWindow("EDIT", reinterpret_cast<void*>(&CMyEditHex::EditHexWindowProc)) {}

CMyEditHex::~CMyEditHex()
{
    // A window still open is detached by the base destructor, so its
    // WM_DESTROY will not reach OnDestroy: do the bookkeeping here.
    if (m_hWnd) Leave();
}

void CMyEditHex::Leave()
{
    if (--m_nReferenceCount <= 0)
    {
        m_nReferenceCount = 0;
        if (m_pOldWindowProc && m_hWnd)
            ::SetWindowLongPtrA(H(m_hWnd), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pOldWindowProc));
        m_pOldWindowProc = nullptr;
    }
    m_hFont.ReleaseReference();
}

int CMyEditHex::CreateMyEditHex(void* hParent, const char* pText, unsigned long nStyle, tagRECT* pRect)
{
    HINSTANCE instance =
        hParent ? reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(H(hParent), GWLP_HINSTANCE)) : nullptr;
    if (!instance || !pText) return 0;
    m_hParentWnd = hParent;
    // The window's extended creation step with the class "EDIT" (it also sets
    // the text and reads the rectangle back); the edit's own procedure does
    // not look at the user data, which binds the object for the subclass.
    if (!CreateMyWindowEx(instance, pText, nStyle, 0, pRect, nullptr)) return 0;
    ::SetWindowLongPtrA(H(m_hWnd), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return 1;
}

int CMyEditHex::Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int /*nIcon*/,
                       unsigned int /*nSmallIcon*/, tagRECT* pRect)
{
    if (!CreateMyEditHex(hParent, pText, nStyle, pRect)) return 0;
    ++m_nReferenceCount;
    m_hFont.AddReference();
    m_nControlId = nId;
    m_bEnabled = (nStyle & WS_DISABLED) ? 0 : 1;
    LONG_PTR old = ::SetWindowLongPtrA(H(m_hWnd), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditHexWindowProc));
    if (!m_pOldWindowProc) m_pOldWindowProc = reinterpret_cast<void*>(old);
    // The handlers that pass their message on find the edit's own procedure here.
    m_pOldWndProc = reinterpret_cast<void*>(old);
    if (m_hFont.GetSafeHandle())
        ::SendMessageA(H(m_hWnd), WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont.GetSafeHandle()), TRUE);
    SetLimit(MAX_PAIRS);
    return 1;
}

LRESULT CMyEditHex::PassToEdit(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC proc = reinterpret_cast<WNDPROC>(m_pOldWndProc ? m_pOldWndProc : m_pOldWindowProc);
    if (!proc) return ::DefWindowProcA(H(m_hWnd), nMsg, wParam, lParam);
    return ::CallWindowProcA(proc, H(m_hWnd), nMsg, wParam, lParam);
}

LRESULT CALLBACK CMyEditHex::EditHexWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CMyEditHex* self = reinterpret_cast<CMyEditHex*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!self)
    {
        if (!m_pOldWindowProc) return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
        return ::CallWindowProcA(reinterpret_cast<WNDPROC>(m_pOldWindowProc), hWnd, nMsg, wParam, lParam);
    }
    switch (nMsg)
    {
        case WM_DESTROY: return self->OnDestroy();
        case WM_NCDESTROY:
        {
            WNDPROC proc = reinterpret_cast<WNDPROC>(self->m_pOldWndProc ? self->m_pOldWndProc : m_pOldWindowProc);
            ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
            if (self->m_hWnd == hWnd) self->m_hWnd = nullptr;
            return proc ? ::CallWindowProcA(proc, hWnd, nMsg, wParam, lParam)
                        : ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
        }
        case WM_ENABLE: return self->OnEnable(static_cast<int>(wParam));
        case WM_KEYDOWN: return self->OnKeyDown(wParam, static_cast<unsigned long>(lParam));
        case WM_KEYUP: return self->OnKeyUp(wParam, static_cast<unsigned long>(lParam));
        case WM_CHAR: return self->OnChar(static_cast<char>(wParam & 0xFF), static_cast<unsigned long>(lParam));
        case WM_RBUTTONDOWN: return self->OnRButtonDown(wParam, LOWORD(lParam), HIWORD(lParam));
        case WM_RBUTTONUP: return self->OnRButtonUp(wParam, LOWORD(lParam), HIWORD(lParam));
        case WM_CUT:
        case WM_PASTE:
        case WM_UNDO:
            self->PassToEdit(nMsg, wParam, lParam);
            self->OnCutUndoPaste();
            return 1;
        default: return self->PassToEdit(nMsg, wParam, lParam);
    }
}

int CMyEditHex::OnDestroy()
{
    Leave();
    return CMyControlWindow::OnDestroy();
}

int CMyEditHex::OnPaint(void* hDC)
{
    if (!hDC || !m_hWnd) return 1;
    RECT rc;
    ::GetClientRect(H(m_hWnd), &rc);
    HBRUSH brush = ::CreateSolidBrush(0xFFFF96);
    if (brush)
    {
        ::FrameRect(static_cast<HDC>(hDC), &rc, brush);
        ::DeleteObject(brush);
    }
    return 1;
}

int CMyEditHex::SendChange() { return SendParentCommand(EN_CHANGE); }

int CMyEditHex::SetLimit(unsigned int n)
{
    if (!m_hWnd || n == 0 || n > MAX_PAIRS) return 0;
    ::SendMessageA(H(m_hWnd), EM_LIMITTEXT, 3 * n - 1, 0);
    return 1;
}

void CMyEditHex::ReadText(CDynString& into)
{
    int length = ::GetWindowTextLengthA(H(m_hWnd));
    if (!into.InitBuffer(length)) return;
    ::GetWindowTextA(H(m_hWnd), into.GetString(), into.GetBufferSize());
}

int CMyEditHex::GetNumberCount()
{
    if (!m_hWnd) return 0;
    ReadText(m_sText);
    const char* text = m_sText.GetString();
    if (!text || !*text) return 0;
    int count = 1;
    for (; *text; ++text)
        if (*text == ' ') ++count;
    return count;
}

int CMyEditHex::GetNumber(unsigned int i)
{
    if (i >= static_cast<unsigned int>(GetNumberCount())) return 0;
    const char* text = m_sText.GetString();
    for (unsigned int k = 0; k < i; ++k)
    {
        text = std::strchr(text, ' ');
        if (!text) return 0;
        ++text;
    }
    char pair[3] = {0, 0, 0};
    for (int k = 0; k < 2 && text[k] && text[k] != ' '; ++k) pair[k] = text[k];
    return static_cast<int>(std::strtol(pair, nullptr, 16));
}

const char* CMyEditHex::GetNumberAsText(wchar_t nSeparator)
{
    if (!m_hWnd) return nullptr;
    ReadText(m_sText);
    char* text = m_sText.GetString();
    if (!text) return nullptr;
    if (nSeparator == L' ') return text;
    const bool remove = nSeparator == 0 || std::iswalnum(static_cast<wint_t>(nSeparator));
    char* out = text;
    for (const char* in = text; *in; ++in)
    {
        if (*in != ' ')
            *out++ = *in;
        else if (!remove)
            *out++ = static_cast<char>(nSeparator);
    }
    *out = '\0';
    return text;
}

int CMyEditHex::OnChar(char c, unsigned long lParam)
{
    DWORD start = 0, end = 0;
    PassToEdit(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    LRESULT result;
    if (IsHexDigit(c))
    {
        if (end % 3 == 2) PassToEdit(WM_CHAR, ' ', static_cast<LPARAM>(lParam));
        result = PassToEdit(WM_CHAR, static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c))),
                            static_cast<LPARAM>(lParam));
    }
    else if (c == 3 || c == 8 || c == 22)
    {
        result = PassToEdit(WM_CHAR, static_cast<unsigned char>(c), static_cast<LPARAM>(lParam));
    }
    else
    {
        return 1;
    }
    Reformate();
    SendChange();
    return static_cast<int>(result);
}

int CMyEditHex::OnKeyDown(unsigned long nKey, unsigned long lParam)
{
    DWORD start = 0, end = 0;
    PassToEdit(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    auto pass = [&] { PassToEdit(WM_KEYDOWN, nKey, static_cast<LPARAM>(lParam)); };
    // The position that moved with a selection: its start, else its end.
    auto moved = [&] {
        DWORD s = 0, e = 0;
        PassToEdit(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
        return s != start ? s : e;
    };
    switch (nKey)
    {
        case VK_LEFT:
        case VK_UP:
            pass();
            if (!selection)
            {
                if (start > 1 && start % 3 == 1) pass();
            }
            else
            {
                DWORD pos = moved();
                if (pos > 1 && pos % 3 == 0) pass();
            }
            break;
        case VK_RIGHT:
        case VK_DOWN:
            pass();
            if (!selection)
            {
                if (end % 3 == 2) pass();
            }
            else
            {
                DWORD pos = moved();
                if (pos % 3 == 0) pass();
            }
            break;
        case VK_DELETE:
            if (!selection && end % 3 == 2) pass();
            pass();
            Reformate();
            break;
        default: return 1;  // Home, End, Page Up and Down, Insert: no effect in a hex edit
    }
    SendChange();
    return 1;
}

int CMyEditHex::OnCutUndoPaste()
{
    Reformate();
    return SendChange();
}

int CMyEditHex::Reformate()
{
    if (!m_hWnd) return 0;
    ReadText(m_sText);
    const char* text = m_sText.GetString();
    if (!text) return 0;
    int n = m_sText.GetLength();
    if (!m_sFormatted.InitBuffer(2 * n + 1)) return 0;
    DWORD start = 0, caret = 0;
    PassToEdit(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&caret));

    // WM_SETTEXT ignores the edit's limit: keep at most the pairs it allows.
    unsigned long limit = static_cast<unsigned long>(PassToEdit(EM_GETLIMITTEXT, 0, 0));
    unsigned long maxDigits = 2 * ((limit + 1) / 3);
    char* out = m_sFormatted.GetString();
    int i = 0;
    unsigned long digits = 0;
    for (const char* in = text; *in && digits < maxDigits; ++in)
    {
        if (!IsHexDigit(*in)) continue;
        if (i > 0 && i % 3 == 2) out[i++] = ' ';
        out[i++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*in)));
        ++digits;
    }
    out[i] = '\0';
    PassToEdit(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(out));

    DWORD pos = caret;
    if (pos % 3 == 0 && pos > 0) --pos;
    PassToEdit(EM_SETSEL, pos, pos);
    return 1;
}

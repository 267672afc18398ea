#include "window/mydialog/mydialog.h"

#include <windowsx.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "window/app/buttonskin.h"
#include "window/app/myapplication.h"

namespace {
inline HWND H(void* h) { return static_cast<HWND>(h); }

HINSTANCE ApplicationInstance()
{
    CMyApplication* app = CMyWindowObject::GetSaveApplication();
    return static_cast<HINSTANCE>(app ? app->GetSaveInstance() : nullptr);
}

HINSTANCE InstanceOfWindow(void* hWnd)
{
    if (!hWnd) return nullptr;
    return reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(H(hWnd), GWLP_HINSTANCE));
}

// The item nId of the dialog hDlg; null without a dialog or without the item.
HWND ItemOf(void* hDlg, unsigned int nId) { return hDlg ? ::GetDlgItem(H(hDlg), static_cast<int>(nId)) : nullptr; }

// The module an item's image comes from: the one named, else the program's.
HINSTANCE ImageModule(void* hInstance) { return hInstance ? static_cast<HINSTANCE>(hInstance) : ApplicationInstance(); }

// Icon nIcon of the module from for an existing item; null when the item or
// the module is missing or the icon does not load.
HICON LoadItemIcon(HWND item, HINSTANCE from, unsigned int nIcon)
{
    if (!item || !from) return nullptr;
    return ::LoadIconA(from, MAKEINTRESOURCEA(nIcon));
}

// The same for bitmap nBitmap; the caller owns the bitmap.
HBITMAP LoadItemBitmap(HWND item, HINSTANCE from, unsigned int nBitmap)
{
    if (!item || !from) return nullptr;
    return ::LoadBitmapA(from, MAKEINTRESOURCEA(nBitmap));
}
}  // namespace

// ---------------------------------------------------------------------------
// Construction

CMyDialog::CMyDialog(unsigned int nTemplate) : CMyWindow(nTemplate, reinterpret_cast<void*>(&CMyDialog::DialogProc))
{
    m_pBitmaps = nullptr;
    m_nBitmaps = 0;
    Init();
}

CMyDialog::CMyDialog(unsigned int nTemplate, DLGPROC pDlgProc)
    : CMyWindow(nTemplate, reinterpret_cast<void*>(pDlgProc ? pDlgProc : &CMyDialog::DialogProc))
{
    m_pBitmaps = nullptr;
    m_nBitmaps = 0;
    Init();
}

CMyDialog::CMyDialog(unsigned int nTemplate, DLGPROC pDlgProc, void* hOwner)
    : CMyWindow(nTemplate, reinterpret_cast<void*>(pDlgProc ? pDlgProc : &CMyDialog::DialogProc), hOwner)
{
    m_pBitmaps = nullptr;
    m_nBitmaps = 0;
    Init();
}

CMyDialog::~CMyDialog()
{
    DetachAndDestroy();
    FreeBitmaps();
    std::free(m_pTitle);
    m_pTitle = nullptr;
}

void CMyDialog::Init()
{
    m_nFlags = 0;
    m_pTitle = nullptr;
}

// ---------------------------------------------------------------------------
// Window operations with dialog defaults

int CMyDialog::DefaultOf(unsigned int nMsg, WPARAM wParam, LPARAM lParam)
{
    return static_cast<int>(::DefWindowProcA(H(m_hWnd), nMsg, wParam, lParam));
}

int CMyDialog::Create(const char* pTitle, unsigned long /*nStyle*/, void* hOwner, unsigned int nMenu,
                      unsigned int nIcon, unsigned int nSmallIcon, tagRECT* /*pRect*/)
{
    if (m_bCreated)
    {
        OutputDebugStringA("Okno dialogu je jiz vytvoreno\n");
        return 1;
    }
    if (!pTitle)
    {
        OutputDebugStringA("Titulek dialogoveho okna je NULL, okno nebude vytvoreno\n");
        return 0;
    }
    size_t n = std::strlen(pTitle);
    char* copy = static_cast<char*>(std::malloc(n + 2));
    if (!copy)
    {
        OutputDebugStringA("Nepodarilo se inicializovat pamet pro titulek dialogoveho okna\n");
        return 0;
    }
    std::memcpy(copy, pTitle, n + 1);
    std::free(m_pTitle);
    m_pTitle = copy;
    m_hParentWnd = hOwner;
    m_nMenu = nMenu;
    m_nIcon = nIcon;
    m_nSmallIcon = nSmallIcon;
    return 1;
}

int CMyDialog::Show(int nCmdShow)
{
    if (nCmdShow == -1) return ShowModalDialog();
    return ShowModelessDialog(nCmdShow);
}

int CMyDialog::OnChar(char, unsigned long) { return 0; }
int CMyDialog::OnClose() { return EndDialog(2); }
int CMyDialog::OnCommand(unsigned int, long) { return 0; }
int CMyDialog::OnCreate(tagCREATESTRUCTA*) { return 0; }
int CMyDialog::OnDestroy() { return 0; }
int CMyDialog::OnEraseBkgnd(void*) { return 0; }
int CMyDialog::OnHelp(tagHELPINFO*) { return 0; }
int CMyDialog::OnNCActivate(int) { return 0; }
int CMyDialog::OnNotify(unsigned int, long) { return 0; }
int CMyDialog::OnSetCursor(void*, unsigned short, unsigned short) { return 0; }
int CMyDialog::OnSize(unsigned long, unsigned short, unsigned short) { return 0; }
int CMyDialog::OnOtherMessage(unsigned int, unsigned int, long) { return 0; }
int CMyDialog::OnNCCreate(tagCREATESTRUCTA*) { return 1; }

int CMyDialog::OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar)
{
    return DefaultOf(WM_HSCROLL, MAKEWPARAM(nCode, nPos), reinterpret_cast<LPARAM>(hScrollBar));
}
int CMyDialog::OnLButtonDown(unsigned long nFlags, int x, int y)
{
    if (!m_hWnd) return 0;
    return DefaultOf(WM_LBUTTONDOWN, nFlags, MAKELPARAM(x, y));
}
int CMyDialog::OnLButtonUp(unsigned long nFlags, int x, int y)
{
    if (!m_hWnd) return 0;
    return DefaultOf(WM_LBUTTONUP, nFlags, MAKELPARAM(x, y));
}
int CMyDialog::OnMouseMove(unsigned long nFlags, int x, int y)
{
    return DefaultOf(WM_MOUSEMOVE, nFlags, MAKELPARAM(x, y));
}
int CMyDialog::OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y)
{
    return DefaultOf(WM_MOUSEWHEEL, MAKEWPARAM(nKeys, nDelta), MAKELPARAM(x, y));
}
int CMyDialog::OnMove(int x, int y) { return DefaultOf(WM_MOVE, 0, MAKELPARAM(x, y)); }
int CMyDialog::OnNCPaint(void* hRgn) { return DefaultOf(WM_NCPAINT, reinterpret_cast<WPARAM>(hRgn), 0); }
int CMyDialog::OnPaint(void* hDC) { return DefaultOf(WM_PAINT, reinterpret_cast<WPARAM>(hDC), 0); }
int CMyDialog::OnSetText(const char* pText) { return DefaultOf(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pText)); }
int CMyDialog::OnSizing(unsigned int nEdge, long lParam) { return DefaultOf(WM_SIZING, nEdge, lParam); }
int CMyDialog::OnSysCommand(unsigned long nCmd, int x, int y)
{
    return DefaultOf(WM_SYSCOMMAND, nCmd, MAKELPARAM(x, y));
}
int CMyDialog::OnTimer(unsigned int nId, void* pTimerProc)
{
    return DefaultOf(WM_TIMER, nId, reinterpret_cast<LPARAM>(pTimerProc));
}
int CMyDialog::OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar)
{
    return DefaultOf(WM_VSCROLL, MAKEWPARAM(nCode, nPos), reinterpret_cast<LPARAM>(hScrollBar));
}

// ---------------------------------------------------------------------------
// The dialog's own operations

int CMyDialog::ShowModalDialog()
{
    if (!m_pWndProc)
    {
        OutputDebugStringA("DLGPROC je NULL\n");
        return -1;
    }
    HINSTANCE instance = ApplicationInstance();
    if (!instance)
    {
        if (!m_hParentWnd)
        {
            OutputDebugStringA("Nepodarilo se ziskat HINSTANCE\n");
            return -2;
        }
        instance = InstanceOfWindow(m_hParentWnd);
        if (!instance)
        {
            OutputDebugStringA("Nepodarilo se ziskat HINSTANCE z handlu rodicovskeho okna\n");
            return -3;
        }
    }
    if (m_nFlags & (DIALOG_MODELESS | DIALOG_SHOWN))
    {
        OutputDebugStringA("Dialogove okno je jiz zobrazeno nebo je vytvorene jako nemodalni\n");
        return 0;
    }
    if (!m_hParentWnd)
        OutputDebugStringA("Handle rodicovskeho okna dialogu je NULL, okno nebude mit predka => zaznam na liste\n");
    return RunModal(instance);
}

int CMyDialog::ShowModalFromModule(void* hModule)
{
    if (!m_pWndProc)
    {
        OutputDebugStringA("DLGPROC je NULL\n");
        return -1;
    }
    if (!hModule)
    {
        OutputDebugStringA("HINSTANCE je NULL\n");
        return -2;
    }
    return RunModal(static_cast<HINSTANCE>(hModule));
}

int CMyDialog::RunModal(HINSTANCE hInstance)
{
    m_nFlags |= DIALOG_MODAL_RUN | DIALOG_SHOWN;
    INT_PTR result = ::DialogBoxParamA(hInstance, MAKEINTRESOURCEA(m_nClassTemplate), H(m_hParentWnd),
                                       reinterpret_cast<DLGPROC>(m_pWndProc), reinterpret_cast<LPARAM>(this));
    if (result == 0)
        OutputDebugStringA("hParentWnd neni platny\n");
    else if (result == -1)
        OutputDebugStringA("Nepodarilo se vytvorit dialogove okno\n");
    m_nFlags &= ~(DIALOG_MODAL_RUN | DIALOG_SHOWN);
    return static_cast<int>(result);
}

int CMyDialog::ShowModelessDialog(int nCmdShow)
{
    if (!m_pWndProc) return -1;
    if (!m_hParentWnd) return -2;
    HINSTANCE ownerInstance = InstanceOfWindow(m_hParentWnd);
    if (!ApplicationInstance() || !ownerInstance) return -3;
    if (m_nFlags & DIALOG_MODAL_RUN) return 0;
    if (!m_hWnd)
    {
        HWND hWnd = ::CreateDialogParamA(ownerInstance, MAKEINTRESOURCEA(m_nClassTemplate), H(m_hParentWnd),
                                         reinterpret_cast<DLGPROC>(m_pWndProc), reinterpret_cast<LPARAM>(this));
        if (!hWnd) return -4;
        m_hWnd = hWnd;
    }
    if (!(m_nFlags & DIALOG_SHOWN))
    {
        ::ShowWindow(H(m_hWnd), nCmdShow);
        m_nFlags |= DIALOG_MODELESS | DIALOG_SHOWN;
    }
    return 1;
}

int CMyDialog::CloseModelessDialog()
{
    if (!m_hWnd) return -1;
    CMyWindowObject::DestroyWindow();
    m_hWnd = nullptr;
    m_nFlags &= ~(DIALOG_MODELESS | DIALOG_SHOWN);
    return 0;
}

int CMyDialog::OnExitSizeMove() { return DefaultOf(WM_EXITSIZEMOVE, 0, 0); }
int CMyDialog::OnInitDialog() { return 0; }
int CMyDialog::OnLButtonDblClk(unsigned long nFlags, int x, int y)
{
    return DefaultOf(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(x, y));
}
int CMyDialog::OnMoving(tagRECT* pRect, unsigned long nEdge)
{
    return DefaultOf(WM_MOVING, nEdge, reinterpret_cast<LPARAM>(pRect));
}
int CMyDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    return DefaultOf(WM_MY_COLORED_TEXT, nId, reinterpret_cast<LPARAM>(pParam));
}
int CMyDialog::OnNCLButtonDblClk(unsigned long nHitTest, int x, int y)
{
    return DefaultOf(WM_NCLBUTTONDBLCLK, nHitTest, MAKELPARAM(x, y));
}
int CMyDialog::OnNCLButtonDown(unsigned long, int, int) { return 0; }
int CMyDialog::OnNCLButtonUp(unsigned long, int, int) { return 0; }
int CMyDialog::OnQuit(int nExitCode) { return DefaultOf(WM_QUIT, static_cast<WPARAM>(nExitCode), 0); }

namespace {

// The message that asks a dialog's own thread to end it; its answer tells
// that the dialog procedure took it (a dialog with a procedure of its own
// does not, and is ended directly).
UINT EndMessage()
{
    static const UINT msg = ::RegisterWindowMessageA("Paneworks.EndDialog");
    return msg;
}
const LONG_PTR kEndTaken = 0x454E44;

// Ends a modal dialog in its own thread.  The wake-up of the modal loop is
// queued before the dialog is hidden and its owner enabled: whatever is
// posted to the thread once the dialog is seen gone comes behind it, and the
// loop returns before it takes that.
void EndInOwnThread(HWND h, int nResult)
{
    ::PostMessageA(h, WM_NULL, 0, 0);
    ::EndDialog(h, nResult);
}

}  // namespace

// ---------------------------------------------------------------------------
// The dialog procedure

INT_PTR CALLBACK CMyDialog::DialogProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CMyDialog* self;
    if (nMsg == WM_INITDIALOG)
        self = reinterpret_cast<CMyDialog*>(lParam);
    else
        self = reinterpret_cast<CMyDialog*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!self) return 0;

    if (nMsg == EndMessage() && nMsg)
    {
        EndInOwnThread(hWnd, static_cast<int>(wParam));
        ::SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, kEndTaken);
        return TRUE;
    }
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    switch (nMsg)
    {
        case WM_INITDIALOG:
            ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->SaveHandle(hWnd);
            return self->InitDialog();
        case WM_NCDESTROY:
            // The window is gone after this message: the object lets go of it,
            // and a modeless dialog may be shown again.
            ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
            if (self->m_hWnd == hWnd)
            {
                self->m_hWnd = nullptr;
                self->m_nFlags &= ~(DIALOG_MODELESS | DIALOG_SHOWN);
            }
            self->FreeBitmaps();
            return 0;
        case WM_CREATE: return self->OnCreate(reinterpret_cast<tagCREATESTRUCTA*>(lParam));
        case WM_DESTROY: return self->OnDestroy();
        case WM_MOVE: return self->OnMove(x, y);
        case WM_SIZE: return self->OnSize(wParam, LOWORD(lParam), HIWORD(lParam));
        case WM_SETTEXT: return self->OnSetText(reinterpret_cast<const char*>(lParam));
        case WM_PAINT: return self->Paint();
        case WM_CLOSE: return self->OnClose();
        case WM_QUIT: return self->OnQuit(static_cast<int>(wParam));
        case WM_ERASEBKGND: return self->OnEraseBkgnd(reinterpret_cast<void*>(wParam));
        case WM_NOTIFY: return self->OnNotify(wParam, lParam);
        case WM_HELP: return self->OnHelp(reinterpret_cast<tagHELPINFO*>(lParam));
        case WM_NCACTIVATE: return self->OnNCActivate(static_cast<int>(wParam));
        case WM_NCLBUTTONDOWN: return self->OnNCLButtonDown(wParam, x, y);
        case WM_NCLBUTTONUP: return self->OnNCLButtonUp(wParam, x, y);
        case WM_NCLBUTTONDBLCLK: return self->OnNCLButtonDblClk(wParam, x, y);
        case WM_CHAR: return self->OnChar(static_cast<char>(wParam & 0xFF), static_cast<unsigned long>(lParam));
        case WM_COMMAND: return self->OnCommand(wParam, lParam);
        case WM_TIMER: return self->OnTimer(wParam, reinterpret_cast<void*>(lParam));
        case WM_HSCROLL: return self->OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<void*>(lParam));
        case WM_VSCROLL: return self->OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<void*>(lParam));
        case WM_MOUSEMOVE: return self->OnMouseMove(wParam, x, y);
        case WM_LBUTTONDOWN: return self->OnLButtonDown(wParam, x, y);
        case WM_LBUTTONUP: return self->OnLButtonUp(wParam, x, y);
        case WM_LBUTTONDBLCLK: return self->OnLButtonDblClk(wParam, x, y);
        case WM_MOUSEWHEEL: return self->OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), x, y);
        case WM_SIZING: return self->OnSizing(wParam, lParam);
        case WM_MOVING: return self->OnMoving(reinterpret_cast<tagRECT*>(lParam), wParam);
        case WM_EXITSIZEMOVE: return self->OnExitSizeMove();
        case WM_MY_COLORED_TEXT:
            // The same number is DM_SETDEFID, which carries no record: that one
            // is the dialog manager's.
            if (!lParam) return self->OnOtherMessage(nMsg, wParam, lParam);
            return self->OnMyColoredTextGetTextParam(wParam, reinterpret_cast<_MY_COLORED_TEXT_STRUCT*>(lParam));
        default: return self->OnOtherMessage(nMsg, wParam, lParam);
    }
}

// ---------------------------------------------------------------------------
// Plain members

int CMyDialog::InitDialog()
{
    HINSTANCE instance = ApplicationInstance();
    if (instance && m_hWnd)
    {
        if (m_nIcon)
        {
            HICON icon = ::LoadIconA(instance, MAKEINTRESOURCEA(m_nIcon));
            if (icon) ::SendMessageA(H(m_hWnd), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        }
        if (m_nSmallIcon)
        {
            HICON icon = ::LoadIconA(instance, MAKEINTRESOURCEA(m_nSmallIcon));
            if (icon) ::SendMessageA(H(m_hWnd), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        }
        if (m_nMenu)
        {
            HMENU menu = ::LoadMenuA(instance, MAKEINTRESOURCEA(m_nMenu));
            if (menu) ::SetMenu(H(m_hWnd), menu);
        }
    }
    if (m_pTitle && m_hWnd) ::SetWindowTextA(H(m_hWnd), m_pTitle);
    return OnInitDialog();
}

int CMyDialog::EndDialog(int nResult)
{
    if (!m_hWnd) return 0;
    if (m_nFlags & DIALOG_MODELESS) return DestroyWindow();
    return EndDialog(m_hWnd, nResult);
}

int CMyDialog::EndDialog(void* hDlg, int nResult)
{
    HWND h = H(hDlg);
    if (!h || !::IsWindow(h)) return 0;
    if (::GetWindowThreadProcessId(h, nullptr) == ::GetCurrentThreadId())
    {
        EndInOwnThread(h, nResult);
        return 1;
    }
    DWORD_PTR taken = 0;
    if (::SendMessageTimeoutA(h, EndMessage(), static_cast<WPARAM>(nResult), 0, SMTO_NORMAL, INFINITE, &taken) &&
        static_cast<LONG_PTR>(taken) == kEndTaken)
        return 1;
    return ::EndDialog(h, nResult) ? 1 : 0;
}

int CMyDialog::DestroyWindow()
{
    if (!m_hWnd) return 0;
    if (m_nFlags & DIALOG_MODELESS) return CloseModelessDialog();
    if (m_nFlags & DIALOG_MODAL_RUN) return EndDialog(2);
    return 0;
}

void* CMyDialog::GetDlgItem(unsigned int nId) { return ItemOf(m_hWnd, nId); }

unsigned int CMyDialog::GetDlgItemInt(unsigned int nId, int* pTranslated, int bSigned)
{
    if (!m_hWnd) return 0;
    BOOL ok = FALSE;
    UINT value = ::GetDlgItemInt(H(m_hWnd), static_cast<int>(nId), &ok, bSigned);
    if (pTranslated) *pTranslated = ok;
    return value;
}

int CMyDialog::SetDlgItemInt(unsigned int nId, unsigned int nValue, int bSigned)
{
    if (!m_hWnd) return 0;
    return ::SetDlgItemInt(H(m_hWnd), static_cast<int>(nId), nValue, bSigned);
}

int CMyDialog::SetDlgItemTextA(unsigned int nId, const char* pText)
{
    if (!m_hWnd || !pText) return 0;
    return ::SetDlgItemTextA(H(m_hWnd), static_cast<int>(nId), pText);
}

int CMyDialog::GetDlgItemTextA(unsigned int nId, char* pText, int nMax)
{
    if (!m_hWnd || !pText) return 0;
    return static_cast<int>(::GetDlgItemTextA(H(m_hWnd), static_cast<int>(nId), pText, nMax));
}

int CMyDialog::IsDlgButtonChecked(unsigned int nId)
{
    if (!m_hWnd) return 0;
    return static_cast<int>(::IsDlgButtonChecked(H(m_hWnd), static_cast<int>(nId)));
}

int CMyDialog::CheckDlgButton(unsigned int nId, unsigned int nCheck)
{
    if (!m_hWnd) return 0;
    return ::CheckDlgButton(H(m_hWnd), static_cast<int>(nId), nCheck);
}

int CMyDialog::GetDialogItemTextLength(unsigned int nId)
{
    HWND item = ItemOf(m_hWnd, nId);
    return item ? ::GetWindowTextLengthA(item) : 0;
}

int CMyDialog::EnableDialogItem(unsigned int nId, int bEnable) { return EnableDialogItem(m_hWnd, nId, bEnable); }
int CMyDialog::ShowDialogItem(unsigned int nId, int bShow) { return ShowDialogItem(m_hWnd, nId, bShow); }
int CMyDialog::SetDialogItemFocus(unsigned int nId) { return SetDialogItemFocus(m_hWnd, nId); }

int CMyDialog::SetDialogItemIcon(unsigned int nId, unsigned int nIcon, void* hInstance)
{
    HWND item = ItemOf(m_hWnd, nId);
    HICON icon = LoadItemIcon(item, ImageModule(hInstance), nIcon);
    if (!icon) return 0;
    ::SendMessageA(item, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    return 1;
}

int CMyDialog::SetDlgItemIcon(unsigned int nId, unsigned int nIcon, void* hInstance)
{
    return SetDialogItemIcon(nId, nIcon, hInstance);
}

int CMyDialog::SetDialogItemBitmap(unsigned int nId, void* hBitmap)
{
    HWND item = ItemOf(m_hWnd, nId);
    if (!item) return 0;
    ::SendMessageA(item, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap));
    return 1;
}

int CMyDialog::SetDialogItemBitmap(unsigned int nId, unsigned int nBitmap, void* hInstance)
{
    HWND item = ItemOf(m_hWnd, nId);
    HBITMAP bitmap = LoadItemBitmap(item, ImageModule(hInstance), nBitmap);
    if (!bitmap) return 0;
    KeepBitmap(bitmap);
    ::SendMessageA(item, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    return 1;
}

int CMyDialog::SetDialogButtonIcon(unsigned int nId, unsigned int nIcon, void* hInstance)
{
    HWND item = ItemOf(m_hWnd, nId);
    HICON icon = LoadItemIcon(item, ImageModule(hInstance), nIcon);
    if (!icon) return 0;
    ::SendMessageA(item, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    return 1;
}

int CMyDialog::SetDialogButtonFocusedIcon(unsigned int nId, unsigned int nIcon, void* hInstance)
{
    HWND item = ItemOf(m_hWnd, nId);
    HICON icon = LoadItemIcon(item, ImageModule(hInstance), nIcon);
    if (!icon) return 0;
    ::SendMessageA(item, BM_SETIMAGE, MY_IMAGE_HOVER_ICON, reinterpret_cast<LPARAM>(icon));
    return 1;
}

int CMyDialog::SetDialogButtonBitmap(unsigned int nId, unsigned int nBitmap, void* hInstance)
{
    HWND item = ItemOf(m_hWnd, nId);
    HBITMAP bitmap = LoadItemBitmap(item, ImageModule(hInstance), nBitmap);
    if (!bitmap) return 0;
    KeepBitmap(bitmap);
    ::SendMessageA(item, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    return 1;
}

int CMyDialog::InvalidateItem(unsigned int nId)
{
    RECT rc;
    if (!GetDialogItemRect(nId, &rc)) return 0;
    return ::InvalidateRect(H(m_hWnd), &rc, TRUE);
}

int CMyDialog::GetDialogItemRect(unsigned int nId, tagRECT* pRect)
{
    if (!pRect) return 0;
    HWND item = ItemOf(m_hWnd, nId);
    if (!item || !::GetWindowRect(item, pRect)) return 0;
    ::MapWindowPoints(nullptr, H(m_hWnd), reinterpret_cast<POINT*>(pRect), 2);
    return 1;
}

int CMyDialog::MoveItemRelative(unsigned int nId, int dx, int dy, unsigned char nAnchor, tagRECT* pRect)
{
    HWND item = ItemOf(m_hWnd, nId);
    if (!item) return 0;
    // The size comes from the window rectangle, so a bordered item keeps
    // its border at every move.
    RECT itemRect, client;
    if (!::GetWindowRect(item, &itemRect) || !::GetClientRect(H(m_hWnd), &client)) return 0;
    const int width = itemRect.right - itemRect.left;
    const int height = itemRect.bottom - itemRect.top;
    int x, y;
    switch (nAnchor)
    {
        case 3:
            x = client.left + dx;
            y = client.bottom - dy - height;
            break;
        case 6:
            x = client.right - dx - width;
            y = client.bottom - dy - height;
            break;
        case 9:
            x = client.left + dx;
            y = client.top + dy;
            break;
        case 12:
            x = client.right - dx - width;
            y = client.top + dy;
            break;
        default: return 0;
    }
    if (!::SetWindowPos(item, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE)) return 0;
    if (pRect && !GetDialogItemRect(nId, pRect)) return 0;
    return 1;
}

int CMyDialog::MoveItemResize(unsigned int nId, int left, int top, int right, int bottom, tagRECT* pRect)
{
    if (right < left || bottom < top) return 0;
    HWND item = ItemOf(m_hWnd, nId);
    if (!item) return 0;
    if (!::SetWindowPos(item, nullptr, left, top, right - left, bottom - top,
                        SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOREDRAW))
        return 0;
    if (pRect) GetDialogItemRect(nId, pRect);
    return 1;
}

// ---------------------------------------------------------------------------
// Static forms on a dialog window handle

int CMyDialog::SetDialogItemIcon(void* hDlg, unsigned int nId, unsigned int nIcon)
{
    HWND item = ItemOf(hDlg, nId);
    HICON icon = LoadItemIcon(item, InstanceOfWindow(hDlg), nIcon);
    if (!icon) return 0;
    ::SendMessageA(item, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    return 1;
}

int CMyDialog::SetDialogButtonIcon(void* hDlg, unsigned int nId, unsigned int nIcon)
{
    HWND item = ItemOf(hDlg, nId);
    HICON icon = LoadItemIcon(item, InstanceOfWindow(hDlg), nIcon);
    if (!icon) return 0;
    ::SendMessageA(item, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    return 1;
}

int CMyDialog::SetDialogButtonBitmap(void* hDlg, unsigned int nId, unsigned int nBitmap)
{
    HWND item = ItemOf(hDlg, nId);
    HINSTANCE from = InstanceOfWindow(hDlg);
    if (!item || !from) return 0;
    // Loaded as a shared image of its module, so the button may keep using
    // it for as long as it lives.
    HANDLE bitmap = ::LoadImageA(from, MAKEINTRESOURCEA(nBitmap), IMAGE_BITMAP, 0, 0, LR_SHARED);
    if (!bitmap) return 0;
    ::SendMessageA(item, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    return 1;
}

int CMyDialog::EnableDialogItem(void* hDlg, unsigned int nId, int bEnable)
{
    HWND item = ItemOf(hDlg, nId);
    if (!item) return 0;
    ::EnableWindow(item, bEnable ? TRUE : FALSE);
    return 1;
}

int CMyDialog::ShowDialogItem(void* hDlg, unsigned int nId, int bShow)
{
    HWND item = ItemOf(hDlg, nId);
    if (!item) return 0;
    ::ShowWindow(item, bShow == 1 ? SW_SHOWNORMAL : SW_HIDE);
    return 1;
}

int CMyDialog::SwapDialogItems(void* hDlg, unsigned int nHide, unsigned int nShow)
{
    const int hidden = ShowDialogItem(hDlg, nHide, 0);
    const int shown = ShowDialogItem(hDlg, nShow, 1);
    return hidden && shown ? 1 : 0;
}

int CMyDialog::SetDialogItemFocus(void* hDlg, unsigned int nId)
{
    HWND item = ItemOf(hDlg, nId);
    if (!item) return 0;
    ::SetFocus(item);
    return 1;
}

// ---------------------------------------------------------------------------
// Bitmaps of the items

void CMyDialog::KeepBitmap(void* hBitmap)
{
    void** grown = static_cast<void**>(std::realloc(m_pBitmaps, sizeof(void*) * (m_nBitmaps + 1)));
    if (!grown) return;  // the bitmap stays with the item until the process ends
    m_pBitmaps = grown;
    m_pBitmaps[m_nBitmaps++] = hBitmap;
}

void CMyDialog::FreeBitmaps()
{
    // Called when the window and its items are gone.
    for (int i = 0; i < m_nBitmaps; ++i) ::DeleteObject(static_cast<HGDIOBJ>(m_pBitmaps[i]));
    std::free(m_pBitmaps);
    m_pBitmaps = nullptr;
    m_nBitmaps = 0;
}

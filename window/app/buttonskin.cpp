// The push-button skin: the replaced class procedure of "BUTTON" and the
// drawing of a skinned push button.  See buttonskin.h for the rules.
//
// Who may touch what: every field of the skin (the record list, the pressed
// button, the hidden button, the saved class procedure and the reference
// counts of the shared pens and brush) is read and written only under
// g_Lock.  Drawing works on a copy of a button's record taken under the lock,
// and the lock is released before any message is sent or any other window
// procedure is called, so buttons on different threads never wait on each
// other's message queues.
#include "window/app/buttonskin.h"

#include <windows.h>
#include <windowsx.h>

#include <new>

#include "window/base/linkedlist.h"
#include "window/base/myobject.h"
#include "window/gdi/mygdiobject.h"

namespace {

enum : unsigned char
{
    STATE_ENABLED = 1,
    STATE_FOCUSED = 2,
    STATE_PRESSED = 4,
    STATE_HOT = 8,
};

struct ButtonRecord
{
    HWND hWnd;
    unsigned char nState;
    HICON hIcon;
    HICON hHoverIcon;
    ButtonRecord* pNext;
};

// The list of skinned buttons; new records go to the front.
class CMyButtonAttribute : public CMyObject
{
public:
    CMyButtonAttribute() : m_pFirst(nullptr), m_pCurrent(nullptr) {}
    ~CMyButtonAttribute() override
    {
        DeleteLinkedRecords(m_pFirst);
        m_pCurrent = nullptr;
    }

    ButtonRecord* Find(HWND hWnd)
    {
        if (m_pCurrent && m_pCurrent->hWnd == hWnd) return m_pCurrent;
        for (ButtonRecord* r = m_pFirst; r; r = r->pNext)
            if (r->hWnd == hWnd) return m_pCurrent = r;
        return nullptr;
    }

    ButtonRecord* Add(HWND hWnd, unsigned char nState)
    {
        ButtonRecord* r = new (std::nothrow) ButtonRecord{hWnd, nState, nullptr, nullptr, m_pFirst};
        if (r) m_pFirst = r;
        return r;
    }

    void Remove(HWND hWnd)
    {
        for (ButtonRecord** p = &m_pFirst; *p; p = &(*p)->pNext)
        {
            if ((*p)->hWnd == hWnd)
            {
                ButtonRecord* gone = *p;
                *p = gone->pNext;
                if (m_pCurrent == gone) m_pCurrent = nullptr;
                delete gone;
                return;
            }
        }
    }

private:
    ButtonRecord* m_pFirst;
    ButtonRecord* m_pCurrent;
};

class Lock
{
public:
    Lock();
    ~Lock();
};

struct SkinState
{
    SkinState()
        : grayPen(PS_SOLID, 1, 0x808080),
          bluePen(PS_SOLID, 1, 0xFF0000),
          faceBrush(BS_SOLID, ::GetSysColor(COLOR_BTNFACE), 0),
          hPressed(nullptr),
          hHidden(nullptr),
          pOldProc(nullptr)
    {
        ::InitializeCriticalSection(&cs);
    }
    ~SkinState() { ::DeleteCriticalSection(&cs); }

    CRITICAL_SECTION cs;
    CMyResidentPen grayPen;
    CMyResidentPen bluePen;
    CMyResidentBrush faceBrush;
    CMyButtonAttribute buttons;
    HWND hPressed;     // the button that received the last left-button press
    HWND hHidden;      // the hidden button through which the class procedure was replaced
    WNDPROC pOldProc;  // the BUTTON class procedure before the skin; kept after switching off
};

SkinState g_Skin;

Lock::Lock() { ::EnterCriticalSection(&g_Skin.cs); }
Lock::~Lock() { ::LeaveCriticalSection(&g_Skin.cs); }

bool IsPushButton(HWND hWnd)
{
    LONG type = ::GetWindowLongA(hWnd, GWL_STYLE) & 0x0F;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

LRESULT CallOld(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC old;
    {
        Lock lock;
        old = g_Skin.pOldProc;
    }
    if (!old) return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    return ::CallWindowProcA(old, hWnd, nMsg, wParam, lParam);
}

// A copy of what drawing needs, taken under the lock.
struct DrawState
{
    bool bHasRecord;
    unsigned char nState;
    HICON hIcon;
    HICON hHoverIcon;
    HGDIOBJ hGrayPen;
    HGDIOBJ hBluePen;
    HBRUSH hFaceBrush;
};

DrawState Snapshot(HWND hWnd)
{
    Lock lock;
    DrawState d{};
    ButtonRecord* r = g_Skin.buttons.Find(hWnd);
    if (r)
    {
        d.bHasRecord = true;
        d.nState = r->nState;
        d.hIcon = r->hIcon;
        d.hHoverIcon = r->hHoverIcon;
    }
    d.hGrayPen = g_Skin.grayPen.GetSafeHandle();
    d.hBluePen = g_Skin.bluePen.GetSafeHandle();
    d.hFaceBrush = static_cast<HBRUSH>(g_Skin.faceBrush.GetSafeHandle());
    return d;
}

void Segment(HDC dc, int x1, int y1, int x2, int y2)
{
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
}

void Segment3(HDC dc, int x1, int y1, int x2, int y2, int x3, int y3)
{
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
    ::LineTo(dc, x3, y3);
}

// Draws a skinned push button into its own DC.  Nothing is drawn without a
// record or a DC.
void DrawButton(HWND hWnd)
{
    DrawState d = Snapshot(hWnd);
    if (!d.bHasRecord || !d.hGrayPen || !d.hBluePen || !d.hFaceBrush) return;
    HDC dc = ::GetDC(hWnd);
    if (!dc) return;
    const bool enabled = (d.nState & STATE_ENABLED) != 0;
    const bool focused = (d.nState & STATE_FOCUSED) != 0;
    const bool pressed = (d.nState & STATE_PRESSED) != 0;
    const bool hot = (d.nState & STATE_HOT) != 0;

    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    ::SetBkMode(dc, TRANSPARENT);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font ? ::SelectObject(dc, font) : nullptr;

    RECT rc;
    ::GetClientRect(hWnd, &rc);
    ::FillRect(dc, &rc, d.hFaceBrush);
    rc.right -= 1;
    rc.bottom -= 1;
    RECT content = {rc.left + 5, rc.top + 5, rc.right - 4, rc.bottom - 4};

    HICON icon = (hot && d.hHoverIcon) ? d.hHoverIcon : d.hIcon;
    if (d.hIcon)
    {
        if (pressed)
            ::DrawIcon(dc, -2, -3, icon);
        else
            ::DrawIcon(dc, -4, -4, icon);
    }
    else
    {
        if (pressed)
        {
            content.left += 3;
            content.top += 1;
        }
        char text[256];
        int n = ::GetWindowTextA(hWnd, text, sizeof text);
        if (n < 0) n = 0;
        text[n] = '\0';
        if (enabled)
        {
            ::SetTextColor(dc, ::GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            ::DrawTextA(dc, text, n, &content, DT_CENTER | DT_VCENTER);
        }
        else
        {
            RECT shadow = content;
            ::OffsetRect(&shadow, 1, 1);
            ::SetTextColor(dc, RGB(255, 255, 255));
            ::DrawTextA(dc, text, n, &shadow, DT_CENTER | DT_VCENTER);
            ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
            ::DrawTextA(dc, text, n, &content, DT_CENTER | DT_VCENTER);
        }
    }

    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    HGDIOBJ oldPen = ::SelectObject(dc, d.hBluePen);
    // Outer frame with its corners cut in one-pixel steps.
    Segment(dc, L + 4, T, R - 3, T);
    Segment(dc, R - 3, T + 1, R - 1, T + 1);
    Segment(dc, R - 1, T + 2, R - 1, T + 4);
    Segment(dc, R, T + 4, R, B - 3);
    Segment(dc, R - 1, B - 3, R - 1, B - 1);
    Segment(dc, R - 2, B - 1, R - 4, B - 1);
    Segment(dc, R - 4, B, L + 3, B);
    Segment(dc, L + 3, B - 1, L + 1, B - 1);
    Segment(dc, L + 1, B - 2, L + 1, B - 4);
    Segment(dc, L, B - 4, L, T + 3);
    Segment(dc, L + 1, T + 3, L + 1, T + 1);
    Segment(dc, L + 2, T + 1, L + 4, T + 1);

    if (!(enabled && focused)) ::SelectObject(dc, d.hGrayPen);
    if (hot || focused)
    {
        Segment(dc, L + 4, T + 1, R - 3, T + 1);
        Segment3(dc, R - 3, T + 2, R - 2, T + 2, R - 2, T + 4);
        Segment(dc, R - 1, T + 4, R - 1, B - 3);
        Segment3(dc, R - 2, B - 3, R - 2, B - 2, R - 4, B - 2);
        Segment(dc, R - 4, B - 1, L + 3, B - 1);
        Segment3(dc, L + 3, B - 2, L + 2, B - 2, L + 2, B - 4);
        Segment(dc, L + 1, B - 4, L + 1, T + 3);
        Segment3(dc, L + 2, T + 3, L + 2, T + 2, L + 4, T + 2);
    }
    if (focused)
    {
        ::SelectObject(dc, d.hGrayPen);
        POINT outline[] = {{L + 5, T + 3}, {R - 5, T + 3}, {R - 3, T + 5}, {R - 3, B - 5}, {R - 5, B - 3},
                           {L + 5, B - 3}, {L + 3, B - 5}, {L + 3, T + 5}, {L + 5, T + 3}};
        ::Polyline(dc, outline, sizeof outline / sizeof outline[0]);
    }

    ::SetBkMode(dc, OPAQUE);
    if (oldFont) ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldPen);
    ::ReleaseDC(hWnd, dc);
}

// Redraw: at once, for push buttons only.  What was just drawn needs no
// further WM_PAINT.
void Redraw(HWND hWnd)
{
    if (!IsPushButton(hWnd)) return;
    DrawButton(hWnd);
    ::ValidateRect(hWnd, nullptr);
}

// Changes a record's state under the lock; false without a record.
template <class F>
bool Update(HWND hWnd, F change)
{
    Lock lock;
    ButtonRecord* r = g_Skin.buttons.Find(hWnd);
    if (!r) return false;
    change(*r);
    return true;
}

void SetBits(HWND hWnd, unsigned char bits, bool on)
{
    Update(hWnd, [&](ButtonRecord& r) {
        if (on)
            r.nState |= bits;
        else
            r.nState &= static_cast<unsigned char>(~bits);
    });
}

// The click: WM_COMMAND BN_CLICKED to the parent when the pressed bit is set.
void Click(HWND hWnd)
{
    bool wasPressed = false;
    Update(hWnd, [&](ButtonRecord& r) {
        wasPressed = (r.nState & STATE_PRESSED) != 0;
        r.nState &= static_cast<unsigned char>(~STATE_PRESSED);
    });
    if (!wasPressed) return;
    int id = static_cast<int>(::GetWindowLongPtrA(hWnd, GWLP_ID));
    HWND parent = ::GetParent(hWnd);
    if (parent) ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id & 0xFFFF, BN_CLICKED), reinterpret_cast<LPARAM>(hWnd));
}

bool TakeReferences()
{
    Lock lock;
    if (!g_Skin.grayPen.AddReference()) return false;
    if (!g_Skin.bluePen.AddReference())
    {
        g_Skin.grayPen.ReleaseReference();
        return false;
    }
    if (!g_Skin.faceBrush.AddReference())
    {
        g_Skin.bluePen.ReleaseReference();
        g_Skin.grayPen.ReleaseReference();
        return false;
    }
    return true;
}

void ReleaseReferences()
{
    Lock lock;
    g_Skin.grayPen.ReleaseReference();
    g_Skin.bluePen.ReleaseReference();
    g_Skin.faceBrush.ReleaseReference();
}

// ---- the handlers of the skin procedure, one per message ------------------

bool IsSkinned(HWND hWnd)
{
    Lock lock;
    return g_Skin.buttons.Find(hWnd) != nullptr;
}

// A push button gets its record (and the shared pens and brush) when it is
// made; without them it stays unskinned.
LRESULT OnCreate(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    if (IsPushButton(hWnd) && TakeReferences())
    {
        unsigned char state = ::IsWindowEnabled(hWnd) ? STATE_ENABLED : 0;
        bool added;
        {
            Lock lock;
            added = g_Skin.buttons.Add(hWnd, state) != nullptr;
        }
        if (!added) ReleaseReferences();
    }
    return CallOld(hWnd, WM_CREATE, wParam, lParam);
}

LRESULT OnPaint(HWND hWnd)
{
    PAINTSTRUCT ps;
    ::BeginPaint(hWnd, &ps);
    DrawButton(hWnd);
    ::EndPaint(hWnd, &ps);
    return 0;
}

LRESULT OnEraseBkgnd(HWND hWnd)
{
    DrawButton(hWnd);
    return 0;
}

LRESULT OnDestroy(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    ReleaseReferences();
    LRESULT result = CallOld(hWnd, WM_DESTROY, wParam, lParam);
    Lock lock;
    g_Skin.buttons.Remove(hWnd);
    if (g_Skin.hPressed == hWnd) g_Skin.hPressed = nullptr;
    return result;
}

LRESULT OnFocus(HWND hWnd, bool bFocused)
{
    SetBits(hWnd, STATE_FOCUSED, bFocused);
    Redraw(hWnd);
    return 0;
}

LRESULT OnEnable(HWND hWnd, bool bEnabled)
{
    SetBits(hWnd, STATE_ENABLED, bEnabled);
    Redraw(hWnd);
    return 0;
}

LRESULT OnSetText(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    CallOld(hWnd, WM_SETTEXT, wParam, lParam);
    Redraw(hWnd);
    return 0;
}

// The icon (IMAGE_ICON) and the hover icon are the skin's to draw; the
// record owns them, so a replaced one is destroyed.
LRESULT OnSetImage(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    if (wParam == IMAGE_ICON || wParam == MY_IMAGE_HOVER_ICON)
    {
        HICON old = nullptr;
        HICON icon = reinterpret_cast<HICON>(lParam);
        Update(hWnd, [&](ButtonRecord& r) {
            HICON& slot = wParam == IMAGE_ICON ? r.hIcon : r.hHoverIcon;
            old = slot;
            slot = icon;
        });
        if (old && old != icon) ::DestroyIcon(old);
    }
    Redraw(hWnd);
    return CallOld(hWnd, BM_SETIMAGE, wParam, lParam);
}

bool IsClickKey(WPARAM wParam) { return wParam == VK_RETURN || wParam == VK_SPACE; }

LRESULT OnKeyDown(HWND hWnd, WPARAM wParam)
{
    if (!IsClickKey(wParam)) return 0;
    bool enabled = false;
    Update(hWnd, [&](ButtonRecord& r) {
        enabled = (r.nState & STATE_ENABLED) != 0;
        if (enabled) r.nState |= STATE_PRESSED;
    });
    if (enabled) Redraw(hWnd);
    return 0;
}

LRESULT OnKeyUp(HWND hWnd, WPARAM wParam)
{
    if (IsClickKey(wParam)) Click(hWnd);
    Redraw(hWnd);
    return 0;
}

// The pressed look follows the pointer while the left button is held since
// it went down on this button; the first move over it makes it hot and asks
// for the leave notice.
LRESULT OnMouseMove(HWND hWnd, WPARAM wParam)
{
    bool becameHot = false;
    {
        Lock lock;
        ButtonRecord* r = g_Skin.buttons.Find(hWnd);
        if (g_Skin.hPressed == hWnd && (wParam & MK_LBUTTON))
        {
            r->nState |= STATE_PRESSED;
        }
        else
        {
            g_Skin.hPressed = nullptr;
            r->nState &= static_cast<unsigned char>(~STATE_PRESSED);
        }
        if (!(r->nState & STATE_HOT))
        {
            r->nState |= STATE_HOT;
            becameHot = true;
        }
    }
    if (becameHot)
    {
        TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, hWnd, 0};
        ::TrackMouseEvent(&tme);
    }
    Redraw(hWnd);
    return 0;
}

LRESULT OnLButtonDown(HWND hWnd)
{
    {
        Lock lock;
        ButtonRecord* r = g_Skin.buttons.Find(hWnd);
        r->nState |= STATE_PRESSED;
        g_Skin.hPressed = hWnd;
    }
    Redraw(hWnd);
    return 0;
}

LRESULT OnLButtonUp(HWND hWnd)
{
    Click(hWnd);
    {
        Lock lock;
        g_Skin.hPressed = nullptr;
    }
    Redraw(hWnd);
    return 0;
}

LRESULT OnMouseLeave(HWND hWnd)
{
    SetBits(hWnd, STATE_HOT | STATE_PRESSED, false);
    Redraw(hWnd);
    return 1;
}

LRESULT CALLBACK SkinProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_CREATE) return OnCreate(hWnd, wParam, lParam);
    // Every push button is painted here, with or without a record, and its
    // update region is always validated.
    if (nMsg == WM_PAINT && IsPushButton(hWnd)) return OnPaint(hWnd);
    if (nMsg == WM_ERASEBKGND && IsPushButton(hWnd)) return OnEraseBkgnd(hWnd);
    if (!IsSkinned(hWnd)) return CallOld(hWnd, nMsg, wParam, lParam);

    switch (nMsg)
    {
        case WM_DESTROY: return OnDestroy(hWnd, wParam, lParam);
        case WM_SETFOCUS: return OnFocus(hWnd, true);
        case WM_KILLFOCUS: return OnFocus(hWnd, false);
        case WM_ENABLE: return OnEnable(hWnd, wParam != 0);
        case WM_SETTEXT: return OnSetText(hWnd, wParam, lParam);
        case BM_SETIMAGE: return OnSetImage(hWnd, wParam, lParam);
        case WM_KEYDOWN: return OnKeyDown(hWnd, wParam);
        case WM_KEYUP: return OnKeyUp(hWnd, wParam);
        case WM_MOUSEMOVE: return OnMouseMove(hWnd, wParam);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return OnLButtonDown(hWnd);
        case WM_LBUTTONUP: return OnLButtonUp(hWnd);
        case WM_MOUSELEAVE: return OnMouseLeave(hWnd);
        default: return CallOld(hWnd, nMsg, wParam, lParam);
    }
}

}  // namespace

namespace ButtonSkin {

int SwitchOn(void* hInstance)
{
    {
        Lock lock;
        if (g_Skin.hHidden) return 1;
    }
    HWND hidden = ::CreateWindowExA(0, "BUTTON", "EDIT Test", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                    static_cast<HINSTANCE>(hInstance), nullptr);
    if (!hidden) return 0;
    Lock lock;
    if (g_Skin.hHidden)
    {  // another thread won the race
        ::DestroyWindow(hidden);
        return 1;
    }
    ::SetLastError(0);
    LONG_PTR old = ::SetClassLongPtrA(hidden, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SkinProc));
    if (!old && ::GetLastError() != 0)
    {
        ::DestroyWindow(hidden);
        return 0;
    }
    g_Skin.hHidden = hidden;
    g_Skin.pOldProc = reinterpret_cast<WNDPROC>(old);
    return 1;
}

int SwitchOff()
{
    HWND hidden;
    {
        Lock lock;
        hidden = g_Skin.hHidden;
        if (!hidden) return 1;
        // pOldProc stays: the buttons created meanwhile still pass their
        // messages on to it.
        ::SetClassLongPtrA(hidden, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_Skin.pOldProc));
        g_Skin.hHidden = nullptr;
    }
    ::DestroyWindow(hidden);
    return 1;
}

}  // namespace ButtonSkin

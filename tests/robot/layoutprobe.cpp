// The robot's layout probe: a DLL that the robot loads into the process
// whose dialog it checks (a remote thread on LoadLibraryW), and whose
// LayoutProbe it then runs there on a block of that process's memory.
// Inside the process every font handle is valid, so the texts are measured
// in the fonts the controls draw with, as the operator sees them.
//
// The check of one dialog (and of the child dialogs it holds, such as tab
// pages), control by control among the visible ones:
//   - the control lies inside the client area of its dialog (an icon
//     static: the part its icon's opaque pixels cover);
//   - no two controls overlap (an empty label draws nothing, an up-down
//     control stands on its buddy's border); a frame (group box, frame static, tab
//     control) may hold controls wholly inside it, and a control may lie
//     over a group box's title;
//   - a static text (and a coloured text) fits its lines into its client
//     rectangle: DrawText with DT_CALCRECT, the control's font and the wrap
//     its style gives;
//   - an edit shows its whole value: one line of a single-line edit within
//     its formatting rectangle, every line of a multi-line edit without a
//     scroll bar within it;
//   - a group box's title fits on its top line between the frame's corners;
//   - the dialog's caption fits its title bar, between its icon (if drawn)
//     and its buttons, in the caption font (a "text" breach of id 0).
// Every breach is one line "KIND|ID[,ID]|text" in the block (KIND: inside,
// overlap, text); the robot names the
// dialog, applies the test's exemptions and prints them.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "window/controls/coloredtextparam.h"
#include "window/controls/mycontrolwindow.h"

#include "tests/robot/layoutprobe.h"

namespace {

const UINT kSendTimeout = 3000;
// A group box's title: 7 pixels in from either side, and the one-pixel
// margin the box clears around it.
const int kGroupTitleInset = 8;

std::wstring ClassOf(HWND h)
{
    wchar_t name[128] = {0};
    ::GetClassNameW(h, name, 127);
    return name;
}

bool Is(const std::wstring& cls, const wchar_t* name) { return _wcsicmp(cls.c_str(), name) == 0; }

std::wstring TextOf(HWND h)
{
    DWORD_PTR len = 0;
    if (!::SendMessageTimeoutW(h, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeout, &len)) return std::wstring();
    std::vector<wchar_t> buf(len + 2, L'\0');
    DWORD_PTR got = 0;
    ::SendMessageTimeoutW(h, WM_GETTEXT, len + 1, reinterpret_cast<LPARAM>(buf.data()), SMTO_ABORTIFHUNG, kSendTimeout,
                          &got);
    return buf.data();
}

HFONT FontOf(HWND h)
{
    DWORD_PTR font = 0;
    ::SendMessageTimeoutW(h, WM_GETFONT, 0, 0, SMTO_ABORTIFHUNG, kSendTimeout, &font);
    return font ? reinterpret_cast<HFONT>(font) : static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
}

std::wstring RectText(const RECT& r)
{
    return std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"-" + std::to_wstring(r.right) + L"," +
           std::to_wstring(r.bottom);
}

std::wstring Shown(const std::wstring& text)
{
    std::wstring s;
    for (wchar_t c : text.substr(0, 40))
        s += c == L'\r' ? std::wstring(L"\\r") : c == L'\n' ? std::wstring(L"\\n") : std::wstring(1, c);
    return L"\"" + s + (text.size() > 40 ? L"...\"" : L"\"");
}

struct Item
{
    HWND h;
    int id;
    std::wstring cls;
    RECT rc;        // in the client coordinates of its dialog
    bool bFrame;    // may hold other controls
    bool bGroup;    // a group box (a title on its top line)
    int nTitle;     // height of a group box's title line
    bool bBlank;    // draws nothing
};

class Checker
{
public:
    explicit Checker(LayoutProbeBlock* block) : m_pBlock(block) {}

    void Breach(const wchar_t* kind, int a, const int* b, const std::wstring& text)
    {
        std::wstring line = std::wstring(kind) + L"|" + std::to_wstring(a) +
                            (b ? L"," + std::to_wstring(*b) : std::wstring()) + L"|" + text;
        m_sOut += line + L"\n";
        ++m_pBlock->nBreaches;
    }

    void Dialog(HWND dialog)
    {
        RECT client;
        ::GetClientRect(dialog, &client);
        std::vector<Item> items;
        for (HWND h = ::GetWindow(dialog, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        {
            if (!::IsWindowVisible(h)) continue;
            Item it = {h, ::GetDlgCtrlID(h), ClassOf(h), {0, 0, 0, 0}, false, false, 0, false};
            ::GetWindowRect(h, &it.rc);
            ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&it.rc), 2);
            if (it.rc.right <= it.rc.left || it.rc.bottom <= it.rc.top) continue;
            const LONG style = ::GetWindowLongW(h, GWL_STYLE);
            if (Is(it.cls, L"Static") && (style & SS_TYPEMASK) == SS_ICON && !IconDrawn(h, &it.rc)) continue;
            if (Is(it.cls, L"Button") && (style & BS_TYPEMASK) == BS_GROUPBOX)
            {
                it.bFrame = it.bGroup = true;
                it.nTitle = LineHeight(h);
            }
            else if (Is(it.cls, L"Static"))
            {
                const LONG type = style & SS_TYPEMASK;
                it.bFrame = (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) ||
                            (type >= SS_ETCHEDHORZ && type <= SS_ETCHEDFRAME);
                // An empty label without a border draws nothing: nothing
                // of it can be covered.
                const LONG exStyle = ::GetWindowLongW(h, GWL_EXSTYLE);
                it.bBlank = type <= SS_RIGHT && !(style & (WS_BORDER | SS_SUNKEN)) &&
                            !(exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) && TextOf(h).empty();
            }
            else if (Is(it.cls, WC_TABCONTROLW) || Is(it.cls, L"#32770"))
            {
                it.bFrame = true;
            }
            if (it.rc.left < client.left || it.rc.top < client.top || it.rc.right > client.right ||
                it.rc.bottom > client.bottom)
                Breach(L"inside", it.id, nullptr,
                       L"control " + Name(it) + L" at " + RectText(it.rc) + L" is outside the client area " +
                           RectText(client));
            Texts(it, style);
            items.push_back(it);
        }
        // The controls are read one by one while the dialog's own thread
        // goes on (a worker hiding a progress bar and showing the value in
        // its place): two controls overlap only when both are still shown
        // where they were once all are measured.
        std::vector<Item> steady;
        for (const Item& it : items)
        {
            RECT now;
            if (!::IsWindowVisible(it.h) || !::GetWindowRect(it.h, &now)) continue;
            ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&now), 2);
            if (::EqualRect(&now, &it.rc)) steady.push_back(it);
        }
        for (size_t i = 0; i < steady.size(); ++i)
            for (size_t j = i + 1; j < steady.size(); ++j) Overlap(steady[i], steady[j]);
        for (const Item& it : items)
            if (Is(it.cls, L"#32770")) Dialog(it.h);
    }

    // The caption in the caption font against the title bar's room: the
    // window's width less its frame, the small icon of a dialog that has
    // one and the caption buttons its style gives.
    void Caption(HWND dialog)
    {
        const LONG style = ::GetWindowLongW(dialog, GWL_STYLE);
        if ((style & WS_CAPTION) != WS_CAPTION) return;
        const std::wstring text = TextOf(dialog);
        if (text.empty()) return;
        const LONG exStyle = ::GetWindowLongW(dialog, GWL_EXSTYLE);
        RECT window, client;
        ::GetWindowRect(dialog, &window);
        ::GetClientRect(dialog, &client);
        int room = client.right - client.left - 2 * ::GetSystemMetrics(SM_CXEDGE);
        if (style & WS_SYSMENU)
        {
            int buttons = 1;
            if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) buttons += 2;
            room -= buttons * ::GetSystemMetrics(SM_CXSIZE);
            DWORD_PTR icon = 0;
            ::SendMessageTimeoutW(dialog, WM_GETICON, ICON_SMALL, 0, SMTO_ABORTIFHUNG, kSendTimeout, &icon);
            if (!icon) icon = static_cast<DWORD_PTR>(::GetClassLongPtrW(dialog, GCLP_HICONSM));
            if (icon && !(exStyle & WS_EX_DLGMODALFRAME)) room -= ::GetSystemMetrics(SM_CXSMICON) + 2;
        }
        NONCLIENTMETRICSW ncm = {};
        ncm.cbSize = sizeof ncm;
        if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) return;
        HFONT font = ::CreateFontIndirectW(&ncm.lfCaptionFont);
        HDC dc = ::GetDC(nullptr);
        HGDIOBJ old = ::SelectObject(dc, font);
        SIZE need = {0, 0};
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &need);
        ::SelectObject(dc, old);
        ::ReleaseDC(nullptr, dc);
        ::DeleteObject(font);
        if (need.cx > room)
            Breach(L"text", 0, nullptr,
                   L"the caption " + Shown(text) + L" needs " + std::to_wstring(need.cx) + L" px, the title bar has " +
                       std::to_wstring(room < 0 ? 0 : room) + L" (window " + RectText(window) + L")");
    }

    void Finish()
    {
        size_t n = m_sOut.size();
        if (n >= LayoutProbeBlock::TEXT_SIZE) n = LayoutProbeBlock::TEXT_SIZE - 1;
        m_sOut.copy(m_pBlock->text, n);
        m_pBlock->text[n] = 0;
    }

private:
    static std::wstring Name(const Item& it) { return std::to_wstring(it.id) + L" (" + it.cls + L")"; }

    static int LineHeight(HWND h)
    {
        HDC dc = ::GetDC(nullptr);
        HGDIOBJ old = ::SelectObject(dc, FontOf(h));
        TEXTMETRICW tm = {};
        ::GetTextMetricsW(dc, &tm);
        ::SelectObject(dc, old);
        ::ReleaseDC(nullptr, dc);
        return tm.tmHeight;
    }

    // The part of an icon static that its icon covers (its opaque pixels,
    // at the size the control draws it); false when it draws no icon.
    static bool IconDrawn(HWND h, RECT* rc)
    {
        DWORD_PTR icon = 0;
        ::SendMessageTimeoutW(h, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kSendTimeout, &icon);
        if (!icon) return false;
        RECT client;
        ::GetClientRect(h, &client);
        const int w = client.right, ht = client.bottom;
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -ht;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HDC dc = ::CreateCompatibleDC(nullptr);
        HBITMAP bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bmp)
        {
            ::DeleteDC(dc);
            return true;
        }
        HGDIOBJ old = ::SelectObject(dc, bmp);
        RECT all = {0, 0, w, ht};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::DrawIconEx(dc, 0, 0, reinterpret_cast<HICON>(icon), w, ht, 0, nullptr, DI_MASK);
        ::GdiFlush();
        const DWORD* px = static_cast<const DWORD*>(bits);
        RECT box = {w, ht, 0, 0};
        for (int y = 0; y < ht; ++y)
            for (int x = 0; x < w; ++x)
                if ((px[static_cast<size_t>(y) * w + x] & 0xFFFFFF) == 0)
                {
                    box.left = x < box.left ? x : box.left;
                    box.top = y < box.top ? y : box.top;
                    box.right = x + 1 > box.right ? x + 1 : box.right;
                    box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
                }
        ::SelectObject(dc, old);
        ::DeleteObject(bmp);
        ::DeleteDC(dc);
        if (box.right <= box.left) return false;
        ::OffsetRect(&box, rc->left, rc->top);
        *rc = box;
        return true;
    }

    static bool Buddies(const Item& updown, const Item& other)
    {
        if (!Is(updown.cls, UPDOWN_CLASSW)) return false;
        DWORD_PTR buddy = 0;
        ::SendMessageTimeoutW(updown.h, UDM_GETBUDDY, 0, 0, SMTO_ABORTIFHUNG, kSendTimeout, &buddy);
        return reinterpret_cast<HWND>(buddy) == other.h;
    }

    static bool Inside(const RECT& in, const RECT& out)
    {
        return in.left >= out.left && in.top >= out.top && in.right <= out.right && in.bottom <= out.bottom;
    }

    void Overlap(const Item& a, const Item& b)
    {
        RECT both;
        if (a.bBlank || b.bBlank || !::IntersectRect(&both, &a.rc, &b.rc)) return;
        if (a.bFrame && Inside(b.rc, a.rc)) return;
        // An up-down control stands on its buddy's border, as it places itself.
        if (Buddies(a, b) || Buddies(b, a)) return;
        if (b.bFrame && Inside(a.rc, b.rc)) return;
        // A control over a group box's title line (a check box as the
        // title): it begins on that line and keeps within the box's sides.
        for (const Item* g : {&a, &b})
        {
            const Item* c = g == &a ? &b : &a;
            if (g->bGroup && !c->bFrame && c->rc.top < g->rc.top + g->nTitle && c->rc.left >= g->rc.left &&
                c->rc.right <= g->rc.right)
                return;
        }
        Breach(L"overlap", a.id, &b.id,
               L"controls " + Name(a) + L" at " + RectText(a.rc) + L" and " + Name(b) + L" at " + RectText(b.rc) +
                   L" overlap");
    }

    // The text of a static, coloured text or edit against its rectangle.
    void Texts(const Item& it, LONG style)
    {
        UINT format = 0;
        HFONT font = nullptr;
        RECT box;
        ::GetClientRect(it.h, &box);
        std::wstring text;
        if (Is(it.cls, L"Static"))
        {
            const LONG type = style & SS_TYPEMASK;
            if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_SIMPLE &&
                type != SS_LEFTNOWORDWRAP)
                return;
            if (style & SS_ELLIPSISMASK) return;  // cut on purpose, with dots
            format = type == SS_SIMPLE ? DT_SINGLELINE : type == SS_LEFTNOWORDWRAP ? DT_EXPANDTABS
                                                                                   : DT_WORDBREAK | DT_EXPANDTABS;
            if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
            font = FontOf(it.h);
        }
        else if (Is(it.cls, L"_My_Colored_Text_"))
        {
            // The font and the format the coloured text paints with: its
            // parent's answer to the colour request and its style.
            _MY_COLORED_TEXT_STRUCT param = _MY_COLORED_TEXT_STRUCT();
            DWORD_PTR ignored = 0;
            ::SendMessageTimeoutW(::GetParent(it.h), WM_MY_COLORED_TEXT, static_cast<WPARAM>(it.id),
                                  reinterpret_cast<LPARAM>(&param), SMTO_ABORTIFHUNG, kSendTimeout, &ignored);
            void* own = param.m_hFont ? param.m_hFont
                                      : (param.m_bBold ? CMyColoredText::m_hBoldFont.GetSafeHandle()
                                                       : CMyColoredText::m_hFont.GetSafeHandle());
            font = own ? static_cast<HFONT>(own) : FontOf(it.h);
            CMyColoredText convert;
            format = convert.StyleConvert(static_cast<unsigned long>(style));
        }
        else if (Is(it.cls, L"Button") && (style & BS_TYPEMASK) == BS_GROUPBOX)
        {
            // A group box's title stands on its top line between insets of
            // kGroupTitleInset on either side; wider, it runs over the
            // frame's corner and is cut at the box's edge.
            format = DT_SINGLELINE;
            font = FontOf(it.h);
            box.left += kGroupTitleInset;
            box.right -= kGroupTitleInset;
            box.bottom = box.top + it.nTitle;
        }
        else if (Is(it.cls, L"Edit"))
        {
            if (style & ES_PASSWORD) return;
            if ((style & ES_MULTILINE) && (style & (WS_VSCROLL | WS_HSCROLL))) return;  // a box that scrolls
            ::SendMessageTimeoutW(it.h, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&box), SMTO_ABORTIFHUNG, kSendTimeout,
                                  nullptr);
            format = DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL;
            if (!(style & ES_MULTILINE))
                format |= DT_SINGLELINE;
            else if (!(style & ES_AUTOHSCROLL))
                format |= DT_WORDBREAK;
            font = FontOf(it.h);
        }
        else
        {
            return;
        }
        text = TextOf(it.h);
        if (text.empty()) return;
        const int width = box.right - box.left, height = box.bottom - box.top;
        HDC dc = ::GetDC(nullptr);
        HGDIOBJ old = ::SelectObject(dc, font);
        RECT need = {0, 0, width, 0};
        ::DrawTextW(dc, text.c_str(), -1, &need, (format & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
        ::SelectObject(dc, old);
        ::ReleaseDC(nullptr, dc);
        const int needW = need.right - need.left, needH = need.bottom - need.top;
        if (needW > width || needH > height)
        {
            const wchar_t* what = Is(it.cls, L"Edit") ? L"value" : L"text";
            Breach(L"text", it.id, nullptr,
                   L"control " + Name(it) + L" at " + RectText(it.rc) + L": its " + what + L" " + Shown(text) +
                       L" needs " + std::to_wstring(needW) + L"x" + std::to_wstring(needH) + L", has " +
                       std::to_wstring(width) + L"x" + std::to_wstring(height));
        }
    }

    LayoutProbeBlock* m_pBlock;
    std::wstring m_sOut;
};

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI LayoutProbe(void* param)
{
    LayoutProbeBlock* block = static_cast<LayoutProbeBlock*>(param);
    block->nBreaches = 0;
    Checker check(block);
    HWND dialog = reinterpret_cast<HWND>(static_cast<UINT_PTR>(block->hDialog));
    if (!::IsWindow(dialog))
    {
        block->text[0] = 0;
        return 0xFFFFFFFFu;
    }
    check.Caption(dialog);
    check.Dialog(dialog);
    check.Finish();
    return block->nBreaches;
}

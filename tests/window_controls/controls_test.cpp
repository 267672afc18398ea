// Custom controls under Wine: the hex edit's typing, key, paste and limit
// rules, its change notices; the coloured text's colour request and drawing
// (read back pixel by pixel); shared GDI objects held while windows exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "tests/window_support/testapp.h"
#include "window/controls/mycontrolwindow.h"

namespace {

CTestApplication g_App;

class CParent : public CMyWindow
{
public:
    CParent() : CMyWindow("_Controls_Test_Parent_") {}
    int OnDestroy() override { return 0; }
    int OnCommand(unsigned int wParam, long) override
    {
        if (HIWORD(wParam) == EN_CHANGE) changes.push_back(LOWORD(wParam));
        return 0;
    }
    int OnOtherMessage(unsigned int msg, unsigned int wParam, long lParam) override
    {
        if (msg == WM_MY_COLORED_TEXT)
        {
            auto* p = reinterpret_cast<_MY_COLORED_TEXT_STRUCT*>(lParam);
            ++requests;
            if (p && wParam == 2)
            {  // control 2 is red and bold
                p->m_nRed = 200;
                p->m_bBold = 1;
            }
            return 0;
        }
        return CMyWindow::OnOtherMessage(msg, wParam, lParam);
    }
    std::vector<WORD> changes;
    int requests = 0;
};

struct ControlsTest : ::testing::Test
{
    void SetUp() override
    {
        ::SetCursorPos(5, 5);
        RECT rc = {100, 100, 600, 400};
        ASSERT_EQ(parent.CreateEx("Controls", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, nullptr, 0, 0, 0, &rc), 1);
        hParent = static_cast<HWND>(parent.GetSafeHandle());
    }
    void TearDown() override { parent.DestroyWindow(); }

    void MakeHex(CMyEditHex& hex, unsigned int id = 7)
    {
        RECT rc = {10, 10, 400, 40};
        ASSERT_EQ(hex.Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, hParent, id, 0, 0, &rc), 1);
    }
    CParent parent;
    HWND hParent = nullptr;
};

std::string TextOf(CMyWindowObject& w)
{
    char text[512] = {0};
    ::GetWindowTextA(static_cast<HWND>(w.GetSafeHandle()), text, sizeof text);
    return text;
}

void Type(CMyEditHex& hex, const std::string& keys)
{
    for (char c : keys)
        ::SendMessageA(static_cast<HWND>(hex.GetSafeHandle()), WM_CHAR, static_cast<unsigned char>(c), 1);
}

void SetCaret(CMyEditHex& hex, int pos) { ::SendMessageA(static_cast<HWND>(hex.GetSafeHandle()), EM_SETSEL, pos, pos); }

int Caret(CMyEditHex& hex)
{
    DWORD start = 0, end = 0;
    ::SendMessageA(static_cast<HWND>(hex.GetSafeHandle()), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end);
}

bool Paste(CMyEditHex& hex, const char* text)
{
    HWND h = static_cast<HWND>(hex.GetSafeHandle());
    if (!::OpenClipboard(h)) return false;
    ::EmptyClipboard();
    size_t n = std::strlen(text) + 1;
    HGLOBAL mem = ::GlobalAlloc(GMEM_MOVEABLE, n);
    std::memcpy(::GlobalLock(mem), text, n);
    ::GlobalUnlock(mem);
    ::SetClipboardData(CF_TEXT, mem);
    ::CloseClipboard();
    ::SendMessageA(h, WM_PASTE, 0, 0);
    return true;
}

TEST_F(ControlsTest, HexEditTyping)
{
    struct Case
    {
        const char* keys;
        const char* text;
    } cases[] = {
        {"1a2", "1A 2"},        {"12345", "12 34 5"},
        {"abcdef", "AB CD EF"}, {"1g2 3z", "12 3"},  // anything but a hex digit is dropped
        {"123\b", "12"},                             // backspace over the last digit leaves no dangling space
        {"1234\b\b", "12"},
    };
    for (const Case& c : cases)
    {
        CMyEditHex hex;
        MakeHex(hex);
        Type(hex, c.keys);
        EXPECT_EQ(TextOf(hex), c.text) << c.keys;
    }
}

TEST_F(ControlsTest, HexEditKeysSkipTheSpaces)
{
    struct Case
    {
        const char* text;
        int caret;
        UINT key;
        const char* after;
        int caretAfter;
    } cases[] = {
        {"12 34", 4, VK_LEFT, "12 34", 2},  {"12 34", 2, VK_RIGHT, "12 34", 4},
        {"12 34", 1, VK_RIGHT, "12 34", 2}, {"12 34", 2, VK_DELETE, "12 4", 2},  // deletes the space and the next digit
        {"12 34", 4, VK_DELETE, "12 3", 4}, {"12 34", 4, VK_HOME, "12 34", 4},   // no effect in a hex edit
        {"12 34", 1, VK_END, "12 34", 1},
    };
    for (const Case& c : cases)
    {
        CMyEditHex hex;
        MakeHex(hex);
        Type(hex, c.text);
        SetCaret(hex, c.caret);
        ::SendMessageA(static_cast<HWND>(hex.GetSafeHandle()), WM_KEYDOWN, c.key, 1);
        EXPECT_EQ(TextOf(hex), c.after) << c.text << " key " << c.key << " at " << c.caret;
        EXPECT_EQ(Caret(hex), c.caretAfter) << c.text << " key " << c.key << " at " << c.caret;
    }
}

TEST_F(ControlsTest, HexEditPasteAndNumbers)
{
    struct Case
    {
        const char* clip;
        const char* text;
        int count;
        int last;
    } cases[] = {
        {"12345", "12 34 5", 3, 5},
        {"de ad-be:ef", "DE AD BE EF", 4, 0xEF},
        {"xyz", "", 0, 0},
    };
    for (const Case& c : cases)
    {
        CMyEditHex hex;
        MakeHex(hex);
        ASSERT_TRUE(Paste(hex, c.clip));
        EXPECT_EQ(TextOf(hex), c.text) << c.clip;
        EXPECT_EQ(hex.GetNumberCount(), c.count) << c.clip;
        if (c.count)
        {
            EXPECT_EQ(hex.GetNumber(static_cast<unsigned>(c.count - 1)), c.last) << c.clip;
        }
        EXPECT_EQ(hex.GetNumber(static_cast<unsigned>(c.count)), 0) << c.clip;
    }
}

TEST_F(ControlsTest, HexEditTextWithSeparators)
{
    CMyEditHex hex;
    MakeHex(hex);
    Type(hex, "12345");
    EXPECT_STREQ(hex.GetNumberAsText(0), "12345");
    EXPECT_STREQ(hex.GetNumberAsText(L'-'), "12-34-5");
    EXPECT_STREQ(hex.GetNumberAsText(L' '), "12 34 5");
    EXPECT_STREQ(hex.GetNumberAsText(L'x'), "12345");
    CMyEditHex none;
    EXPECT_EQ(none.GetNumberAsText(0), nullptr);
    EXPECT_EQ(none.GetNumberCount(), 0);
}

TEST_F(ControlsTest, HexEditLimit)
{
    CMyEditHex hex;
    MakeHex(hex);
    HWND h = static_cast<HWND>(hex.GetSafeHandle());
    EXPECT_EQ(::SendMessageA(h, EM_GETLIMITTEXT, 0, 0), 3 * 10922 - 1);
    EXPECT_EQ(hex.SetLimit(10923), 0);
    EXPECT_EQ(hex.SetLimit(0), 0);
    EXPECT_EQ(hex.SetLimit(4), 1);
    EXPECT_EQ(::SendMessageA(h, EM_GETLIMITTEXT, 0, 0), 11);

    // Never more pairs than the limit, however the text comes in.
    ASSERT_EQ(hex.SetLimit(2), 1);
    Type(hex, "1234567");
    EXPECT_EQ(TextOf(hex), "12 34");
    ::SetWindowTextA(h, "");
    ASSERT_TRUE(Paste(hex, "123456789"));
    EXPECT_EQ(TextOf(hex), "12 34");
    EXPECT_EQ(hex.GetNumberCount(), 2);
    CMyEditHex none;
    EXPECT_EQ(none.SetLimit(4), 0);
}

TEST_F(ControlsTest, HexEditNotifiesItsParent)
{
    CMyEditHex hex;
    MakeHex(hex, 33);
    parent.changes.clear();
    Type(hex, "1");
    ::SendMessageA(static_cast<HWND>(hex.GetSafeHandle()), WM_KEYDOWN, VK_LEFT, 1);
    ASSERT_GE(parent.changes.size(), 2u);
    int ours = 0;
    for (WORD id : parent.changes) ours += id == 33;
    EXPECT_EQ(ours, 2);  // one for the character, one for the key
}

COLORREF PixelOf(HWND h, int x, int y)
{
    HDC dc = ::GetDC(h);
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(h, dc);
    return c;
}

// Counts the pixels of a colour in the client area.
int CountColor(HWND h, COLORREF color, COLORREF* darkest = nullptr)
{
    RECT rc;
    ::GetClientRect(h, &rc);
    HDC dc = ::GetDC(h);
    int n = 0;
    int best = 1000;
    for (int y = 0; y < rc.bottom; ++y)
        for (int x = 0; x < rc.right; ++x)
        {
            COLORREF c = ::GetPixel(dc, x, y);
            n += c == color;
            int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
            if (darkest && sum < best)
            {
                best = sum;
                *darkest = c;
            }
        }
    ::ReleaseDC(h, dc);
    return n;
}

TEST_F(ControlsTest, HexEditStillReachesTheEditWhenDisabled)
{
    CMyEditHex hex;
    MakeHex(hex);
    Type(hex, "8888");
    HWND h = static_cast<HWND>(hex.GetSafeHandle());
    ::UpdateWindow(h);
    COLORREF enabledInk = 0;
    CountColor(h, 0, &enabledInk);
    ::EnableWindow(h, FALSE);  // WM_ENABLE must reach the edit, which greys its text
    ::InvalidateRect(h, nullptr, TRUE);
    ::UpdateWindow(h);
    COLORREF disabledInk = 0;
    CountColor(h, 0, &disabledInk);
    EXPECT_EQ(enabledInk & 0xFFFFFF, ::GetSysColor(COLOR_WINDOWTEXT) & 0xFFFFFF);
    EXPECT_NE(disabledInk, enabledInk);
}

TEST_F(ControlsTest, HexEditCountsAndRestores)
{
    LONG_PTR editProc;
    {
        HWND plain = ::CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 10, 10, hParent, nullptr,
                                       ::GetModuleHandleA(nullptr), nullptr);
        editProc = ::GetWindowLongPtrA(plain, GWLP_WNDPROC);
        ::DestroyWindow(plain);
    }
    EXPECT_EQ(CMyEditHex::m_nReferenceCount, 0);
    CMyEditHex first, second;
    MakeHex(first, 1);
    MakeHex(second, 2);
    EXPECT_EQ(CMyEditHex::m_nReferenceCount, 2);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(CMyEditHex::m_pOldWindowProc), editProc);
    EXPECT_EQ(CMyEditHex::m_hFont.GetReferenceCount(), 2);
    ::DestroyWindow(static_cast<HWND>(first.GetSafeHandle()));
    EXPECT_EQ(CMyEditHex::m_nReferenceCount, 1);
    EXPECT_EQ(first.GetSafeHandle(), nullptr);
    second.~CMyEditHex();  // the destructor of an open one does the same bookkeeping
    new (&second) CMyEditHex();
    EXPECT_EQ(CMyEditHex::m_nReferenceCount, 0);
    EXPECT_EQ(CMyEditHex::m_pOldWindowProc, nullptr);
    EXPECT_EQ(CMyEditHex::m_hFont.GetReferenceCount(), 0);
    EXPECT_EQ(CMyEditHex::m_hFont.GetSafeHandle(), nullptr);
}

TEST_F(ControlsTest, ColoredTextAsksItsParentAtEveryPaint)
{
    CMyColoredText plain, red;
    RECT r1 = {10, 10, 200, 40}, r2 = {10, 50, 200, 80};
    ASSERT_EQ(plain.Create("WWWW", WS_CHILD | WS_VISIBLE, hParent, 1, 0, 0, &r1), 1);
    // The class made by the first coloured text serves the second.
    ASSERT_EQ(red.Create("WWWW", WS_CHILD | WS_VISIBLE, hParent, 2, 0, 0, &r2), 1);
    EXPECT_EQ(CMyColoredText::m_hFont.GetReferenceCount(), 2);
    EXPECT_EQ(CMyColoredText::m_hBoldFont.GetReferenceCount(), 2);
    EXPECT_EQ(TextOf(red), "WWWW");

    parent.requests = 0;
    HWND hp = static_cast<HWND>(plain.GetSafeHandle());
    HWND hr = static_cast<HWND>(red.GetSafeHandle());
    ::UpdateWindow(hp);
    ::UpdateWindow(hr);
    EXPECT_GE(parent.requests, 2);

    const COLORREF face = ::GetSysColor(COLOR_BTNFACE) & 0xFFFFFF;
    EXPECT_EQ(PixelOf(hp, 185, 25), face);  // the background is the face colour
    int black = CountColor(hp, RGB(0, 0, 0));
    int redInk = CountColor(hr, RGB(200, 0, 0));
    EXPECT_GT(black, 0);  // untouched record: black
    EXPECT_EQ(CountColor(hp, RGB(200, 0, 0)), 0);
    EXPECT_GT(redInk, black);  // red, and in the larger bold font
    EXPECT_EQ(CountColor(hr, RGB(0, 0, 0)), 0);

    ::DestroyWindow(hp);
    ::DestroyWindow(hr);
    EXPECT_EQ(CMyColoredText::m_hFont.GetReferenceCount(), 0);
    EXPECT_EQ(CMyColoredText::m_hFont.GetSafeHandle(), nullptr);
    EXPECT_EQ(CMyColoredText::m_hBrush.GetSafeHandle(), nullptr);
}

// The ink of a painted window: the box of its pixels that are not the face
// colour.  Empty (right < left) without ink.
RECT InkBox(HWND h)
{
    RECT rc;
    ::GetClientRect(h, &rc);
    RECT ink = {rc.right, rc.bottom, -1, -1};
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE) & 0xFFFFFF;
    HDC dc = ::GetDC(h);
    for (int y = 0; y < rc.bottom; ++y)
        for (int x = 0; x < rc.right; ++x)
            if ((::GetPixel(dc, x, y) & 0xFFFFFF) != face)
            {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x);
                ink.bottom = std::max<LONG>(ink.bottom, y);
            }
    ::ReleaseDC(h, dc);
    return ink;
}

// Which third of a length the middle of [from, to] lies in: 0, 1 or 2.
int Third(LONG from, LONG to, LONG length) { return static_cast<int>((from + to) * 3 / (2 * length)); }

TEST_F(ControlsTest, ColoredTextIsPlacedByItsOwnStyleBits)
{
    struct Case
    {
        unsigned long style;
        int column, row;  // thirds of the box the text's middle lies in
    } cases[] = {
        {0, 0, 0},
        {MCTS_RIGHT, 2, 0},
        {MCTS_CENTER, 1, 0},
        {MCTS_VCENTER, 0, 1},
        {MCTS_CENTER | MCTS_VCENTER, 1, 1},
        {MCTS_RIGHT | MCTS_VCENTER, 2, 1},
        {MCTS_BOTTOM, 0, 2},
        {SS_CENTER, 0, 0},  // the STATIC control's bits are not the control's
        {SS_CENTERIMAGE, 0, 0},
        {WS_BORDER | MCTS_CENTER | MCTS_VCENTER, 1, 1},
    };
    const int width = 300, height = 60;
    for (const Case& c : cases)
    {
        CMyColoredText text;
        RECT r = {10, 10, 10 + width, 10 + height};
        ASSERT_EQ(text.Create("Wy", WS_CHILD | WS_VISIBLE | c.style, hParent, 1, 0, 0, &r), 1);
        HWND h = static_cast<HWND>(text.GetSafeHandle());
        ::UpdateWindow(h);
        RECT client;
        ::GetClientRect(h, &client);
        RECT ink = InkBox(h);
        ASSERT_GE(ink.right, ink.left) << std::hex << c.style;
        EXPECT_EQ(Third(ink.left, ink.right, client.right), c.column) << std::hex << c.style;
        EXPECT_EQ(Third(ink.top, ink.bottom, client.bottom), c.row) << std::hex << c.style;
        ::DestroyWindow(h);
    }
}

TEST_F(ControlsTest, ColoredTextWrapsOnlyWithItsWordBreakBit)
{
    int lines[2] = {0, 0};
    const unsigned long styles[2] = {0, MCTS_WORDBREAK};
    for (int i = 0; i < 2; ++i)
    {
        CMyColoredText text;
        RECT r = {10, 10, 110, 110};
        ASSERT_EQ(text.Create("Www www www www www", WS_CHILD | WS_VISIBLE | styles[i], hParent, 1, 0, 0, &r), 1);
        HWND h = static_cast<HWND>(text.GetSafeHandle());
        ::UpdateWindow(h);
        RECT ink = InkBox(h);
        lines[i] = ink.bottom - ink.top;
        ::DestroyWindow(h);
    }
    EXPECT_GT(lines[0], 0);
    EXPECT_GT(lines[1], 2 * lines[0]);  // three lines or more where one stood
}

TEST_F(ControlsTest, StyleConvert)
{
    CMyColoredText t;
    struct Case
    {
        unsigned long style;
        unsigned int format;
    } cases[] = {
        {0, DT_LEFT | DT_TOP},
        {0x1, DT_LEFT | DT_TOP},
        {0x2, DT_RIGHT},
        {0x4, DT_SINGLELINE},
        {0x8, DT_SINGLELINE | DT_BOTTOM},
        {0x10, DT_CENTER},
        {0x20, DT_SINGLELINE | DT_VCENTER},
        {0x40, DT_WORDBREAK},
        {0x30, DT_CENTER | DT_SINGLELINE | DT_VCENTER},
    };
    for (const Case& c : cases) EXPECT_EQ(t.StyleConvert(c.style), c.format) << c.style;
}

}  // namespace

// The push-button skin under Wine: the replaced BUTTON class procedure over
// the whole process, the press, leave and release rules, keys, the native
// behaviour of check boxes, the drawing (read back pixel by pixel), icons,
// painting of a push button without a record, and buttons on two threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/mouseinput.h"
#include "tests/window_support/testapp.h"
#include "window/app/myapplication.h"

namespace {

CTestApplication g_App;

const COLORREF kBlue = 0xFF0000;
const COLORREF kGray = 0x808080;

class CParent : public CMyWindow
{
public:
    CParent() : CMyWindow("_Skin_Test_Parent_") {}
    int OnCommand(unsigned int wParam, long lParam) override
    {
        commands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return 0;
    }
    int OnDestroy() override { return 0; }
    struct Command
    {
        WORD id, code;
        HWND from;
    };
    std::vector<Command> commands;
    int Clicks(WORD id) const
    {
        int n = 0;
        for (const Command& c : commands) n += c.id == id && c.code == BN_CLICKED;
        return n;
    }
};

HINSTANCE Instance() { return ::GetModuleHandleA(nullptr); }

HWND MakeButton(HWND parent, int id, DWORD type, int x, int y, const char* text = "OK")
{
    return ::CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | type, x, y, 80, 26, parent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), Instance(), nullptr);
}

struct SkinTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_EQ(g_App.ControlSubclass(Instance()), 1);
        ::SetCursorPos(5, 5);  // away from the buttons: only the test's moves count
        RECT rc = {100, 100, 500, 400};
        ASSERT_EQ(parent.CreateEx("Skin test", WS_POPUP | WS_VISIBLE | WS_BORDER, WS_EX_TOPMOST, nullptr, 0, 0, 0, &rc),
                  1);
        hParent = static_cast<HWND>(parent.GetSafeHandle());
        a = MakeButton(hParent, 101, BS_PUSHBUTTON, 20, 20);
        b = MakeButton(hParent, 102, BS_PUSHBUTTON, 120, 20);
        ASSERT_TRUE(a && b);
        PumpFor(50);
        parent.commands.clear();
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        g_App.ControlUnsubclass(Instance());
    }
    CParent parent;
    HWND hParent = nullptr, a = nullptr, b = nullptr;
};

LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

TEST_F(SkinTest, MouseRules)
{
    struct Step
    {
        char button;  // 'a' or 'b'
        UINT msg;
        WPARAM w;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        int clicksOfA, clicksOfB;
    } cases[] = {
        {"press and release", {{'a', WM_LBUTTONDOWN, MK_LBUTTON}, {'a', WM_LBUTTONUP, 0}}, 1, 0},
        {"double click", {{'a', WM_LBUTTONDBLCLK, MK_LBUTTON}, {'a', WM_LBUTTONUP, 0}}, 1, 0},
        {"press and leave", {{'a', WM_LBUTTONDOWN, MK_LBUTTON}, {'a', WM_MOUSELEAVE, 0}}, 0, 0},
        {"leave and come back held",
         {{'a', WM_LBUTTONDOWN, MK_LBUTTON},
          {'a', WM_MOUSELEAVE, 0},
          {'a', WM_MOUSEMOVE, MK_LBUTTON},
          {'a', WM_LBUTTONUP, 0}},
         1,
         0},
        {"come back without the button held",
         {{'a', WM_LBUTTONDOWN, MK_LBUTTON}, {'a', WM_MOUSELEAVE, 0}, {'a', WM_MOUSEMOVE, 0}, {'a', WM_LBUTTONUP, 0}},
         0,
         0},
        {"pass over another button and release there",
         {{'a', WM_LBUTTONDOWN, MK_LBUTTON},
          {'a', WM_MOUSELEAVE, 0},
          {'b', WM_MOUSEMOVE, MK_LBUTTON},
          {'b', WM_LBUTTONUP, 0}},
         0,
         0},
        {"release only", {{'a', WM_LBUTTONUP, 0}}, 0, 0},
    };
    for (const Case& c : cases)
    {
        HWND ba = MakeButton(hParent, 201, BS_PUSHBUTTON, 20, 80);
        HWND bb = MakeButton(hParent, 202, BS_PUSHBUTTON, 120, 80);
        parent.commands.clear();
        for (const Step& s : c.steps) ::SendMessageA(s.button == 'a' ? ba : bb, s.msg, s.w, Point(5, 5));
        EXPECT_EQ(parent.Clicks(201), c.clicksOfA) << c.name;
        EXPECT_EQ(parent.Clicks(202), c.clicksOfB) << c.name;
        for (const CParent::Command& cmd : parent.commands)
        {
            if (cmd.id == 201)
            {
                EXPECT_EQ(cmd.from, ba) << c.name;
            }
        }
        ::DestroyWindow(ba);
        ::DestroyWindow(bb);
    }
}

TEST_F(SkinTest, Keys)
{
    struct Case
    {
        const char* name;
        UINT key;
        bool enabled;
        int clicks;
    } cases[] = {
        {"space", VK_SPACE, true, 1},
        {"enter", VK_RETURN, true, 1},
        {"space on a disabled button", VK_SPACE, false, 0},
        {"enter on a disabled button", VK_RETURN, false, 0},
        {"another key", 'A', true, 0},
    };
    for (const Case& c : cases)
    {
        HWND btn = MakeButton(hParent, 301, BS_PUSHBUTTON, 20, 140);
        ::EnableWindow(btn, c.enabled);
        parent.commands.clear();
        ::SendMessageA(btn, WM_KEYDOWN, c.key, 1);
        ::SendMessageA(btn, WM_KEYUP, c.key, static_cast<LPARAM>(0xC0000001u));
        EXPECT_EQ(parent.Clicks(301), c.clicks) << c.name;
        ::DestroyWindow(btn);
    }
}

TEST_F(SkinTest, RealMouseClick)
{
    parent.commands.clear();
    RECT rc;
    ::GetWindowRect(a, &rc);
    POINT at = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    // The click is made once the pointer is there and the system routes it
    // to the button; the press and the release carry the position too.
    INPUT move = bench::MouseAt(at, 0);
    ASSERT_EQ(::SendInput(1, &move, sizeof move), 1u);
    ASSERT_TRUE(PumpUntil(
        [&] {
            POINT now = {};
            return ::GetCursorPos(&now) && now.x == at.x && now.y == at.y && ::WindowFromPoint(at) == a;
        },
        5000));
    INPUT in[2] = {bench::MouseAt(at, MOUSEEVENTF_LEFTDOWN), bench::MouseAt(at, MOUSEEVENTF_LEFTUP)};
    ASSERT_EQ(::SendInput(2, in, sizeof(INPUT)), 2u);
    EXPECT_TRUE(PumpUntil([&] { return parent.Clicks(101) == 1; }, 5000));
    EXPECT_EQ(parent.Clicks(102), 0);
}

TEST_F(SkinTest, CheckBoxesKeepTheirNativeBehaviour)
{
    HWND check = MakeButton(hParent, 401, BS_AUTOCHECKBOX, 20, 200, "Option");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(::SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ::SendMessageA(check, BM_CLICK, 0, 0);
    EXPECT_EQ(::SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(parent.Clicks(401), 1);
    // A space press and release toggles it back, as the system button does.
    ::SetFocus(check);
    ::SendMessageA(check, WM_KEYDOWN, VK_SPACE, 1);
    ::SendMessageA(check, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u));
    EXPECT_EQ(::SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(SkinTest, ButtonClickMessageReachesTheSkin)
{
    // BM_CLICK is the system button's own press and release: the skin clicks.
    ::SendMessageA(a, BM_CLICK, 0, 0);
    EXPECT_EQ(parent.Clicks(101), 1);
}

COLORREF PixelOf(HWND h, int x, int y)
{
    HDC dc = ::GetDC(h);
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(h, dc);
    return c;
}

TEST_F(SkinTest, DrawingOfTheFrames)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE) & 0xFFFFFF;
    ::UpdateWindow(hParent);
    PumpFor(50);
    // Outer frame: blue along the top from L+4, the cut corner keeps the face.
    EXPECT_EQ(PixelOf(a, 10, 0), kBlue);
    EXPECT_EQ(PixelOf(a, 4, 0), kBlue);
    EXPECT_EQ(PixelOf(a, 0, 0), face);
    EXPECT_EQ(PixelOf(a, 0, 12), kBlue);   // left edge
    EXPECT_EQ(PixelOf(a, 79, 12), kBlue);  // right edge on the last pixel
    EXPECT_EQ(PixelOf(a, 79, 1), face);    // its cut corner
    // Inner frame (row T+1): none while idle, gray while hot, blue while focused.
    EXPECT_EQ(PixelOf(a, 10, 1), face);
    ::SendMessageA(a, WM_MOUSEMOVE, 0, Point(5, 5));
    EXPECT_EQ(PixelOf(a, 10, 1), kGray);
    ::SendMessageA(a, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(PixelOf(a, 10, 1), face);
    ::SendMessageA(a, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(PixelOf(a, 10, 1), kBlue);
    EXPECT_EQ(PixelOf(a, 10, 3), kGray);  // the focus outline
    ::SendMessageA(a, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(PixelOf(a, 10, 1), face);
    EXPECT_EQ(PixelOf(a, 10, 3), face);
}

HICON SolidIcon(COLORREF color)
{
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bits = ::CreateCompatibleBitmap(screen, 32, 32);
    HBITMAP mask = ::CreateBitmap(32, 32, 1, 1, nullptr);
    HGDIOBJ old = ::SelectObject(dc, bits);
    HBRUSH brush = ::CreateSolidBrush(color);
    RECT rc = {0, 0, 32, 32};
    ::FillRect(dc, &rc, brush);
    ::SelectObject(dc, mask);
    ::PatBlt(dc, 0, 0, 32, 32, BLACKNESS);  // opaque everywhere
    ::SelectObject(dc, old);
    ICONINFO info = {TRUE, 0, 0, mask, bits};
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(brush);
    ::DeleteObject(bits);
    ::DeleteObject(mask);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return icon;
}

TEST_F(SkinTest, IconAndHoverIcon)
{
    ::SendMessageA(a, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(SolidIcon(RGB(255, 0, 0))));
    ::SendMessageA(a, BM_SETIMAGE, 1001, reinterpret_cast<LPARAM>(SolidIcon(RGB(0, 255, 0))));
    EXPECT_EQ(PixelOf(a, 12, 12), RGB(255, 0, 0));
    ::SendMessageA(a, WM_MOUSEMOVE, 0, Point(5, 5));
    EXPECT_EQ(PixelOf(a, 12, 12), RGB(0, 255, 0));  // only while the pointer is over it
    ::SendMessageA(a, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(PixelOf(a, 12, 12), RGB(255, 0, 0));
    // A new icon replaces (and frees) the old one.
    ::SendMessageA(a, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(SolidIcon(RGB(0, 0, 255))));
    EXPECT_EQ(PixelOf(a, 12, 12), RGB(0, 0, 255));
}

TEST_F(SkinTest, PushButtonWithoutRecordIsPaintedAndValidated)
{
    // A check box (no record) restyled into a push button afterwards.
    HWND odd = MakeButton(hParent, 501, BS_AUTOCHECKBOX, 20, 250);
    ::SetWindowLongA(odd, GWL_STYLE, (::GetWindowLongA(odd, GWL_STYLE) & ~0x0F) | BS_PUSHBUTTON);
    ::InvalidateRect(odd, nullptr, TRUE);
    ::UpdateWindow(odd);
    RECT update;
    EXPECT_FALSE(::GetUpdateRect(odd, &update, FALSE));
}

BOOL CALLBACK CountHidden(HWND h, LPARAM l)
{
    char title[32] = {0}, cls[32] = {0};
    ::GetWindowTextA(h, title, sizeof title);
    ::GetClassNameA(h, cls, sizeof cls);
    if (!lstrcmpA(title, "EDIT Test") && !lstrcmpiA(cls, "Button")) ++*reinterpret_cast<int*>(l);
    return TRUE;
}

int CountHiddenButtons()
{
    int n = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountHidden, reinterpret_cast<LPARAM>(&n));
    return n;
}

TEST(SkinSwitch, OnTwiceMakesOneHiddenButtonAndOffRestoresTheClass)
{
    HWND before = ::CreateWindowExA(0, "BUTTON", "x", WS_POPUP | BS_PUSHBUTTON, 0, 0, 10, 10, nullptr, nullptr,
                                    Instance(), nullptr);
    LONG_PTR systemProc = ::GetWindowLongPtrA(before, GWLP_WNDPROC);
    EXPECT_EQ(g_App.ControlSubclass(nullptr), 0);
    ASSERT_EQ(g_App.ControlSubclass(Instance()), 1);
    ASSERT_EQ(g_App.ControlSubclass(Instance()), 1);
    EXPECT_EQ(CountHiddenButtons(), 1);
    HWND during = ::CreateWindowExA(0, "BUTTON", "x", WS_POPUP | BS_PUSHBUTTON, 0, 0, 10, 10, nullptr, nullptr,
                                    Instance(), nullptr);
    EXPECT_NE(::GetWindowLongPtrA(during, GWLP_WNDPROC), systemProc);

    EXPECT_EQ(g_App.ControlUnsubclass(nullptr), 0);
    EXPECT_EQ(g_App.ControlUnsubclass(Instance()), 1);
    EXPECT_EQ(CountHiddenButtons(), 0);
    HWND after = ::CreateWindowExA(0, "BUTTON", "x", WS_POPUP | BS_PUSHBUTTON, 0, 0, 10, 10, nullptr, nullptr,
                                   Instance(), nullptr);
    EXPECT_EQ(::GetWindowLongPtrA(after, GWLP_WNDPROC), systemProc);
    // The button made while the skin was on keeps working.
    EXPECT_EQ(::SendMessageA(during, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ::DestroyWindow(before);
    ::DestroyWindow(during);
    ::DestroyWindow(after);
}

DWORD WINAPI ButtonsOnAThread(void* rounds)
{
    for (int r = 0; r < *static_cast<int*>(rounds); ++r)
    {
        HWND top = ::CreateWindowExA(0, "STATIC", "t", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, Instance(), nullptr);
        HWND buttons[20];
        for (int i = 0; i < 20; ++i) buttons[i] = MakeButton(top, 1000 + i, BS_PUSHBUTTON, 0, 0);
        for (int i = 0; i < 20; ++i) ::SendMessageA(buttons[i], WM_MOUSEMOVE, 0, Point(1, 1));
        ::DestroyWindow(top);
    }
    return 0;
}

TEST_F(SkinTest, ButtonsOnTwoThreadsAtOnce)
{
    int rounds = 30;
    HANDLE worker = ::CreateThread(nullptr, 0, ButtonsOnAThread, &rounds, 0, nullptr);
    ASSERT_NE(worker, nullptr);
    ButtonsOnAThread(&rounds);
    EXPECT_EQ(::WaitForSingleObject(worker, 60000), WAIT_OBJECT_0);
    ::CloseHandle(worker);
    // The skin still works for the buttons that remain.
    ::SendMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
    ::SendMessageA(b, WM_LBUTTONUP, 0, Point(5, 5));
    EXPECT_EQ(parent.Clicks(102), 1);
    ::UpdateWindow(hParent);
    EXPECT_EQ(PixelOf(b, 10, 0), kBlue);
}

}  // namespace

// The window core under Wine: the window procedure's routing table (which
// handler each message reaches, with which arguments), the wrappers' neutral
// values without a window, creation and registration, and the binding of an
// object to its window through the window's life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window_support/testapp.h"
#include "window/mywindow/mywindow.h"

namespace {

CTestApplication g_App;

// Records every handler that runs, with its arguments, and answers with a
// value of its own so the procedure's result can be told apart.
class CRecorder : public CMyWindow
{
public:
    CRecorder(const char* name = "_Core_Test_Recorder_") : CMyWindow(name) {}
    std::vector<std::string> log;
    void Log(const std::string& s) { log.push_back(s); }

    int OnActivate(unsigned int, long) override
    {
        Log("OnActivate");
        return 5;
    }
    int OnNCPaint(void*) override
    {
        Log("OnNCPaint");
        return 5;
    }
    int OnSetCursor(void*, unsigned short, unsigned short) override
    {
        Log("OnSetCursor");
        return 5;
    }
    int OnNCActivate(int) override
    {
        Log("OnNCActivate");
        return 5;
    }
    int OnChar(char c, unsigned long) override
    {
        Log("OnChar " + std::to_string(static_cast<unsigned char>(c)));
        return 11;
    }
    int OnCommand(unsigned int w, long l) override
    {
        Log("OnCommand " + std::to_string(w) + " " + std::to_string(l));
        return 12;
    }
    int OnContextMenu(void*, int x, int y) override
    {
        Log("OnContextMenu " + std::to_string(x) + " " + std::to_string(y));
        return 13;
    }
    int OnLButtonDown(unsigned long f, int x, int y) override
    {
        Log("OnLButtonDown " + std::to_string(f) + " " + std::to_string(x) + " " + std::to_string(y));
        return 14;
    }
    int OnMouseMove(unsigned long, int x, int y) override
    {
        Log("OnMouseMove " + std::to_string(x) + " " + std::to_string(y));
        return 15;
    }
    int OnMouseWheel(unsigned short k, int d, int x, int y) override
    {
        Log("OnMouseWheel " + std::to_string(k) + " " + std::to_string(d) + " " + std::to_string(x) + " " +
            std::to_string(y));
        return 16;
    }
    int OnMove(int x, int y) override
    {
        Log("OnMove " + std::to_string(x) + " " + std::to_string(y));
        return 17;
    }
    int OnSize(unsigned long t, unsigned short cx, unsigned short cy) override
    {
        Log("OnSize " + std::to_string(t) + " " + std::to_string(cx) + " " + std::to_string(cy));
        return 18;
    }
    int OnHScroll(unsigned short c, unsigned short p, void*) override
    {
        Log("OnHScroll " + std::to_string(c) + " " + std::to_string(p));
        return 19;
    }
    int OnSysCommand(unsigned long c, int x, int y) override
    {
        Log("OnSysCommand " + std::to_string(c) + " " + std::to_string(x) + " " + std::to_string(y));
        return 20;
    }
    int OnTimer(unsigned int id, void*) override
    {
        Log("OnTimer " + std::to_string(id));
        return 21;
    }
    int OnKeyDown(unsigned long k, unsigned long) override
    {
        Log("OnKeyDown " + std::to_string(k));
        return 22;
    }
    int OnOtherMessage(unsigned int m, unsigned int w, long l) override
    {
        Log("OnOtherMessage " + std::to_string(m) + " " + std::to_string(w) + " " + std::to_string(l));
        return 23;
    }
    int OnDestroy() override
    {
        Log("OnDestroy");
        return 0;
    }
    int OnPaint(void* dc) override
    {
        Log(dc ? "OnPaint dc" : "OnPaint null");
        return 24;
    }
};

struct CoreTest : ::testing::Test
{
    void SetUp() override
    {
        RECT rc = {10, 10, 310, 210};
        ASSERT_EQ(window.Create("Recorder", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, &rc), 1);
        h = static_cast<HWND>(window.GetSafeHandle());
        ASSERT_NE(h, nullptr);
        window.log.clear();
    }
    CRecorder window;
    HWND h = nullptr;
};

TEST_F(CoreTest, RoutingTable)
{
    struct Case
    {
        UINT msg;
        WPARAM w;
        LPARAM l;
        const char* handler;  // null: no handler at all
        LRESULT result;       // checked when handler is set
    } cases[] = {
        {WM_CHAR, 0x141, 7, "OnChar 65", 11},  // low byte of wParam
        {WM_COMMAND, 1234, 99, "OnCommand 1234 99", 12},
        {WM_CONTEXTMENU, 0, MAKELPARAM(-3, -4), "OnContextMenu -3 -4", 0},            // always 0
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 7), "OnLButtonDown 1 -5 7", 14},  // signed points
        {WM_MOUSEMOVE, 0, MAKELPARAM(65535, 32768), "OnMouseMove -1 -32768", 15},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(-1, 2), "OnMouseWheel 4 -120 -1 2", 16},
        {WM_MOVE, 0, MAKELPARAM(-20, 30), "OnMove -20 30", 17},
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(65535, 40), "OnSize 0 65535 40", 18},  // unsigned size
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 77), 0, "OnHScroll 4 77", 19},
        {WM_SYSCOMMAND, 0xF123, MAKELPARAM(-2, 3), "OnSysCommand 61731 -2 3", 20},
        {WM_TIMER, 42, 0, "OnTimer 42", 21},
        {WM_KEYDOWN, VK_F5, 0, "OnKeyDown 116", 22},
        {0x400, 1, 2, "OnOtherMessage 1024 1 2", 23},
        {0x7FFF, 3, 4, "OnOtherMessage 32767 3 4", 23},
        // Beyond the user range, and the handlers that exist only for derived
        // classes: straight to the default procedure whatever is overridden.
        {0x8000, 0, 0, nullptr, 0},
        {WM_ACTIVATE, WA_INACTIVE, 0, nullptr, 0},
        {WM_NCPAINT, 1, 0, nullptr, 0},
        {WM_SETCURSOR, 0, 0, nullptr, 0},
        {WM_NCACTIVATE, 0, 0, nullptr, 0},
    };
    for (const Case& c : cases)
    {
        window.log.clear();
        LRESULT r = ::SendMessageA(h, c.msg, c.w, c.l);
        std::string what = "message " + std::to_string(c.msg);
        if (c.handler)
        {
            ASSERT_EQ(window.log.size(), 1u) << what;
            EXPECT_EQ(window.log[0], c.handler) << what;
            EXPECT_EQ(r, c.result) << what;
        }
        else
        {
            EXPECT_TRUE(window.log.empty()) << what << ": " << (window.log.empty() ? "" : window.log[0]);
        }
    }
}

TEST_F(CoreTest, PaintGetsTheDcOfBeginPaint)
{
    ::ShowWindow(h, SW_SHOW);
    ::InvalidateRect(h, nullptr, TRUE);
    window.log.clear();
    ::UpdateWindow(h);
    ASSERT_FALSE(window.log.empty());
    EXPECT_EQ(window.log.back(), "OnPaint dc");
    RECT update;
    EXPECT_FALSE(::GetUpdateRect(h, &update, FALSE));  // validated
}

TEST_F(CoreTest, SecondCreateIsANoOp)
{
    EXPECT_EQ(window.Create("Again", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 1);
    EXPECT_EQ(window.GetSafeHandle(), h);
}

TEST_F(CoreTest, ASecondWindowOfTheSameClass)
{
    // The class is registered by the first object; the second one accepts it.
    CRecorder second;
    ASSERT_EQ(second.Create("Second", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 1);
    EXPECT_NE(second.GetSafeHandle(), nullptr);
    EXPECT_NE(second.GetSafeHandle(), window.GetSafeHandle());
}

TEST_F(CoreTest, CreateExGivesTheScreenRectangleBack)
{
    CRecorder child("_Core_Test_Child_");
    RECT rc = {5, 6, 105, 56};
    ASSERT_EQ(child.CreateEx("Child", WS_CHILD | WS_VISIBLE, 0, h, 77, 0, 0, &rc), 1);
    RECT parentClient;
    ::GetClientRect(h, &parentClient);
    POINT origin = {0, 0};
    ::ClientToScreen(h, &origin);
    EXPECT_EQ(rc.left, origin.x + 5);
    EXPECT_EQ(rc.top, origin.y + 6);
    EXPECT_EQ(rc.right - rc.left, 100);
    EXPECT_EQ(rc.bottom - rc.top, 50);
    EXPECT_EQ(::GetDlgCtrlID(static_cast<HWND>(child.GetSafeHandle())), 77);
    char title[32];
    ::GetWindowTextA(static_cast<HWND>(child.GetSafeHandle()), title, sizeof title);
    EXPECT_STREQ(title, "Child");
}

TEST_F(CoreTest, WindowDestroyedFromOutsideLetsTheObjectGo)
{
    ::DestroyWindow(h);
    EXPECT_EQ(window.GetSafeHandle(), nullptr);
    EXPECT_EQ(window.log.back(), "OnDestroy");
    // The object can make a new window afterwards.
    EXPECT_EQ(window.Create("Recreated", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 1);
    EXPECT_NE(window.GetSafeHandle(), nullptr);
}

// A window whose class keeps the default OnDestroy (which ends the loop).
class CPlain : public CMyWindow
{
public:
    CPlain() : CMyWindow("_Core_Test_Plain_") {}
};

void DrainQuit()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {}
}

TEST(CoreLifetime, DestructorOfAnOpenWindowDoesNotEndTheLoop)
{
    DrainQuit();
    HWND h;
    {
        CPlain plain;
        ASSERT_EQ(plain.Create("Plain", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 1);
        h = static_cast<HWND>(plain.GetSafeHandle());
    }
    EXPECT_FALSE(::IsWindow(h));
    MSG msg;
    EXPECT_FALSE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST(CoreLifetime, DestroyingTheWindowEndsTheLoop)
{
    DrainQuit();
    CPlain plain;
    ASSERT_EQ(plain.Create("Plain", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 1);
    EXPECT_EQ(plain.DestroyWindow(), 1);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
}

TEST(CoreLifetime, CreateWithoutClassOrApplication)
{
    CMyWindow nameless(0u);
    EXPECT_EQ(nameless.Create("x", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 0);

    CMyApplication* app = CMyWindowObject::GetSaveApplication();
    CMyWindowObject::SetApplication(nullptr);
    CPlain orphan;
    EXPECT_EQ(orphan.Create("x", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 0);
    CMyWindowObject::SetApplication(app);

    CPlain untitled;
    EXPECT_EQ(untitled.Create(nullptr, WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 0);
}

TEST(CoreWrappers, NeutralValuesWithoutWindow)
{
    CPlain none;
    RECT rc;
    PAINTSTRUCT ps;
    char text[8] = "x";
    EXPECT_EQ(none.GetSafeHandle(), nullptr);
    EXPECT_EQ(none.SendMessageA(WM_USER, 0, 0), -1);
    EXPECT_EQ(none.MessageBoxA("t", "c", MB_OK), -1);
    EXPECT_EQ(none.GetWindowTextA(text, sizeof text), -1);
    EXPECT_EQ(none.ReleaseDC(reinterpret_cast<void*>(1)), -1);
    EXPECT_EQ(none.EnableMenuItem(1u, 1), -1);
    EXPECT_EQ(none.CheckMenuItem(1u, 1), -1);
    EXPECT_EQ(none.GetClientRect(&rc), 0);
    EXPECT_EQ(none.GetWindowRect(&rc), 0);
    EXPECT_EQ(none.GetFrameRect(&rc), 0);
    EXPECT_EQ(none.InvalidateRect(nullptr, 1), 0);
    EXPECT_EQ(none.GetMenu(), nullptr);
    EXPECT_EQ(none.GetDC(), nullptr);
    EXPECT_EQ(none.GetWindowDC(), nullptr);
    EXPECT_EQ(none.SetWindowPos(nullptr, 0, 0, 1, 1, 0), 0);
    EXPECT_EQ(none.SetWindowTextA("x"), 0);
    EXPECT_EQ(none.GetWindowTextLengthA(), 0);
    EXPECT_EQ(none.SetFont(reinterpret_cast<void*>(1), 1), 0);
    EXPECT_EQ(none.SetFocus(), nullptr);
    EXPECT_EQ(none.SetTimer(1, 100, nullptr), 0);
    EXPECT_EQ(none.KillTimer(1), 0);
    EXPECT_EQ(none.BeginPaint(&ps), nullptr);
    EXPECT_EQ(none.EndPaint(&ps), 0);
    EXPECT_EQ(none.Show(SW_SHOW), 0);
    EXPECT_EQ(none.EnableWindow(1), 0);
    EXPECT_EQ(none.IsWindowEnabled(), 0);
    EXPECT_EQ(none.InvalidateWindow(1), 0);
    EXPECT_EQ(none.GetParentClientRect(&rc), 0);
    EXPECT_EQ(none.SaveHandle(nullptr), 0);
    // The null-object guard answers through a null pointer, which is what
    // is tested here; the compiler sees the null 'this' and would warn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnonnull"
    CMyWindowObject* nothing = nullptr;
    EXPECT_EQ(nothing->GetSafeHandle(), nullptr);
#pragma GCC diagnostic pop
}

TEST(CoreWrappers, MenuItemsByFlag)
{
    CPlain plain;
    ASSERT_EQ(plain.Create("Menu", WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 0, nullptr), 1);
    HWND h = static_cast<HWND>(plain.GetSafeHandle());
    HMENU menu = ::CreateMenu();
    ::AppendMenuA(menu, MF_STRING, 100, "Item");
    ::SetMenu(h, menu);

    struct Case
    {
        int value;
        bool grayed;
    } enable[] = {{1, false}, {2, true}, {0, true}, {1, false}};
    for (const Case& c : enable)
    {
        plain.EnableMenuItem(100u, c.value);
        EXPECT_EQ((::GetMenuState(menu, 100, MF_BYCOMMAND) & MF_GRAYED) != 0, c.grayed) << c.value;
    }
    struct CheckCase
    {
        int value;
        bool checked;
    } check[] = {{1, true}, {2, false}, {1, true}, {0, false}};
    for (const CheckCase& c : check)
    {
        plain.CheckMenuItem(100u, c.value);
        EXPECT_EQ((::GetMenuState(menu, 100, MF_BYCOMMAND) & MF_CHECKED) != 0, c.checked) << c.value;
    }
    plain.DestroyWindow();
    DrainQuit();
}

}  // namespace

namespace {

// An application whose factories the test chooses.
class CFactoryApp : public CMyApplication
{
public:
    CFactoryApp(CMyData* data, CMyWindow* window) : m_data(data), m_window(window) {}
    int CreateMainWindow() override { return 1; }
    CMyData* InitData() override { return m_data; }
    CMyWindow* InitWindow() override { return m_window; }
    CMyData* m_data;
    CMyWindow* m_window;
};

TEST(Application, Inicialization)
{
    CMyApplication* previous = CMyWindowObject::GetSaveApplication();
    {
        CMyData data;
        CPlain window;
        CFactoryApp app(&data, &window);
        EXPECT_EQ(CMyWindowObject::GetSaveApplication(), &app);  // the last one made is the application
        EXPECT_EQ(app.GetSaveInstance(), nullptr);
        EXPECT_EQ(app.Inicialization(nullptr), 0);  // no instance
        ASSERT_EQ(app.Inicialization(::GetModuleHandleA(nullptr)), 1);
        EXPECT_EQ(app.GetSaveInstance(), ::GetModuleHandleA(nullptr));
        EXPECT_EQ(app.GetSaveData(), &data);
        EXPECT_EQ(app.GetSaveWindow(), &window);
        EXPECT_NE(data.GetPath(), nullptr);  // the data object was initialised
        EXPECT_NE(data.GetAppFileName(), nullptr);
        EXPECT_EQ(window.GetSaveData(), &data);
    }
    {
        CFactoryApp app(nullptr, nullptr);
        EXPECT_EQ(app.Inicialization(::GetModuleHandleA(nullptr)), 0);  // no main window
    }
    {
        CPlain window;
        CFactoryApp app(nullptr, &window);
        EXPECT_EQ(app.Inicialization(::GetModuleHandleA(nullptr)), 1);  // a data object is optional
        EXPECT_EQ(app.GetSaveData(), nullptr);
    }
    // The null-object guard answers through a null pointer, which is what
    // is tested here; the compiler sees the null 'this' and would warn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnonnull"
    CMyApplication* nothing = nullptr;
    EXPECT_EQ(nothing->GetSaveInstance(), nullptr);
    EXPECT_EQ(nothing->GetSaveWindow(), nullptr);
#pragma GCC diagnostic pop
    CMyWindowObject::SetApplication(previous);
}

}  // namespace

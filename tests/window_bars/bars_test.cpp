// Bars, splitters and the deviation bar under Wine: a status bar shown and
// hidden, the splitters' drag rules and pane layout (also when the mouse
// capture is lost), their cursors from the Paneworks module, and the
// deviation bar's drift and drawing (read back pixel by pixel).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "tests/window_support/testapp.h"
#include "window/bars/mybar.h"

namespace {

CTestApplication g_App;

class CParent : public CMyWindow
{
public:
    CParent() : CMyWindow("_Bars_Test_Parent_") {}
    int OnDestroy() override { return 0; }
};

void DrainQuit()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {}
}

struct BarsTest : ::testing::Test
{
    void SetUp() override
    {
        ::SetCursorPos(5, 5);
        RECT rc = {100, 100, 500, 400};
        ASSERT_EQ(parent.CreateEx("Bars", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, nullptr, 0, 0, 0, &rc), 1);
        hParent = static_cast<HWND>(parent.GetSafeHandle());
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        DrainQuit();  // destroyed splitters end the loop, as a main view does
    }
    CParent parent;
    HWND hParent = nullptr;
};

class CStatusBar : public CMyBar
{
public:
    CStatusBar(void* parent, bool fail = false) : CMyBar(parent), m_bFail(fail) {}
    int CreateBarWindow() override
    {
        if (m_bFail) return 0;
        m_hBarWnd = ::CreateWindowExA(0, STATUSCLASSNAMEA, "ready", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                      static_cast<HWND>(m_hBarParent), nullptr, ::GetModuleHandleA(nullptr), nullptr);
        return m_hBarWnd ? 1 : 0;
    }
    int ResizeBar() override
    {
        ::SendMessageA(static_cast<HWND>(m_hBarWnd), WM_SIZE, 0, 0);
        return 1;
    }
    bool m_bFail;
};

TEST_F(BarsTest, BarShownAndHidden)
{
    CStatusBar orphan(nullptr);
    EXPECT_EQ(orphan.CreateBar(nullptr), 0);
    EXPECT_EQ(orphan.ChangeViewStatus(), 0);
    EXPECT_EQ(orphan.Destroy(), 0);
    CStatusBar failing(hParent, true);
    EXPECT_EQ(failing.CreateBar(nullptr), 0);
    EXPECT_EQ(failing.GetBarHeight(), 0);

    CStatusBar bar(nullptr);
    ASSERT_EQ(bar.CreateBar(hParent), 1);
    HWND h = static_cast<HWND>(bar.GetBarWindow());
    RECT rc;
    ::GetWindowRect(h, &rc);
    const int height = rc.bottom - rc.top;
    EXPECT_GT(height, 0);
    EXPECT_EQ(bar.GetBarHeight(), height);

    EXPECT_EQ(bar.ChangeViewStatus(), 1);
    EXPECT_EQ(bar.GetBarHeight(), 0);
    EXPECT_FALSE(::IsWindowVisible(h));
    EXPECT_EQ(bar.ChangeViewStatus(), 1);
    EXPECT_EQ(bar.GetBarHeight(), height);
    EXPECT_TRUE(::IsWindowVisible(h));

    // Creating again replaces the bar window.
    ASSERT_EQ(bar.CreateBar(nullptr), 1);
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(bar.Destroy(), 1);
    EXPECT_EQ(bar.Destroy(), 0);
}

HWND Pane(HWND parent)
{
    return ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_GRAYRECT, 0, 0, 10, 10, parent, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
}

RECT RectIn(HWND child, HWND parent)
{
    RECT rc;
    ::GetWindowRect(child, &rc);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

TEST_F(BarsTest, HorizontalSplitterDrag)
{
    RECT client;
    ::GetClientRect(hParent, &client);  // 400 x 300
    struct Case
    {
        int to;
        int pos;
    } cases[] = {
        {100, 100},
        {-50, 5},                    // above the top: stops at top + 5
        {10000, client.bottom - 5},  // below the bottom: bottom - 5
        {200, 200},
    };
    for (const Case& c : cases)
    {
        CMyHorizontalSplitter splitter;
        RECT whole = client;
        ASSERT_EQ(splitter.Create("", WS_CHILD | WS_VISIBLE, hParent, 0, 0, 0, &whole), 1);
        HWND top = Pane(hParent), bottom = Pane(hParent);
        splitter.SetView(top, bottom);
        HWND h = static_cast<HWND>(splitter.GetSafeHandle());
        EXPECT_EQ(splitter.GetSplitterPos(), 160);

        ::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 160));
        EXPECT_EQ(splitter.IsDragging(), 1);
        EXPECT_EQ(::GetCapture(), h);
        ::SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, c.to));
        ::SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(50, c.to));
        EXPECT_EQ(splitter.IsDragging(), 0);
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(splitter.GetSplitterPos(), c.pos) << c.to;

        RECT a = RectIn(top, hParent), b = RectIn(bottom, hParent);
        EXPECT_EQ(a.top, 0) << c.to;
        EXPECT_EQ(a.bottom, c.pos - 1) << c.to;
        EXPECT_EQ(b.top, c.pos + 1) << c.to;
        EXPECT_EQ(b.bottom, client.bottom) << c.to;
        EXPECT_EQ(b.right - b.left, client.right) << c.to;

        RECT left, right;
        ASSERT_EQ(splitter.GetLeftRect(&left), 1);
        ASSERT_EQ(splitter.GetRightRect(&right), 1);
        EXPECT_EQ(left.bottom, c.pos);
        EXPECT_EQ(right.top, c.pos + 1);
        EXPECT_EQ(right.bottom, client.bottom);
        ::DestroyWindow(top);
        ::DestroyWindow(bottom);
    }
}

TEST_F(BarsTest, LosingTheCaptureEndsTheDrag)
{
    CMyHorizontalSplitter splitter;
    RECT whole;
    ::GetClientRect(hParent, &whole);
    ASSERT_EQ(splitter.Create("", WS_CHILD | WS_VISIBLE, hParent, 0, 0, 0, &whole), 1);
    HWND top = Pane(hParent), bottom = Pane(hParent);
    splitter.SetView(top, bottom);
    HWND h = static_cast<HWND>(splitter.GetSafeHandle());
    ::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 160));
    ::SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 120));
    ::SetCapture(hParent);  // something else takes the mouse
    EXPECT_EQ(splitter.IsDragging(), 0);
    EXPECT_EQ(splitter.GetSplitterPos(), 120);
    EXPECT_EQ(RectIn(bottom, hParent).top, 121);
    ::ReleaseCapture();
    // A later mouse move does not drag any more.
    ::SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 60));
    EXPECT_EQ(splitter.GetSplitterPos(), 120);
}

TEST_F(BarsTest, VerticalSplitterAndPosition)
{
    CMyVerticalSplitter splitter;
    RECT whole;
    ::GetClientRect(hParent, &whole);
    ASSERT_EQ(splitter.Create("", WS_CHILD | WS_VISIBLE, hParent, 0, 0, 0, &whole), 1);
    HWND left = Pane(hParent), right = Pane(hParent);
    splitter.SetView(left, right);
    HWND h = static_cast<HWND>(splitter.GetSafeHandle());
    EXPECT_EQ(splitter.SetSplitterPos(0), 160);  // 0 is ignored
    EXPECT_EQ(splitter.SetSplitterPos(90), 90);

    ::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(90, 50));
    ::SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(250, 50));
    ::SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(250, 50));
    EXPECT_EQ(splitter.GetSplitterPos(), 250);
    RECT a = RectIn(left, hParent), b = RectIn(right, hParent);
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.right, 249);
    EXPECT_EQ(b.left, 251);
    EXPECT_EQ(b.right, whole.right);
    RECT r;
    ASSERT_EQ(splitter.GetRightRect(&r), 1);
    EXPECT_EQ(r.left, 251);

    // The panes follow a size change of the parent.
    ::SetWindowPos(hParent, nullptr, 0, 0, 600, 300, SWP_NOMOVE | SWP_NOZORDER);
    ::SetWindowPos(h, nullptr, 0, 0, 600, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RectIn(right, hParent).right, 600);
}

TEST_F(BarsTest, SplitterCursorsComeFromPaneworks)
{
    CMyHorizontalSplitter horizontal;
    CMyVerticalSplitter vertical;
    RECT rc = {0, 0, 100, 100};
    ASSERT_EQ(horizontal.Create("", WS_CHILD, hParent, 0, 0, 0, &rc), 1);
    ASSERT_EQ(vertical.Create("", WS_CHILD, hParent, 0, 0, 0, &rc), 1);
    HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR h =
        reinterpret_cast<HCURSOR>(::GetClassLongPtrA(static_cast<HWND>(horizontal.GetSafeHandle()), GCLP_HCURSOR));
    HCURSOR v =
        reinterpret_cast<HCURSOR>(::GetClassLongPtrA(static_cast<HWND>(vertical.GetSafeHandle()), GCLP_HCURSOR));
    EXPECT_NE(h, nullptr);
    EXPECT_NE(v, nullptr);
    EXPECT_NE(h, arrow);
    EXPECT_NE(v, arrow);
    EXPECT_NE(h, v);
    RECT none;
    CMyHorizontalSplitter unmade;
    EXPECT_EQ(unmade.GetLeftRect(&none), 0);
    EXPECT_EQ(horizontal.GetLeftRect(nullptr), 0);
}

COLORREF PixelOf(HWND h, int x, int y)
{
    HDC dc = ::GetDC(h);
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(h, dc);
    return c;
}

TEST_F(BarsTest, DeviationBar)
{
    CMyTextBargraf bar;
    RECT rc = {10, 10, 256, 70};  // 246 wide: half is 123 pixels, one per raw unit
    EXPECT_EQ(bar.GetDrift(nullptr), 0);
    ASSERT_EQ(bar.Create("", WS_CHILD | WS_VISIBLE, hParent, 9, 0, 0, &rc), 1);
    EXPECT_EQ(CMyTextBargraf::m_hFont.GetReferenceCount(), 1);
    EXPECT_EQ(bar.SetNominalValue(1000), 1000);
    EXPECT_EQ(bar.SetMeasureValue(1049), 1049);
    int below = -1;
    EXPECT_EQ(bar.GetDrift(&below), 29);
    EXPECT_EQ(below, 0);
    bar.SetMeasureValue(951);
    EXPECT_EQ(bar.GetDrift(&below), 29);
    EXPECT_EQ(below, 1);
    bar.SetMeasureValue(1049);

    HWND h = static_cast<HWND>(bar.GetSafeHandle());
    ::InvalidateRect(h, nullptr, TRUE);
    ::UpdateWindow(h);
    const COLORREF red = 0x0000AA, yellow = 0x00BEBE, green = 0x00AA00;
    struct Sample
    {
        int x;
        COLORREF color;
    } zones[] = {{20, red}, {60, yellow}, {100, green}, {200, yellow}, {230, red}};
    for (const Sample& s : zones) EXPECT_EQ(PixelOf(h, s.x, 4), s.color) << s.x;
    EXPECT_EQ(PixelOf(h, 123, 4), RGB(0, 0, 0));  // the centre line
    // The value bar from the centre to the right 0.3 % boundary (172):
    // hatched in blue, nothing of it beyond.
    int blue = 0;
    for (int x = 124; x < 172; ++x)
        for (int y = 2; y < 20; ++y) blue += PixelOf(h, x, y) == 0xFF0000;
    EXPECT_GT(blue, 0);
    for (int x = 174; x < 190; ++x) EXPECT_EQ(PixelOf(h, x, 4), yellow) << x;
    ::DestroyWindow(h);
    EXPECT_EQ(CMyTextBargraf::m_hFont.GetReferenceCount(), 0);
    EXPECT_EQ(CMyTextBargraf::m_hBackground.GetSafeHandle(), nullptr);
}

}  // namespace

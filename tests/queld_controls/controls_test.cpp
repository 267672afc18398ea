// The display controls in a dialog: the digit's geometry and its segment
// byte, clicks on segments and the popup menu through the robot with the
// real pointer, the bar column's start from its last state and its mask,
// the red of a lit segment read back from the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "testers/queld/display/mybargraf.h"
#include "testers/queld/display/mydisplay.h"
#include "tests/robot/robot_client.h"
#include "tests/window_support/testapp.h"
#include "window/mydialog/mydialog.h"

namespace {

CTestApplication g_App;

const unsigned int kDigit = 4000, kBar24 = 4001, kBar32 = 4002;

class CControlsDialog : public CMyDialog
{
public:
    CControlsDialog() : CMyDialog(100, nullptr, nullptr) {}
    int ShowModalDialog() override
    {
        return static_cast<int>(DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(100), nullptr,
                                                reinterpret_cast<DLGPROC>(GetWndProc()),
                                                reinterpret_cast<LPARAM>(this)));
    }
    int OnInitDialog() override
    {
        // On top: the robot's clicks go where the pointer is, whatever other
        // tests show meanwhile.
        SetWindowPos(HWND_TOPMOST, 20, 20, 420, 460, 0);
        RECT d = {10, 10, 190, 190};  // a client area of 180 x 180
        created = digit.Create("", WS_CHILD | WS_VISIBLE, m_hWnd, kDigit, 0, 0, &d);
        bar24.SetHeight(3);
        bar24.SaveLastState(5);
        RECT b = {200, 10, 245, 306};
        created += bar24.Create("", WS_CHILD | WS_VISIBLE, m_hWnd, kBar24, 0, 0, &b);
        bar32.SetHeight(24);
        bar32.SetHeight(4);
        bar32.SetHeight(10);  // no such height: stays 32
        RECT c = {260, 10, 305, 400};
        created += bar32.Create("", WS_CHILD | WS_VISIBLE, m_hWnd, kBar32, 0, 0, &c);
        return 1;
    }
    int OnCommand(unsigned int wParam, long lParam) override
    {
        if (LOWORD(wParam) == kDigit) bytes.push_back(HIWORD(wParam));
        if (LOWORD(wParam) == kBar24) masks.push_back(static_cast<unsigned long>(lParam));
        if (LOWORD(wParam) == kDigit && HIWORD(wParam) == 0xFE) red = LitRed();
        return 0;
    }
    // The colour in the middle of the digit's segment g, read from the screen.
    COLORREF LitRed()
    {
        HWND g = ::GetDlgItem(static_cast<HWND>(digit.GetSafeHandle()), 1);
        ::UpdateWindow(g);
        RECT rc;
        ::GetClientRect(g, &rc);
        HDC dc = ::GetDC(g);
        COLORREF c = ::GetPixel(dc, rc.right / 2, rc.bottom / 2);
        ::ReleaseDC(g, dc);
        return c;
    }
    CMyDisplay digit;
    CMyBargraf bar24, bar32;
    int created = 0;
    std::vector<unsigned int> bytes;
    std::vector<unsigned long> masks;
    COLORREF red = 0;
};

int ChildCount(CMyWindowObject& w)
{
    int n = 0;
    for (HWND h = ::GetWindow(static_cast<HWND>(w.GetSafeHandle()), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) ++n;
    return n;
}

}  // namespace

TEST(QueldControls, DigitAndBarColumnOperatedByTheRobot)
{
    CMyDisplay::SaveInstance(::GetModuleHandleA(nullptr));
    CControlsDialog dlg;
    RobotRun robot;
    ASSERT_TRUE(robot.Start({
        "wait dialog \"Display controls\"",
        "use control 4000",
        // Segment g of a dark digit, twice.
        "mouse-click 1",
        "expect 1 on",
        "mouse-click 1",
        "expect 1 \"\"",
        // The popup: all segments, then the digit 8 (the last but one item).
        "mouse-rclick 7",
        "wait-popup",
        "key 0 down",
        "key 0 enter",
        "wait-popup-gone",
        "expect 6 on",
        "mouse-rclick 4",
        "wait-popup",
        "key 0 up",
        "key 0 up",
        "key 0 enter",
        "wait-popup-gone",
        "expect 1 on",
        // The bar column started from its last state 5; segment 1 added.
        "use dialog \"Display controls\"",
        "use control 4001",
        "expect 1 on",
        "expect 2 \"\"",
        "expect 3 on",
        "mouse-click 2",
        "expect 2 on",
        // A bar segment has no popup.
        "mouse-rclick 4",
        "pause 500",
        "timeout 1",
        "wait-popup-gone",
        "timeout 10000",
        "use dialog \"Display controls\"",
        "close",
    }));
    EXPECT_EQ(2, dlg.Show(-1));
    EXPECT_EQ(0, robot.Wait()) << robot.Output();

    EXPECT_EQ(3, dlg.created);
    EXPECT_EQ((std::vector<unsigned int>{0x02, 0x00, 0xFF, 0xFE}), dlg.bytes);
    EXPECT_EQ(std::vector<unsigned long>{7}, dlg.masks);
    EXPECT_EQ(RGB(255, 0, 0), dlg.red) << "segment g of the 8, read from the screen";
    EXPECT_EQ(24, dlg.bar24.GetHeight());
    EXPECT_EQ(32, dlg.bar32.GetHeight());
}

// Looked at from inside the running dialog: the geometry of segment a, the
// number of segments, and which texts count as lit.
class CProbeDialog : public CControlsDialog
{
public:
    int OnInitDialog() override
    {
        int r = CControlsDialog::OnInitDialog();
        ::PostMessageA(static_cast<HWND>(m_hWnd), WM_APP, 0, 0);
        return r;
    }
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override
    {
        if (nMsg != WM_APP) return CControlsDialog::OnOtherMessage(nMsg, wParam, lParam);
        HWND h = static_cast<HWND>(digit.GetSafeHandle());
        ::GetWindowRect(::GetDlgItem(h, 7), &a);
        ::MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&a), 2);
        children = {ChildCount(digit), ChildCount(bar24), ChildCount(bar32)};
        for (const char* text : {"On", "on ", "on"})
        {
            ::SetWindowTextA(::GetDlgItem(h, 0), text);
            digit.GetDisplayState();
        }
        EndDialog(0);
        return 1;
    }
    RECT a = {0, 0, 0, 0};
    std::vector<int> children;
};

TEST(QueldControls, GeometryAndTheExactLitText)
{
    CMyDisplay::SaveInstance(::GetModuleHandleA(nullptr));
    CProbeDialog dlg;
    EXPECT_EQ(0, dlg.Show(-1));
    // 180 x 180: v = 5, u = 8.
    EXPECT_EQ(34, dlg.a.left);
    EXPECT_EQ(5, dlg.a.top);
    EXPECT_EQ(130, dlg.a.right);
    EXPECT_EQ(15, dlg.a.bottom);
    EXPECT_EQ((std::vector<int>{8, 24, 32}), dlg.children);
    EXPECT_EQ((std::vector<unsigned int>{0x00, 0x00, 0x01}), dlg.bytes) << "only \"on\" lights the point";
}

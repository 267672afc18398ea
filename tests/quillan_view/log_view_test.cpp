// Quillan's result log view in-process under Wine: a horizontal scroll step
// moves the log's text 20 pixels and a page step ten times that, whatever
// the width of a character cell of the log's font.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "app/quillan/testerview.h"
#include "tests/window_support/testapp.h"
#include "window/buffer/stdbuffer.h"

namespace {

CTestApplication g_App;

class CParent : public CMyWindow
{
public:
    CParent() : CMyWindow("_Log_View_Test_Parent_") {}
    int OnDestroy() override { return 0; }
};

// The leftmost column of the view's first text row that holds ink, -1 when
// the row is blank.
int FirstInk(HWND hView)
{
    ::RedrawWindow(hView, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(50);
    RECT rc;
    ::GetClientRect(hView, &rc);
    HDC dc = ::GetDC(hView);
    int found = -1;
    for (int x = 0; x < rc.right && found < 0; ++x)
    {
        for (int y = 1; y < 8; ++y)
        {
            if (::GetPixel(dc, x, y) != RGB(255, 255, 255))
            {
                found = x;
                break;
            }
        }
    }
    ::ReleaseDC(hView, dc);
    return found;
}

void Scroll(HWND hView, WORD nCode) { ::SendMessageA(hView, WM_HSCROLL, MAKEWPARAM(nCode, 0), 0); }

}  // namespace

TEST(QuillanLogView, HorizontalStepsMoveTheTextTwentyPixelsEach)
{
    // The buffer is one large block: never on the stack.
    std::unique_ptr<CStdBuffer> buffer(new CStdBuffer);
    for (int i = 0; i < 60; ++i) buffer->WriteCharCont(' ', 0, 0);
    for (const char* p = "WWWW"; *p; ++p) buffer->WriteCharCont(*p, 0, 0);

    CParent parent;
    RECT rcParent = {50, 50, 690, 330};
    ASSERT_EQ(parent.CreateEx("Log view", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, nullptr, 0, 0, 0, &rcParent), 1);
    CTesterView view;
    view.SetBuffer(buffer.get());
    RECT rc = {0, 0, 640, 280};
    ASSERT_TRUE(view.CreateEx("", 0x50300000, 0, parent.GetSafeHandle(), 0, 0, 0, &rc));
    HWND hView = static_cast<HWND>(view.GetSafeHandle());

    const int atStart = FirstInk(hView);
    ASSERT_GT(atStart, 200) << "the text after 60 blank cells";
    Scroll(hView, SB_LINERIGHT);
    const int afterStep = FirstInk(hView);
    EXPECT_EQ(atStart - afterStep, 20);
    Scroll(hView, SB_PAGERIGHT);
    EXPECT_EQ(afterStep - FirstInk(hView), 200);
    Scroll(hView, SB_PAGELEFT);
    Scroll(hView, SB_LINELEFT);
    EXPECT_EQ(FirstInk(hView), atStart);

    view.DestroyWindow();
    parent.DestroyWindow();
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {}  // the view posts the quit message when it goes, as in Quillan
}

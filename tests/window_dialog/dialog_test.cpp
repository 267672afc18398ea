// Dialogs under Wine: templates from a library's own module and from the
// program, modal results (EndDialog values, the close box, EndDialog from a
// worker thread), modeless showing, the dialog procedure's routing and the
// item helpers.  The operator's part is played by the robot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/robot/robot_client.h"
#include "tests/window_dialog/dialog_ids.h"
#include "tests/window_dialog/testlib.h"
#include "tests/window_support/testapp.h"
#include "window/mydialog/mydialog.h"

namespace {

CTestApplication g_App;

// An owner window that does not end the message loop when it goes.
class COwner : public CMyWindow
{
public:
    COwner() : CMyWindow("_Dialog_Test_Owner_") {}
    int OnDestroy() override { return 0; }
};

struct DialogTest : ::testing::Test
{
    void SetUp() override
    {
        RECT rc = {50, 50, 450, 350};
        ASSERT_TRUE(owner.Create("Dialog owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, 0, 0, &rc));
    }
    COwner owner;
};

int RunWithRobot(CMyDialog& dialog, const std::vector<std::string>& script, std::string* output = nullptr)
{
    RobotRun robot;
    if (!robot.Start(script)) return -1000;
    int result = dialog.Show(-1);
    int code = robot.Wait();
    if (output) *output = robot.Output();
    EXPECT_EQ(code, 0) << robot.Output();
    return result;
}

TEST_F(DialogTest, LibraryTemplateOkReturnsOneAndKeepsTheTypedName)
{
    CLibraryDialog dialog(owner.GetSafeHandle());
    int result = RunWithRobot(
        dialog, {"wait dialog \"Library dialog\"", "expect 1002 abc", "settext 1002 \"Hello there\"", "click 1"});
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(dialog.m_szName, "Hello there");
    EXPECT_EQ(dialog.m_nOwnIcon, 1);
    EXPECT_EQ(dialog.m_nAppIcon, 0);
    EXPECT_TRUE(dialog.m_bIconShown);
    EXPECT_EQ(dialog.GetSafeHandle(), nullptr);
    EXPECT_EQ(dialog.GetFlags(), 0);
}

TEST_F(DialogTest, OutcomesOfTheLibraryDialog)
{
    struct Case
    {
        const char* action;
        int result;
    } cases[] = {
        {"click 2", 2},      // Cancel
        {"close", 2},        // the close box
        {"click 1001", 42},  // EndDialog from a worker thread
    };
    for (const Case& c : cases)
    {
        CLibraryDialog dialog(owner.GetSafeHandle());
        EXPECT_EQ(RunWithRobot(dialog, {"wait dialog \"Library dialog\"", c.action}), c.result) << c.action;
    }
}

TEST_F(DialogTest, TheDefaultLooksInTheProgramModule)
{
    // A library template shown through the default is not found there.
    CMyDialog missing(IDD_LIBRARY_DIALOG, nullptr, owner.GetSafeHandle());
    EXPECT_EQ(missing.Show(-1), -1);
    EXPECT_EQ(missing.GetFlags(), 0);

    // The program's own template, with a title given to Create, closed by
    // the close box through the base OnClose.
    CMyDialog dialog(IDD_PROGRAM_DIALOG, nullptr, owner.GetSafeHandle());
    ASSERT_EQ(dialog.Create("Custom title", 0, owner.GetSafeHandle(), 0, 0, 0, nullptr), 1);
    EXPECT_EQ(RunWithRobot(dialog, {"wait dialog \"Custom title\"", "close"}), 2);
}

TEST_F(DialogTest, ShowFromAModuleRefusesWhatItCannotShow)
{
    CMyDialog dialog(IDD_LIBRARY_DIALOG, nullptr, owner.GetSafeHandle());
    EXPECT_EQ(dialog.ShowModalFromModule(nullptr), -2);
    // The program's template is not in the library.
    CMyDialog program(IDD_PROGRAM_DIALOG, nullptr, owner.GetSafeHandle());
    EXPECT_EQ(program.ShowModalFromModule(GetTestLibraryInstance()), -1);
    EXPECT_EQ(program.GetFlags(), 0);
}

TEST_F(DialogTest, CreateRefusesANullTitle)
{
    CMyDialog dialog(IDD_PROGRAM_DIALOG);
    EXPECT_EQ(dialog.Create(nullptr, 0, nullptr, 0, 0, 0, nullptr), 0);
}

TEST_F(DialogTest, ModelessShowsOnceAndRefusesModal)
{
    CMyDialog dialog(IDD_PROGRAM_DIALOG, nullptr, owner.GetSafeHandle());
    ASSERT_EQ(dialog.Show(SW_SHOW), 1);
    void* first = dialog.GetSafeHandle();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(::IsWindowVisible(static_cast<HWND>(first)));
    EXPECT_EQ(dialog.GetFlags(), CMyDialog::DIALOG_MODELESS | CMyDialog::DIALOG_SHOWN);

    EXPECT_EQ(dialog.Show(SW_SHOW), 1);
    EXPECT_EQ(dialog.GetSafeHandle(), first);
    EXPECT_EQ(dialog.Show(-1), 0);  // shown modeless: no modal run

    EXPECT_EQ(dialog.CloseModelessDialog(), 0);
    EXPECT_FALSE(::IsWindow(static_cast<HWND>(first)));
    EXPECT_EQ(dialog.GetSafeHandle(), nullptr);
    EXPECT_EQ(dialog.GetFlags(), 0);
    EXPECT_EQ(dialog.CloseModelessDialog(), -1);

    // It may be shown again, and its close box destroys it.
    ASSERT_EQ(dialog.Show(SW_SHOW), 1);
    HWND again = static_cast<HWND>(dialog.GetSafeHandle());
    ::SendMessageA(again, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(again));
    EXPECT_EQ(dialog.GetSafeHandle(), nullptr);
}

TEST_F(DialogTest, ModelessNeedsAnOwner)
{
    CMyDialog dialog(IDD_PROGRAM_DIALOG);
    EXPECT_EQ(dialog.Show(SW_SHOW), -2);
}

TEST_F(DialogTest, DestroyingTheObjectOfAnOpenModelessDialog)
{
    HWND hWnd;
    {
        CMyDialog dialog(IDD_PROGRAM_DIALOG, nullptr, owner.GetSafeHandle());
        ASSERT_EQ(dialog.Show(SW_SHOW), 1);
        hWnd = static_cast<HWND>(dialog.GetSafeHandle());
    }
    EXPECT_FALSE(::IsWindow(hWnd));
    MSG msg;
    EXPECT_FALSE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

// Records which handler each message reached.
class CRecordingDialog : public CMyDialog
{
public:
    CRecordingDialog(void* hOwner) : CMyDialog(IDD_MOVE_DIALOG, nullptr, hOwner) {}
    int OnKeyDown(unsigned long, unsigned long) override
    {
        log.push_back("OnKeyDown");
        return 0;
    }
    int OnOtherMessage(unsigned int msg, unsigned int, long) override
    {
        if (msg == WM_KEYDOWN) log.push_back("OnOtherMessage(WM_KEYDOWN)");
        if (msg == 0x401) log.push_back("OnOtherMessage(0x401)");
        return 0;
    }
    int OnSize(unsigned long, unsigned short cx, unsigned short cy) override
    {
        width = cx;
        height = cy;
        return 0;
    }
    int OnMyColoredTextGetTextParam(unsigned int id, _MY_COLORED_TEXT_STRUCT* param) override
    {
        log.push_back("OnMyColoredTextGetTextParam(" + std::to_string(id) + ")");
        if (param) param->m_nRed = 200;
        return 1;
    }
    std::vector<std::string> log;
    int width = -1, height = -1;
};

TEST_F(DialogTest, RoutingOfTheDialogProcedure)
{
    CRecordingDialog dialog(owner.GetSafeHandle());
    ASSERT_EQ(dialog.Show(SW_SHOW), 1);
    HWND h = static_cast<HWND>(dialog.GetSafeHandle());

    ::SendMessageA(h, WM_KEYDOWN, VK_F5, 0);
    _MY_COLORED_TEXT_STRUCT param = {};
    ::SendMessageA(h, 0x401, IDC_COLORED, reinterpret_cast<LPARAM>(&param));
    ::SendMessageA(h, 0x401, IDOK, 0);  // DM_SETDEFID: no record
    std::vector<std::string> expected = {"OnOtherMessage(WM_KEYDOWN)", "OnMyColoredTextGetTextParam(1005)",
                                         "OnOtherMessage(0x401)"};
    EXPECT_EQ(dialog.log, expected);
    EXPECT_EQ(param.m_nRed, 200);

    ::SetWindowPos(h, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    ::GetClientRect(h, &client);
    EXPECT_EQ(dialog.width, client.right);
    EXPECT_EQ(dialog.height, client.bottom);
}

TEST_F(DialogTest, MovingItems)
{
    CMyDialog dialog(IDD_MOVE_DIALOG, nullptr, owner.GetSafeHandle());
    ASSERT_EQ(dialog.Show(SW_SHOW), 1);
    RECT before, after, client;
    ASSERT_TRUE(dialog.GetDialogItemRect(IDC_BORDERED, &before));
    dialog.GetClientRect(&client);

    // Anchored three times at the bottom right: the bordered item keeps its size.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(dialog.MoveItemRelative(IDC_BORDERED, 7, 9, 6, &after), 1);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(after.right, client.right - 7);
    EXPECT_EQ(after.bottom, client.bottom - 9);

    ASSERT_EQ(dialog.MoveItemRelative(IDC_BORDERED, 4, 6, 9, &after), 1);
    EXPECT_EQ(after.left, 4);
    EXPECT_EQ(after.top, 6);

    RECT unchanged;
    EXPECT_EQ(dialog.MoveItemRelative(IDC_BORDERED, 1, 1, 5, nullptr), 0);
    dialog.GetDialogItemRect(IDC_BORDERED, &unchanged);
    EXPECT_EQ(unchanged.left, after.left);
    EXPECT_EQ(unchanged.top, after.top);

    EXPECT_EQ(dialog.MoveItemResize(IDC_BORDERED, 50, 10, 40, 30, nullptr), 0);
    EXPECT_EQ(dialog.MoveItemResize(IDC_BORDERED, 10, 10, 90, 40, &after), 1);
    EXPECT_EQ(after.right - after.left, 80);
    EXPECT_EQ(after.bottom - after.top, 30);
    dialog.CloseModelessDialog();
}

// Watches the two items of a swap: every show or hide that reaches one of
// them, and whether the other one stood visible at that moment.
struct SwapWatch
{
    HWND a = nullptr, b = nullptr;
    WNDPROC procA = nullptr, procB = nullptr;
    std::vector<std::string> log;
};
SwapWatch g_Swap;

LRESULT CALLBACK WatchShow(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const bool isA = h == g_Swap.a;
    if (msg == WM_SHOWWINDOW)
    {
        HWND other = isA ? g_Swap.b : g_Swap.a;
        const bool otherVisible = (::GetWindowLongA(other, GWL_STYLE) & WS_VISIBLE) != 0;
        g_Swap.log.push_back(std::string(isA ? "a" : "b") + (wParam ? " shown" : " hidden") +
                             (otherVisible ? " beside the other" : ""));
    }
    return ::CallWindowProcA(isA ? g_Swap.procA : g_Swap.procB, h, msg, wParam, lParam);
}

TEST_F(DialogTest, SwappedItemsNeverStandTogether)
{
    CMyDialog dialog(IDD_MOVE_DIALOG, nullptr, owner.GetSafeHandle());
    ASSERT_EQ(dialog.Show(SW_SHOW), 1);
    HWND h = static_cast<HWND>(dialog.GetSafeHandle());
    g_Swap = SwapWatch();
    g_Swap.a = ::GetDlgItem(h, IDC_BORDERED);
    g_Swap.b = ::GetDlgItem(h, IDC_NAME);
    ASSERT_TRUE(g_Swap.a && g_Swap.b);
    ASSERT_EQ(CMyDialog::ShowDialogItem(h, IDC_NAME, 0), 1);  // the template shows both
    g_Swap.procA = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(g_Swap.a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchShow)));
    g_Swap.procB = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(g_Swap.b, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchShow)));

    EXPECT_EQ(CMyDialog::SwapDialogItems(h, IDC_BORDERED, IDC_NAME), 1);
    EXPECT_EQ(CMyDialog::SwapDialogItems(h, IDC_NAME, IDC_BORDERED), 1);
    const std::vector<std::string> expected = {"a hidden", "b shown", "b hidden", "a shown"};
    EXPECT_EQ(g_Swap.log, expected);
    EXPECT_TRUE(::IsWindowVisible(g_Swap.a));
    EXPECT_FALSE(::IsWindowVisible(g_Swap.b));

    // From a worker, as the download rows swap them, the turns keep their
    // order while the dialog's thread goes on with its messages.
    g_Swap.log.clear();
    struct Worker
    {
        static DWORD WINAPI Run(void* p)
        {
            HWND dlg = static_cast<HWND>(p);
            for (int i = 0; i < 20; ++i)
            {
                CMyDialog::SwapDialogItems(dlg, IDC_BORDERED, IDC_NAME);
                CMyDialog::SwapDialogItems(dlg, IDC_NAME, IDC_BORDERED);
            }
            return 0;
        }
    };
    HANDLE worker = ::CreateThread(nullptr, 0, &Worker::Run, h, 0, nullptr);
    ASSERT_NE(worker, nullptr);
    while (::MsgWaitForMultipleObjects(1, &worker, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    }
    ::CloseHandle(worker);
    std::vector<std::string> turns;
    for (int i = 0; i < 20; ++i) turns.insert(turns.end(), expected.begin(), expected.end());
    EXPECT_EQ(g_Swap.log, turns);

    // An item that is missing: the other still takes its turn.
    EXPECT_EQ(CMyDialog::SwapDialogItems(h, 9999, IDC_NAME), 0);
    EXPECT_TRUE(::IsWindowVisible(g_Swap.b));

    ::SetWindowLongPtrA(g_Swap.a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_Swap.procA));
    ::SetWindowLongPtrA(g_Swap.b, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_Swap.procB));
    dialog.CloseModelessDialog();
}

// A modal dialog that a worker ends; meanwhile another thread, as the
// operator does, acts on the owner the moment the dialog is seen gone.
const UINT kOwnerCommand = WM_USER + 0x75;
struct EndWatch
{
    volatile LONG inRun = 0;
    int takenInRun = 0, taken = 0;
};
EndWatch g_End;

class CEndOwner : public COwner
{
public:
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override
    {
        if (nMsg != kOwnerCommand) return COwner::OnOtherMessage(nMsg, wParam, lParam);
        ++g_End.taken;
        if (g_End.inRun) ++g_End.takenInRun;
        return 0;
    }
};

class CWorkerEndedDialog : public CMyDialog
{
public:
    CWorkerEndedDialog(void* hOwner, HWND hPostTo) : CMyDialog(IDD_MOVE_DIALOG, nullptr, hOwner), m_hPostTo(hPostTo) {}
    int OnInitDialog() override
    {
        ::CloseHandle(::CreateThread(nullptr, 0, &Watch, this, 0, nullptr));
        ::CloseHandle(::CreateThread(nullptr, 0, &End, GetSafeHandle(), 0, nullptr));
        return 1;
    }

private:
    static DWORD WINAPI End(void* h)
    {
        ::Sleep(20);
        CMyDialog::EndDialog(h, 7);
        return 0;
    }
    static DWORD WINAPI Watch(void* p)
    {
        CWorkerEndedDialog* self = static_cast<CWorkerEndedDialog*>(p);
        HWND h = static_cast<HWND>(self->GetSafeHandle());
        HWND to = self->m_hPostTo;
        // Shown first (a dialog ended before it was seen still gets the
        // command, which then is what wakes its loop).
        const DWORD start = ::GetTickCount();
        while (::IsWindow(h) && !::IsWindowVisible(h) && ::GetTickCount() - start < 5000) ::Sleep(1);
        while (::IsWindow(h) && ::IsWindowVisible(h) && ::GetTickCount() - start < 10000) {}
        ::PostMessageA(to, kOwnerCommand, 0, 0);
        return 0;
    }
    HWND m_hPostTo;
};

TEST(DialogEnd, AWorkersEndLeavesTheOwnersNextCommandToTheOwner)
{
    CEndOwner owner;
    RECT rc = {50, 50, 450, 350};
    ASSERT_TRUE(owner.Create("End owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, 0, 0, &rc));
    g_End = EndWatch();
    const int kRuns = 40;
    for (int i = 0; i < kRuns; ++i)
    {
        CWorkerEndedDialog dialog(owner.GetSafeHandle(), static_cast<HWND>(owner.GetSafeHandle()));
        g_End.inRun = 1;
        EXPECT_EQ(dialog.Show(-1), 7);
        g_End.inRun = 0;
        const DWORD start = ::GetTickCount();
        while (g_End.taken <= i && ::GetTickCount() - start < 10000)
        {
            MSG msg;
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
            ::Sleep(1);
        }
    }
    EXPECT_EQ(g_End.taken, kRuns);
    EXPECT_EQ(g_End.takenInRun, 0) << "the ending dialog's loop took the owner's command";
    owner.DestroyWindow();
}

TEST_F(DialogTest, HelpersWithoutWindowAreNeutral)
{
    CMyDialog dialog(IDD_PROGRAM_DIALOG);
    char text[8];
    RECT rc;
    EXPECT_EQ(dialog.GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(dialog.SetDlgItemTextA(IDOK, "x"), 0);
    EXPECT_EQ(dialog.GetDlgItemTextA(IDOK, text, sizeof text), 0);
    EXPECT_EQ(dialog.EndDialog(1), 0);
    EXPECT_EQ(dialog.DestroyWindow(), 0);
    EXPECT_EQ(dialog.GetDialogItemRect(IDOK, &rc), 0);
    EXPECT_EQ(CMyDialog::EnableDialogItem(nullptr, IDOK, 1), 0);
    EXPECT_EQ(CMyDialog::ShowDialogItem(nullptr, IDOK, 1), 0);
    EXPECT_EQ(CMyDialog::SwapDialogItems(nullptr, IDOK, IDCANCEL), 0);
}

}  // namespace

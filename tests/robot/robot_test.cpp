// The robot against a dialog of its own: waiting for a Czech title, lists,
// combo boxes and tree views by index and by text, texts set and typed,
// check boxes, a control that becomes usable later, message boxes, and a
// failing script that ends with its line and reason instead of a hang.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "tests/robot/robot_client.h"
#include "tests/robot/robot_test_ids.h"
#include "tests/window_support/testapp.h"
#include "window/mydialog/mydialog.h"

namespace {

CTestApplication g_App;

class CRobotDialog : public CMyDialog
{
public:
    CRobotDialog() : CMyDialog(IDD_ROBOT_TEST) {}
    int OnInitDialog() override
    {
        HWND h = static_cast<HWND>(m_hWnd);
        for (const char* s : {"jedna", "dva", "tři"})
        {
            ::SendDlgItemMessageA(h, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
            ::SendDlgItemMessageA(h, IDC_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        }
        HWND tree = ::GetDlgItem(h, IDC_TREE);
        TVINSERTSTRUCTA ins = {};
        ins.hInsertAfter = TVI_LAST;
        ins.item.mask = TVIF_TEXT;
        ins.hParent = TVI_ROOT;
        ins.item.pszText = const_cast<char*>("KAPRO");
        HTREEITEM root =
            reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins)));
        ins.hParent = root;
        ins.item.pszText = const_cast<char*>("Kapro03Kit");
        ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins));
        ins.item.pszText = const_cast<char*>("Velto01Kit");
        ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins));
        RECT rc = {80, 95, 160, 105};
        ::MapDialogRect(h, &rc);
        ::CreateWindowExA(0, "STATIC", "druhý", WS_CHILD | WS_VISIBLE, rc.left, rc.top, rc.right - rc.left,
                          rc.bottom - rc.top, h, reinterpret_cast<HMENU>(IDC_TWIN), nullptr, nullptr);
        return 1;
    }
    int OnCommand(unsigned int wParam, long) override
    {
        HWND h = static_cast<HWND>(m_hWnd);
        switch (LOWORD(wParam))
        {
            case IDC_LIST:
                if (HIWORD(wParam) == LBN_SELCHANGE) listChanges++;
                return 1;
            case IDC_COMBO:
                if (HIWORD(wParam) == CBN_SELCHANGE) comboChanges++;
                return 1;
            case IDC_CHECK:
                ::EnableWindow(::GetDlgItem(h, IDC_LATER), IsDlgButtonChecked(IDC_CHECK) == BST_CHECKED);
                return 1;
            case IDC_ASK:
            {
                int answer = ::MessageBoxA(h, "Opravdu pokračovat?", "Dotaz", MB_YESNO | MB_ICONQUESTION);
                SetDlgItemTextA(IDC_STATUS, answer == IDYES ? "ano" : "ne");
                return 1;
            }
            case IDC_LATER: SetDlgItemTextA(IDC_STATUS, "později"); return 1;
            case IDC_NOTE: noted = static_cast<int>(::SendDlgItemMessageA(h, IDC_LIST, LB_GETCURSEL, 0, 0)); return 1;
            case IDC_BUSY: ::Sleep(300); return 1;
            case IDC_AWAY:
                // A part of the text is selected, then a window of its own
                // takes the activation (and the focus) from the dialog.
                ::SendDlgItemMessageA(h, IDC_EDIT, EM_SETSEL, 2, 4);
                away = ::CreateWindowExA(0, "STATIC", "jinde", WS_POPUP | WS_VISIBLE, 0, 0, 120, 40, nullptr,
                                         nullptr, nullptr, nullptr);
                ::SetForegroundWindow(away);
                ::SetActiveWindow(away);
                return 1;
            case IDOK:
            {
                focusAtOk = ::GetDlgCtrlID(::GetFocus());
                selAtOk = static_cast<DWORD>(::SendDlgItemMessageA(h, IDC_EDIT, EM_GETSEL, 0, 0));
                list = static_cast<int>(::SendDlgItemMessageA(h, IDC_LIST, LB_GETCURSEL, 0, 0));
                combo = static_cast<int>(::SendDlgItemMessageA(h, IDC_COMBO, CB_GETCURSEL, 0, 0));
                GetDlgItemTextA(IDC_EDIT, edit, sizeof edit);
                checked = IsDlgButtonChecked(IDC_CHECK);
                HWND tree = ::GetDlgItem(h, IDC_TREE);
                HTREEITEM sel = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
                TVITEMA item = {};
                item.mask = TVIF_TEXT;
                item.hItem = sel;
                item.pszText = treeText;
                item.cchTextMax = sizeof treeText;
                if (sel) ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
                EndDialog(1);
                return 1;
            }
            case IDCANCEL: EndDialog(2); return 1;
        }
        return 0;
    }
    ~CRobotDialog()
    {
        if (away) ::DestroyWindow(away);
    }
    HWND away = nullptr;
    int focusAtOk = 0, noted = -1;
    DWORD selAtOk = 0;
    int list = -1, combo = -1, checked = 0, listChanges = 0, comboChanges = 0;
    char edit[64] = "";
    char treeText[64] = "";
};

TEST(Robot, DrivesADialog)
{
    ::InitCommonControls();
    CRobotDialog dialog;
    RobotRun robot;
    ASSERT_TRUE(robot.Start({
        "wait dialog \"Robot zkouška\"",
        "items 1001",
        "select 1001 \"tři\"",
        "select 1002 1",
        "expect 1002 dva",
        "settext 1003 \"příliš žluťoučký\"",
        "expect 1003 \"příliš*\"",
        "type 1003 \"!\"",
        "expect-disabled 1008",
        "check 1004",
        "expect-checked 1004",
        "click 1008",  // waits until the check box has enabled it
        "expect 1006 \"později\"",
        "click 1005",
        "answer no \"Opravdu*\"",
        "expect 1006 ne",
        "click 1005",
        "answer yes",
        "expect 1006 ano",
        "expect-item 1007 Velto01Kit",
        "select 1007 \"Kapro03*\"",
        "print 1003",
        "expect 1009:2 \"druhý\"",  // the static made at run time, behind the template's empty one
        "expect 1009:last \"druhý\"",
        "print 1009",
        "print 1009:1",
        "check-layout",
        "click 1",
    }));
    EXPECT_EQ(dialog.Show(-1), 1);
    ASSERT_EQ(robot.Wait(), 0) << robot.Output();
    EXPECT_EQ(dialog.list, 2);
    EXPECT_EQ(dialog.combo, 1);
    EXPECT_GE(dialog.listChanges, 1);
    EXPECT_GE(dialog.comboChanges, 1);
    EXPECT_STREQ(dialog.edit, "příliš žluťoučký!");
    EXPECT_EQ(dialog.checked, BST_CHECKED);
    EXPECT_STREQ(dialog.treeText, "Kapro03Kit");
    std::string out = robot.Output();
    EXPECT_NE(out.find("robot: item 2 = \"t\xC5\x99i\""), std::string::npos) << out;  // UTF-8 output
    EXPECT_NE(out.find("message box \"Dotaz\": Opravdu pokra\xC4\x8Dovat?"), std::string::npos) << out;
    EXPECT_NE(out.find("robot: text 1009 = \"\""), std::string::npos) << out;
    EXPECT_NE(out.find("robot: text 1009:1 = \"\""), std::string::npos) << out;
    EXPECT_NE(out.find("robot: done"), std::string::npos);
}

// A click is handled before the robot goes on: a selection made next does
// not overtake it (a sent message is handled before a posted one), also
// while the dialog is still busy with a command before the click.
TEST(Robot, AClickIsHandledBeforeTheNextCommand)
{
    CRobotDialog dialog;
    RobotRun robot;
    ASSERT_TRUE(robot.Start({"wait dialog \"Robot zkouška\"", "select 1001 0", "command 1012", "click 1011", "select 1001 2",
                             "click 1005", "answer no", "expect 1006 ne", "click 1"}));
    EXPECT_EQ(dialog.Show(-1), 1);
    ASSERT_EQ(robot.Wait(), 0) << robot.Output();
    EXPECT_EQ(dialog.noted, 0);
    EXPECT_EQ(dialog.list, 2);
}

// A key for a field reaches it as the operator's would: the dialog that
// another window took the activation from is active again, the field has
// the focus when the dialog handles the key, and its selection is kept.
TEST(Robot, KeyGoesToTheFocusedFieldOfAnActiveDialog)
{
    CRobotDialog dialog;
    RobotRun robot;
    ASSERT_TRUE(robot.Start({
        "wait dialog \"Robot zkouška\"",
        "settext 1003 \"abcdef\"",
        "command 1010",
        "wait window \"jinde\"",
        "use dialog \"Robot zkouška\"",
        "key 1003 enter",
    }));
    EXPECT_EQ(dialog.Show(-1), 1);
    ASSERT_EQ(robot.Wait(), 0) << robot.Output();
    EXPECT_EQ(dialog.focusAtOk, IDC_EDIT);
    EXPECT_EQ(LOWORD(dialog.selAtOk), 2);
    EXPECT_EQ(HIWORD(dialog.selAtOk), 4);
    EXPECT_STREQ(dialog.edit, "abcdef");
}

class CLayoutDialog : public CMyDialog
{
public:
    explicit CLayoutDialog(const char* pCaption = nullptr) : CMyDialog(IDD_ROBOT_LAYOUT), m_pCaption(pCaption) {}
    const char* m_pCaption;
    int OnInitDialog() override
    {
        if (m_pCaption) SetWindowTextA(m_pCaption);
        SetDlgItemTextA(IDC_LONG_VALUE, "Marhold Bretov 0123456789 0123456789");
        return 1;
    }
    int OnCommand(unsigned int wParam, long) override
    {
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(LOWORD(wParam));
        return 1;
    }
};

std::string FileHead(const std::string& path, size_t n)
{
    std::string head(n, '\0');
    HANDLE f = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return std::string();
    DWORD got = 0;
    ::ReadFile(f, &head[0], static_cast<DWORD>(n), &got, nullptr);
    ::CloseHandle(f);
    head.resize(got);
    return head;
}

// Each breach is found and named with its controls and rectangles; the
// group box's contents and the control over its title are not breaches;
// an exemption with its reason lets a control be; the check at every
// `wait dialog` fails the wait; a shot is a PNG.
TEST(Robot, LayoutCheck)
{
    {
        CLayoutDialog dialog;
        RobotRun robot;
        ASSERT_TRUE(robot.Start({"check-layout on", "wait dialog \"Rozvr*\"", "click 1"}));
        dialog.Show(-1);
        EXPECT_EQ(robot.Wait(), 1);
        const std::string out = robot.Output();
        EXPECT_NE(out.find("FAIL line 2: layout of"), std::string::npos) << out;
        for (const char* breach : {"control 2004 (Static) at ", "its text \"Tenhle", "control 2005 (Edit) at ",
                                   "its value \"Marhold", "controls 2006 (Button) at ", "and 2007 (Button) at ",
                                   "control 2008 (Button) at ", "is outside the client area", "4 breach(es)"})
            EXPECT_NE(out.find(breach), std::string::npos) << breach << "\n" << out;
        for (const char* allowed : {" 2001 ", " 2002 ", " 2003 ", " 1 (Button)"})
            EXPECT_EQ(out.find(allowed), std::string::npos) << allowed << "\n" << out;
    }
    {
        CLayoutDialog dialog;
        RobotRun robot;
        ASSERT_TRUE(robot.Start({"layout-exempt \"Rozvr*\" 2004 \"the label is cut on purpose\"",
                                 "layout-exempt \"Jiný\" 2005 \"another dialog's exemption\"",
                                 "layout-exempt \"Rozvr*\" 2005 overlap \"another kind's exemption\"",
                                 "layout-exempt \"Rozvr*\" 2006 overlap \"the two buttons overlap on purpose\"",
                                 "layout-exempt \"*\" 2008 \"outside on purpose\"", "wait dialog \"Rozvr*\"",
                                 "check-layout"}));
        dialog.Show(-1);
        EXPECT_EQ(robot.Wait(), 1);
        const std::string out = robot.Output();
        EXPECT_NE(out.find("exempt (the label is cut on purpose): control 2004"), std::string::npos) << out;
        EXPECT_NE(out.find("exempt (the two buttons overlap on purpose): controls 2006"), std::string::npos) << out;
        EXPECT_NE(out.find("1 breach(es)"), std::string::npos) << out;  // 2005: the exemptions are another's
    }
    {
        // A caption longer than its title bar: a text breach of id 0.
        CLayoutDialog dialog("Rozvržení ovládacích prvků dialogu, jehož titulek se do rámu nevejde");
        RobotRun robot;
        ASSERT_TRUE(robot.Start({"layout-exempt \"Rozvr*\" 2004 \"cut\"", "layout-exempt \"Rozvr*\" 2005 \"cut\"",
                                 "layout-exempt \"Rozvr*\" 2007 \"overlap\"", "layout-exempt \"Rozvr*\" 2008 \"out\"",
                                 "wait dialog \"Rozvr*\"", "check-layout"}));
        dialog.Show(-1);
        EXPECT_EQ(robot.Wait(), 1);
        const std::string out = robot.Output();
        EXPECT_NE(out.find("the caption \"Rozvr"), std::string::npos) << out;
        EXPECT_NE(out.find("1 breach(es)"), std::string::npos) << out;
    }
    {
        char dir[MAX_PATH];
        ::GetTempPathA(MAX_PATH, dir);
        const std::string shot = std::string(dir) + "robot-layout-" + std::to_string(::GetCurrentProcessId()) + ".png";
        CLayoutDialog dialog;
        RobotRun robot;
        ASSERT_TRUE(robot.Start({"layout-exempt \"Rozvr*\" 2004 \"cut\"", "layout-exempt \"Rozvr*\" 2005 \"cut\"",
                                 "layout-exempt \"Rozvr*\" 2007 \"overlap\"", "layout-exempt \"Rozvr*\" 2008 \"out\"",
                                 "wait dialog \"Rozvr*\"", "check-layout", "shot \"" + shot + "\"", "click 1"}));
        EXPECT_EQ(dialog.Show(-1), IDOK);
        EXPECT_EQ(robot.Wait(), 0) << robot.Output();
        EXPECT_EQ(FileHead(shot, 8), "\x89PNG\r\n\x1A\n");
        ::DeleteFileA(shot.c_str());
    }
}

TEST(Robot, AFailingLineEndsTheRunWithItsReason)
{
    // The robot fails; its guard closes the dialog so the test goes on, also
    // when the dialog belongs to another thread of the process (a kit's own).
    for (bool ownThread : {false, true})
    {
        SCOPED_TRACE(ownThread ? "dialog on its own thread" : "dialog on the test's thread");
        CRobotDialog dialog;
        RobotRun robot;
        ASSERT_TRUE(robot.Start({"timeout 2000", "wait dialog \"Robot*\"", "expect 1003 \"never\""}));
        int result = 0;
        if (ownThread)
        {
            struct Run
            {
                CRobotDialog* dialog;
                int result;
                static DWORD WINAPI Thread(void* p)
                {
                    Run* run = static_cast<Run*>(p);
                    run->result = run->dialog->Show(-1);
                    return 0;
                }
            } run = {&dialog, 0};
            HANDLE thread = ::CreateThread(nullptr, 0, &Run::Thread, &run, 0, nullptr);
            ASSERT_NE(thread, nullptr);
            EXPECT_EQ(::WaitForSingleObject(thread, 60000), WAIT_OBJECT_0);
            ::CloseHandle(thread);
            result = run.result;
        }
        else
            result = dialog.Show(-1);
        EXPECT_EQ(result, 2);
        EXPECT_EQ(robot.Wait(), 1);
        EXPECT_NE(robot.Output().find("FAIL line 3"), std::string::npos) << robot.Output();
    }
}

TEST(Robot, ScriptErrors)
{
    struct Case
    {
        const char* line;
        int code;
    } cases[] = {
        {"frobnicate 1", 1}, {"wait dialog \"unterminated", 2}, {"click", 1}, {"click 1", 1},  // no current window
    };
    for (const Case& c : cases)
    {
        RobotRun robot;
        ASSERT_TRUE(robot.Start({c.line}));
        EXPECT_EQ(robot.Wait(), c.code) << c.line << "\n" << robot.Output();
    }
}

}  // namespace

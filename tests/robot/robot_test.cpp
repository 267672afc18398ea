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
            case IDOK:
            {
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
    EXPECT_NE(out.find("robot: done"), std::string::npos);
}

TEST(Robot, AFailingLineEndsTheRunWithItsReason)
{
    CRobotDialog dialog;
    RobotRun robot;
    ASSERT_TRUE(robot.Start({"timeout 2000", "wait dialog \"Robot*\"", "expect 1003 \"never\""}));
    // The robot fails; its guard closes the dialog so the test goes on.
    EXPECT_EQ(dialog.Show(-1), 2);
    EXPECT_EQ(robot.Wait(), 1);
    EXPECT_NE(robot.Output().find("FAIL line 3"), std::string::npos) << robot.Output();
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

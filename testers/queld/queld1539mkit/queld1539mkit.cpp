#include "testers/queld/queld1539mkit/queld1539mkit.h"

#include "testers/queld/queld1539mkit/manual_dialog.h"
#include "testers/queld/queld1539mkit/show_dialog.h"
#include "testers/queld/queld1539mkit/test_dialog.h"

namespace {

enum
{
    MSG_FULL_TITLE = 15,
    MSG_FULL_PASSED = 16,
    MSG_FULL_FAILED = 17,
    MSG_DISPLAY_TITLE = 18,
    MSG_DISPLAY_PASSED = 19,
    MSG_DISPLAY_FAILED = 20,
    MSG_USER_BREAK = 21,
};

}  // namespace

void CQueld1539MKit::Line(void* hWnd, unsigned int nMessage, unsigned char nColour, int bTitle)
{
    const char* text = GetMessageA(nMessage);
    SendTestResult(hWnd, bTitle ? text : nullptr, bTitle ? nullptr : text, 1, nColour, 0);
}

int CQueld1539MKit::Autotest(void* hWnd)
{
    Line(hWnd, MSG_FULL_TITLE, RESULT_INFO, 1);
    int r = TestDisplay(hWnd);
    if (r == QUELD_DISPLAY_PASSED)
        Line(hWnd, MSG_FULL_PASSED, RESULT_SUCCESS, 0);
    else if (r == QUELD_DISPLAY_FAILED)
        Line(hWnd, MSG_FULL_FAILED, RESULT_ERROR, 0);
    return QUELD_PASSED;
}

int CQueld1539MKit::TestDisplay(void* hWnd)
{
    Line(hWnd, MSG_DISPLAY_TITLE, RESULT_INFO, 1);
    CTestDisplayDialog dialog(hWnd, GetInstanceDLL(), this);
    if (dialog.Show(-1) != QUELD_DIALOG_DONE)
    {
        Line(hWnd, MSG_USER_BREAK, RESULT_ERROR, 0);
        return QUELD_DISPLAY_BREAK;
    }
    if (dialog.GetErrorWord())
    {
        Line(hWnd, MSG_DISPLAY_FAILED, RESULT_ERROR, 0);
        return QUELD_DISPLAY_FAILED;
    }
    Line(hWnd, MSG_DISPLAY_PASSED, RESULT_SUCCESS, 0);
    return QUELD_DISPLAY_PASSED;
}

int CQueld1539MKit::ManualText(void* hWnd)
{
    CManualTextDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_PASSED;
}

int CQueld1539MKit::ShowConfigure(void* hWnd)
{
    CShowConfigureDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_PASSED;
}

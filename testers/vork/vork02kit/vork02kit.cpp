#include "testers/vork/vork02kit/vork02kit.h"

#include "testers/frame/frameexports.h"
#include "testers/vork/vork02kit/vork02_dialogs.h"
#include "testers/vork/vork02kit/vork02_testing.h"

extern const VorkKitTable g_Vork02Kit = VORK_KIT_TABLE(VORK02, g_Vork02Setup);

int CVork02Kit::TestModule(void* hWnd)
{
    TitleLine(hWnd, GetMessageA(VORK02_MSG_TEST_TITLE));
    CTestModuleDialog dlg(this, hWnd);
    switch (dlg.Show(-1))
    {
        case VORK_DIALOG_OK: TextLine(hWnd, GetMessageA(VORK02_MSG_TEST_PASSED), RESULT_SUCCESS); break;
        case VORK_DIALOG_CANCEL: TextLine(hWnd, GetMessageA(VORK_MSG_USER_BREAK), RESULT_ERROR); break;
        case VORK_DIALOG_FAILED: TextLine(hWnd, GetMessageA(VORK02_MSG_TEST_FAILED), RESULT_ERROR); break;
        default: break;
    }
    return VORK_DONE;
}

int CVork02Kit::ManualTest(void* hWnd)
{
    CManualTestDialog dlg(this, hWnd);
    dlg.Show(-1);
    return VORK_DONE;
}

namespace {
CVork02Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {VORK_TESTER_ID, &g_Test, nullptr};

#include "testers/vork/vork04kit/vork04kit.h"

#include "testers/frame/frameexports.h"
#include "testers/vork/vork04kit/vork04_dialogs.h"
#include "testers/vork/vork04kit/vork04_testing.h"

extern const VorkKitTable g_Vork04Kit = VORK_KIT_TABLE(VORK04, g_Vork04Setup);

int CVork04Kit::TestModule(void* hWnd)
{
    TitleLine(hWnd, GetMessageA(VORK04_MSG_TEST_TITLE));
    CTestModuleDialog dlg(this, hWnd);
    dlg.Show(-1);
    switch (dlg.GetResult())
    {
        case -1: TextLine(hWnd, GetMessageA(VORK04_MSG_TEST_FAILED), RESULT_ERROR); break;
        case 0: TextLine(hWnd, GetMessageA(VORK04_MSG_BREAK), RESULT_ERROR); break;
        default: TextLine(hWnd, GetMessageA(VORK04_MSG_TEST_PASSED), RESULT_SUCCESS); break;
    }
    return VORK_DONE;
}

int CVork04Kit::ManualTest(void* hWnd)
{
    TitleLine(hWnd, GetMessageA(VORK04_MSG_MANUAL_TITLE));
    return ShowUntilBreak<CManualTestDialog>(hWnd);
}

namespace {
CVork04Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {VORK_TESTER_ID, &g_Test, nullptr};

#include "testers/vork/vork04kit/vork04kit.h"

#include "testers/frame/frameexports.h"
#include "testers/vork/vork04kit/vork04_dialogs.h"
#include "testers/vork/vork04kit/vork04_testing.h"

extern const VorkKitTable g_Vork04Kit = {
    g_Vork04Setup,
    VORK04_MSG_SETUP_TITLE,
    VORK04_MSG_SETUP_LINE,
    VORK04_MSG_SETUP_DONE,
    VORK04_MSG_BREAK,
    VORK04_MSG_SETUP_ERROR,
};

CVork04Kit::CVork04Kit(void* hInstance) : CVorkKit(hInstance) {}

CVork04Kit::~CVork04Kit() = default;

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
    CManualTestDialog dlg(this, hWnd);
    dlg.Show(-1);
    TextLine(hWnd, GetMessageA(VORK_MSG_USER_BREAK), RESULT_INFO);
    return VORK_DONE;
}

int CVork04Kit::OfflineConfig(void* hWnd)
{
    ModuleTitle(hWnd, VORK04_MSG_OFFLINE_TITLE);
    COfflineVORKDialog dlg(g_Vork04Setup, this, hWnd);
    dlg.Show(-1);
    TextLine(hWnd, GetMessageA(VORK_MSG_USER_BREAK), RESULT_INFO);
    return VORK_DONE;
}

namespace {
CVork04Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {VORK_TESTER_ID, &g_Test, nullptr};

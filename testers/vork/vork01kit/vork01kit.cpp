#include "testers/vork/vork01kit/vork01kit.h"

#include "testers/frame/frameexports.h"
#include "testers/vork/vork01kit/vork01_dialogs.h"
#include "testers/vork/vork01kit/vork01_reading.h"
#include "testers/vork/vork01kit/vork01_text.h"

extern const VorkKitTable g_Vork01Kit = VORK_KIT_TABLE(VORK01, g_Vork01Setup);

int CVork01Kit::TestModule(void* hWnd)
{
    TitleLine(hWnd, GetMessageA(VORK01_MSG_TEST_TITLE));
    if (vork01::FirmwareDate(GetTypeVersion()) <= vork01::kOldFirmwareLast)
    {
        // The line alone: the module is sent nothing.
        TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_UNSUPPORTED), RESULT_ERROR);
        return VORK_DONE;
    }
    CTestDialog dlg(this, hWnd);
    switch (dlg.Show(-1))
    {
        case VORK_DIALOG_OK: TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_PASSED), RESULT_SUCCESS); break;
        case VORK_DIALOG_CANCEL: TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_BREAK), RESULT_ERROR); break;
        case VORK_DIALOG_FAILED: TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_FAILED), RESULT_ERROR); break;
        default: break;
    }
    return VORK_DONE;
}

int CVork01Kit::ManualTest(void* hWnd)
{
    CManualDialog dlg(this, hWnd);
    dlg.Show(-1);
    return VORK_DONE;
}

int CVork01Kit::OfflineConfig(void* hWnd)
{
    ModuleTitle(hWnd, VORK01_MSG_OFFLINE_TITLE);
    COfflineVORKDialog dlg(g_Vork01Setup, this, hWnd);
    if (dlg.Show(-1) >= 0) TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_BREAK), RESULT_INFO);
    return VORK_DONE;
}

namespace {
CVork01Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {VORK_TESTER_ID, &g_Test, nullptr};

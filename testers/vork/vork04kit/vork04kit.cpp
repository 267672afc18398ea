#include "testers/vork/vork04kit/vork04kit.h"

#include "testers/frame/frameexports.h"
#include "testers/frame/frametext.h"
#include "testers/vork/builder/command_text.h"
#include "testers/vork/vork04kit/vork04_dialogs.h"
#include "testers/vork/vork04kit/vork04_testing.h"

namespace {
const char kModule[] = "VORK-04";
}  // namespace

CVork04Kit::CVork04Kit(void* hInstance) : CTestFrame(hInstance) {}

CVork04Kit::~CVork04Kit() = default;

void CVork04Kit::ModuleTitle(void* hWnd, unsigned int nMessage)
{
    FrameSubstitute(m_sAnswer, GetMessageA(nMessage), kModule);
    TitleLine(hWnd, m_sAnswer.GetString());
}

int CVork04Kit::ModuleSetup(void* hWnd)
{
    ModuleTitle(hWnd, VORK04_MSG_SETUP_TITLE);
    CSetupVORKDialog dlg(g_Vork04Setup, this, hWnd);
    switch (dlg.Show(-1))
    {
        case VORK04_DIALOG_OK:
            m_sAnswer.InitBuffer(builder::ConfigLine(GetMessageA(VORK04_MSG_SETUP_LINE), dlg.GetConfig(),
                                                     dlg.GetAddress(), dlg.GetBaudRate())
                                     .c_str());
            TextLine(hWnd, m_sAnswer.GetString(), RESULT_CONFIG);
            TextLine(hWnd, GetMessageA(VORK04_MSG_SETUP_DONE), RESULT_SUCCESS);
            return VORK_SETUP_DONE;
        case VORK04_DIALOG_CANCEL: TextLine(hWnd, GetMessageA(VORK04_MSG_BREAK), RESULT_ERROR); break;
        case VORK04_DIALOG_FAILED: TextLine(hWnd, GetMessageA(VORK04_MSG_SETUP_ERROR), RESULT_ERROR); break;
        default: break;
    }
    return VORK_DONE;
}

int CVork04Kit::ShowConfigure(void* hWnd)
{
    CShowConfigureDialog dlg(g_Vork04Setup, this, hWnd);
    dlg.Show(-1);
    return VORK_DONE;
}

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

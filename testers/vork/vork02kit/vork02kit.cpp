#include "testers/vork/vork02kit/vork02kit.h"

#include "testers/frame/frameexports.h"
#include "testers/frame/frametext.h"
#include "testers/vork/builder/command_text.h"
#include "testers/vork/vork02kit/vork02_dialogs.h"
#include "testers/vork/vork02kit/vork02_testing.h"

namespace {
const char kModule[] = "VORK-02";
}  // namespace

CVork02Kit::CVork02Kit(void* hInstance) : CTestFrame(hInstance) {}

CVork02Kit::~CVork02Kit() = default;

void CVork02Kit::ModuleTitle(void* hWnd, unsigned int nMessage)
{
    FrameSubstitute(m_sAnswer, GetMessageA(nMessage), kModule);
    TitleLine(hWnd, m_sAnswer.GetString());
}

int CVork02Kit::ModuleSetup(void* hWnd)
{
    ModuleTitle(hWnd, VORK02_MSG_SETUP_TITLE);
    CSetupVORKDialog dlg(g_Vork02Setup, this, hWnd);
    switch (dlg.Show(-1))
    {
        case VORK02_DIALOG_OK:
            m_sAnswer.InitBuffer(builder::ConfigLine(GetMessageA(VORK02_MSG_SETUP_LINE), dlg.GetConfig(),
                                                    dlg.GetAddress(), dlg.GetBaudRate())
                                     .c_str());
            TextLine(hWnd, m_sAnswer.GetString(), RESULT_CONFIG);
            TextLine(hWnd, GetMessageA(VORK02_MSG_SETUP_DONE), RESULT_SUCCESS);
            return VORK_SETUP_DONE;
        case VORK02_DIALOG_CANCEL: TextLine(hWnd, GetMessageA(VORK02_MSG_SETUP_BREAK), RESULT_ERROR); break;
        case VORK02_DIALOG_FAILED: TextLine(hWnd, GetMessageA(VORK02_MSG_SETUP_ERROR), RESULT_ERROR); break;
        default: break;
    }
    return VORK_DONE;
}

int CVork02Kit::ShowConfigure(void* hWnd)
{
    CShowConfigureDialog dlg(g_Vork02Setup, this, hWnd);
    dlg.Show(-1);
    return VORK_DONE;
}

int CVork02Kit::TestModule(void* hWnd)
{
    TitleLine(hWnd, GetMessageA(VORK02_MSG_TEST_TITLE));
    CTestModuleDialog dlg(this, hWnd);
    switch (dlg.Show(-1))
    {
        case VORK02_DIALOG_OK: TextLine(hWnd, GetMessageA(VORK02_MSG_TEST_PASSED), RESULT_SUCCESS); break;
        case VORK02_DIALOG_CANCEL: TextLine(hWnd, GetMessageA(VORK_MSG_USER_BREAK), RESULT_ERROR); break;
        case VORK02_DIALOG_FAILED: TextLine(hWnd, GetMessageA(VORK02_MSG_TEST_FAILED), RESULT_ERROR); break;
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

int CVork02Kit::OfflineConfig(void* hWnd)
{
    ModuleTitle(hWnd, VORK02_MSG_OFFLINE_TITLE);
    COfflineVORKDialog dlg(g_Vork02Setup, this, hWnd);
    dlg.Show(-1);
    TextLine(hWnd, GetMessageA(VORK_MSG_USER_BREAK), RESULT_INFO);
    return VORK_DONE;
}

namespace {
CVork02Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {VORK_TESTER_ID, &g_Test, nullptr};

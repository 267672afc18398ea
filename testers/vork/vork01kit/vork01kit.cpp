#include "testers/vork/vork01kit/vork01kit.h"

#include "testers/frame/frameexports.h"
#include "testers/frame/frametext.h"
#include "testers/vork/vork01kit/vork01_dialogs.h"
#include "testers/vork/vork01kit/vork01_reading.h"
#include "testers/vork/vork01kit/vork01_text.h"

namespace {
const char kModule[] = "VORK-01";
}  // namespace

CVork01Kit::CVork01Kit(void* hInstance) : CTestFrame(hInstance) {}

CVork01Kit::~CVork01Kit() = default;

void CVork01Kit::ModuleTitle(void* hWnd, unsigned int nMessage)
{
    FrameSubstitute(m_sAnswer, GetMessageA(nMessage), kModule);
    TitleLine(hWnd, m_sAnswer.GetString());
}

int CVork01Kit::ModuleSetup(void* hWnd)
{
    ModuleTitle(hWnd, VORK01_MSG_SETUP_TITLE);
    CSetupVORKDialog dlg(g_Vork01Setup, this, hWnd);
    switch (dlg.Show(-1))
    {
        case VORK01_DIALOG_OK:
            m_sAnswer.InitBuffer(vork01::ConfigLine(GetMessageA(VORK01_MSG_SETUP_LINE), dlg.GetConfig(),
                                                    dlg.GetAddress(), dlg.GetBaudRate())
                                     .c_str());
            TextLine(hWnd, m_sAnswer.GetString(), RESULT_CONFIG);
            TextLine(hWnd, GetMessageA(VORK01_MSG_SETUP_DONE), RESULT_SUCCESS);
            return VORK_SETUP_DONE;
        case VORK01_DIALOG_CANCEL: TextLine(hWnd, GetMessageA(VORK01_MSG_SETUP_BREAK), RESULT_ERROR); break;
        case VORK01_DIALOG_FAILED: TextLine(hWnd, GetMessageA(VORK01_MSG_SETUP_ERROR), RESULT_ERROR); break;
        default: break;
    }
    return VORK_DONE;
}

int CVork01Kit::ShowConfigure(void* hWnd)
{
    CShowConfigureDialog dlg(g_Vork01Setup, this, hWnd);
    dlg.Show(-1);
    return VORK_DONE;
}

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
        case VORK01_DIALOG_OK: TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_PASSED), RESULT_SUCCESS); break;
        case VORK01_DIALOG_CANCEL: TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_BREAK), RESULT_ERROR); break;
        case VORK01_DIALOG_FAILED: TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_FAILED), RESULT_ERROR); break;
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

#include "testers/vork/vork01kit/vork01kit.h"

#include <string>

#include "testers/frame/frameexports.h"
#include "testers/frame/frametext.h"
#include "testers/serialascii/ascii_protocol.h"
#include "testers/vork/vork01kit/vork01_dialogs.h"
#include "testers/vork/vork01kit/vork01_text.h"

namespace {
const char kModule[] = "VORK-01";
}  // namespace

void Vork01ConfigLine(CDynString& sOut, const char* pText, unsigned nConfig, unsigned nAddress, int nSpeedCode)
{
    const char* parity = "žádná (NO)";
    if (nConfig & ASCII_CONFIG_PARITY) parity = (nConfig & ASCII_CONFIG_EVEN) ? "sudá (EVEN)" : "lichá (ODD)";
    std::string s = pText ? pText : "";
    // Each placeholder in its turn, so that a text of the language file
    // with fewer of them still reads.
    const auto put = [&s](const char* mark, const std::string& value) {
        const size_t at = s.find(mark);
        if (at != std::string::npos) s.replace(at, 2, value);
    };
    put("%s", parity);
    put("%d", std::to_string(nAddress));
    put("%d", std::to_string(AsciiBaudOfCode(nSpeedCode)));
    sOut.InitBuffer(s.c_str());
}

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
    CSetupVORKDialog dlg(this, hWnd);
    switch (dlg.Show(-1))
    {
        case VORK01_DIALOG_OK:
            Vork01ConfigLine(m_sAnswer, GetMessageA(VORK01_MSG_SETUP_LINE), dlg.GetConfig(), dlg.GetAddress(),
                             dlg.GetBaudRate());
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
    CShowConfigureDialog dlg(this, hWnd);
    dlg.Show(-1);
    return VORK_DONE;
}

int CVork01Kit::TestModule(void* hWnd)
{
    TitleLine(hWnd, GetMessageA(VORK01_MSG_TEST_TITLE));
    if (vork01::FirmwareDate(GetTypeVersion()) <= vork01::kOldFirmwareLast)
    {
        TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_UNSUPPORTED), RESULT_ERROR);
        LeaveServiceMode();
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
    COfflineVORKDialog dlg(this, hWnd);
    if (dlg.Show(-1) >= 0) TextLine(hWnd, GetMessageA(VORK01_MSG_TEST_BREAK), RESULT_INFO);
    return VORK_DONE;
}

namespace {
CVork01Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {VORK_TESTER_ID, &g_Test, nullptr};

// CVorkRig: see vorkrig.h.
#include "testers/vork/vorkrig/vorkrig.h"

#include "testers/frame/frameexports.h"
#include "testers/frame/frametext.h"

extern const _TESTER_FRAME_TABLE g_VorkRigTable;
extern const _ASCII_RIG_TABLE g_VorkRigAsciiTable;

CTesterFrameState& CVorkRig::Frame()
{
    static CTesterFrameState s(&g_VorkRigTable);
    return s;
}

CAsciiRigState& CVorkRig::Ascii()
{
    static CAsciiRigState s(&g_VorkRigAsciiTable);
    return s;
}

CVorkRig::CVorkRig(void* hInstance) : CSerialAsciiRig(hInstance, Frame(), Ascii()) {}

CVorkRig::~CVorkRig() = default;

void* CVorkRig::GetDisplayDLLInstance() { return Frame().m_hInstanceDLL; }

void CVorkRig::Disconnect() {}

void CVorkRig::StopWorkers()
{
    Disconnect();
    Ascii().m_hComm.Stop();
}

int VorkCheckScript(const char* pText)
{
    CVORK_EEPROM model;  // a new model: address 0, checksums off
    return model.SaveEEPROM(pText) && model.Parse(VORK_TYPE_UPLOAD);
}

int CVorkRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    // Every test but the upload, the clearing and those without a module
    // finds the module's stored script in GetEEPROM.
    if (nTest <= VORK_TEST_MANUAL || nTest == VORK_TEST_DOWNLOAD) ReadEEPROM();
    switch (nTest)
    {
        case VORK_TEST_FULL: return Autotest(hWnd);
        case VORK_TEST_SETUP: return ModuleSetup(hWnd);
        case VORK_TEST_SHOW: return ShowConfigure(hWnd);
        case VORK_TEST_MODULE: return TestModule(hWnd);
        case VORK_TEST_MANUAL: return ManualTest(hWnd);
        case VORK_TEST_UPLOAD: return LoadConfig(hWnd);
        case VORK_TEST_DOWNLOAD: return SaveConfig(hWnd);
        case VORK_TEST_CLEAR: return ClearConfig(hWnd);
        case VORK_TEST_OFFLINE: return OfflineConfig(hWnd);
        case VORK_TEST_LINK: return LinkMeasurement(hWnd);
        default: return CTest::Test(nTest, hWnd, wTestMode, pData);
    }
}

int CVorkRig::Autotest(void* hWnd)
{
    // The title names the family, also in a test library that has a module
    // name of its own.
    FrameSubstitute(m_sAnswer, GetMessageA(VORK_MSG_FULL_TITLE), VORK_MODULE_NAME);
    TitleLine(hWnd, m_sAnswer.GetString());
    if (ModuleSetup(hWnd) == VORK_SETUP_DONE)
    {
        TestModule(hWnd);
        TextLine(hWnd, GetMessageA(VORK_MSG_FULL_FINISHED), RESULT_SUCCESS);
    }
    return VORK_DONE;
}

int CVorkRig::ModuleSetup(void*)
{
    LeaveServiceMode();
    return VORK_NOT_SUPPORTED;
}

int CVorkRig::ShowConfigure(void*)
{
    LeaveServiceMode();
    return VORK_NOT_SUPPORTED;
}

int CVorkRig::TestModule(void*)
{
    LeaveServiceMode();
    return VORK_NOT_SUPPORTED;
}

int CVorkRig::ManualTest(void*)
{
    LeaveServiceMode();
    return VORK_NOT_SUPPORTED;
}

int CVorkRig::LoadConfig(void* hWnd) { return UploadFile(hWnd); }
int CVorkRig::SaveConfig(void* hWnd) { return DownloadFile(hWnd); }
int CVorkRig::ClearConfig(void* hWnd) { return ClearScript(hWnd); }
int CVorkRig::OfflineConfig(void*) { return VORK_NOT_SUPPORTED; }
int CVorkRig::LinkMeasurement(void*) { return VORK_NOT_SUPPORTED; }

// ---- the library's binding to the frame ----

namespace {
CVorkRig g_Tester(nullptr);
void StopVorkWorkers() { CVorkRig::StopWorkers(); }
}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopVorkWorkers};

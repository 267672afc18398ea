// CQueldRig: see queldrig.h.
#include "testers/queld/queldrig/queldrig.h"

#include <windows.h>

#include "testers/frame/frameexports.h"
#include "testers/queld/display/mydisplay.h"

extern const _TESTER_FRAME_TABLE g_QueldRigTable;
extern const _ASCII_RIG_TABLE g_QueldRigAsciiTable;

CTesterFrameState& CQueldRig::Frame()
{
    static CTesterFrameState s(&g_QueldRigTable);
    return s;
}

CAsciiRigState& CQueldRig::Ascii()
{
    static CAsciiRigState s(&g_QueldRigAsciiTable);
    return s;
}

CQueldRig::CQueldRig(void* hInstance) : CSerialAsciiRig(hInstance, Frame(), Ascii()) {}

CQueldRig::~CQueldRig() = default;

void CQueldRig::SaveDisplayDLLInstance(void* hInstance) { CMyDisplay::SaveInstance(hInstance); }
void* CQueldRig::GetDisplayDLLInstance() { return Frame().m_hInstanceDLL; }

void CQueldRig::Disconnect() {}

void CQueldRig::StopWorkers()
{
    Disconnect();
    Ascii().m_hComm.Stop();
}

int QueldCheckConfiguration(const char* pText)
{
    CDisplayEEPROM model;  // a new model: address 0, checksums off
    return model.SaveEEPROM(pText) && model.Parse();
}

char* CQueldRig::GetProductName(void* hWnd, void* pPortName, unsigned int nTest)
{
    m_pAscii->m_hTypeVersion.InitBuffer(CAsciiRigState::HELD_CAPACITY);
    ClearEEPROM();
    return CSerialAsciiRig::GetProductName(hWnd, pPortName, nTest);
}

int CQueldRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    // Every test but the upload, the clearing and the file manager finds the
    // display's configuration in GetEEPROM.
    if (nTest <= QUELD_TEST_MANUAL || nTest == QUELD_TEST_DOWNLOAD) ReadEEPROM();
    switch (nTest)
    {
        case QUELD_TEST_FULL: return Autotest(hWnd);
        case QUELD_TEST_SETUP: return DisplaySetup(hWnd);
        case QUELD_TEST_SHOW: return ShowConfigure(hWnd);
        case QUELD_TEST_DISPLAY: return TestDisplay(hWnd);
        case QUELD_TEST_MANUAL: return ManualText(hWnd);
        case QUELD_TEST_UPLOAD: return LoadConfig(hWnd);
        case QUELD_TEST_DOWNLOAD: return SaveConfig(hWnd);
        case QUELD_TEST_CLEAR: return ClearConfig(hWnd);
        case QUELD_TEST_OFFLINE: return OfflineConfig(hWnd);
        default: return CTest::Test(nTest, hWnd, wTestMode, pData);
    }
}

// Without a test library's override: the display leaves service mode, and
// the host writes that the test is not supported.
int CQueldRig::Autotest(void*)
{
    LeaveServiceMode();
    return QUELD_NOT_SUPPORTED;
}

int CQueldRig::DisplaySetup(void*)
{
    LeaveServiceMode();
    return QUELD_NOT_SUPPORTED;
}

int CQueldRig::ShowConfigure(void*)
{
    LeaveServiceMode();
    return QUELD_NOT_SUPPORTED;
}

int CQueldRig::TestDisplay(void*)
{
    LeaveServiceMode();
    return QUELD_NOT_SUPPORTED;
}

int CQueldRig::ManualText(void*)
{
    LeaveServiceMode();
    return QUELD_NOT_SUPPORTED;
}

int CQueldRig::LoadConfig(void* hWnd) { return UploadFile(hWnd); }
int CQueldRig::SaveConfig(void* hWnd) { return DownloadFile(hWnd); }
int CQueldRig::ClearConfig(void* hWnd) { return ClearScript(hWnd); }
int CQueldRig::OfflineConfig(void*) { return QUELD_NOT_SUPPORTED; }

// ---- the library's binding to the frame ----

// The module this code is linked into (the linker's symbol for its base).
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
CQueldRig g_Tester(nullptr);
void StopQueldWorkers() { CQueldRig::StopWorkers(); }
// The display controls take their popup menu and cursor from this library;
// set while the library is loaded, before any dialog can make a control.
const int g_bDisplayModule = (CQueldRig::SaveDisplayDLLInstance(&__ImageBase), 1);
}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopQueldWorkers};

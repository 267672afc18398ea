#include "testers/panel/rig/panelrig.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "comm/linkhost/commportthread.h"
#include "testers/frame/frameexports.h"
#include "testers/frame/frametext.h"
#include "testers/panel/dialogs/display_dialogs.h"
#include "testers/panel/dialogs/io_dialogs.h"
#include "testers/panel/dialogs/keyboard_dialog.h"
#include "testers/panel/dialogs/run_dialogs.h"
#include "testers/panel/rig/panelrig_messages.h"
#include "testers/panel/rig/resource.h"
#include "testers/panel/terminal/terminal_seq.h"
#include "window/inifile/myinifile.h"

extern const _TESTER_FRAME_TABLE g_PanelRigTable;

namespace {

const int kPortNameCapacity = 16;
const int kScratchCapacity = 32;
// A loader command line: two paths of at most MAX_PATH, the port and the
// fixed arguments.
const int kCommandLineMax = 2 * MAX_PATH + 64;

char g_Empty[1] = {0};
char g_Unknown[] = "unknown";

// The port name the worker opens; it must stay valid while the worker runs,
// so it is kept apart from the name of the last identification.
char g_ThreadPortName[kPortNameCapacity + 1] = "COM1";

// How each test dialog is written into the log.
struct DialogTest
{
    int nTest;
    unsigned int nTitle;
    int bInput;   // binary and analog tests: passed and failed lines
    int bManual;  // manual dialogs: "test has been finished" whatever the result
};
const DialogTest kDialogTests[] = {
    {PANEL_TEST_DISPLAY, MSG_TITLE_DISPLAY, 0, 0},
    {PANEL_TEST_BACKLIGHT, MSG_TITLE_BACKLIGHT, 0, 0},
    {PANEL_TEST_LED, MSG_TITLE_LED, 0, 0},
    {PANEL_TEST_SPEAKER, MSG_TITLE_SPEAKER, 0, 0},
    {PANEL_TEST_KEYBOARD, MSG_TITLE_KEYBOARD, 0, 0},
    {PANEL_TEST_BINARY, MSG_TITLE_BINARY, 1, 0},
    {PANEL_TEST_ANALOG, MSG_TITLE_ANALOG, 1, 0},
    {PANEL_TEST_MANUAL_TEXT, MSG_TITLE_MANUAL_TEXT, 0, 1},
    {PANEL_TEST_MANUAL_LED, MSG_TITLE_MANUAL_LED, 0, 1},
};

// Builds, shows and destroys the dialog of one test; its result.
template <class TDialog>
int ShowWithBack(void* hWnd, void* hModule, CPanelRig* pTester, int bBack)
{
    TDialog dlg(hWnd, hModule);
    dlg.SetTester(pTester, bBack);
    return dlg.Show(-1);
}
template <class TDialog>
int ShowManual(void* hWnd, void* hModule, CPanelRig* pTester)
{
    TDialog dlg(hWnd, hModule);
    dlg.SetTester(pTester);
    return dlg.Show(-1);
}

}  // namespace

CDynString CPanelRig::m_hPortName(kPortNameCapacity);

CTesterFrameState& CPanelRig::Frame()
{
    static CTesterFrameState s(&g_PanelRigTable);
    return s;
}

CCommPortThread& CPanelRig::CommPort()
{
    static CCommPortThread s;
    return s;
}

CPanelRig::CPanelRig(void* hInstance)
    : CTesterFrame(hInstance, Frame()), m_sScratch(kScratchCapacity), m_pCommPort(&CommPort())
{}

CPanelRig::~CPanelRig() = default;

void CPanelRig::Disconnect() {}

void CPanelRig::StopWorkers()
{
    Disconnect();
    CommPort().Stop();
}

int CPanelRig::Query(unsigned char* pOut, int nOutLen, unsigned char* pIn, int nInMax, int nReadAnswer)
{
    return m_pCommPort->Query(pOut, nOutLen, pIn, nInMax, nReadAnswer);
}

char* CPanelRig::GetPortName() { return m_hPortName.GetString(); }

const char* CPanelRig::GetFamilyCaption() { return GetFrameTable().pModuleName; }

char* CPanelRig::GetProductName(void* hWnd, void* pPortName, unsigned int nTest)
{
    const char* port = pPortName ? static_cast<const char*>(pPortName) : "COM1";
    size_t len = strnlen(port, kPortNameCapacity + 1);
    if (len > static_cast<size_t>(kPortNameCapacity))
        len = kPortNameCapacity;  // no port name is that long; it will not open
    if (!m_pCommPort->GetReady())
    {
        memcpy(g_ThreadPortName, port, len);
        g_ThreadPortName[len] = 0;
        m_pCommPort->SetParam(g_ThreadPortName, reinterpret_cast<void*>(1), nullptr, nullptr);
        m_pCommPort->StartThread(0);
        Sleep(100);
    }
    m_hPortName.SetString(port, static_cast<int>(len));
    Sleep(100);

    if (nTest == PANEL_TEST_LOADING)
    {
        m_pCommPort->Disconnect();  // the loader needs the port
        return g_Unknown;
    }
    if (nTest == PANEL_TEST_RTC_LOADING || nTest == PANEL_TEST_PROGRAM_LOADING)
    {
        m_pCommPort->Disconnect();
        return nullptr;
    }

    unsigned char parity = 255;
    int byteSize = 0;
    long baud = m_pCommPort->GetCommParam(&parity, &byteSize);
    if (baud != PANEL_BAUD || byteSize != PANEL_BYTE_SIZE || parity != PANEL_PARITY)
    {
        // A port that did not open at all is reported as such below; the
        // line error is for an open port that refused the line.
        if (!m_pCommPort->Reconnect(PANEL_BAUD, PANEL_BYTE_SIZE, PANEL_PARITY) && m_pCommPort->GetReady())
        {
            SendTestResult(hWnd, GetMessageA(MSG_SET_PORT_TITLE), nullptr, 1, RESULT_INFO, 0);
            SendTestResult(hWnd, nullptr, GetMessageA(MSG_SET_PORT_ERROR), 1, RESULT_ERROR, 0);
            return g_Empty;
        }
    }
    if (m_pCommPort->GetReady()) return nullptr;

    FrameSubstitute(m_sScratch, GetMessageA(MSG_PORT_ERROR), m_hPortName.GetString());
    SendTestResult(hWnd, GetMessageA(MSG_PORT_TITLE), nullptr, 1, RESULT_INFO, 0);
    SendTestResult(hWnd, nullptr, m_sScratch.GetString(), 1, RESULT_ERROR, 0);
    return g_Empty;
}

int CPanelRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    switch (nTest)
    {
        case PANEL_TEST_FULL: return Autotest(hWnd, wTestMode, pData);
        case PANEL_TEST_LOADING: return Loading(hWnd, wTestMode, pData);
        case PANEL_TEST_DISPLAY: return DisplayTest(hWnd, wTestMode, 0);
        case PANEL_TEST_BACKLIGHT: return BrightnessTest(hWnd, wTestMode, 0);
        case PANEL_TEST_LED: return LEDTest(hWnd, wTestMode, 0);
        case PANEL_TEST_SPEAKER: return SpeakerTest(hWnd, wTestMode, 0);
        case PANEL_TEST_KEYBOARD: return KeyboardTest(hWnd, wTestMode, 0);
        case PANEL_TEST_BINARY: return BinTest(hWnd, wTestMode, 0);
        case PANEL_TEST_ANALOG: return AnalogTest(hWnd, wTestMode, 0);
        case PANEL_TEST_RTC_LOADING: return RTCLoading(hWnd, wTestMode, 0);
        case PANEL_TEST_PROGRAM_LOADING: return ProgramLoading(hWnd, wTestMode);
        case PANEL_TEST_MANUAL_TEXT: return ManualText(hWnd, wTestMode);
        case PANEL_TEST_MANUAL_LED: return ManualLED(hWnd, wTestMode);
        default: return CTest::Test(nTest, hWnd, wTestMode, pData);
    }
}

int CPanelRig::RunDialogTest(void* hWnd, int nTest, int bBack)
{
    const DialogTest* t = nullptr;
    for (const auto& d : kDialogTests)
        if (d.nTest == nTest) t = &d;
    if (!t) return 0;
    SendTestResult(hWnd, GetMessageA(t->nTitle), nullptr, 1, RESULT_INFO, 0);
    void* module = GetFrameDLLInstance();
    int r = -1;
    switch (nTest)
    {
        case PANEL_TEST_DISPLAY: r = ShowWithBack<CDisplayDialog>(hWnd, module, this, bBack); break;
        case PANEL_TEST_BACKLIGHT: r = ShowWithBack<CBrightnessDialog>(hWnd, module, this, bBack); break;
        case PANEL_TEST_LED: r = ShowWithBack<CLEDDialog>(hWnd, module, this, bBack); break;
        case PANEL_TEST_SPEAKER: r = ShowWithBack<CSpeakerDialog>(hWnd, module, this, bBack); break;
        case PANEL_TEST_KEYBOARD: r = ShowWithBack<CKeyboardDialog>(hWnd, module, this, bBack); break;
        case PANEL_TEST_BINARY: r = ShowWithBack<CBinDialog>(hWnd, module, this, 0); break;
        case PANEL_TEST_ANALOG: r = ShowWithBack<CAnalogDialog>(hWnd, module, this, 0); break;
        case PANEL_TEST_MANUAL_TEXT: r = ShowManual<CManualTextDialog>(hWnd, module, this); break;
        case PANEL_TEST_MANUAL_LED: r = ShowManual<CManualLEDDialog>(hWnd, module, this); break;
    }
    unsigned int msg;
    unsigned char colour;
    if (t->bManual)
    {
        msg = MSG_FINISHED;
        colour = RESULT_INFO;
    }
    else if (r == PANEL_PASSED)
    {
        msg = t->bInput ? MSG_PASSED : MSG_FINISHED;
        colour = t->bInput ? RESULT_SUCCESS : RESULT_INFO;
    }
    else if (r == PANEL_BACK)
    {
        msg = MSG_BACK;
        colour = RESULT_INFO;
    }
    else if (r == PANEL_FAILED && t->bInput)
    {
        msg = MSG_TEST_ERROR;
        colour = RESULT_ERROR;
    }
    else
    {
        msg = MSG_USER_BREAK;
        colour = RESULT_ERROR;
    }
    SendTestResult(hWnd, nullptr, GetMessageA(msg), 1, colour, 0);
    return r;
}

int CPanelRig::Autotest(void*, unsigned short, void*) { return PANEL_NOT_SUPPORTED; }

int CPanelRig::Loading(void* hWnd, unsigned short, void*)
{
    SendTestResult(hWnd, GetMessageA(MSG_LOADER_TITLE), nullptr, 1, RESULT_INFO, 0);
    StartLoader(hWnd, "TEST_FIRMWARE");
    return PANEL_PASSED;
}

int CPanelRig::DisplayTest(void* hWnd, unsigned short, int bBack)
{
    return RunDialogTest(hWnd, PANEL_TEST_DISPLAY, bBack);
}

int CPanelRig::BrightnessTest(void* hWnd, unsigned short, int bBack)
{
    return RunDialogTest(hWnd, PANEL_TEST_BACKLIGHT, bBack);
}

int CPanelRig::LEDTest(void* hWnd, unsigned short, int bBack) { return RunDialogTest(hWnd, PANEL_TEST_LED, bBack); }

int CPanelRig::SpeakerTest(void* hWnd, unsigned short, int bBack)
{
    return RunDialogTest(hWnd, PANEL_TEST_SPEAKER, bBack);
}

int CPanelRig::KeyboardTest(void* hWnd, unsigned short, int bBack)
{
    return RunDialogTest(hWnd, PANEL_TEST_KEYBOARD, bBack);
}

int CPanelRig::BinTest(void* hWnd, unsigned short, int) { return RunDialogTest(hWnd, PANEL_TEST_BINARY, 0); }

int CPanelRig::AnalogTest(void* hWnd, unsigned short, int) { return RunDialogTest(hWnd, PANEL_TEST_ANALOG, 0); }

int CPanelRig::RTCLoading(void*, unsigned short, int) { return PANEL_NOT_SUPPORTED; }

int CPanelRig::ProgramLoading(void*, unsigned short) { return PANEL_NOT_SUPPORTED; }

int CPanelRig::ManualText(void* hWnd, unsigned short) { return RunDialogTest(hWnd, PANEL_TEST_MANUAL_TEXT, 0); }

int CPanelRig::ManualLED(void* hWnd, unsigned short) { return RunDialogTest(hWnd, PANEL_TEST_MANUAL_LED, 0); }

const char* CPanelRig::ReadSetting(const char* pKey)
{
    CMyIniFile* settings = GetFrame().m_pSettings;
    if (!settings) return nullptr;
    char section[8];
    snprintf(section, sizeof section, "%u", static_cast<unsigned>(GetFrameTable().nTesterID));
    if (settings->ReadKey(section, pKey) != 1) return nullptr;
    const char* v = settings->GetValue();
    return (v && *v) ? v : nullptr;
}

int CPanelRig::StartLoader(void* hWnd, const char* pImageKey)
{
    char loader[MAX_PATH + 1] = {0};
    char image[MAX_PATH + 1] = {0};
    const char* v = ReadSetting("LOADER_PATH");
    int ok = v && strlen(v) <= MAX_PATH;
    if (ok) strcpy(loader, v);
    v = ok ? ReadSetting(pImageKey) : nullptr;
    ok = ok && v && strlen(v) <= MAX_PATH;
    if (ok) strcpy(image, v);

    // Only a checked port name and quoted paths reach the command line.
    char cmd[kCommandLineMax];
    ok = ok && terminal::LoaderCommandLine(cmd, sizeof cmd, loader, GetPortName(), image) > 0;
    int started = 0;
    if (ok && m_sScratch.SetString(cmd, static_cast<int>(strlen(cmd))))
    {
        STARTUPINFOA si;
        memset(&si, 0, sizeof si);
        si.cb = sizeof si;
        PROCESS_INFORMATION pi;
        memset(&pi, 0, sizeof pi);
        // No handle of the station goes to the loader; nothing waits for it.
        if (CreateProcessA(loader, m_sScratch.GetString(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                           nullptr, &si, &pi))
        {
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
            started = 1;
        }
    }
    SendTestResult(hWnd, nullptr, GetMessageA(started ? MSG_LOADER_STARTED : MSG_LOADER_FAILED), 1,
                   started ? RESULT_INFO : RESULT_ERROR, 0);
    return started;
}

// ---- the library's binding to the frame ----

namespace {
CPanelRig g_Tester(nullptr);
void StopPanelWorkers() { CPanelRig::StopWorkers(); }
}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopPanelWorkers};
extern const _TEST_LIBRARY g_TestLibrary = {PANEL_TESTER_ID, nullptr, nullptr};

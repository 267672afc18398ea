#include "testers/kapro/kaprorig/kaprorig.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "testers/frame/frametext.h"
#include "testers/kapro/kaprorig/base_tests.h"
#include "testers/kapro/kaprorig/dravlin_dialog.h"
#include "testers/kapro/kaprorig/kaprorig_res.h"
#include "testers/kapro/kaprorig/start_dialog.h"
#include "testers/kapro/monitor/monitor_text.h"
#include "window/inifile/myinifile.h"

extern const _TESTER_FRAME_TABLE g_KaproRigTable;

namespace {

const int kPortNameCapacity = 16;
const int kTypeCapacity = 16;
const int kPathCapacity = 260;
const DWORD kPortStartMs = 100;

char g_szEmpty[1] = {0};
char g_szNoTest[] = "notest";
char g_szUnknown[] = "unknown";

// The port the port server's worker opened; it must stay valid while the
// worker runs, so it is kept apart from the name of the last identification.
char g_szServerPort[kPortNameCapacity + 1] = "";

// The identification lines: message, key, unit after the value.
struct IdentLine
{
    unsigned int nMessage;
    const char* pKey;
    const char* pUnit;
};
const IdentLine kIdentLines[] = {
    {12, "board=", ""}, {13, "cpu=", ""}, {14, "xtal=", " MHz"}, {15, "rom=", " kB"}, {16, "ram=", " kB"},
};
const char kBiosKey[] = "bios=";
const char kRevisionKey[] = "rev=";
const char kSerialKey[] = "sn=";
const unsigned int kSerialMessage = 18;

// The fixed lines of the Dravlin project download.
const char kDravlinTitle[] = "Nahrání Dravlinu do jednotky";
const char kDravlinPassed[] = "nahrání bylo úspěšně dokončeno";
const char kDravlinFailed[] = "nahrání nebyl úspěšně dokončeno";
const char kDravlinBreak[] = "přerušeno uživatelem";
const char kDravlinBack[] = "přechod na předcházející test";

const char* const kAtomNames[3] = {"KaproRig_Restart_Key", "KaproRig_Back_Key", "KaproRig_Loop_Key"};

}  // namespace

CTesterFrameState& CKaproRig::Frame()
{
    static CTesterFrameState s(&g_KaproRigTable);
    return s;
}

void CKaproRig::SaveKAPRODLLInstance(void* hModule) { Frame().m_hInstanceDLL = hModule; }

void* CKaproRig::GetKAPRODLLInstance() { return Frame().m_hInstanceDLL; }

CKaproRig::CKaproRig(void* hInstance)
    : CTesterFrame(hInstance, Frame()), m_bAutotest(0), m_pPortThread(&m_hPortThread), m_sValue(64), m_sType(16)
{
    std::memset(m_aFrame, 0, sizeof m_aFrame);
    if (m_nInstanceCount++ == 0)
    {
        m_dwRestartKey = GlobalAddAtomA(kAtomNames[0]);
        m_dwBackKey = GlobalAddAtomA(kAtomNames[1]);
        m_dwLoopKey = GlobalAddAtomA(kAtomNames[2]);
    }
}

CKaproRig::~CKaproRig()
{
    if (--m_nInstanceCount > 0) return;
    FreeLanguage();
    int* atoms[] = {&m_dwRestartKey, &m_dwBackKey, &m_dwLoopKey};
    for (int* atom : atoms)
    {
        if (*atom) GlobalDeleteAtom(static_cast<ATOM>(*atom));
        *atom = 0;
    }
}

void CKaproRig::StopWorkers() { m_hPortThread.Stop(); }

char* CKaproRig::GetModuleName() { return const_cast<char*>(KAPRO_BASE_MODULE); }

int CKaproRig::ShowHelp(void* hWnd, unsigned int nCommand, unsigned long nData)
{
    return CTesterFrame::ShowHelp(hWnd, nCommand, nData);
}

// ---------------------------------------------------------------- monitor

int CKaproRig::Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead)
{
    if (!pCommand) return m_pPortThread->Query(nullptr, 0, pAnswer, nMax, nRead);
    const int n = KaproBuildRequest(m_aFrame, sizeof m_aFrame, pCommand, nLength);
    if (n == 0) return -1;
    return m_pPortThread->Query(m_aFrame, n, pAnswer, nMax, nRead);
}

int CKaproRig::Send(const char* pCommand)
{
    if (!pCommand) return -1;
    return Query(reinterpret_cast<const unsigned char*>(pCommand), static_cast<int>(std::strlen(pCommand)), nullptr, 0,
                 0);
}

int CKaproRig::SetType(const char* pType)
{
    if (!pType) return 0;
    const int n = static_cast<int>(strnlen(pType, kTypeCapacity));
    if (!m_sType.SetString(pType, n)) return 0;
    m_sType.Trim();
    return 1;
}

int CKaproRig::IsType(const char* pText)
{
    const char* type = m_sType.GetString();
    if (!pText || !type || !*type) return 0;
    return std::strstr(type, pText) ? 1 : 0;
}

void CKaproRig::SetHeader(const char* pText) { m_hHeader.InitBuffer(pText); }

void CKaproRig::SetInfo(const char* pText) { m_hInfo.InitBuffer(pText); }

// ---------------------------------------------------------------- identification

int CKaproRig::BindPort(const char* pPort)
{
    size_t len = strnlen(pPort, kPortNameCapacity + 1);
    if (len > static_cast<size_t>(kPortNameCapacity)) len = kPortNameCapacity;  // no such port: it will not open
    // A port server that runs on another port than the one asked for now
    // is started again on it (the operator changed the setting).
    const int otherPort = std::strlen(g_szServerPort) != len || std::strncmp(g_szServerPort, pPort, len) != 0;
    if (!m_pPortThread->GetReady() || otherPort)
    {
        m_pPortThread->Stop();
        std::memcpy(g_szServerPort, pPort, len);
        g_szServerPort[len] = 0;
        m_pPortThread->SetParam(g_szServerPort, reinterpret_cast<void*>(1), nullptr, nullptr);
        m_pPortThread->StartThread(0);
        Sleep(kPortStartMs);
    }
    m_hPortName.SetString(pPort, static_cast<int>(len));
    Sleep(kPortStartMs);
    unsigned char parity = 255;
    int byteSize = 0;
    const long baud = m_pPortThread->GetCommParam(&parity, &byteSize);
    // Reconnect's own answer tells nothing of the port; GetReady does.
    if (baud != KAPRO_BAUD || parity != KAPRO_PARITY || byteSize != KAPRO_BYTE_SIZE)
        m_pPortThread->Reconnect(KAPRO_BAUD, KAPRO_BYTE_SIZE, KAPRO_PARITY);
    return m_pPortThread->GetReady();
}

namespace {
volatile LONG g_nBusyThread = 0;
}  // namespace

void CKaproRig::SetBusyThread(unsigned long nThreadId)
{
    InterlockedExchange(&g_nBusyThread, static_cast<LONG>(nThreadId));
}

unsigned long CKaproRig::BusyThread() { return static_cast<unsigned long>(InterlockedCompareExchange(&g_nBusyThread, 0, 0)); }

void CKaproRig::SendBusyLine(void* hWnd)
{
    if (!hWnd) return;
    TEST_RESULT_TEXTS record = {KAPRO_BUSY_TEXT, ""};
    const WPARAM w = (static_cast<WPARAM>(1) << 16) | (static_cast<WPARAM>(RESULT_INFO) << 24);
    SendMessageA(static_cast<HWND>(hWnd), WM_TEST_RESULT, w, reinterpret_cast<LPARAM>(&record));
}

char* CKaproRig::GetProductName(void* hWnd, void* pPortName, unsigned int nTest)
{
    const unsigned long busy = BusyThread();
    if (busy != 0 && busy != GetCurrentThreadId())
    {
        SendBusyLine(hWnd);
        return g_szNoTest;
    }
    CStartDialog dialog(hWnd, GetKAPRODLLInstance());
    // Without a port, the one of the last identification, at first COM1.
    const char* port = static_cast<const char*>(pPortName);
    if (!port) port = *GetPortName() ? GetPortName() : "COM1";
    CDynString asked(port);  // the last port's text is rewritten below
    if (!BindPort(asked.GetString()))
    {
        SendTestResult(hWnd, GetMessageA(KAPRO_MSG_PORT_TITLE), nullptr, 1, RESULT_INFO, 0);
        FrameSubstitute(m_sValue, GetMessageA(KAPRO_MSG_PORT_ERROR), GetPortName());
        SendTestResult(hWnd, nullptr, m_sValue.GetString(), 1, RESULT_ERROR, 0);
        return g_szEmpty;
    }
    dialog.SetParam(m_pPortThread, this);
    if (dialog.Show(-1) != KAPRO_PASSED) return g_szEmpty;
    switch (nTest)
    {
        case KAPRO_TEST_FULL: WriteIdentification(hWnd); return nullptr;
        case KAPRO_TEST_INFO: WriteIdentification(hWnd); return g_szNoTest;
        case KAPRO_TEST_DRAVLIN:
        case KAPRO_TEST_RAM:
        case KAPRO_TEST_WATCHDOG:
        case KAPRO_TEST_RTC:
        case KAPRO_TEST_READ_RTC: return g_szUnknown;
        default: return nullptr;
    }
}

void CKaproRig::WriteIdentification(void* hWnd)
{
    SendTestResult(hWnd, GetMessageA(KAPRO_MSG_INFO_TITLE), nullptr, 1, RESULT_DATA, 0);
    const char* info = GetInfo();
    CDynString value(32);
    for (const IdentLine& l : kIdentLines)
    {
        KaproIdentValue(info, l.pKey, value);
        value.Append(l.pUnit);
        KaproReplaceFirst(m_sValue, GetMessageA(l.nMessage), "%s", value.GetString());
        SendTestResult(hWnd, nullptr, m_sValue.GetString(), 1, RESULT_INFO, 0);
    }
    CDynString revision(16);
    KaproIdentValue(info, kBiosKey, value);
    KaproIdentValue(info, kRevisionKey, revision);
    const char* const bios[] = {value.GetString(), revision.GetString()};
    KaproSubstitute(m_sValue, GetMessageA(KAPRO_MSG_INFO_BIOS), "%s", bios, 2);
    SendTestResult(hWnd, nullptr, m_sValue.GetString(), 1, RESULT_INFO, 0);
    KaproIdentValue(info, kSerialKey, value);
    KaproReplaceFirst(m_sValue, GetMessageA(kSerialMessage), "%s", value.GetString());
    SendTestResult(hWnd, nullptr, m_sValue.GetString(), 1, RESULT_INFO, 0);
}

// ---------------------------------------------------------------- tests

int CKaproRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    m_sType.InitBuffer("");
    m_bAutotest = nTest == KAPRO_TEST_FULL && wTestMode > KAPRO_AUTOTEST_MODE;
    switch (nTest)
    {
        case KAPRO_TEST_FULL: return AutoTest(hWnd, wTestMode, pData);
        case KAPRO_TEST_DRAVLIN: return LoadDravlin(hWnd, wTestMode, 0, pData);
        case KAPRO_TEST_INFO: return InfoTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_RAM: return RAMTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_WATCHDOG: return WatchdogTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_TRANSFER_232: return Transfer232Test(hWnd, wTestMode, 0);
        case KAPRO_TEST_POWER_MBUS: return PowerMBusTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_TRANSFER_MBUS: return TransferMBusTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_BIPOLAR_IO: return BipolarIOTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_ALTERNATE_IO: return AlternateIOTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_LED: return LEDTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_ADDRESS: return AddressTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_RTC: return RTCTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_USB: return USBTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_ETHERNET: return EthernetTest(hWnd, wTestMode, 0, 1);
        case KAPRO_TEST_DA: return DATest(hWnd, wTestMode, 0);
        case KAPRO_TEST_AD: return ADTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_READ_RTC: return ReadRTCTest(hWnd, wTestMode, 0);
        case KAPRO_TEST_CHECK_EEPROM: return CheckEEPROM(hWnd, wTestMode, 0, pData);
        case KAPRO_TEST_SHOW_EEPROM: return ShowEEPROM(hWnd, wTestMode, 0, pData);
        case KAPRO_TEST_SAVE_EEPROM: return SaveEEPROM(hWnd, wTestMode, 0, pData);
        case KAPRO_TEST_CLEAR_EEPROM: return ClearEEPROM(hWnd, wTestMode, 0, pData);
        case KAPRO_TEST_BIOS: return LoadBIOS(hWnd, wTestMode, 0, pData);
        case KAPRO_TEST_SN: return SetSN(hWnd, wTestMode, 0, pData);
        case KAPRO_TEST_DEFORM: return DeformTest(hWnd, wTestMode, 0, pData);
        default: return CTest::Test(nTest, hWnd, wTestMode, pData);
    }
}

int CKaproRig::RunDialogTest(void* hWnd, CKaproTestDialog& dialog, unsigned int nTitle, unsigned int nSuccess,
                             int bShowBack)
{
    SendTestResult(hWnd, GetMessageA(nTitle), nullptr, 1, RESULT_INFO, 0);
    dialog.SetParam(m_pPortThread, this, bShowBack);
    return ReportResult(hWnd, dialog.Show(-1), nSuccess);
}

int CKaproRig::ReportResult(void* hWnd, int r, unsigned int nSuccess)
{
    unsigned int message = 0;
    unsigned char colour = RESULT_INFO;
    switch (r)
    {
        case KAPRO_PASSED:
            message = nSuccess;
            colour = RESULT_SUCCESS;
            break;
        case KAPRO_FAILED:
            message = KAPRO_MSG_TEST_ERROR;
            colour = RESULT_ERROR;
            break;
        case KAPRO_USER_BREAK:
            message = KAPRO_MSG_USER_BREAK;
            colour = RESULT_ERROR;
            break;
        case KAPRO_BACK: message = KAPRO_MSG_BACK; break;
        default: return r;  // the dialog could not be shown: the title line only
    }
    SendTestResult(hWnd, nullptr, GetMessageA(message), 1, colour, 0);
    return r;
}

int CKaproRig::AddressTest(void* hWnd, unsigned short, int bShowBack)
{
    return RunDialogTestOf<CAddressDialog>(hWnd, GetKAPRODLLInstance(), KAPRO_MSG_ADDRESS_TITLE, KAPRO_MSG_PASSED,
                                           bShowBack);
}

int CKaproRig::WatchdogTest(void* hWnd, unsigned short, int bShowBack)
{
    return RunDialogTestOf<CWatchdogDialog>(hWnd, GetKAPRODLLInstance(), KAPRO_MSG_WATCHDOG_TITLE, KAPRO_MSG_PASSED,
                                            bShowBack);
}

int CKaproRig::RTCTest(void* hWnd, unsigned short, int bShowBack)
{
    return RunDialogTestOf<CRTCDialog>(hWnd, GetKAPRODLLInstance(), KAPRO_MSG_RTC_TITLE, KAPRO_MSG_FINISHED, bShowBack);
}

int CKaproRig::LEDTest(void* hWnd, unsigned short, int bShowBack)
{
    return RunDialogTestOf<CLEDDialog>(hWnd, GetKAPRODLLInstance(), KAPRO_MSG_LED_TITLE, KAPRO_MSG_FINISHED, bShowBack);
}

int CKaproRig::RAMTest(void* hWnd, unsigned short, int bShowBack)
{
    return RunDialogTestOf<CRAMDialog>(hWnd, GetKAPRODLLInstance(), KAPRO_MSG_RAM_TITLE, KAPRO_MSG_PASSED, bShowBack);
}

int CKaproRig::ReadRTCTest(void* hWnd, unsigned short, int)
{
    CReadRTCDialog dialog(hWnd, GetKAPRODLLInstance());
    SendTestResult(hWnd, GetMessageA(KAPRO_MSG_READ_RTC_TITLE), nullptr, 1, RESULT_INFO, 0);
    dialog.SetParam(m_pPortThread, this, 0);
    const int r = dialog.Show(-1);
    SendTestResult(hWnd, nullptr, GetMessageA(KAPRO_MSG_READ_END), 1, RESULT_INFO, 0);
    return r;
}

int CKaproRig::InfoTest(void*, unsigned short, int) { return KAPRO_PASSED; }

const char* CKaproRig::GetSetting(const char* pKey)
{
    CMyIniFile* settings = GetFrame().m_pSettings;
    char section[8];
    std::snprintf(section, sizeof section, "%u", static_cast<unsigned>(KAPRO_TESTER_ID));
    return settings && settings->ReadKey(section, pKey) == 1 ? settings->GetValue() : nullptr;
}

int CKaproRig::GetImagePath(const char* pKey, const char* pDefault, CDynString& sPath)
{
    const char* value = GetSetting(pKey);
    int ok;
    if (value && *value)
        ok = sPath.InitBuffer(value);
    else
        ok = sPath.InitBuffer(GetFramePath()) && sPath.Append(pDefault);
    return ok && sPath.GetLength() < kPathCapacity;
}

const char* CKaproRig::ImagePath(const char* pKey, const char* pDefault, CDynString& sPath)
{
    if (!GetImagePath(pKey, pDefault, sPath)) sPath.InitBuffer("");
    return sPath.GetString();
}

void CKaproRig::UseControls(unsigned long nClasses)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, nClasses};
    InitCommonControlsEx(&controls);
}

int CKaproRig::LoadDravlin(void* hWnd, unsigned short, int bShowBack, void*)
{
    CDravlinDialog dialog(hWnd, GetKAPRODLLInstance());
    SendTestResult(hWnd, kDravlinTitle, nullptr, 1, RESULT_INFO, 0);
    CDynString path(kPathCapacity);
    dialog.SetImage(ImagePath(KAPRO_DRAVLIN_KEY, KAPRO_DRAVLIN_FILE, path));
    dialog.SetParam(m_pPortThread, this, bShowBack);
    const int r = dialog.Show(-1);

    // A fault of the image file itself: where it lies.
    const CDravlinThread& load = dialog.Download();
    if (r == KAPRO_FAILED && load.FileFault())
    {
        char line[32] = "";
        if (load.Fault().nLine > 0) std::snprintf(line, sizeof line, "%d", load.Fault().nLine);
        const char* const parts[] = {path.GetString(), line,
                                     load.Fault().nLine > 0 ? SRecordReasonText(load.Fault().nReason) : ""};
        KaproSubstitute(
            m_sValue, load.Fault().nLine > 0 ? "soubor %s, řádek %s: %s" : "soubor %s nelze otevřít pro čtení a zápis",
            "%s", parts, 3);
        SendTestResult(hWnd, nullptr, m_sValue.GetString(), 1, RESULT_ERROR, 0);
    }
    switch (r)
    {
        case KAPRO_PASSED: SendTestResult(hWnd, nullptr, kDravlinPassed, 1, RESULT_SUCCESS, 0); break;
        case KAPRO_FAILED: SendTestResult(hWnd, nullptr, kDravlinFailed, 1, RESULT_ERROR, 0); break;
        case KAPRO_USER_BREAK: SendTestResult(hWnd, nullptr, kDravlinBreak, 1, RESULT_ERROR, 0); break;
        case KAPRO_BACK: SendTestResult(hWnd, nullptr, kDravlinBack, 1, RESULT_INFO, 0); break;
        default: break;
    }
    return r;
}

// ---- the tests of the test classes: not supported here ----

int CKaproRig::AutoTest(void*, unsigned short, void*) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::Transfer232Test(void*, unsigned short, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::TransferMBusTest(void*, unsigned short, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::PowerMBusTest(void*, unsigned short, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::BipolarIOTest(void*, unsigned short, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::AlternateIOTest(void*, unsigned short, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::EthernetTest(void*, unsigned short, int, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::USBTest(void*, unsigned short, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::DATest(void*, unsigned short, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::ADTest(void*, unsigned short, int) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::CheckEEPROM(void*, unsigned short, int, void*) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::ShowEEPROM(void*, unsigned short, int, void*) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::SaveEEPROM(void*, unsigned short, int, void*) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::ClearEEPROM(void*, unsigned short, int, void*) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::LoadBIOS(void*, unsigned short, int, void*) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::SetSN(void*, unsigned short, int, void*) { return KAPRO_NOT_SUPPORTED; }
int CKaproRig::DeformTest(void*, unsigned short, int, void*) { return KAPRO_NOT_SUPPORTED; }

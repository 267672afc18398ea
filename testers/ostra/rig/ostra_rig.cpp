#include "testers/ostra/rig/ostra_rig.h"

#include <windows.h>

#include "testers/frame/frametext.h"
#include "testers/ostra/rig/ethernet_dialog.h"
#include "testers/ostra/rig/ostra_answer.h"
#include "testers/ostra/rig/ostrarig_res.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {OSTRA_MSG_DESCRIPTION, "mainboard for TA (Ostra) tester"},
    {OSTRA_MSG_SAVE_PORT_ERROR, "Save port configuration error."},
    {OSTRA_MSG_CHANGE_ITEM_ERROR, "Change item error."},
    {OSTRA_MSG_PORT_INFO, "Port configuration includes:\t\n\n\t- port"},
    {OSTRA_MSG_LINE_TITLE, "Getting product identification"},
    {OSTRA_MSG_LINE_ERROR, "port settings error"},
    {OSTRA_MSG_CONNECTION_ERROR, "port %s connection error"},
    {OSTRA_MSG_CONNECTION_TITLE, "Getting product identification"},
    {OSTRA_MSG_FULL_TEST_TITLE, "Start full test for %s"},
    {OSTRA_MSG_FULL_TEST_PASSED, "full test has been succesfully finished"},
    {OSTRA_MSG_FULL_TEST_FAILED, "full test error"},
    {OSTRA_MSG_ETHERNET_TITLE, "Start ethernet test - ping"},
    {OSTRA_MSG_TEST_PASSED, "test has been succesfully finished"},
    {OSTRA_MSG_TEST_FAILED, "test error"},
    {OSTRA_MSG_USER_BREAK, "user break"},
    {OSTRA_MSG_BACK, "back to previous test"},
    {OSTRA_MSG_IN_PROGRESS, "test in progress ..."},
    {OSTRA_MSG_REFUSED, "test failed"},
    {OSTRA_MSG_ACKNOWLEDGED, "succesfully test"},
    {OSTRA_MSG_NO_ANSWER, "module does not response"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_OSTRA_ETHERNET, "Ethernet test (ping)"},
    {IDD_OSTRA_PORT, "Port settings"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_OSTRA_ETHERNET, IDC_ETH_RESULT, "not tested yet"},
    {IDD_OSTRA_ETHERNET, IDC_ETH_AGAIN, "Do again"},
    {IDD_OSTRA_ETHERNET, IDC_ETH_OK, "OK"},
    {IDD_OSTRA_ETHERNET, IDC_ETH_ADDRESS_LABEL, "Test (ping) on address:"},
    {IDD_OSTRA_ETHERNET, IDC_ETH_RESULT_LABEL, "Result:"},
    {IDD_OSTRA_PORT, 32781, "Port:"},
    {IDD_OSTRA_PORT, 32782, "Baud rate:"},
    {IDD_OSTRA_PORT, 32783, "Byte size:"},
    {IDD_OSTRA_PORT, 32784, "Parity:"},
    {IDD_OSTRA_PORT, 32785, "OK"},
    {IDD_OSTRA_PORT, 32786, "Cancel"},
    {IDD_OSTRA_PORT, 32791, "Port is not available or it is using by another application."},
};

const _TESTER_TEXT kTooltips[] = {
    {OSTRA_TEST_FULL, "Start full test"},
    {OSTRA_TEST_ETHERNET, "Start ethernet test (ping)"},
    {OSTRA_TEST_SERIAL_PORTS, "Start serial ports test"},
    {OSTRA_TEST_USB, "Start USB ports test"},
    {OSTRA_TEST_AUDIO_OUTPUT, "Start audio output test"},
    {OSTRA_TEST_AUDIO_INPUT, "Start audio input test"},
    {OSTRA_TEST_IO, "Start I/O and RTC test"},
    {OSTRA_TEST_MANUAL, "Manual tests"},
};

const _TESTER_FRAME_TABLE kOstraTable = {
    OSTRA_TESTER_ID,
    OSTRA_TEST_COUNT,
    "TA - %s",
    "%s - 38400/8/0",
    OSTRA_MSG_DESCRIPTION,
    "ostra.hlp",
    OSTRA_BASE_MODULE,
    nullptr,
    IDB_OSTRA_TOOLBAR,
    IDS_OSTRA_MENU,
    IDS_OSTRA_TOOLTIP,
    {TESTER_PORT_KEEP_GOING, IDD_OSTRA_PORT, IDC_OSTRA_PORT_BASE, "38400", "8", "Žádná (NO)", IDI_OSTRA_INFO,
     IDI_OSTRA_INFO_HOT, OSTRA_MSG_SAVE_PORT_ERROR, OSTRA_MSG_CHANGE_ITEM_ERROR, OSTRA_MSG_PORT_INFO, OSTRA_BASE_MODULE,
     "Nastavení portu"},
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), kTooltips,
     FrameCount(kTooltips)},
};

// The family's line, forced before every test.
const long kLineBaud = 38400;
const unsigned char kLineParity = 0;  // none
// Waits of the binding: after the worker was started, before the line is read.
const DWORD kStartWaitMs = 100;
const DWORD kLineWaitMs = 100;

// How long a loop of EmptyQuery calls rests when the port server answered at
// once without a frame.
const DWORD kIdleReportMs = 50;

// The port name handed to the worker must outlive the call that started it.
char g_szPortName[32] = "COM1";

}  // namespace

CTesterFrameState& COstraRig::Frame()
{
    static CTesterFrameState s(&kOstraTable);
    return s;
}

void COstraRig::SaveOstraDLLInstance(void* hInstance) { Frame().m_hInstanceDLL = hInstance; }

void* COstraRig::GetOstraDLLInstance() { return Frame().m_hInstanceDLL; }

COstraRig::COstraRig(void* hInstance)
    : CTesterFrame(hInstance, Frame()), m_pPortThread(&m_hPortThread), m_nAnswerLength(0)
{
    ZeroMemory(m_aRequestData, sizeof m_aRequestData);
}

COstraRig::~COstraRig() = default;

char* COstraRig::GetModuleName() { return const_cast<char*>(OSTRA_BASE_MODULE); }

const char* COstraRig::GetMessageA(unsigned int nID) { return CTesterFrame::GetMessageA(nID); }

const char* COstraRig::GetDialogName(unsigned int nID) { return CTesterFrame::GetDialogName(nID); }

const char* COstraRig::GetDialogControlName(unsigned int nDialog, unsigned int nControl)
{
    return CTesterFrame::GetDialogControlName(nDialog, nControl);
}

// ---- results ----

void COstraRig::ResultLine(void* hWnd, const char* pTitle, const char* pText, unsigned char nColour)
{
    SendTestResult(hWnd, pTitle, pText, 1, nColour, 0);
}

void COstraRig::DialogResultLine(void* hWnd, int nResult)
{
    switch (nResult)
    {
        case OSTRA_PASSED: ResultLine(hWnd, nullptr, GetMessageA(OSTRA_MSG_TEST_PASSED), RESULT_SUCCESS); break;
        case OSTRA_BACK: ResultLine(hWnd, nullptr, GetMessageA(OSTRA_MSG_BACK), RESULT_INFO); break;
        case OSTRA_FAILED: ResultLine(hWnd, nullptr, GetMessageA(OSTRA_MSG_TEST_FAILED), RESULT_ERROR); break;
        default: ResultLine(hWnd, nullptr, GetMessageA(OSTRA_MSG_USER_BREAK), RESULT_ERROR); break;
    }
}

int COstraRig::DialogTest(void* hWnd, unsigned int nTitle, CMyDialog& dialog)
{
    ResultLine(hWnd, GetMessageA(nTitle), nullptr, RESULT_INFO);
    const int n = dialog.ShowModalDialog();
    DialogResultLine(hWnd, n);
    return n;
}

const char* COstraRig::FormatMessage(unsigned int nID, const char* pValue)
{
    const char* pText = GetMessageA(nID);
    if (!FrameSubstitute(m_sBuffer, pText, pValue) || m_sBuffer.GetString() == nullptr) return pText;
    return m_sBuffer.GetString();
}

// ---- binding the port server ----

char* COstraRig::GetProductName(void* hWnd, void* pPortName, unsigned int)
{
    const char* pPort = pPortName != nullptr ? static_cast<const char*>(pPortName) : "COM1";
    if (!m_pPortThread->GetReady())
    {
        lstrcpynA(g_szPortName, pPort, sizeof g_szPortName);
        m_pPortThread->SetParam(g_szPortName, reinterpret_cast<void*>(1), nullptr, nullptr);
        m_pPortThread->StartThread(0);
        Sleep(kStartWaitMs);
    }
    Sleep(kLineWaitMs);
    unsigned char nParity = 0xFF;
    const long nBaud = m_pPortThread->GetCommParam(&nParity);
    int bLine = 1;
    if (nBaud != kLineBaud || nParity != kLineParity) bLine = m_pPortThread->Reconnect(kLineBaud, kLineParity);
    if (!bLine)
    {
        ResultLine(hWnd, GetMessageA(OSTRA_MSG_LINE_TITLE), nullptr, RESULT_INFO);
        ResultLine(hWnd, nullptr, GetMessageA(OSTRA_MSG_LINE_ERROR), RESULT_ERROR);
        return const_cast<char*>("");
    }
    if (m_pPortThread->GetReady()) return nullptr;  // the operator chooses the module type
    ResultLine(hWnd, GetMessageA(OSTRA_MSG_CONNECTION_TITLE), nullptr, RESULT_INFO);
    ResultLine(hWnd, nullptr, FormatMessage(OSTRA_MSG_CONNECTION_ERROR, g_szPortName), RESULT_ERROR);
    return const_cast<char*>("");
}

// ---- requests ----

int COstraRig::Exchange(OstraCommand eCommand, unsigned char nLength)
{
    m_nAnswerLength = 0;
    if (!m_pPortThread->GetReady()) return 0;
    const int nFrame = m_Protocol.CreateMessage(eCommand, nLength, nLength ? m_aRequestData : nullptr);
    if (nFrame <= 0) return 0;
    const int n = m_pPortThread->Query(m_Protocol.GetSendMessage(), nFrame, m_Protocol.GetReceiveMessage(),
                                       m_Protocol.GetReceiveMessageLength());
    m_nAnswerLength = n > 0 ? n : 0;
    return n;
}

int COstraRig::Request(OstraCommand eCommand, unsigned char nLength)
{
    const int n = Exchange(eCommand, nLength);
    return OstraJudgeAnswer(n, m_Protocol.GetReceiveMessage());
}

int COstraRig::RequestByte(OstraCommand eCommand, unsigned char nByte)
{
    m_aRequestData[0] = nByte;
    return Request(eCommand, 1);
}

int COstraRig::RequestHandle(OstraCommand eCommand, unsigned int* pHandle)
{
    const int n = Exchange(eCommand, 0);
    const int nJudged = OstraJudgeAnswer(n, m_Protocol.GetReceiveMessage());
    if (nJudged <= 0) return nJudged;
    return OstraReadHandle(n, m_Protocol.GetReceiveMessage(), pHandle) ? 1 : -1;
}

int COstraRig::RequestLength(OstraCommand eCommand, unsigned char nLength)
{
    const int n = Exchange(eCommand, nLength);
    const int nJudged = OstraJudgeAnswer(n, m_Protocol.GetReceiveMessage());
    return nJudged > 0 ? n : nJudged;
}

int COstraRig::Ping(const char* pAddress)
{
    OstraParseAddress(pAddress, m_aRequestData);
    return Request(OSTRA_CMD_PING, 4);
}

int COstraRig::Kill(unsigned int nHandle)
{
    for (int i = 0; i < 4; ++i) m_aRequestData[i] = static_cast<unsigned char>(nHandle >> (8 * i));
    return Request(OSTRA_CMD_KILL, 4);
}

unsigned char* COstraRig::EmptyQuery()
{
    m_nAnswerLength = 0;
    if (!m_pPortThread->GetReady()) return nullptr;
    const int n = m_pPortThread->Query(m_Protocol.GetSendMessage(), 0, m_Protocol.GetReceiveMessage(),
                                       m_Protocol.GetReceiveMessageLength());
    if (n <= 0) return nullptr;
    m_nAnswerLength = n;
    return m_Protocol.GetReceiveMessage();
}

unsigned char* COstraRig::NextReport()
{
    const DWORD nCall = GetTickCount();
    unsigned char* pAnswer = EmptyQuery();
    if (pAnswer == nullptr && GetTickCount() - nCall < kIdleReportMs) Sleep(kIdleReportMs);
    return pAnswer;
}

// ---- tests ----

int COstraRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    switch (nTest)
    {
        case OSTRA_TEST_FULL: return AutoTest(hWnd, wTestMode);
        case OSTRA_TEST_ETHERNET: return EthernetTest(hWnd, wTestMode);
        case OSTRA_TEST_SERIAL_PORTS: return SerialPortTest(hWnd, wTestMode, 0);
        case OSTRA_TEST_USB: return USBTest(hWnd, wTestMode, 0);
        case OSTRA_TEST_AUDIO_OUTPUT: return AudioOutputTest(hWnd, wTestMode, 0);
        case OSTRA_TEST_AUDIO_INPUT: return AudioInputTest(hWnd, wTestMode, 0);
        case OSTRA_TEST_IO: return IOTest(hWnd, wTestMode, 0);
        case OSTRA_TEST_MANUAL: return ManualTest(hWnd, wTestMode);
        default: return CTest::Test(nTest, hWnd, wTestMode, pData);
    }
}

int COstraRig::EthernetStep(void* hWnd, unsigned short wTestMode, int) { return EthernetTest(hWnd, wTestMode); }

int COstraRig::RunFullTest(void* hWnd, unsigned short wTestMode, const char* pModule,
                           const StepFunction pSteps[OSTRA_FULL_TEST_STEPS])
{
    // One bit a step, set while the step's last run passed.
    const unsigned char kAllPassed = (1u << OSTRA_FULL_TEST_STEPS) - 1;
    ResultLine(hWnd, FormatMessage(OSTRA_MSG_FULL_TEST_TITLE, pModule), nullptr, RESULT_INFO);
    int nStep = 0;
    unsigned char nMask = 0;
    while (nStep < OSTRA_FULL_TEST_STEPS)
    {
        const int nResult = (this->*pSteps[nStep])(hWnd, wTestMode, nStep > 0 ? 1 : 0);
        if (nResult < 1 || nResult == OSTRA_USER_BREAK) return nResult;
        const unsigned char nBit = static_cast<unsigned char>(1u << nStep);
        if (nResult == OSTRA_PASSED)
            nMask |= nBit;
        else if (nResult == OSTRA_FAILED)
            nMask &= static_cast<unsigned char>(~nBit);
        if (nResult == OSTRA_BACK && nStep > 0)
            --nStep;
        else
            ++nStep;
    }
    if (nMask == kAllPassed)
        ResultLine(hWnd, nullptr, GetMessageA(OSTRA_MSG_FULL_TEST_PASSED), RESULT_SUCCESS);
    else
        ResultLine(hWnd, nullptr, GetMessageA(OSTRA_MSG_FULL_TEST_FAILED), RESULT_ERROR);
    return OSTRA_PASSED;
}

int COstraRig::AutoTest(void* hWnd, unsigned short wTestMode)
{
    static const StepFunction kSteps[OSTRA_FULL_TEST_STEPS] = {&COstraRig::EthernetStep, &COstraRig::SerialPortTest,
                                                               &COstraRig::USBTest, &COstraRig::AudioOutputTest,
                                                               &COstraRig::AudioInputTest};
    return RunFullTest(hWnd, wTestMode, OSTRA_BASE_MODULE, kSteps);
}

int COstraRig::EthernetTest(void* hWnd, unsigned short)
{
    // The ping dialog never ends with "back", so its lines are those of
    // every dialog test.
    CEthernetTestDialog dialog(hWnd, GetOstraDLLInstance(), this);
    return DialogTest(hWnd, OSTRA_MSG_ETHERNET_TITLE, dialog);
}

int COstraRig::SerialPortTest(void*, unsigned short, int) { return 0; }
int COstraRig::USBTest(void*, unsigned short, int) { return 0; }
int COstraRig::AudioOutputTest(void*, unsigned short, int) { return 0; }
int COstraRig::AudioInputTest(void*, unsigned short, int) { return 0; }
int COstraRig::IOTest(void*, unsigned short, int) { return 0; }
int COstraRig::ManualTest(void*, unsigned short) { return 0; }

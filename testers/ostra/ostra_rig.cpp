#include "testers/ostra/ostra_rig.h"

#include <windows.h>

#include "testers/ostra/ethernet_dialog.h"
#include "testers/ostra/ostra_answer.h"
#include "testers/ostra/ostrarig_res.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {0, "mainboard for TA (Ostra) tester"},
    {1, "Save port configuration error."},
    {2, "Change item error."},
    {3, "Port configuration includes:\t\n\n\t- port"},
    {4, "Getting product identification"},
    {5, "port settings error"},
    {6, "port %s connection error"},
    {7, "Getting product identification"},
    {8, "Start full test for %s"},
    {9, "full test has been succesfully finished"},
    {10, "full test error"},
    {11, "Start ethernet test - ping"},
    {12, "test has been succesfully finished"},
    {13, "test error"},
    {14, "user break"},
    {15, "back to previous test"},
    {16, "test in progress ..."},
    {17, "test failed"},
    {18, "succesfully test"},
    {19, "module does not response"},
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
    {0, "Start full test"},         {1, "Start ethernet test (ping)"},
    {2, "Start serial ports test"}, {3, "Start USB ports test"},
    {4, "Start audio output test"}, {5, "Start audio input test"},
    {6, "Start I/O and RTC test"},  {7, "Manual tests"},
};

const _TESTER_FRAME_TABLE kOstraTable = {
    OSTRA_TESTER_ID,
    8,
    "TA - %s",
    "%s - 38400/8/0",
    0,
    "ostra.hlp",
    OSTRA_BASE_MODULE,
    nullptr,
    IDB_OSTRA_TOOLBAR,
    IDS_OSTRA_MENU,
    IDS_OSTRA_TOOLTIP,
    {TESTER_PORT_KEEP_GOING, IDD_OSTRA_PORT, IDC_OSTRA_PORT_BASE, "38400", "8", "Žádná (NO)", IDI_OSTRA_INFO,
     IDI_OSTRA_INFO_HOT, 1, 2, 3, OSTRA_BASE_MODULE, "Nastavení portu"},
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), kTooltips,
     FrameCount(kTooltips)},
};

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
        case OSTRA_PASSED: ResultLine(hWnd, nullptr, GetMessageA(12), RESULT_SUCCESS); break;
        case OSTRA_BACK: ResultLine(hWnd, nullptr, GetMessageA(15), RESULT_INFO); break;
        case OSTRA_FAILED: ResultLine(hWnd, nullptr, GetMessageA(13), RESULT_ERROR); break;
        default: ResultLine(hWnd, nullptr, GetMessageA(14), RESULT_ERROR); break;
    }
}

int COstraRig::DialogTest(void* hWnd, unsigned int nTitle, CMyDialog& dialog)
{
    ResultLine(hWnd, GetMessageA(nTitle), nullptr, RESULT_INFO);
    const int n = dialog.ShowModalDialog();
    DialogResultLine(hWnd, n);
    return n;
}

const char* COstraRig::FormatMessage(unsigned int nID, const char* pMarker, const char* pValue)
{
    const char* pText = GetMessageA(nID);
    const int nNeed = lstrlenA(pText) + (pValue ? lstrlenA(pValue) : 0) + 1;
    m_sBuffer.InitBuffer(nNeed);
    char* pOut = const_cast<char*>(m_sBuffer.GetString());
    if (pOut == nullptr) return pText;
    OstraReplaceFirst(pOut, nNeed, pText, pMarker, pValue);
    return pOut;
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
        Sleep(100);
    }
    Sleep(100);
    unsigned char nParity = 0xFF;
    const long nBaud = m_pPortThread->GetCommParam(&nParity);
    int bLine = 1;
    if (nBaud != 38400 || nParity != 0) bLine = m_pPortThread->Reconnect(38400, 0);
    if (!bLine)
    {
        ResultLine(hWnd, GetMessageA(4), nullptr, RESULT_INFO);
        ResultLine(hWnd, nullptr, GetMessageA(5), RESULT_ERROR);
        return const_cast<char*>("");
    }
    if (m_pPortThread->GetReady()) return nullptr;  // the operator chooses the module type
    ResultLine(hWnd, GetMessageA(7), nullptr, RESULT_INFO);
    ResultLine(hWnd, nullptr, FormatMessage(6, "%s", g_szPortName), RESULT_ERROR);
    return const_cast<char*>("");
}

// ---- requests ----

int COstraRig::Exchange(unsigned short nCommand, unsigned char nLength)
{
    m_nAnswerLength = 0;
    if (!m_pPortThread->GetReady()) return 0;
    const int nFrame = m_Protocol.CreateMessage(nCommand, nLength, nLength ? m_aRequestData : nullptr);
    if (nFrame <= 0) return 0;
    const int n = m_pPortThread->Query(m_Protocol.GetSendMessage(), nFrame, m_Protocol.GetReceiveMessage(),
                                       m_Protocol.GetReceiveMessageLength());
    m_nAnswerLength = n > 0 ? n : 0;
    return n;
}

int COstraRig::Request(unsigned short nCommand, unsigned char nLength)
{
    const int n = Exchange(nCommand, nLength);
    return OstraJudgeAnswer(n, m_Protocol.GetReceiveMessage());
}

int COstraRig::RequestByte(unsigned short nCommand, unsigned char nByte)
{
    m_aRequestData[0] = nByte;
    return Request(nCommand, 1);
}

int COstraRig::RequestHandle(unsigned short nCommand, unsigned int* pHandle)
{
    const int n = Exchange(nCommand, 0);
    const int nJudged = OstraJudgeAnswer(n, m_Protocol.GetReceiveMessage());
    if (nJudged <= 0) return nJudged;
    return OstraReadHandle(n, m_Protocol.GetReceiveMessage(), pHandle) ? 1 : -1;
}

int COstraRig::RequestLength(unsigned short nCommand, unsigned char nLength)
{
    const int n = Exchange(nCommand, nLength);
    const int nJudged = OstraJudgeAnswer(n, m_Protocol.GetReceiveMessage());
    return nJudged > 0 ? n : nJudged;
}

int COstraRig::Ping(const char* pAddress)
{
    OstraParseAddress(pAddress, m_aRequestData);
    return Request(1, 4);
}

int COstraRig::Kill(unsigned int nHandle)
{
    for (int i = 0; i < 4; ++i) m_aRequestData[i] = static_cast<unsigned char>(nHandle >> (8 * i));
    return Request(0xFFFF, 4);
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

// ---- tests ----

int COstraRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    switch (nTest)
    {
        case 0: return AutoTest(hWnd, wTestMode);
        case 1: return EthernetTest(hWnd, wTestMode);
        case 2: return SerialPortTest(hWnd, wTestMode, 0);
        case 3: return USBTest(hWnd, wTestMode, 0);
        case 4: return AudioOutputTest(hWnd, wTestMode, 0);
        case 5: return AudioInputTest(hWnd, wTestMode, 0);
        case 6: return IOTest(hWnd, wTestMode, 0);
        case 7: return ManualTest(hWnd, wTestMode);
        default: return CTest::Test(nTest, hWnd, wTestMode, pData);
    }
}

int COstraRig::EthernetStep(void* hWnd, unsigned short wTestMode, int) { return EthernetTest(hWnd, wTestMode); }

int COstraRig::RunFullTest(void* hWnd, unsigned short wTestMode, const char* pModule, const StepFunction pSteps[5])
{
    ResultLine(hWnd, FormatMessage(8, "%s", pModule), nullptr, RESULT_INFO);
    int nStep = 0;
    unsigned char nMask = 0;
    while (nStep < 5)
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
    if (nMask == 0x1F)
        ResultLine(hWnd, nullptr, GetMessageA(9), RESULT_SUCCESS);
    else
        ResultLine(hWnd, nullptr, GetMessageA(10), RESULT_ERROR);
    return OSTRA_PASSED;
}

int COstraRig::AutoTest(void* hWnd, unsigned short wTestMode)
{
    static const StepFunction kSteps[5] = {&COstraRig::EthernetStep, &COstraRig::SerialPortTest, &COstraRig::USBTest,
                                           &COstraRig::AudioOutputTest, &COstraRig::AudioInputTest};
    return RunFullTest(hWnd, wTestMode, OSTRA_BASE_MODULE, kSteps);
}

int COstraRig::EthernetTest(void* hWnd, unsigned short)
{
    ResultLine(hWnd, GetMessageA(11), nullptr, RESULT_INFO);
    CEthernetTestDialog dialog(hWnd, GetOstraDLLInstance(), this);
    const int nResult = dialog.ShowModalDialog();
    if (nResult == OSTRA_PASSED)
        ResultLine(hWnd, nullptr, GetMessageA(12), RESULT_SUCCESS);
    else if (nResult == OSTRA_FAILED)
        ResultLine(hWnd, nullptr, GetMessageA(13), RESULT_ERROR);
    else
        ResultLine(hWnd, nullptr, GetMessageA(14), RESULT_ERROR);
    return nResult;
}

int COstraRig::SerialPortTest(void*, unsigned short, int) { return 0; }
int COstraRig::USBTest(void*, unsigned short, int) { return 0; }
int COstraRig::AudioOutputTest(void*, unsigned short, int) { return 0; }
int COstraRig::AudioInputTest(void*, unsigned short, int) { return 0; }
int COstraRig::IOTest(void*, unsigned short, int) { return 0; }
int COstraRig::ManualTest(void*, unsigned short) { return 0; }

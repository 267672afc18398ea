#include "testers/helda/rig485/rig485.h"

#include <windows.h>

#include <cstring>

#include "testers/helda/common/kestrion_bus.h"
#include "testers/helda/rig485/rig485_dialogs.h"
#include "testers/helda/rig485/start_dialog.h"

namespace {

using namespace kestrion_bus;

const int kConnectAttempts = 4;
const int kShortFrame = 6;
const int kShortAck = 1;
const DWORD kStartSettleMs = 10;
const DWORD kLineSettleMs = 1000;  // before the line of a test on one unit
const DWORD kBusWideSettleMs = 10;
const int kDefaultBaud = 38400;
const int kDefaultParity = 2;
const unsigned int kBusWideFirst = 3;  // tests 3 and 4 ask no address

enum
{
    kMsgFullTest = 6,
    kMsgUserBreak = 9,
};

// The name handed to the port server's worker must outlive the call.
char g_szPortName[32] = "";

int IsBusWide(unsigned int nTest) { return nTest >= kBusWideFirst && nTest <= kBusWideFirst + 1; }

}  // namespace

CKestrionRig485::CKestrionRig485(void* hInstance, CTesterFrameState& state, const _RIG485_TABLE& table,
                                 CKestrionCommPortThread* pPortThread)
    : CTesterFrame(hInstance, state),
      m_pPortThread(pPortThread),
      m_Comm(kPC),
      m_bMeasured(0),
      m_sPort(16),
      m_nBaud(kDefaultBaud),
      m_nParity(kDefaultParity),
      m_pRig(&table)
{
    std::memset(m_aConfig, 0, sizeof m_aConfig);
    m_szProduct[0] = '\0';
    m_sBuffer.InitBuffer(32);
}

CKestrionRig485::~CKestrionRig485() = default;

void CKestrionRig485::ResultLine(void* hWnd, const char* pTitle, const char* pText, unsigned char nColour)
{
    SendTestResult(hWnd, pTitle, pText, 1, nColour, 0);
}

int CKestrionRig485::Box(void* hWnd, const char* pText, unsigned int nStyle)
{
    return MessageBoxA(static_cast<HWND>(hWnd), pText, m_pRig->pBaseText, nStyle);
}

// ---- requests ----

void CKestrionRig485::UseOwnAddressFor(unsigned char nStation) { m_Comm.SetAddress(nStation == kPC ? kPCForTwo : kPC); }

int CKestrionRig485::Exchange(int nLength, unsigned char nStation, int bReset, int nFit, int nFitLength)
{
    int n = 0;
    if (nLength > 0)
    {
        n = m_pPortThread->QueryFitting(m_Comm.GetSendMessage(), nLength, m_Comm.GetReceiveMessage(),
                                        m_Comm.GetReceiveMessageLength(), bReset, nFit, nFitLength);
        if (!m_Comm.CheckMessage(n, nStation)) n = 0;
    }
    m_Comm.SetAddress(kPC);
    return n;
}

int CKestrionRig485::RestartPort(const char* pName, int nBaud, int nParity, DWORD nSettle)
{
    m_pPortThread->Disconnect();
    lstrcpynA(g_szPortName, pName, sizeof g_szPortName);
    m_pPortThread->SetParam(g_szPortName, reinterpret_cast<void*>(1), nullptr, nullptr);
    m_sPort.InitBuffer(g_szPortName);
    m_pPortThread->StartThread(0);
    Sleep(kStartSettleMs);
    m_nBaud = nBaud;
    m_nParity = nParity;
    Sleep(nSettle);
    if (m_pPortThread->Reconnect(nBaud, static_cast<unsigned char>(nParity))) return 1;
    m_pPortThread->Disconnect();
    return 0;
}

char* CKestrionRig485::GetProductName(void* hWnd, void*, unsigned int nTest)
{
    char* const pNone = const_cast<char*>("");
    // An identification that no test followed left the port server
    // connected; the probe of the start dialog must find the port free.
    m_pPortThread->Disconnect();
    const int bBusWide = IsBusWide(nTest);
    const char* pPort = m_sPort.GetString();
    CStartDialog485 dialog(hWnd, this, m_pRig->pBaseText, pPort && *pPort ? pPort : "COM1",
                           bBusWide ? -1 : GetAddress(), m_nBaud, m_nParity);
    if (dialog.ShowModalDialog() != 1) return pNone;
    if (!bBusWide) SaveAddress(static_cast<unsigned char>(dialog.GetAddress()));
    if (!RestartPort(dialog.GetPortName(), dialog.GetBaudRate(), dialog.GetParity(),
                     bBusWide ? kBusWideSettleMs : kLineSettleMs))
        return pNone;
    if (bBusWide) return const_cast<char*>(m_pRig->pBaseText);

    const unsigned char nStation = GetAddress();
    int bConnected = 0;
    for (int i = 0; i < kConnectAttempts && !bConnected; ++i)
    {
        UseOwnAddressFor(nStation);
        bConnected = Exchange(m_Comm.Connect(nStation), nStation, 1, KESTRION_FIT_SHORT) > 0;
    }
    if (bConnected)
        for (int i = 0; i < kIdentAttempts; ++i)
        {
            UseOwnAddressFor(nStation);
            if (Exchange(m_Comm.Ident(nStation), nStation, 0, KESTRION_FIT_IDENT) <= 0) continue;
            int nData = 0;
            const unsigned char* pData = m_Comm.GetReceiveData(&nData);
            if (pData == nullptr) break;
            IdentProductName(pData, nData, m_szProduct, sizeof m_szProduct);
            m_sBuffer.InitBuffer(m_szProduct);
            return const_cast<char*>(m_sBuffer.GetString());
        }
    m_pPortThread->Disconnect();
    return pNone;
}

unsigned char* CKestrionRig485::ReadUserConfig()
{
    const unsigned char nStation = GetAddress();
    const int nSize = m_pRig->nConfigSize;
    for (int i = 0; i < kConfigAttempts; ++i)
    {
        UseOwnAddressFor(nStation);
        if (Exchange(m_Comm.Readn(nStation, kMemConfig, 0, static_cast<unsigned char>(nSize)), nStation, 0,
                     KESTRION_FIT_DATA, nSize) <= 0)
            continue;
        int nData = 0;
        const unsigned char* pData = m_Comm.GetReceiveData(&nData);
        if (pData == nullptr || nData != nSize) continue;
        // A copy: the next request overwrites the receive buffer.
        std::memcpy(m_aConfig, pData, static_cast<size_t>(nSize));
        return m_aConfig;
    }
    return nullptr;
}

void CKestrionRig485::GetWriteTag(unsigned char* pTag) { ConfigWriteTag(*this, pTag); }

int CKestrionRig485::WriteConfig(unsigned short nOffset, unsigned char* pData, unsigned char nLength)
{
    if (pData == nullptr || nLength == 0) return 0;
    const unsigned char nStation = GetAddress();
    for (int i = 0; i < kConfigAttempts; ++i)
    {
        UseOwnAddressFor(nStation);
        const int n = Exchange(m_Comm.Writen(nStation, kMemConfig, nOffset, nLength, pData), nStation, 0, KESTRION_FIT_ACK);
        int nData = -1;
        if (n == kShortAck && m_Comm.GetReceiveData(&nData) != nullptr && nData == 0) return 1;
    }
    return 0;
}

int CKestrionRig485::Reconnect(int nBaud, unsigned char nParity)
{
    m_pPortThread->Disconnect();
    return m_pPortThread->Reconnect(nBaud, nParity);
}

int CKestrionRig485::IdentTest(unsigned char nStation)
{
    UseOwnAddressFor(nStation);
    const int n = Exchange(m_Comm.Connect(nStation), nStation, 0, KESTRION_FIT_SHORT);
    int nData = 0;
    return n == kShortFrame && m_Comm.GetReceiveData(&nData) != nullptr;
}

unsigned char* CKestrionRig485::ReadMeasureBlock(unsigned char nStation, int* pLength)
{
    UseOwnAddressFor(nStation);
    const int n =
        Exchange(m_Comm.Readn(nStation, kMemMeasure, 0, static_cast<unsigned char>(m_pRig->nMeasureSize)), nStation, 0,
                 KESTRION_FIT_DATA);
    return n > 0 ? m_Comm.GetReceiveData(pLength) : nullptr;
}

int CKestrionRig485::MeasureFailed()
{
    if (m_pRig->bResetUntilMeasured && m_bMeasured != 1) m_pPortThread->SoftReset();
    return 0;
}

int CKestrionRig485::MeasureThermometer(unsigned char nStation, float* pFirst, float* pSecond)
{
    int nData = 0;
    const unsigned char* pData = ReadMeasureBlock(nStation, &nData);
    if (pData == nullptr || !ReadHeldaMeasure(pData, nData, pFirst, pSecond)) return MeasureFailed();
    m_bMeasured = 1;
    return 1;
}

int CKestrionRig485::MeasureCounters(unsigned char nStation, _ZABLE_COUNTERS* pCounters)
{
    int nData = 0;
    const unsigned char* pData = ReadMeasureBlock(nStation, &nData);
    // A block of another length fails like no answer (the soft reset too).
    if (pData == nullptr || !ReadZableCounters(pData, nData, pCounters)) return MeasureFailed();
    m_bMeasured = 1;
    return 1;
}

// ---- the tests ----

int CKestrionRig485::Test(unsigned int nTest, void* hWnd, unsigned short wMode, void* pData)
{
    int r = 0;
    switch (nTest)
    {
        case 0: r = AutoTest(hWnd, wMode); break;
        case 1: r = ConfigureThermometer(hWnd, wMode, 0); break;
        case 2: r = MeasureTest(hWnd, wMode); break;
        case 3: r = MultiMeasureTest(hWnd, wMode); break;
        case 4: r = ScanLinkTest(hWnd, wMode); break;
        default: r = CTest::Test(nTest, hWnd, wMode, pData); break;
    }
    m_pPortThread->Disconnect();
    return r;
}

int CKestrionRig485::AutoTest(void* hWnd, unsigned short wMode)
{
    ResultLine(hWnd, GetMessageA(kMsgFullTest), nullptr, RESULT_INFO);
    if (ConfigureThermometer(hWnd, wMode, 0) != 2) MeasureTest(hWnd, wMode);
    return 1;
}

int CKestrionRig485::ConfigureThermometer(void*, unsigned short, int) { return 0; }

int CKestrionRig485::RunDialogTest(void* hWnd, unsigned int nTitle, int (*fn)(CKestrionRig485*, void*))
{
    ResultLine(hWnd, GetMessageA(nTitle), nullptr, RESULT_INFO);
    fn(this, hWnd);
    ResultLine(hWnd, nullptr, GetMessageA(kMsgUserBreak), RESULT_ERROR);
    return 1;
}

int CKestrionRig485::MeasureTest(void* hWnd, unsigned short) { return RunDialogTest(hWnd, 7, RunMeasureDialog485); }

int CKestrionRig485::MultiMeasureTest(void* hWnd, unsigned short)
{
    return RunDialogTest(hWnd, 8, RunMultiMeasureDialog485);
}

int CKestrionRig485::ScanLinkTest(void* hWnd, unsigned short) { return RunDialogTest(hWnd, 10, RunScanDialog485); }

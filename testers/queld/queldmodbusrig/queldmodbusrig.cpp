#include "testers/queld/queldmodbusrig/queldmodbusrig.h"

#include <windows.h>

#include <cstring>

#include "comm/modbuslinkhost/modbuscommportthread.h"
#include "testers/queld/display/mydisplay.h"

extern const _TESTER_FRAME_TABLE g_QueldModbusRigTable;

namespace {

const long kBaud = 19200;
const unsigned char kParity = 0;
const int kPortNameMax = 16;
// How long the host's identification waits for the port server to open its
// port (the first request would otherwise be refused as not ready).
const DWORD kStartWaitMs = 1000;
const DWORD kSettleMs = 10;

// The port server of the family.  It tells, without waiting, whether its
// worker's start is done, so that a start in progress is waited for and
// never restarted.
class CQueldModbusPort : public CModBusCommPortThread
{
public:
    // 1 once the worker's start is done (port open or failed), waiting at
    // most nMs; 0 while it still starts or when no worker was started.
    int WaitStarted(DWORD nMs)
    {
        if (!GetSafeHandle()) return 0;
        return WaitForSingleObject(m_hStartDone, nMs) == WAIT_OBJECT_0;
    }
};

CQueldModbusPort& Port()
{
    static CQueldModbusPort s;
    return s;
}

// The name the worker opens; it must stay valid while the worker runs, so
// it is written only while no worker starts or runs.
char g_ThreadPortName[kPortNameMax + 1] = "COM1";
char g_Empty[1] = {0};

}  // namespace

CTesterFrameState& CQueldModbusRig::Frame()
{
    static CTesterFrameState s(&g_QueldModbusRigTable);
    return s;
}

CQueldModbusRig::CQueldModbusRig(void* hInstance) : CTesterFrame(hInstance, Frame()), m_hComm(&Port()), m_sWork(32)
{
    std::memset(m_aAnswer, 0, sizeof m_aAnswer);
}

CQueldModbusRig::~CQueldModbusRig() = default;

void CQueldModbusRig::Disconnect() {}

void CQueldModbusRig::StopWorkers() { Port().Stop(); }

void CQueldModbusRig::SaveDisplayDLLInstance(void* hInstance) { CMyDisplay::SaveInstance(hInstance); }

void* CQueldModbusRig::GetDisplayDLLInstance() { return CMyDisplay::m_hInstance; }

char* CQueldModbusRig::GetProductName(void*, void* pPortName, unsigned int)
{
    CQueldModbusPort& port = Port();
    // A worker that is still opening its port is left to finish; only a
    // server without a working port is started (again).
    int bStarting = port.IsRunning() && !port.WaitStarted(0);
    if (!bStarting && !port.GetReady())
    {
        const char* name = pPortName ? static_cast<const char*>(pPortName) : "COM1";
        size_t len = strnlen(name, kPortNameMax + 1);
        if (len > static_cast<size_t>(kPortNameMax)) len = kPortNameMax;  // no port name is that long; it fails
        std::memcpy(g_ThreadPortName, name, len);
        g_ThreadPortName[len] = 0;
        port.SetParam(g_ThreadPortName, reinterpret_cast<void*>(1), nullptr, nullptr);
        port.StartThread(0);
    }
    if (!port.WaitStarted(kStartWaitMs) || !port.GetReady()) return nullptr;  // the server reports its own failure
    Sleep(kSettleMs);

    unsigned char parity = 255;
    long baud = port.GetCommParam(&parity);
    if (baud == kBaud && parity == kParity) return nullptr;
    return port.Reconnect(kBaud, kParity) ? nullptr : g_Empty;
}

int CQueldModbusRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    switch (nTest)
    {
        case 0: return Autotest(hWnd);
        case 1: return ShowConfigure(hWnd);
        case 2: return TestDisplay(hWnd);
        case 3: return ManualText(hWnd);
        default: return CTest::Test(nTest, hWnd, wTestMode, pData);
    }
}

int CQueldModbusRig::Autotest(void*) { return QUELD_NOT_SUPPORTED; }
int CQueldModbusRig::ShowConfigure(void*) { return QUELD_NOT_SUPPORTED; }
int CQueldModbusRig::TestDisplay(void*) { return QUELD_NOT_SUPPORTED; }
int CQueldModbusRig::ManualText(void*) { return QUELD_NOT_SUPPORTED; }

int CQueldModbusRig::ModBusQuery(unsigned char* pFrame, int nLength)
{
    // 6: the display's echo of a write of holding registers.
    return m_hComm->Query(pFrame, nLength, m_aAnswer, ANSWER_SIZE, 0) == 6 ? 1 : -1;
}

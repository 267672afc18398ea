#include "testers/queld/modbusrig/modbusrig.h"

#include "testers/queld/modbusrig/message_dialog.h"

extern const _TESTER_FRAME_TABLE g_ModbusRigTable;

CTesterFrameState& CModbusRig::Frame()
{
    static CTesterFrameState s(&g_ModbusRigTable);
    return s;
}

CModbusRig::CModbusRig(void* hInstance) : CTesterFrame(hInstance, Frame()) {}

CModbusRig::~CModbusRig() = default;

void CModbusRig::Disconnect() {}

char* CModbusRig::GetProductName(void*, void*, unsigned int) { return GetModuleName(); }

int CModbusRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    if (nTest == 0) return ManualMessage(hWnd);
    return CTest::Test(nTest, hWnd, wTestMode, pData);
}

int CModbusRig::ManualMessage(void* hWnd)
{
    CManualMessageDialog dialog(hWnd, GetFrameDLLInstance(), this);
    dialog.Show(-1);
    return 1;
}

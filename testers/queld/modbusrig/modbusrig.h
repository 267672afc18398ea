// CModbusRig: the ModBus message tool (tester ID 21069, "MR"), a tester
// library that is its own test library and opens no port.  Its one test
// shows a dialog in which the operator types a ModBus message as hexadecimal
// bytes and reads its CRC-16 (message_dialog.h).
#pragma once

#include "testers/frame/testerframe.h"

#define MODBUSRIG_TESTER_ID 21069  // "MR"

class CModbusRig : public CTesterFrame
{
public:
    explicit CModbusRig(void* hInstance);
    ~CModbusRig() override;

    // The module name: no port is touched.
    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;

    // ---- the test, appended after CTest's operations ----
    // Shows the message dialog owned by hWnd; 1 whatever the operator did.
    virtual int ManualMessage(void* hWnd);

    static void Disconnect();
    static CTesterFrameState& Frame();
};

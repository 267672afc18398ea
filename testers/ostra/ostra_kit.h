// COstraKit: the test class of the Ostra base board, module "R4082 (Ostra)".
//
// It fills the serial-port loop-back test, the USB test with a mouse and the
// audio output and input tests of its tester class; the full test, the
// Ethernet test and the port binding come from COstraRig.
#pragma once

#include "testers/frame/testframe.h"
#include "testers/ostra/ostra_rig.h"

#define OSTRAKIT_MODULE "R4082 (Ostra)"

extern const _TEST_FRAME_TABLE g_OstraKitTable;

class COstraKit : public CTestFrame<COstraRig, g_OstraKitTable>
{
public:
    explicit COstraKit(void* hInstance);
    ~COstraKit() override;

    int SerialPortTest(void* hWnd, unsigned short wTestMode, int bInFullTest) override;
    int USBTest(void* hWnd, unsigned short wTestMode, int bInFullTest) override;
    int AudioOutputTest(void* hWnd, unsigned short wTestMode, int bInFullTest) override;
    int AudioInputTest(void* hWnd, unsigned short wTestMode, int bInFullTest) override;

    // Requests of the Ostra board (1 acknowledged, -1 refused, 0 no answer).
    int StopMouseTest();
    int AutoTransfer(unsigned char nMode);  // the answer's length on acknowledgement
    int AudioTest(unsigned int* pHandle);   // 1 with the tune's handle
    int StartMouseTest();
    int AudioInput(unsigned int* pHandle);  // 1 with the loop's handle
    int SetBzuk(int bOn);
    int SetSlave(int bOn);
};

// CGandroKit: the test class of the TA communicator base board, module
// "R6150 (TA komunikátor)".
//
// It has its own full test and fills the serial-port loop-back test, the
// audio output test with the board's output multiplexer, the microphone
// test, the I/O, key, relay and clock test (with a worker thread) and the
// manual test.  The Ethernet test and the port binding come from COstraRig;
// the USB test stays empty.
#pragma once

#include "testers/frame/testframe.h"
#include "testers/ostra/ostra_rig.h"

#define GANDROKIT_MODULE "R6150 (TA komunikátor)"

extern const _TEST_FRAME_TABLE g_GandroKitTable;

class CGandroKit : public CTestFrame<COstraRig, g_GandroKitTable>
{
public:
    explicit CGandroKit(void* hInstance);
    ~CGandroKit() override;

    int AutoTest(void* hWnd, unsigned short wTestMode) override;
    int SerialPortTest(void* hWnd, unsigned short wTestMode, int bInFullTest) override;
    int AudioOutputTest(void* hWnd, unsigned short wTestMode, int bInFullTest) override;
    int AudioInputTest(void* hWnd, unsigned short wTestMode, int bInFullTest) override;
    int IOTest(void* hWnd, unsigned short wTestMode, int bInFullTest) override;
    int ManualTest(void* hWnd, unsigned short wTestMode) override;

    // Requests of the TA communicator board (1 acknowledged, -1 refused,
    // 0 no answer, unless noted).
    int AutoTransfer(unsigned char nMode);  // the answer's length on acknowledgement
    int DataTransferTest(unsigned char nMode);
    int AudioTest(unsigned int* pHandle);  // 1 with the tune's handle
    int SetMultiplexer(unsigned char nMask, unsigned char nSetting);
    int InOutTest();  // refusal: minus the answer's data count
    int SwitchWiFi(int bOn);
    int KeyTest();  // waits up to 8000 ms for the key
    int TestRTC();
    int TestAudioInput(unsigned int* pHandle);  // 1 with the loop's handle
    int SetMicrofon(unsigned char bOn);
    int ManualRTC();

    // How long KeyTest waits for the operator's key.
    static const unsigned long kKeyWaitMs = 8000;
};

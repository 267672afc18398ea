// COstraKit: the test class of the Ostra base board, module "R4082 (Ostra)".
//
// It fills the serial-port loop-back test, the USB test with a mouse and the
// audio output and input tests of its tester class; the full test, the
// Ethernet test and the port binding come from COstraRig.
#pragma once

#include "testers/frame/testframe.h"
#include "testers/ostra/rig/ostra_rig.h"

#define OSTRAKIT_MODULE "R4082 (Ostra)"

// OstraKit's own messages; other identifiers fall back to COstraRig's.
enum OstraKitMessage : unsigned int
{
    OK_MSG_AUDIO_OUTPUT_TITLE = 20,
    OK_MSG_SERIAL_PORTS_TITLE = 21,
    OK_MSG_USB_TITLE = 22,
    OK_MSG_AUDIO_INPUT_TITLE = 23,
    OK_MSG_NOT_TESTED = 24,
    OK_MSG_INPUT_CLOSE_QUESTION = 25,
    OK_MSG_STOP_ERROR = 26,
    OK_MSG_FINISHED = 27,
    OK_MSG_REFUSED = 28,  // "test failed"
    OK_MSG_IN_PROGRESS = 29,
    OK_MSG_NO_ANSWER = 30,
    OK_MSG_OUTPUT_CLOSE_QUESTION = 31,
    OK_MSG_MOUSE_PASSED = 32,
    OK_MSG_MOUSE_PORT_ERROR = 33,  // the mouse mode was refused
    OK_MSG_MOUSE_RUNNING = 34,
    OK_MSG_MOUSE_NO_ANSWER = 35,
    OK_MSG_PLUG_FIRST_MOUSE = 36,
    OK_MSG_PLUG_SECOND_MOUSE = 37,
};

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

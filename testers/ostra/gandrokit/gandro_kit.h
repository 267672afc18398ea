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
#include "testers/ostra/rig/ostra_rig.h"

#define GANDROKIT_MODULE "R6150 (TA komunikátor)"

// GandroKit's own messages; other identifiers fall back to COstraRig's.
enum GandroKitMessage : unsigned int
{
    GK_MSG_AUDIO_OUTPUT_TITLE = 40,
    GK_MSG_AUDIO_INPUT_TITLE = 41,
    GK_MSG_IO_TITLE = 42,
    GK_MSG_SERIAL_PORTS_TITLE = 43,
    GK_MSG_MANUAL_TITLE = 44,
    GK_MSG_NOT_CONNECTED = 45,  // the three radio texts of an output
    GK_MSG_LEFT_CHANNEL = 46,
    GK_MSG_RIGHT_CHANNEL = 47,
    GK_MSG_UNSET = 48,
    GK_MSG_NOT_TESTED = 49,
    GK_MSG_OUTPUT_CLOSE_QUESTION = 50,
    GK_MSG_TUNE_FINISHED = 51,
    GK_MSG_STOP_ERROR = 52,
    GK_MSG_STOPPED = 53,  // "test finished"
    GK_MSG_OUTPUT_SET = 54,
    GK_MSG_EXECUTED = 55,
    GK_MSG_CHECK_WIFI_ON = 56,
    GK_MSG_WIFI_ON_ERROR = 57,
    GK_MSG_CHECK_WIFI_OFF = 58,
    GK_MSG_WIFI_OFF_ERROR = 59,
    GK_MSG_KEY_REPEAT_QUESTION = 60,
    GK_MSG_SLEPT = 61,
    GK_MSG_SLEEP_ERROR = 62,
    GK_MSG_WAIT_FOR_WAKE = 63,
    GK_MSG_WOKE = 64,  // "%2.1f": the seconds until the wake-up report
    GK_MSG_WAKE_FAILED = 65,
    GK_MSG_WAKE_TIMEOUT = 66,
    GK_MSG_WAKE_BREAK = 67,
    GK_MSG_INPUT_CLOSE_QUESTION = 68,
    GK_MSG_MICROPHONE_SET = 69,
};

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

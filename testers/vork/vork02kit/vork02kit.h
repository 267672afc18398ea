// CVork02Kit: the test class of the VORK-02 module (four binary inputs X0
// to X3 that also count pulses, four relay outputs Y0 to Y3) on VorkRig.
//
// It serves the online configuration and its view, the loop-back module
// test, the manual output setting with input reading and the offline editor
// of ".vork" files; identification, the full test and the tests on the
// stored script are CVorkRig's.
#pragma once

#include "testers/vork/setup/vork_kit.h"

extern const _TEST_FRAME_TABLE g_Vork02KitTable;
extern const VorkKitTable g_Vork02Kit;  // the setup's messages

// Message identifiers of the library's own block (80 to 118).
enum
{
    VORK02_MSG_FIRST = 80,
    VORK02_MSG_SETUP_TITLE = 80,
    VORK02_MSG_SETUP_LINE = 81,
    VORK02_MSG_SETUP_DONE = 82,
    VORK02_MSG_SETUP_BREAK = 83,
    VORK02_MSG_SETUP_ERROR = 84,
    VORK02_MSG_TEST_TITLE = 85,
    VORK02_MSG_TEST_PASSED = 86,
    VORK02_MSG_TEST_FAILED = 87,
    VORK02_MSG_OFFLINE_TITLE = 88,
    VORK02_MSG_WRITE_ERROR = 89,
    VORK02_MSG_TOO_LONG = 90,
    VORK02_MSG_BAD_ADDRESS = 91,
    VORK02_MSG_BAD_DELAY = 92,
    VORK02_MSG_BAD_WATCHDOG = 93,
    VORK02_MSG_BAD_COUNTERS = 94,
    VORK02_MSG_BAD_INIT = 95,
    VORK02_MSG_BAD_AFTER_WATCHDOG = 96,
    VORK02_MSG_CREATE_ERROR = 97,
    VORK02_MSG_SAVED = 98,
    VORK02_MSG_OPEN_ERROR = 99,
    VORK02_MSG_READ_ERROR = 100,
    VORK02_MSG_RESET_HELP = 101,
    VORK02_MSG_COUNTER_STATE = 102,
    VORK02_MSG_RISING = 103,
    VORK02_MSG_FALLING = 104,
    VORK02_MSG_WIDTH_FIRST = 105,  // two per input: high, low
    VORK02_MSG_BAD_WATCHDOG_COMMAND = 113,
    VORK02_MSG_BAD_PAUSE = 114,
    VORK02_MSG_BAD_TARGET = 115,
    VORK02_MSG_USED = 116,
    VORK02_MSG_UNUSED = 117,
    VORK02_MSG_NO_ANSWER = 118,
    VORK02_MSG_LAST = 118,
};

class CVork02Kit : public CVorkKit<g_Vork02KitTable, g_Vork02Kit>
{
public:
    explicit CVork02Kit(void* hInstance);
    ~CVork02Kit() override;

    int TestModule(void* hWnd) override;
    int ManualTest(void* hWnd) override;
    int OfflineConfig(void* hWnd) override;
};

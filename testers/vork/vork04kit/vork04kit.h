// CVork04Kit: the test class of the VORK-04 module (sixteen binary inputs:
// X0 to X7 counting, X8 to X15 in two groups) on VorkRig.
//
// It serves the online configuration with its counter modes and its view,
// the module test of the sixteen inputs, the manual reading of inputs and
// counters and the offline editor of ".vork" files; identification, the
// full test and the tests on the stored script are CVorkRig's.
#pragma once

#include "testers/vork/setup/vork_kit.h"

extern const _TEST_FRAME_TABLE g_Vork04KitTable;
extern const VorkKitTable g_Vork04Kit;  // the setup's messages

// Message identifiers of the library's own block (120 to 173).
enum
{
    VORK04_MSG_FIRST = 120,
    VORK04_MSG_SETUP_TITLE = 120,
    VORK04_MSG_SETUP_LINE = 121,
    VORK04_MSG_SETUP_DONE = 122,
    VORK04_MSG_BREAK = 123,
    VORK04_MSG_SETUP_ERROR = 124,
    VORK04_MSG_TEST_TITLE = 125,
    VORK04_MSG_TEST_PASSED = 126,
    VORK04_MSG_TEST_FAILED = 127,
    VORK04_MSG_MANUAL_TITLE = 128,
    VORK04_MSG_OFFLINE_TITLE = 129,
    VORK04_MSG_WRITE_ERROR = 130,
    VORK04_MSG_TOO_LONG = 131,
    VORK04_MSG_BAD_ADDRESS = 132,
    VORK04_MSG_BAD_DELAY = 133,
    VORK04_MSG_BAD_WATCHDOG = 134,
    VORK04_MSG_BAD_COUNTERS = 135,
    VORK04_MSG_BAD_INIT = 136,
    VORK04_MSG_BAD_AFTER_WATCHDOG = 137,
    VORK04_MSG_CREATE_ERROR = 138,
    VORK04_MSG_SAVED = 139,
    VORK04_MSG_OPEN_ERROR = 140,
    VORK04_MSG_READ_ERROR = 141,
    VORK04_MSG_START_VALUES = 143,
    VORK04_MSG_PULSE_MARKED = 144,
    VORK04_MSG_PULSE_BINARY = 145,
    VORK04_MSG_FINISHED = 146,
    VORK04_MSG_FALLING = 147,
    VORK04_MSG_RISING = 148,
    VORK04_MSG_WIDTH_FIRST = 149,  // two per block: high, low
    VORK04_MSG_BAD_WATCHDOG_COMMAND = 169,
    VORK04_MSG_BAD_PAUSE = 170,
    VORK04_MSG_USED = 171,
    VORK04_MSG_UNUSED = 172,
    VORK04_MSG_NO_ANSWER = 173,
    VORK04_MSG_LAST = 173,
};

class CVork04Kit : public CVorkKit<g_Vork04KitTable, g_Vork04Kit>
{
public:
    explicit CVork04Kit(void* hInstance);
    ~CVork04Kit() override;

    int TestModule(void* hWnd) override;
    int ManualTest(void* hWnd) override;
    int OfflineConfig(void* hWnd) override;
};

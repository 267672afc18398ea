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
    VORK_SETUP_MESSAGE_IDS(VORK02, 80),    // 80 to 84
    VORK_TEST_MESSAGE_IDS(VORK02, 85),     // 85 to 87
    VORK_OFFLINE_MESSAGE_IDS(VORK02, 88),  // 88 to 100
    VORK02_MSG_RESET_HELP = 101,
    VORK02_MSG_COUNTER_STATE = 102,
    VORK02_MSG_RISING = 103,
    VORK02_MSG_FALLING = 104,
    VORK_COUNTER_MESSAGE_IDS(VORK02, 105, 4),  // 105 to 114, the four inputs' widths first
    VORK02_MSG_BAD_TARGET = 115,
    VORK_VIEW_MESSAGE_IDS(VORK02, 116),  // 116 to 118
    VORK02_MSG_LAST = 118,
};
static_assert(VORK02_MSG_SETUP_ERROR + 1 == VORK02_MSG_TEST_TITLE &&
                  VORK02_MSG_TEST_FAILED + 1 == VORK02_MSG_OFFLINE_TITLE &&
                  VORK02_MSG_READ_ERROR + 1 == VORK02_MSG_RESET_HELP &&
                  VORK02_MSG_BAD_PAUSE + 1 == VORK02_MSG_BAD_TARGET && VORK02_MSG_BAD_TARGET + 1 == VORK02_MSG_USED &&
                  VORK02_MSG_NO_ANSWER == VORK02_MSG_LAST,
              "the message blocks follow one another");

class CVork02Kit : public CVorkKit<g_Vork02KitTable, g_Vork02Kit>
{
public:
    using CVorkKit::CVorkKit;

    int TestModule(void* hWnd) override;
    int ManualTest(void* hWnd) override;
};

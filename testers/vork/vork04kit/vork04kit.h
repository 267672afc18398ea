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
    VORK_SETUP_MESSAGE_IDS(VORK04, 120),        // 120 to 124
    VORK04_MSG_BREAK = VORK04_MSG_SETUP_BREAK,  // the tests' break line too
    VORK_TEST_MESSAGE_IDS(VORK04, 125),         // 125 to 127
    VORK04_MSG_MANUAL_TITLE = 128,
    VORK_OFFLINE_MESSAGE_IDS(VORK04, 129),  // 129 to 141
    VORK04_MSG_START_VALUES = 143,
    VORK04_MSG_PULSE_MARKED = 144,
    VORK04_MSG_PULSE_BINARY = 145,
    VORK04_MSG_FINISHED = 146,
    VORK04_MSG_FALLING = 147,
    VORK04_MSG_RISING = 148,
    VORK_COUNTER_MESSAGE_IDS(VORK04, 149, 10),  // 149 to 170, the ten blocks' widths first
    VORK_VIEW_MESSAGE_IDS(VORK04, 171),         // 171 to 173
    VORK04_MSG_LAST = 173,
};
static_assert(VORK04_MSG_SETUP_ERROR + 1 == VORK04_MSG_TEST_TITLE &&
                  VORK04_MSG_TEST_FAILED + 1 == VORK04_MSG_MANUAL_TITLE &&
                  VORK04_MSG_MANUAL_TITLE + 1 == VORK04_MSG_OFFLINE_TITLE &&
                  VORK04_MSG_READ_ERROR + 2 == VORK04_MSG_START_VALUES &&
                  VORK04_MSG_RISING + 1 == VORK04_MSG_WIDTH_FIRST && VORK04_MSG_BAD_PAUSE + 1 == VORK04_MSG_USED &&
                  VORK04_MSG_NO_ANSWER == VORK04_MSG_LAST,
              "the message blocks follow one another (142 holds the reset help)");

class CVork04Kit : public CVorkKit<g_Vork04KitTable, g_Vork04Kit>
{
public:
    using CVorkKit::CVorkKit;

    int TestModule(void* hWnd) override;
    int ManualTest(void* hWnd) override;
};

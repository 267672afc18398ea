// CVork01Kit: the test class of the VORK-01 module (four analog inputs A0
// to A3) on VorkRig.
//
// It serves the online configuration and its view, the module test, the
// manual reading and the offline editor of ".vork" files; identification,
// the full test and the tests on the stored script are CVorkRig's.
#pragma once

#include "testers/vork/setup/vork_kit.h"

extern const _TEST_FRAME_TABLE g_Vork01KitTable;
extern const VorkKitTable g_Vork01Kit;  // the setup's messages

// Message identifiers of the library's own block (30 to 75).
enum
{
    VORK_SETUP_MESSAGE_IDS(VORK01, 30),  // 30 to 34
    VORK01_MSG_TEST_TITLE = 35,
    VORK01_MSG_TEST_UNSUPPORTED = 36,
    VORK01_MSG_TEST_PASSED = 37,
    VORK01_MSG_TEST_FAILED = 38,
    VORK01_MSG_TEST_BREAK = 39,
    VORK01_MSG_OFFLINE_TITLE = 40,
    VORK01_MSG_LIMIT_FIRST = 41,     // four per input: lower, upper, order, decimals
    VORK01_MSG_CONSTANT_FIRST = 57,  // three per input: k1, k2, k3
    VORK01_MSG_RANGE = 69,
    VORK01_MSG_SUPPLY = 70,
    VORK01_MSG_BY_SOCKET = 71,
    VORK01_MSG_END = 72,
    VORK01_MSG_CLOSE = 73,
    VORK01_MSG_USED = 74,
    VORK01_MSG_UNUSED = 75,
};
static_assert(VORK01_MSG_SETUP_ERROR + 1 == VORK01_MSG_TEST_TITLE, "the setup's messages before the test's");

class CVork01Kit : public CVorkKit<g_Vork01KitTable, g_Vork01Kit>
{
public:
    using CVorkKit::CVorkKit;

    int TestModule(void* hWnd) override;
    int ManualTest(void* hWnd) override;
    // The offline editor, with VORK-01's own end line.
    int OfflineConfig(void* hWnd) override;
};

// CQueld12ABKit: the test class of the QUELD-12A and QUELD-12B bargraph
// indicators on the ASCII line (four bars of 24 or 32 segments, inputs and
// counters S1 and S2), on QueldRig: the full test, the online setup, the
// current configuration, the indicator test, the manual bars and the
// offline configuration files; upload, download and clearing are the
// tester's.  One static object in the library.
#pragma once

#include "testers/frame/testframe.h"
#include "testers/queld/queldrig/queldrig.h"

// Built-in messages.
enum
{
    Q12_MSG_FULL = 21,
    Q12_MSG_SETUP_TITLE = 22,
    Q12_MSG_SETUP_CONFIG = 23,
    Q12_MSG_SETUP_DONE = 24,
    Q12_MSG_SETUP_ERROR = 25,
    Q12_MSG_SETUP_BREAK = 26,
    Q12_MSG_TEST_TITLE = 27,
    Q12_MSG_TEST_END = 28,
    Q12_MSG_OFFLINE_TITLE = 29,
    Q12_MSG_OFFLINE_END = 30,
    Q12_MSG_WRITE_ERROR = 31,
    Q12_MSG_BAD_ADDRESS = 32,
    Q12_MSG_BAD_DELAY = 33,
    Q12_MSG_BAD_WATCHDOG = 34,
    Q12_MSG_BAD_FURTHER = 35,
    Q12_MSG_BAD_AFTER = 36,
    Q12_MSG_OPEN_ERROR = 37,
    Q12_MSG_READ_ERROR = 38,
    Q12_MSG_CREATE_ERROR = 39,
    Q12_MSG_SAVED = 40,
    Q12_MSG_LIST_ADDRESS = 41,
    Q12_MSG_LIST_DELAY = 42,
    Q12_MSG_LIST_WATCHDOG = 43,
    Q12_MSG_LIST_PAUSE = 44,
};

#define Q12_MODULE "QUELD-12A/B"

extern const _TEST_FRAME_TABLE g_Queld12ABKitTable;

class CQueld12ABKit : public CTestFrame<CQueldRig, g_Queld12ABKitTable>
{
public:
    explicit CQueld12ABKit(void* hInstance);
    ~CQueld12ABKit() override;

    QUELD_DISPLAY_OPERATIONS

private:
    void Title(void* hWnd, unsigned int nMessage, int bModule);
};

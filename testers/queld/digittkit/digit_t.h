// The test classes of the /T digit displays: QUELD-25A/T and the 15..39/T
// range (Queld1539TKit, with brightness, 1 to 16 digits and a manual text
// test) and QUELD-14A/T (Queld14ATKit, with two counter inputs, no
// brightness, no manual test).  The near twins are built from the same
// sources into each library; their differences are its row of
// _QUELD_DIGIT_T_VARIANT (g_QueldDigitTVariant, defined by the library):
// names and numbers, the digit-count field, the Rask command's count, the
// fill order of the result line, the test string's length and end, the
// ramp or the poll, the manual dialog, a new object per call or one.
//
// CQueldDigitTKit (base CQueldRig) runs the operations; the library's class
// (CQueldKit, queld_kit_library.h) puts the test-library frame around it.
#pragma once

#include "testers/queld/queldrig/queldrig.h"

// Messages of the design; the variant maps each to its number (0: none).
enum
{
    QDT_MSG_FULL,
    QDT_MSG_SETUP_TITLE,
    QDT_MSG_SETUP_CONFIG,
    QDT_MSG_SETUP_DONE,
    QDT_MSG_SETUP_ERROR,
    QDT_MSG_SETUP_BREAK,
    QDT_MSG_TEST_TITLE,
    QDT_MSG_TEST_END,
    QDT_MSG_OFFLINE_TITLE,
    QDT_MSG_OFFLINE_END,
    QDT_MSG_WRITE_ERROR,
    QDT_MSG_COUNT_RANGE,
    QDT_MSG_OPEN_ERROR,
    QDT_MSG_READ_ERROR,
    QDT_MSG_CREATE_ERROR,
    QDT_MSG_SAVED,
    QDT_MSG_NEXT,
    QDT_MSG_COUNTER_TEST,
    QDT_MSG_END,
    QDT_MSG_QUIT,
    QDT_MESSAGES,
};

// The fields of the result line, in the variant's order of filling.
enum
{
    QDT_FILL_ADDRESS,
    QDT_FILL_BAUD,
    QDT_FILL_PARITY,
};

struct _QUELD_DIGIT_T_DIALOGS
{
    // Setup: labels, module, version, baud list, count (0: none), "Set".
    unsigned int nSetup, nSetupModuleLabel, nSetupVersionLabel, nSetupBaudLabel, nSetupCountLabel;
    unsigned int nSetupModule, nSetupVersion, nSetupBaud, nSetupCount, nSetupSet;
    // Show: template, baud label and value, count label and value (0: none).
    unsigned int nShow, nShowBaudLabel, nShowBaud, nShowCountLabel, nShowCount;
    // Offline: template, baud label and list, count label and field (0:
    // none), "Load", "Save".
    unsigned int nOffline, nOfflineBaudLabel, nOfflineBaud, nOfflineCountLabel, nOfflineCount, nLoad, nSave;
    // Test: template, "Previous test"; the worker's labels and values.
    unsigned int nTest, nPrevious;
    unsigned int aWorkerLabels[5], aWorkerValues[5];
    int nWorkerFields;
    // Manual text (0: none).
    unsigned int nManual;
};

struct _QUELD_DIGIT_T_VARIANT
{
    const char* pModule;
    unsigned int aMessages[QDT_MESSAGES];
    _QUELD_DIGIT_T_DIALOGS sDialogs;
    int aFill[3];   // the result line's placeholders, in filling order
    int bLineFeed;  // test string: n + 1 characters and LF; else 20, no end
    int bRamp;      // the worker: brightness ramp; else the status poll
};

extern const _QUELD_DIGIT_T_VARIANT g_QueldDigitTVariant;

class CQueldDigitTKit : public CQueldRig
{
public:
    explicit CQueldDigitTKit(void* hInstance) : CQueldRig(hInstance) {}

    QUELD_DISPLAY_OPERATIONS

    const char* Message(int i);
    // A message box with the module name as caption.
    int Box(void* hWnd, int nMessage, unsigned int nType);
};

// The digit count a /T display runs with: its stored count, 0 read as 16.
int QueldDigitCount(int nStored);

// The test classes of the QUELD seven-segment digit displays on the ASCII
// line: the 15..39 range (Queld1539Kit, with brightness) and QUELD-14A
// (Queld14AKit, with two counter inputs, no brightness).  The near twins
// are built from the same sources into each library; their differences are
// its row of _QUELD_DIGIT_VARIANT (g_QueldDigitVariant, defined by the
// library): names and numbers, the controls of each dialog, the brightness
// (field, record, slider, the test's ramp) or the counter poll, whether the
// display test waits for the answer to "*", one row of manual digits or rows
// of four, a new object per call or one.
//
// CQueldDigitKit (base CQueldRig) runs the operations; each library puts
// the test-library frame around it (CQueldKit, queld_kit_library.h).
#pragma once

struct CommandBuilderTable;

#include "testers/queld/common/queld_config_dialog.h"
#include "testers/queld/common/queld_show_dialog.h"
#include "testers/queld/queldrig/queldrig.h"

// Messages of the design; the variant maps each to its number (0: none).
enum
{
    QD_MSG_FULL,
    QD_MSG_SETUP_TITLE,
    QD_MSG_SETUP_CONFIG,
    QD_MSG_SETUP_DONE,
    QD_MSG_SETUP_ERROR,
    QD_MSG_SETUP_BREAK,
    QD_MSG_TEST_TITLE,
    QD_MSG_TEST_END,
    QD_MSG_OFFLINE_TITLE,
    QD_MSG_OFFLINE_END,
    QD_MSG_WRITE_ERROR,
    QD_MSG_BAD_ADDRESS,
    QD_MSG_BAD_DELAY,
    QD_MSG_BAD_WATCHDOG,
    QD_MSG_BAD_COUNT,
    QD_MSG_TEXT_LENGTH,
    QD_MSG_TEXT_REFUSED,
    QD_MSG_BAD_BRIGHTNESS,
    QD_MSG_BAD_OTHER,
    QD_MSG_BAD_AFTER_WATCHDOG,
    QD_MSG_OPEN_ERROR,
    QD_MSG_READ_ERROR,
    QD_MSG_CREATE_ERROR,
    QD_MSG_SAVED,
    QD_MSG_NEXT,
    QD_MSG_LAST_TEST,
    QD_MSG_END,
    QD_MSG_QUIT,
    QD_MSG_BAD_PAUSE,
    QD_MSG_BAD_TEXT,
    QD_MSG_USED,
    QD_MSG_UNUSED,
    QD_MSG_NO_RESPONSE,
    QD_MESSAGES,
};

// Dialog templates of the design.
enum
{
    QD_DLG_SETUP,
    QD_DLG_MANUAL,
    QD_DLG_TEST,
    QD_DLG_COMMANDS,
    QD_DLG_PARAMS,
    QD_DLG_WATCHDOG,
    QD_DLG_PAUSE,
    QD_DLG_COUNT,
    QD_DLG_SEND_TEXT,
    QD_DLG_SHOW_TEXT,
    QD_DLG_BRIGHTNESS,
    QD_DLG_SHOW,
    QD_DLG_OFFLINE,
    QD_DIALOGS,
};

// The display test's value fields: counter S1, counter S2, input S1, input
// S2, reset count (Queld14AKit); the brightness alone (Queld1539Kit).
#define QD_WORKER_FIELDS 5

struct _QUELD_DIGIT_TEST_IDS
{
    unsigned int nStringLabel, nString, nNext, nPrevious;
    unsigned int aLabels[QD_WORKER_FIELDS], aValues[QD_WORKER_FIELDS];
    int nFields;
};

struct _QUELD_DIGIT_MANUAL_IDS
{
    unsigned int nSentLabel, nSent, nEquivalentLabel, nEquivalent;
    unsigned int nBrightnessLabel, nSlider;  // 0: no brightness
};

// A configuration dialog (setup or offline): the skeleton's row and the
// digit fields (brightness 0: none).
struct _QUELD_DIGIT_CONFIG_IDS
{
    _QUELD_CONFIG_IDS sIds;
    unsigned int nCount, nText, nBrightness;
};

struct _QUELD_DIGIT_VARIANT
{
    const char* pModule;
    unsigned int aMessages[QD_MESSAGES];
    unsigned int aDialogs[QD_DIALOGS];
    _QUELD_DIGIT_TEST_IDS sTest;
    _QUELD_DIGIT_MANUAL_IDS sManual;
    _QUELD_SHOW_DIALOG sShow;
    _QUELD_DIGIT_CONFIG_IDS sSetup, sOffline;
    _QUELD_CONFIG_FAMILY sFamily;
    const CommandBuilderTable* pBuilder;  // the record fields' command list
    int bBrightness;  // brightness field, record, slider; the test's last step a ramp (else the poll)
    int bWaitLeave;   // the display test waits for the answer to "*"
    int bRowsOfFour;  // the manual digits in rows of four (else one row)
};

extern const _QUELD_DIGIT_VARIANT g_QueldDigitVariant;

class CQueldDigitKit : public CQueldRig
{
public:
    explicit CQueldDigitKit(void* hInstance) : CQueldRig(hInstance) {}

    QUELD_DISPLAY_OPERATIONS

    const char* Message(int i);
    unsigned int Dialog(int i) const { return g_QueldDigitVariant.aDialogs[i]; }
    // A message box with the module name as caption.
    int Box(void* hWnd, int nMessage, unsigned int nType);
};

// The digit count row of the current configuration.
int QueldDigitShowCount(CDisplayEEPROM& model);

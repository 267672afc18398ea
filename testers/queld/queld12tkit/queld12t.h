// The test classes of the /T bargraph indicators QUELD-12B/T (two
// bargraphs, Queld12BTKit) and QUELD-12A/T (one, Queld12ATKit): one design,
// built from the same sources into each library, whose differences are its
// row of _QUELD_12T_VARIANT (g_Queld12TVariant, defined by the library).
//
// CQueld12TKit (base CQueldRig) runs the operations: the full test, the
// setup of the baud rate, the display of the current configuration, the
// running light with the inputs and counters, the manual bargraphs and the
// offline configuration files; upload, download and clearing are the
// tester's.  The library's class (CQueld12BTKit, CQueld12ATKit) puts the
// test-library frame with the library's texts around it.
#pragma once

#include "testers/queld/queldrig/queldrig.h"

struct _QUELD_12T_VARIANT
{
    const char* pModule;         // the module name and the one supported model
    unsigned int nFirstMessage;  // messages nFirstMessage + QUELD_12T_MSG_*
    unsigned int nFirstDialog;   // templates nFirstDialog + QUELD_12T_DLG_*
    int nBars;                   // bargraphs of the indicator
};

// The library's row.
extern const _QUELD_12T_VARIANT g_Queld12TVariant;

// Messages, counted from the variant's first.
enum
{
    QUELD_12T_MSG_FULL = 0,
    QUELD_12T_MSG_SETUP_TITLE = 1,
    QUELD_12T_MSG_SETUP_CONFIG = 2,
    QUELD_12T_MSG_SETUP_DONE = 3,
    QUELD_12T_MSG_SETUP_ERROR = 4,
    QUELD_12T_MSG_SETUP_BREAK = 5,
    QUELD_12T_MSG_TEST_TITLE = 6,
    QUELD_12T_MSG_TEST_END = 7,
    QUELD_12T_MSG_OFFLINE_TITLE = 8,
    QUELD_12T_MSG_OFFLINE_END = 9,
    QUELD_12T_MSG_WRITE_ERROR = 10,
    QUELD_12T_MSG_CREATE_ERROR = 11,
    QUELD_12T_MSG_SAVED = 12,
    QUELD_12T_MSG_OPEN_ERROR = 13,
    QUELD_12T_MSG_READ_ERROR = 14,
    QUELD_12T_MESSAGES = 15,
};

// Dialog templates, counted from the variant's first.
enum
{
    QUELD_12T_DLG_SETUP = 0,
    QUELD_12T_DLG_MANUAL = 1,
    QUELD_12T_DLG_TEST = 2,
    QUELD_12T_DLG_SHOW = 3,
    QUELD_12T_DLG_OFFLINE = 4,
};

class CQueld12TKit : public CQueldRig
{
public:
    explicit CQueld12TKit(void* hInstance) : CQueldRig(hInstance) {}

    QUELD_DISPLAY_OPERATIONS

    // The variant's message i (QUELD_12T_MSG_*) and template i.
    const char* Message(unsigned int i) { return GetMessageA(g_Queld12TVariant.nFirstMessage + i); }
    static unsigned int Template(unsigned int i) { return g_Queld12TVariant.nFirstDialog + i; }
    // A message box with the module name as caption.
    int Box(void* hWnd, unsigned int nMessage, unsigned int nType);

private:
    void Title(void* hWnd, unsigned int nMessage, int bModule);
    void Text(void* hWnd, const char* pText, unsigned char nColour);
};

// The constant tables with which a tester or test library instantiates the
// frame.  A library fills one _TESTER_FRAME_TABLE (tester library) or one
// _TEST_FRAME_TABLE (test library) with its identity and built-in texts; the
// frame's code is the same for every library and reads only these tables.
//
// Every text here is a built-in text: the language file is asked first, and
// a text missing there comes from these tables; an identifier that no table
// knows gives an empty text, never NULL.
#pragma once

// One built-in text with a numeric identifier (message, dialog caption,
// tooltip of a menu entry).
struct _TESTER_TEXT
{
    unsigned int nID;
    const char* pText;
};

// One built-in control text of a dialog.
struct _TESTER_CONTROL_TEXT
{
    unsigned int nDialog;
    unsigned int nControl;
    const char* pText;
};

// The built-in texts of one library.
struct _TESTER_TEXT_TABLE
{
    const _TESTER_TEXT* pMessages;
    int nMessages;
    const _TESTER_TEXT* pDialogs;
    int nDialogs;
    const _TESTER_CONTROL_TEXT* pControls;
    int nControls;
    const _TESTER_TEXT* pTooltips;  // tooltips of the Tests menu entries, by item
    int nTooltips;
};

// Number of entries of a fixed array, for the counts above.
template <typename T, int N>
constexpr int FrameCount(T (&)[N])
{
    return N;
}

// Forms of the port-settings part of a tester library.
enum
{
    TESTER_PORT_NONE = 0,        // no setting: EditTesterSetting returns 0
    TESTER_PORT_KEEP_GOING = 1,  // CInitDialog; a saved port outside the list selects nothing
    TESTER_PORT_REFUSE = 2,      // CInitDialog; a saved port outside the list leaves the line lists open
    TESTER_PORT_INFO_BOX = 3,    // no dialog: an information box, the tester class asks before each test
};

// The port-settings dialog's constants.  Control identifiers are counted from
// nBase: parity list B, labels B+1..B+4, OK B+5, Cancel B+6, port list B+7,
// baud list B+8, byte-size list B+9, information button B+10, warning B+11.
struct _TESTER_PORT_DIALOG
{
    int nForm;               // TESTER_PORT_*
    unsigned int nTemplate;  // dialog template of the library
    unsigned int nBase;      // first control identifier
    const char* pBaudRate;   // the fixed line, as the lists show it
    const char* pByteSize;
    const char* pParity;
    unsigned int nIcon;  // information button
    unsigned int nFocusedIcon;
    unsigned int nSaveErrorMessage;  // message numbers of the three boxes
    unsigned int nChangeErrorMessage;
    unsigned int nInfoMessage;  // form 3: the text of the information box
    const char* pErrorCaption;  // caption of the two error boxes
    const char* pInfoCaption;   // caption of the information box; NULL: the dialog caption
};

// Everything that makes one tester library different from the others.
struct _TESTER_FRAME_TABLE
{
    unsigned short nTesterID;   // two letters, the first in the low byte
    unsigned short nTestCount;  // Tests menu entries and toolbar buttons
    const char* pDescription;   // "Terminal - %s": %s becomes message 0
    const char* pSettings;      // "%s - 19200/8/0": %s becomes PORT_NAME;
                                //  NULL: the text of message nSettingsMessage
    unsigned int nSettingsMessage;
    const char* pHelpFile;        // in the library's folder
    const char* pModuleName;      // the base module text (GetModuleName)
    const char* pExtendedInfo;    // "Popis knihovny" value; NULL: none
    unsigned int nToolbarBitmap;  // 2000
    unsigned int nMenuStringID;   // 6000: menu text of test 0 in the string table
    unsigned int nTooltipID;      // 5000
    _TESTER_PORT_DIALOG sPort;
    _TESTER_TEXT_TABLE sTexts;
};

// Supported-module check of a test library.
enum
{
    TEST_CHECK_TABLE = 1,            // the table, letter case ignored
    TEST_CHECK_NAME = 2,             // the module name exactly
    TEST_CHECK_NAME_OR_UNKNOWN = 3,  // the module name exactly, or "unknown"
    TEST_CHECK_NAME_NOCASE = 4,      // the module name, letter case ignored
};

// Everything that makes one test library different from the others.
struct _TEST_FRAME_TABLE
{
    const char* pModuleName;
    int nCheck;                     // TEST_CHECK_*
    const char* const* pSupported;  // TEST_CHECK_TABLE: the names, module name first
    int nSupported;
    const char* pExtendedInfo;  // "Popis knihovny" value; NULL: the tester's answers
    // The library's own identifier blocks (inclusive).  Identifiers outside
    // them go to the tester class.  An empty block (last 0, or last < first)
    // means: exactly the identifiers that the built-in tables list.
    unsigned int nFirstMessage, nLastMessage;
    unsigned int nFirstDialog, nLastDialog;
    _TESTER_TEXT_TABLE sTexts;
};

// A library's built-in texts from its arrays, the counts taken from them.
template <int M, int D, int C>
constexpr _TESTER_TEXT_TABLE FrameTexts(const _TESTER_TEXT (&messages)[M], const _TESTER_TEXT (&dialogs)[D],
                                        const _TESTER_CONTROL_TEXT (&controls)[C])
{
    return {messages, M, dialogs, D, controls, C, nullptr, 0};
}

// The same for a library with messages only.
template <int M>
constexpr _TESTER_TEXT_TABLE FrameTexts(const _TESTER_TEXT (&messages)[M])
{
    return {messages, M, nullptr, 0, nullptr, 0, nullptr, 0};
}

// A test library's list of supported names (TEST_CHECK_TABLE), with its count.
struct _TEST_SUPPORTED_LIST
{
    const char* const* pNames;
    int nNames;
};

template <int N>
constexpr _TEST_SUPPORTED_LIST FrameSupported(const char* const (&names)[N])
{
    return {names, N};
}

// The other checks read no list.
constexpr _TEST_SUPPORTED_LIST kFrameNoSupported = {nullptr, 0};

// A test library's own identifier blocks, as in _TEST_FRAME_TABLE.
struct _TEST_ID_BLOCKS
{
    unsigned int nFirstMessage, nLastMessage;
    unsigned int nFirstDialog, nLastDialog;
};

// A test library's table from its parts:
//     extern const _TEST_FRAME_TABLE g_Pryme11KitTable =
//         FrameTestTable(kModule, TEST_CHECK_NAME_OR_UNKNOWN, kFrameNoSupported, "...", {0, 0, 0, 0},
//                        FrameTexts(kMessages));
// Every argument is a constant, so the table is filled before any code runs.
constexpr _TEST_FRAME_TABLE FrameTestTable(const char* pModuleName, int nCheck, _TEST_SUPPORTED_LIST supported,
                                           const char* pExtendedInfo, _TEST_ID_BLOCKS ids, _TESTER_TEXT_TABLE texts)
{
    return {pModuleName,       nCheck,           supported.pNames, supported.nNames, pExtendedInfo,
            ids.nFirstMessage, ids.nLastMessage, ids.nFirstDialog, ids.nLastDialog,  texts};
}

// Built-in texts and constants of VorkRig (the language file is asked
// first; these are what is shown without one).
#include "testers/frame/frametables.h"
#include "testers/serialascii/asciirig.h"
#include "testers/serialascii/startdialog.h"
#include "testers/vork/vorkrig/resource.h"
#include "testers/vork/vorkrig/vorkrig.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {0, "VORK tester"},
    {1, "Start full test for %s"},
    {2, "full test has been finished"},
    {3, "Upload configuration from file to VORK"},
    {4, "File open error!"},
    {5, "configuration upload error"},
    {6,
     "Configuration contains disallowed chars '?' and/or '*'.\n\nThese chars will excluded before configuration "
     "uploading.\t"},
    {7, "user break"},
    {8, "too long configuration file, upload error"},
    {9,
     "Configuration errors detected durring file verification!\n\nDo you really want to upload configuration to "
     "VORK?"},
    {10, "upload configuration finished"},
    {11, "Download configuration from display to file"},
    {12, "File open or/and create error!"},
    {13, "configuration has been succesfully downloaded"},
    {14, "configuration download error"},
    {15, "Clear configuration"},
    {16, "Do you really want to clear configuration?"},
    {17, "configuration has been cleareed"},
    {20, "Port setting save error."},
    {21, "Item change error."},
    {22, "Port configuration includes:\n\n\t- port"},
    {23,
     "Loop-back detected!\n\nSwitch loop-back off and press button 'OK' to continue.\nPress button 'Cancel' to "
     "break test starting and inicialization.\t"},
    {24, "Getting product identification"},
    {25, "set port settings error"},
    {26, "port %s connection error"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_VORK_PORT, "Port settings"},
    {IDD_START, "Test starting and initialization"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_VORK_PORT, IDC_VORK_PORT_BASE + 1, "Port:"},
    {IDD_VORK_PORT, IDC_VORK_PORT_BASE + 2, "Baud rate:"},
    {IDD_VORK_PORT, IDC_VORK_PORT_BASE + 3, "Byte size:"},
    {IDD_VORK_PORT, IDC_VORK_PORT_BASE + 4, "Parity:"},
    {IDD_VORK_PORT, IDC_VORK_PORT_BASE + 5, "OK"},
    {IDD_VORK_PORT, IDC_VORK_PORT_BASE + 6, "Cancel"},
    {IDD_VORK_PORT, IDC_VORK_PORT_BASE + 11, "Port is not available or it is using by another application."},
    {IDD_START, IDC_START_CANCEL, "Cancel"},
    {IDD_START, IDC_START_TEXT, "Switch-off and (after moment) switch VORK on!"},
};

const _TESTER_TEXT kTooltips[] = {
    {0, "Start full test with configuration setting"},
    {1, "Configuration setting (baud rate, parity, address atd.)"},
    {2, "Current VORK configuration"},
    {3, "Test VORK with current configuration"},
    {4, "Manual VORK settings"},
    {5, "Upload configuration from file to VORK"},
    {6, "Download configuration from VORK to file"},
    {7, "Clear configuration from VORK"},
    {8, "Offline creating and editing configuration files (.vork)"},
};

}  // namespace

extern const _TESTER_FRAME_TABLE g_VorkRigTable = {
    VORK_TESTER_ID,
    VORK_MENU_TESTS,
    "VORK - %s",
    "%s - 2400/8/0",
    0,
    "VORK.hlp",
    VORK_MODULE_NAME,
    nullptr,
    IDB_VORK_TOOLBAR,
    6000,
    5000,
    {TESTER_PORT_REFUSE, IDD_VORK_PORT, IDC_VORK_PORT_BASE, "2400", "8", "Žádná (NO)", IDI_VORK_INFO, IDI_VORK_INFO_HOT,
     20, 21, 22, VORK_MODULE_NAME, "Nastavení portu"},
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), kTooltips,
     FrameCount(kTooltips)},
};

extern const _ASCII_RIG_TABLE g_VorkRigAsciiTable = {
    'V',
    (1u << VORK_TEST_OFFLINE) | (1u << VORK_TEST_LINK),
    24,
    25,
    26,
    0,    // no pause after the identification
    300,  // before "??"
    23,
    "Spuštění a inicializace testu",
    IDI_VORK_INFO,
    IDI_VORK_INFO_HOT,
    12,
    "VORK files\0*.vork\0All files\0*.*\0",
    "vork",
    "%$@#^",
    ">",
    0,  // the length rule counts the text
    0,
    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    VorkCheckScript,
};

// Built-in texts and constants of VorkRig (the language file is asked
// first; these are what is shown without one).
#include "testers/frame/frametables.h"
#include "testers/serialascii/asciirig.h"
#include "testers/serialascii/startdialog.h"
#include "testers/vork/vorkrig/resource.h"
#include "testers/vork/vorkrig/vorkrig.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {VORK_MSG_TESTER, "VORK tester"},
    {VORK_MSG_FULL_TITLE, "Start full test for %s"},
    {VORK_MSG_FULL_FINISHED, "full test has been finished"},
    {VORK_MSG_UPLOAD_TITLE, "Upload configuration from file to VORK"},
    {VORK_MSG_OPEN_ERROR, "File open error!"},
    {VORK_MSG_UPLOAD_ERROR, "configuration upload error"},
    {VORK_MSG_DISALLOWED,
     "Configuration contains disallowed chars '?' and/or '*'.\n\nThese chars will excluded before configuration "
     "uploading.\t"},
    {VORK_MSG_USER_BREAK, "user break"},
    {VORK_MSG_TOO_LONG, "too long configuration file, upload error"},
    {VORK_MSG_VERIFY,
     "Configuration errors detected durring file verification!\n\nDo you really want to upload configuration to "
     "VORK?"},
    {VORK_MSG_UPLOADED, "upload configuration finished"},
    {VORK_MSG_DOWNLOAD_TITLE, "Download configuration from display to file"},
    {VORK_MSG_CREATE_ERROR, "File open or/and create error!"},
    {VORK_MSG_DOWNLOADED, "configuration has been succesfully downloaded"},
    {VORK_MSG_DOWNLOAD_ERROR, "configuration download error"},
    {VORK_MSG_CLEAR_TITLE, "Clear configuration"},
    {VORK_MSG_CLEAR_QUESTION, "Do you really want to clear configuration?"},
    {VORK_MSG_CLEARED, "configuration has been cleareed"},
    {VORK_MSG_PORT_SAVE_ERROR, "Port setting save error."},
    {VORK_MSG_PORT_CHANGE_ERROR, "Item change error."},
    {VORK_MSG_PORT_INFO, "Port configuration includes:\n\n\t- port"},
    {VORK_MSG_LOOPBACK,
     "Loop-back detected!\n\nSwitch loop-back off and press button 'OK' to continue.\nPress button 'Cancel' to "
     "break test starting and inicialization.\t"},
    {VORK_MSG_BIND_TITLE, "Getting product identification"},
    {VORK_MSG_BIND_LINE, "set port settings error"},
    {VORK_MSG_BIND_PORT, "port %s connection error"},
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
    {VORK_MSG_DISALLOWED, "Download configuration from VORK to file"},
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
    VORK_MSG_BIND_TITLE,
    VORK_MSG_BIND_LINE,
    VORK_MSG_BIND_PORT,
    0,    // no pause after the identification
    300,  // before "??"
    VORK_MSG_LOOPBACK,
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
    ASCII_FILE_TEXTS(VORK),
    VorkCheckScript,
    0,  // an unanswered clearing is the upload error
};

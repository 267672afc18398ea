// Built-in texts and constants of QueldRig (the language file is asked
// first; these are what is shown without one).
#include "testers/frame/frametables.h"
#include "testers/queld/queldrig/queldrig.h"
#include "testers/queld/queldrig/resource.h"
#include "testers/serialascii/asciirig.h"
#include "testers/serialascii/startdialog.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {QUELD_MSG_TESTER, "display tester"},
    {QUELD_MSG_UPLOAD_TITLE, "Upload configuration from file to display"},
    {QUELD_MSG_OPEN_ERROR, "File open error!"},
    {QUELD_MSG_UPLOAD_ERROR, "configuration upload error"},
    {QUELD_MSG_DISALLOWED,
     "Configuration contains disallowed chars '?' and/or '*'.\n\nThese chars will clear out before configuration "
     "uploading.\t"},
    {QUELD_MSG_USER_BREAK, "user break"},
    {QUELD_MSG_TOO_LONG, "too long configuration file, upload error"},
    {QUELD_MSG_VERIFY,
     "Configuration errors detected durring file verification!\n\nDo you really want to upload configuration to "
     "display?"},
    {QUELD_MSG_UPLOADED, "upload configuration finished"},
    {QUELD_MSG_DOWNLOAD_TITLE, "Download configuration from display to file"},
    {QUELD_MSG_CREATE_ERROR, "File open or/and create error!"},
    {QUELD_MSG_DOWNLOADED, "configuration has been succesfully downloaded"},
    {QUELD_MSG_DOWNLOAD_ERROR, "configuration download error"},
    {QUELD_MSG_CLEAR_TITLE, "Clear configuration"},
    {QUELD_MSG_CLEAR_QUESTION, "Do you really want to clear configuration?"},
    {QUELD_MSG_CLEARED, "configuration has been cleared"},
    {QUELD_MSG_PORT_SAVE_ERROR, "Port setting save error."},
    {QUELD_MSG_PORT_CHANGE_ERROR, "Item change error."},
    {QUELD_MSG_PORT_INFO, "Port configuration includes:\t\n\n\t- port"},
    {QUELD_MSG_LOOPBACK,
     "Loop-back detected!\n\nSwitch loop-back off and press button 'OK' to continue.\nPress button 'Cancel' to "
     "break test starting and inicialization.\t"},
    {QUELD_MSG_BIND_TITLE, "Getting product identification"},
    {QUELD_MSG_BIND_LINE, "set port settings error"},
    {QUELD_MSG_BIND_PORT, "port %s connection error"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_QUELD_PORT, "Port settings"},
    {IDD_START, "Start and initialization test"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_QUELD_PORT, IDC_QUELD_PORT_BASE + 1, "Port:"},
    {IDD_QUELD_PORT, IDC_QUELD_PORT_BASE + 2, "Baud rate:"},
    {IDD_QUELD_PORT, IDC_QUELD_PORT_BASE + 3, "Byte size:"},
    {IDD_QUELD_PORT, IDC_QUELD_PORT_BASE + 4, "Parity:"},
    {IDD_QUELD_PORT, IDC_QUELD_PORT_BASE + 5, "OK"},
    {IDD_QUELD_PORT, IDC_QUELD_PORT_BASE + 6, "Cancel"},
    {IDD_QUELD_PORT, IDC_QUELD_PORT_BASE + 11, "Port is not available or it is using by another application."},
    {IDD_START, IDC_START_CANCEL, "Cancel"},
    {IDD_START, IDC_START_TEXT, "Switch-off and (after moment) switch on display!"},
};

const _TESTER_TEXT kTooltips[] = {
    {0, "Start full test with configuration setting"},
    {1, "Configuration setting (baud rate, parity, address atd.)"},
    {2, "Current display configuration"},
    {3, "Display test with current configuration"},
    {4, "Manual display's segments setting"},
    {5, "Upload configuration from file to display"},
    {6, "Download configuration from display to file"},
    {7, "Clear configuration from display"},
    {8, "Offline creating and editing configuration files (.queld)"},
};

}  // namespace

extern const _TESTER_FRAME_TABLE g_QueldRigTable = {
    QUELD_TESTER_ID,
    QUELD_MENU_TESTS,
    "QUELD - %s",
    "%s - 2400/8/0",
    0,
    "display.hlp",
    QUELD_MODULE_NAME,
    nullptr,
    IDB_QUELD_TOOLBAR,
    6000,
    5000,
    {TESTER_PORT_REFUSE, IDD_QUELD_PORT, IDC_QUELD_PORT_BASE, "2400", "8", "Žádná (NO)", IDI_QUELD_INFO,
     IDI_QUELD_INFO_HOT, QUELD_MSG_PORT_SAVE_ERROR, QUELD_MSG_PORT_CHANGE_ERROR, QUELD_MSG_PORT_INFO, QUELD_MODULE_NAME,
     QUELD_MODULE_NAME},
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), kTooltips,
     FrameCount(kTooltips)},
};

extern const _ASCII_RIG_TABLE g_QueldRigAsciiTable = {
    'Q',
    1u << QUELD_TEST_OFFLINE,
    QUELD_MSG_BIND_TITLE,
    QUELD_MSG_BIND_LINE,
    QUELD_MSG_BIND_PORT,
    300,  // after the identification
    0,    // no pause before "??"
    QUELD_MSG_LOOPBACK,
    nullptr,  // the loop-back box takes the start dialog's caption
    IDI_QUELD_INFO,
    IDI_QUELD_INFO_HOT,
    12,
    "QUELD files\0*.queld\0All files\0*.*\0",
    "queld",
    "%$\"^",
    "",
    1,    // the length rule counts the file's bytes
    250,  // before "*" after a cancelled upload dialog or a download
    ASCII_FILE_TEXTS(QUELD),
    QueldCheckConfiguration,
    1,  // the clearing's "!" is reported cleared, answered or not
};

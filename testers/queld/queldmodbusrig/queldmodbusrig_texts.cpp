// Built-in texts and constants of QueldModbusRig (the language file is asked
// first; these are what is shown without one).
#include "testers/frame/frametables.h"
#include "testers/queld/queldmodbusrig/resource.h"

namespace {

const char kModuleName[] = "Základní testy pro zobrazovače";

const _TESTER_TEXT kMessages[] = {
    {0, "ModBus QUELD display tester"},
    {1, "Change item error."},
    {2, "Port configuration includes:\n\n\t- port"},
    {3, "Save port configuration error."},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_QMR_PORT, "Port settings"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_QMR_PORT, 32771, "Port"},
    {IDD_QMR_PORT, 32772, "Baud rate:"},
    {IDD_QMR_PORT, 32773, "Byte size:"},
    {IDD_QMR_PORT, 32774, "Parity:"},
    {IDD_QMR_PORT, 32775, "OK"},
    {IDD_QMR_PORT, 32776, "Cancel"},
    {IDD_QMR_PORT, 32781, "Port is not available or it is using by another application."},
};

const _TESTER_TEXT kTooltips[] = {
    {0, "Full test with configuration and test"},
    {1, "Show current configuration"},
    {2, "Display test with current configuration"},
    {3, "Manual display test"},
};

}  // namespace

extern const _TESTER_FRAME_TABLE g_QueldModbusRigTable = {
    19793,
    4,
    "QUELD (ModBus) - %s",
    "%s - 19200/8/0",
    0,
    "display_modbus.hlp",
    kModuleName,
    nullptr,
    IDB_QMR_TOOLBAR,
    IDS_QMR_MENU,
    IDS_QMR_TOOLTIP,
    {TESTER_PORT_REFUSE, IDD_QMR_PORT, IDC_QMR_PORT_BASE, "19200", "8", "Žádná (NO)", IDI_QMR_INFO,
     IDI_QMR_INFO_HOT, 3, 1, 2, kModuleName, nullptr},
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), kTooltips,
     FrameCount(kTooltips)},
};

// Built-in texts and constants of ModbusRig.
#include "testers/frame/frametables.h"
#include "testers/queld/modbusrig/resource.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {0, "tester for CRC calculation of ModBus messages"},
    {1, "(has not parameter setting)"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_MR_MESSAGE, "Manual ModBus message entry and CRC calculation"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_MR_MESSAGE, 2, "End"},
    {IDD_MR_MESSAGE, IDC_MR_MESSAGE_LABEL, "Message:"},
    {IDD_MR_MESSAGE, IDC_MR_CRC_NOTE, "<- CRC is in order as in the message"},
};

const _TESTER_TEXT kTooltips[] = {
    {0, "Show dialog for manual ModBus message entry"},
};

}  // namespace

extern const _TESTER_FRAME_TABLE g_ModbusRigTable = {
    21069,
    1,
    "ModBus - %s",
    nullptr,
    1,
    "modbus.hlp",
    "Základní testy pro ModBus",
    "knihovna určená pro výpočet CRC zpráv pro ModBus",
    IDB_MR_TOOLBAR,
    6000,
    5000,
    {TESTER_PORT_NONE, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr},
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), kTooltips,
     FrameCount(kTooltips)},
};

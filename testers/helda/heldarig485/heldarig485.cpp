// HeldaRig485: the HELDA thermometers on an RS-485 line; tester and test
// library at once.  Its rows of the RS-485 tester (rig485_library.cpp).
#include "testers/frame/frameexports.h"
#include "testers/helda/rig485/rig485_tester.h"
#include "testers/helda/rig485/rig485_texts.h"

namespace {

#define HELDA485_BASE "Základní testy pro inteligentní teploměry (RS-485)"

const _TESTER_TEXT kMessages[] = {RIG485_MESSAGES(
    "HELDA intelligent thermometer tester (RS-485)",
    "Parameters for intelligent thermometer tester (RS-485) are setting up before test.",
    "Selected parameters set error.",
    "Port configuration includes:\n\n\t- unit address\n\n\t- port\n\n\t- communication Baud rate\n\n\r- parity\n",
    "Thermometer measurement", "Multiply thermometer measurement")};
const _TESTER_TEXT kDialogs[] = {RIG485_DIALOGS("Temperature measurement", "Multiple temperature measurement")};
const _TESTER_CONTROL_TEXT kControls[] = {
    RIG485_START_CONTROLS,
    {2013, 32971, "Temperature"},
    {2016, 0, "Address"},
    {2016, 1, "Temperature"},
    RIG485_SCAN_CONTROLS("From address", "To address"),
};
const _TESTER_TEXT kTooltips[] = {RIG485_TOOLTIPS("temperature", "Thermometer", "Temperature", "temperature")};

}  // namespace

extern const _TESTER_FRAME_TABLE g_Rig485Frame = Rig485FrameTable(
    13640, "HELDA (RS-485) - %s", "HELDA_485.hlp", HELDA485_BASE, kMessages, kDialogs, kControls, kTooltips);

extern const _RIG485_TABLE g_Rig485Table = {
    RIG485_HELDA, HELDA485_BASE, 47, HELDA_MEASURE_SIZE, 0, &CHeldaRig485::m_nAddress};

// ZableRig485: the ZABLE counter inputs on an RS-485 line; tester and test
// library at once.  Its rows of the RS-485 tester (rig485_library.cpp) and
// the counter's measurement.
#include "testers/frame/frameexports.h"
#include "testers/helda/rig485/rig485_tester.h"
#include "testers/helda/rig485/rig485_texts.h"

namespace {

#define ZABLE485_BASE "Základní testy pro čítačové vstupy (RS-485)"

const _TESTER_TEXT kMessages[] = {RIG485_MESSAGES(
    "binary counter input tester (RS-485)",
    "Parameters for binary counter input tester (RS-485) are setting up before test.", "Set selected parameters error.",
    "Port configuration includes:\t\n\n\t- unit address\n\n\t- port\n\n\t- communication Baud rate\n\n\t- parity\n",
    "Counter measurement", "Multiply counters measurement")};
const _TESTER_TEXT kDialogs[] = {RIG485_DIALOGS("Counter measurement", "Multiply counters measurement")};
const _TESTER_CONTROL_TEXT kControls[] = {
    RIG485_START_CONTROLS,
    {2013, 2, "End"},
    {2013, 33020, "Power supply:"},
    {2013, 33021, "Inner time (after reset):"},
    {2013, 33022, "Input I0 (last pulse time):"},
    {2013, 33023, "Input I1 (last pulse time):"},
    {2013, 33024, "Input I2 (last pulse time):"},
    {2013, 33025, "Input I3 (last pulse time):"},
    {2016, 0, "Address"},
    {2016, 1, "Power supply [V]"},
    {2016, 2, "Time [ms]"},
    {2016, 3, "Input 0 (time [ms])"},
    {2016, 4, "Input 1 (time [ms])"},
    {2016, 5, "Input 2 (time [ms])"},
    {2016, 6, "Input 3 (time [ms])"},
    RIG485_SCAN_CONTROLS("From address:", "To address:"),
};
const _TESTER_TEXT kTooltips[] = {RIG485_TOOLTIPS("counter", "Counter", "Counter", "counters")};

}  // namespace

extern const _TESTER_FRAME_TABLE g_Rig485Frame = Rig485FrameTable(
    13658, "ZABLE (RS-485) - %s", "ZABLE_485.hlp", ZABLE485_BASE, kMessages, kDialogs, kControls, kTooltips);

extern const _RIG485_TABLE g_Rig485Table = {
    RIG485_ZABLE, ZABLE485_BASE, 20, ZABLE_COUNTER_SIZE, 1, &CZableRig485::m_nAddress};

int CZableRig485::MeasureValue(unsigned char nStation, unsigned short* pSupply, unsigned long* pTime,
                               unsigned long* pC0, unsigned long* pC1, unsigned long* pC2, unsigned long* pC3,
                               unsigned long* pP0, unsigned long* pP1, unsigned long* pP2, unsigned long* pP3)
{
    _ZABLE_COUNTERS v = {};
    if (!MeasureCounters(nStation, &v)) return 0;
    SpreadZableCounters(v, pSupply, pTime, pC0, pC1, pC2, pC3, pP0, pP1, pP2, pP3);
    return 1;
}

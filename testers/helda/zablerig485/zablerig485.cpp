// ZableRig485: the ZABLE counter inputs on an RS-485 line; tester and test
// library at once.  HeldaRig485's design with the counter's texts and
// blocks.
#include "testers/frame/frameexports.h"
#include "testers/helda/rig485/rig485_res.h"
#include "testers/helda/rig485/rig485_tester.h"

namespace {

#define ZABLE485_BASE "Základní testy pro čítačové vstupy (RS-485)"

const _TESTER_TEXT kMessages[] = {
    {0, "binary counter input tester (RS-485)"},
    {1, "Parameters for binary counter input tester (RS-485) are setting up before test."},
    {2, "(parameters are setting up before test start)"},
    {3, "Set selected parameters error."},
    {4,
     "Port configuration includes:\t\n\n\t- unit address\n\n\t- port\n\n\t- communication Baud rate\n\n\t- parity\n"},
    {5, "Change item error."},
    {6, "Full test"},
    {7, "Counter measurement"},
    {8, "Multiply counters measurement"},
    {9, "user break"},
    {10, "Kestrion addresses space scan"},
    {11, "(module does not response)"},
    {12, "Start address must be smaller than end address!"},
};
const _TESTER_TEXT kDialogs[] = {
    {IDD_RIG485_START, "Port settings"},
    {IDD_RIG485_MEASURE, "Counter measurement"},
    {IDD_RIG485_MULTI, "Multiply counters measurement"},
    {IDD_RIG485_SCAN, "Kestrion addresses space scan"},
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2012, 32951, "Port:"},
    {2012, 32952, "Baud rate:"},
    {2012, 32954, "Parity:"},
    {2012, 32955, "OK"},
    {2012, 32956, "Cancel"},
    {2012, 32961, "Port is not available or it is using by another application."},
    {2012, 32963, "Address:"},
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
    {2017, 0, "Address"},
    {2017, 1, "Device"},
    {2017, 32992, "From address:"},
    {2017, 32993, "To address:"},
    {2017, 33005, "Stop"},
    {2017, 33006, "Start"},
};
const _TESTER_TEXT kTooltips[] = {
    {0, "Full test with configuration and counter measurement"},
    {1, "Counter configuration with new setting test (RS-485)"},
    {2, "Counter measurement (RS-485)"},
    {3, "Multiply counters measurement (RS-485)"},
    {4, "Kestrion addresses space scan (RS-485)"},
};

constexpr _TESTER_FRAME_TABLE kTable =
    Rig485FrameTable(13658, "ZABLE (RS-485) - %s", "ZABLE_485.hlp", ZABLE485_BASE,
                     {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls,
                      FrameCount(kControls), kTooltips, FrameCount(kTooltips)});

const _RIG485_TABLE kRig = {RIG485_ZABLE, ZABLE485_BASE, 20, ZABLE_COUNTER_SIZE, 1, &CZableRig485::m_nAddress};

}  // namespace

CKestrionCommPortThread CZableRig485::m_hPortThread;
unsigned char CZableRig485::m_nAddress = 1;

CTesterFrameState& CZableRig485::Frame()
{
    static CTesterFrameState s(&kTable);
    return s;
}

CZableRig485::CZableRig485(void* hInstance) : CKestrionRig485(hInstance, Frame(), kRig, &m_hPortThread) {}

int CZableRig485::MeasureValue(unsigned char nStation, unsigned short* pSupply, unsigned long* pTime,
                               unsigned long* pC0, unsigned long* pC1, unsigned long* pC2, unsigned long* pC3,
                               unsigned long* pP0, unsigned long* pP1, unsigned long* pP2, unsigned long* pP3)
{
    _ZABLE_COUNTERS v = {};
    if (!MeasureCounters(nStation, &v)) return 0;
    SpreadZableCounters(v, pSupply, pTime, pC0, pC1, pC2, pC3, pP0, pP1, pP2, pP3);
    return 1;
}

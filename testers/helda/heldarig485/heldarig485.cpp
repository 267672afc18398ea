// HeldaRig485: the HELDA thermometers on an RS-485 line; tester and test
// library at once.
#include "testers/frame/frameexports.h"
#include "testers/helda/rig485/rig485_res.h"
#include "testers/helda/rig485/rig485_tester.h"

namespace {

#define HELDA485_BASE "Základní testy pro inteligentní teploměry (RS-485)"

const _TESTER_TEXT kMessages[] = {
    {0, "HELDA intelligent thermometer tester (RS-485)"},
    {1, "Parameters for intelligent thermometer tester (RS-485) are setting up before test."},
    {2, "(parameters are setting up before test start)"},
    {3, "Selected parameters set error."},
    {4, "Port configuration includes:\n\n\t- unit address\n\n\t- port\n\n\t- communication Baud rate\n\n\r- parity\n"},
    {5, "Change item error."},
    {6, "Full test"},
    {7, "Thermometer measurement"},
    {8, "Multiply thermometer measurement"},
    {9, "user break"},
    {10, "Kestrion addresses space scan"},
    {11, "(module does not response)"},
    {12, "Start address must be smaller than end address!"},
};
const _TESTER_TEXT kDialogs[] = {
    {IDD_RIG485_START, "Port settings"},
    {IDD_RIG485_MEASURE, "Temperature measurement"},
    {IDD_RIG485_MULTI, "Multiple temperature measurement"},
    {IDD_RIG485_SCAN, "Kestrion addresses space scan"},
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2012, 32951, "Port:"},        {2012, 32952, "Baud rate:"},
    {2012, 32954, "Parity:"},      {2012, 32955, "OK"},
    {2012, 32956, "Cancel"},       {2012, 32961, "Port is not available or it is using by another application."},
    {2012, 32963, "Address:"},     {2013, 32971, "Temperature"},
    {2016, 0, "Address"},          {2016, 1, "Temperature"},
    {2017, 0, "Address"},          {2017, 1, "Device"},
    {2017, 32992, "From address"}, {2017, 32993, "To address"},
    {2017, 33005, "Stop"},         {2017, 33006, "Start"},
};
const _TESTER_TEXT kTooltips[] = {
    {0, "Full test with configuration and temperature measurement"},
    {1, "Thermometer configuration with new setting test (RS-485)"},
    {2, "Temperature measurement (RS-485)"},
    {3, "Multiply temperature measurement (RS-485)"},
    {4, "Kestrion addresses space scan (RS-485)"},
};

constexpr _TESTER_FRAME_TABLE kTable =
    Rig485FrameTable(13640, "HELDA (RS-485) - %s", "HELDA_485.hlp", HELDA485_BASE,
                     {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls,
                      FrameCount(kControls), kTooltips, FrameCount(kTooltips)});

const _RIG485_TABLE kRig = {RIG485_HELDA, HELDA485_BASE, 47, HELDA_MEASURE_SIZE, 0, &CHeldaRig485::m_nAddress};

}  // namespace

CKestrionCommPortThread CHeldaRig485::m_hPortThread;
unsigned char CHeldaRig485::m_nAddress = 1;

CTesterFrameState& CHeldaRig485::Frame()
{
    static CTesterFrameState s(&kTable);
    return s;
}

CHeldaRig485::CHeldaRig485(void* hInstance) : CKestrionRig485(hInstance, Frame(), kRig, &m_hPortThread) {}

#include "testers/helda/zablerig/zable_rig.h"

#include "testers/helda/common/helda_res.h"
#include "window/base/linkedlist.h"

namespace {

#define ZABLE_BASE "Základní testy pro binární čítačové vstupy"

// What differs from the family's texts (HeldaRig's).
const _TESTER_TEXT kMessages[] = {
    {0, "binary counter input tester"},
    {14, "Counter measurements"},
};
const _TESTER_TEXT kDialogs[] = {
    {IDD_MEASURE, "Counter measurement (power supply measurement included)"},
    {IDD_CONFIG_VIEW, "Current counter configuration"},
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2002, 32802, "- test was succesfully finished"},
    {2003, 32841, "Basic extended description"},
    {2003, 32857, "Inputs count:"},
    {2003, 32858, "Active inputs:"},
    {2003, 32860, ""},
    {2003, 32862, ""},
    {2003, 32864, ""},
    {2003, 32866, ""},
    {2003, 32869, ""},
    {2003, 32871, ""},
    {2003, 32872, ""},
    {2003, 32875, ""},
    {2004, 32771, "EEPROM contents check is in progress....."},
    {2004, 32777, "CRC check (basic extended description):"},
    {2004, 32779, "CRC check (alter extended description):"},
    {2013, 32980, "Power supply:"},
    {2013, 32981, "Inner time (after reset):"},
    {2013, 32982, "Input I0 (last pulse time):"},
    {2013, 32983, "Input I1 (last pulse time):"},
    {2013, 32984, "Input I2 (last pulse time):"},
    {2013, 32985, "Input I3 (last pulse time):"},
    {2013, 2, "End"},
    {2014, 32985, "Address:"},
    {2014, 32986, "Baud rate [Bd]:"},
    {2014, 32987, "Parity:"},
    {2014, 32988, "Answer delay [ms]:"},
    {2014, 32989, "Watchdogu time [ms]:"},
    {2014, 1, "OK"},
    {2014, 32980, ""},
    {2014, 32981, ""},
    {2014, 32982, ""},
    {2014, 32983, ""},
    {2014, 32984, ""},
};
const _TESTER_TEXT_TABLE kOwnTexts = {
    kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), nullptr, 0,
};

const _TESTER_TEXT kTooltips[] = {
    {0, "Full test with configuration and counter measurement"},
    {1, "EEPROM contents check with possibility editing"},
    {2, "Show EEPROM contents as plain data"},
    {3, "Save EEPROM contents to file"},
    {4, "Clear EEPROM contents"},
    {5, "Counter configuration with new setting test"},
    {6, "Show current counter configuration"},
    {7, "Counter measurement"},
};

const _TESTER_TEXT kFrameMessages[] = {
    {0, "binary counter input tester"},
    {17, "Change item error."},
    {18, "Port configuration includes:\n\n\t- port"},
    {19, "Save port configuration error."},
};

constexpr _TESTER_FRAME_TABLE kZableTable = KestrionFrameTable(
    16986, "ZABLE - %s", "ZABLE.hlp", ZABLE_BASE,
    {kFrameMessages, FrameCount(kFrameMessages), nullptr, 0, nullptr, 0, kTooltips, FrameCount(kTooltips)});

const _KESTRION_RIG_TABLE kZableRig = {
    KESTRION_RIG_ZABLE,
    ZABLE_BASE,
    "0123456789ABCDEF",
    3,
    4,
    5,
    0,
    21,
    38,
    5,
    "Nastavení filtu typů pro zápis do EEPROM - ZABLE",
    &kOwnTexts,
};

}  // namespace

CKestrionCommPortThread CZableRig::m_hPortThread;
int CZableRig::m_bFilter = 0;
_TYPE_FILTER_STRUCT CZableRig::m_sFilter = {CDynString(), nullptr};

CTesterFrameState& CZableRig::Frame()
{
    static CTesterFrameState s(&kZableTable);
    return s;
}

CZableRig::CZableRig(void* hInstance) : CKestrionRig(hInstance, Frame(), kZableRig, &m_hPortThread) {}

CZableRig::~CZableRig() { DeleteLinkedRecords(m_sFilter.pNext); }

int CZableRig::MeasureValue(unsigned char nStation, unsigned short* pSupply, unsigned long* pInnerTime,
                            unsigned long* pI0, unsigned long* pI1, unsigned long* pI2, unsigned long* pI3,
                            unsigned long* pT0, unsigned long* pT1, unsigned long* pT2, unsigned long* pT3)
{
    _ZABLE_COUNTERS c;
    if (!MeasureCounters(nStation, &c)) return 0;
    SpreadZableCounters(c, pSupply, pInnerTime, pI0, pI1, pI2, pI3, pT0, pT1, pT2, pT3);
    return 1;
}

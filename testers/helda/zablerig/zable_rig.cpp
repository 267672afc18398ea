#include "testers/helda/zablerig/zable_rig.h"

#include "testers/helda/common/helda_res.h"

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

const _TESTER_TEXT kTooltips[] = {KESTRION_RIG_TOOLTIPS("counter", "Counter", "counter", "Counter")};
const _TESTER_TEXT kFrameMessages[] = {KESTRION_FRAME_MESSAGES("binary counter input tester")};

}  // namespace

// ZableRig's rows of the direct tester (kestrion_rig_library.cpp).
extern const _KESTRION_LIBRARY g_KestrionLibrary =
    KestrionLibrary(KESTRION_RIG_ZABLE, 16986, "ZABLE - %s", "ZABLE.hlp", ZABLE_BASE,
                    "Nastavení filtu typů pro zápis do EEPROM - ZABLE", kFrameMessages, kTooltips, &kOwnTexts);

int CZableRig::MeasureValue(unsigned char nStation, unsigned short* pSupply, unsigned long* pInnerTime,
                            unsigned long* pI0, unsigned long* pI1, unsigned long* pI2, unsigned long* pI3,
                            unsigned long* pT0, unsigned long* pT1, unsigned long* pT2, unsigned long* pT3)
{
    _ZABLE_COUNTERS c;
    if (!MeasureCounters(nStation, &c)) return 0;
    SpreadZableCounters(c, pSupply, pInnerTime, pI0, pI1, pI2, pI3, pT0, pT1, pT2, pT3);
    return 1;
}

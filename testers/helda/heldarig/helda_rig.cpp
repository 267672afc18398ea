#include "testers/helda/heldarig/helda_rig.h"

#include "testers/frame/frameexports.h"
#include "testers/helda/common/helda_res.h"
#include "window/base/linkedlist.h"

namespace {

const _TESTER_TEXT kTooltips[] = {
    {0, "Full test with configuration and temperature measurement"},
    {1, "EEPROM contents check with possibility editing"},
    {2, "Show EEPROM contents as plain data"},
    {3, "Save EEPROM contents to file"},
    {4, "Clear EEPROM contents"},
    {5, "Thermometer configuration with new setting test"},
    {6, "Show current thermometer configuration"},
    {7, "Temperature measurement"},
};

#define HELDA_BASE "Základní testy pro inteligentní teploměry"

// The frame reads message 0 and the port dialog's texts from here; every
// other text comes through CKestrionRig's lookups.
const _TESTER_TEXT kFrameMessages[] = {
    {0, "HELDA intelligent thermometer tester"},
    {17, "Change item error."},
    {18, "Port configuration includes:\n\n\t- port"},
    {19, "Save port configuration error."},
};

constexpr _TESTER_FRAME_TABLE kHeldaTable = KestrionFrameTable(
    17480, "HELDA - %s", "HELDA.hlp", HELDA_BASE,
    {kFrameMessages, FrameCount(kFrameMessages), nullptr, 0, nullptr, 0, kTooltips, FrameCount(kTooltips)});

const _KESTRION_RIG_TABLE kHeldaRig = {
    KESTRION_RIG_HELDA,
    HELDA_BASE,
    "0000000000000000",
    1,
    4,
    1,
    1,
    47,
    8,
    0,
    "Nastavení filtu typů pro zápis do EEPROM - WEXAL",
    nullptr,
};

}  // namespace

CKestrionCommPortThread CHeldaRig::m_hPortThread;
int CHeldaRig::m_bFilter = 0;
_TYPE_FILTER_STRUCT CHeldaRig::m_sFilter = {CDynString(), nullptr};

CTesterFrameState& CHeldaRig::Frame()
{
    static CTesterFrameState s(&kHeldaTable);
    return s;
}

CHeldaRig::CHeldaRig(void* hInstance) : CKestrionRig(hInstance, Frame(), kHeldaRig, &m_hPortThread) {}

// The type filter's appended records belong to the library's object.
CHeldaRig::~CHeldaRig() { DeleteLinkedRecords(m_sFilter.pNext); }

int CHeldaRig::MeasureValue(unsigned char nStation, float* pTemperature, float* pSecond)
{
    return MeasureThermometer(nStation, pTemperature, pSecond);
}

void CHeldaRig::Disconnect() { DisconnectPort(); }

#include "testers/helda/heldarig/helda_rig.h"

#include "testers/frame/frameexports.h"
#include "testers/helda/common/helda_res.h"

namespace {

#define HELDA_BASE "Základní testy pro inteligentní teploměry"

const _TESTER_TEXT kTooltips[] = {KESTRION_RIG_TOOLTIPS("temperature", "Thermometer", "thermometer", "Temperature")};
const _TESTER_TEXT kFrameMessages[] = {KESTRION_FRAME_MESSAGES("HELDA intelligent thermometer tester")};

}  // namespace

// HeldaRig's rows of the direct tester (kestrion_rig_library.cpp).
extern const _KESTRION_LIBRARY g_KestrionLibrary =
    KestrionLibrary(KESTRION_RIG_HELDA, 17480, "HELDA - %s", "HELDA.hlp", HELDA_BASE,
                    "Nastavení filtu typů pro zápis do EEPROM - WEXAL", kFrameMessages, kTooltips, nullptr);

int CHeldaRig::MeasureValue(unsigned char nStation, float* pTemperature, float* pSecond)
{
    return MeasureThermometer(nStation, pTemperature, pSecond);
}

void CHeldaRig::Disconnect() { DisconnectPort(); }

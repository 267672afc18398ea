// Helda01Kit: the test library of the HELDA-01 thermometers.  Its test
// class replaces the thermometer configuration (test 5, also the first step
// of the full test) by the family's series configuration; every
// GetTestInstance call makes a new object.
#include <new>

#include "testers/helda/common/config_kit.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/helda01kit/helda01_texts.h"
#include "testers/helda/helda01kit/thermometer_form.h"
#include "testers/helda/heldarig/helda_rig.h"

extern const _TEST_FRAME_TABLE g_Helda01KitTable;
namespace {
extern const _SERIES_TABLE kSeries;
}  // namespace

class CHelda01Kit : public CConfigKit<CHeldaRig, g_Helda01KitTable, CThermometerConfigDialog, kSeries>
{
public:
    using CConfigKit::CConfigKit;
};

namespace {

const char* const kSupported[] = {HELDA01_SUPPORTED};
const char* const kTypes[] = {"TQ3804.00", "TQ3804.10"};

const _TESTER_TEXT kMessages[] = {
    HELDA01_FORM_MESSAGES("Filter time constant:\n\n      expected value is from 0 to 65535"),
    {28, "write configuration to EEPROM error!"},
    {29, "Write configuration to EEPROM error!"},
    {30, "Thermometer configuration"},
    {31,
     "Unit with this serial number already has been configured!\n\nDo you really want to configure this unit "
     "again?\t"},
    {32, "unit series configuration user break"},
    {33, "configuration dialog is displayed"},
    {34, "new setting test is displayed"},
    {35, "configuration for %s: address %d; %d Bd, parity %s"},
    {36, "thermometer configuration has been succesfully finished"},
    {37, "unit series configuration user break"},
    {38, "new setting test error"},
    {39, "configuration user break"},
    {40, "for type %s"},
    {41, "there is no configuration"},
};
const _TESTER_TEXT kDialogs[] = {
    HELDA01_DIALOGS,
    {IDD_CONFIG_CONFIRM, "Next unit configuration ..."},
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2020, 2, "Cancel"},
    {2020, 32783, "without response"},
    {2020, 32785, "Write and test"},
    {2020, 32786, "configuration of unit series"},
    HELDA01_FORM_CONTROLS("Filter time constans [ms]:"),
    HELDA01_TEST_CONTROLS,
    {2022, 1, "OK"},
    {2022, 2, "Cancel"},
    {2022, 32800, "Connect next unit for configuration"},
};

const _SERIES_TABLE kSeries = {
    kTypes, 2, "HELDA-01", 30, 31, 32, 33, 39, 34, 38, 35, 36, 37, 40, 41, 20, 32805, 32806, 32800, 0, 0,
};

}  // namespace

extern const _TEST_FRAME_TABLE g_Helda01KitTable =
    FrameTestTable("HELDA-01", TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,
                   {20, 41, IDD_CONFIG_FORM, IDD_CONFIG_CONFIRM}, FrameTexts(kMessages, kDialogs, kControls));

// A new object per call; the host keeps the one it asked for.
extern const _TEST_LIBRARY g_TestLibrary = {17480, nullptr,
                                            [](void* h) -> CTest* { return new (std::nothrow) CHelda01Kit(h); }};

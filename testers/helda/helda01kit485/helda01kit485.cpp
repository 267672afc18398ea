// Helda01Kit485: the test library of the HELDA-01 thermometers on an RS-485
// line.  Its test class replaces the configuration (test 1, also the first
// step of the full test) by the configuration run of the unit chosen in the
// start dialog.
#include "testers/helda/common/config_kit.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/helda01kit/thermometer_form.h"
#include "testers/helda/rig485/kit485.h"
#include "testers/helda/rig485/rig485_tester.h"

extern const _TEST_FRAME_TABLE g_Helda01Kit485Table;
namespace {
extern const _KIT485_TABLE kKit;
}  // namespace

class CHelda01Kit485 : public CConfigKit<CHeldaRig485, g_Helda01Kit485Table, CThermometerConfigDialog, kKit>
{
public:
    using CConfigKit::CConfigKit;
};

namespace {

const char* const kSupported[] = {"HELDA-01", "HELDA-01", "HELDA-01A", "HELDA-01B"};

const _TESTER_TEXT kMessages[] = {
    {20, "Module address can not be greater than 125!\nNext unit will have initialize address #1."},
    {21, "Communication address:\n\n     expected value is from 1 to 125"},
    {22, "Answer delay:\n\n     expected value is from 0 to 254"},
    {23, "Lower measurement limit:\n\n     expected value is float number"},
    {24, "Upper measurement limit:\n\n     expected value is float number"},
    {25, "Filter time constant:\n\n     expected value is from 0 to 65535"},
    {26, "Filter time constant:\n\n     expected value is from 0 to 65535"},
    {27, "configuration has been succesfully written to EEPROM"},
    {28, "configuration EEPROM write error!"},
    {29, "Configuration EEPROM write error!"},
    {30, "Thermometer configuration"},
    {33, "configuration dialog is displayed"},
    {34, "dialog for new setting test is displayed"},
    {35, "configuration: address %d; %d Bd, parity %s"},
    {36, "thermometer configuration has been succesfully finished"},
    {38, "new setting test error"},
    {39, "user break"},
};
const _TESTER_TEXT kDialogs[] = {
    {IDD_CONFIG_FORM, "Thermometer configuration"},
    {IDD_CONFIG_TEST, "Thermometer configuration test"},
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2020, 2, "Cancel"},
    {2020, 32783, "without response"},
    {2020, 32785, "Write and test"},
    {2020, 32790, "Address:"},
    {2020, 32791, "Answer delay [ms]:"},
    {2020, 32792, "Baud rate [Bd]:"},
    {2020, 32793, "Parity:"},
    {2020, 32794, "Lower measurement limit [°C]:"},
    {2020, 32795, "Upper measurement limit [°C]:"},
    {2020, 32796, "Filter time constants [ms]:"},
    {2020, 32797, "Constants of polynom:"},
    {2020, 32798, "Set jumper by picture before switch power on (F1 - help)"},
    {2021, 2, "Back to module configuration"},
    {2021, 32805, "Test of new thermometer configuration"},
    {2021, 32806, "Test is proceeding now. Dialog will close by succesfully test.\n\nTest remains no longer than 10s."},
};

// Only the test dialog's texts are used of the series table.
const _SERIES_TABLE kDialogTexts = {
    nullptr, 0, "HELDA-01", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32805, 32806, 0, 0, MCTS_CENTER | MCTS_VCENTER,
};
const _KIT485_TABLE kKit = {30, 33, 39, 34, 38, 35, 36, &kDialogTexts};

}  // namespace

extern const _TEST_FRAME_TABLE g_Helda01Kit485Table =
    FrameTestTable("HELDA-01", TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,
                   {20, 39, IDD_CONFIG_FORM, IDD_CONFIG_TEST}, FrameTexts(kMessages, kDialogs, kControls));

namespace {
CHelda01Kit485 g_Kit(nullptr);
}

extern const _TEST_LIBRARY g_TestLibrary = {13640, &g_Kit, nullptr};

// Helda01Kit485: the test library of the HELDA-01 thermometers on an RS-485
// line.  Its test class replaces the configuration (test 1, also the first
// step of the full test) by the configuration run of the unit chosen in the
// start dialog.
#include "testers/helda/common/config_kit.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/helda01kit/helda01_texts.h"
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

const char* const kSupported[] = {HELDA01_SUPPORTED};

const _TESTER_TEXT kMessages[] = {
    HELDA01_FORM_MESSAGES("Filter time constant:\n\n     expected value is from 0 to 65535"),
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
    HELDA01_DIALOGS,
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2020, 2, "Cancel"},
    {2020, 32783, "without response"},
    {2020, 32785, "Write and test"},
    HELDA01_FORM_CONTROLS("Filter time constants [ms]:"),
    {2020, 32798, "Set jumper by picture before switch power on (F1 - help)"},
    HELDA01_TEST_CONTROLS,
};

const _KIT485_TABLE kKit = {30, 33, 39, 34, 38, 35, 36, Kit485Dialogs("HELDA-01", 32805, 32806)};

}  // namespace

extern const _TEST_FRAME_TABLE g_Helda01Kit485Table =
    Kit485FrameTable("HELDA-01", kSupported, 39, kMessages, kDialogs, kControls);

namespace {
CHelda01Kit485 g_Kit(nullptr);
}

extern const _TEST_LIBRARY g_TestLibrary = {13640, &g_Kit, nullptr};

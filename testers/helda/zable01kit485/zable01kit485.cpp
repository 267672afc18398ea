// Zable01Kit485: the test library of the ZABLE-01 counter inputs on an RS-485
// line.  Its test class replaces the configuration (test 1, also the first
// step of the full test) by the configuration run of the unit chosen in the
// start dialog.
#include "testers/helda/common/config_kit.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/zable01kit/counter_form.h"
#include "testers/helda/zable01kit/zable01_texts.h"
#include "testers/helda/rig485/kit485.h"
#include "testers/helda/rig485/rig485_tester.h"

extern const _TEST_FRAME_TABLE g_Zable01Kit485Table;
namespace {
extern const _KIT485_TABLE kKit;
}  // namespace

class CZable01Kit485 : public CConfigKit<CZableRig485, g_Zable01Kit485Table, CConfigDialog, kKit, 1>
{
public:
    using CConfigKit::CConfigKit;
};

namespace {

const char* const kSupported[] = {"ZABLE-01", "ZABLE-01", "ZABLE-01A", "ZABLE-01B"};

const _TESTER_TEXT kMessages[] = {
    {20, "Module address can not be greater than 125!\nNext unit will have initialize address #1."},
    ZABLE01_FORM_MESSAGES,
    {32, "write configuration to EEPROM error!"},
    {33, "write configuration to EEPROM error!"},
    {34, "Counter configuration"},
    {35, "show configuration dialog"},
    {36, "show dialog for new setting test"},
    {37, "configuration: address %d; %d Bd, parity %s"},
    {38, "thermometer configuration has been succesfully finished"},
    {39, "new setting test error"},
    {40, "user break"},
};
const _TESTER_TEXT kDialogs[] = {
    ZABLE01_DIALOGS,
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2020, 2, "Cancel"},
    {2020, 32787, "Write and test"},
    {2020, 32789, "without response"},
    ZABLE01_FORM_CONTROLS(32820, "Active input current I0 and I1:", "Active input current I2 and I3:"),
    {2020, 32833, "Set jumper by picture before switch power on (F1 - help)"},
    {2021, 2, "Back to module configuration"},
    {2021, 32804, "Test of new counter configuration"},
    {2021, 32805,
     "Restart module!\nTest is proceeding now. Dialog will close by succesfully test.\nTest remains no longer than "
     "10s."},
};

const _KIT485_TABLE kKit = {34, 35, 40, 36, 39, 37, 38, Kit485Dialogs("ZABLE-01", 32804, 32805)};

}  // namespace

extern const _TEST_FRAME_TABLE g_Zable01Kit485Table =
    Kit485FrameTable("ZABLE-01", kSupported, 40, kMessages, kDialogs, kControls);

namespace {
CZable01Kit485 g_Kit(nullptr);
}

extern const _TEST_LIBRARY g_TestLibrary = {13658, &g_Kit, nullptr};

// Zable01Kit485: the test library of the ZABLE-01 counter inputs on an RS-485
// line.  Its test class replaces the configuration (test 1, also the first
// step of the full test) by the configuration run of the unit chosen in the
// start dialog.
#include "testers/helda/common/config_kit.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/zable01kit/counter_form.h"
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
    {21, "Communication address:\n\n     expected value is from 1 to 125"},
    {22, "Answer delay:\n\n     expected value is from 0 to 254"},
    {23, "Minimal pulse length of input I0:\n\n     expected value is from 0 to 637.5ms\t"},
    {24, "Minimal pulse length of input I1:\n\n     expected value is from 0 to 637.5ms\t"},
    {25, "Minimal pulse length of input I2:\n\n     expected value is from 0 to 637.5ms\t"},
    {26, "Minimal pulse length of input I3:\n\n     expected value is from 0 to 637.5ms\t"},
    {27, "Maximal pulse length of input I0:\n\n     expected value is from minimal to 637.5ms\t"},
    {28, "Maximal pulse length of input I1:\n\n     expected value is from minimal to 637.5ms\t"},
    {29, "Maximal pulse length of input I2:\n\n     expected value is from minimal to 637.5ms\t"},
    {30, "Maximal pulse length of input I3:\n\n     expected value is from minimal to 637.5ms\t"},
    {31, "configuration has been succesfully written to EEPROM"},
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
    {IDD_CONFIG_FORM, "Counter configuration"},
    {IDD_CONFIG_TEST, "Counter configuration test"},
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2020, 2, "Cancel"},
    {2020, 32787, "Write and test"},
    {2020, 32789, "without response"},
    {2020, 32820, "Address:"},
    {2020, 32821, "Answer delay [ms]:"},
    {2020, 32822, "Baud rate [Bd]:"},
    {2020, 32823, "Parity:"},
    {2020, 32824, "Quadrature input:"},
    {2020, 32825, "Active input current I0 and I1:"},
    {2020, 32826, "Active input current I2 and I3:"},
    {2020, 32827, "minimum"},
    {2020, 32828, "maximum"},
    {2020, 32829, "I0 - time between pulses [ms]:"},
    {2020, 32830, "I1 - time between pulses [ms]:"},
    {2020, 32831, "I2 - time between pulses [ms]:"},
    {2020, 32832, "I3 - time between pulses [ms]:"},
    {2020, 32833, "Set jumper by picture before switch power on (F1 - help)"},
    {2021, 2, "Back to module configuration"},
    {2021, 32804, "Test of new counter configuration"},
    {2021, 32805,
     "Restart module!\nTest is proceeding now. Dialog will close by succesfully test.\nTest remains no longer than "
     "10s."},
};

// Only the test dialog's texts are used of the series table.
const _SERIES_TABLE kDialogTexts = {
    nullptr, 0, "ZABLE-01", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32804, 32805, 0, 0, MCTS_CENTER | MCTS_VCENTER,
};
const _KIT485_TABLE kKit = {34, 35, 40, 36, 39, 37, 38, &kDialogTexts};

}  // namespace

extern const _TEST_FRAME_TABLE g_Zable01Kit485Table =
    FrameTestTable("ZABLE-01", TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,
                   {20, 40, IDD_CONFIG_FORM, IDD_CONFIG_TEST}, FrameTexts(kMessages, kDialogs, kControls));

namespace {
CZable01Kit485 g_Kit(nullptr);
}

extern const _TEST_LIBRARY g_TestLibrary = {13658, &g_Kit, nullptr};

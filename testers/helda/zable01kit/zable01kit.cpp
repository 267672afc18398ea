// Zable01Kit: the test library of the ZABLE-01 counter inputs.  Its test
// class replaces the counter configuration (test 5, also the first step
// of the full test) by the family's series configuration; the library
// hands out one static object.
#include <new>

#include "testers/helda/common/config_kit.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/zable01kit/counter_form.h"
#include "testers/helda/zable01kit/zable01_texts.h"
#include "testers/helda/zablerig/zable_rig.h"

extern const _TEST_FRAME_TABLE g_Zable01KitTable;
namespace {
extern const _SERIES_TABLE kSeries;
}  // namespace

class CZable01Kit : public CConfigKit<CZableRig, g_Zable01KitTable, CConfigDialog, kSeries>
{
public:
    using CConfigKit::CConfigKit;
};

namespace {

const char* const kSupported[] = {"ZABLE-01", "ZABLE-01"};
const char* const kTypes[] = {"TQ3815.00"};

const _TESTER_TEXT kMessages[] = {
    {20, "Module address can not be greater than 125!\nNext unit will have initialize address as 1."},
    ZABLE01_FORM_MESSAGES,
    {32, "EEPROM configuration write error!"},
    {33, "EEPROM configuration write error!"},
    {34, "Counter configuration"},
    {35,
     "Unit with this serial number already has been configured.!\t\n\nDo you really want to configure this unit "
     "again?\t"},
    {36, "unit series configuration user break"},
    {37, "configuration dialog is displayed"},
    {38, "dialog for new setting test is displayed"},
    {39, "configuration for %s: address %d; %d Bd, parity %s"},
    {40, "counter configuration has been succesfully finished"},
    {41, "unit series configuration user break"},
    {42, "new setting test error"},
    {43, "configuration user break"},
    {44, "for type %s"},
    {45, "there is no configuration"},
};
const _TESTER_TEXT kDialogs[] = {
    ZABLE01_DIALOGS,
    {IDD_CONFIG_CONFIRM, "Configuration of next unit ..."},
};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2020, 2, "Cancel"},
    {2020, 32786, "without response"},
    {2020, 32788, "Write and test"},
    {2020, 32789, "configuration unit series"},
    ZABLE01_FORM_CONTROLS(32815, "Active input current I0 a I1:", "Active input current I2 a I3:"),
    {2021, 2, "Back to module configuration"},
    {2021, 32800, "Test of new counter configuration"},
    {2021, 32801, "Test is proceeding now. Dialog will close by succesfully test.\n\nTest remains no longer than 10s."},
    {2022, 1, "OK"},
    {2022, 2, "Cancel"},
    {2022, 32795, "Connect next unit for configration"},
};

const _SERIES_TABLE kSeries = {
    kTypes, 1, "ZABLE-01", 34, 35, 36, 37, 43, 38, 42, 39, 40, 41, 44, 45, 20, 32800, 32801, 32795, 1, 0,
};

}  // namespace

extern const _TEST_FRAME_TABLE g_Zable01KitTable =
    FrameTestTable("ZABLE-01", TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,
                   {20, 45, IDD_CONFIG_FORM, IDD_CONFIG_CONFIRM}, FrameTexts(kMessages, kDialogs, kControls));

namespace {
CZable01Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {16986, &g_Test, nullptr};

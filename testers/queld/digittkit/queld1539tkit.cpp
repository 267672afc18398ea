// Queld1539TKit: the test library of the /T digit displays QUELD-25A/T and
// the 15..39/T range (brightness, 1 to 16 digits, manual text): its row of
// the /T digit design (digit_t.h), its texts, and a new test object for
// every GetTestInstance.
#include "testers/queld/common/queld_kit_library.h"
#include "testers/queld/digittkit/digit_t.h"
#include "testers/queld/digittkit/resource.h"

extern const _QUELD_DIGIT_T_VARIANT g_QueldDigitTVariant = {
    "QUELD-25A/T",
    {180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199},
    {2100,  32778, 32779, 32780, 32781, 32774, 32773, 32775, 32776, 32777, 2103,    32801,   32800, 32803,
     32802, 2104,  32809, 32805, 32810, 32806, 32807, 32808, 2102,  32795, {32793}, {32794}, 1,     2101},
    {QDT_FILL_ADDRESS, QDT_FILL_BAUD, QDT_FILL_PARITY},
    1,
    1,
};

namespace {

const char* const kSupported[] = {"QUELD-25A/T", "QUELD-25..29/T", "QUELD-15/T", "QUELD-16/T", "QUELD-17/T",
                                  "QUELD-25/T",  "QUELD-26/T",     "QUELD-27/T", "QUELD-28/T", "QUELD-29/T",
                                  "QUELD-35/T",  "QUELD-36/T",     "QUELD-37/T", "QUELD-38/T", "QUELD-39/T"};

const _TESTER_TEXT kMessages[] = {
    {180, "Display full test"},
    {181, "Display %s configuration"},
    {182, "display configuration: adresa %d; %d Bd, parita %s"},
    {183, "display configuration has been finished"},
    {184, "display configuration error"},
    {185, "user break"},
    {186, "Display test"},
    {187, "display test has been finished"},
    {188, "Offline display %s configuration"},
    {189, "user break"},
    {190, "Configuration write error!"},
    {191, "Number of digits:\n\n\texpected value is from 1 to 16\t\t\n\nConfiguration entry can not continue!"},
    {192, "File open error!"},
    {193, "File read error!"},
    {194, "File create error!"},
    {195, "File has been succesfully saved."},
    {196, "Next test"},
    {197, "Counter test"},
    {198, "End"},
    {199, "Do you really want to quit the test?"},
};

const _TESTER_TEXT kDialogs[] = {
    {2100, "Display settings (RASK-ID)"},
    {2101, "Manual text setting"},
    {2102, "Display test"},
    {2103, "Current display settings"},
    {2104, "Offline display settings (RASK-ID)"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {2100, 2, "Cancel"},
    {2100, 32777, "Set"},
    {2100, 32778, "Module:"},
    {2100, 32779, "Version:"},
    {2100, 32780, "Baud rate [Bd]:"},
    {2100, 32781, "Number of digits:"},
    {2101, IDC_QDT_BRIGHTNESS, "Brightness: %d"},
    {2101, IDC_QDT_MESSAGE_LABEL, "Original message:"},
    {2102, IDC_QDT_STRING_LABEL, "Current test string:"},
    {2102, IDC_QDT_NEXT, "Next test"},
    {2102, 32793, "Brightness:"},
    {2102, 32795, "Previous test"},
    {2103, 1, "OK"},
    {2103, 32801, "Baud rate [Bd]:"},
    {2103, 32803, "Number of digits:"},
    {2104, 2, "Cancel"},
    {2104, 32807, "Load from file"},
    {2104, 32808, "Save to file"},
    {2104, 32809, "Baud rate [Bd]:"},
    {2104, 32810, "Number of digits:"},
};

}  // namespace

QUELD_KIT_TABLE(g_Queld1539TKitTable, "QUELD-25A/T", 180, 199, 2100, 2104);
QUELD_KIT_LIBRARY_NEW(CQueldDigitTKit, g_Queld1539TKitTable);

// Queld14ATKit: the test library of the /T digit display QUELD-14A/T (two
// counter inputs, no brightness, no manual text): its row of the /T digit
// design (digit_t.h), its texts, and its one static test object.
#include "testers/queld/common/queld_kit_library.h"
#include "testers/queld/digittkit/digit_t.h"
#include "testers/queld/digittkit/resource.h"

extern const _QUELD_DIGIT_T_VARIANT g_QueldDigitTVariant = {
    "QUELD-14A/T",
    {120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 0, 131, 132, 133, 134, 135, 136, 137, 138},
    {2070,
     32777,
     32778,
     32779,
     0,
     32774,
     32773,
     32775,
     0,
     32776,
     2073,
     32806,
     32805,
     0,
     0,
     2074,
     32813,
     32810,
     0,
     0,
     32811,
     32812,
     2072,
     32797,
     {32793, 32794, 32798, 32800, 32802},
     {32795, 32796, 32799, 32801, 32803},
     5,
     0},
    {QDT_FILL_PARITY, QDT_FILL_ADDRESS, QDT_FILL_BAUD},
    0,
    0,
};

namespace {

const char* const kSupported[] = {"QUELD-14A/T", "QUELD-14A/T"};

const _TESTER_TEXT kMessages[] = {
    {120, "Display full test"},
    {121, "Display configuration %s"},
    {122, "display configuration: address %d; %d Bd, parity %s"},
    {123, "display configuration has been succesfully finished"},
    {124, "display configuration error"},
    {125, "user break"},
    {126, "Display test"},
    {127, "display test has been finished"},
    {128, "Offline display %s configuration"},
    {129, "user break"},
    {130, "Configuration write error!"},
    {131, "File open error!"},
    {132, "File read error!"},
    {133, "File create error!"},
    {134, "File has been succesfully saved."},
    {135, "Next test"},
    {136, "Counter test"},
    {137, "End"},
    {138, "Do tou really want to quit the test?"},
};

const _TESTER_TEXT kDialogs[] = {
    {2070, "Display settings"},         {2071, "Manual text setting"},        {2072, "Display test"},
    {2073, "Current display settings"}, {2074, "Display settings (offline)"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {2070, 2, "Cancel"},
    {2070, 32776, "Set"},
    {2070, 32777, "Module:"},
    {2070, 32778, "Version:"},
    {2070, 32779, "Baud rate [Bd]:"},
    {2071, 32787, "Original message:"},
    {2072, IDC_QDT_STRING_LABEL, "Current test string:"},
    {2072, IDC_QDT_NEXT, "Next test"},
    {2072, 32793, "Counter S1 state (mod 256):"},
    {2072, 32794, "Counter S2 state (mod 256):"},
    {2072, 32797, "Previous test"},
    {2072, 32798, "Current input S1 state:"},
    {2072, 32800, "Current input S2 state:"},
    {2072, 32802, "RESET count:"},
    {2073, 1, "OK"},
    {2073, 32806, "Baud rate [Bd]:"},
    {2074, 2, "Cancel"},
    {2074, 32811, "Load from file"},
    {2074, 32812, "Save to file"},
    {2074, 32813, "Baud rate [Bd]:"},
};

}  // namespace

QUELD_KIT_TABLE(g_Queld14ATKitTable, "QUELD-14A/T", 120, 138, 2070, 2074);
QUELD_KIT_LIBRARY_ONE(CQueldDigitTKit, g_Queld14ATKitTable);

// Queld14AKit: the test library of the QUELD-14A digit display on the ASCII
// line (two counter inputs, no brightness): its row of the digit design
// (digit_kit.h), its texts, and its one static test object.
#include "testers/queld/common/queld_builder.h"
#include "testers/queld/common/queld_builder_controls.h"
#include "testers/queld/common/queld_kit_library.h"
#include "testers/queld/digitkit/digit_kit.h"

namespace {

const unsigned int kSetupTexts[] = {2,     32770, 32771, 32772, 32782, 32787, 32788, 32789,
                                    32790, 32791, 32792, 32793, 32794, 32795, 32796, 32797};
const unsigned int kOfflineTexts[] = {2,     32890, 32891, 32892, 32907, 32908, 32911, 32912,
                                      32913, 32914, 32915, 32916, 32917, 32918, 32919};
const queldconfig::FixedRecord kFixed[] = {{'"', 'W', 1}, {'"', 'T', 1}};

}  // namespace

extern const _QUELD_DIGIT_VARIANT g_QueldDigitVariant = {
    "QUELD-14A",
    {90, 91,  92,  93, 94, 95, 96, 97,  98,  99,  100, 101, 102, 103, 104, 105, 106,
     0,  107, 108, 86, 87, 88, 89, 109, 110, 111, 112, 113, 114, 115, 116, 117},
    {2050, 2051, 2052, 2053, 2054, 2055, 2056, 2057, 2058, 2059, 0, 2060, 2061},
    {32790, 32791, 32792, 32797, {32793, 32794, 32798, 32800, 32802}, {32795, 32796, 32799, 32801, 32803}, 5},
    {32813, 32811, 32812, 32810, 0, 0},
    {2060,
     {32882, 32883, 32884, 32885, 32886, 32887, 32888},
     {32875, 32876, 32877, 32878, 32879, 32880, 32881},
     0,
     {nullptr, 117},
     {nullptr, 115},
     {nullptr, 116},
     QueldDigitShowCount},
    // setup: lists, address, delay, no answer, watchdog box and time, CRC,
    // the two record fields and their buttons, Set, -, module, version
    {{2050, 32775, 32776, 32781, 32780, 32771, 32772, 32779, 32770, 32785, 32786, 32783, 32784, 32782, 0, 32774, 32773,
      kSetupTexts, FrameCount(kSetupTexts)},
     32778,
     32777,
     0},
    {{2061, 32895, 32896, 32901, 32900, 32891, 32892, 32899, 32890, 32905, 32906, 32903, 32904, 32908, 32907, 0, 0,
      kOfflineTexts, FrameCount(kOfflineTexts)},
     32898,
     32897,
     0},
    {100, 101, 102, 103, 107, 108, 86, 87, 88, 89, 1, kFixed, FrameCount(kFixed)},
    &g_Queld14ABuilder,
    0,
    1,
    1,
};

namespace {

const char* const kSupported[] = {"QUELD-14A", "QUELD-14A"};

const _TESTER_TEXT kMessages[] = {
    {86, "File open error!"},
    {87, "File read error!"},
    {88, "File create error!"},
    {89, "File has been succesfully saved."},
    {90, "Display full test"},
    {91, "Display %s configuration"},
    {92, "display configuration: adresa %d; %d Bd, parita %s"},
    {93, "display configuration has been succesfully finished"},
    {94, "display configuration error"},
    {95, "user break"},
    {96, "Display test"},
    {97, "display test has been finished"},
    {98, "Offline display %s configuration"},
    {99, "user break"},
    {100, "Configuration write error!"},
    {101, "Display address:\n\n\texpected value is from 0 to 255\t\t\n\nConfiguration entry can not continue!"},
    {102, "Answer delay:\n\n\texpected value is from 0 to 254\t\t\n\nConfiguration entry can not continue!"},
    {103, "Watch-dog time:\n\n\texpected value is from 1 to 65535\t\t\n\nConfiguration entry can not continue!"},
    {104, "Number of digits:\n\n\texpected value is from 1 to 16\t\t\n\nConfiguration entry can not continue!"},
    {105,
     "Initialization text:\n\n\tnumber of digits (%d) is diferent from initialization text length (%d)\n\nDo "
     "you want to set initialization text to correspondent dash '-' count (%d)?"},
    {106, "Text length must correspond to number of digits.\n\nConfiguration entry can not continue!"},
    {107,
     "Other initialization contains errors.\n\nNow will be opened extended configuration dialogue to be "
     "acknowledge (changes will be done automaticaly)."},
    {108,
     "Configuration of state after watcg-dog contains errors.\n\nNow will be opened after watchdog state "
     "configuration dialogue to be acknowledge (changes will be done automaticaly)."},
    {109, "Next test"},
    {110, "Counters test"},
    {111, "End"},
    {112, "Do you really want to quit the test?"},
    {113, "Activity delay - pause:\n\n\texpected value is from 1 to 255\t\t\n\nConfiguration entry can not continue!"},
    {114,
     "Text zobrazovače:\n\n\tnumber of digits (%d) is diferent from text length (%d)\t\n\nConfiguration entry "
     "can not continue!"},
    {115, "used"},
    {116, "unused"},
    {117, "without response"},
};

const _TESTER_TEXT kDialogs[] = {
    {2050, "Display settings"},     {2051, "Manual text settings"},        {2052, "Display test"},
    {2053, "Manual command entry"}, {2054, "Display parameters settings"}, {2055, "Watch-Dog time settings"},
    {2056, "Pause settings"},       {2057, "Number of digit settings"},    {2058, "Text to send"},
    {2059, "Text to display"},      {2060, "Current display settings"},    {2061, "Display settings (offline)"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {2050, 2, "Cancel"},
    {2050, 32770, "use"},
    {2050, 32771, "without response"},
    {2050, 32772, "WatchDog Time [ms]:"},
    {2050, 32782, "Set"},
    {2050, 32787, "Module:"},
    {2050, 32788, "Version:"},
    {2050, 32789, "Baud rate [Bd]:"},
    {2050, 32790, "Parity:"},
    {2050, 32791, "Address (0 - 255):"},
    {2050, 32792, "Answer delay [ms]:"},
    {2050, 32793, "CRC:"},
    {2050, 32794, "Number of digit (1 - 16):"},
    {2050, 32795, "Inicialization text:"},
    {2050, 32796, "Other inicialization:"},
    {2050, 32797, "After watchdog state:"},
    {2051, 32812, "Equivalent message:"},
    {2051, 32813, "Original message:"},
    {2052, 32790, "Current test string:"},
    {2052, 32792, "Next test"},
    {2052, 32793, "Counter S1 state (mod 256):"},
    {2052, 32794, "Counter S2 state (mod 256):"},
    {2052, 32797, "Previous test"},
    {2052, 32798, "Current input S1 state:"},
    {2052, 32800, "Current input S2 state:"},
    {2052, 32802, "RESET count:"},
    QUELD_DIGIT_COMMANDS_CONTROLS(2053),
    {2053, 32834, "Command list (in process order):"},
    QUELD_DIGIT_PARAMS_CONTROLS(2054, 2055, 2056),
    QUELD_DIGIT_TEXT_CONTROLS(2057, "Number of digits (1 - 16):", 2058, 2059),
    {2060, 1, "OK"},
    {2060, 32882, "Address:"},
    {2060, 32883, "Baud rate [Bd]:"},
    {2060, 32884, "Parity:"},
    {2060, 32885, "Answer delay [ms]:"},
    {2060, 32886, "Watchdog time [ms]:"},
    {2060, 32887, "Number of digits:"},
    {2060, 32888, "CRC:"},
    {2061, 2, "Cancel"},
    {2061, 32890, "use"},
    {2061, 32891, "without response"},
    {2061, 32892, "WatchDog Time [ms]:"},
    {2061, 32907, "Load from file"},
    {2061, 32908, "Save to file"},
    {2061, 32911, "Baud rate [Bd]:"},
    {2061, 32912, "Parity:"},
    {2061, 32913, "Address (0 - 255):"},
    {2061, 32914, "Answer delay [ms]:"},
    {2061, 32915, "CRC:"},
    {2061, 32916, "Number of digits (1 - 16):"},
    {2061, 32917, "Inicialization text:"},
    {2061, 32918, "Other inicialization:"},
    {2061, 32919, "After watchdog state:"},
};

}  // namespace

QUELD_KIT_TABLE(g_Queld14AKitTable, "QUELD-14A", 86, 117, 2050, 2061);
QUELD_KIT_LIBRARY_ONE(CQueldDigitKit, g_Queld14AKitTable);

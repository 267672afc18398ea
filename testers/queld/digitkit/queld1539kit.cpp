// Queld1539Kit: the test library of the QUELD-15..39 digit displays on the
// ASCII line (brightness): its row of the digit design (digit_kit.h), its
// texts, and a new test object for every GetTestInstance.
#include "testers/queld/common/queld_builder.h"
#include "testers/queld/common/queld_builder_controls.h"
#include "testers/queld/common/queld_kit_library.h"
#include "testers/queld/digitkit/digit_kit.h"

namespace {

const unsigned int kSetupTexts[] = {2,     32770, 32771, 32772, 32782, 32788, 32789, 32790, 32791,
                                    32792, 32793, 32794, 32795, 32796, 32797, 32798, 32799};
const unsigned int kOfflineTexts[] = {2,     32890, 32891, 32892, 32902, 32903, 32909, 32910,
                                      32911, 32912, 32913, 32914, 32915, 32916, 32917, 32918};
const queldconfig::FixedRecord kFixed[] = {{'"', 'J', 1}, {'"', 'W', 1}, {'"', 'T', 1}};

}  // namespace

extern const _QUELD_DIGIT_VARIANT g_QueldDigitVariant = {
    "QUELD-15..39",
    {140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156,
     157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172},
    {2080, 2081, 2082, 2083, 2084, 2085, 2086, 2087, 2088, 2089, 2090, 2091, 2092},
    {32800, 32801, 32802, 32805, {32803}, {32804}, 1},
    {32793, 32791, 32792, 32790, 32795, 32794},
    {2091,
     {32887, 32888, 32889, 32890, 32891, 32892, 32893},
     {32880, 32881, 32882, 32883, 32884, 32885, 32886},
     0,
     {nullptr, 172},
     {nullptr, 170},
     {nullptr, 171},
     QueldDigitShowCount},
    // setup: lists, address, delay, no answer, watchdog box and time, CRC,
    // the two record fields and their buttons, Set, -, module, version
    {{2080, 32775, 32776, 32781, 32780, 32771, 32772, 32779, 32770, 32784, 32785, 32786, 32787, 32782, 0, 32774, 32773,
      kSetupTexts, FrameCount(kSetupTexts)},
     32778,
     32777,
     32783},
    {{2092, 32895, 32896, 32901, 32900, 32891, 32892, 32899, 32890, 32905, 32906, 32907, 32908, 32903, 32902, 0, 0,
      kOfflineTexts, FrameCount(kOfflineTexts)},
     32898,
     32897,
     32904},
    {150, 151, 152, 153, 158, 159, 160, 161, 162, 163, 1, kFixed, FrameCount(kFixed)},
    &g_Queld1539Builder,
    1,
    0,
    0,
};

namespace {

const char* const kSupported[] = {"QUELD-15..39", "QUELD-25..29", "QUELD-15", "QUELD-16", "QUELD-17",
                                  "QUELD-25",     "QUELD-26",     "QUELD-27", "QUELD-28", "QUELD-29",
                                  "QUELD-35",     "QUELD-36",     "QUELD-37", "QUELD-38", "QUELD-39"};

const _TESTER_TEXT kMessages[] = {
    {140, "Display full test"},
    {141, "Display %s configuration"},
    {142, "display configuration: adresa %d; %d Bd, parita %s"},
    {143, "display configuration has been succesfully finished"},
    {144, "display configuration error"},
    {145, "user break"},
    {146, "Display test"},
    {147, "display test has been finished"},
    {148, "Offline display %s configuration"},
    {149, "user break"},
    {150, "Configuration write error!"},
    {151, "Display address:\n\n\texpected value is from 0 to 255\t\t\n\nConfiguration entry can not continue!"},
    {152, "Answer delay:\n\n\texpected value is from 0 to 254\t\t\n\nConfiguration entry can not continue!"},
    {153, "Watch-dogu time:\n\n\texpected value is from 1 to 65535\t\t\n\nConfiguration entry can not continue!"},
    {154, "'Number of digits:\n\n\texpected value is from 1 to 16\t\t\n\nConfiguration entry can not continue!"},
    {155,
     "Initialization text:\n\n\tnumber of digits (%d) is diferent from initialization text length (%d)\n\nDo "
     "you want to set initialization text to correspondent dash '-' count (%d)?"},
    {156, "Text length must correspond to number of digits.\n\nConfiguration entry can not continue!"},
    {157, "Brightness:\n\n\texpected value is from 0 to 15\t\t\n\nConfiguration entry can not continue!"},
    {158,
     "Other initialization contains errors.\n\nNow will be opened extended configuration dialogue to be "
     "acknowledge (changes will be done automaticaly)."},
    {159,
     "Configuration of state after watcg-dog contains errors.\n\nNow will be opened after watchdog state "
     "configuration dialogue to be acknowledge (changes will be done automaticaly)."},
    {160, "File open error!"},
    {161, "File read error!"},
    {162, "File create error!"},
    {163, "File has been succesfully saved."},
    {164, "Next test"},
    {165, "Brightness test"},
    {166, "End"},
    {167, "Do you realyy want to quit the test?"},
    {168, "Activity delay - pause:\n\n\texpected value is from 1 to 255\t\t\n\nCommand entry can not continue!"},
    {169,
     "Display text:\n\n\tnumber of digits (%d) is diferent from text length (%d)\t\n\nCommand entry can not "
     "continue!"},
    {170, "used"},
    {171, "unused"},
    {172, "without response"},
};

const _TESTER_TEXT kDialogs[] = {
    {2080, "Display settings"},
    {2081, "Manual text setting"},
    {2082, "Display test"},
    {2083, "Manual command entry"},
    {2084, "Display parameters setting"},
    {2085, "Watch-Dog time setting"},
    {2086, "Pause setting"},
    {2087, "Number of digits setting"},
    {2088, "Text to send"},
    {2089, "Text to display"},
    {2090, "Brightness setting"},
    {2091, "Current display setting"},
    {2092, "Display settings (offline)"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {2080, 2, "Cancel"},
    {2080, 32770, "use"},
    {2080, 32771, "without response"},
    {2080, 32772, "WatchDog Time [ms]:"},
    {2080, 32782, "Set"},
    {2080, 32788, "Module:"},
    {2080, 32789, "Version:"},
    {2080, 32790, "Baud rate [Bd]:"},
    {2080, 32791, "Parity:"},
    {2080, 32792, "Address (0 - 255):"},
    {2080, 32793, "Answer delay [ms]:"},
    {2080, 32794, "CRC:"},
    {2080, 32795, "Number of digits (1 - 16):"},
    {2080, 32796, "Initialization text:"},
    {2080, 32797, "Brightness (1 - 16):"},
    {2080, 32798, "Other inicialization:"},
    {2080, 32799, "After watchdog state:"},
    {2081, 32792, "Equivalent message:"},
    {2081, 32793, "Original message:"},
    {2081, 32795, "Brightness %d:"},
    {2082, 32800, "Current test string:"},
    {2082, 32802, "Next test"},
    {2082, 32803, "Brightness:"},
    {2082, 32805, "Previous test"},
    QUELD_DIGIT_COMMANDS_CONTROLS(2083),
    {2083, 32834, "Brightness"},
    {2083, 32835, "Command list (in process order):"},
    QUELD_DIGIT_PARAMS_CONTROLS(2084, 2085, 2086),
    QUELD_DIGIT_TEXT_CONTROLS(2087, "Number of digit (1 - 16):", 2088, 2089),
    {2090, 2, "Cancel"},
    {2090, 32876, "Set"},
    {2090, 32877, "Brightness (1 - 16):"},
    {2091, 1, "OK"},
    {2091, 32887, "Adrress:"},
    {2091, 32888, "Baud rate [Bd]:"},
    {2091, 32889, "Parity:"},
    {2091, 32890, "Answer delay [ms]:"},
    {2091, 32891, "Watchdog time [ms]:"},
    {2091, 32892, "Number of digit:"},
    {2091, 32893, "CRC:"},
    {2092, 2, "Cancel"},
    {2092, 32890, "use"},
    {2092, 32891, "without response"},
    {2092, 32892, "WatchDog Time [ms]:"},
    {2092, 32902, "Load from file"},
    {2092, 32903, "Save to file"},
    {2092, 32909, "Baud rate [Bd]:"},
    {2092, 32910, "Parity:"},
    {2092, 32911, "Address (0 - 255):"},
    {2092, 32912, "Answer delay [ms]:"},
    {2092, 32913, "CRC:"},
    {2092, 32914, "Number of digits (1 - 16):"},
    {2092, 32915, "Initialization text:"},
    {2092, 32916, "Brightness (1 - 16):"},
    {2092, 32917, "Other inicialization:"},
    {2092, 32918, "After watchdog state:"},
};

}  // namespace

QUELD_KIT_TABLE(g_Queld1539KitTable, "QUELD-15..39", 140, 172, 2080, 2092);
QUELD_KIT_LIBRARY_NEW(CQueldDigitKit, g_Queld1539KitTable);

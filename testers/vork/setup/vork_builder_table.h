// The command builder table of a VORK kit, one row per kit.
//
// What the kits' builders share: the list 32820 with its buttons up, down,
// OK and delete from the kit's UP on (UP, UP + 1, UP + 3, UP + 4), the small
// dialogs' templates IDD_##P##_PARAMS, _WATCHDOG, _PAUSE and _TEXT with the
// family's control texts (the parameters' texts given by the kit), the
// refusals of a bad address and a bad delay in the family's own words with
// the module's name, the usual controls and any free text.  The kit gives
// its prefix P, its name, its list's template texts, kinds of lines and
// buttons, the refusals of the watchdog time and the pause ({id, text}
// each) and its own commands.
#pragma once

#include "testers/vork/builder/command_dialog.h"

namespace vorkbuilder {

// The small dialogs' control texts (the parameters' those of the kits with
// counter modes).
const unsigned int kParamTexts[] = {32847, 32848, 32849, 32850, 32844, 32851, 32845, 32846, 2};
const unsigned int kWatchdogTexts[] = {32850, 32852, 2};
const unsigned int kPauseTexts[] = {32857, 32856, 2};
const unsigned int kTextTexts[] = {32867, 32866, 2};

}  // namespace vorkbuilder

// The list's buttons every kit starts with: the parameters, the watchdog
// time, the pause, the restart and the restart with the watchdog.
#define VORK_BUILDER_BUTTONS                                                                              \
    {32821, kAddParameters, 0}, {32822, kAddWatchdog, 0}, {32823, kAddPause, 0}, {32824, kAddRestart, 0}, \
    {                                                                                                     \
        32825, kAddRestartWatchdog, 0                                                                     \
    }

// The table (see above).
#define VORK_BUILDER_COUNT(a) static_cast<int>(sizeof(a) / sizeof((a)[0]))

#define VORK_COMMAND_BUILDER(P, NAME, TEXTS, KINDS, UP, BUTTONS, PARAM_TEXTS, WATCHDOG_ID, WATCHDOG_TEXT, PAUSE_ID, \
                             PAUSE_TEXT, OWN)                                                                       \
    {                                                                                                               \
        {IDD_##P##_COMMANDS, TEXTS, VORK_BUILDER_COUNT(TEXTS)}, KINDS, 32820, (UP), (UP) + 1, (UP) + 4, (UP) + 3,   \
            BUTTONS, VORK_BUILDER_COUNT(BUTTONS), {IDD_##P##_PARAMS, PARAM_TEXTS, VORK_BUILDER_COUNT(PARAM_TEXTS)}, \
            {IDD_##P##_WATCHDOG, vorkbuilder::kWatchdogTexts, VORK_BUILDER_COUNT(vorkbuilder::kWatchdogTexts)},     \
            {IDD_##P##_PAUSE, vorkbuilder::kPauseTexts, VORK_BUILDER_COUNT(vorkbuilder::kPauseTexts)},              \
            {IDD_##P##_TEXT, vorkbuilder::kTextTexts, VORK_BUILDER_COUNT(vorkbuilder::kTextTexts)}, NAME,           \
            {0, "Adresa modulu " NAME                                                                               \
                ":\n\n\točekává se číslo od 0 do 255\t\t\n\nZápis příkazu s parametry nemůže "            \
                "pokračovat!"},                                                                                     \
            {0, "Prodleva odpovědi modulu " NAME                                                                    \
                ":\n\n\točekává se číslo od 0 do 254\t\t\n\nZápis příkazu s "                               \
                "parametry nemůže pokračovat!"},                                                                    \
            {WATCHDOG_ID, WATCHDOG_TEXT}, {PAUSE_ID, PAUSE_TEXT}, OWN, nullptr, nullptr,                            \
        {                                                                                                           \
            0, nullptr                                                                                              \
        }                                                                                                           \
    }

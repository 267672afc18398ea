// The VORK-02 side of the kit's configuration dialogs: the tables of the
// shared setup, view and offline editor (testers/vork/setup) and of the
// command builder, and the counter modes of the four inputs.
#pragma once

#include <string>

#include "testers/vork/setup/vork_counters.h"
#include "testers/vork/setup/vork_setup.h"
#include "testers/vork/vork02kit/vork02_text.h"
#include "testers/vork/vork02kit/vork02kit.h"

extern const VorkSetupTable g_Vork02Setup;
extern const CommandBuilderTable g_Vork02CommandBuilder;

// The counter modes of the four inputs (template 2058): result 1 with
// GetCommand the built records, 2 cancelled.
extern const VorkCounterTable g_Vork02Counters;
using CCounterModeDialog = CVorkCounterModeDialog<g_Vork02Counters, g_Vork02KitTable>;

// The VORK-04 side of the kit's configuration dialogs: the tables of the
// shared setup, view and offline editor (testers/vork/setup) and of the
// command builder, and the counter modes of the ten blocks.
#pragma once

#include <string>

#include "testers/vork/setup/vork_counters.h"
#include "testers/vork/setup/vork_setup.h"
#include "testers/vork/vork04kit/vork04_text.h"
#include "testers/vork/vork04kit/vork04kit.h"

extern const VorkSetupTable g_Vork04Setup;
extern const CommandBuilderTable g_Vork04CommandBuilder;

// The counter modes of the ten blocks (template 2088): result 1 with
// GetCommand the ten built records, 2 cancelled.
extern const VorkCounterTable g_Vork04Counters;
using CCounterModeDialog = CVorkCounterModeDialog<g_Vork04Counters, g_Vork04KitTable>;

// The VORK-02 side of the kit's configuration dialogs: the tables of the
// shared setup, view and offline editor (testers/vork/setup) and of the
// command builder, and the counter modes of the four inputs.
#pragma once

#include <string>

#include "testers/vork/setup/vork_counters.h"
#include "testers/vork/setup/vork_setup.h"
#include "testers/vork/vork02kit/vork02_text.h"

class CVork02Kit;

extern const VorkSetupTable g_Vork02Setup;
extern const CommandBuilderTable g_Vork02CommandBuilder;

// The counter modes of the four inputs (template 2058): result 1 with
// GetCommand the built records, 2 cancelled.
class CCounterModeDialog : public CVorkCounterDialog
{
public:
    CCounterModeDialog(CVorkRig* pKit, void* hOwner);
    ~CCounterModeDialog() override;
};

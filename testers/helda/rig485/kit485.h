// The configuration run of the RS-485 test libraries Helda01Kit485 and
// Zable01Kit485: for the one unit chosen in the start dialog the form, the
// write, the test of the new setting at the new station and line, and the
// report; a failed test brings the form back with the values written last.
// The libraries differ in the form and in their message numbers
// (_KIT485_TABLE).
#pragma once

#include "testers/helda/common/series.h"
#include "testers/helda/rig485/rig485.h"

struct _KIT485_TABLE
{
    unsigned int nTitle, nBeforeForm, nFormCancelled, nBeforeTest, nTestFailed, nUnitData, nSuccess;
    const _SERIES_TABLE* pDialogs;  // texts of the test and confirmation dialogs
};

// 1 the unit was configured and found again, 2 the form was cancelled.
// hModule: the library that holds the templates.
int RunConfig485(CKestrionRig485* pTester, const _KIT485_TABLE& table, CUnitConfigForm& form, CConfigList& list,
                 void* hWnd, void* hModule);

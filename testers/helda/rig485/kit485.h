// The configuration run of the RS-485 test libraries Helda01Kit485 and
// Zable01Kit485: for the one unit chosen in the start dialog the form, the
// write, the test of the new setting at the new station and line, and the
// report; a failed test brings the form back with the values written last.
// The libraries differ in the form and in their message numbers
// (_KIT485_TABLE).
#pragma once

#include "testers/frame/frametables.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/series.h"
#include "testers/helda/rig485/rig485.h"

struct _KIT485_TABLE
{
    unsigned int nTitle, nBeforeForm, nFormCancelled, nBeforeTest, nTestFailed, nUnitData, nSuccess;
    _SERIES_TABLE dialogs;  // texts of the test and confirmation dialogs
};

// The dialogs' part of a library's table: of the series table only the
// caption of the message boxes and the test dialog's status and text (the
// status centred) are used.
constexpr _SERIES_TABLE Kit485Dialogs(const char* pCaption, unsigned int nTestStatus, unsigned int nTestText)
{
    _SERIES_TABLE t = {};
    t.pCaption = pCaption;
    t.nTestStatus = nTestStatus;
    t.nTestText = nTestText;
    t.nTestStatusStyle = MCTS_CENTER | MCTS_VCENTER;
    return t;
}

// The frame table of an RS-485 test library: the units it names (checked
// against a list), its messages from 20 to nLastMessage, and the form and
// its test dialog.
template <int N, int M, int D, int C>
constexpr _TEST_FRAME_TABLE Kit485FrameTable(const char* pModuleName, const char* const (&supported)[N],
                                             unsigned int nLastMessage, const _TESTER_TEXT (&messages)[M],
                                             const _TESTER_TEXT (&dialogs)[D],
                                             const _TESTER_CONTROL_TEXT (&controls)[C])
{
    return FrameTestTable(pModuleName, TEST_CHECK_TABLE, FrameSupported(supported), nullptr,
                          {20, nLastMessage, IDD_CONFIG_FORM, IDD_CONFIG_TEST},
                          FrameTexts(messages, dialogs, controls));
}

// 1 the unit was configured and found again, 2 the form was cancelled.
// hModule: the library that holds the templates.
int RunConfig485(CKestrionRig485* pTester, const _KIT485_TABLE& table, CUnitConfigForm& form, CConfigList& list,
                 void* hWnd, void* hModule);

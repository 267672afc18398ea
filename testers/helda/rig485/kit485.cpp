#include "testers/helda/rig485/kit485.h"

#include <windows.h>

#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/unit_config.h"

namespace {
const unsigned long kFormHelp = 18;  // F1 in the forms
}  // namespace

int RunConfig485(CKestrionRig485* pT, const _KIT485_TABLE& t, CUnitConfigForm& form, CConfigList& list, void* hWnd,
                 void* hModule)
{
    CTestConfigDialog test(hWnd, hModule, t.dialogs);
    // Built and destroyed unshown, as the direct libraries' run has it.
    CConfirmDialog confirm(hWnd, hModule, t.dialogs);
    int nResult = 2;
    for (;;)
    {
        pT->ResultLine(hWnd, pT->GetMessageA(t.nTitle), nullptr, RESULT_INFO);
        form.SetHelpContext(kFormHelp);
        long nBaud = 0;
        const int r = RunFormAndTest(pT, form, test, hWnd, "",
                                     {t.nBeforeForm, t.nFormCancelled, t.nBeforeTest, t.nTestFailed}, &nBaud);
        if (r == 0) break;
        if (r < 0) continue;
        const unsigned char* w = form.GetWritten();
        // "%s" the parity, then the address and the baud rate.
        const char* aStrings[1] = {ConfigParityName(w[CONFIG_PARITY])};
        ReportConfigured(pT, hWnd, t.nUnitData, aStrings, 1, w, nBaud, t.nSuccess);
        nResult = 1;
        break;
    }
    list.RemoveAll();
    return nResult;
}

#include "testers/helda/rig485/kit485.h"

#include <windows.h>

#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/unit_config.h"

namespace {

const char* ParityName(unsigned char n)
{
    const char* p = ParityText(n);
    return p ? p : "sudá (EVEN)";
}

// The report line: "%s" the parity, then the first "%d" the address and the
// next one the baud rate, each literally (the text may come from a language
// file).
void ReportLine(CDynString& out, const char* pText, unsigned char nAddress, long nBaud, unsigned char nParity)
{
    char sz[512];
    int k = 0, d = 0;
    const long aNumbers[2] = {nAddress, nBaud};
    int bParity = 0;
    for (const char* p = pText; *p && k < static_cast<int>(sizeof sz) - 24; ++p)
    {
        if (p[0] == '%' && p[1] == 's' && !bParity)
        {
            k += wsprintfA(sz + k, "%.200s", ParityName(nParity));
            bParity = 1;
            ++p;
        }
        else if (p[0] == '%' && p[1] == 'd' && d < 2)
        {
            k += wsprintfA(sz + k, "%ld", aNumbers[d++]);
            ++p;
        }
        else
            sz[k++] = *p;
    }
    sz[k] = '\0';
    out.InitBuffer(sz);
}

}  // namespace

int RunConfig485(CKestrionRig485* pT, const _KIT485_TABLE& t, CUnitConfigForm& form, CConfigList& list, void* hWnd,
                 void* hModule)
{
    CTestConfigDialog test(hWnd, hModule, *t.pDialogs);
    // Built and destroyed unshown, as the direct libraries' run has it.
    CConfirmDialog confirm(hWnd, hModule, *t.pDialogs);
    int nResult = 2;
    for (;;)
    {
        pT->ResultLine(hWnd, pT->GetMessageA(t.nTitle), nullptr, RESULT_INFO);
        pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nBeforeForm), RESULT_INFO);
        form.Prepare(pT, 0, "");
        if (form.ShowModalDialog() != 1)
        {
            pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nFormCancelled), RESULT_ERROR);
            break;
        }
        pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nBeforeTest), RESULT_INFO);
        const unsigned char* w = form.GetWritten();
        const long nBaud = SpeedCodeBaud(w[CONFIG_SPEED], LINE_BAUD);
        test.SetLine(pT, w[CONFIG_ADDRESS], nBaud, w[CONFIG_PARITY]);
        if (test.ShowModalDialog() != 1)
        {
            pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nTestFailed), RESULT_ERROR);
            continue;
        }
        CDynString sLine;
        ReportLine(sLine, pT->GetMessageA(t.nUnitData), w[CONFIG_ADDRESS], nBaud, w[CONFIG_PARITY]);
        pT->ResultLine(hWnd, nullptr, sLine.GetString(), RESULT_DATA);
        pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nSuccess), RESULT_SUCCESS);
        nResult = 1;
        break;
    }
    list.RemoveAll();
    return nResult;
}

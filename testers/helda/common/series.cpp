#include "testers/helda/common/series.h"

#include <windows.h>

#include <cstring>

#include "testers/frame/frametext.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/kestrion_rig.h"

int RunSeries(CKestrionRig* pT, const _SERIES_TABLE& t, CUnitConfigForm& form, CConfigList& list, void* hWnd,
              unsigned short wMode, int bReset)
{
    // The series' dialogs are the test library's, beside its form.
    CTestConfigDialog test(hWnd, form.Module(), t);
    CConfirmDialog confirm(hWnd, form.Module(), t);
    confirm.SetTester(pT);
    CDynString sLine;
    int nResult = 2;
    for (;;)
    {
        pT->ResultLine(hWnd, pT->GetMessageA(t.nTitle), nullptr, RESULT_INFO);
        if (pT->CheckEEPROM(hWnd, wMode, bReset) != 1) break;
        bReset = 1;
        char szType[24];
        ReadModuleType(pT->ReadEEPROMRandom(40), szType, sizeof szType);
        if (!IsModuleTypeOf(szType, t.pTypes, t.nTypes))
        {
            FrameSubstitute(sLine, pT->GetMessageA(t.nForType), szType);
            CDynString sText;
            sText.InitBuffer(sLine.GetString());
            sLine.InitBuffer(lstrlenA(sText.GetString()) + lstrlenA(pT->GetMessageA(t.nNoConfig)) + 2);
            wsprintfA(const_cast<char*>(sLine.GetString()), "%s %s", sText.GetString(), pT->GetMessageA(t.nNoConfig));
            pT->ResultLine(hWnd, nullptr, sLine.GetString(), RESULT_ERROR);
            break;
        }
        const int nSerial = ReadSerialNumber(pT->ReadEEPROMRandom(80));
        if (list.FindUnit(nSerial) && MessageBoxA(static_cast<HWND>(hWnd), pT->GetMessageA(t.nAlready), t.pCaption,
                                                  MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        {
            if (confirm.ShowModalDialog() == IDOK) continue;
            pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nConfirmCancelled), RESULT_ERROR);
            break;
        }
        long nBaud = 0;
        const int r = RunFormAndTest(pT, form, test, hWnd, szType,
                                     {t.nBeforeForm, t.nFormCancelled, t.nBeforeTest, t.nTestFailed}, &nBaud);
        if (r == 0) break;
        if (r < 0) continue;
        const unsigned char* w = form.GetWritten();
        char szSerial[16];
        const unsigned char* pSerial = pT->ReadEEPROMRandom(80);
        int n = 0;
        for (; n < 8 && pSerial[n] != 0; ++n) szSerial[n] = static_cast<char>(pSerial[n]);
        szSerial[n] = '\0';
        const char* aStrings[2] = {szSerial, ConfigParityName(w[CONFIG_PARITY])};
        ReportConfigured(pT, hWnd, t.nUnitData, aStrings, 2, w, nBaud, t.nSuccess);
        if (!form.IsSeries())
        {
            nResult = 1;
            break;
        }
        if (confirm.ShowModalDialog() != IDOK)
        {
            pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nSeriesCancelled), RESULT_ERROR);
            break;
        }
        list.SetUnit(nSerial, w[CONFIG_ADDRESS]);
        unsigned char* pTemplate = form.GetTemplate();
        if (!NextSeriesAddress(&pTemplate[CONFIG_ADDRESS]))
            MessageBoxA(static_cast<HWND>(hWnd), pT->GetMessageA(t.nWrap), t.pCaption, MB_OK | MB_ICONWARNING);
    }
    list.RemoveAll();
    return nResult;
}

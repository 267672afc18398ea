#include "testers/helda/common/series.h"

#include <windows.h>

#include <cstring>

#include "testers/frame/frametext.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/kestrion_rig.h"

namespace {

const char* ParityOrEven(unsigned char n)
{
    const char* p = ParityText(n);
    return p ? p : "sudá (EVEN)";
}

// Message nID with its first "%s" and "%d" markers replaced in order by the
// given values, literally (the text may come from a language file).
void Fill(CDynString& out, const char* pText, const char* const* pStrings, int nStrings, const long* pNumbers,
          int nNumbers)
{
    char sz[512];
    int k = 0, s = 0, d = 0;
    for (const char* p = pText; *p && k < static_cast<int>(sizeof sz) - 24; ++p)
    {
        if (p[0] == '%' && p[1] == 's' && s < nStrings)
        {
            k += wsprintfA(sz + k, "%.200s", pStrings[s++]);
            ++p;
        }
        else if (p[0] == '%' && p[1] == 'd' && d < nNumbers)
        {
            k += wsprintfA(sz + k, "%ld", pNumbers[d++]);
            ++p;
        }
        else
            sz[k++] = *p;
    }
    sz[k] = '\0';
    out.InitBuffer(sz);
}

}  // namespace

int RunSeries(CKestrionRig* pT, const _SERIES_TABLE& t, CUnitConfigForm& form, CConfigList& list, void* hWnd,
              unsigned short wMode, int bReset)
{
    CTestConfigDialog test(hWnd, pT->GetFrameDLLInstance(), t);
    CConfirmDialog confirm(hWnd, pT->GetFrameDLLInstance(), t);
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
        pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nBeforeForm), RESULT_INFO);
        form.Prepare(pT, 0, szType);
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
        char szSerial[16];
        const unsigned char* pSerial = pT->ReadEEPROMRandom(80);
        int n = 0;
        for (; n < 8 && pSerial[n] != 0; ++n) szSerial[n] = static_cast<char>(pSerial[n]);
        szSerial[n] = '\0';
        const char* aStrings[2] = {szSerial, ParityOrEven(w[CONFIG_PARITY])};
        const long aNumbers[2] = {w[CONFIG_ADDRESS], nBaud};
        Fill(sLine, pT->GetMessageA(t.nUnitData), aStrings, 2, aNumbers, 2);
        pT->ResultLine(hWnd, nullptr, sLine.GetString(), RESULT_DATA);
        pT->ResultLine(hWnd, nullptr, pT->GetMessageA(t.nSuccess), RESULT_SUCCESS);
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

const char* CUnitConfigForm::Message(unsigned int nId)
{
    CTesterFrame* p = Texts();
    return p ? p->GetMessageA(nId) : "";
}

// ---- the new-setting test ----

CTestConfigDialog::CTestConfigDialog(void* hParent, void* hInstance, const _SERIES_TABLE& table)
    : CHeldaDialog(IDD_CONFIG_TEST, hParent, hInstance, nullptr),
      m_Table(table),
      m_pTarget(nullptr),
      m_hThread(nullptr),
      m_nAddress(1),
      m_nBaud(LINE_BAUD),
      m_nParity(LINE_PARITY_EVEN),
      m_bRun(0)
{}

CTestConfigDialog::~CTestConfigDialog() { JoinWorker(&m_hThread, INFINITE); }

void CTestConfigDialog::SetLine(CConfigTarget* pTarget, unsigned char nAddress, long nBaud, unsigned char nParity)
{
    m_pTarget = pTarget;
    m_nAddress = nAddress;
    m_nBaud = nBaud;
    m_nParity = nParity;
}

int CTestConfigDialog::OnInitDialog()
{
    const unsigned int kIds[2] = {m_Table.nTestText, IDCANCEL};
    SetTexts(kIds, 2);
    CreateText(m_Status, m_hWnd, m_Table.nTestStatus,
               Texts()->GetDialogControlName(IDD_CONFIG_TEST, m_Table.nTestStatus), 5, 5, 400, 50, 0);
    InterlockedExchange(&m_bRun, 1);
    StartWorker(&m_hThread, Worker, this);
    return 1;
}

DWORD WINAPI CTestConfigDialog::Worker(void* p)
{
    CTestConfigDialog* d = static_cast<CTestConfigDialog*>(p);
    if (d->m_pTarget == nullptr) return static_cast<DWORD>(-1);
    d->m_pTarget->Reconnect(d->m_nBaud, d->m_nParity);
    // No time limit: each failure resets the unit, which paces the loop.
    while (d->m_bRun)
        if (d->m_pTarget->IdentTest(d->m_nAddress))
        {
            d->m_pTarget->SaveAddress(d->m_nAddress);
            break;
        }
    d->EndDialog(d->m_bRun ? 1 : 2);
    return 0;
}

void CTestConfigDialog::Stop()
{
    InterlockedExchange(&m_bRun, 0);
    EnableDialogItem(IDCANCEL, 0);
}

int CTestConfigDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) == IDCANCEL) Stop();
    return 1;
}

int CTestConfigDialog::OnClose()
{
    Stop();
    return 1;
}

int CTestConfigDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == m_Table.nTestStatus) Colour(pParam, 64, 192, 64);
    return 0;
}

// ---- the confirmation ----

CConfirmDialog::CConfirmDialog(void* hParent, void* hInstance, const _SERIES_TABLE& table)
    : CHeldaDialog(IDD_CONFIG_CONFIRM, hParent, hInstance, nullptr), m_Table(table)
{}

int CConfirmDialog::OnInitDialog()
{
    if (m_pTester == nullptr) return 1;
    const unsigned int kButtons[2] = {IDOK, IDCANCEL};
    SetTexts(kButtons, m_Table.bConfirmButtonTexts ? 2 : 0);
    CreateText(m_Prompt, m_hWnd, m_Table.nConfirmPrompt,
               m_pTester->GetDialogControlName(IDD_CONFIG_CONFIRM, m_Table.nConfirmPrompt), 30, 25, 300, 50, 0);
    return 1;
}

int CConfirmDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL) EndDialog(static_cast<int>(id));
    return 1;
}

int CConfirmDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == m_Table.nConfirmPrompt) Colour(pParam, 0, 0, 255);
    return 0;
}

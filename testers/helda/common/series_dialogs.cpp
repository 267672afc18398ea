// The dialogs of the configuration runs (direct and RS-485): the form's
// text lookup and write, the report line's filling, the new-setting test
// and the confirmation.
#include <windows.h>

#include "testers/frame/testerframe.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/series.h"
#include "testers/helda/common/unit_config.h"

const char* ConfigParityName(unsigned char n)
{
    const char* p = ParityText(n);
    return p ? p : "sudá (EVEN)";
}

void FillLiterally(CDynString& out, const char* pText, const char* const* pStrings, int nStrings, const long* pNumbers,
                   int nNumbers)
{
    char sz[512];
    const int nRoom = static_cast<int>(sizeof sz) - 1;
    int k = 0, s = 0, d = 0;
    // Every piece is bounded by what is left of the line.
    auto put = [&](const char* t) {
        while (t && *t && k < nRoom) sz[k++] = *t++;
    };
    for (const char* p = pText ? pText : ""; *p && k < nRoom; ++p)
    {
        if (p[0] == '%' && p[1] == 's' && s < nStrings)
        {
            put(pStrings[s++]);
            ++p;
        }
        else if (p[0] == '%' && p[1] == 'd' && d < nNumbers)
        {
            char szNumber[16];
            wsprintfA(szNumber, "%ld", pNumbers[d++]);
            put(szNumber);
            ++p;
        }
        else
            sz[k++] = *p;
    }
    sz[k] = '\0';
    out.InitBuffer(sz);
}

int RunFormAndTest(CConfigTarget* pT, CUnitConfigForm& form, CTestConfigDialog& test, void* hWnd, const char* pType,
                   const _FORM_RUN_TEXTS& m, long* pBaud)
{
    CTesterFrame* pTexts = pT->TextFrame();
    pT->ResultLine(hWnd, nullptr, pTexts->GetMessageA(m.nBeforeForm), RESULT_INFO);
    form.Prepare(pT, 0, pType);
    if (form.ShowModalDialog() != 1)
    {
        pT->ResultLine(hWnd, nullptr, pTexts->GetMessageA(m.nFormCancelled), RESULT_ERROR);
        return 0;
    }
    pT->ResultLine(hWnd, nullptr, pTexts->GetMessageA(m.nBeforeTest), RESULT_INFO);
    const unsigned char* w = form.GetWritten();
    *pBaud = SpeedCodeBaud(w[CONFIG_SPEED], LINE_BAUD);
    test.SetLine(pT, w[CONFIG_ADDRESS], *pBaud, w[CONFIG_PARITY]);
    if (test.ShowModalDialog() != 1)
    {
        pT->ResultLine(hWnd, nullptr, pTexts->GetMessageA(m.nTestFailed), RESULT_ERROR);
        return -1;
    }
    return 1;
}

int CUnitConfigForm::OnHelp(tagHELPINFO*)
{
    CTesterFrame* p = Texts();
    if (m_nHelp && p) p->ShowHelp(m_hWnd, 1, m_nHelp);
    return 1;
}

const char* CUnitConfigForm::Message(unsigned int nId)
{
    CTesterFrame* p = Texts();
    return p ? p->GetMessageA(nId) : "";
}

int CUnitConfigForm::WriteBlock(unsigned char nLength, unsigned int nOk, unsigned int nFailed, unsigned int nBox,
                                const char* pCaption)
{
    m_pTarget->GetWriteTag(m_aBlock + CONFIG_TAG);
    HWND hDlg = static_cast<HWND>(m_hWnd);
    const LRESULT nSpeed = SendDlgItemMessageA(hDlg, IDC_FORM_SPEED, CB_GETCURSEL, 0, 0);
    if (nSpeed >= 0)
        m_aBlock[CONFIG_SPEED] =
            static_cast<unsigned char>(SendDlgItemMessageA(hDlg, IDC_FORM_SPEED, CB_GETITEMDATA, nSpeed, 0));
    const LRESULT nParity = SendDlgItemMessageA(hDlg, IDC_FORM_PARITY, CB_GETCURSEL, 0, 0);
    if (nParity >= 0)
        m_aBlock[CONFIG_PARITY] =
            static_cast<unsigned char>(SendDlgItemMessageA(hDlg, IDC_FORM_PARITY, CB_GETITEMDATA, nParity, 0));
    if (m_pTarget->WriteConfig(0, m_aBlock, nLength))
    {
        m_pTarget->ResultLine(GetParent(), nullptr, Message(nOk), RESULT_SUCCESS);
        return 1;
    }
    m_pTarget->ResultLine(GetParent(), nullptr, Message(nFailed), RESULT_ERROR);
    ::MessageBoxA(hDlg, Message(nBox), pCaption, MB_OK | MB_ICONERROR);
    return 0;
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
               Texts()->GetDialogControlName(IDD_CONFIG_TEST, m_Table.nTestStatus), 5, 5, 400, 50,
               m_Table.nTestStatusStyle);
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
               Texts()->GetDialogControlName(IDD_CONFIG_CONFIRM, m_Table.nConfirmPrompt), 30, 25, 300, 50, 0);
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

// The dialogs of the configuration runs (direct and RS-485): the form's
// text lookup and write, the report line's filling, the new-setting test
// and the confirmation.
#include <windows.h>

#include <cstring>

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

void ReportConfigured(CConfigTarget* pT, void* hWnd, unsigned int nUnitData, const char* const* pStrings, int nStrings,
                      const unsigned char* pWritten, long nBaud, unsigned int nSuccess)
{
    CTesterFrame* pTexts = pT->TextFrame();
    CDynString sLine;
    const long aNumbers[2] = {pWritten[CONFIG_ADDRESS], nBaud};
    FillLiterally(sLine, pTexts->GetMessageA(nUnitData), pStrings, nStrings, aNumbers, 2);
    pT->ResultLine(hWnd, nullptr, sLine.GetString(), RESULT_DATA);
    pT->ResultLine(hWnd, nullptr, pTexts->GetMessageA(nSuccess), RESULT_SUCCESS);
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

namespace {
const char* const kSpeeds[6] = {"1200", "2400", "4800", "9600", "19200", "38400"};
const unsigned char kSpeedCodes[6] = {1, 2, 4, 9, 19, 38};
const char* const kParities[3] = {"Žádná (NO)", "Lichá (ODD)", "Sudá (EVEN)"};
const unsigned char kMaxDelay = 254;
const unsigned int kShownSilentDelay = 10;  // shown, greyed, while the box is checked
const unsigned int kAddressMessage = 21;
const unsigned int kDelayMessage = 22;
}  // namespace

CUnitConfigForm::~CUnitConfigForm()
{
    if (m_hPicture) DeleteObject(m_hPicture);
}

void CUnitConfigForm::AddLineChoices()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    for (int i = 0; i < 6; ++i)
    {
        const LRESULT n =
            SendDlgItemMessageA(hDlg, IDC_FORM_SPEED, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kSpeeds[i]));
        SendDlgItemMessageA(hDlg, IDC_FORM_SPEED, CB_SETITEMDATA, n, kSpeedCodes[i]);
    }
    for (int i = 0; i < 3; ++i)
    {
        const LRESULT n =
            SendDlgItemMessageA(hDlg, IDC_FORM_PARITY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kParities[i]));
        SendDlgItemMessageA(hDlg, IDC_FORM_PARITY, CB_SETITEMDATA, n, i);
    }
}

void CUnitConfigForm::ShowLine(unsigned int nSilent)
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    for (int i = 0; i < 6; ++i)
        if (kSpeedCodes[i] == m_aBlock[CONFIG_SPEED]) SendDlgItemMessageA(hDlg, IDC_FORM_SPEED, CB_SETCURSEL, i, 0);
    if (m_aBlock[CONFIG_PARITY] <= 2)
        SendDlgItemMessageA(hDlg, IDC_FORM_PARITY, CB_SETCURSEL, m_aBlock[CONFIG_PARITY], 0);
    SetDlgItemInt(IDC_FORM_ADDRESS, m_aBlock[CONFIG_ADDRESS], 0);
    const int bSilent = m_aBlock[CONFIG_DELAY] == CONFIG_SILENT_DELAY;
    SetDlgItemInt(IDC_FORM_DELAY, bSilent ? kShownSilentDelay : m_aBlock[CONFIG_DELAY], 0);
    EnableDialogItem(IDC_FORM_DELAY, !bSilent);
    CheckDlgButton(nSilent, bSilent);
}

int CUnitConfigForm::LineFilled(unsigned int nSilent)
{
    return GetDialogItemTextLength(IDC_FORM_ADDRESS) > 0 &&
           (GetDialogItemTextLength(IDC_FORM_DELAY) > 0 || IsDlgButtonChecked(nSilent));
}

int CUnitConfigForm::Refuse(unsigned int nMessage, unsigned int nField, const char* pCaption)
{
    ::MessageBoxA(static_cast<HWND>(m_hWnd), Message(nMessage), pCaption, MB_OK | MB_ICONEXCLAMATION);
    HWND hField = static_cast<HWND>(GetDlgItem(nField));
    ::SetFocus(hField);
    ::SendMessageA(hField, EM_SETSEL, 0, -1);
    return 0;
}

int CUnitConfigForm::ReadAddressAndDelay(unsigned int nSilent, const char* pCaption, unsigned char* pAddress,
                                         unsigned char* pDelay)
{
    char sz[64];
    unsigned long n = 0;
    GetDlgItemTextA(IDC_FORM_ADDRESS, sz, sizeof sz);
    if (!ParseBoundedUnsigned(sz, SERIES_MAX_ADDRESS, &n) || n < 1)
        return Refuse(kAddressMessage, IDC_FORM_ADDRESS, pCaption);
    *pAddress = static_cast<unsigned char>(n);
    *pDelay = CONFIG_SILENT_DELAY;
    if (IsDlgButtonChecked(nSilent)) return 1;
    GetDlgItemTextA(IDC_FORM_DELAY, sz, sizeof sz);
    if (!ParseBoundedUnsigned(sz, kMaxDelay, &n)) return Refuse(kDelayMessage, IDC_FORM_DELAY, pCaption);
    *pDelay = static_cast<unsigned char>(n);
    return 1;
}

void CUnitConfigForm::ShowPicture(unsigned int nPicture)
{
    if (m_hPicture) DeleteObject(m_hPicture);
    m_hPicture = static_cast<HBITMAP>(
        LoadImageA(static_cast<HINSTANCE>(m_hInstanceDLL), MAKEINTRESOURCEA(IDB_UNIT_PICTURE), IMAGE_BITMAP, 0, 0, 0));
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nPicture, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(m_hPicture));
}

void CUnitConfigForm::Accept(unsigned int nSeries, size_t nSize)
{
    m_bSeries = nSeries ? IsDlgButtonChecked(nSeries) : 0;
    std::memcpy(m_aTemplate, m_aBlock, nSize);
    EndDialog(1);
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

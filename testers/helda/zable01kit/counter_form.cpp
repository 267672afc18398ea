#include "testers/helda/zable01kit/counter_form.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/kestrion_rig.h"

namespace {

enum
{
    IDC_ADDRESS = 32771,
    IDC_DELAY = 32772,
    IDC_QUAD01 = 32776,
    IDC_QUAD23 = 32777,
    IDC_MIN = 32778,  // 32778 to 32781, I0 to I3
    IDC_MAX = 32782,  // 32782 to 32785
    IDC_CURRENT01 = 32790,
    IDC_CURRENT23 = 32791,
    IDC_MIN_UPDOWN = 32805,  // 32805 to 32808
    IDC_MAX_UPDOWN = 32809,  // 32809 to 32812
};
const char kCaption[] = "ZABLE-01";
const char kSingleType[] = "TQ3815.00";
const char* const kCurrents[3] = {"přibližně 50uA", "přibližně 100uA", "přibližně 150uA"};
const unsigned char kCurrentCodes[3] = {0, 2, 3};

void AddItems(HWND hDlg, unsigned int id, const char* const* pTexts, const unsigned char* pData, int n)
{
    for (int i = 0; i < n; ++i)
    {
        const LRESULT k = SendDlgItemMessageA(hDlg, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pTexts[i]));
        SendDlgItemMessageA(hDlg, id, CB_SETITEMDATA, k, pData ? pData[i] : i);
    }
}

int CurrentIndex(unsigned char nibble) { return nibble == 2 ? 1 : nibble == 3 ? 2 : 0; }

unsigned char Clamp3(LRESULT n) { return static_cast<unsigned char>(n < 0 ? 0 : n > 3 ? 3 : n); }

// The controls whose numbers differ between the direct form and the RS-485
// form (which has no series check box and a note below the picture).
const unsigned int kDirectTexts[] = {32815, 32816, 32817, 32818, 32819, 32820,    32821, 32822,
                                     32823, 32824, 32825, 32826, 32827, IDCANCEL, 32788, 32789};
const unsigned int kLineTexts[] = {32820, 32821, 32822, 32823, 32824, 32825,    32826, 32827, 32828,
                                   32829, 32830, 32831, 32832, 32833, IDCANCEL, 32787, 32789};
const _COUNTER_FORM_IDS kForms[2] = {
    {32786, 32787, 32788, 32789, 0, kDirectTexts, sizeof kDirectTexts / sizeof kDirectTexts[0], 0},
    {32789, 32786, 32787, 0, 1, kLineTexts, sizeof kLineTexts / sizeof kLineTexts[0], 1},
};

}  // namespace

CConfigDialog::CConfigDialog(void* hParent, void* hInstance, int bLine)
    : CUnitConfigForm(hParent, hInstance), m_Ids(kForms[bLine ? 1 : 0])
{}

int CConfigDialog::OnInitDialog()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    if (lstrcmpA(m_szType, kSingleType) == 0)
    {
        static const unsigned int kUpper[] = {IDC_QUAD23, 32780, 32781, 32784, 32785,
                                              32807,      32808, 32811, 32812, IDC_CURRENT23};
        for (unsigned int id : kUpper) EnableDialogItem(id, 0);
    }
    if (m_Ids.nSeries) CheckDlgButton(m_Ids.nSeries, m_bSeries);
    AddLineChoices();
    AddItems(hDlg, IDC_CURRENT01, kCurrents, kCurrentCodes, 3);
    AddItems(hDlg, IDC_CURRENT23, kCurrents, kCurrentCodes, 3);
    for (int i = 0; i < 8; ++i) SendDlgItemMessageA(hDlg, IDC_MIN_UPDOWN + i, UDM_SETRANGE, 0, MAKELONG(255, 0));
    Fill();
    ShowPicture(m_Ids.nPicture);
    SetTexts(m_Ids.pTexts, m_Ids.nTexts);
    UpdateWrite();
    return 1;
}

void CConfigDialog::ShowPulses()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    char sz[16];
    for (int i = 0; i < 8; ++i)
    {
        const int nPos = LOWORD(SendDlgItemMessageA(hDlg, IDC_MIN_UPDOWN + i, UDM_GETPOS, 0, 0));
        std::snprintf(sz, sizeof sz, "%2.1f", nPos * 2.5);
        SetDlgItemTextA(IDC_MIN + i, sz);
    }
}

void CConfigDialog::FactoryDefaults()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    FactoryLine(m_pTarget->ReadDefaultConfig(2), m_aBlock);
    ShowLine(m_Ids.nSilent);
    SendDlgItemMessageA(hDlg, IDC_CURRENT01, CB_SETCURSEL, 0, 0);
    SendDlgItemMessageA(hDlg, IDC_CURRENT23, CB_SETCURSEL, 0, 0);
    for (int i = 0; i < 4; ++i)
    {
        SendDlgItemMessageA(hDlg, IDC_MIN_UPDOWN + i, UDM_SETPOS, 0, MAKELONG(1, 0));
        SendDlgItemMessageA(hDlg, IDC_MAX_UPDOWN + i, UDM_SETPOS, 0, MAKELONG(255, 0));
    }
    ShowPulses();
}

void CConfigDialog::Fill()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    const unsigned char* pUnit = m_pTarget->ReadUserConfig();
    if (pUnit == nullptr) return;  // an unreadable block opens an empty form
    std::memcpy(m_aBlock, pUnit, ZABLE_CONFIG_SIZE);
    if (m_aTemplate[CONFIG_ADDRESS] != 0)
    {
        std::memcpy(m_aBlock, m_aTemplate, 4);
        // The RS-485 form also brings back the input flags and currents.
        if (m_Ids.bKeepInputs) std::memcpy(m_aBlock + 10, m_aTemplate + 10, 2);
    }
    if (!IsSpeedCode(m_aBlock[CONFIG_SPEED]))
    {
        // Without factory settings (RS-485) the fields stay empty.
        if (m_pTarget->ReadDefaultConfig(2) != nullptr) FactoryDefaults();
        return;
    }
    ShowLine(m_Ids.nSilent);
    CheckDlgButton(IDC_QUAD01, m_aBlock[10] & 1);
    CheckDlgButton(IDC_QUAD23, (m_aBlock[10] >> 1) & 1);
    SendDlgItemMessageA(hDlg, IDC_CURRENT01, CB_SETCURSEL, CurrentIndex(m_aBlock[11] & 15), 0);
    SendDlgItemMessageA(hDlg, IDC_CURRENT23, CB_SETCURSEL, CurrentIndex(m_aBlock[11] >> 4), 0);
    for (int i = 0; i < 8; ++i)
        SendDlgItemMessageA(hDlg, IDC_MIN_UPDOWN + i, UDM_SETPOS, 0, MAKELONG(m_aBlock[12 + i], 0));
    ShowPulses();
}

void CConfigDialog::UpdateWrite()
{
    int bFilled = LineFilled(m_Ids.nSilent);
    for (int i = 0; i < 8 && bFilled && m_Ids.bPulsesNeeded; ++i) bFilled = GetDialogItemTextLength(IDC_MIN + i) > 0;
    EnableDialogItem(m_Ids.nWrite, bFilled);
}

int CConfigDialog::ValidateAndWrite()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    unsigned char nAddress = 0, nDelay = 0;
    if (!ReadAddressAndDelay(m_Ids.nSilent, kCaption, &nAddress, &nDelay)) return 0;
    int aMin[4], aMax[4];
    for (int i = 0; i < 4; ++i)
    {
        aMin[i] = LOWORD(SendDlgItemMessageA(hDlg, IDC_MIN_UPDOWN + i, UDM_GETPOS, 0, 0));
        aMax[i] = LOWORD(SendDlgItemMessageA(hDlg, IDC_MAX_UPDOWN + i, UDM_GETPOS, 0, 0));
        if (aMin[i] < 0 || aMin[i] > 255) return Refuse(23 + i, IDC_MIN + i, kCaption);
        if (aMax[i] < aMin[i] || aMax[i] > 255) return Refuse(27 + i, IDC_MAX + i, kCaption);
    }
    m_aBlock[CONFIG_ADDRESS] = nAddress;
    m_aBlock[CONFIG_DELAY] = nDelay;
    for (int i = 0; i < 4; ++i)
    {
        m_aBlock[12 + i] = static_cast<unsigned char>(aMin[i]);
        m_aBlock[16 + i] = static_cast<unsigned char>(aMax[i]);
    }
    m_aBlock[10] =
        static_cast<unsigned char>((IsDlgButtonChecked(IDC_QUAD01) ? 1 : 0) | (IsDlgButtonChecked(IDC_QUAD23) ? 2 : 0));
    const LRESULT c01 = SendDlgItemMessageA(hDlg, IDC_CURRENT01, CB_GETCURSEL, 0, 0);
    const LRESULT c23 = SendDlgItemMessageA(hDlg, IDC_CURRENT23, CB_GETCURSEL, 0, 0);
    m_aBlock[11] = static_cast<unsigned char>(
        Clamp3(c23 >= 0 ? SendDlgItemMessageA(hDlg, IDC_CURRENT23, CB_GETITEMDATA, c23, 0) : 0) << 4 |
        Clamp3(c01 >= 0 ? SendDlgItemMessageA(hDlg, IDC_CURRENT01, CB_GETITEMDATA, c01, 0) : 0));
    return WriteBlock(ZABLE_CONFIG_WRITE, 31, 32, 33, kCaption);
}

int CConfigDialog::OnVScroll(unsigned short, unsigned short, void*)
{
    ShowPulses();
    return 0;
}

int CConfigDialog::OnMouseWheel(unsigned short, int nDelta, int, int)
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    const int id = GetDlgCtrlID(::GetFocus());
    const int nSign = nDelta > 0 ? 1 : nDelta < 0 ? -1 : 0;
    auto step = [&](unsigned int nField, int nStep, int nLow, int nHigh) {
        BOOL bOk = FALSE;
        int n = static_cast<int>(::GetDlgItemInt(hDlg, static_cast<int>(nField), &bOk, 0)) + nSign * nStep;
        n = n < nLow ? nLow : n > nHigh ? nHigh : n;
        SetDlgItemInt(nField, static_cast<unsigned int>(n), 0);
    };
    if (id == IDC_ADDRESS)
        step(IDC_ADDRESS, 1, 1, SERIES_MAX_ADDRESS);
    else if (id == IDC_DELAY)
        step(IDC_DELAY, 5, 0, 254);
    else if ((id >= IDC_MIN && id < IDC_MIN + 8) || (id >= IDC_MIN_UPDOWN && id < IDC_MIN_UPDOWN + 8))
    {
        const int nUpDown = IDC_MIN_UPDOWN + (id >= IDC_MIN_UPDOWN ? id - IDC_MIN_UPDOWN : id - IDC_MIN);
        int n = LOWORD(SendDlgItemMessageA(hDlg, nUpDown, UDM_GETPOS, 0, 0)) + nSign * 5;
        n = n < 0 ? 0 : n > 255 ? 255 : n;
        SendDlgItemMessageA(hDlg, nUpDown, UDM_SETPOS, 0, MAKELONG(n, 0));
        ShowPulses();
    }
    else
        return 0;
    UpdateWrite();
    return 1;
}

int CConfigDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDCANCEL)
    {
        EndDialog(-1);
        return 1;
    }
    if (id == m_Ids.nWrite)
    {
        if (ValidateAndWrite()) Accept(m_Ids.nSeries, ZABLE_CONFIG_SIZE);
        return 1;
    }
    if (id == m_Ids.nSilent)
        EnableDialogItem(IDC_DELAY, !IsDlgButtonChecked(m_Ids.nSilent));
    else if (id != IDC_ADDRESS && id != IDC_DELAY && (id < IDC_MIN || id > IDC_MAX + 3))
        return 0;
    UpdateWrite();
    return 1;
}

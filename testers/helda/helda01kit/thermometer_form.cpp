#include "testers/helda/helda01kit/thermometer_form.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "testers/helda/common/helda_res.h"
#include "testers/helda/heldarig/helda_rig.h"

namespace {

enum
{
    IDC_ADDRESS = 32771,
    IDC_DELAY = 32772,
    IDC_SPEED = 32773,
    IDC_PARITY = 32774,
    IDC_LOWER = 32775,
    IDC_UPPER = 32776,
    IDC_FILTER1 = 32777,
    IDC_FILTER2 = 32778,
    IDC_POLY = 32779,  // 32779 to 32782
    IDC_SILENT = 32783,
    IDC_PICTURE = 32784,
    IDC_WRITE = 32785,
    IDC_SERIES = 32786,  // none in the RS-485 form
    IDC_NOTE = 32798,    // RS-485 form only
};
const char kCaption[] = "HELDA-01";
const char* const kSpeeds[6] = {"1200", "2400", "4800", "9600", "19200", "38400"};
const unsigned char kSpeedCodes[6] = {1, 2, 4, 9, 19, 38};
const char* const kParities[3] = {"Žádná (NO)", "Lichá (ODD)", "Sudá (EVEN)"};

void PutFloat(unsigned char* p, float f) { std::memcpy(p, &f, 4); }
float GetFloat(const unsigned char* p)
{
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

}  // namespace

CThermometerConfigDialog::CThermometerConfigDialog(void* hParent, void* hInstance)
    : CUnitConfigForm(hParent, hInstance), m_hPicture(nullptr)
{}

CThermometerConfigDialog::~CThermometerConfigDialog()
{
    if (m_hPicture) DeleteObject(m_hPicture);
}

int CThermometerConfigDialog::OnInitDialog()
{
    static const unsigned int kIds[] = {32790,     32791,      32792,      32793, 32794,    32795,   32796,
                                        IDC_WRITE, IDC_SERIES, IDC_SILENT, 32797, IDCANCEL, IDC_NOTE};
    SetTexts(kIds, sizeof kIds / sizeof kIds[0]);
    CheckDlgButton(IDC_SERIES, m_bSeries);
    HWND hDlg = static_cast<HWND>(m_hWnd);
    for (int i = 0; i < 6; ++i)
    {
        const LRESULT n = SendDlgItemMessageA(hDlg, IDC_SPEED, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kSpeeds[i]));
        SendDlgItemMessageA(hDlg, IDC_SPEED, CB_SETITEMDATA, n, kSpeedCodes[i]);
    }
    for (int i = 0; i < 3; ++i)
    {
        const LRESULT n =
            SendDlgItemMessageA(hDlg, IDC_PARITY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kParities[i]));
        SendDlgItemMessageA(hDlg, IDC_PARITY, CB_SETITEMDATA, n, i);
    }
    for (int i = 0; i < 4; ++i) EnableDialogItem(IDC_POLY + i, m_nOption != 0);
    Fill();
    if (m_hPicture) DeleteObject(m_hPicture);
    m_hPicture = static_cast<HBITMAP>(
        LoadImageA(static_cast<HINSTANCE>(m_hInstanceDLL), MAKEINTRESOURCEA(IDB_UNIT_PICTURE), IMAGE_BITMAP, 0, 0, 0));
    SendDlgItemMessageA(hDlg, IDC_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hPicture));
    UpdateWrite();
    return 1;
}

void CThermometerConfigDialog::FromDescription()
{
    const unsigned char* x = m_pTarget->ReadDefaultConfig(1);
    if (x == nullptr) return;               // no description: range and polynomial as the unit reported them
    std::memcpy(m_aBlock + 30, x + 4, 16);  // X0 to X3 at EEPROM 132
    std::memcpy(m_aBlock + 10, x + 20, 4);  // range minimum at 148
    std::memcpy(m_aBlock + 18, x + 24, 4);  // range maximum at 152
}

void CThermometerConfigDialog::FactoryDefaults()
{
    FactoryLine(m_pTarget->ReadDefaultConfig(2), m_aBlock);
    FromDescription();
    PutFloat(m_aBlock + 14, 0.0f);
    PutFloat(m_aBlock + 22, 100.0f);
    m_aBlock[26] = 1024 & 0xFF, m_aBlock[27] = 1024 >> 8;
    m_aBlock[28] = 1024 & 0xFF, m_aBlock[29] = 1024 >> 8;
}

void CThermometerConfigDialog::Fill()
{
    const unsigned char* pUnit = m_pTarget->ReadUserConfig();
    if (pUnit == nullptr) return;  // an unreadable block opens an empty form
    std::memcpy(m_aBlock, pUnit, HELDA_CONFIG_SIZE);
    if (m_aTemplate[CONFIG_ADDRESS] != 0)
    {
        std::memcpy(m_aBlock, m_aTemplate, 4);
        std::memcpy(m_aBlock + 14, m_aTemplate + 14, 4);
        std::memcpy(m_aBlock + 22, m_aTemplate + 22, 8);
    }
    if (!IsSpeedCode(m_aBlock[CONFIG_SPEED]))
    {
        // Without factory settings (RS-485) the fields stay empty.
        if (m_pTarget->ReadDefaultConfig(2) == nullptr) return;
        FactoryDefaults();
    }
    else
        FromDescription();
    Show();
}

void CThermometerConfigDialog::Show()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    for (int i = 0; i < 6; ++i)
        if (kSpeedCodes[i] == m_aBlock[CONFIG_SPEED]) SendDlgItemMessageA(hDlg, IDC_SPEED, CB_SETCURSEL, i, 0);
    if (m_aBlock[CONFIG_PARITY] <= 2) SendDlgItemMessageA(hDlg, IDC_PARITY, CB_SETCURSEL, m_aBlock[CONFIG_PARITY], 0);
    SetDlgItemInt(IDC_ADDRESS, m_aBlock[CONFIG_ADDRESS], 0);
    const int bSilent = m_aBlock[CONFIG_DELAY] == CONFIG_SILENT_DELAY;
    SetDlgItemInt(IDC_DELAY, bSilent ? 10 : m_aBlock[CONFIG_DELAY], 0);
    EnableDialogItem(IDC_DELAY, !bSilent);
    CheckDlgButton(IDC_SILENT, bSilent);
    char sz[40];
    std::snprintf(sz, sizeof sz, "%2.2f", static_cast<double>(GetFloat(m_aBlock + 14)));
    SetDlgItemTextA(IDC_LOWER, sz);
    std::snprintf(sz, sizeof sz, "%2.2f", static_cast<double>(GetFloat(m_aBlock + 22)));
    SetDlgItemTextA(IDC_UPPER, sz);
    SetDlgItemInt(IDC_FILTER1, m_aBlock[26] | m_aBlock[27] << 8, 0);
    SetDlgItemInt(IDC_FILTER2, m_aBlock[28] | m_aBlock[29] << 8, 0);
    for (int i = 0; i < 4; ++i)
    {
        std::snprintf(sz, sizeof sz, "%e", static_cast<double>(GetFloat(m_aBlock + 30 + 4 * i)));
        SetDlgItemTextA(IDC_POLY + i, sz);
    }
}

void CThermometerConfigDialog::UpdateWrite()
{
    int bAll = GetDialogItemTextLength(IDC_ADDRESS) > 0 &&
               (GetDialogItemTextLength(IDC_DELAY) > 0 || IsDlgButtonChecked(IDC_SILENT));
    for (unsigned int id = IDC_LOWER; id <= IDC_POLY + 3; ++id) bAll = bAll && GetDialogItemTextLength(id) > 0;
    EnableDialogItem(IDC_WRITE, bAll);
}

int CThermometerConfigDialog::Refuse(unsigned int nMessage, unsigned int nField)
{
    ::MessageBoxA(static_cast<HWND>(m_hWnd), Message(nMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
    HWND hField = static_cast<HWND>(GetDlgItem(nField));
    ::SetFocus(hField);
    ::SendMessageA(hField, EM_SETSEL, 0, -1);
    return 0;
}

int CThermometerConfigDialog::ValidateAndWrite()
{
    char sz[64];
    unsigned long n = 0;
    GetDlgItemTextA(IDC_ADDRESS, sz, sizeof sz);
    if (!ParseBoundedUnsigned(sz, SERIES_MAX_ADDRESS, &n) || n < 1) return Refuse(21, IDC_ADDRESS);
    m_aBlock[CONFIG_ADDRESS] = static_cast<unsigned char>(n);
    if (IsDlgButtonChecked(IDC_SILENT))
        m_aBlock[CONFIG_DELAY] = CONFIG_SILENT_DELAY;
    else
    {
        GetDlgItemTextA(IDC_DELAY, sz, sizeof sz);
        if (!ParseBoundedUnsigned(sz, 254, &n)) return Refuse(22, IDC_DELAY);
        m_aBlock[CONFIG_DELAY] = static_cast<unsigned char>(n);
    }
    struct Limit
    {
        unsigned int id, message, at;
    };
    static const Limit kLimits[2] = {{IDC_LOWER, 23, 14}, {IDC_UPPER, 24, 22}};
    for (const Limit& l : kLimits)
    {
        float f = 0;
        GetDlgItemTextA(l.id, sz, sizeof sz);
        if (!ParseStrictFloat(sz, &f)) return Refuse(l.message, l.id);
        PutFloat(m_aBlock + l.at, f);
    }
    static const Limit kFilters[2] = {{IDC_FILTER1, 25, 26}, {IDC_FILTER2, 26, 28}};
    for (const Limit& l : kFilters)
    {
        GetDlgItemTextA(l.id, sz, sizeof sz);
        if (!ParseBoundedUnsigned(sz, 65535, &n)) return Refuse(l.message, l.id);
        m_aBlock[l.at] = static_cast<unsigned char>(n);
        m_aBlock[l.at + 1] = static_cast<unsigned char>(n >> 8);
    }
    return WriteBlock(HELDA_CONFIG_WRITE, 27, 28, 29, kCaption);
}

int CThermometerConfigDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    switch (id)
    {
        case IDCANCEL: EndDialog(-1); return 1;
        case IDC_SILENT: EnableDialogItem(IDC_DELAY, !IsDlgButtonChecked(IDC_SILENT)); break;
        case IDC_WRITE:
            if (ValidateAndWrite())
            {
                m_bSeries = IsDlgButtonChecked(IDC_SERIES);
                std::memcpy(m_aTemplate, m_aBlock, HELDA_CONFIG_SIZE);
                EndDialog(1);
            }
            return 1;
        default:
            if (id < IDC_ADDRESS || id > IDC_POLY + 3) return 0;
    }
    UpdateWrite();
    return 1;
}

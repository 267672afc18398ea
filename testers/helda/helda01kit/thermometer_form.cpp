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

void PutFloat(unsigned char* p, float f) { std::memcpy(p, &f, 4); }
float GetFloat(const unsigned char* p)
{
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

}  // namespace

CThermometerConfigDialog::CThermometerConfigDialog(void* hParent, void* hInstance) : CUnitConfigForm(hParent, hInstance)
{}

int CThermometerConfigDialog::OnInitDialog()
{
    static const unsigned int kIds[] = {32790,     32791,      32792,      32793, 32794,    32795,   32796,
                                        IDC_WRITE, IDC_SERIES, IDC_SILENT, 32797, IDCANCEL, IDC_NOTE};
    SetTexts(kIds, sizeof kIds / sizeof kIds[0]);
    CheckDlgButton(IDC_SERIES, m_bSeries);
    AddLineChoices();
    for (int i = 0; i < 4; ++i) EnableDialogItem(IDC_POLY + i, m_nOption != 0);
    Fill();
    ShowPicture(IDC_PICTURE);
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
    ShowLine(IDC_SILENT);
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
    int bAll = LineFilled(IDC_SILENT);
    for (unsigned int id = IDC_LOWER; id <= IDC_POLY + 3; ++id) bAll = bAll && GetDialogItemTextLength(id) > 0;
    EnableDialogItem(IDC_WRITE, bAll);
}

int CThermometerConfigDialog::ValidateAndWrite()
{
    if (!ReadAddressAndDelay(IDC_SILENT, kCaption, &m_aBlock[CONFIG_ADDRESS], &m_aBlock[CONFIG_DELAY])) return 0;
    char sz[64];
    unsigned long n = 0;
    struct Limit
    {
        unsigned int id, message, at;
    };
    static const Limit kLimits[2] = {{IDC_LOWER, 23, 14}, {IDC_UPPER, 24, 22}};
    for (const Limit& l : kLimits)
    {
        float f = 0;
        GetDlgItemTextA(l.id, sz, sizeof sz);
        if (!ParseStrictFloat(sz, &f)) return Refuse(l.message, l.id, kCaption);
        PutFloat(m_aBlock + l.at, f);
    }
    static const Limit kFilters[2] = {{IDC_FILTER1, 25, 26}, {IDC_FILTER2, 26, 28}};
    for (const Limit& l : kFilters)
    {
        GetDlgItemTextA(l.id, sz, sizeof sz);
        if (!ParseBoundedUnsigned(sz, 65535, &n)) return Refuse(l.message, l.id, kCaption);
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
            if (ValidateAndWrite()) Accept(IDC_SERIES, HELDA_CONFIG_SIZE);
            return 1;
        default:
            if (id < IDC_ADDRESS || id > IDC_POLY + 3) return 0;
    }
    UpdateWrite();
    return 1;
}

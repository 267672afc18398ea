// The configuration dialogs of Queld12ABKit (setup, offline, current
// configuration) on the skeletons of testers/queld/common: see
// bar_dialogs.h.
#include <windows.h>

#include "testers/queld/queld12abkit/bar_dialogs.h"
#include "testers/queld/queld12abkit/bar_records.h"
#include "testers/queld/queld12abkit/queld12abkit.h"
#include "testers/queld/queld12abkit/resource.h"
#include "testers/queld/queldrig/queldrig.h"

namespace {

// The bargraph's records behind the watchdog record, as the setup writes
// them: the bar configuration, then up to four bar patterns.
const queldconfig::FixedRecord kFixed[] = {{'^', 'W', 1}, {'^', 'V', queldbar::kBars}};

const _QUELD_CONFIG_FAMILY kFamily = {
    Q12_MSG_WRITE_ERROR,
    Q12_MSG_BAD_ADDRESS,
    Q12_MSG_BAD_DELAY,
    Q12_MSG_BAD_WATCHDOG,
    Q12_MSG_BAD_FURTHER,
    Q12_MSG_BAD_AFTER,
    Q12_MSG_OPEN_ERROR,
    Q12_MSG_READ_ERROR,
    Q12_MSG_CREATE_ERROR,
    Q12_MSG_SAVED,
    0,
    kFixed,
    2,
};

const unsigned int kSetupTexts[] = {
    IDCANCEL,
    IDC_Q12_SET,
    IDC_Q12_MODULE_LABEL,
    IDC_Q12_VERSION_LABEL,
    IDC_Q12_SPEED_LABEL,
    IDC_Q12_PARITY_LABEL,
    IDC_Q12_ADDRESS_LABEL,
    IDC_Q12_DELAY_LABEL,
    IDC_Q12_CRC_LABEL,
    IDC_Q12_HEIGHT_LABEL,
    IDC_Q12_BAR0_LABEL,
    IDC_Q12_BAR1_LABEL,
    IDC_Q12_BAR2_LABEL,
    IDC_Q12_BAR3_LABEL,
    IDC_Q12_FURTHER_LABEL,
    IDC_Q12_AFTER_LABEL,
    IDC_Q12_NO_ANSWER,
    IDC_Q12_CHECKSUM,
    IDC_Q12_WATCHDOG_BOX,
    IDC_Q12_INVERT1,
    IDC_Q12_INVERT2,
    IDC_Q12_INVERT3,
    IDC_Q12_INIT0,
    IDC_Q12_INIT1,
    IDC_Q12_INIT2,
    IDC_Q12_INIT3,
};
const _QUELD_CONFIG_IDS kSetupIds = {
    IDD_Q12_SETUP,
    IDC_Q12_SPEEDS,
    IDC_Q12_PARITY,
    IDC_Q12_ADDRESS,
    IDC_Q12_DELAY,
    IDC_Q12_NO_ANSWER,
    IDC_Q12_WATCHDOG_BOX,
    IDC_Q12_WATCHDOG,
    IDC_Q12_CHECKSUM,
    IDC_Q12_FURTHER,
    IDC_Q12_FURTHER_EDIT,
    IDC_Q12_AFTER,
    IDC_Q12_AFTER_EDIT,
    IDC_Q12_SET,
    0,
    IDC_Q12_MODULE,
    IDC_Q12_VERSION,
    kSetupTexts,
    static_cast<int>(sizeof kSetupTexts / sizeof kSetupTexts[0]),
};
const _Q12_BAR_IDS kSetupBars = {IDC_Q12_H24,
                                 IDC_Q12_H32,
                                 {IDC_Q12_INVERT1, IDC_Q12_INVERT2, IDC_Q12_INVERT3},
                                 {IDC_Q12_INIT0, IDC_Q12_INIT1, IDC_Q12_INIT2, IDC_Q12_INIT3}};

const unsigned int kOfflineTexts[] = {
    IDCANCEL,
    IDC_Q12O_SPEED_LABEL,
    IDC_Q12O_PARITY_LABEL,
    IDC_Q12O_ADDRESS_LABEL,
    IDC_Q12O_DELAY_LABEL,
    IDC_Q12O_CRC_LABEL,
    IDC_Q12O_HEIGHT_LABEL,
    IDC_Q12O_BAR0_LABEL,
    IDC_Q12O_BAR1_LABEL,
    IDC_Q12O_BAR2_LABEL,
    IDC_Q12O_BAR3_LABEL,
    IDC_Q12O_FURTHER_LABEL,
    IDC_Q12O_AFTER_LABEL,
    IDC_Q12O_CHECKSUM,
    IDC_Q12O_NO_ANSWER,
    IDC_Q12O_WATCHDOG_BOX,
    IDC_Q12O_INVERT1,
    IDC_Q12O_INVERT2,
    IDC_Q12O_INVERT3,
    IDC_Q12O_INIT0,
    IDC_Q12O_INIT1,
    IDC_Q12O_INIT2,
    IDC_Q12O_INIT3,
    IDC_Q12O_LOAD,
    IDC_Q12O_SAVE,
};
const _QUELD_CONFIG_IDS kOfflineIds = {
    IDD_Q12_OFFLINE,
    IDC_Q12O_SPEEDS,
    IDC_Q12O_PARITY,
    IDC_Q12O_ADDRESS,
    IDC_Q12O_DELAY,
    IDC_Q12O_NO_ANSWER,
    IDC_Q12O_WATCHDOG_BOX,
    IDC_Q12O_WATCHDOG,
    IDC_Q12O_CHECKSUM,
    IDC_Q12O_FURTHER,
    IDC_Q12O_FURTHER_EDIT,
    IDC_Q12O_AFTER,
    IDC_Q12O_AFTER_EDIT,
    IDC_Q12O_SAVE,
    IDC_Q12O_LOAD,
    0,
    0,
    kOfflineTexts,
    static_cast<int>(sizeof kOfflineTexts / sizeof kOfflineTexts[0]),
};
const _Q12_BAR_IDS kOfflineBars = {IDC_Q12O_H24,
                                   IDC_Q12O_H32,
                                   {IDC_Q12O_INVERT1, IDC_Q12O_INVERT2, IDC_Q12O_INVERT3},
                                   {IDC_Q12O_INIT0, IDC_Q12O_INIT1, IDC_Q12O_INIT2, IDC_Q12O_INIT3}};

int BarHeight(CDisplayEEPROM& model) { return queldbar::SegmentsOfHeight(model.GetBargrafHeight()); }

const _QUELD_SHOW_DIALOG kShow = {
    IDD_Q12_SHOW,
    {IDC_Q12S_LABEL_FIRST, IDC_Q12S_LABEL_FIRST + 1, IDC_Q12S_LABEL_FIRST + 2, IDC_Q12S_LABEL_FIRST + 3,
     IDC_Q12S_LABEL_FIRST + 4, IDC_Q12S_LABEL_FIRST + 5, IDC_Q12S_LABEL_FIRST + 6},
    {IDC_Q12S_VALUE_FIRST, IDC_Q12S_VALUE_FIRST + 1, IDC_Q12S_VALUE_FIRST + 2, IDC_Q12S_VALUE_FIRST + 3,
     IDC_Q12S_VALUE_FIRST + 4, IDC_Q12S_VALUE_FIRST + 5, IDC_Q12S_VALUE_FIRST + 6},
    1,
    {"neodpovídat", 0},
    {"použito", 0},
    {"nepoužito", 0},
    BarHeight,
};

}  // namespace

CBarConfigDialog::CBarConfigDialog(const _QUELD_CONFIG_IDS& ids, const _Q12_BAR_IDS& bars, int bOnline, void* hParent,
                                   void* hModule, CQueldRig* pTest)
    : CQueldConfigDialog(ids, kFamily, bOnline, hParent, hModule, pTest), m_Bars(bars), m_aPattern{0, 0, 0, 0}
{}

CBarConfigDialog::~CBarConfigDialog() = default;

void CBarConfigDialog::ShowOwn()
{
    const int tall = m_Model.GetBargrafHeight() != 3;
    CheckDlgButton(m_Bars.nH24, tall ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(m_Bars.nH32, tall ? BST_CHECKED : BST_UNCHECKED);
    const int flags = m_Model.GetBargrafConfig();
    for (int i = 0; i < 3; ++i) CheckDlgButton(m_Bars.aInvert[i], (flags >> i) & 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CBarConfigDialog::TakeOwn()
{
    for (int i = 0; i < queldbar::kBars; ++i) m_aPattern[i] = static_cast<unsigned long>(m_Model.GetBargrafMap(i));
}

unsigned char CBarConfigDialog::OwnCount() { return IsDlgButtonChecked(m_Bars.nH32) == BST_CHECKED ? 32 : 24; }

unsigned char CBarConfigDialog::CountAfter(CDisplayEEPROM& model)
{
    return static_cast<unsigned char>(queldbar::SegmentsOfHeight(model.GetBargrafHeight()));
}

std::vector<std::string> CBarConfigDialog::OwnRecords(unsigned address, bool bChecksum)
{
    const int segments = OwnCount();
    unsigned flags = segments == 32 ? queldbar::kTallBars : 0;
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(m_Bars.aInvert[i]) == BST_CHECKED) flags |= 1u << i;
    std::vector<std::string> out{queldbar::ConfigRecord(address, flags, bChecksum)};
    for (int bar = queldbar::kBars - 1; bar >= 0; --bar)
    {
        if (!m_aPattern[bar]) continue;
        // A pattern of a 32-segment bar keeps its low 24 segments.
        m_aPattern[bar] = queldbar::CutPattern(m_aPattern[bar], segments);
        out.push_back(queldbar::PatternRecord(address, bar, m_aPattern[bar], segments, bChecksum));
    }
    return out;
}

bool CBarConfigDialog::EditCommands(std::string* pText, unsigned address, unsigned char nCount, bool bChecksum)
{
    return QueldBarEditCommands(*this, m_hModule, m_pTest, pText, address, nCount, bChecksum);
}

int CBarConfigDialog::OnOwnCommand(unsigned int nId)
{
    for (int i = 0; i < queldbar::kBars; ++i)
        if (nId == m_Bars.aInit[i])
        {
            EditInitState(i);
            return 1;
        }
    return 0;
}

void CBarConfigDialog::EditInitState(int nBar)
{
    CManualInitDialog dialog(m_hWnd, m_pTest->GetInstanceDLL());
    dialog.SetParams(m_pTest, FieldAddress(), nBar, m_aPattern[nBar],
                     IsDlgButtonChecked(m_Bars.nH24) == BST_CHECKED ? 3 : 4);
    if (dialog.Show(-1) == 1) m_aPattern[nBar] = dialog.GetState();
}

CSetupDisplayDialog::CSetupDisplayDialog(void* hParent, void* hModule, CQueldRig* pTest)
    : CBarConfigDialog(kSetupIds, kSetupBars, 1, hParent, hModule, pTest)
{}

COfflineDisplayDialog::COfflineDisplayDialog(void* hParent, void* hModule, CQueldRig* pTest)
    : CBarConfigDialog(kOfflineIds, kOfflineBars, 0, hParent, hModule, pTest)
{}

CShowConfigureDialog::CShowConfigureDialog(void* hParent, void* hModule, CQueldRig* pTest)
    : CQueldShowDialog(kShow, hParent, hModule, pTest)
{}

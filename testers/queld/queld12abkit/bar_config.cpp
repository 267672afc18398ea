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

// The rows of the setup (controls IDC_Q12_*) and the offline dialog
// (IDC_Q12O_*), which have the same fields under their own prefix P: the
// skeleton's row with the buttons, module and version fields and texts each
// gives, and the bar fields.
#define Q12_CONFIG_IDS(P, TEMPLATE, SET, LOAD, MODULE, VERSION, TEXTS)                                                 \
    {                                                                                                                  \
        TEMPLATE, IDC_##P##_SPEEDS, IDC_##P##_PARITY, IDC_##P##_ADDRESS, IDC_##P##_DELAY, IDC_##P##_NO_ANSWER,         \
            IDC_##P##_WATCHDOG_BOX, IDC_##P##_WATCHDOG, IDC_##P##_CHECKSUM, IDC_##P##_FURTHER, IDC_##P##_FURTHER_EDIT, \
            IDC_##P##_AFTER, IDC_##P##_AFTER_EDIT, SET, LOAD, MODULE, VERSION, TEXTS,                                  \
            static_cast<int>(sizeof TEXTS / sizeof TEXTS[0])                                                           \
    }
#define Q12_BAR_IDS(P)                                                                           \
    {                                                                                            \
        IDC_##P##_H24, IDC_##P##_H32, {IDC_##P##_INVERT1, IDC_##P##_INVERT2, IDC_##P##_INVERT3}, \
        {                                                                                        \
            IDC_##P##_INIT0, IDC_##P##_INIT1, IDC_##P##_INIT2, IDC_##P##_INIT3                   \
        }                                                                                        \
    }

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
const _QUELD_CONFIG_IDS kSetupIds =
    Q12_CONFIG_IDS(Q12, IDD_Q12_SETUP, IDC_Q12_SET, 0, IDC_Q12_MODULE, IDC_Q12_VERSION, kSetupTexts);
const _Q12_BAR_IDS kSetupBars = Q12_BAR_IDS(Q12);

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
const _QUELD_CONFIG_IDS kOfflineIds =
    Q12_CONFIG_IDS(Q12O, IDD_Q12_OFFLINE, IDC_Q12O_SAVE, IDC_Q12O_LOAD, 0, 0, kOfflineTexts);
const _Q12_BAR_IDS kOfflineBars = Q12_BAR_IDS(Q12O);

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

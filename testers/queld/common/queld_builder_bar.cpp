// The bargraph kit's command list: its table and the bars' configuration
// dialog (see queld_builder.h).
#include <windows.h>

#include "testers/queld/common/queld_builder.h"
#include "testers/queld/common/queld_builder_text.h"
#include "testers/queld/common/queld_config_text.h"

namespace {

#define COUNT(a) static_cast<int>(sizeof a / sizeof a[0])

enum
{
    IDD_BAR_COMMANDS = 2014,
    IDD_BAR_PARAMS = 2015,
    IDD_BAR_WATCHDOG = 2016,
    IDD_BAR_PAUSE = 2017,
    IDD_BAR_TEXT = 2018,
    IDD_BAR_SETTING = 2019,
    IDC_BAR_LEVEL = 32856,
    IDC_BAR_PATTERN = 32857,
    IDC_BAR_SETTING = 32858,
    IDC_SETTING_24 = 32895,
    IDC_SETTING_32 = 32896,
    IDC_SETTING_INVERT1 = 32987,
    IDC_SETTING_INVERT2 = 32988,
    IDC_SETTING_INVERT3 = 32989,
    IDC_SETTING_SET = 32990,
    MSG_BAD_ADDRESS = 41,
    MSG_BAD_DELAY = 42,
    MSG_BAD_WATCHDOG = 43,
    MSG_BAD_PAUSE = 44,
};

const unsigned int kBuilderTexts[] = {IDCANCEL, 32851, 32852, 32853, 32854, 32855, 32856,
                                      32857,    32858, 32859, 32862, 32863, 32864};
const unsigned int kParamTexts[] = {IDCANCEL, 32874, 32875, 32876, 32877, 32878, 32879, 32880, 32881};
const unsigned int kWatchdogTexts[] = {IDCANCEL, 32880, 32882};
const unsigned int kPauseTexts[] = {IDCANCEL, 32886, 32887};
const unsigned int kTextTexts[] = {IDCANCEL, 32891, 32892};
const unsigned int kSettingTexts[] = {IDCANCEL, 32987, 32988, 32989, 32990, 32991, 32992, 32993, 32994, 32995};
const BuilderTemplate kSetting = {IDD_BAR_SETTING, kSettingTexts, COUNT(kSettingTexts)};

const CommandButton kButtons[] = {
    {32851, kAddParameters, 1},
    {32852, kAddWatchdog, 2},
    {32853, kAddPause, 3},
    {32854, kAddRestart, 4},
    {32855, kAddRestartWatchdog, 5},
    {IDC_BAR_LEVEL, kAddOwn, queldbuilder::kKindBarLevel},
    {IDC_BAR_PATTERN, kAddOwn, queldbuilder::kKindBarPattern},
    {IDC_BAR_SETTING, kAddOwn, queldbuilder::kKindBarSetting},
    {32859, kAddFreeText, 9},
};

const BuilderControls kBarControls = {
    32870, 32871, 32872, 32873, 32874, 32875, 32876,  // parameters
    32880, 32881, 32882,                              // watchdog: its box, the time, Set
    32885, 32886,                                     // pause
    32890, 32891,                                     // text to send
};

// The bars' configuration: "^" AA "W" f; it opens with its own start state
// (24 segments, bar 1 inverted), not with the list's.
class CSettingDialog : public CBuilderDialog
{
public:
    CSettingDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
        : CBuilderDialog(table, kSetting, hParent, hModule)
    {}

    int GetHeight() const { return m_nSegments; }

    int OnInitDialog() override
    {
        CBuilderDialog::OnInitDialog();
        CheckDlgButton(IDC_SETTING_24, BST_CHECKED);
        CheckDlgButton(IDC_SETTING_INVERT1, BST_CHECKED);
        return 1;
    }

    int OnCommand(unsigned int wParam, long) override { return SetOrCancel(wParam, IDC_SETTING_SET); }

private:
    bool Build() override
    {
        const bool tall = IsDlgButtonChecked(IDC_SETTING_32) == BST_CHECKED;
        const unsigned f = (IsDlgButtonChecked(IDC_SETTING_INVERT1) == BST_CHECKED ? 1u : 0u) |
                           (IsDlgButtonChecked(IDC_SETTING_INVERT2) == BST_CHECKED ? 2u : 0u) |
                           (IsDlgButtonChecked(IDC_SETTING_INVERT3) == BST_CHECKED ? 4u : 0u) | (tall ? 8u : 0u);
        m_nSegments = tall ? queldbuilder::kSegments32 : queldbuilder::kSegments24;
        m_sCommand = queldbuilder::SettingCommand(m_nAddress, m_bChecksum, f);
        return true;
    }

    int m_nSegments = queldbuilder::kSegments24;
};

std::string OwnCommand(CCommandDialog& builder, unsigned int nId, unsigned address, bool bChecksum)
{
    if (nId == IDC_BAR_LEVEL) return QueldBarLevelLine(builder, address, bChecksum, builder.GetCount());
    if (nId == IDC_BAR_PATTERN) return QueldBarPatternLine(builder, address, bChecksum, builder.GetCount());
    if (nId != IDC_BAR_SETTING) return std::string();
    CSettingDialog dlg(builder.GetTable(), builder.GetSafeHandle(), builder.GetModule());
    dlg.SetParams(static_cast<unsigned char>(address), bChecksum, builder.GetTester());
    if (dlg.Show(-1) != IDOK) return std::string();
    // The lines after it are built for the segments it sets.
    builder.SetCount(dlg.GetHeight());
    return dlg.GetCommand();
}

}  // namespace

const CommandBuilderTable g_QueldBarBuilder = {
    {IDD_BAR_COMMANDS, kBuilderTexts, COUNT(kBuilderTexts)},
    queldbuilder::BargraphKinds,
    32850,  // list
    32860,  // up
    32861,  // down
    32862,  // delete
    32863,  // OK
    kButtons,
    COUNT(kButtons),
    {IDD_BAR_PARAMS, kParamTexts, COUNT(kParamTexts)},
    {IDD_BAR_WATCHDOG, kWatchdogTexts, COUNT(kWatchdogTexts)},
    {IDD_BAR_PAUSE, kPauseTexts, COUNT(kPauseTexts)},
    {IDD_BAR_TEXT, kTextTexts, COUNT(kTextTexts)},
    "QUELD-12A/B",
    {MSG_BAD_ADDRESS, nullptr},
    {MSG_BAD_DELAY, nullptr},
    {MSG_BAD_WATCHDOG, nullptr},
    {MSG_BAD_PAUSE, nullptr},
    OwnCommand,
    &kBarControls,
    queldconfig::TypedTextAllowed,
    {0, QUELD_BAD_TYPED_TEXT},
};

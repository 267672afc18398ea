// VORK-01's command builder: its templates, its buttons, its own value
// sending dialog and the refusals of its small dialogs (fixed Czech texts,
// not looked up).
#include <windows.h>

#include <cstdlib>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/setup/vork_builder_table.h"
#include "testers/vork/vork01kit/resource.h"
#include "testers/vork/vork01kit/vork01_dialogs.h"
#include "testers/vork/vork01kit/vork01_text.h"

namespace {

#define COUNT(a) static_cast<int>(sizeof a / sizeof a[0])

const unsigned int kBuilderTexts[] = {32833, 32821, 32822, 32823, 32824, 32825, 32826, 32832, 32831, 32830, 2};
const unsigned int kParamTexts[] = {32847, 32848, 32849, 32450, 32844, 32451, 32845, 32846, 2};
const unsigned int kValueTexts[] = {32945, 32946, 32947, 32948, 1, 2};

const unsigned int IDC_BUILDER_VALUE = 32826;

const CommandButton kButtons[] = {
    VORK_BUILDER_BUTTONS,
    {IDC_BUILDER_VALUE, kAddOwn, 15},
    {32832, kAddFreeText, 0},
};

const BuilderTemplate kValueDialog = {IDD_VORK01_VALUE, kValueTexts, COUNT(kValueTexts)};

// An input's value sent to a display unit.
class CSendValueDialog : public CBuilderDialog
{
public:
    CSendValueDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
        : CBuilderDialog(table, kValueDialog, hParent, hModule)
    {}

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
};

enum
{
    IDC_VALUE_CHANNEL = 32940,
    IDC_VALUE_SIGNED = 32941,
    IDC_VALUE_THREE = 32942,
    IDC_VALUE_FOUR = 32943,
    IDC_VALUE_DISPLAY = 32944,
};
const char* const kChannels[] = {"A0", "A1", "A2", "A3"};
const long kMaxDisplay = 254;
const BuilderMessage kNoDisplay = {
    0, "Není zadána adresa displeje, ne který se odesílá hodnota!\t\n\nZápis příkazu nemůže pokračovat.\t"};
const BuilderMessage kBadDisplay = {
    0, "Adresa cílového displeje se očekává v rozmezí 0 až 254!\t\n\nZápis příkazu nemůže pokračovat.\t"};

int CSendValueDialog::OnInitDialog()
{
    CBuilderDialog::OnInitDialog();
    FillList(IDC_VALUE_CHANNEL, kChannels, COUNT(kChannels), 0);
    CheckRadioButton(Handle(), IDC_VALUE_THREE, IDC_VALUE_FOUR, IDC_VALUE_FOUR);
    return 1;
}

int CSendValueDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDOK:
        {
            const std::string display = FieldText(IDC_VALUE_DISPLAY);
            if (display.empty())
            {
                Refuse(kNoDisplay, IDC_VALUE_DISPLAY);
                break;
            }
            const long d = strtol(display.c_str(), nullptr, 10);
            if (d < 0 || d > kMaxDisplay)
            {
                Refuse(kBadDisplay, IDC_VALUE_DISPLAY);
                break;
            }
            const LRESULT channel = SendDlgItemMessageA(Handle(), IDC_VALUE_CHANNEL, CB_GETCURSEL, 0, 0);
            m_sCommand = vork01::ValueSendingCommand(m_nAddress, m_bChecksum, static_cast<unsigned>(d),
                                                     channel == CB_ERR ? 0 : static_cast<int>(channel),
                                                     IsDlgButtonChecked(IDC_VALUE_SIGNED) == BST_CHECKED,
                                                     IsDlgButtonChecked(IDC_VALUE_THREE) == BST_CHECKED);
            EndDialog(IDOK);
            break;
        }
        case IDCANCEL: EndDialog(IDCANCEL); break;
        default: return 0;
    }
    return 1;
}

std::string OwnCommand(CCommandDialog& builder, unsigned int nId, unsigned address, bool bChecksum)
{
    if (nId != IDC_BUILDER_VALUE) return std::string();
    CSendValueDialog dlg(builder.GetTable(), builder.GetSafeHandle(), builder.GetModule());
    dlg.SetParams(static_cast<unsigned char>(address), bChecksum, builder.GetTester());
    return dlg.Show(-1) == IDOK ? dlg.GetCommand() : std::string();
}

const char kBadWatchdog[] =
    "Čas Watch-Dogu:\n\n\točekává se číslo od 1 do 65535\t\t\n\nZápis příkazu s nastavením Watch-Dogu nemůže "
    "pokračovat!";
const char kBadPause[] =
    "Prodleva činnosti - pauza:\n\n\točekává se číslo od 1 do 255\t\t\n\nZápis příkazu nemůže pokračovat!";

}  // namespace

// Up 32827, down 32828, OK 32830 (never disabled by the selection), delete
// 32831; the refusals of the watchdog time and the pause are fixed texts.
const CommandBuilderTable g_Vork01CommandBuilder =
    VORK_COMMAND_BUILDER(VORK01, "VORK-01", kBuilderTexts, vork01::Vork01Builder, 32827, kButtons, kParamTexts, 0,
                         kBadWatchdog, 0, kBadPause, OwnCommand);

// VORK-02's command builder: its templates, its buttons, its own output and
// value sending dialogs, the counter modes, and the refusals of the small
// dialogs (the parameters' fixed Czech texts, the rest looked up).
#include <windows.h>

#include <cstdlib>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/setup/vork_builder_table.h"
#include "testers/vork/vork02kit/resource.h"
#include "testers/vork/vork02kit/vork02_dialogs.h"
#include "testers/vork/vork02kit/vork02_text.h"
#include "testers/vork/vork02kit/vork02kit.h"

namespace {

#define COUNT(a) static_cast<int>(sizeof a / sizeof a[0])

const unsigned int kBuilderTexts[] = {32835, 32821, 32822, 32823, 32824, 32825, 32826,
                                      32827, 32833, 32834, 32832, 32831, 2};
const unsigned int kOutputTexts[] = {32905, 32904, 2};
const unsigned int kValueTexts[] = {32924, 32925, 32926, 32927, 32923, 2};

enum
{
    IDC_BUILDER_OUTPUTS = 32826,
    IDC_BUILDER_COUNTERS = 32827,
    IDC_BUILDER_VALUE = 32834,
    IDC_OUTPUT_Y0 = 32900,
    IDC_OUTPUT_SET = 32904,
    IDC_VALUE_TARGET = 32910,
    IDC_VALUE_XOR_Y0 = 32911,
    IDC_VALUE_OR_Y0 = 32915,
    IDC_VALUE_AND_Y0 = 32919,
    IDC_VALUE_SET = 32923,
};

const CommandButton kButtons[] = {
    VORK_BUILDER_BUTTONS,
    {IDC_BUILDER_OUTPUTS, kAddOwn, builder::kKindOutputs},
    {IDC_BUILDER_COUNTERS, kAddOwn, builder::kKindCounterMode},
    {32833, kAddFreeText, 0},
    {IDC_BUILDER_VALUE, kAddOwn, vork02::kKindValueSending},
};

const BuilderTemplate kOutputDialog = {IDD_VORK02_OUTPUTS, kOutputTexts, COUNT(kOutputTexts)};
const BuilderTemplate kValueDialog = {IDD_VORK02_VALUE, kValueTexts, COUNT(kValueTexts)};
const long kMinTarget = 1, kMaxTarget = 255;

// The mask of four check boxes from nFirst (Y0 = 1 ... Y3 = 8).
unsigned Mask(CBuilderDialog& dlg, unsigned int nFirst)
{
    unsigned m = 0;
    for (unsigned i = 0; i < 4; ++i)
        if (IsDlgButtonChecked(dlg.Handle(), static_cast<int>(nFirst + i)) == BST_CHECKED) m |= 1u << i;
    return m;
}

// The relays' state.
class COutputDialog : public CBuilderDialog
{
public:
    COutputDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
        : CBuilderDialog(table, kOutputDialog, hParent, hModule)
    {}

    int OnCommand(unsigned int wParam, long) override
    {
        switch (LOWORD(wParam))
        {
            case IDC_OUTPUT_SET:
                m_sCommand = vork02::OutputCommand(m_nAddress, m_bChecksum, Mask(*this, IDC_OUTPUT_Y0));
                EndDialog(IDOK);
                break;
            case IDCANCEL: EndDialog(IDCANCEL); break;
            default: return 0;
        }
        return 1;
    }
};

// The relays' state sent to another module, through three masks.
class COutputCommandDialog : public CBuilderDialog
{
public:
    COutputCommandDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
        : CBuilderDialog(table, kValueDialog, hParent, hModule)
    {}

    int OnCommand(unsigned int wParam, long) override
    {
        switch (LOWORD(wParam))
        {
            case IDC_VALUE_SET:
            {
                const long target = strtol(FieldText(IDC_VALUE_TARGET).c_str(), nullptr, 10);
                if (target < kMinTarget || target > kMaxTarget)
                {
                    Refuse({VORK02_MSG_BAD_TARGET, nullptr}, IDC_VALUE_TARGET);
                    break;
                }
                m_sCommand = vork02::ValueSendingCommand(m_nAddress, m_bChecksum, static_cast<unsigned>(target),
                                                         Mask(*this, IDC_VALUE_XOR_Y0), Mask(*this, IDC_VALUE_OR_Y0),
                                                         Mask(*this, IDC_VALUE_AND_Y0));
                EndDialog(IDOK);
                break;
            }
            case IDCANCEL: EndDialog(IDCANCEL); break;
            default: return 0;
        }
        return 1;
    }
};

template <class TDialog>
std::string Ask(CCommandDialog& builder, unsigned address, bool bChecksum)
{
    TDialog dlg(builder.GetTable(), builder.GetSafeHandle(), builder.GetModule());
    dlg.SetParams(static_cast<unsigned char>(address), bChecksum, builder.GetTester());
    return dlg.Show(-1) == IDOK ? dlg.GetCommand() : std::string();
}

std::string OwnCommand(CCommandDialog& builder, unsigned int nId, unsigned address, bool bChecksum)
{
    switch (nId)
    {
        case IDC_BUILDER_OUTPUTS: return Ask<COutputDialog>(builder, address, bChecksum);
        case IDC_BUILDER_VALUE: return Ask<COutputCommandDialog>(builder, address, bChecksum);
        case IDC_BUILDER_COUNTERS:
            return BuildWith<CCounterModeDialog>(static_cast<CVorkRig*>(builder.GetTester()), builder.GetSafeHandle(),
                                                 address, bChecksum);
        default: return std::string();
    }
}

}  // namespace

// Up 32828, down 32829, OK 32831 (never disabled by the selection), delete
// 32832.
const CommandBuilderTable g_Vork02CommandBuilder = VORK_COMMAND_BUILDER(
    VORK02, "VORK-02", kBuilderTexts, vork02::Vork02Builder, 32828, kButtons, vorkbuilder::kParamTexts,
    VORK02_MSG_BAD_WATCHDOG_COMMAND, nullptr, VORK02_MSG_BAD_PAUSE, nullptr, OwnCommand);

#include "testers/vork/vork04kit/vork04_dialogs.h"

#include <windows.h>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vork02kit/vork02_text.h"
#include "testers/vork/vork04kit/resource.h"
#include "testers/vork/vork04kit/vork04kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace {

#define COUNT(a) static_cast<int>(sizeof a / sizeof a[0])

// The counter modes: block i's edge list 32885 + 3i, its high width after
// it, its low width after that.
const VorkCounterTable kCounters = {
    IDD_VORK04_COUNTERS,
    vork04::kBlockCount,
    32885,
    32915,  // Set
    {VORK04_MSG_FALLING, VORK04_MSG_RISING},
    {vork04::kEdgeFalling, vork04::kEdgeRising},
    VORK04_MSG_WIDTH_FIRST,
    vork04::kMaxWidth,
    vork04::CounterText,
    vork04::ReadCounterText,
};

// The counter modes of a parsed script, block by block, without checksums:
// in checksum mode the check of "Set" opens the counter-mode editor, whose
// "Set" adds them.
std::string CounterText(CVORK_EEPROM& model, unsigned address, bool)
{
    vork04::Counter c[vork04::kBlockCount];
    for (int i = 0; i < vork04::kBlockCount; ++i)
    {
        const unsigned char k = static_cast<unsigned char>(vork04::BlockDigit(i));
        c[i].edge = model.GetEdge(k) ? vork04::kEdgeRising : vork04::kEdgeFalling;
        c[i].high = model.GetHigh(k);
        c[i].low = model.GetLow(k);
    }
    return vork04::CounterText(address, false, c);
}

// The offline editor's fields and their online counterparts.
const VorkTwinId kTwinIds[] = {
    {32985, 32775}, {32986, 32776}, {32989, 32779}, {32988, 32778}, {32981, 32771}, {32982, 32772},
    {32987, 32777}, {32980, 32770}, {32995, 32789}, {33996, 32790}, {32993, 32783}, {32994, 32784},
    {32991, 32781}, {32992, 32782},
};

// ---- the command builder ----

const unsigned int kBuilderTexts[] = {32835, 32821, 32822, 32823, 32824, 32825, 32827, 32833, 32832, 32831, 2};
const unsigned int kParamTexts[] = {32847, 32848, 32849, 32850, 32844, 32851, 32845, 32846, 2};
const unsigned int kWatchdogTexts[] = {32850, 32852, 2};
const unsigned int kPauseTexts[] = {32857, 32856, 2};
const unsigned int kTextTexts[] = {32867, 32866, 2};
const unsigned int IDC_BUILDER_COUNTERS = 32827;

const CommandButton kButtons[] = {
    {32821, kAddParameters, 0},
    {32822, kAddWatchdog, 0},
    {32823, kAddPause, 0},
    {32824, kAddRestart, 0},
    {32825, kAddRestartWatchdog, 0},
    {IDC_BUILDER_COUNTERS, kAddOwn, builder::kKindCounterMode},
    {32833, kAddFreeText, 0},
};

std::string OwnCommand(CCommandDialog& builder, unsigned int nId, unsigned address, bool bChecksum)
{
    if (nId != IDC_BUILDER_COUNTERS) return std::string();
    return BuildWith<CCounterModeDialog>(static_cast<CVorkRig*>(builder.GetTester()), builder.GetSafeHandle(), address,
                                         bChecksum);
}

}  // namespace

extern const CommandBuilderTable g_Vork04CommandBuilder = {
    {IDD_VORK04_COMMANDS, kBuilderTexts, COUNT(kBuilderTexts)},
    vork02::Vork02Builder,  // the same kinds of lines as VORK-02's
    32820,                  // list
    32828,                  // up
    32829,                  // down
    32832,                  // delete
    32831,                  // OK: never disabled by the selection
    kButtons,
    COUNT(kButtons),
    {IDD_VORK04_PARAMS, kParamTexts, COUNT(kParamTexts)},
    {IDD_VORK04_WATCHDOG, kWatchdogTexts, COUNT(kWatchdogTexts)},
    {IDD_VORK04_PAUSE, kPauseTexts, COUNT(kPauseTexts)},
    {IDD_VORK04_TEXT, kTextTexts, COUNT(kTextTexts)},
    "VORK-04",
    {0, "Adresa modulu VORK-04:\n\n\točekává se číslo od 0 do 255\t\t\n\nZápis příkazu s parametry nemůže pokračovat!"},
    {0,
     "Prodleva odpovědi modulu VORK-04:\n\n\točekává se číslo od 0 do 254\t\t\n\nZápis příkazu s parametry nemůže "
     "pokračovat!"},
    {VORK04_MSG_BAD_WATCHDOG_COMMAND, nullptr},
    {VORK04_MSG_BAD_PAUSE, nullptr},
    OwnCommand,
    nullptr,  // the usual controls
    nullptr,  // any free text
    {0, nullptr},
};

extern const VorkSetupTable g_Vork04Setup = {
    "VORK-04",
    VORK_TYPE_04,
    false,  // no relays
    IDD_VORK04_SETUP,
    IDD_VORK04_OFFLINE,
    IDD_VORK04_VIEW,
    &g_Vork04KitTable.sTexts,
    {VORK04_MSG_WRITE_ERROR, nullptr},
    {VORK04_MSG_TOO_LONG, nullptr},
    {VORK04_MSG_BAD_ADDRESS, nullptr},
    {VORK04_MSG_BAD_DELAY, nullptr},
    {VORK04_MSG_BAD_WATCHDOG, nullptr},
    {VORK04_MSG_BAD_COUNTERS, nullptr},
    {VORK04_MSG_BAD_INIT, nullptr},
    {VORK04_MSG_BAD_AFTER_WATCHDOG, nullptr},
    {VORK04_MSG_CREATE_ERROR, nullptr},
    {VORK04_MSG_SAVED, nullptr},
    {VORK04_MSG_OPEN_ERROR, nullptr},
    {VORK04_MSG_READ_ERROR, nullptr},
    {VORK04_MSG_USED, nullptr},
    {VORK04_MSG_UNUSED, nullptr},
    {VORK04_MSG_NO_ANSWER, nullptr},
    &g_Vork04CommandBuilder,
    32789,  // the counter modes
    32790,  // and their editor
    CounterText,
    EditFieldWith<CCounterModeDialog>,
    nullptr,         // the same editor offline
    {0, nullptr},    // an empty counter-mode field is allowed
    nullptr,         // no estimate: the composed script is measured
    kTwinIds,
    COUNT(kTwinIds),
    33997,  // load
    33998,  // save
    0,  // the view shows no input kinds
    0,
};

// ---- the counter modes ----

CCounterModeDialog::CCounterModeDialog(CVorkRig* pKit, void* hOwner)
    : CVorkCounterDialog(kCounters, g_Vork04KitTable.sTexts, "VORK-04", pKit, hOwner)
{}

CCounterModeDialog::~CCounterModeDialog() = default;

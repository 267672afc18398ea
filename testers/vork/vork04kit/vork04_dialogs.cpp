#include "testers/vork/vork04kit/vork04_dialogs.h"

#include <windows.h>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/setup/vork_builder_table.h"
#include "testers/vork/vork02kit/vork02_text.h"
#include "testers/vork/vork04kit/resource.h"
#include "testers/vork/vork04kit/vork04kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

// The counter modes of the ten blocks, Set 32915, falling first.
extern const VorkCounterTable g_Vork04Counters =
    VORK_COUNTER_TABLE(VORK04, vork04, vork04::kBlockCount, 32915, VORK04_MSG_FALLING, vork04::kEdgeFalling,
                       VORK04_MSG_RISING, vork04::kEdgeRising);

namespace {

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
const unsigned int IDC_BUILDER_COUNTERS = 32827;

const CommandButton kButtons[] = {
    VORK_BUILDER_BUTTONS,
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

// The same kinds of lines as VORK-02's; up 32828, down 32829, OK 32831
// (never disabled by the selection), delete 32832.
extern const CommandBuilderTable g_Vork04CommandBuilder =
    VORK_COMMAND_BUILDER(VORK04, "VORK-04", kBuilderTexts, vork02::Vork02Builder, 32828, kButtons,
                         vorkbuilder::kParamTexts, VORK04_MSG_BAD_WATCHDOG_COMMAND, nullptr, VORK04_MSG_BAD_PAUSE,
                         nullptr, OwnCommand);

// No relays; load 33997, save 33998.
extern const VorkSetupTable g_Vork04Setup =
    VORK_COUNTER_SETUP(VORK04, "VORK-04", VORK_TYPE_04, false, &g_Vork04KitTable.sTexts, &g_Vork04CommandBuilder,
                       CounterText, EditFieldWith<CCounterModeDialog>, kTwinIds, 33997, 33998);

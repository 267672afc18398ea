#include "testers/vork/vork02kit/vork02_dialogs.h"

#include <windows.h>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vork02kit/resource.h"
#include "testers/vork/vork02kit/vork02kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

// The counter modes of the four inputs, Set 32897, rising first.
extern const VorkCounterTable g_Vork02Counters =
    VORK_COUNTER_TABLE(VORK02, vork02, vork02::kInputCount, 32897, VORK02_MSG_RISING, 0, VORK02_MSG_FALLING, 1);

namespace {

// The counter modes of a parsed script.
// Regenerated without checksums: in checksum mode the check of "Set" opens
// the counter-mode editor, whose "Set" adds them.
std::string CounterText(CVORK_EEPROM& model, unsigned address, bool)
{
    vork02::Counter c[vork02::kInputCount];
    for (unsigned char n = 0; n < vork02::kInputCount; ++n)
    {
        c[n].edge = model.GetEdge(n) ? 1 : 0;
        c[n].high = model.GetHigh(n) ? model.GetHigh(n) : vork02::kMaxWidth;
        c[n].low = model.GetLow(n) ? model.GetLow(n) : vork02::kMaxWidth;
    }
    return vork02::CounterText(address, false, c);
}

// The offline editor's fields and their online counterparts.
const VorkTwinId kTwinIds[] = {
    {32935, 32775}, {32936, 32776}, {32939, 32779}, {32938, 32778}, {32931, 32771}, {32932, 32772},
    {32937, 32777}, {32930, 32770}, {32945, 32785}, {32946, 32786}, {32947, 32787}, {32948, 32788},
    {32949, 32789}, {32950, 32790}, {32943, 32783}, {32944, 32784}, {32941, 32781}, {32942, 32782},
};

}  // namespace

// With the start-up relays; load 32951, save 32952.
extern const VorkSetupTable g_Vork02Setup =
    VORK_COUNTER_SETUP(VORK02, "VORK-02", VORK_TYPE_02, true, &g_Vork02KitTable.sTexts, &g_Vork02CommandBuilder,
                       CounterText, EditFieldWith<CCounterModeDialog>, kTwinIds, 32951, 32952);

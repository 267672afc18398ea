#include "testers/vork/vork02kit/vork02_dialogs.h"

#include <windows.h>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vork02kit/resource.h"
#include "testers/vork/vork02kit/vork02kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace {

// The counter modes: input n's edge list 32885 + 3n, its high width after
// it, its low width after that.
const VorkCounterTable kCounters = {
    IDD_VORK02_COUNTERS,
    vork02::kInputCount,
    32885,
    32897,  // Set
    {VORK02_MSG_RISING, VORK02_MSG_FALLING},
    {0, 1},
    VORK02_MSG_WIDTH_FIRST,
    vork02::kMaxWidth,
    vork02::CounterText,
    vork02::ReadCounterText,
};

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

extern const VorkSetupTable g_Vork02Setup = {
    "VORK-02",
    VORK_TYPE_02,
    true,  // start-up relays
    IDD_VORK02_SETUP,
    IDD_VORK02_OFFLINE,
    IDD_VORK02_VIEW,
    &g_Vork02KitTable.sTexts,
    {VORK02_MSG_WRITE_ERROR, nullptr},
    {VORK02_MSG_TOO_LONG, nullptr},
    {VORK02_MSG_BAD_ADDRESS, nullptr},
    {VORK02_MSG_BAD_DELAY, nullptr},
    {VORK02_MSG_BAD_WATCHDOG, nullptr},
    {VORK02_MSG_BAD_COUNTERS, nullptr},
    {VORK02_MSG_BAD_INIT, nullptr},
    {VORK02_MSG_BAD_AFTER_WATCHDOG, nullptr},
    {VORK02_MSG_CREATE_ERROR, nullptr},
    {VORK02_MSG_SAVED, nullptr},
    {VORK02_MSG_OPEN_ERROR, nullptr},
    {VORK02_MSG_READ_ERROR, nullptr},
    {VORK02_MSG_USED, nullptr},
    {VORK02_MSG_UNUSED, nullptr},
    {VORK02_MSG_NO_ANSWER, nullptr},
    &g_Vork02CommandBuilder,
    32789,  // the counter modes
    32790,  // and their editor
    CounterText,
    EditFieldWith<CCounterModeDialog>,
    nullptr,         // the same editor offline
    {0, nullptr},    // an empty counter-mode field is allowed
    nullptr,         // no estimate: the composed script is measured
    kTwinIds,
    static_cast<int>(sizeof kTwinIds / sizeof kTwinIds[0]),
    32951,  // load
    32952,  // save
    0,  // the view shows no input kinds
    0,
};

// ---- the counter modes ----

CCounterModeDialog::CCounterModeDialog(CVorkRig* pKit, void* hOwner)
    : CVorkCounterDialog(kCounters, g_Vork02KitTable.sTexts, "VORK-02", pKit, hOwner)
{}

CCounterModeDialog::~CCounterModeDialog() = default;

#include "testers/vork/vork02kit/vork02_dialogs.h"

#include <windows.h>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vork02kit/resource.h"
#include "testers/vork/vork02kit/vork02kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace {

std::string BuildCounters(unsigned address, bool bChecksum, const vorkscript::Counter* c)
{
    return vork02::CounterText(address, bChecksum, c);
}

void ReadCounters(const std::string& text, vorkscript::Counter* c, bool* named)
{
    vork02::ReadCounterText(text, c, named);
}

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
    BuildCounters,
    ReadCounters,
};

// The counter modes of a parsed script.
std::string CounterText(CVORK_EEPROM& model, unsigned address, bool bChecksum)
{
    vork02::Counter c[vork02::kInputCount];
    for (unsigned char n = 0; n < vork02::kInputCount; ++n)
    {
        c[n].edge = model.GetEdge(n) ? 1 : 0;
        c[n].high = model.GetHigh(n) ? model.GetHigh(n) : vork02::kMaxWidth;
        c[n].low = model.GetLow(n) ? model.GetLow(n) : vork02::kMaxWidth;
    }
    return vork02::CounterText(address, bChecksum, c);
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
    VORK02_MSG_WRITE_ERROR,
    VORK02_MSG_TOO_LONG,
    VORK02_MSG_BAD_ADDRESS,
    VORK02_MSG_BAD_DELAY,
    VORK02_MSG_BAD_WATCHDOG,
    VORK02_MSG_BAD_COUNTERS,
    VORK02_MSG_BAD_INIT,
    VORK02_MSG_BAD_AFTER_WATCHDOG,
    VORK02_MSG_CREATE_ERROR,
    VORK02_MSG_SAVED,
    VORK02_MSG_OPEN_ERROR,
    VORK02_MSG_READ_ERROR,
    VORK02_MSG_USED,
    VORK02_MSG_UNUSED,
    VORK02_MSG_NO_ANSWER,
    &g_Vork02CommandBuilder,
    CounterText,
    EditCountersWith<CCounterModeDialog>,
    kTwinIds,
    static_cast<int>(sizeof kTwinIds / sizeof kTwinIds[0]),
    32951,  // load
    32952,  // save
};

CVork02Dialog::CVork02Dialog(unsigned int nTemplate, CVorkRig* pKit, void* hOwner)
    : CVorkKitDialog(nTemplate, g_Vork02KitTable.sTexts, "VORK-02", pKit, hOwner)
{}

CVork02Dialog::~CVork02Dialog() = default;

// ---- the counter modes ----

CCounterModeDialog::CCounterModeDialog(CVorkRig* pKit, void* hOwner)
    : CVorkCounterDialog(kCounters, g_Vork02KitTable.sTexts, "VORK-02", pKit, hOwner)
{}

CCounterModeDialog::~CCounterModeDialog() = default;

#include "testers/vork/vork02kit/vork02_dialogs.h"

#include <windows.h>

#include <cstdlib>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vork02kit/resource.h"
#include "testers/vork/vork02kit/vork02kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace {

// The counter modes, input n: edge list 32885 + 3n, high width after it,
// low width after that.
enum
{
    IDC_COUNTER_EDGE_FIRST = 32885,
    IDC_COUNTER_SET = 32897,
};

int CounterEdgeId(int n) { return IDC_COUNTER_EDGE_FIRST + 3 * n; }
int CounterHighId(int n) { return CounterEdgeId(n) + 1; }
int CounterLowId(int n) { return CounterEdgeId(n) + 2; }

unsigned long ReadNumber(const std::string& text) { return strtoul(text.c_str(), nullptr, 10); }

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

bool EditCounters(CVorkRig* pKit, void* hOwner, unsigned char address, bool bChecksum, const std::string& text,
                  std::string* built)
{
    CCounterModeDialog dlg(pKit, hOwner);
    dlg.SetParams(address, bChecksum, text);
    if (dlg.Show(-1) != VORK02_DIALOG_OK) return false;
    *built = dlg.GetCommand();
    return true;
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
    EditCounters,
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
    : CVork02Dialog(IDD_VORK02_COUNTERS, pKit, hOwner)
{}

CCounterModeDialog::~CCounterModeDialog() = default;

void CCounterModeDialog::SetParams(unsigned char address, int bChecksum, const std::string& text)
{
    m_nAddress = address;
    m_bChecksum = bChecksum != 0;
    m_sText = text;
}

int CCounterModeDialog::OnInitDialog()
{
    CVorkKitDialog::OnInitDialog();
    for (int n = 0; n < vork02::kInputCount; ++n)
        for (unsigned m : {VORK02_MSG_RISING, VORK02_MSG_FALLING})
            SendDlgItemMessageA(static_cast<HWND>(m_hWnd), CounterEdgeId(n), CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(m_pKit->GetMessageA(m)));
    ShowCommand();
    return 1;
}

void CCounterModeDialog::ShowCommand()
{
    vork02::Counter c[vork02::kInputCount];
    bool named[vork02::kInputCount] = {true, true, true, true};
    if (m_sText.empty())
        for (vork02::Counter& k : c) k.edge = 0;
    else
        vork02::ReadCounterText(m_sText, c, named);
    for (int n = 0; n < vork02::kInputCount; ++n)
    {
        if (!named[n]) continue;  // the template's empty state
        SendDlgItemMessageA(static_cast<HWND>(m_hWnd), CounterEdgeId(n), CB_SETCURSEL, static_cast<WPARAM>(c[n].edge),
                            0);
        SetDlgItemInt(CounterHighId(n), c[n].high, 0);
        SetDlgItemInt(CounterLowId(n), c[n].low, 0);
    }
}

bool CCounterModeDialog::CheckValues(vork02::Counter c[vork02::kInputCount])
{
    for (int n = 0; n < vork02::kInputCount; ++n)
    {
        const int ids[2] = {CounterHighId(n), CounterLowId(n)};
        unsigned* widths[2] = {&c[n].high, &c[n].low};
        for (int k = 0; k < 2; ++k)
        {
            const unsigned long w = ReadNumber(FieldText(static_cast<unsigned>(ids[k])));
            if (w < vork02::kMinWidth || w > vork02::kMaxWidth)
            {
                Warn(static_cast<unsigned>(VORK02_MSG_WIDTH_FIRST + 2 * n + k), static_cast<unsigned>(ids[k]),
                     MB_ICONEXCLAMATION);
                return false;
            }
            *widths[k] = static_cast<unsigned>(w);
        }
        // An input whose list has no entry chosen counts rising edges, the
        // module's own default.
        const LRESULT edge = SendDlgItemMessageA(static_cast<HWND>(m_hWnd), CounterEdgeId(n), CB_GETCURSEL, 0, 0);
        c[n].edge = edge == 1 ? 1 : 0;
    }
    return true;
}

int CCounterModeDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_COUNTER_SET:
        {
            vork02::Counter c[vork02::kInputCount];
            if (!CheckValues(c)) break;
            m_sCommand = vork02::CounterText(m_nAddress, m_bChecksum, c);
            EndDialog(VORK02_DIALOG_OK);
            break;
        }
        case IDCANCEL: EndDialog(VORK02_DIALOG_CANCEL); break;
        default: return 0;
    }
    return 1;
}

int CCounterModeDialog::OnClose()
{
    EndDialog(VORK02_DIALOG_CANCEL);
    return 1;
}

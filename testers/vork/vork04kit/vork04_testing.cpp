#include "testers/vork/vork04kit/vork04_testing.h"

#include <string>

#include "testers/vork/builder/command_text.h"
#include "testers/vork/vork04kit/resource.h"
#include "testers/vork/vork04kit/vork04_text.h"

namespace {

enum
{
    IDC_STATE_X0 = 32920,
    IDC_ICON_X0 = 32940,
    IDC_AGAIN = 32960,
    IDC_TEST_HELP = 32961,
    IDC_INSTRUCTION = 32963,
    IDC_COUNTER_X0 = 32970,
};

const char kNext[] = "-";

}  // namespace

// ---- both reading dialogs ----

CVork04ReadingDialog::CVork04ReadingDialog(CVorkRig* pKit, void* hOwner)
    : CVorkWorkerDialog(IDD_VORK04_TEST, g_Vork04KitTable.sTexts, "VORK-04", VORK_TYPE_04, pKit, hOwner)
{}

CVork04ReadingDialog::~CVork04ReadingDialog() = default;

void CVork04ReadingDialog::StartReading()
{
    EnableDialogItem(IDC_AGAIN, 0);
    EnableDialogItem(IDOK, 0);
    OnStart();
    Start();
}

bool CVork04ReadingDialog::ReadInputs(unsigned* states)
{
    const char* pReply = Exchange("I", nullptr);
    if (!pReply || !vork04::ReadInputWord(pReply, m_bChecksum, states)) return false;
    for (int i = 0; i < vork04::kInputCount; ++i)
        ::SetDlgItemTextA(static_cast<HWND>(m_hWnd), IDC_STATE_X0 + i, (*states >> i) & 1 ? "1" : "0");
    return true;
}

bool CVork04ReadingDialog::ReadCounter(int k, unsigned* value)
{
    const char* pReply = Exchange("P" + builder::Hex2(static_cast<unsigned>(k)), nullptr);
    return pReply && vork04::ReadCounterReply(pReply, m_bChecksum, value);
}

void CVork04ReadingDialog::ShowCounter(int k, unsigned value)
{
    ::SetDlgItemInt(static_cast<HWND>(m_hWnd), IDC_COUNTER_X0 + k, value, FALSE);
}

void CVork04ReadingDialog::SetIcon(int i, unsigned int nIcon)
{
    SetDialogItemIcon(static_cast<unsigned>(IDC_ICON_X0 + i), nIcon, KitInstance());
}

int CVork04ReadingDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case kWorkerEnded: ShowEnded(IDC_AGAIN); return 1;
        case IDOK:
        case IDCANCEL: StopOrEnd(static_cast<int>(LOWORD(wParam))); return 1;
        case IDC_AGAIN:
            if (!Running()) StartReading();
            EnableDialogItem(IDC_AGAIN, 0);
            EnableDialogItem(IDOK, 0);
            return 1;
        default: return 0;
    }
}

int CVork04ReadingDialog::OnClose()
{
    StopOrEnd(VORK_DIALOG_CANCEL);
    return 1;
}

// ---- the module test ----

CTestModuleDialog::CTestModuleDialog(CVorkRig* pKit, void* hOwner) : CVork04ReadingDialog(pKit, hOwner) {}

CTestModuleDialog::~CTestModuleDialog() = default;

int CTestModuleDialog::GetResult() const
{
    bool untested = false;
    for (LONG r : m_nResult)
    {
        if (r < 0) return -1;
        if (r == 0) untested = true;
    }
    return untested ? 0 : 1;
}

int CTestModuleDialog::OnInitDialog()
{
    CVorkKitDialog::OnInitDialog();
    OpenModule();
    SetDialogButtonIcon(IDC_TEST_HELP, IDI_VORK04_HELP, KitInstance());
    SetDialogButtonFocusedIcon(IDC_TEST_HELP, IDI_VORK04_HELP_HOT, KitInstance());
    StartReading();
    return 1;
}

void CTestModuleDialog::OnStart()
{
    for (int i = 0; i < vork04::kInputCount; ++i) m_nResult[i] = 0;
}

void CTestModuleDialog::Judge(int i, int nResult)
{
    m_nResult[i] = nResult;
    SetIcon(i, nResult > 0 ? IDI_VORK04_PASSED : IDI_VORK04_FAILED);
}

void CTestModuleDialog::Work()
{
    const HWND h = static_cast<HWND>(m_hWnd);
    for (int i = 0; i < vork04::kInputCount; ++i) SetIcon(i, IDI_VORK04_UNTESTED);
    SetIcon(0, IDI_VORK04_RUNNING);
    ::SetDlgItemTextA(h, IDC_INSTRUCTION, m_pKit->GetMessageA(VORK04_MSG_START_VALUES));
    unsigned start[vork04::kCounterCount] = {};
    for (int j = 0; j < vork04::kCounterCount && !StopAsked(); ++j)
        while (!StopAsked() && !ReadCounter(j, &start[j]))
        {
        }
    bool done[vork04::kInputCount] = {};
    ::SetDlgItemTextA(h, IDC_INSTRUCTION, m_pKit->GetMessageA(VORK04_MSG_PULSE_MARKED));
    // The counter of the input in turn must not have moved since the start
    // (pulses on an earlier input must not reach it), then count five.
    int marker = 1;  // 1: its first reading pending, 0: unmoved, 2: failed
    unsigned states = 0;
    for (int k = 0; k < vork04::kCounterCount && !StopAsked();)
    {
        ReadInputs(&states);
        unsigned value = 0;
        if (!ReadCounter(k, &value)) continue;
        if (marker == 1)
        {
            marker = value == start[k] ? 0 : 2;
            if (marker == 2) Judge(k, -1);
        }
        ShowCounter(k, value);
        if (vork04::CountedFive(start[k], value))
        {
            if (marker == 0) Judge(k, 1);
            done[k] = true;
            marker = 1;
            if (++k < vork04::kCounterCount) SetIcon(k, IDI_VORK04_RUNNING);
        }
    }
    for (int i = vork04::kCounterCount; i < vork04::kInputCount; ++i) SetIcon(i, IDI_VORK04_RUNNING);
    ::SetDlgItemTextA(h, IDC_INSTRUCTION, m_pKit->GetMessageA(VORK04_MSG_PULSE_BINARY));
    // Each binary input must be seen active on its own.
    for (bool all = false; !StopAsked() && !all;)
    {
        if (ReadInputs(&states) && states)
        {
            int active = 0;
            for (int i = 0; i < vork04::kInputCount; ++i) active += (states >> i) & 1;
            for (int i = 0; i < vork04::kInputCount; ++i)
                if ((states >> i) & 1)
                {
                    done[i] = true;
                    Judge(i, active == 1 ? 1 : -1);
                }
        }
        all = true;
        for (bool d : done) all = all && d;
    }
    ::SetDlgItemTextA(h, IDC_INSTRUCTION, m_pKit->GetMessageA(VORK04_MSG_FINISHED));
}

int CTestModuleDialog::OnCommand(unsigned int wParam, long lParam)
{
    if (LOWORD(wParam) != IDC_TEST_HELP) return CVork04ReadingDialog::OnCommand(wParam, lParam);
    CTestModuleHelpDialog help(m_pKit, m_hWnd);
    help.Show(-1);
    return 1;
}

// ---- the manual reading ----

CManualTestDialog::CManualTestDialog(CVorkRig* pKit, void* hOwner) : CVork04ReadingDialog(pKit, hOwner) {}

CManualTestDialog::~CManualTestDialog() = default;

int CManualTestDialog::OnInitDialog()
{
    CVorkKitDialog::OnInitDialog();
    ShowDialogItem(IDC_TEST_HELP, 0);
    SetWindowTextA(m_pKit->GetDialogName(IDD_VORK04_MANUAL));
    SetDlgItemTextA(IDC_INSTRUCTION, m_pKit->GetDialogControlName(IDD_VORK04_MANUAL, IDC_INSTRUCTION));
    OpenModule();
    StartReading();
    return 1;
}

void CManualTestDialog::Work()
{
    for (int i = 0; i < vork04::kInputCount; ++i) SetIcon(i, IDI_VORK04_UNTESTED);
    for (int k = 0; !StopAsked(); k = (k + 1) % vork04::kCounterCount)
    {
        unsigned states = 0, value = 0;
        ReadInputs(&states);
        if (ReadCounter(k, &value)) ShowCounter(k, value);
        ::SetDlgItemTextA(static_cast<HWND>(m_hWnd), IDC_COUNTER_X0 + (k + 1) % vork04::kCounterCount, kNext);
    }
}

// ---- the help ----

CTestModuleHelpDialog::CTestModuleHelpDialog(CVorkRig* pKit, void* hOwner)
    : CVorkHelpDialog(IDD_VORK04_HELP, g_Vork04KitTable.sTexts, "VORK-04", pKit, hOwner)
{}

CTestModuleHelpDialog::~CTestModuleHelpDialog() = default;

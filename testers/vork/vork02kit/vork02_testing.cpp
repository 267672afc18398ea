#include "testers/vork/vork02kit/vork02_testing.h"

#include <string>

#include "testers/vork/vork02kit/resource.h"
#include "testers/vork/vork02kit/vork02_text.h"

namespace {

const DWORD kManualPauseMs = 10;
const int kToggles = 10;

enum
{
    // Manual test.
    IDC_MANUAL_OUTPUT_TEXT = 32810,
    IDC_MANUAL_INPUT_TEXT = 32811,
    IDC_MANUAL_Y0 = 32812,
    IDC_MANUAL_X0 = 32816,
    // Module test.
    IDC_TEST_COUNTER_X0 = 32795,
    IDC_TEST_RESETS = 32799,
    IDC_TEST_ICON_X0 = 32800,
    IDC_TEST_AGAIN = 32804,
    IDC_TEST_HELP = 32805,
    IDC_TEST_RESET_HELP = 32806,
};

const char kCounterDigits[] = "1248";  // "@AAPn" of X0 to X3

}  // namespace

// ---- the manual test ----

CManualTestDialog::CManualTestDialog(CVorkRig* pKit, void* hOwner)
    : CVorkWorkerDialog(IDD_VORK02_MANUAL, g_Vork02KitTable.sTexts, "VORK-02", VORK_TYPE_02, pKit, hOwner)
{}

CManualTestDialog::~CManualTestDialog() = default;

int CManualTestDialog::OnInitDialog()
{
    CVorkKitDialog::OnInitDialog();
    OpenModule();
    unsigned mask = 0;
    for (unsigned char n = 0; n < vork02::kInputCount; ++n)
        if (m_Model.GetOutput(n)) mask |= 1u << n;
    SetDlgItemTextA(IDC_MANUAL_OUTPUT_TEXT, vork02::OutputCommand(m_nAddress, m_bChecksum, mask).c_str());
    for (int n = 0; n < vork02::kInputCount; ++n)
        CheckDlgButton(IDC_MANUAL_Y0 + n, (mask >> n) & 1 ? BST_CHECKED : BST_UNCHECKED);
    Start();
    return 1;
}

void CManualTestDialog::Work()
{
    const HWND h = static_cast<HWND>(m_hWnd);
    while (!StopAsked())
    {
        unsigned mask = 0;
        for (int n = 0; n < vork02::kInputCount; ++n)
            if (::IsDlgButtonChecked(h, IDC_MANUAL_Y0 + n) == BST_CHECKED) mask |= 1u << n;
        std::string sent;
        Exchange(builder::Hex2(mask).substr(1), &sent);
        ::SetDlgItemTextA(h, IDC_MANUAL_OUTPUT_TEXT, sent.c_str());
        Sleep(kManualPauseMs);
        const char* pReply = Exchange("I", &sent);
        ::SetDlgItemTextA(h, IDC_MANUAL_INPUT_TEXT, sent.c_str());
        unsigned states = 0;
        if (pReply && vork02::ReadInputReply(pReply, m_bChecksum, &states))
            for (int n = 0; n < vork02::kInputCount; ++n)
                ::SetDlgItemTextA(h, IDC_MANUAL_X0 + n, (states >> n) & 1 ? "1" : "0");
        Sleep(kManualPauseMs);
    }
}

int CManualTestDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case kWorkerEnded: EndDialog(VORK_DIALOG_OK); return 1;
        case IDOK:
        case IDCANCEL: return OnClose();
        default: return 0;
    }
}

int CManualTestDialog::OnClose()
{
    // The worker finishes its cycle and ends the dialog.
    if (!Running())
        EndDialog(VORK_DIALOG_OK);
    else
        AskStop();
    return 1;
}

// ---- the module test ----

CTestModuleDialog::CTestModuleDialog(CVorkRig* pKit, void* hOwner) : CVorkWorkerDialog(IDD_VORK02_TEST, g_Vork02KitTable.sTexts, "VORK-02", VORK_TYPE_02, pKit, hOwner)
{}

CTestModuleDialog::~CTestModuleDialog() = default;

int CTestModuleDialog::OnInitDialog()
{
    CVorkKitDialog::OnInitDialog();
    OpenModule();
    SetDialogButtonIcon(IDC_TEST_HELP, IDI_VORK02_HELP, KitInstance());
    SetDialogButtonFocusedIcon(IDC_TEST_HELP, IDI_VORK02_HELP_HOT, KitInstance());
    SetDialogButtonIcon(IDC_TEST_RESET_HELP, IDI_VORK02_HELP, KitInstance());
    SetDialogButtonFocusedIcon(IDC_TEST_RESET_HELP, IDI_VORK02_HELP_HOT, KitInstance());
    StartTest();
    return 1;
}

void CTestModuleDialog::StartTest()
{
    EnableDialogItem(IDC_TEST_AGAIN, 0);
    EnableDialogItem(IDOK, 0);
    Start();
}

void CTestModuleDialog::SetIcon(int n, unsigned int nIcon)
{
    SetDialogItemIcon(static_cast<unsigned>(IDC_TEST_ICON_X0 + n), nIcon, KitInstance());
}

bool CTestModuleDialog::ReadCounter(int n, unsigned* value, int* resets)
{
    const char* pReply = Exchange(std::string("P") + kCounterDigits[n], nullptr);
    return pReply && vork02::ReadCounterReply(pReply, m_bChecksum, value, resets);
}

void CTestModuleDialog::ShowCounter(int n, unsigned value)
{
    const char* pText = m_pKit->GetMessageA(VORK02_MSG_COUNTER_STATE);
    std::string s = pText ? pText : "";
    const size_t at = s.find("%d");
    if (at != std::string::npos) s.replace(at, 2, std::to_string(value));
    ::SetDlgItemTextA(static_cast<HWND>(m_hWnd), IDC_TEST_COUNTER_X0 + n, s.c_str());
}

void CTestModuleDialog::Work()
{
    const HWND h = static_cast<HWND>(m_hWnd);
    m_nResult = VORK_DIALOG_OK;
    Exchange("0", nullptr);  // every output off
    SetIcon(0, IDI_VORK02_RUNNING);
    unsigned start[vork02::kInputCount] = {};
    bool started[vork02::kInputCount] = {};
    int resets = 0;
    // The stop request is seen after the start read of X1, before the
    // RESET count, and after each of X0 to X2: the toggles of an input run
    // to their end and it is judged, X3 included.
    for (int n = 0; n < vork02::kInputCount; ++n)
    {
        if (n > 0) SetIcon(n, IDI_VORK02_UNTESTED);
        started[n] = ReadCounter(n, &start[n], &resets);
        ShowCounter(n, start[n]);
        if (n == 1 && StopAsked())
        {
            m_nResult = VORK_DIALOG_CANCEL;
            return;
        }
    }
    ::SetDlgItemInt(h, IDC_TEST_RESETS, static_cast<UINT>(resets), FALSE);
    if (StopAsked())
    {
        m_nResult = VORK_DIALOG_CANCEL;
        return;
    }
    for (int n = 0; n < vork02::kInputCount; ++n)
    {
        const unsigned bit = 1u << n;
        const unsigned high = m_Model.GetHigh(static_cast<unsigned char>(n));
        const unsigned low = m_Model.GetLow(static_cast<unsigned char>(n));
        unsigned state = m_Model.GetEdge(static_cast<unsigned char>(n)) ? bit : 0;
        unsigned last = start[n];
        bool answered = false;
        for (int t = 0; t < kToggles; ++t)
        {
            Exchange(builder::Hex2(state).substr(1), nullptr);
            if (state == 0)
            {
                Sleep(low ? low : vork02::kMaxWidth);
                state = bit;
            }
            else
            {
                Sleep(high ? high : vork02::kMaxWidth);
                state = 0;
            }
            int ignored = 0;
            if (ReadCounter(n, &last, &ignored)) answered = true;
            ShowCounter(n, last);
        }
        // An input is judged only on what its module answered: a silent
        // start read or ten silent reads fail it.
        const bool passed = started[n] && answered && vork02::CountedFive(start[n], last);
        SetIcon(n, passed ? IDI_VORK02_PASSED : IDI_VORK02_FAILED);
        if (!passed) m_nResult = VORK_DIALOG_FAILED;
        if (n == vork02::kInputCount - 1) break;
        SetIcon(n + 1, IDI_VORK02_RUNNING);
        if (StopAsked())
        {
            m_nResult = VORK_DIALOG_CANCEL;
            return;
        }
    }
}

int CTestModuleDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case kWorkerEnded: ShowEnded(IDC_TEST_AGAIN); return 1;
        case IDOK:
        case IDCANCEL: StopOrEnd(static_cast<int>(m_nResult)); return 1;
        case IDC_TEST_AGAIN:
            if (Running())
            {
                EnableDialogItem(IDC_TEST_AGAIN, 0);
                EnableDialogItem(IDOK, 0);
                AskStop();
            }
            else
                StartTest();
            return 1;
        case IDC_TEST_HELP:
        {
            CTestModuleHelpDialog help(m_pKit, m_hWnd);
            help.Show(-1);
            return 1;
        }
        case IDC_TEST_RESET_HELP:
            Warn(VORK02_MSG_RESET_HELP, 0, MB_ICONINFORMATION);
            return 1;
        default: return 0;
    }
}

int CTestModuleDialog::OnClose()
{
    StopOrEnd(VORK_DIALOG_CANCEL);
    return 1;
}

// ---- the help ----

CTestModuleHelpDialog::CTestModuleHelpDialog(CVorkRig* pKit, void* hOwner)
    : CVorkHelpDialog(IDD_VORK02_HELP, g_Vork02KitTable.sTexts, "VORK-02", pKit, hOwner)
{}

CTestModuleHelpDialog::~CTestModuleHelpDialog() = default;

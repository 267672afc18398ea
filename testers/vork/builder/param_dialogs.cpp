// The command builder's small dialogs: each asks for the values of one
// command, refuses values outside their ranges and builds the command with
// its checksum (when due) and "<CR>".
#include <windows.h>

#include <cstdlib>

#include "testers/vork/builder/command_dialog.h"

namespace {

// The controls are the same in every family's templates.
enum
{
    IDC_PARAM_BAUD = 32840,
    IDC_PARAM_PARITY = 32841,
    IDC_PARAM_ADDRESS = 32842,
    IDC_PARAM_DELAY = 32843,
    IDC_PARAM_NO_ANSWER = 32844,
    IDC_PARAM_CHECKSUM = 32845,
    IDC_PARAM_SET = 32846,
    IDC_WATCHDOG_OFF = 32850,
    IDC_WATCHDOG_TIME = 32851,
    IDC_WATCHDOG_SET = 32852,
    IDC_PAUSE_TIME = 32855,
    IDC_PAUSE_SET = 32856,
    IDC_TEXT_TEXT = 32865,
    IDC_TEXT_SET = 32866,
};

const char* const kBauds[] = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600"};
const int kDefaultBaud = 3;  // 2400 Bd
const char* const kParities[] = {"Žádná (no)", "Lichá (odd)", "Sudá (even)"};
const int kParityOdd = 1, kParityEven = 2;
const unsigned long kMaxAddress = 255, kMaxDelay = 254, kMaxWatchdog = 65535, kMaxPause = 255;

}  // namespace

unsigned long CBuilderDialog::ReadNumber(const std::string& text) { return strtoul(text.c_str(), nullptr, 10); }

void CBuilderDialog::FillList(unsigned int nId, const char* const* pItems, int nItems, int nSelect)
{
    for (int i = 0; i < nItems; ++i)
        SendDlgItemMessageA(Handle(), nId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pItems[i]));
    SendDlgItemMessageA(Handle(), nId, CB_SETCURSEL, static_cast<WPARAM>(nSelect), 0);
}

CParamDialog::CParamDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
    : CBuilderDialog(table, table.sParams, hParent, hModule)
{}
CParamDialog::~CParamDialog() = default;

int CParamDialog::OnInitDialog()
{
    CBuilderDialog::OnInitDialog();
    FillList(IDC_PARAM_BAUD, kBauds, static_cast<int>(sizeof kBauds / sizeof kBauds[0]), kDefaultBaud);
    FillList(IDC_PARAM_PARITY, kParities, static_cast<int>(sizeof kParities / sizeof kParities[0]), 0);
    return 1;
}

bool CParamDialog::CheckValues()
{
    const std::string address = FieldText(IDC_PARAM_ADDRESS);
    if (address.empty() || ReadNumber(address) > kMaxAddress)
    {
        Refuse(m_Table.sBadAddress, IDC_PARAM_ADDRESS);
        return false;
    }
    if (IsDlgButtonChecked(IDC_PARAM_NO_ANSWER) == BST_CHECKED) return true;
    const std::string delay = FieldText(IDC_PARAM_DELAY);
    if (delay.empty() || ReadNumber(delay) > kMaxDelay)
    {
        Refuse(m_Table.sBadDelay, IDC_PARAM_DELAY);
        return false;
    }
    return true;
}

void CParamDialog::BuildCommand()
{
    const unsigned nn = static_cast<unsigned>(ReadNumber(FieldText(IDC_PARAM_ADDRESS)));
    const unsigned ll = IsDlgButtonChecked(IDC_PARAM_NO_ANSWER) == BST_CHECKED
                            ? builder::kNoAnswerDelay
                            : static_cast<unsigned>(ReadNumber(FieldText(IDC_PARAM_DELAY)));
    const LRESULT baud = SendDlgItemMessageA(Handle(), IDC_PARAM_BAUD, CB_GETCURSEL, 0, 0);
    const LRESULT parity = SendDlgItemMessageA(Handle(), IDC_PARAM_PARITY, CB_GETCURSEL, 0, 0);
    const bool chk = IsDlgButtonChecked(IDC_PARAM_CHECKSUM) == BST_CHECKED;
    const unsigned ff = (chk ? builder::kConfigChecksum : 0) |
                        (parity == kParityOdd || parity == kParityEven ? builder::kConfigParity : 0) |
                        (parity == kParityEven ? builder::kConfigEven : 0);
    // The command itself still goes out under the checksum handed in; the
    // new choice holds for the commands after it.
    m_sCommand = builder::ParamCommand(m_nAddress, m_bChecksum, nn, ll, static_cast<int>(baud) + 1, ff);
    m_nNewAddress = static_cast<unsigned char>(nn);
    m_bNewChecksum = chk;
}

int CParamDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_PARAM_NO_ANSWER:
            EnableDialogItem(IDC_PARAM_DELAY, IsDlgButtonChecked(IDC_PARAM_NO_ANSWER) != BST_CHECKED);
            break;
        case IDC_PARAM_SET:
            if (!CheckValues()) break;
            BuildCommand();
            EndDialog(IDOK);
            break;
        case IDCANCEL: EndDialog(IDCANCEL); break;
        default: return 0;
    }
    return 1;
}

CWatchdogDialog::CWatchdogDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
    : CBuilderDialog(table, table.sWatchdog, hParent, hModule)
{}
CWatchdogDialog::~CWatchdogDialog() = default;

int CWatchdogDialog::OnCommand(unsigned int wParam, long)
{
    const bool off = IsDlgButtonChecked(IDC_WATCHDOG_OFF) == BST_CHECKED;
    switch (LOWORD(wParam))
    {
        case IDC_WATCHDOG_OFF: EnableDialogItem(IDC_WATCHDOG_TIME, !off); break;
        case IDC_WATCHDOG_SET:
        {
            const unsigned long ms = off ? 0 : ReadNumber(FieldText(IDC_WATCHDOG_TIME));
            if (!off && (ms < 1 || ms > kMaxWatchdog))
            {
                Refuse(m_Table.sBadWatchdog, IDC_WATCHDOG_TIME);
                break;
            }
            m_sCommand = builder::WatchdogCommand(m_nAddress, m_bChecksum, static_cast<unsigned>(ms));
            EndDialog(IDOK);
            break;
        }
        case IDCANCEL: EndDialog(IDCANCEL); break;
        default: return 0;
    }
    return 1;
}

CPauseDialog::CPauseDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
    : CBuilderDialog(table, table.sPause, hParent, hModule)
{}
CPauseDialog::~CPauseDialog() = default;

int CPauseDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_PAUSE_SET:
        {
            const unsigned long pause = ReadNumber(FieldText(IDC_PAUSE_TIME));
            if (pause < 1 || pause > kMaxPause)
            {
                Refuse(m_Table.sBadPause, IDC_PAUSE_TIME);
                break;
            }
            m_sCommand = builder::PauseCommand(m_nAddress, m_bChecksum, static_cast<unsigned>(pause));
            EndDialog(IDOK);
            break;
        }
        case IDCANCEL: EndDialog(IDCANCEL); break;
        default: return 0;
    }
    return 1;
}

CSendTextDialog::CSendTextDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
    : CBuilderDialog(table, table.sText, hParent, hModule)
{}
CSendTextDialog::~CSendTextDialog() = default;

void CSendTextDialog::SetParams(CTesterFrame* pTester) { m_pTester = pTester; }

int CSendTextDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_TEXT_SET:
            m_sCommand = builder::FreeTextCommand(FieldText(IDC_TEXT_TEXT));
            EndDialog(IDOK);
            break;
        case IDCANCEL: EndDialog(IDCANCEL); break;
        default: return 0;
    }
    return 1;
}

// The command builder's small dialogs: each asks for the values of one
// command, refuses values outside their ranges and builds the command with
// its checksum (when due) and "<CR>".
#include <windows.h>

#include <cstdlib>

#include "testers/vork/builder/command_dialog.h"

const BuilderControls kBuilderControls = {
    32840, 32841, 32842, 32843, 32844, 32845, 32846,  // parameters: baud, parity, address, delay, no answer, use, Set
    32850, 32851, 32852,                              // watchdog: off, time, Set
    32855, 32856,                                     // pause: time, Set
    32865, 32866,                                     // free text: text, Set
};

namespace {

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
    FillList(Controls().nParamBaud, kBauds, static_cast<int>(sizeof kBauds / sizeof kBauds[0]), kDefaultBaud);
    FillList(Controls().nParamParity, kParities, static_cast<int>(sizeof kParities / sizeof kParities[0]), 0);
    return 1;
}

bool CParamDialog::CheckValues()
{
    const std::string address = FieldText(Controls().nParamAddress);
    if (address.empty() || ReadNumber(address) > kMaxAddress)
    {
        Refuse(m_Table.sBadAddress, Controls().nParamAddress);
        return false;
    }
    if (IsDlgButtonChecked(Controls().nParamNoAnswer) == BST_CHECKED) return true;
    const std::string delay = FieldText(Controls().nParamDelay);
    if (delay.empty() || ReadNumber(delay) > kMaxDelay)
    {
        Refuse(m_Table.sBadDelay, Controls().nParamDelay);
        return false;
    }
    return true;
}

void CParamDialog::BuildCommand()
{
    const unsigned nn = static_cast<unsigned>(ReadNumber(FieldText(Controls().nParamAddress)));
    const unsigned ll = IsDlgButtonChecked(Controls().nParamNoAnswer) == BST_CHECKED
                            ? builder::kNoAnswerDelay
                            : static_cast<unsigned>(ReadNumber(FieldText(Controls().nParamDelay)));
    const LRESULT baud = SendDlgItemMessageA(Handle(), Controls().nParamBaud, CB_GETCURSEL, 0, 0);
    const LRESULT parity = SendDlgItemMessageA(Handle(), Controls().nParamParity, CB_GETCURSEL, 0, 0);
    const bool chk = IsDlgButtonChecked(Controls().nParamChecksum) == BST_CHECKED;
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
    const BuilderControls& c = Controls();
    if (LOWORD(wParam) != c.nParamNoAnswer) return SetOrCancel(wParam, c.nParamSet);
    EnableDialogItem(c.nParamDelay, IsDlgButtonChecked(c.nParamNoAnswer) != BST_CHECKED);
    return 1;
}

bool CParamDialog::Build()
{
    if (!CheckValues()) return false;
    BuildCommand();
    return true;
}

CWatchdogDialog::CWatchdogDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
    : CBuilderDialog(table, table.sWatchdog, hParent, hModule)
{}
CWatchdogDialog::~CWatchdogDialog() = default;

int CWatchdogDialog::OnCommand(unsigned int wParam, long)
{
    const BuilderControls& c = Controls();
    if (LOWORD(wParam) != c.nWatchdogOff) return SetOrCancel(wParam, c.nWatchdogSet);
    EnableDialogItem(c.nWatchdogTime, IsDlgButtonChecked(c.nWatchdogOff) != BST_CHECKED);
    return 1;
}

bool CWatchdogDialog::Build()
{
    const BuilderControls& c = Controls();
    const bool off = IsDlgButtonChecked(c.nWatchdogOff) == BST_CHECKED;
    const unsigned long ms = off ? 0 : ReadNumber(FieldText(c.nWatchdogTime));
    if (!off && (ms < 1 || ms > kMaxWatchdog))
    {
        Refuse(m_Table.sBadWatchdog, c.nWatchdogTime);
        return false;
    }
    m_sCommand = builder::WatchdogCommand(m_nAddress, m_bChecksum, static_cast<unsigned>(ms));
    return true;
}

CPauseDialog::CPauseDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
    : CBuilderDialog(table, table.sPause, hParent, hModule)
{}
CPauseDialog::~CPauseDialog() = default;

int CPauseDialog::OnCommand(unsigned int wParam, long) { return SetOrCancel(wParam, Controls().nPauseSet); }

bool CPauseDialog::Build()
{
    const BuilderControls& c = Controls();
    const unsigned long pause = ReadNumber(FieldText(c.nPauseTime));
    if (pause < 1 || pause > kMaxPause)
    {
        Refuse(m_Table.sBadPause, c.nPauseTime);
        return false;
    }
    m_sCommand = builder::PauseCommand(m_nAddress, m_bChecksum, static_cast<unsigned>(pause));
    return true;
}

CSendTextDialog::CSendTextDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
    : CBuilderDialog(table, table.sText, hParent, hModule)
{}
CSendTextDialog::~CSendTextDialog() = default;

void CSendTextDialog::SetParams(CTesterFrame* pTester) { m_pTester = pTester; }

int CSendTextDialog::OnCommand(unsigned int wParam, long) { return SetOrCancel(wParam, Controls().nTextSet); }

bool CSendTextDialog::Build()
{
    const BuilderControls& c = Controls();
    const std::string text = FieldText(c.nTextText);
    if (m_Table.pTextAllowed && !m_Table.pTextAllowed(text))
    {
        Refuse(m_Table.sBadText, c.nTextText);
        return false;
    }
    m_sCommand = builder::FreeTextCommand(text);
    return true;
}

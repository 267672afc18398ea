#include "testers/vork/vork01kit/vork01_dialogs.h"

#include <windows.h>

#include <cstdio>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vork01kit/resource.h"
#include "testers/vork/vork01kit/vork01kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace {

// The controls of the online configuration.
enum
{
    IDC_SETUP_CHECKSUM = 32770,
    IDC_SETUP_NO_ANSWER = 32771,
    IDC_SETUP_USE_WATCHDOG = 32772,
    IDC_SETUP_VERSION = 32773,
    IDC_SETUP_MODULE = 32774,
    IDC_SETUP_BAUD = 32775,
    IDC_SETUP_PARITY = 32776,
    IDC_SETUP_WATCHDOG = 32777,
    IDC_SETUP_DELAY = 32778,
    IDC_SETUP_ADDRESS = 32779,
    IDC_SETUP_SET = 32780,
    IDC_SETUP_AFTER_WATCHDOG = 32781,
    IDC_SETUP_EDIT_AFTER_WATCHDOG = 32782,
    IDC_SETUP_INIT = 32783,
    IDC_SETUP_EDIT_INIT = 32784,
    IDC_SETUP_RANGES = 32785,
    IDC_SETUP_EDIT_RANGES = 32786,
};

// The limits form: the lower limit of input n is 32890 + 2n, its upper
// limit the field after it.
enum
{
    IDC_OLD_LIMIT_FIRST = 32890,
    IDC_OLD_OK = 32898,
};

// The adapter form, input n: socket list 32910 + 3n, its variant's label
// and list after it; limits 32901 + 2n and 32902 + 2n; constants 32922 + 3n
// to 32924 + 3n.
enum
{
    IDC_NEW_LOWER_FIRST = 32901,
    IDC_NEW_OK = 32909,
    IDC_NEW_SOCKET_FIRST = 32910,
    IDC_NEW_CONSTANT_FIRST = 32922,
    IDC_NEW_CONSTANT_LAST = 32933,
};
const int kConstantCount = 3;

// The value fields of the configuration view.
enum
{
    IDC_VIEW_ADDRESS = 32875,
    IDC_VIEW_BAUD = 32876,
    IDC_VIEW_PARITY = 32877,
    IDC_VIEW_DELAY = 32878,
    IDC_VIEW_WATCHDOG = 32879,
    IDC_VIEW_CHECKSUM = 32881,
    IDC_VIEW_INPUT_FIRST = 32882,
};

const char kBoxCaption[] = "VORK-01";
const char* const kBauds[] = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600"};
const char* const kParities[] = {"Žádná (no)", "Lichá (odd)", "Sudá (even)"};
const int kParityOdd = 1, kParityEven = 2;
const unsigned kDefaultDelay = 10;
const unsigned kMaxAddress = 255, kMaxDelay = 254, kMaxWatchdog = 65535;
const DWORD kUploadPauseMs = 250;  // before and after the closing "!"

const char kNoRanges[] =
    "Nejsou vybrané domečky zapojené na vstupech a nebo není nastaven rozsah!\t\n\nKonfigurace bude pokračovat "
    "otevřením dialogu pro nastavení linearizace/domečků.\t";
const char kTooLong[] = "Konfigurace je celkově příliš dlouhá!\t\n\nZápis do EEPROM nebude pokračovat.\t";
const char kBadAddress[] =
    "Adresa modulu VORK:\n\n\točekává se číslo od 0 do 255\t\t\n\nZápis konfigurace nemůže pokračovat!";
const char kBadDelay[] =
    "Prodleva odpovědi modulu VORK:\n\n\točekává se číslo od 0 do 254\t\t\n\nZápis konfigurace nemůže pokračovat!";
const char kBadWatchdog[] =
    "Čas Watch-Dogu:\n\n\točekává se číslo od 1 do 65535\t\t\n\nZápis konfigurace nemůže pokračovat!";
const char kBadRanges[] =
    "Nastavení linearizace a/nebo domečků obsahuje chyby.\n\nNyní se otevře dialog pro nastavení linearizace/domečků, "
    "kterou stačí potvrdit (úpravy proběhnou automaticky).\t";
const char kBadInit[] =
    "Dodatečná inicializace obsahuje chyby.\n\nNyní se otevře dialog pro dodatečnou inicializací, kterou stačí "
    "potvrdit (úpravy proběhnou automaticky).\t";
const char kBadWatchdogState[] =
    "Konfigurace stavu po Watch-Dogu obsahuje chyby.\n\nNyní se otevře dialog pro konfigurací stavu po Watch-Dogu, "
    "kterou statčí potvrdit (úpravy proběhnou automaticky).\t";
const char kBadScript[] = "Konfiguraci se nepodařilo zapsat!";
const char kViewNoAnswer[] = "neodpovídat";

// Numbers are read as unsigned decimals; a text that is no number reads 0.
unsigned long ReadNumber(const std::string& text) { return strtoul(text.c_str(), nullptr, 10); }

// A field's commands walked on the model from the state it holds; an empty
// field has no record to fail.
bool ParsesOn(CVORK_EEPROM& model, const std::string& field)
{
    if (field.empty()) return true;
    model.SaveEEPROM(vork01::MarkToCr(field).c_str());
    return model.Parse(1) != 0;
}

// The address field as the builder takes it: 0 when out of its range.
unsigned BuilderAddress(unsigned long address) { return address > kMaxAddress ? 0 : static_cast<unsigned>(address); }

void SplitConstants(const char* p, std::string k[3])
{
    std::string s = p ? p : "";
    for (int i = 0; i < 3; ++i)
    {
        const size_t colon = s.find(':');
        k[i] = s.substr(0, colon);
        s = colon == std::string::npos ? "" : s.substr(colon + 1);
    }
}

// The baud rate of a speed code (2400 for codes the list does not hold).
int BaudOfCode(int nCode)
{
    const int kDefaultCode = 4;
    return atoi(kBauds[(nCode >= 1 && nCode <= 9 ? nCode : kDefaultCode) - 1]);
}

// The limit fields' filter: the edit class's own procedure, taken from the
// first field subclassed, handles what the filter lets through.
WNDPROC g_pEditProc = nullptr;

std::string WindowText(HWND h)
{
    std::string s(static_cast<size_t>(GetWindowTextLengthA(h)) + 1, '\0');
    s.resize(static_cast<size_t>(GetWindowTextA(h, &s[0], static_cast<int>(s.size()))));
    return s;
}

LRESULT CALLBACK LimitEditProc(HWND h, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (!g_pEditProc) return DefWindowProcA(h, nMsg, wParam, lParam);
    switch (nMsg)
    {
        case WM_CHAR:
        {
            vork01::FieldState f;
            f.text = WindowText(h);
            DWORD start = 0, end = 0;
            CallWindowProcA(g_pEditProc, h, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                            reinterpret_cast<LPARAM>(&end));
            f.selStart = static_cast<int>(start);
            f.selEnd = static_cast<int>(end);
            switch (vork01::FilterLimitChar(f, static_cast<int>(wParam)))
            {
                case vork01::kFilterPass: return CallWindowProcA(g_pEditProc, h, nMsg, wParam, lParam);
                case vork01::kFilterPassPoint: return CallWindowProcA(g_pEditProc, h, nMsg, '.', lParam);
                case vork01::kFilterReplace:
                    SetWindowTextA(h, f.text.c_str());
                    CallWindowProcA(g_pEditProc, h, EM_SETSEL, static_cast<WPARAM>(f.selStart), f.selEnd);
                    return 0;
                case vork01::kFilterDrop: return 0;
            }
            return 0;
        }
        case WM_CUT:
        case WM_PASTE:
        case WM_UNDO:
            CallWindowProcA(g_pEditProc, h, nMsg, wParam, lParam);
            SetWindowTextA(h, vork01::CleanLimitText(WindowText(h)).c_str());
            return 0;
        default: return CallWindowProcA(g_pEditProc, h, nMsg, wParam, lParam);
    }
}

void SubclassLimitEdit(HWND h)
{
    const WNDPROC previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LimitEditProc)));
    if (!g_pEditProc && previous != LimitEditProc) g_pEditProc = previous;
}

}  // namespace

CVork01Dialog::CVork01Dialog(unsigned int nTemplate, CVork01Kit* pKit, void* hOwner)
    : CMyDialog(nTemplate, nullptr, hOwner), m_pKit(pKit), m_nTemplate(nTemplate)
{}

CVork01Dialog::~CVork01Dialog() = default;

int CVork01Dialog::ShowModalDialog() { return ShowModalFromModule(m_pKit->GetKitInstance()); }

int CVork01Dialog::OnInitDialog()
{
    // Every control the built-in table lists for the template: the language
    // file may name each of them.
    const _TESTER_TEXT_TABLE& t = g_Vork01KitTable.sTexts;
    SetWindowTextA(m_pKit->GetDialogName(m_nTemplate));
    for (int i = 0; i < t.nControls; ++i)
        if (t.pControls[i].nDialog == m_nTemplate)
            SetDlgItemTextA(t.pControls[i].nControl,
                            m_pKit->GetDialogControlName(m_nTemplate, t.pControls[i].nControl));
    return 1;
}

CSetupVORKDialog::CSetupVORKDialog(CVork01Kit* pKit, void* hOwner) : CVork01Dialog(IDD_VORK01_SETUP, pKit, hOwner) {}

CSetupVORKDialog::CSetupVORKDialog(unsigned int nTemplate, CVork01Kit* pKit, void* hOwner)
    : CVork01Dialog(nTemplate, pKit, hOwner)
{}

CSetupVORKDialog::~CSetupVORKDialog() = default;

void CSetupVORKDialog::FillLists()
{
    for (const char* b : kBauds)
        SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_BAUD, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(b));
    for (const char* p : kParities)
        SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_PARITY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p));
}

int CSetupVORKDialog::OnInitDialog()
{
    CVork01Dialog::OnInitDialog();
    FillLists();
    const std::string ident = m_pKit->GetTypeVersion() ? m_pKit->GetTypeVersion() : "";
    const size_t slash = ident.find('/'), star = ident.find('*');
    if (slash != std::string::npos)
        SetDlgItemTextA(IDC_SETUP_MODULE, ident.substr(slash + 1, ident.find('*', slash + 1) - slash - 1).c_str());
    if (star != std::string::npos)
        SetDlgItemTextA(IDC_SETUP_VERSION, ident.substr(star + 1, ident.find('\r', star + 1) - star - 1).c_str());
    ReadModuleScript();
    return 1;
}

void CSetupVORKDialog::ReadModuleScript() { ReadScript(m_pKit->GetEEPROM()); }

void CSetupVORKDialog::ReadScript(const char* pHeld)
{
    CVORK_EEPROM model;
    model.Reset();
    model.SaveEEPROM(pHeld ? pHeld : "");
    model.Parse(1);  // a script with faults shows what was parsed
    m_Settings.address = static_cast<unsigned>(model.GetAddress()) & 0xFF;
    m_Settings.delay = static_cast<unsigned>(model.GetDelay());
    m_Settings.speedCode = model.GetSpeed();
    m_Settings.config = static_cast<unsigned>(model.GetConfig());
    m_Settings.watchdog = static_cast<unsigned>(model.GetWatchDogTime());
    const bool chk = (m_Settings.config & vork01::kConfigChecksum) != 0;
    m_Settings.ranges.clear();
    for (unsigned char n = 0; n < vork01::kInputCount; ++n)
    {
        vork01::Range r;
        r.lower = model.GetInputMin(n);
        r.upper = model.GetInputMax(n);
        r.decimals = model.GetReal(n);
        std::string k[3];
        SplitConstants(model.GetInputK123(n), k);
        m_Settings.ranges +=
            vork01::BuildInputCommand(m_Settings.address, chk, n, model.GetSelection(n), model.GetAlter(n), r, k);
    }
    // What no field of the dialog writes stays in the script: the further
    // initialisation and the after-watchdog state are shown, not dropped.
    vork01::SplitStoredScript(pHeld ? pHeld : "", &m_Settings.init, &m_Settings.watchdogState);
    FillControls();
}

void CSetupVORKDialog::FillControls()
{
    const vork01::ScriptSettings& s = m_Settings;
    SetDlgItemInt(IDC_SETUP_ADDRESS, s.address, 0);
    const bool noAnswer = s.delay == vork01::kNoAnswerDelay;
    CheckDlgButton(IDC_SETUP_NO_ANSWER, noAnswer ? BST_CHECKED : BST_UNCHECKED);
    EnableDialogItem(IDC_SETUP_DELAY, !noAnswer);
    SetDlgItemInt(IDC_SETUP_DELAY, noAnswer ? kDefaultDelay : s.delay, 0);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_BAUD, CB_SETCURSEL, static_cast<WPARAM>(s.speedCode - 1),
                        0);
    CheckDlgButton(IDC_SETUP_CHECKSUM, (s.config & vork01::kConfigChecksum) ? BST_CHECKED : BST_UNCHECKED);
    const int parity = !(s.config & vork01::kConfigParity) ? 0
                       : (s.config & vork01::kConfigEven)  ? kParityEven
                                                           : kParityOdd;
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_PARITY, CB_SETCURSEL, static_cast<WPARAM>(parity), 0);
    SetDlgItemInt(IDC_SETUP_WATCHDOG, s.watchdog, 0);
    EnableDialogItem(IDC_SETUP_WATCHDOG, s.watchdog > 0);
    CheckDlgButton(IDC_SETUP_USE_WATCHDOG, s.watchdog > 0 ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(IDC_SETUP_RANGES, s.ranges.c_str());
    SetDlgItemTextA(IDC_SETUP_INIT, s.init.c_str());
    SetDlgItemTextA(IDC_SETUP_AFTER_WATCHDOG, s.watchdogState.c_str());
}

std::string CSetupVORKDialog::FieldText(unsigned int nId)
{
    std::string s(static_cast<size_t>(GetDialogItemTextLength(nId)) + 1, '\0');
    s.resize(static_cast<size_t>(GetDlgItemTextA(nId, &s[0], static_cast<int>(s.size()))));
    return s;
}

void CSetupVORKDialog::Warn(const char* pText, unsigned int nField, unsigned int nIcon)
{
    ::MessageBoxA(static_cast<HWND>(m_hWnd), pText, kBoxCaption, MB_OK | nIcon);
    if (!nField) return;
    SetDialogItemFocus(nField);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nField, EM_SETSEL, 0, -1);
}

bool CSetupVORKDialog::CheckValues(vork01::ScriptSettings* s)
{
    s->ranges = FieldText(IDC_SETUP_RANGES);
    s->init = FieldText(IDC_SETUP_INIT);
    s->watchdogState = FieldText(IDC_SETUP_AFTER_WATCHDOG);
    if (s->ranges.empty())
    {
        Warn(kNoRanges, 0, MB_ICONEXCLAMATION);
        EditRange();
        return false;
    }
    // The estimate of the fields as shown; the composed script is counted
    // too once it is built.
    if (vork01::ScriptLengthEstimate(IsDlgButtonChecked(IDC_SETUP_CHECKSUM) == BST_CHECKED, s->ranges, s->init,
                                     s->watchdogState) >= vork01::kScriptLimit)
    {
        Warn(kTooLong, 0, MB_ICONSTOP);
        return false;
    }
    const unsigned long address = ReadNumber(FieldText(IDC_SETUP_ADDRESS));
    if (address > kMaxAddress)
    {
        Warn(kBadAddress, IDC_SETUP_ADDRESS, MB_ICONEXCLAMATION);
        return false;
    }
    const bool noAnswer = IsDlgButtonChecked(IDC_SETUP_NO_ANSWER) == BST_CHECKED;
    const unsigned long delay = ReadNumber(FieldText(IDC_SETUP_DELAY));
    if (!noAnswer && delay > kMaxDelay)
    {
        Warn(kBadDelay, IDC_SETUP_DELAY, MB_ICONEXCLAMATION);
        return false;
    }
    const bool useWatchdog = IsDlgButtonChecked(IDC_SETUP_USE_WATCHDOG) == BST_CHECKED;
    const unsigned long watchdog = ReadNumber(FieldText(IDC_SETUP_WATCHDOG));
    if (useWatchdog && (watchdog < 1 || watchdog > kMaxWatchdog))
    {
        Warn(kBadWatchdog, IDC_SETUP_WATCHDOG, MB_ICONEXCLAMATION);
        return false;
    }
    const LRESULT baud = SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_BAUD, CB_GETCURSEL, 0, 0);
    const LRESULT parity = SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_PARITY, CB_GETCURSEL, 0, 0);
    if (baud == CB_ERR || parity == CB_ERR)
    {
        Warn(kBadScript, 0, MB_ICONSTOP);
        return false;
    }
    s->address = static_cast<unsigned>(address);
    s->delay = noAnswer ? vork01::kNoAnswerDelay : static_cast<unsigned>(delay);
    s->speedCode = static_cast<int>(baud) + 1;
    s->config = (IsDlgButtonChecked(IDC_SETUP_CHECKSUM) == BST_CHECKED ? vork01::kConfigChecksum : 0) |
                (parity == kParityOdd || parity == kParityEven ? vork01::kConfigParity : 0) |
                (parity == kParityEven ? vork01::kConfigEven : 0);
    s->watchdog = useWatchdog ? static_cast<unsigned>(watchdog) : 0;
    // The range records must hold for the address and checksum of the
    // fields (an address changed after they were built fails here): the
    // editor, confirmed, builds them again.
    CVORK_EEPROM model;
    model.Reset();
    model.SetInitParam(static_cast<unsigned char>(s->address), (s->config & vork01::kConfigChecksum) != 0);
    model.SaveEEPROM(vork01::MarkToCr(s->ranges).c_str());
    if (!model.Parse(1))
    {
        Warn(kBadRanges, 0, MB_ICONEXCLAMATION);
        EditRange();
        return false;
    }
    // The further initialisation starts again from the fields; the state
    // after a watchdog reset goes on from where it leaves the module.  The
    // builder, confirmed, re-derives either text's commands.
    model.SetInitParam(static_cast<unsigned char>(s->address), (s->config & vork01::kConfigChecksum) != 0);
    if (!ParsesOn(model, s->init))
    {
        Warn(kBadInit, 0, MB_ICONEXCLAMATION);
        EditInitCommands();
        return false;
    }
    if (!ParsesOn(model, s->watchdogState))
    {
        Warn(kBadWatchdogState, 0, MB_ICONEXCLAMATION);
        EditWatchdogCommands();
        return false;
    }
    return true;
}

void CSetupVORKDialog::WriteScript(const std::string& script)
{
    // Each record is written without waiting and kept in the held script,
    // which afterwards is the script just sent (the "!" not part of it).
    m_pKit->ClearEEPROM();
    size_t from = 0;
    for (size_t cr = script.find('\r'); cr != std::string::npos; cr = script.find('\r', from))
    {
        const std::string record = script.substr(from, cr + 1 - from);
        m_pKit->SendCommand(record.c_str(), 0, "\r");
        m_pKit->AppendCommand(record.c_str());
        from = cr + 1;
    }
    Sleep(kUploadPauseMs);
    const char* pAnswer = m_pKit->SendCommand("!", 1, "!");
    Sleep(kUploadPauseMs);
    EndDialog(pAnswer && strchr(pAnswer, '!') ? VORK01_DIALOG_OK : VORK01_DIALOG_FAILED);
}

bool CSetupVORKDialog::PrepareScript(vork01::ScriptSettings* s, std::string* script)
{
    if (!CheckValues(s)) return false;
    // The whole script is composed and checked before the first record goes
    // out (or the file is created): a fault or a length the module cannot
    // store writes nothing.
    bool error = false;
    *script = vork01::ComposeScript(*s, &error);
    if (error)
    {
        Warn(kBadScript, 0, MB_ICONSTOP);
        return false;
    }
    if (vork01::ScriptLength(*script) >= vork01::kScriptLimit)
    {
        Warn(kTooLong, 0, MB_ICONSTOP);
        return false;
    }
    return true;
}

bool CSetupVORKDialog::UsesAdapterForm()
{
    return vork01::FirmwareDate(m_pKit->GetTypeVersion()) > vork01::kOldFirmwareLast;
}

void CSetupVORKDialog::OnSet()
{
    vork01::ScriptSettings s;
    std::string script;
    if (!PrepareScript(&s, &script)) return;
    m_Settings = s;
    WriteScript(script);
}

void CSetupVORKDialog::EditRange()
{
    const unsigned address = static_cast<unsigned>(ReadNumber(FieldText(IDC_SETUP_ADDRESS)));
    const bool chk = IsDlgButtonChecked(IDC_SETUP_CHECKSUM) == BST_CHECKED;
    if (UsesAdapterForm())
    {
        CNewRangeDialog dlg(m_pKit, m_hWnd);
        dlg.SetParams(address, chk, FieldText(IDC_SETUP_RANGES));
        if (dlg.Show(-1) == VORK01_DIALOG_OK) SetDlgItemTextA(IDC_SETUP_RANGES, dlg.GetCommand().c_str());
        return;
    }
    COldRangeDialog dlg(m_pKit, m_hWnd);
    dlg.SetParams(address, chk, FieldText(IDC_SETUP_RANGES));
    if (dlg.Show(-1) == VORK01_DIALOG_OK) SetDlgItemTextA(IDC_SETUP_RANGES, dlg.GetCommand().c_str());
}

void CSetupVORKDialog::EditCommands(unsigned int nField, unsigned address, bool bChecksum)
{
    CCommandDialog dlg(g_Vork01CommandBuilder, m_hWnd, m_pKit->GetKitInstance());
    dlg.SetParams(FieldText(nField), static_cast<unsigned char>(address), bChecksum, m_pKit);
    if (dlg.Show(-1) == VORK01_DIALOG_OK) SetDlgItemTextA(nField, dlg.GetCommand());
}

void CSetupVORKDialog::EditInitCommands()
{
    EditCommands(IDC_SETUP_INIT, BuilderAddress(ReadNumber(FieldText(IDC_SETUP_ADDRESS))),
                 IsDlgButtonChecked(IDC_SETUP_CHECKSUM) == BST_CHECKED);
}

void CSetupVORKDialog::EditWatchdogCommands()
{
    // What the further initialisation leaves set is what the commands after
    // a watchdog reset must be built for.
    CVORK_EEPROM model;
    model.Reset();
    model.SetInitParam(static_cast<unsigned char>(BuilderAddress(ReadNumber(FieldText(IDC_SETUP_ADDRESS)))),
                       IsDlgButtonChecked(IDC_SETUP_CHECKSUM) == BST_CHECKED);
    ParsesOn(model, FieldText(IDC_SETUP_INIT));
    EditCommands(IDC_SETUP_AFTER_WATCHDOG, static_cast<unsigned>(model.GetAddress()) & 0xFF,
                 (model.GetConfig() & vork01::kConfigChecksum) != 0);
}

void CSetupVORKDialog::OnCancel()
{
    m_pKit->SendCommand("*", 1, "\r");
    EndDialog(VORK01_DIALOG_CANCEL);
}

int CSetupVORKDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_SETUP_NO_ANSWER:
            EnableDialogItem(IDC_SETUP_DELAY, IsDlgButtonChecked(IDC_SETUP_NO_ANSWER) != BST_CHECKED);
            break;
        case IDC_SETUP_USE_WATCHDOG:
            EnableDialogItem(IDC_SETUP_WATCHDOG, IsDlgButtonChecked(IDC_SETUP_USE_WATCHDOG) == BST_CHECKED);
            break;
        case IDC_SETUP_SET: OnSet(); break;
        case IDC_SETUP_EDIT_RANGES: EditRange(); break;
        case IDC_SETUP_EDIT_INIT: EditInitCommands(); break;
        case IDC_SETUP_EDIT_AFTER_WATCHDOG: EditWatchdogCommands(); break;
        case IDCANCEL: OnCancel(); break;
        default: return 0;
    }
    return 1;
}

int CSetupVORKDialog::OnClose()
{
    OnCancel();
    return 1;
}

CVork01RangeDialog::CVork01RangeDialog(unsigned int nTemplate, CVork01Kit* pKit, void* hOwner)
    : CVork01Dialog(nTemplate, pKit, hOwner)
{}
CVork01RangeDialog::~CVork01RangeDialog() = default;

void CVork01RangeDialog::SetParams(unsigned address, bool bChecksum, const std::string& ranges)
{
    m_nAddress = address & 0xFF;
    m_bChecksum = bChecksum;
    m_sRanges = ranges;
}

void CVork01RangeDialog::Refuse(unsigned int nMessage, unsigned int nField)
{
    ::MessageBoxA(static_cast<HWND>(m_hWnd), m_pKit->GetMessageA(nMessage), kBoxCaption, MB_OK | MB_ICONEXCLAMATION);
    SetDialogItemFocus(nField);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nField, EM_SETSEL, 0, -1);
}

COldRangeDialog::COldRangeDialog(CVork01Kit* pKit, void* hOwner)
    : CVork01RangeDialog(IDD_VORK01_OLD_RANGE, pKit, hOwner)
{}
COldRangeDialog::~COldRangeDialog() = default;

int COldRangeDialog::OnInitDialog()
{
    CVork01Dialog::OnInitDialog();
    bool found[vork01::kInputCount] = {};
    vork01::ReadOldRangeText(m_sRanges, m_aRanges, found);
    for (int n = 0; n < vork01::kInputCount; ++n)
    {
        const unsigned lower = IDC_OLD_LIMIT_FIRST + 2 * n;
        SubclassLimitEdit(static_cast<HWND>(GetDlgItem(lower)));
        SubclassLimitEdit(static_cast<HWND>(GetDlgItem(lower + 1)));
        const vork01::Range r = found[n] ? m_aRanges[n] : vork01::Range();
        SetDlgItemTextA(lower, vork01::FormatLimit(r.lower, r.decimals).c_str());
        SetDlgItemTextA(lower + 1, vork01::FormatLimit(r.upper, r.decimals).c_str());
    }
    UpdateOkButton();
    return 1;
}

void COldRangeDialog::UpdateOkButton()
{
    bool all = true;
    for (unsigned id = IDC_OLD_LIMIT_FIRST; id < IDC_OLD_LIMIT_FIRST + 2 * vork01::kInputCount; ++id)
        all = all && GetDialogItemTextLength(id) > 0;
    EnableDialogItem(IDC_OLD_OK, all);
}

bool COldRangeDialog::CheckValues()
{
    for (int n = 0; n < vork01::kInputCount; ++n)
    {
        const unsigned lower = IDC_OLD_LIMIT_FIRST + 2 * n;
        bool focusUpper = false;
        const int fault =
            vork01::CheckOldRange(WindowText(static_cast<HWND>(GetDlgItem(lower))),
                                  WindowText(static_cast<HWND>(GetDlgItem(lower + 1))), &m_aRanges[n], &focusUpper);
        if (!fault) continue;
        Refuse(VORK01_MSG_LIMIT_FIRST + 4 * n + static_cast<unsigned>(fault - 1), focusUpper ? lower + 1 : lower);
        return false;
    }
    return true;
}

int COldRangeDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned id = LOWORD(wParam);
    if (id == IDCANCEL)
        EndDialog(VORK01_DIALOG_CANCEL);
    else if (id >= IDC_OLD_LIMIT_FIRST && id < IDC_OLD_LIMIT_FIRST + 2 * vork01::kInputCount)
        UpdateOkButton();
    else if (id == IDC_OLD_OK)
    {
        if (!CheckValues()) return 1;
        m_sCommand.clear();
        for (int n = 0; n < vork01::kInputCount; ++n)
            m_sCommand += vork01::CrToMark(
                vork01::WithChecksum(vork01::FormatRangeCommand(m_nAddress, n, m_aRanges[n]), m_bChecksum));
        EndDialog(VORK01_DIALOG_OK);
    }
    else
        return 0;
    return 1;
}

CNewRangeDialog::CNewRangeDialog(CVork01Kit* pKit, void* hOwner)
    : CVork01RangeDialog(IDD_VORK01_NEW_RANGE, pKit, hOwner)
{}
CNewRangeDialog::~CNewRangeDialog() = default;

std::string CNewRangeDialog::Text(unsigned int nId) { return WindowText(static_cast<HWND>(GetDlgItem(nId))); }

int CNewRangeDialog::OnInitDialog()
{
    CVork01Dialog::OnInitDialog();
    for (int n = 0; n < vork01::kInputCount; ++n)
    {
        SubclassLimitEdit(static_cast<HWND>(GetDlgItem(IDC_NEW_LOWER_FIRST + 2 * n)));
        SubclassLimitEdit(static_cast<HWND>(GetDlgItem(IDC_NEW_LOWER_FIRST + 2 * n + 1)));
        for (int i = 0; i < vork01::kItemCount; ++i)
            SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_NEW_SOCKET_FIRST + 3 * n, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(CVORK_EEPROM::GetItem(i)));
    }
    vork01::ReadNewRangeText(m_sRanges, m_aInputs);
    for (int n = 0; n < vork01::kInputCount; ++n) ShowInput(n);
    UpdateOkButton();
    return 1;
}

// An input no command named keeps the template's state of its controls.
void CNewRangeDialog::ShowInput(int n)
{
    const vork01::InputSetting& in = m_aInputs[n];
    if (in.socket < 0) return;
    const HWND h = static_cast<HWND>(m_hWnd);
    const unsigned socketList = IDC_NEW_SOCKET_FIRST + 3 * n, altLabel = socketList + 1, altList = socketList + 2;
    const unsigned flags = vork01::AdapterOf(in.socket).flags;
    SendDlgItemMessageA(h, socketList, CB_SETCURSEL, static_cast<WPARAM>(in.socket), 0);
    const bool constants = (flags & vork01::kAdapterConstants) != 0;
    for (int k = 0; k < kConstantCount; ++k)
    {
        const unsigned id = IDC_NEW_CONSTANT_FIRST + 3 * n + k;
        EnableDialogItem(id, constants);
        SetDlgItemTextA(id, in.constantsBySocket ? m_pKit->GetMessageA(VORK01_MSG_BY_SOCKET) : in.k[k].c_str());
    }
    const bool limits = (flags & vork01::kAdapterLimits) != 0;
    EnableDialogItem(IDC_NEW_LOWER_FIRST + 2 * n, limits);
    EnableDialogItem(IDC_NEW_LOWER_FIRST + 2 * n + 1, limits);
    SetDlgItemTextA(IDC_NEW_LOWER_FIRST + 2 * n, in.lower.c_str());
    SetDlgItemTextA(IDC_NEW_LOWER_FIRST + 2 * n + 1, in.upper.c_str());
    const bool alt = (flags & vork01::kAdapterAlternative) != 0;
    EnableDialogItem(altLabel, alt);
    EnableDialogItem(altList, alt);
    const char* const kPolarity[] = {"unipolární", "bipolární"};
    const char* const kPt100[] = {"Pt100"};
    const char* const kNi1000[] = {"Ni1000/5000", "Ni1000/6180"};
    const char* const kPt1000[] = {"Pt1000"};
    const char* const* names = nullptr;
    int count = 0;
    unsigned label = 0;
    if (flags & vork01::kAdapterPolarity)
        names = kPolarity, count = 2, label = VORK01_MSG_RANGE;
    else if (flags & vork01::kAdapterPt100)
        names = kPt100, count = 1, label = VORK01_MSG_SUPPLY;
    else if (flags & vork01::kAdapterNi1000)
        names = kNi1000, count = 2, label = VORK01_MSG_SUPPLY;
    else if (flags & vork01::kAdapterPt1000)
        names = kPt1000, count = 1, label = VORK01_MSG_SUPPLY;
    SetDlgItemTextA(altLabel, label ? m_pKit->GetMessageA(label) : "");
    SendDlgItemMessageA(h, altList, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        SendDlgItemMessageA(h, altList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i]));
    SendDlgItemMessageA(h, altList, CB_SETCURSEL, count ? static_cast<WPARAM>(in.alternative) : static_cast<WPARAM>(-1),
                        0);
}

// The fields as the operator left them, so that a change of the socket's
// variant keeps what it does not refill.
void CNewRangeDialog::ReadFields(int n)
{
    vork01::InputSetting& in = m_aInputs[n];
    in.lower = Text(IDC_NEW_LOWER_FIRST + 2 * n);
    in.upper = Text(IDC_NEW_LOWER_FIRST + 2 * n + 1);
    if (in.constantsBySocket) return;
    for (int k = 0; k < kConstantCount; ++k) in.k[k] = Text(IDC_NEW_CONSTANT_FIRST + 3 * n + k);
}

void CNewRangeDialog::UpdateOkButton()
{
    bool all = true;
    for (unsigned id = IDC_NEW_LOWER_FIRST; id < IDC_NEW_LOWER_FIRST + 2 * vork01::kInputCount; ++id)
        all = all && GetDialogItemTextLength(id) > 0;
    for (unsigned id = IDC_NEW_CONSTANT_FIRST; id <= IDC_NEW_CONSTANT_LAST; ++id)
        all = all && GetDialogItemTextLength(id) > 0;
    EnableDialogItem(IDC_NEW_OK, all);
}

// This form does not compare the two limits (a falling range is allowed).
bool CNewRangeDialog::CheckValues()
{
    for (int n = 0; n < vork01::kInputCount; ++n)
    {
        const int socket = m_aInputs[n].socket < 0 ? vork01::kItemLinear : m_aInputs[n].socket;
        if (socket > vork01::kItemNonlinear) continue;
        const unsigned lower = IDC_NEW_LOWER_FIRST + 2 * n, message = VORK01_MSG_LIMIT_FIRST + 4 * n;
        vork01::Range& r = m_aRanges[n];
        int upperDecimals = 0;
        if (!vork01::ReadLimit(Text(lower), &r.lower, &r.decimals)) return Refuse(message, lower), false;
        if (!vork01::ReadLimit(Text(lower + 1), &r.upper, &upperDecimals)) return Refuse(message + 1, lower + 1), false;
        if (r.decimals != upperDecimals) return Refuse(message + 3, lower), false;
        if (socket != vork01::kItemNonlinear) continue;
        for (int k = 0; k < kConstantCount; ++k)
        {
            const unsigned field = IDC_NEW_CONSTANT_FIRST + 3 * n + k;
            if (!vork01::IsWholeNumber(Text(field))) return Refuse(VORK01_MSG_CONSTANT_FIRST + 3 * n + k, field), false;
        }
    }
    return true;
}

int CNewRangeDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned id = LOWORD(wParam);
    const bool changed = HIWORD(wParam) == CBN_SELCHANGE;
    if (id == IDCANCEL)
        EndDialog(VORK01_DIALOG_CANCEL);
    else if ((id >= IDC_NEW_LOWER_FIRST && id < IDC_NEW_OK) ||
             (id >= IDC_NEW_CONSTANT_FIRST && id <= IDC_NEW_CONSTANT_LAST))
        UpdateOkButton();
    else if (id == IDC_NEW_OK)
    {
        if (!CheckValues()) return 1;
        m_sCommand.clear();
        for (int n = 0; n < vork01::kInputCount; ++n)
        {
            ReadFields(n);
            const vork01::InputSetting& in = m_aInputs[n];
            m_sCommand += vork01::BuildInputCommand(m_nAddress, m_bChecksum, n, in.socket < 0 ? 0 : in.socket,
                                                    in.alternative, m_aRanges[n], in.k);
        }
        EndDialog(VORK01_DIALOG_OK);
    }
    else if (id >= IDC_NEW_SOCKET_FIRST && id <= IDC_NEW_CONSTANT_FIRST - 1 && changed)
    {
        const int n = static_cast<int>(id - IDC_NEW_SOCKET_FIRST) / 3;
        const LRESULT sel = SendDlgItemMessageA(static_cast<HWND>(m_hWnd), id, CB_GETCURSEL, 0, 0);
        if (sel == CB_ERR) return 1;
        ReadFields(n);
        if ((id - IDC_NEW_SOCKET_FIRST) % 3 == 0)
            vork01::ChooseSocket(m_aInputs[n], static_cast<int>(sel), true);
        else
            vork01::ChooseAlternative(m_aInputs[n], static_cast<int>(sel), true);
        ShowInput(n);
        UpdateOkButton();
    }
    else
        return 0;
    return 1;
}

CShowConfigureDialog::CShowConfigureDialog(CVork01Kit* pKit, void* hOwner)
    : CVork01Dialog(IDD_VORK01_VIEW, pKit, hOwner)
{}
CShowConfigureDialog::~CShowConfigureDialog() = default;

int CShowConfigureDialog::OnInitDialog()
{
    CVork01Dialog::OnInitDialog();
    Sleep(kUploadPauseMs);
    m_pKit->SendCommand("*", 1, "\r");
    Sleep(kUploadPauseMs);
    CVORK_EEPROM model;
    model.Reset();
    const char* pHeld = m_pKit->GetEEPROM();
    model.SaveEEPROM(pHeld ? pHeld : "");
    model.Parse(1);
    const unsigned config = static_cast<unsigned>(model.GetConfig());
    SetDlgItemTextA(IDC_VIEW_CHECKSUM,
                    m_pKit->GetMessageA((config & vork01::kConfigChecksum) ? VORK01_MSG_USED : VORK01_MSG_UNUSED));
    const unsigned parityBits = vork01::kConfigParity | vork01::kConfigEven;
    SetDlgItemTextA(IDC_VIEW_PARITY, (config & parityBits) == parityBits     ? "sudá (EVEN)"
                                     : (config & vork01::kConfigParity) != 0 ? "lichá (ODD)"
                                                                             : "žádná (NO)");
    SetDlgItemInt(IDC_VIEW_ADDRESS, static_cast<unsigned>(model.GetAddress()), 0);
    SetDlgItemInt(IDC_VIEW_BAUD, static_cast<unsigned>(BaudOfCode(model.GetSpeed())), 0);
    if (static_cast<unsigned>(model.GetDelay()) == vork01::kNoAnswerDelay)
        SetDlgItemTextA(IDC_VIEW_DELAY, kViewNoAnswer);
    else
        SetDlgItemInt(IDC_VIEW_DELAY, static_cast<unsigned>(model.GetDelay()), 0);
    SetDlgItemInt(IDC_VIEW_WATCHDOG, static_cast<unsigned>(model.GetWatchDogTime()), 0);
    for (unsigned char n = 0; n < vork01::kInputCount; ++n)
        SetDlgItemTextA(IDC_VIEW_INPUT_FIRST + n, CVORK_EEPROM::GetItem(model.GetSelection(n)));
    return 1;
}

int CShowConfigureDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned id = LOWORD(wParam);
    if (id != IDOK && id != IDCANCEL) return 0;
    EndDialog(static_cast<int>(id));
    return 1;
}

int CShowConfigureDialog::OnClose()
{
    EndDialog(IDCANCEL);
    return 1;
}

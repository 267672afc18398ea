#include "testers/vork/setup/vork_setup.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "testers/serialascii/ascii_protocol.h"
#include "testers/frame/frametables.h"
#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vorkrig/vorkrig.h"

namespace {

// The controls of the online configuration (the offline editor's fields
// take these ids once open).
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
    IDC_SETUP_OUTPUT_Y0 = 32785,
};

// The value fields of the configuration view.
enum
{
    IDC_VIEW_ADDRESS = 32875,
    IDC_VIEW_BAUD = 32876,
    IDC_VIEW_PARITY = 32877,
    IDC_VIEW_DELAY = 32878,
    IDC_VIEW_WATCHDOG = 32879,
    IDC_VIEW_CHECKSUM = 32881,
};

const char* const kBauds[] = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600"};
const char* const kParities[] = {"Žádná (no)", "Lichá (odd)", "Sudá (even)"};
const int kParityOdd = 1, kParityEven = 2;
const unsigned kDefaultDelay = 10;
const unsigned kMaxAddress = 255, kMaxDelay = 254, kMaxWatchdog = 65535;
const DWORD kUploadPauseMs = 250;  // before and after the closing "!"
const unsigned char kRelays = 4;    // the start-up relays Y0 to Y3
const int kResultOk = 1, kResultCancel = 2, kResultFailed = 7;

// Numbers are read as unsigned decimals; a text that is no number reads 0.
unsigned long ReadNumber(const std::string& text) { return CBuilderDialog::ReadNumber(text); }

// A field's commands walked on the model from the state it holds; an empty
// field has no record to fail.
bool ParsesOn(CVORK_EEPROM& model, const std::string& field, int nType)
{
    if (field.empty()) return true;
    model.SaveEEPROM(builder::MarkToCr(field).c_str());
    return model.Parse(nType) != 0;
}

// The fields of records wrap between two records (after a "<CR>"), never
// inside one.
bool StartsRecord(const char* text, int at)
{
    const int n = builder::kCrMarkLength;
    return at >= n && memcmp(text + at - n, builder::kCrMark, static_cast<size_t>(n)) == 0;
}

int CALLBACK BreakBetweenRecords(LPSTR text, int at, int count, int code)
{
    switch (code)
    {
        case WB_LEFT:
            while (at > 0 && !StartsRecord(text, at)) --at;
            return at;
        case WB_RIGHT:
            while (at < count && !StartsRecord(text, at)) ++at;
            return at;
        default: return 0;  // WB_ISDELIMITER: no character is a break of its own
    }
}

}  // namespace

CVorkKitDialog::CVorkKitDialog(unsigned int nTemplate, const _TESTER_TEXT_TABLE& texts, const char* pCaption,
                               CVorkRig* pKit, void* hOwner)
    : CMyDialog(nTemplate, nullptr, hOwner), m_pKit(pKit), m_nTemplate(nTemplate), m_Texts(texts), m_pCaption(pCaption)
{}

CVorkKitDialog::~CVorkKitDialog() = default;

void* CVorkKitDialog::KitInstance() { return m_pKit->GetInstanceDLL(); }

int CVorkKitDialog::ShowModalDialog() { return ShowModalFromModule(KitInstance()); }

int CVorkKitDialog::OnInitDialog()
{
    // Every control the built-in table lists for the template: the language
    // file may name each of them.
    const _TESTER_TEXT_TABLE& t = m_Texts;
    SetWindowTextA(m_pKit->GetDialogName(m_nTemplate));
    for (int i = 0; i < t.nControls; ++i)
        if (t.pControls[i].nDialog == m_nTemplate)
            SetDlgItemTextA(t.pControls[i].nControl,
                            m_pKit->GetDialogControlName(m_nTemplate, t.pControls[i].nControl));
    return 1;
}

void CVorkKitDialog::Warn(unsigned int nMessage, unsigned int nField, unsigned int nIcon)
{
    Warn(m_pKit->GetMessageA(nMessage), nField, nIcon);
}

const char* CVorkKitDialog::Text(const VorkText& text)
{
    return text.pText ? text.pText : m_pKit->GetMessageA(text.nMessage);
}

void CVorkKitDialog::Warn(const VorkText& text, unsigned int nField, unsigned int nIcon)
{
    Warn(Text(text), nField, nIcon);
}

void CVorkKitDialog::Warn(const char* pText, unsigned int nField, unsigned int nIcon)
{
    ::MessageBoxA(static_cast<HWND>(m_hWnd), pText ? pText : "", m_pCaption, MB_OK | nIcon);
    if (!nField) return;
    SetDialogItemFocus(nField);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nField, EM_SETSEL, 0, -1);
}

std::string CVorkKitDialog::FieldText(unsigned int nId)
{
    std::string s(static_cast<size_t>(GetDialogItemTextLength(nId)) + 1, '\0');
    s.resize(static_cast<size_t>(GetDlgItemTextA(nId, &s[0], static_cast<int>(s.size()))));
    return s;
}

// ---- the online configuration ----

CSetupVORKDialog::CSetupVORKDialog(const VorkSetupTable& table, CVorkRig* pKit, void* hOwner)
    : CSetupVORKDialog(table, table.nSetup, pKit, hOwner)
{}

CSetupVORKDialog::CSetupVORKDialog(const VorkSetupTable& table, unsigned int nTemplate, CVorkRig* pKit, void* hOwner)
    : CVorkKitDialog(nTemplate, *table.pTexts, table.pCaption, pKit, hOwner), m_Table(table)
{
    m_Settings.type = table.nType;
    m_Settings.outputs = table.bOutputs;
}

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
    CVorkKitDialog::OnInitDialog();
    FillLists();
    const std::string ident = m_pKit->GetTypeVersion() ? m_pKit->GetTypeVersion() : "";
    const size_t slash = ident.find('/'), star = ident.find('*');
    if (slash != std::string::npos)
        SetDlgItemTextA(IDC_SETUP_MODULE, ident.substr(slash + 1, ident.find('*', slash + 1) - slash - 1).c_str());
    if (star != std::string::npos)
        SetDlgItemTextA(IDC_SETUP_VERSION, ident.substr(star + 1, ident.find('\r', star + 1) - star - 1).c_str());
    LoadConfiguration();
    return 1;
}

void CSetupVORKDialog::LoadConfiguration()
{
    for (unsigned int nField : {m_Table.nGenerated, static_cast<unsigned int>(IDC_SETUP_INIT),
                                static_cast<unsigned int>(IDC_SETUP_AFTER_WATCHDOG)})
        SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nField, EM_SETWORDBREAKPROC, 0,
                            reinterpret_cast<LPARAM>(BreakBetweenRecords));
    ReadScript(m_pKit->GetEEPROM());
}

void CSetupVORKDialog::ReadScript(const char* pHeld)
{
    // The fields show the records the controls write again: an "@AAm" or
    // "%AA" record of the other initialisation or of the after-watchdog
    // block is no start-up setting.  A script with faults shows what was
    // parsed.
    const vorkscript::StoredParts parts = vorkscript::SplitScript(pHeld ? pHeld : "", m_Table.nType, m_Table.bOutputs);
    CVORK_EEPROM model;
    model.Reset();
    model.SaveEEPROM(parts.controls.c_str());
    model.Parse(m_Table.nType);
    vorkscript::ScriptSettings& s = m_Settings;
    s.address = static_cast<unsigned>(model.GetAddress()) & 0xFF;
    s.delay = static_cast<unsigned>(model.GetDelay());
    s.speedCode = model.GetSpeed();
    s.config = static_cast<unsigned>(model.GetConfig());
    s.watchdog = static_cast<unsigned>(model.GetWatchDogTime());
    s.outputMask = 0;
    for (unsigned char n = 0; n < kRelays; ++n)
        if (model.GetOutput(n)) s.outputMask |= 1u << n;
    s.generated = m_Table.pGeneratedText(model, s.address, (s.config & builder::kConfigChecksum) != 0);
    // What no control writes stays in the script: the other initialisation
    // and the after-watchdog state are shown, not dropped.
    s.init = parts.init;
    s.watchdogState = parts.watchdogState;
    ShowConfiguration();
}

void CSetupVORKDialog::ShowConfiguration()
{
    const vorkscript::ScriptSettings& s = m_Settings;
    SetDlgItemInt(IDC_SETUP_ADDRESS, s.address, 0);
    const bool noAnswer = s.delay == builder::kNoAnswerDelay;
    CheckDlgButton(IDC_SETUP_NO_ANSWER, noAnswer ? BST_CHECKED : BST_UNCHECKED);
    EnableDialogItem(IDC_SETUP_DELAY, !noAnswer);
    SetDlgItemInt(IDC_SETUP_DELAY, noAnswer ? kDefaultDelay : s.delay, 0);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_BAUD, CB_SETCURSEL, static_cast<WPARAM>(s.speedCode - 1),
                        0);
    CheckDlgButton(IDC_SETUP_CHECKSUM, (s.config & builder::kConfigChecksum) ? BST_CHECKED : BST_UNCHECKED);
    const int parity = !(s.config & builder::kConfigParity) ? 0
                       : (s.config & builder::kConfigEven)  ? kParityEven
                                                            : kParityOdd;
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_PARITY, CB_SETCURSEL, static_cast<WPARAM>(parity), 0);
    SetDlgItemInt(IDC_SETUP_WATCHDOG, s.watchdog, 0);
    EnableDialogItem(IDC_SETUP_WATCHDOG, s.watchdog > 0);
    CheckDlgButton(IDC_SETUP_USE_WATCHDOG, s.watchdog > 0 ? BST_CHECKED : BST_UNCHECKED);
    for (int n = 0; m_Table.bOutputs && n < kRelays; ++n)
        CheckDlgButton(IDC_SETUP_OUTPUT_Y0 + n, (s.outputMask >> n) & 1 ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(m_Table.nGenerated, s.generated.c_str());
    SetDlgItemTextA(IDC_SETUP_INIT, s.init.c_str());
    SetDlgItemTextA(IDC_SETUP_AFTER_WATCHDOG, s.watchdogState.c_str());
}

bool CSetupVORKDialog::ChecksumBox() { return IsDlgButtonChecked(IDC_SETUP_CHECKSUM) == BST_CHECKED; }

unsigned CSetupVORKDialog::BuilderAddress()
{
    const unsigned long a = ReadNumber(FieldText(IDC_SETUP_ADDRESS));
    return a > kMaxAddress ? 0 : static_cast<unsigned>(a);
}

bool CSetupVORKDialog::CheckValues(vorkscript::ScriptSettings* s)
{
    s->generated = FieldText(m_Table.nGenerated);
    s->init = FieldText(IDC_SETUP_INIT);
    s->watchdogState = FieldText(IDC_SETUP_AFTER_WATCHDOG);
    if (s->generated.empty() && (m_Table.sNoGenerated.nMessage || m_Table.sNoGenerated.pText))
    {
        Warn(m_Table.sNoGenerated, 0, MB_ICONEXCLAMATION);
        EditGenerated();
        return false;
    }
    // The estimate of the fields as shown comes first; the composed script
    // is measured too once it is built.
    if (m_Table.pLengthEstimate &&
        m_Table.pLengthEstimate(ChecksumBox(), s->generated, s->init, s->watchdogState) >= vorkscript::kScriptLimit)
    {
        Warn(m_Table.sTooLong, 0, MB_ICONSTOP);
        return false;
    }
    const unsigned long address = ReadNumber(FieldText(IDC_SETUP_ADDRESS));
    if (address > kMaxAddress)
    {
        Warn(m_Table.sBadAddress, IDC_SETUP_ADDRESS, MB_ICONEXCLAMATION);
        return false;
    }
    const bool noAnswer = IsDlgButtonChecked(IDC_SETUP_NO_ANSWER) == BST_CHECKED;
    const unsigned long delay = ReadNumber(FieldText(IDC_SETUP_DELAY));
    if (!noAnswer && delay > kMaxDelay)
    {
        Warn(m_Table.sBadDelay, IDC_SETUP_DELAY, MB_ICONEXCLAMATION);
        return false;
    }
    const bool useWatchdog = IsDlgButtonChecked(IDC_SETUP_USE_WATCHDOG) == BST_CHECKED;
    const unsigned long watchdog = ReadNumber(FieldText(IDC_SETUP_WATCHDOG));
    if (useWatchdog && (watchdog < 1 || watchdog > kMaxWatchdog))
    {
        Warn(m_Table.sBadWatchdog, IDC_SETUP_WATCHDOG, MB_ICONEXCLAMATION);
        return false;
    }
    // The command fields must hold for the address and checksum of the
    // fields: the editor, confirmed, builds them again.
    const bool chk = ChecksumBox();
    CVORK_EEPROM model;
    model.Reset();
    model.SetInitParam(static_cast<unsigned char>(address), chk);
    if (!ParsesOn(model, s->generated, m_Table.nType))
    {
        Warn(m_Table.sBadGenerated, 0, MB_ICONEXCLAMATION);
        EditGenerated();
        return false;
    }
    model.SetInitParam(static_cast<unsigned char>(address), chk);
    if (!ParsesOn(model, s->init, m_Table.nType))
    {
        Warn(m_Table.sBadInit, 0, MB_ICONEXCLAMATION);
        EditOtherInit();
        return false;
    }
    if (!ParsesOn(model, s->watchdogState, m_Table.nType))
    {
        Warn(m_Table.sBadAfterWatchdog, 0, MB_ICONEXCLAMATION);
        EditAfterWatchdog();
        return false;
    }
    const LRESULT baud = SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_BAUD, CB_GETCURSEL, 0, 0);
    const LRESULT parity = SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SETUP_PARITY, CB_GETCURSEL, 0, 0);
    if (baud == CB_ERR || parity == CB_ERR)
    {
        Warn(m_Table.sWriteError, 0, MB_ICONSTOP);
        return false;
    }
    s->address = static_cast<unsigned>(address);
    s->delay = noAnswer ? builder::kNoAnswerDelay : static_cast<unsigned>(delay);
    s->speedCode = static_cast<int>(baud) + 1;
    s->config = (chk ? builder::kConfigChecksum : 0) |
                (parity == kParityOdd || parity == kParityEven ? builder::kConfigParity : 0) |
                (parity == kParityEven ? builder::kConfigEven : 0);
    s->watchdog = useWatchdog ? static_cast<unsigned>(watchdog) : 0;
    s->type = m_Table.nType;
    s->outputs = m_Table.bOutputs;
    s->outputMask = 0;
    for (int n = 0; m_Table.bOutputs && n < kRelays; ++n)
        if (IsDlgButtonChecked(IDC_SETUP_OUTPUT_Y0 + n) == BST_CHECKED) s->outputMask |= 1u << n;
    return true;
}

bool CSetupVORKDialog::BuildConfiguration(vorkscript::ScriptSettings* s, std::string* script)
{
    if (!CheckValues(s)) return false;
    // The whole script is composed and measured before the first record
    // goes out (or the file is created): a fault or a length the module
    // cannot store writes nothing.
    bool error = false;
    *script = vorkscript::ComposeScript(*s, &error);
    if (error)
    {
        Warn(m_Table.sWriteError, 0, MB_ICONSTOP);
        return false;
    }
    if (static_cast<int>(script->size()) >= vorkscript::kScriptLimit)
    {
        Warn(m_Table.sTooLong, 0, MB_ICONSTOP);
        return false;
    }
    return true;
}

void CSetupVORKDialog::SendConfiguration(const std::string& script)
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
    EndDialog(pAnswer && strchr(pAnswer, '!') ? kResultOk : kResultFailed);
}

void CSetupVORKDialog::OnSet()
{
    vorkscript::ScriptSettings s;
    std::string script;
    if (!BuildConfiguration(&s, &script)) return;
    m_Settings = s;
    SendConfiguration(script);
}

void CSetupVORKDialog::EditGenerated()
{
    const VorkFieldEditor edit =
        m_bOffline && m_Table.pEditGeneratedOffline ? m_Table.pEditGeneratedOffline : m_Table.pEditGenerated;
    // The editor builds for the address field's value cut to 8 bits; the
    // check of "Set" refuses an address above 255 all the same.
    const unsigned char address = static_cast<unsigned char>(ReadNumber(FieldText(IDC_SETUP_ADDRESS)) & 0xFF);
    std::string built;
    if (edit(m_pKit, m_hWnd, address, ChecksumBox(),
             FieldText(m_Table.nGenerated), &built))
        SetDlgItemTextA(m_Table.nGenerated, built.c_str());
}

void CSetupVORKDialog::EditCommands(unsigned int nField, unsigned address, bool bChecksum)
{
    CCommandDialog dlg(*m_Table.pBuilder, m_hWnd, KitInstance());
    dlg.SetParams(FieldText(nField), static_cast<unsigned char>(address), bChecksum, m_pKit);
    if (dlg.Show(-1) == kResultOk) SetDlgItemTextA(nField, dlg.GetCommand());
}

void CSetupVORKDialog::EditOtherInit() { EditCommands(IDC_SETUP_INIT, BuilderAddress(), ChecksumBox()); }

void CSetupVORKDialog::EditAfterWatchdog()
{
    // What the other initialisation leaves set is what the commands after
    // a watchdog reset must be built for.
    CVORK_EEPROM model;
    model.Reset();
    model.SetInitParam(static_cast<unsigned char>(BuilderAddress()), ChecksumBox());
    ParsesOn(model, FieldText(IDC_SETUP_INIT), m_Table.nType);
    EditCommands(IDC_SETUP_AFTER_WATCHDOG, static_cast<unsigned>(model.GetAddress()) & 0xFF,
                 (model.GetConfig() & builder::kConfigChecksum) != 0);
}

int CSetupVORKDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) == m_Table.nEditGenerated)
    {
        EditGenerated();
        return 1;
    }
    switch (LOWORD(wParam))
    {
        case IDC_SETUP_NO_ANSWER:
            EnableDialogItem(IDC_SETUP_DELAY, IsDlgButtonChecked(IDC_SETUP_NO_ANSWER) != BST_CHECKED);
            break;
        case IDC_SETUP_USE_WATCHDOG:
            EnableDialogItem(IDC_SETUP_WATCHDOG, IsDlgButtonChecked(IDC_SETUP_USE_WATCHDOG) == BST_CHECKED);
            break;
        case IDC_SETUP_EDIT_INIT: EditOtherInit(); break;
        case IDC_SETUP_EDIT_AFTER_WATCHDOG: EditAfterWatchdog(); break;
        case IDC_SETUP_SET: OnSet(); break;
        case IDCANCEL: return OnClose();
        default: return 0;
    }
    return 1;
}

int CSetupVORKDialog::OnClose()
{
    // "*" ends the service mode without storing anything.
    m_pKit->SendCommand("*", 1, "\r");
    EndDialog(kResultCancel);
    return 1;
}

// ---- the view ----

CShowConfigureDialog::CShowConfigureDialog(const VorkSetupTable& table, CVorkRig* pKit, void* hOwner)
    : CVorkKitDialog(table.nView, *table.pTexts, table.pCaption, pKit, hOwner), m_Table(table)
{}

CShowConfigureDialog::~CShowConfigureDialog() = default;

int CShowConfigureDialog::OnInitDialog()
{
    if (!m_pKit) return 0;
    CVorkKitDialog::OnInitDialog();
    Sleep(kUploadPauseMs);
    m_pKit->SendCommand("*", 1, "\r");
    Sleep(kUploadPauseMs);
    // The settings the module starts with: the records before its
    // after-watchdog block.
    CVORK_EEPROM model;
    model.Reset();
    const char* pHeld = m_pKit->GetEEPROM();
    model.SaveEEPROM(vorkscript::SplitScript(pHeld ? pHeld : "", m_Table.nType, m_Table.bOutputs).startup.c_str());
    model.Parse(m_Table.nType);
    const int config = model.GetConfig();
    SetDlgItemTextA(IDC_VIEW_CHECKSUM, Text(config & builder::kConfigChecksum ? m_Table.sUsed : m_Table.sUnused));
    const char* parity = !(config & builder::kConfigParity) ? "žádná (NO)"
                         : (config & builder::kConfigEven)  ? "sudá (EVEN)"
                                                            : "lichá (ODD)";
    SetDlgItemTextA(IDC_VIEW_PARITY, parity);
    SetDlgItemInt(IDC_VIEW_ADDRESS, static_cast<unsigned>(model.GetAddress()), 0);
    SetDlgItemInt(IDC_VIEW_BAUD, static_cast<unsigned>(AsciiBaudOfCode(model.GetSpeed())), 0);
    // Code 255 is the module that does not answer; any other code is its
    // delay, 0 included (as the other VORK views show it).
    if (static_cast<unsigned>(model.GetDelay()) == builder::kNoAnswerDelay)
        SetDlgItemTextA(IDC_VIEW_DELAY, Text(m_Table.sNoAnswer));
    else
        SetDlgItemInt(IDC_VIEW_DELAY, static_cast<unsigned>(model.GetDelay()), 0);
    SetDlgItemInt(IDC_VIEW_WATCHDOG, static_cast<unsigned>(model.GetWatchDogTime()), 0);
    for (int n = 0; n < m_Table.nViewInputs; ++n)
        SetDlgItemTextA(m_Table.nViewInputFirst + static_cast<unsigned>(n),
                        CVORK_EEPROM::GetItem(model.GetSelection(static_cast<unsigned char>(n))));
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

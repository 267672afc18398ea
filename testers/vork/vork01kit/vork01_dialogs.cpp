#include "testers/vork/vork01kit/vork01_dialogs.h"

#include <windows.h>

#include <cstdio>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vork01kit/resource.h"
#include "testers/vork/vork01kit/vork01kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"
#include "testers/vork/vorkrig/vorkrig.h"

namespace {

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
const char kCreateError[] = "Soubor se nepodařilo vytvořit!";
const char kOpenError[] = "Soubor se nepodařilo otevřít!";
const char kReadError[] = "Soubor se nepodařilo načíst!";
const char kSaved[] = "Soubor byl úspěšně uložen.";
const char kViewNoAnswer[] = "neodpovídat";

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

// The ranges and linearisation of a parsed script as the range field shows
// them, for the script's address and checksum mode.
std::string RangeText(CVORK_EEPROM& model, unsigned address, bool bChecksum)
{
    std::string text;
    for (unsigned char n = 0; n < vork01::kInputCount; ++n)
    {
        vork01::Range r;
        r.lower = model.GetInputMin(n);
        r.upper = model.GetInputMax(n);
        r.decimals = model.GetReal(n);
        std::string k[3];
        SplitConstants(model.GetInputK123(n), k);
        text += vork01::BuildInputCommand(address, bChecksum, n, model.GetSelection(n), model.GetAlter(n), r, k);
    }
    return text;
}

// The range editor online: the adapter form unless the module has the old
// firmware.
bool EditRanges(CVorkRig* pKit, void* hOwner, unsigned char address, bool bChecksum, const std::string& text,
                std::string* built)
{
    if (vork01::FirmwareDate(pKit->GetTypeVersion()) > vork01::kOldFirmwareLast)
        return EditFieldWith<CNewRangeDialog>(pKit, hOwner, address, bChecksum, text, built);
    return EditFieldWith<COldRangeDialog>(pKit, hOwner, address, bChecksum, text, built);
}

// The offline editor's fields and their online counterparts.
const VorkTwinId kTwinIds[] = {
    {32795, 32775}, {32796, 32776}, {32799, 32779}, {32798, 32778}, {32791, 32771}, {32792, 32772}, {32797, 32777},
    {32790, 32770}, {32805, 32785}, {32806, 32786}, {32803, 32783}, {32804, 32784}, {32801, 32781}, {32802, 32782},
};

}  // namespace

extern const VorkSetupTable g_Vork01Setup = {
    "VORK-01",
    VORK_TYPE_01,
    false,  // no relays
    IDD_VORK01_SETUP,
    IDD_VORK01_OFFLINE,
    IDD_VORK01_VIEW,
    &g_Vork01KitTable.sTexts,
    {0, kBadScript},
    {0, kTooLong},
    {0, kBadAddress},
    {0, kBadDelay},
    {0, kBadWatchdog},
    {0, kBadRanges},
    {0, kBadInit},
    {0, kBadWatchdogState},
    {0, kCreateError},
    {0, kSaved},
    {0, kOpenError},
    {0, kReadError},
    {VORK01_MSG_USED, nullptr},
    {VORK01_MSG_UNUSED, nullptr},
    {0, kViewNoAnswer},
    &g_Vork01CommandBuilder,
    32785,  // the ranges and linearisation
    32786,  // and their editor
    RangeText,
    EditRanges,
    EditFieldWith<CNewRangeDialog>,  // offline the adapter form always
    {0, kNoRanges},
    vork01::ScriptLengthEstimate,
    kTwinIds,
    static_cast<int>(sizeof kTwinIds / sizeof kTwinIds[0]),
    32808,  // load
    32809,  // save
    32882,  // the input kinds of the view
    vork01::kInputCount,
};

CVork01Dialog::CVork01Dialog(unsigned int nTemplate, CVorkRig* pKit, void* hOwner)
    : CVorkKitDialog(nTemplate, g_Vork01KitTable.sTexts, "VORK-01", pKit, hOwner)
{}

CVork01Dialog::~CVork01Dialog() = default;

CVork01RangeDialog::CVork01RangeDialog(unsigned int nTemplate, CVorkRig* pKit, void* hOwner)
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
    Warn(nMessage, nField, MB_ICONEXCLAMATION);
}

COldRangeDialog::COldRangeDialog(CVorkRig* pKit, void* hOwner)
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
        EndDialog(VORK_DIALOG_CANCEL);
    else if (id >= IDC_OLD_LIMIT_FIRST && id < IDC_OLD_LIMIT_FIRST + 2 * vork01::kInputCount)
        UpdateOkButton();
    else if (id == IDC_OLD_OK)
    {
        if (!CheckValues()) return 1;
        m_sCommand.clear();
        for (int n = 0; n < vork01::kInputCount; ++n)
            m_sCommand += vork01::CrToMark(
                vork01::WithChecksum(vork01::FormatRangeCommand(m_nAddress, n, m_aRanges[n]), m_bChecksum));
        EndDialog(VORK_DIALOG_OK);
    }
    else
        return 0;
    return 1;
}

CNewRangeDialog::CNewRangeDialog(CVorkRig* pKit, void* hOwner)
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
        EndDialog(VORK_DIALOG_CANCEL);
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
        EndDialog(VORK_DIALOG_OK);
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

#include "testers/vork/vork01kit/vork01_offline.h"

#include <windows.h>

#include "testers/vork/builder/vork_file_dialog.h"
#include "testers/vork/vork01kit/resource.h"
#include "testers/vork/vork01kit/vork01_file.h"
#include "testers/vork/vork01kit/vork01kit.h"
#include "window/filedialog/myfiledialog.h"

namespace {

enum
{
    IDC_OFFLINE_LOAD = 32808,
    IDC_OFFLINE_SAVE = 32809,
};

// The editor's fields and their online counterparts.  Once the texts are
// set, each field takes its counterpart's id, so that the online dialog's
// handlers (checks, range editor, command builder) serve the twin as they
// stand.
const struct
{
    int offline, online;
} kTwinIds[] = {
    {32795, 32775}, {32796, 32776}, {32799, 32779}, {32798, 32778}, {32791, 32771}, {32792, 32772}, {32797, 32777},
    {32790, 32770}, {32805, 32785}, {32806, 32786}, {32803, 32783}, {32804, 32784}, {32801, 32781}, {32802, 32782},
};

const char kCreateError[] = "Soubor se nepodařilo vytvořit!";
const char kOpenError[] = "Soubor se nepodařilo otevřít!";
const char kReadError[] = "Soubor se nepodařilo načíst!";
const char kSaved[] = "Soubor byl úspěšně uložen.";

}  // namespace

COfflineVORKDialog::COfflineVORKDialog(CVork01Kit* pKit, void* hOwner)
    : CSetupVORKDialog(IDD_VORK01_OFFLINE, pKit, hOwner)
{}

COfflineVORKDialog::~COfflineVORKDialog() = default;

int COfflineVORKDialog::OnInitDialog()
{
    CVork01Dialog::OnInitDialog();
    for (const auto& t : kTwinIds)
        if (HWND h = static_cast<HWND>(GetDlgItem(t.offline))) SetWindowLongPtrA(h, GWLP_ID, t.online);
    FillLists();
    ReadModuleScript();
    return 1;
}

int COfflineVORKDialog::OnCommand(unsigned int wParam, long lParam)
{
    switch (LOWORD(wParam))
    {
        case IDC_OFFLINE_SAVE: SaveToFile(); return 1;
        case IDC_OFFLINE_LOAD: LoadFromFile(); return 1;
        case IDCANCEL: EndDialog(VORK01_DIALOG_CANCEL); return 1;
        default: return CSetupVORKDialog::OnCommand(wParam, lParam);
    }
}

int COfflineVORKDialog::OnClose()
{
    EndDialog(VORK01_DIALOG_CANCEL);
    return 1;
}

void COfflineVORKDialog::SaveToFile()
{
    // Composed before the file is created: a refused configuration leaves
    // an existing file as it was.
    vork01::ScriptSettings s;
    std::string script;
    if (!PrepareScript(&s, &script)) return;
    CMyFileDialog files(m_hWnd, 1, -1, nullptr);
    if (!ChooseVorkFile(files)) return;
    if (!WriteWholeFile(files.GetFileName(), script))
    {
        Warn(kCreateError, 0, MB_ICONSTOP);
        return;
    }
    m_Settings = s;
    m_pKit->ClearEEPROM();
    m_pKit->AppendCommand(script.c_str());
    Warn(kSaved, 0, MB_ICONINFORMATION);
}

void COfflineVORKDialog::LoadFromFile()
{
    CMyFileDialog files(m_hWnd, 0, -1, nullptr);
    if (!ChooseVorkFile(files)) return;
    std::string bytes, script;
    bool readOk = false;
    // One byte more than a script may have, so that a longer file is told
    // apart.
    if (!ReadFileHead(files.GetFileName(), vork01::kFileLimit + 1, &bytes, &readOk))
    {
        Warn(kOpenError, 0, MB_ICONSTOP);
        return;
    }
    // A file that is not a whole script the module would store changes
    // nothing: the fields keep what they show.
    if (!readOk || vork01::CheckFileText(bytes, &script) != vork01::kFileScript)
    {
        Warn(kReadError, 0, MB_ICONSTOP);
        return;
    }
    ReadScript(script.c_str());
}

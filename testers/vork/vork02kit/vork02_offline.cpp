// The offline editor of VORK-02 ".vork" files: the online dialog's fields
// under their own ids, which they exchange for the online ones once the
// texts are set, so that the online handlers (checks, counter modes,
// command builder) serve the twin as they stand.
#include <windows.h>

#include "testers/vork/builder/vork_file_dialog.h"
#include "testers/vork/vork01kit/vork01_file.h"
#include "testers/vork/vork02kit/resource.h"
#include "testers/vork/vork02kit/vork02_dialogs.h"
#include "testers/vork/vork02kit/vork02kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"
#include "window/filedialog/myfiledialog.h"

namespace {

enum
{
    IDC_OFFLINE_LOAD = 32951,
    IDC_OFFLINE_SAVE = 32952,
};

const struct
{
    int offline, online;
} kTwinIds[] = {
    {32935, 32775}, {32936, 32776}, {32939, 32779}, {32938, 32778}, {32931, 32771}, {32932, 32772},
    {32937, 32777}, {32930, 32770}, {32945, 32785}, {32946, 32786}, {32947, 32787}, {32948, 32788},
    {32949, 32789}, {32950, 32790}, {32943, 32783}, {32944, 32784}, {32941, 32781}, {32942, 32782},
};

}  // namespace

COfflineVORKDialog::COfflineVORKDialog(CVork02Kit* pKit, void* hOwner)
    : CSetupVORKDialog(IDD_VORK02_OFFLINE, pKit, hOwner)
{}

COfflineVORKDialog::~COfflineVORKDialog() = default;

int COfflineVORKDialog::OnInitDialog()
{
    CVork02Dialog::OnInitDialog();
    for (const auto& t : kTwinIds)
        if (HWND h = static_cast<HWND>(GetDlgItem(t.offline))) SetWindowLongPtrA(h, GWLP_ID, t.online);
    FillLists();
    LoadConfiguration();
    return 1;
}

int COfflineVORKDialog::OnCommand(unsigned int wParam, long lParam)
{
    switch (LOWORD(wParam))
    {
        case IDC_OFFLINE_SAVE: SaveToFile(); return 1;
        case IDC_OFFLINE_LOAD: LoadFromFile(); return 1;
        case IDCANCEL: return OnClose();
        default: return CSetupVORKDialog::OnCommand(wParam, lParam);
    }
}

int COfflineVORKDialog::OnClose()
{
    EndDialog(VORK02_DIALOG_CANCEL);
    return 1;
}

void COfflineVORKDialog::SaveToFile()
{
    // Composed before the file is created: a refused configuration leaves
    // an existing file as it was.
    vork02::ScriptSettings s;
    std::string script;
    if (!BuildConfiguration(&s, &script)) return;
    CMyFileDialog files(m_hWnd, 1, -1, nullptr);
    if (!ChooseVorkFile(files)) return;
    if (!WriteWholeFile(files.GetFileName(), script))
    {
        Warn(m_pKit->GetMessageA(VORK02_MSG_CREATE_ERROR), 0, MB_ICONSTOP);
        return;
    }
    m_Settings = s;
    m_pKit->ClearEEPROM();
    m_pKit->AppendCommand(script.c_str());
    Warn(m_pKit->GetMessageA(VORK02_MSG_SAVED), 0, MB_ICONINFORMATION);
}

void COfflineVORKDialog::LoadFromFile()
{
    CMyFileDialog files(m_hWnd, 0, -1, nullptr);
    if (!ChooseVorkFile(files)) return;
    std::string bytes, script;
    bool readOk = false;
    // One byte more than a script may have, so that a longer file is told
    // apart from one the module stores.
    if (!ReadFileHead(files.GetFileName(), vork01::kFileLimit + 1, &bytes, &readOk))
    {
        Warn(m_pKit->GetMessageA(VORK02_MSG_OPEN_ERROR), 0, MB_ICONSTOP);
        return;
    }
    // A file that is not a whole script the module would store changes
    // nothing: the fields keep what they show.
    if (!readOk || vork01::CheckFileText(bytes, &script, VORK_TYPE_02) != vork01::kFileScript)
    {
        Warn(m_pKit->GetMessageA(VORK02_MSG_READ_ERROR), 0, MB_ICONSTOP);
        return;
    }
    ReadScript(script.c_str());
}

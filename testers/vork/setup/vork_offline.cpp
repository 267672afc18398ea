// The offline editor of ".vork" files: the online dialog's fields under
// their own ids, which they exchange for the online ones (the kit's twin
// table) once the texts are set, so that the online handlers (checks,
// counter modes, command builder) serve the twin as they stand.
#include <windows.h>

#include "testers/vork/builder/vork_file_dialog.h"
#include "testers/vork/setup/vork_setup.h"
#include "testers/vork/vork01kit/vork01_file.h"
#include "testers/vork/vorkrig/vorkrig.h"
#include "window/filedialog/myfiledialog.h"

namespace {
const int kResultCancel = 2;
}  // namespace

COfflineVORKDialog::COfflineVORKDialog(const VorkSetupTable& table, CVorkRig* pKit, void* hOwner)
    : CSetupVORKDialog(table, table.nOffline, pKit, hOwner)
{
    m_bOffline = true;
}

COfflineVORKDialog::~COfflineVORKDialog() = default;

int COfflineVORKDialog::OnInitDialog()
{
    CVorkKitDialog::OnInitDialog();
    for (int i = 0; i < m_Table.nTwins; ++i)
        if (HWND h = static_cast<HWND>(GetDlgItem(static_cast<unsigned>(m_Table.pTwins[i].offline))))
            SetWindowLongPtrA(h, GWLP_ID, m_Table.pTwins[i].online);
    FillLists();
    LoadConfiguration();
    return 1;
}

int COfflineVORKDialog::OnCommand(unsigned int wParam, long lParam)
{
    const unsigned id = LOWORD(wParam);
    if (id == m_Table.nSave)
        SaveToFile();
    else if (id == m_Table.nLoad)
        LoadFromFile();
    else if (id == IDCANCEL)
        return OnClose();
    else
        return CSetupVORKDialog::OnCommand(wParam, lParam);
    return 1;
}

int COfflineVORKDialog::OnClose()
{
    EndDialog(kResultCancel);
    return 1;
}

void COfflineVORKDialog::SaveToFile()
{
    // Composed before the file is created: a refused configuration leaves
    // an existing file as it was.
    vorkscript::ScriptSettings s;
    std::string script;
    if (!BuildConfiguration(&s, &script)) return;
    CMyFileDialog files(m_hWnd, 1, -1, nullptr);
    const VorkFileChoice choice = ChooseVorkFile(files);
    if (choice == kVorkFileCancelled) return;
    if (choice == kVorkFileNoName || !WriteWholeFile(files.GetFileName(), script))
    {
        Warn(m_Table.sCreateError, 0, MB_ICONSTOP);
        return;
    }
    m_Settings = s;
    m_pKit->ClearEEPROM();
    m_pKit->AppendCommand(script.c_str());
    Warn(m_Table.sSaved, 0, MB_ICONINFORMATION);
}

void COfflineVORKDialog::LoadFromFile()
{
    CMyFileDialog files(m_hWnd, 0, -1, nullptr);
    const VorkFileChoice choice = ChooseVorkFile(files);
    if (choice == kVorkFileCancelled) return;
    std::string bytes, script;
    bool readOk = false;
    // One byte more than a script may have, so that a longer file is told
    // apart from one the module stores.
    if (choice == kVorkFileNoName || !ReadFileHead(files.GetFileName(), vork01::kFileLimit + 1, &bytes, &readOk))
    {
        Warn(m_Table.sOpenError, 0, MB_ICONSTOP);
        return;
    }
    // A file that is not a whole script changes nothing: the fields keep
    // what they show.  A whole one whose records do not all walk (what a
    // module held, downloaded) opens: what no control writes goes to the
    // other initialisation, where the check of a save finds it.
    const vork01::FileCheck check = readOk ? vork01::CheckFileText(bytes, &script, m_Table.nType) : vork01::kFileFaulty;
    if (check != vork01::kFileScript && check != vork01::kFileUnknown)
    {
        Warn(m_Table.sReadError, 0, MB_ICONSTOP);
        return;
    }
    ReadScript(script.c_str());
}

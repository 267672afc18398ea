#include "testers/vork/vork01kit/vork01_offline.h"

#include <windows.h>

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

const char kFilter[] = "VORK files\0*.vork\0All files\0*.*\0";
const char kDefaultExt[] = "vork";
const char kCreateError[] = "Soubor se nepodařilo vytvořit!";
const char kOpenError[] = "Soubor se nepodařilo otevřít!";
const char kReadError[] = "Soubor se nepodařilo načíst!";
const char kSaved[] = "Soubor byl úspěšně uložen.";

bool ChooseFile(CMyFileDialog& files)
{
    files.SetFilter(kFilter, 1);
    files.SetDefaultExt(kDefaultExt);
    return files.ShowModalDialog() == 1 && files.GetFileName()[0];
}

// The first kFileLimit + 1 bytes of a file (one more than a script may
// have, so that a longer file is told apart); false when it does not open.
bool ReadHead(const char* pPath, std::string* bytes, bool* readOk)
{
    HANDLE h = CreateFileA(pPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    char buffer[vork01::kFileLimit + 1];
    DWORD n = 0;
    *readOk = true;
    while (n < sizeof buffer)
    {
        DWORD got = 0;
        if (!ReadFile(h, buffer + n, static_cast<DWORD>(sizeof buffer - n), &got, nullptr))
        {
            *readOk = false;
            break;
        }
        if (got == 0) break;
        n += got;
    }
    CloseHandle(h);
    bytes->assign(buffer, n);
    return true;
}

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
    if (!ChooseFile(files)) return;
    HANDLE h =
        CreateFileA(files.GetFileName(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        Warn(kCreateError, 0, MB_ICONSTOP);
        return;
    }
    DWORD written = 0;
    const DWORD n = static_cast<DWORD>(script.size());
    bool ok = WriteFile(h, script.data(), n, &written, nullptr) && written == n;
    ok = CloseHandle(h) && ok;
    if (!ok)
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
    if (!ChooseFile(files)) return;
    std::string bytes, script;
    bool readOk = false;
    if (!ReadHead(files.GetFileName(), &bytes, &readOk))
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

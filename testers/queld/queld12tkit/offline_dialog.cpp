// The /T bargraph offline configuration: see queld12t_dialogs.h.
#include <windows.h>

#include <cstring>

#include "testers/queld/queld12tkit/queld12t.h"
#include "testers/queld/queld12tkit/queld12t_dialogs.h"
#include "testers/queld/queld12tkit/resource.h"
#include "testers/queld/rask/rask_protocol.h"
#include "window/filedialog/myfiledialog.h"

namespace {

// A configuration file of more bytes is no /T configuration.
const DWORD kFileMax = 255;
const char kFilter[] = "QUELD files\0*.queld\0All files\0*.*\0";

}  // namespace

COfflineDisplayDialog::COfflineDisplayDialog(void* hParent, void* hModule, CQueld12TKit* pTest)
    : CQueld12TDialog(QUELD_12T_DLG_OFFLINE, hParent, hModule, pTest), m_sCommand(16)
{}

int COfflineDisplayDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    static const unsigned int kTexts[] = {IDC_Q12T_OFFLINE_LABEL, IDC_Q12T_LOAD, IDC_Q12T_SAVE, IDCANCEL};
    SetTexts(kTexts, static_cast<int>(sizeof kTexts / sizeof kTexts[0]));
    FillSpeeds(IDC_Q12T_OFFLINE_SPEEDS);
    SelectSpeed(IDC_Q12T_OFFLINE_SPEEDS, m_Model.GetSpeed());
    return 1;
}

int COfflineDisplayDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDCANCEL: EndDialog(2); return 1;
        case IDC_Q12T_SAVE: Save(); return 1;
        case IDC_Q12T_LOAD: Load(); return 1;
        default: return 0;
    }
}

void COfflineDisplayDialog::Save()
{
    CMyFileDialog files(m_hWnd, 1, -1, nullptr);
    files.SetFilter(kFilter, 1);
    files.SetDefaultExt("queld");
    if (files.ShowModalDialog() != 1) return;
    // Without a speed there is no configuration to save: the file is not
    // made (an old text would otherwise be written as this one).
    const int i =
        static_cast<int>(::SendMessageA(static_cast<HWND>(GetDlgItem(IDC_Q12T_OFFLINE_SPEEDS)), CB_GETCURSEL, 0, 0));
    if (i < 0 || i >= RASK_SPEEDS)
    {
        m_pTest->Box(m_hWnd, QUELD_12T_MSG_WRITE_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    HANDLE h =
        CreateFileA(files.GetFileName(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        m_pTest->Box(m_hWnd, QUELD_12T_MSG_CREATE_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    RaskSystemCommand(m_sCommand, 0, i + 1);
    m_pTest->ClearEEPROM();
    m_pTest->AppendCommand(m_sCommand.GetString());
    m_pTest->AppendCommand(ASCII_STORE);
    if (m_Model.SaveEEPROM(m_pTest->GetEEPROM())) m_Model.Parse();
    const char* p = m_Model.GetEEPROM();
    const DWORD n = p ? static_cast<DWORD>(strlen(p)) : 0;
    DWORD written = 0;
    int ok = WriteFile(h, p, n, &written, nullptr) && written == n;
    ok = CloseHandle(h) && ok;
    // A write that did not happen is not reported as saved.
    m_pTest->Box(m_hWnd, ok ? QUELD_12T_MSG_SAVED : QUELD_12T_MSG_CREATE_ERROR,
                 MB_OK | (ok ? MB_ICONINFORMATION : MB_ICONSTOP));
}

void COfflineDisplayDialog::Load()
{
    CMyFileDialog files(m_hWnd, 0, -1, nullptr);
    files.SetFilter(kFilter, 1);
    files.SetDefaultExt("queld");
    if (files.ShowModalDialog() != 1) return;
    HANDLE h = CreateFileA(files.GetFileName(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        m_pTest->Box(m_hWnd, QUELD_12T_MSG_OPEN_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    // One byte more than a configuration may hold: a longer file is refused
    // instead of being cut.
    char bytes[kFileMax + 2];
    DWORD got = 0;
    const int ok = ReadFile(h, bytes, kFileMax + 1, &got, nullptr) && got <= kFileMax;
    CloseHandle(h);
    if (!ok)
    {
        m_pTest->Box(m_hWnd, QUELD_12T_MSG_READ_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    bytes[got] = 0;
    m_Model.Reset(0);
    if (m_Model.SaveEEPROM(bytes))
    {
        m_Model.Parse();
        SelectSpeed(IDC_Q12T_OFFLINE_SPEEDS, m_Model.GetSpeed());
    }
}

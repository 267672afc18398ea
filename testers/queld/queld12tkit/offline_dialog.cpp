// The /T bargraph offline configuration: see queld12t_dialogs.h.
#include <windows.h>

#include "testers/queld/queld12tkit/queld12t.h"
#include "testers/queld/queld12tkit/queld12t_dialogs.h"
#include "testers/queld/queld12tkit/resource.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/queld/rask/rask_protocol.h"
#include "window/filedialog/myfiledialog.h"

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
    if (!RaskChooseFile(files)) return;
    // Without a speed there is no configuration to save: the file is not
    // made (an old text would otherwise be written as this one).
    const int i =
        static_cast<int>(::SendMessageA(static_cast<HWND>(GetDlgItem(IDC_Q12T_OFFLINE_SPEEDS)), CB_GETCURSEL, 0, 0));
    if (i < 0 || i >= RASK_SPEEDS)
    {
        m_pTest->Box(m_hWnd, QUELD_12T_MSG_WRITE_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    RaskSystemCommand(m_sCommand, 0, i + 1);
    CDynString text(m_sCommand.GetString());
    text.Append(ASCII_STORE);
    const int r = RaskWriteFile(files.GetFileName(), text.GetString());
    if (r >= 0) RaskHoldOffline(m_pTest, m_sCommand.GetString(), m_Model);
    // A write that did not happen is not reported as saved.
    m_pTest->Box(m_hWnd, r > 0 ? QUELD_12T_MSG_SAVED : QUELD_12T_MSG_CREATE_ERROR,
                 MB_OK | (r > 0 ? MB_ICONINFORMATION : MB_ICONSTOP));
}

void COfflineDisplayDialog::Load()
{
    CMyFileDialog files(m_hWnd, 0, -1, nullptr);
    if (!RaskChooseFile(files)) return;
    CDynString text(32);
    const int r = RaskReadFile(files.GetFileName(), text);
    if (r <= 0)
    {
        m_pTest->Box(m_hWnd, r < 0 ? QUELD_12T_MSG_OPEN_ERROR : QUELD_12T_MSG_READ_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    m_Model.Reset(0);
    if (m_Model.SaveEEPROM(text.GetString()))
    {
        m_Model.Parse();
        SelectSpeed(IDC_Q12T_OFFLINE_SPEEDS, m_Model.GetSpeed());
    }
}

#include "app/quillan/settingdlg.h"

#include "app/quillan/resource.h"
#include "app/quillan/testerdata.h"

CSettingDialog::CSettingDialog(HWND hOwner, CTesterData* pData)
    : CMyDialog(IDD_SETTINGS, NULL, hOwner), m_pData(pData), m_nOldLanguage(CTesterData::LANGUAGE_ENGLISH)
{
}

CSettingDialog::~CSettingDialog() { DetachAndDestroy(); }

void CSettingDialog::SetTexts()
{
    SetWindowTextA(m_pData->GetDialogName(IDD_SETTINGS));
    static const unsigned int controls[] = {IDOK, IDCANCEL, IDC_SET_LANG_LABEL};
    for (unsigned int id : controls) SetDlgItemTextA(id, m_pData->GetControlText(IDD_SETTINGS, id));
}

int CSettingDialog::OnInitDialog()
{
    m_nOldLanguage = m_pData->GetLanguageID();
    SetTexts();
    HWND hBox = (HWND)GetDlgItem(IDC_SET_LANG);
    SendMessageA(hBox, CB_RESETCONTENT, 0, 0);
    int at = (int)SendMessageA(hBox, CB_ADDSTRING, 0, (LPARAM)"English (default)");
    SendMessageA(hBox, CB_SETITEMDATA, at, CTesterData::LANGUAGE_ENGLISH);
    SendMessageA(hBox, CB_SETCURSEL, at, 0);
    return 1;
}

int CSettingDialog::OnCommand(unsigned int wParam, long lParam)
{
    (void)lParam;
    switch (LOWORD(wParam)) {
    case IDOK: EndDialog(1); return 1;
    case IDCANCEL: EndDialog(2); return 1;
    case IDC_SET_LANG:
        if (HIWORD(wParam) == CBN_SELCHANGE) SetTexts();
        return 1;
    }
    return 0;
}

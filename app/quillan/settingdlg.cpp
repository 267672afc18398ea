#include "app/quillan/settingdlg.h"

#include "app/kitbase/ctest.h"
#include "app/quillan/resource.h"
#include "app/quillan/testerdata.h"

CSettingDialog::CSettingDialog(HWND hOwner, CTesterData* pData)
    : CMyDialog(IDD_SETTINGS, nullptr, hOwner), m_pData(pData), m_nOldLanguage(CTesterData::LANGUAGE_ENGLISH)
{}

CSettingDialog::~CSettingDialog() { DetachAndDestroy(); }

void CSettingDialog::SetTexts()
{
    SetWindowTextA(m_pData->GetLanguage().GetDialogName(IDD_SETTINGS));
    static const unsigned int controls[] = {IDOK, IDCANCEL, IDC_SET_LANG_LABEL};
    for (unsigned int id : controls) SetDlgItemTextA(id, m_pData->GetLanguage().GetControlText(IDD_SETTINGS, id));
}

int CSettingDialog::OnInitDialog()
{
    m_nOldLanguage = m_pData->GetLanguageID();
    SetTexts();
    m_pData->GetLanguage().FillLanguageBox(static_cast<HWND>(GetDlgItem(IDC_SET_LANG)));
    return 1;
}

void CSettingDialog::ApplyLanguage(unsigned int nID)
{
    CTesterLanguage& language = m_pData->GetLanguage();
    language.Change(nID);
    // The tester is told only when one with test objects is current.
    language.TellTester(m_pData->GetTesterSettings(), m_pData->GetTestObjects().GetFirstObject());
    SetTexts();
}

int CSettingDialog::OnClose()
{
    ApplyLanguage(m_nOldLanguage);
    EndDialog(2);
    return 1;
}

int CSettingDialog::OnCommand(unsigned int wParam, long lParam)
{
    (void)lParam;
    switch (LOWORD(wParam))
    {
        case IDOK: EndDialog(1); return 1;
        case IDCANCEL:
            ApplyLanguage(m_nOldLanguage);
            EndDialog(2);
            return 1;
        case IDC_SET_LANG:
            if (HIWORD(wParam) == CBN_SELCHANGE)
                ApplyLanguage(CTesterLanguage::GetBoxSelection(static_cast<HWND>(GetDlgItem(IDC_SET_LANG))));
            return 1;
    }
    return 0;
}

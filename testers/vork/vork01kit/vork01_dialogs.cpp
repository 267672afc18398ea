#include "testers/vork/vork01kit/vork01_dialogs.h"

#include "testers/vork/vork01kit/resource.h"
#include "testers/vork/vork01kit/vork01kit.h"

CVork01Dialog::CVork01Dialog(unsigned int nTemplate, CVork01Kit* pKit, void* hOwner)
    : CMyDialog(nTemplate, nullptr, hOwner), m_pKit(pKit), m_nTemplate(nTemplate)
{}

CVork01Dialog::~CVork01Dialog() = default;

int CVork01Dialog::ShowModalDialog() { return ShowModalFromModule(m_pKit->GetKitInstance()); }

int CVork01Dialog::OnInitDialog()
{
    // Every control the built-in table lists for the template: the language
    // file may name each of them.
    const _TESTER_TEXT_TABLE& t = g_Vork01KitTable.sTexts;
    SetWindowTextA(m_pKit->GetDialogName(m_nTemplate));
    for (int i = 0; i < t.nControls; ++i)
        if (t.pControls[i].nDialog == m_nTemplate)
            SetDlgItemTextA(t.pControls[i].nControl,
                            m_pKit->GetDialogControlName(m_nTemplate, t.pControls[i].nControl));
    return 1;
}

CSetupVORKDialog::CSetupVORKDialog(CVork01Kit* pKit, void* hOwner) : CVork01Dialog(IDD_VORK01_SETUP, pKit, hOwner) {}

CSetupVORKDialog::~CSetupVORKDialog() = default;

CShowConfigureDialog::CShowConfigureDialog(CVork01Kit* pKit, void* hOwner)
    : CVork01Dialog(IDD_VORK01_VIEW, pKit, hOwner)
{}
CShowConfigureDialog::~CShowConfigureDialog() = default;

CTestDialog::CTestDialog(CVork01Kit* pKit, void* hOwner) : CVork01Dialog(IDD_VORK01_TEST, pKit, hOwner) {}
CTestDialog::~CTestDialog() = default;

CManualDialog::CManualDialog(CVork01Kit* pKit, void* hOwner) : CVork01Dialog(IDD_VORK01_MANUAL, pKit, hOwner) {}
CManualDialog::~CManualDialog() = default;

COfflineVORKDialog::COfflineVORKDialog(CVork01Kit* pKit, void* hOwner) : CVork01Dialog(IDD_VORK01_OFFLINE, pKit, hOwner)
{}
COfflineVORKDialog::~COfflineVORKDialog() = default;

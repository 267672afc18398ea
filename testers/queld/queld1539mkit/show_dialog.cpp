#include "testers/queld/queld1539mkit/show_dialog.h"

#include "testers/frame/framedialog.h"
#include "testers/queld/queld1539mkit/resource.h"

CShowConfigureDialog::CShowConfigureDialog(void* hParent, void* hModule, CTesterFrame* pTest)
    : CMyDialog(IDD_QM_SHOW, nullptr, hParent), m_hModule(hModule), m_pTest(pTest)
{}

CShowConfigureDialog::~CShowConfigureDialog() {}

int CShowConfigureDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

int CShowConfigureDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDOK, IDC_QM_BAUD_LABEL, IDC_QM_ADDRESS_LABEL, IDC_QM_PARITY_LABEL,
                                          IDC_QM_BYTE_LABEL};
    FrameSetDialogTexts(*this, m_pTest, IDD_QM_SHOW, kTexts, static_cast<int>(sizeof kTexts / sizeof kTexts[0]));
    return 1;
}

int CShowConfigureDialog::OnCommand(unsigned int wParam, long)
{
    unsigned int nId = LOWORD(wParam);
    if (nId != IDOK && nId != IDCANCEL) return 0;
    EndDialog(static_cast<int>(nId));
    return 1;
}

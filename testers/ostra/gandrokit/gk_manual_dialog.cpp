// GandroKit's manual test (template 2050): the board sleeps for a day.
#include "testers/ostra/gandrokit/gandrokit_res.h"
#include "testers/ostra/gandrokit/gk_dialogs.h"

CManualTestDialog::CManualTestDialog(void* hParent, void* hInstance, CGandroKit* pTester)
    : COstraDialog(IDD_GK_MANUAL, hParent, hInstance), m_pTester(pTester)
{}

CManualTestDialog::~CManualTestDialog() = default;

int CManualTestDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDC_GKN_SLEEP, IDC_GKN_RESULT_LABEL, IDOK};
    FrameSetDialogTexts(*this, m_pTester, IDD_GK_MANUAL, kTexts, FrameCount(kTexts));
    return 1;
}

int CManualTestDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDC_GKN_SLEEP)
    {
        const int n = m_pTester->ManualRTC();
        SetDlgItemTextA(IDC_GKN_RESULT,
                        m_pTester->GetMessageA(OstraAnswerMessage(n, GK_MSG_EXECUTED, GK_MSG_SLEEP_ERROR)));
        return 1;
    }
    if (id == IDOK || id == IDCANCEL)
    {
        EndDialog(static_cast<int>(id));
        return 1;
    }
    return 0;
}

// OstraKit's USB test (template 2026): a mouse on each USB connector.
#include "testers/ostra/ostrakit/ok_dialogs.h"
#include "testers/ostra/ostrakit/ostrakit_res.h"

CUSBTestDialog::CUSBTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest)
    : COstraDialog(IDD_OK_USB, hParent, hInstance),
      m_pTester(pTester),
      m_nStateFirst(OSTRA_STATE_NEUTRAL),
      m_nStateSecond(OSTRA_STATE_NEUTRAL),
      m_bInFullTest(bInFullTest),
      m_nResult(OSTRA_PASSED),
      m_nSlave(0)
{}

CUSBTestDialog::~CUSBTestDialog() = default;

int CUSBTestDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDC_OKU_INFO, IDC_OKU_SLAVE,       IDC_OKU_AGAIN,
                                          IDC_OKU_OK,   IDC_OKU_FIRST_LABEL, IDC_OKU_SECOND_LABEL};
    FrameSetDialogTexts(*this, m_pTester, IDD_OK_USB, kTexts, FrameCount(kTexts));
    OstraCreateText(m_First, m_hWnd, IDC_OKU_FIRST, m_pTester->GetMessageA(OK_MSG_NOT_TESTED), kOstraFirstResult);
    OstraCreateText(m_Second, m_hWnd, IDC_OKU_SECOND, m_pTester->GetMessageA(OK_MSG_NOT_TESTED), kOstraSecondResult);
    SwitchSlave(1);
    DoTest();
    return 1;
}

void CUSBTestDialog::DoTest()
{
    CMouseTestDialog first(m_hWnd, m_hModule, m_pTester);
    CMouseTestDialog second(m_hWnd, m_hModule, m_pTester);
    // One mouse test per connector, each after the box that asks to plug it.
    const struct
    {
        unsigned int nPlugMessage;
        CMouseTestDialog* pMouse;
        CMyColoredText* pText;
        OstraResultState* pState;
    } kConnectors[2] = {{OK_MSG_PLUG_FIRST_MOUSE, &first, &m_First, &m_nStateFirst},
                        {OK_MSG_PLUG_SECOND_MOUSE, &second, &m_Second, &m_nStateSecond}};

    for (const auto& c : kConnectors)
    {
        MessageBoxA(m_pTester->GetMessageA(c.nPlugMessage), OSTRAKIT_MODULE, MB_OK | MB_ICONEXCLAMATION);
        const bool bPassed = c.pMouse->ShowModalDialog() == OSTRA_PASSED;
        *c.pState = bPassed ? OSTRA_STATE_PASSED : OSTRA_STATE_FAILED;
        if (!bPassed) m_nResult = OSTRA_FAILED;
        OstraSetText(*c.pText, m_pTester->GetMessageA(bPassed ? OK_MSG_MOUSE_PASSED : OK_MSG_REFUSED));
    }
}

void CUSBTestDialog::SwitchSlave(int nValue)
{
    if (m_pTester->SetSlave(nValue) > 0) m_nSlave = 1 - nValue;
    SetDlgItemTextA(IDC_OKU_SLAVE, m_pTester->GetDialogControlName(
                                       IDD_OK_USB, m_nSlave == 1 ? IDC_OKU_SLAVE_OFF_TEXT : IDC_OKU_SLAVE));
}

int CUSBTestDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_OKU_SLAVE: SwitchSlave(m_nSlave); return 1;
        case IDC_OKU_AGAIN:
            m_nResult = OSTRA_PASSED;
            DoTest();
            return 1;
        case IDC_OKU_OK: EndDialog(m_nResult); return 1;
        case IDCANCEL: EndDialog(OSTRA_USER_BREAK); return 1;
        default: return 0;
    }
}

int CUSBTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == IDC_OKU_FIRST)
        OstraStateColour(m_nStateFirst, pParam);
    else if (nId == IDC_OKU_SECOND)
        OstraStateColour(m_nStateSecond, pParam);
    return 0;
}

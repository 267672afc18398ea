#include "testers/ostra/ethernet_dialog.h"

#include <commctrl.h>

#include "testers/ostra/ostra_answer.h"
#include "testers/ostra/ostra_rig.h"
#include "testers/ostra/ostrarig_res.h"
#include "window/inifile/myinifile.h"

namespace {

// The address of the test set-up's counterpart that the board pings: the
// key PING_ADDRESS of the tester's section in "tester.ini", else this.
const char kDefaultAddress[] = "192.168.1.1";

const char* PingAddress()
{
    CMyIniFile* pSettings = COstraRig::Frame().m_pSettings;
    if (pSettings != nullptr && pSettings->ReadKey("16724", "PING_ADDRESS") && pSettings->GetValue() != nullptr)
        return pSettings->GetValue();
    return kDefaultAddress;
}

}  // namespace

CEthernetTestDialog::CEthernetTestDialog(void* hParent, void* hInstance, COstraRig* pTester)
    : CMyDialog(IDD_OSTRA_ETHERNET, nullptr, hParent),
      m_hInstanceDLL(hInstance),
      m_hAddress(nullptr),
      m_pTester(pTester),
      m_nState(0),
      m_nResult(OSTRA_PASSED)
{}

CEthernetTestDialog::~CEthernetTestDialog() = default;

int CEthernetTestDialog::ShowModalDialog() { return OstraShowModal(*this, m_hInstanceDLL); }

int CEthernetTestDialog::OnInitDialog()
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&icc);
    HWND hDlg = static_cast<HWND>(m_hWnd);
    m_hAddress = CreateWindowExA(0, "SysIPAddress32", "IPAddress", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 120, 5, 135, 22,
                                 hDlg, nullptr, static_cast<HINSTANCE>(m_hInstanceDLL), nullptr);
    SetWindowTextA(m_pTester->GetDialogName(IDD_OSTRA_ETHERNET));
    OstraCreateText(m_Result, m_hWnd, IDC_ETH_RESULT,
                    m_pTester->GetDialogControlName(IDD_OSTRA_ETHERNET, IDC_ETH_RESULT), 120, 33, 300, 82);
    static const unsigned int kTexts[] = {IDC_ETH_ADDRESS_LABEL, IDC_ETH_RESULT_LABEL, IDC_ETH_OK, IDC_ETH_AGAIN};
    for (unsigned int id : kTexts) SetDlgItemTextA(id, m_pTester->GetDialogControlName(IDD_OSTRA_ETHERNET, id));
    unsigned char a[4];
    OstraParseAddress(PingAddress(), a);
    if (m_hAddress != nullptr) ::SendMessageA(m_hAddress, IPM_SETADDRESS, 0, MAKEIPADDRESS(a[0], a[1], a[2], a[3]));
    DoPing();
    return 1;
}

void CEthernetTestDialog::DoPing()
{
    m_nState = 0;
    m_Result.SetWindowTextA(m_pTester->GetMessageA(16));
    m_Result.InvalidateRect(nullptr, 1);
    UpdateWindow(static_cast<HWND>(m_Result.GetSafeHandle()));

    char szAddress[32] = "";
    if (m_hAddress != nullptr) ::GetWindowTextA(m_hAddress, szAddress, sizeof szAddress);
    m_sWork.InitBuffer(szAddress);
    const int n = m_pTester->Ping(m_sWork.GetString());
    if (n < 0)
    {
        m_nState = 1;
        m_nResult = OSTRA_FAILED;
        m_Result.SetWindowTextA(m_pTester->GetMessageA(17));
    }
    else if (n == 0)
    {
        m_nState = 1;
        m_nResult = OSTRA_FAILED;
        m_Result.SetWindowTextA(m_pTester->GetMessageA(19));
    }
    else
    {
        m_nState = 2;
        m_nResult = OSTRA_PASSED;
        m_Result.SetWindowTextA(m_pTester->GetMessageA(18));
    }
    m_Result.InvalidateRect(nullptr, 1);
}

int CEthernetTestDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_ETH_AGAIN: DoPing(); return 1;
        case IDC_ETH_OK: EndDialog(m_nResult); return 1;
        case IDCANCEL: EndDialog(OSTRA_USER_BREAK); return 1;
        default: return 0;
    }
}

int CEthernetTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == IDC_ETH_RESULT) OstraStateColour(m_nState, pParam);
    return 0;
}

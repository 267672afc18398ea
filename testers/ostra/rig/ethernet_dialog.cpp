#include "testers/ostra/rig/ethernet_dialog.h"

#include <commctrl.h>

#include <cstdio>

#include "testers/ostra/rig/ostra_answer.h"
#include "testers/ostra/rig/ostra_rig.h"
#include "testers/ostra/rig/ostrarig_res.h"
#include "window/inifile/myinifile.h"

namespace {

// The address of the test set-up's counterpart that the board pings: the
// key PING_ADDRESS of the tester's section in "tester.ini", else this.
const char kDefaultAddress[] = "192.168.1.1";

// The address control, made at run time (client pixels).
const int kAddressX = 120, kAddressY = 5, kAddressWidth = 135, kAddressHeight = 22;

const char* PingAddress()
{
    CMyIniFile* pSettings = COstraRig::Frame().m_pSettings;
    char szSection[16];
    std::snprintf(szSection, sizeof szSection, "%u", static_cast<unsigned int>(OSTRA_TESTER_ID));
    if (pSettings != nullptr && pSettings->ReadKey(szSection, "PING_ADDRESS") && pSettings->GetValue() != nullptr)
        return pSettings->GetValue();
    return kDefaultAddress;
}

}  // namespace

CEthernetTestDialog::CEthernetTestDialog(void* hParent, void* hInstance, COstraRig* pTester)
    : COstraDialog(IDD_OSTRA_ETHERNET, hParent, hInstance),
      m_hAddress(nullptr),
      m_pTester(pTester),
      m_nState(OSTRA_STATE_NEUTRAL),
      m_nResult(OSTRA_PASSED)
{}

CEthernetTestDialog::~CEthernetTestDialog() = default;

int CEthernetTestDialog::OnInitDialog()
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&icc);
    HWND hDlg = static_cast<HWND>(m_hWnd);
    m_hAddress =
        CreateWindowExA(0, "SysIPAddress32", "IPAddress", WS_CHILD | WS_VISIBLE | WS_TABSTOP, kAddressX, kAddressY,
                        kAddressWidth, kAddressHeight, hDlg, nullptr, static_cast<HINSTANCE>(m_hModule), nullptr);
    static const unsigned int kTexts[] = {IDC_ETH_ADDRESS_LABEL, IDC_ETH_RESULT_LABEL, IDC_ETH_OK, IDC_ETH_AGAIN};
    FrameSetDialogTexts(*this, m_pTester, IDD_OSTRA_ETHERNET, kTexts, FrameCount(kTexts));
    OstraCreateText(m_Result, m_hWnd, IDC_ETH_RESULT,
                    m_pTester->GetDialogControlName(IDD_OSTRA_ETHERNET, IDC_ETH_RESULT), kOstraFirstResult);
    unsigned char a[4];
    OstraParseAddress(PingAddress(), a);
    if (m_hAddress != nullptr) ::SendMessageA(m_hAddress, IPM_SETADDRESS, 0, MAKEIPADDRESS(a[0], a[1], a[2], a[3]));
    DoPing();
    return 1;
}

void CEthernetTestDialog::DoPing()
{
    // The request blocks this thread: the operator sees the text first.
    m_nState = OSTRA_STATE_NEUTRAL;
    OstraSetText(m_Result, m_pTester->GetMessageA(OSTRA_MSG_IN_PROGRESS));
    UpdateWindow(static_cast<HWND>(m_Result.GetSafeHandle()));

    char szAddress[32] = "";
    if (m_hAddress != nullptr) ::GetWindowTextA(m_hAddress, szAddress, sizeof szAddress);
    m_sWork.InitBuffer(szAddress);
    const int n = m_pTester->Ping(m_sWork.GetString());
    m_nState = n > 0 ? OSTRA_STATE_PASSED : OSTRA_STATE_FAILED;
    m_nResult = n > 0 ? OSTRA_PASSED : OSTRA_FAILED;
    OstraSetText(m_Result, m_pTester->GetMessageA(OstraAnswerMessage(n)));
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

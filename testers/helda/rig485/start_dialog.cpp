#include "testers/helda/rig485/start_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "comm/connect/portname.h"
#include "testers/frame/framedialog.h"
#include "testers/helda/rig485/rig485_res.h"

namespace {

const int kWarningHeight = 50;  // what the window grows by to show the warning
const int kMinStation = 1;
const int kMaxStation = 254;
const unsigned char kByteSize = 8;
const unsigned int kStartFailedMessage = 3;
const unsigned int kInfoMessage = 4;
const unsigned int kChangeFailedMessage = 5;

const char* const kPorts[] = {"COM1", "COM2",  "COM3",  "COM4",  "COM5",  "COM6",  "COM7",  "COM8",
                              "COM9", "COM10", "COM11", "COM12", "COM13", "COM14", "COM15", "COM16"};
const int kBauds[] = {1200, 2400, 4800, 9600, 19200, 38400};
// The list index is the parity code.
const char* const kParities[] = {"Žádná (NO)", "Lichá (ODD)", "Sudá (EVEN)"};

int AddString(HWND hList, const char* pText)
{
    const LRESULT r = ::SendMessageA(hList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pText));
    return r != CB_ERR && r != CB_ERRSPACE;
}

// Selects the entry equal to pText, else the first one.
void SelectOrFirst(HWND hList, const char* pText)
{
    LRESULT i = ::SendMessageA(hList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pText));
    ::SendMessageA(hList, CB_SETCURSEL, i == CB_ERR ? 0 : static_cast<WPARAM>(i), 0);
}

}  // namespace

CStartDialog485::CStartDialog485(void* hOwner, CTesterFrame* pTester, const char* pCaption, const char* pPort,
                                 int nAddress, int nBaud, int nParity)
    : CMyDialog(IDD_RIG485_START, nullptr, hOwner),
      m_hModule(pTester->GetFrameDLLInstance()),
      m_sPort(16),
      m_nAddress(nAddress),
      m_nBaud(nBaud),
      m_nParity(nParity),
      m_pTester(pTester),
      m_pCaption(pCaption)
{
    SetRectEmpty(&m_rcWindow);
    m_sPort.InitBuffer(pPort ? pPort : "COM1");
}

CStartDialog485::~CStartDialog485() { m_Port.Disconnect(0); }

void CStartDialog485::OpenProbe(const char* pName, int bOverlapped)
{
    m_Port.Disconnect(0);
    // Only a port name reaches the system; anything else stays closed.
    if (pName && IsValidPortName(pName)) m_Port.Connect(pName, bOverlapped);
}

int CStartDialog485::OnInitDialog()
{
    HWND hWnd = static_cast<HWND>(m_hWnd);
    ::GetWindowRect(hWnd, &m_rcWindow);
    const unsigned int kTexts[] = {IDC_START_ADDRESS_LABEL, IDC_START_PORT_LABEL, IDC_START_BAUD_LABEL,
                                   IDC_START_PARITY_LABEL,  IDC_START_OK,         IDC_START_CANCEL};
    FrameSetDialogTexts(*this, m_pTester, IDD_RIG485_START, kTexts, FrameCount(kTexts));
    SetDialogButtonIcon(IDC_START_INFO, IDI_RIG485_INFO, m_hModule);
    SetDialogButtonFocusedIcon(IDC_START_INFO, IDI_RIG485_INFO_HOT, m_hModule);
    RECT rc = {8, 145, 215, 195};
    m_Warning.Create(m_pTester->GetDialogControlName(IDD_RIG485_START, IDC_START_WARNING),
                     WS_CHILD | WS_VISIBLE | WS_BORDER | MCTS_CENTER | MCTS_WORDBREAK, m_hWnd, IDC_START_WARNING, 0, 0,
                     &rc);
    OpenProbe(m_sPort.GetString(), 0);
    if (m_nAddress < 0)
    {
        ::SetDlgItemTextA(hWnd, IDC_START_ADDRESS, "");
        EnableDialogItem(IDC_START_ADDRESS, 0);
        EnableDialogItem(IDC_START_ADDRESS_LABEL, 0);
    }
    else
        ::SetDlgItemInt(hWnd, IDC_START_ADDRESS, static_cast<UINT>(m_nAddress), FALSE);
    return FillPortLists() ? 1 : -1;
}

int CStartDialog485::FillPortLists()
{
    HWND hPorts = static_cast<HWND>(GetDlgItem(IDC_START_PORT));
    HWND hBauds = static_cast<HWND>(GetDlgItem(IDC_START_BAUD));
    HWND hParity = static_cast<HWND>(GetDlgItem(IDC_START_PARITY));
    for (const char* p : kPorts)
        if (!AddString(hPorts, p)) return 0;
    for (int nBaud : kBauds)
    {
        char s[16];
        snprintf(s, sizeof s, "%d", nBaud);
        if (!AddString(hBauds, s)) return 0;
    }
    for (const char* p : kParities)
        if (!AddString(hParity, p)) return 0;
    UpdatePortState();
    return 1;
}

int CStartDialog485::UpdatePortState()
{
    HWND hPorts = static_cast<HWND>(GetDlgItem(IDC_START_PORT));
    const LRESULT i = ::SendMessageA(hPorts, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(m_sPort.GetString()));
    if (i == CB_ERR) return 0;
    ::SendMessageA(hPorts, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    // Opened afresh under its name (a port that would not open is tried
    // again); the lists show the line the port has.
    m_Port.Reconnect(1);
    const int bOpen = m_Port.IsConnected();
    EnableDialogItem(IDC_START_BAUD_LABEL, bOpen);
    EnableDialogItem(IDC_START_BAUD, bOpen);
    EnableDialogItem(IDC_START_PARITY, bOpen);
    EnableDialogItem(IDC_START_PARITY_LABEL, bOpen);
    if (bOpen)
    {
        char s[16];
        snprintf(s, sizeof s, "%ld", m_Port.GetBaudRate());
        SelectOrFirst(static_cast<HWND>(GetDlgItem(IDC_START_BAUD)), s);
        const int nParity = m_Port.GetParity();
        SelectOrFirst(static_cast<HWND>(GetDlgItem(IDC_START_PARITY)),
                      nParity >= 0 && nParity < FrameCount(kParities) ? kParities[nParity] : "");
    }
    EnableDialogItem(IDC_START_OK, bOpen);
    RECT rc;
    ::GetWindowRect(static_cast<HWND>(m_hWnd), &rc);
    const int nHeight = m_rcWindow.bottom - m_rcWindow.top + (bOpen ? 0 : kWarningHeight);
    ::SetWindowPos(static_cast<HWND>(m_hWnd), nullptr, 0, 0, rc.right - rc.left, nHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 1;
}

int CStartDialog485::ChangePort()
{
    HWND hPorts = static_cast<HWND>(GetDlgItem(IDC_START_PORT));
    LRESULT i = ::SendMessageA(hPorts, CB_GETCURSEL, 0, 0);
    char sName[32] = "";
    if (i != CB_ERR && ::SendMessageA(hPorts, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < LRESULT(sizeof sName))
        ::SendMessageA(hPorts, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sName));
    m_sPort.InitBuffer(sName);
    OpenProbe(sName, 0);
    return UpdatePortState();
}

int CStartDialog485::ReadPortChoice()
{
    HWND hWnd = static_cast<HWND>(m_hWnd);
    BOOL bOk = FALSE;
    const UINT nBaud = ::GetDlgItemInt(hWnd, IDC_START_BAUD, &bOk, FALSE);
    if (!bOk) return 0;
    const LRESULT nParity = ::SendMessageA(static_cast<HWND>(GetDlgItem(IDC_START_PARITY)), CB_GETCURSEL, 0, 0);
    if (nParity == CB_ERR) return 0;
    if (m_Port.SetMulti(static_cast<long>(nBaud), kByteSize, static_cast<unsigned char>(nParity)) != 1) return 0;
    if (m_nAddress >= 0)
    {
        const int nAddress = static_cast<int>(::GetDlgItemInt(hWnd, IDC_START_ADDRESS, &bOk, TRUE));
        if (!bOk || nAddress < kMinStation || nAddress > kMaxStation) return 0;
        m_nAddress = nAddress;
    }
    const char* pName = m_Port.GetSafeCommName();
    if (pName) m_sPort.InitBuffer(pName);
    m_nBaud = static_cast<int>(m_Port.GetBaudRate());
    m_nParity = m_Port.GetParity();
    m_Port.Disconnect(0);
    return 1;
}

int CStartDialog485::Box(unsigned int nMessage, unsigned int nIcon)
{
    MessageBoxA(m_pTester->GetMessageA(nMessage), m_pCaption, MB_OK | nIcon);
    return 1;
}

int CStartDialog485::ShowPortInfo() { return Box(kInfoMessage, MB_ICONINFORMATION); }

int CStartDialog485::OnCommand(unsigned int wParam, long)
{
    const unsigned int nId = LOWORD(wParam);
    if (nId == IDC_START_PORT)
    {
        if (HIWORD(wParam) == CBN_SELCHANGE)
        {
            ChangePort();
            if (!UpdatePortState()) Box(kChangeFailedMessage, 0);
        }
        return 1;
    }
    if (nId == IDC_START_OK || nId == IDOK)
    {
        if (!::IsWindowEnabled(static_cast<HWND>(GetDlgItem(IDC_START_OK)))) return 1;
        if (ReadPortChoice())
            EndDialog(1);
        else
            Box(kStartFailedMessage, MB_ICONSTOP);
        return 1;
    }
    if (nId == IDC_START_CANCEL || nId == IDCANCEL)
    {
        EndDialog(2);
        return 1;
    }
    if (nId == IDC_START_INFO) return ShowPortInfo();
    return 0;
}

int CStartDialog485::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (!pParam || nId != IDC_START_WARNING) return 0;
    pParam->m_nRed = 0;
    pParam->m_nGreen = 128;
    pParam->m_nBlue = 255;
    pParam->m_bBold = 1;
    return 1;
}

#include "testers/frame/initdialog.h"

#include <cstdio>

#include "comm/connect/portname.h"
#include "testers/frame/framedialog.h"
#include "window/inifile/myinifile.h"

namespace {

// Offsets of the controls from the library's base identifier.
enum
{
    kParity = 0,
    kPortLabel = 1,
    kBaudLabel = 2,
    kByteSizeLabel = 3,
    kParityLabel = 4,
    kOK = 5,
    kCancel = 6,
    kPortList = 7,
    kBaudList = 8,
    kByteSizeList = 9,
    kInfo = 10,
    kWarning = 11,
};

// What the window grows by to show the warning below its visible part.
const int kWarningHeight = 50;

const char* const kPorts[] = {"COM1", "COM2",  "COM3",  "COM4",  "COM5",  "COM6",  "COM7",  "COM8",
                              "COM9", "COM10", "COM11", "COM12", "COM13", "COM14", "COM15", "COM16"};
const char* const kBaudRates[] = {"110",   "300",   "600",   "1200",  "2400",   "4800",   "9600",  "14400",
                                  "19200", "38400", "56000", "57600", "115200", "128000", "256000"};
const char* const kByteSizes[] = {"5", "6", "7", "8"};
const char* const kParities[] = {"Žádná (NO)", "Lichá (ODD)", "Sudá (EVEN)", "Značka (MARK)", "Mezera (SPACE)"};

int FillList(HWND hList, const char* const* pItems, int nCount)
{
    if (!hList) return 0;
    SendMessageA(hList, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < nCount; ++i)
    {
        LRESULT r = SendMessageA(hList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pItems[i]));
        if (r == CB_ERR || r == CB_ERRSPACE) return 0;
    }
    return 1;
}

// Selects the entry equal to pText (letter case ignored); 0 when none is.
int SelectExact(HWND hList, const char* pText)
{
    LRESULT i = pText
                    ? SendMessageA(hList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pText))
                    : CB_ERR;
    SendMessageA(hList, CB_SETCURSEL, i == CB_ERR ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(i), 0);
    return i != CB_ERR;
}

}  // namespace

CInitDialog::CInitDialog(CTesterFrame* pTester, CMyIniFile* pSettings, void* hOwner)
    : CMyDialog(pTester->GetFrameTable().sPort.nTemplate, nullptr, hOwner),
      m_pSettings(pSettings),
      m_hModule(pTester->GetFrameDLLInstance()),
      m_sWork(16),
      m_pTester(pTester),
      m_pPort(&pTester->GetFrameTable().sPort)
{
    SetRectEmpty(&m_rcWindow);
}

CInitDialog::CInitDialog(CTesterFrame* pTester, const _TESTER_PORT_DIALOG& port, void* hModule, unsigned int nTitle,
                         void* hOwner)
    : CMyDialog(port.nTemplate, nullptr, hOwner),
      m_pSettings(nullptr),
      m_hModule(hModule),
      m_sWork(16),
      m_pTester(pTester),
      m_pPort(&port),
      m_nTitle(nTitle),
      m_sChosen(16)
{
    SetRectEmpty(&m_rcWindow);
}

CInitDialog::~CInitDialog() { m_Port.Disconnect(0); }

const char* CInitDialog::GetChosenPort() const
{
    const char* p = m_sChosen.GetString();
    return p && *p ? p : nullptr;
}

void CInitDialog::SubclassPortList()
{
    HWND hList = static_cast<HWND>(GetDlgItem(Id(kPortList)));
    if (!hList) return;
    ::SetPropA(hList, "CInitDialog", this);
    m_pListProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CInitDialog::PortListProc)));
}

// Enter or Space released in the port list chooses the port, as OK does.
LRESULT CALLBACK CInitDialog::PortListProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CInitDialog* self = static_cast<CInitDialog*>(::GetPropA(hWnd, "CInitDialog"));
    if (!self || !self->m_pListProc) return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_KEYUP && (wParam == VK_RETURN || wParam == VK_SPACE))
        ::SendMessageA(::GetParent(hWnd), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    if (nMsg == WM_NCDESTROY)
    {
        WNDPROC old = self->m_pListProc;
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        ::RemovePropA(hWnd, "CInitDialog");
        return ::CallWindowProcA(old, hWnd, nMsg, wParam, lParam);
    }
    return ::CallWindowProcA(self->m_pListProc, hWnd, nMsg, wParam, lParam);
}

void CInitDialog::OpenProbe(const char* pName)
{
    m_Port.Disconnect(0);
    m_sWork.InitBuffer(pName ? pName : "");
    // Only a port name reaches the system; anything else stays closed.
    if (pName && IsValidPortName(pName)) m_Port.Connect(pName, 0);
}

int CInitDialog::OnInitDialog()
{
    HWND hWnd = static_cast<HWND>(m_hWnd);
    ::GetWindowRect(hWnd, &m_rcWindow);
    unsigned int nTemplate = m_pPort->nTemplate;
    const unsigned int kTexts[] = {Id(kPortLabel), Id(kByteSizeLabel), Id(kBaudLabel), Id(kParityLabel),
                                   Id(kOK),        Id(kCancel)};
    FrameSetDialogTexts(*this, m_pTester, nTemplate, kTexts, FrameCount(kTexts));
    if (m_nTitle)
    {
        SetWindowTextA(m_pTester->GetDialogName(m_nTitle));
        SubclassPortList();
    }
    SetDialogButtonIcon(Id(kInfo), m_pPort->nIcon, m_hModule);
    SetDialogButtonFocusedIcon(Id(kInfo), m_pPort->nFocusedIcon, m_hModule);

    // Below the visible part of the window; the 50 pixels it grows by show
    // it: bordered, its text centred and broken into lines.
    RECT rc = {8, 145, 215, 195};
    m_Warning.Create(m_pTester->GetDialogControlName(nTemplate, Id(kWarning)),
                     WS_CHILD | WS_VISIBLE | WS_BORDER | MCTS_CENTER | MCTS_WORDBREAK, m_hWnd, Id(kWarning), 0, 0, &rc);

    char sSection[16];
    snprintf(sSection, sizeof(sSection), "%u", static_cast<unsigned int>(m_pTester->GetFrameTable().nTesterID));
    const char* pPort = nullptr;
    if (m_pSettings && m_pSettings->ReadKey(sSection, "PORT_NAME")) pPort = m_pSettings->GetValue();
    OpenProbe(pPort && !m_nTitle ? pPort : "COM1");
    return FillPortLists() ? 1 : -1;
}

int CInitDialog::FillPortLists()
{
    if (!FillList(static_cast<HWND>(GetDlgItem(Id(kPortList))), kPorts, FrameCount(kPorts)) ||
        !FillList(static_cast<HWND>(GetDlgItem(Id(kBaudList))), kBaudRates, FrameCount(kBaudRates)) ||
        !FillList(static_cast<HWND>(GetDlgItem(Id(kByteSizeList))), kByteSizes, FrameCount(kByteSizes)) ||
        !FillList(static_cast<HWND>(GetDlgItem(Id(kParity))), kParities, FrameCount(kParities)))
        return 0;
    UpdatePortState();
    return 1;
}

int CInitDialog::UpdatePortState()
{
    HWND hPorts = static_cast<HWND>(GetDlgItem(Id(kPortList)));
    if (!SelectExact(hPorts, m_sWork.GetString()) && m_pPort->nForm == TESTER_PORT_REFUSE) return 0;

    EnableDialogItem(Id(kBaudList), 0);
    EnableDialogItem(Id(kByteSizeList), 0);
    EnableDialogItem(Id(kParity), 0);
    SelectExact(static_cast<HWND>(GetDlgItem(Id(kBaudList))), m_pPort->pBaudRate);
    SelectExact(static_cast<HWND>(GetDlgItem(Id(kByteSizeList))), m_pPort->pByteSize);
    SelectExact(static_cast<HWND>(GetDlgItem(Id(kParity))), m_pPort->pParity);

    // The height always follows from the one remembered at start, so that
    // changing between two missing ports does not grow the window again.
    int bOpen = m_Port.IsConnected();
    EnableDialogItem(Id(kOK), bOpen);
    RECT rc;
    ::GetWindowRect(static_cast<HWND>(m_hWnd), &rc);
    int nHeight = m_rcWindow.bottom - m_rcWindow.top + (bOpen ? 0 : kWarningHeight);
    ::SetWindowPos(static_cast<HWND>(m_hWnd), nullptr, 0, 0, rc.right - rc.left, nHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 1;
}

int CInitDialog::ChangePort()
{
    HWND hPorts = static_cast<HWND>(GetDlgItem(Id(kPortList)));
    LRESULT i = ::SendMessageA(hPorts, CB_GETCURSEL, 0, 0);
    char sName[32] = "";
    if (i != CB_ERR &&
        ::SendMessageA(hPorts, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < static_cast<LRESULT>(sizeof(sName)))
        ::SendMessageA(hPorts, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sName));
    OpenProbe(sName);
    if (!UpdatePortState()) return ErrorBox(m_pPort->nChangeErrorMessage, 0);  // a plain box
    return 1;
}

int CInitDialog::SavePortSetting()
{
    char sSection[16];
    snprintf(sSection, sizeof(sSection), "%u", static_cast<unsigned int>(m_pTester->GetFrameTable().nTesterID));
    const char* pName = m_sWork.GetString();
    if (!m_pSettings || !pName || !IsValidPortName(pName)) return 0;
    return m_pSettings->WriteKey(sSection, "PORT_NAME", pName);
}

int CInitDialog::ShowPortInfo()
{
    const char* pCaption = m_pPort->pInfoCaption;
    if (!pCaption) pCaption = m_pTester->GetDialogName(m_pPort->nTemplate);
    MessageBoxA(m_pTester->GetMessageA(m_pPort->nInfoMessage), pCaption, MB_OK | MB_ICONINFORMATION);
    return 1;
}

int CInitDialog::ErrorBox(unsigned int nMessage, unsigned int nIcon)
{
    MessageBoxA(m_pTester->GetMessageA(nMessage), m_pPort->pErrorCaption ? m_pPort->pErrorCaption : "", MB_OK | nIcon);
    return 0;
}

int CInitDialog::OnCommand(unsigned int wParam, long)
{
    unsigned int nId = LOWORD(wParam);
    unsigned int nCode = HIWORD(wParam);
    if (nId == Id(kPortList))
    {
        if (nCode == CBN_SELCHANGE) ChangePort();
        return 1;
    }
    if (nId == Id(kOK) || nId == IDOK)
    {
        if (!::IsWindowEnabled(static_cast<HWND>(GetDlgItem(Id(kOK))))) return 1;  // Enter while OK is disabled
        if (m_nTitle)
        {
            m_sChosen.InitBuffer(m_sWork.GetString() ? m_sWork.GetString() : "");
            m_Port.Disconnect(0);
            EndDialog(1);
        }
        else if (SavePortSetting())
            EndDialog(1);
        else
            ErrorBox(m_pPort->nSaveErrorMessage, MB_ICONEXCLAMATION);
        return 1;
    }
    if (nId == Id(kCancel) || nId == IDCANCEL)
    {
        EndDialog(2);
        return 1;
    }
    if (nId == Id(kInfo)) return ShowPortInfo();
    return 0;
}

int CInitDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (!pParam || nId != Id(kWarning)) return 0;
    FrameInstructionColour(*pParam);
    return 1;
}

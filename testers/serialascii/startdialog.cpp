// The start dialog and its thread: see startdialog.h.
#include "testers/serialascii/startdialog.h"

#include "comm/linkhost/commportthread.h"
#include "testers/frame/framedialog.h"
#include "testers/serialascii/ascii_protocol.h"
#include "testers/serialascii/asciirig.h"

namespace {

const int kReadMax = 16;                      // one read of the thread
const DWORD kAnswerSleepMs = 200;             // after a read that brought bytes
const DWORD kSilenceSleepMs = 100;            // after one that did not
const DWORD kReadySleepMs = 200;              // after the fourth answer
const unsigned long kStyleText = WS_CHILD | WS_VISIBLE | MCTS_CENTER | MCTS_WORDBREAK;
const int kResultReady = 1, kResultNotReady = 2;
const unsigned int kHelpContextCommand = 1;  // WinHelp's HELP_CONTEXT

}  // namespace

CStartThread::CStartThread() : m_bStop(0) {}

int CStartThread::Run()
{
    HWND hDialog = static_cast<HWND>(m_pParam2);
    CCommPortThread* pComm = static_cast<CCommPortThread*>(m_pParam1);
    if (!hDialog) return -1;
    if (!pComm)
    {
        CMyDialog::EndDialog(hDialog, kResultNotReady);
        return -2;
    }
    int answers = 0;
    int stop = 0;
    while (answers < ASCII_START_ANSWERS && !stop)
    {
        stop = m_bStop != 0;  // this pass is still made
        unsigned char esc = ASCII_ESC;
        unsigned char in[kReadMax];
        const int n = pComm->Query(&esc, 1, in, kReadMax, 1);
        if (n <= 0)
        {
            Sleep(kSilenceSleepMs);
            continue;
        }
        switch (AsciiStartAnswer(in, n))
        {
            case ASCII_START_ANSWER: ++answers; break;
            case ASCII_START_LOOPBACK:
                // After a stop the pass is only made for a late fourth
                // answer: the operator who gave up is not asked again.
                if (!stop && ::MessageBoxA(hDialog, m_sLoopback.GetString(), m_sCaption.GetString(),
                                           MB_OKCANCEL | MB_ICONWARNING) == IDCANCEL)
                    m_bStop = 1;
                answers = 0;
                break;
            default: break;
        }
        Sleep(kAnswerSleepMs);
    }
    if (answers >= ASCII_START_ANSWERS)
    {
        Sleep(kReadySleepMs);
        CMyDialog::EndDialog(hDialog, kResultReady);
    }
    else
        CMyDialog::EndDialog(hDialog, kResultNotReady);
    return 1;
}

CStartDialog::CStartDialog(void* hParent, void* hModule)
    : CMyDialog(IDD_START, nullptr, hParent), m_pComm(nullptr), m_pTester(nullptr), m_hModule(hModule)
{}

CStartDialog::~CStartDialog() = default;

void CStartDialog::SetParams(CCommPortThread* pComm, CSerialAsciiRig* pTester)
{
    m_pComm = pComm;
    m_pTester = pTester;
}

int CStartDialog::ShowModalDialog()
{
    const int r = ShowModalFromModule(m_hModule);
    // The thread ends the dialog and leaves at once; it is waited for so
    // that it never runs on a dialog object that has gone.
    m_Thread.m_bStop = 1;
    m_Thread.JoinHandlingSent();
    return r;
}

int CStartDialog::OnInitDialog()
{
    if (!m_pTester) return 1;
    const _ASCII_RIG_TABLE& t = m_pTester->GetAsciiTable();
    const unsigned int ids[] = {IDC_START_CANCEL};
    FrameSetDialogTexts(*this, m_pTester, IDD_START, ids, 1);
    RECT rc = {8, 8, 215, 48};
    m_Text.Create(m_pTester->GetDialogControlName(IDD_START, IDC_START_TEXT), kStyleText, m_hWnd, IDC_START_TEXT, 0, 0,
                  &rc);
    SetDialogButtonIcon(IDC_START_HELP, t.nHelpIcon, m_hModule);
    SetDialogButtonFocusedIcon(IDC_START_HELP, t.nHelpFocusedIcon, m_hModule);

    m_Thread.m_sLoopback.InitBuffer(m_pTester->GetMessageA(t.nLoopbackMessage));
    m_Thread.m_sCaption.InitBuffer(t.pLoopbackCaption ? t.pLoopbackCaption : m_pTester->GetDialogName(IDD_START));
    m_Thread.m_bStop = 0;
    m_Thread.SetParam(m_pComm, m_hWnd, m_pTester, nullptr);
    m_Thread.StartThread(0);
    return 1;
}

int CStartDialog::Stop()
{
    if (!m_Thread.IsRunning()) return EndDialog(kResultNotReady);
    m_Thread.m_bStop = 1;
    EnableDialogItem(IDC_START_CANCEL, 0);
    return 1;
}

int CStartDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_START_CANCEL: return Stop();
        case IDC_START_HELP:
            if (m_pTester) m_pTester->ShowHelp(m_hWnd, kHelpContextCommand, m_pTester->GetAsciiTable().nHelpContext);
            return 1;
        default: return 0;
    }
}

// The close box is Cancel: the thread is still sending and must end first.
int CStartDialog::OnClose() { return Stop(); }

int CStartDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId != IDC_START_TEXT || !pParam) return 0;
    FrameInstructionColour(*pParam);
    return 1;
}

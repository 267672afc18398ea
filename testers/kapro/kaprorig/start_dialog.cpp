#include "testers/kapro/kaprorig/start_dialog.h"

#include "testers/frame/framedialog.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/kaprorig/kaprorig_res.h"

namespace {

const DWORD kPassPauseMs = 100;
const DWORD kIdentifyMs = 2000;
const DWORD kIdentifiedPauseMs = 200;
// The worker leaves within one pass once the dialog has ended: a read, the
// identification wait and a pause.
const DWORD kJoinMs = 10000;
// Where the instruction is drawn, in client pixels.
const RECT kTextRect = {8, 8, 215, 48};
const unsigned int kHelpContext = 12;

const unsigned int kStartTexts[] = {IDCANCEL};

}  // namespace

// ---------------------------------------------------------------- worker

CStartThread::CStartThread() : m_bStop(0) { m_aReceive[0] = 0; }

int CStartThread::ReadInto(CRawText& text)
{
    // A closed or vanished port's read takes the server's read time, so
    // the wait for the identification does not spin.
    const int n = Tester()->Query(nullptr, 0, m_aReceive, KAPRO_RECEIVE_SIZE, 1);
    if (n <= 0) return 0;
    text.Append(m_aReceive, n);
    return 1;
}

int CStartThread::Identify()
{
    Tester()->Send(KAPRO_CMD_IDENTIFY);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kIdentifyMs)
    {
        ReadInto(m_Banner);
        if (KaproIdentComplete(m_Banner.Text()))
        {
            Tester()->SetInfo(m_Banner.Text());
            return 1;
        }
    }
    return 0;
}

int CStartThread::Run()
{
    if (!Window()) return 0;
    if (!PortThread() || !Tester())
    {
        CMyDialog::EndDialog(Window(), KAPRO_USER_BREAK);
        return 0;
    }
    m_Banner.Clear();
    // Windows before 2000 needed the port opened afresh before the reset.
    if (LOBYTE(LOWORD(GetVersion())) < 5)
    {
        PortThread()->Disconnect();
        PortThread()->Reconnect(KAPRO_BAUD, KAPRO_BYTE_SIZE, KAPRO_PARITY);
    }
    Tester()->Send(KAPRO_CMD_IDENTIFY);
    int identified = 0;
    for (;;)
    {
        // The pass in which the stop flag is first seen is still made.
        const LONG stop = m_bStop;
        ReadInto(m_Banner);
        if (KaproBannerComplete(m_Banner.Text()))
        {
            Tester()->SetHeader(m_Banner.Text());
            m_Banner.Clear();
            if (Identify())
            {
                identified = 1;
                break;
            }
            // Booted, but no identification: the operator resets it again.
            Tester()->SendTestResult(GetWindow(Window(), GW_OWNER), nullptr,
                                     Tester()->GetMessageA(KAPRO_MSG_INFO_TIMEOUT), 1, RESULT_ERROR, 0);
        }
        if (stop) break;
        Sleep(kPassPauseMs);
    }
    if (identified) Sleep(kIdentifiedPauseMs);
    CMyDialog::EndDialog(Window(), identified ? KAPRO_PASSED : KAPRO_USER_BREAK);
    return identified;
}

// ---------------------------------------------------------------- dialog

CStartDialog::CStartDialog(void* hParent, void* hModule)
    : CMyDialog(IDD_KAPRO_START, nullptr, hParent), m_pPortThread(nullptr), m_pTester(nullptr), m_hModule(hModule)
{}

CStartDialog::~CStartDialog()
{
    Stop();
    m_Thread.JoinHandlingSent(kJoinMs);
}

void CStartDialog::SetParam(CCommPortThread* pPortThread, CKaproRig* pTester)
{
    m_pPortThread = pPortThread;
    m_pTester = pTester;
}

void CStartDialog::Stop()
{
    m_Thread.m_bStop = 1;
    EnableDialogItem(IDCANCEL, 0);
}

int CStartDialog::ShowModalDialog()
{
    const int r = ShowModalFromModule(m_hModule);
    m_Thread.JoinHandlingSent(kJoinMs);
    return r;
}

int CStartDialog::OnInitDialog()
{
    FrameSetDialogTexts(*this, m_pTester, IDD_KAPRO_START, kStartTexts, FrameCount(kStartTexts));
    RECT r = kTextRect;
    m_Text.Create(m_pTester ? m_pTester->GetDialogControlName(IDD_KAPRO_START, IDC_START_TEXT) : "",
                  WS_CHILD | WS_VISIBLE, GetSafeHandle(), IDC_START_TEXT, 0, 0, &r);
    SetDialogButtonIcon(IDC_START_HELP, IDI_KAPRO_INFO, m_hModule);
    SetDialogButtonFocusedIcon(IDC_START_HELP, IDI_KAPRO_INFO_HOT, m_hModule);
    m_Thread.m_bStop = 0;
    m_Thread.SetParam(m_pPortThread, GetSafeHandle(), m_pTester, nullptr);
    m_Thread.StartThread(0);
    return 1;
}

int CStartDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId != IDC_START_TEXT || !pParam) return 0;
    FrameInstructionColour(*pParam);
    return 1;
}

int CStartDialog::OnCommand(unsigned int wParam, long)
{
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    switch (LOWORD(wParam))
    {
        case IDCANCEL: Stop(); return 1;
        case IDC_START_HELP:
            if (m_pTester) m_pTester->ShowHelp(GetSafeHandle(), HELP_CONTEXT, kHelpContext);
            return 1;
        default: return 0;
    }
}

int CStartDialog::OnClose()
{
    // The window stays until the worker ends it.
    Stop();
    return 1;
}

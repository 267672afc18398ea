#include "testers/vork/setup/vork_worker.h"

#include "testers/vork/builder/command_text.h"
#include "testers/vork/vorkrig/vorkrig.h"

namespace {
const DWORD kOpenPauseMs = 250;  // before and after the "*" that ends the service mode
// The longest a worker may still need once asked to stop: the ten toggles
// of an input, which run to their end, on a module that answers nothing
// (each toggle an output command and a counter read, each waiting out the
// reply time-out, and the widest pulse between them), with room to spare.
const DWORD kReplyWaitMs = 1500;  // the rig's longest wait for a reply
const DWORD kWidestPulseMs = 256;
const DWORD kTogglesPerInput = 10;
const DWORD kJoinMs = kTogglesPerInput * (2 * kReplyWaitMs + kWidestPulseMs) + 10000;
}  // namespace

CVorkWorkerDialog::CVorkWorkerDialog(unsigned int nTemplate, const _TESTER_TEXT_TABLE& texts, const char* pCaption,
                                     int nType, CVorkRig* pKit, void* hOwner)
    : CVorkKitDialog(nTemplate, texts, pCaption, pKit, hOwner), m_nType(nType)
{}

CVorkWorkerDialog::~CVorkWorkerDialog()
{
    // The worker writes this object's controls: it is asked to stop and
    // waited for before they go (the window is gone by now, so its writes
    // no longer wait for this thread).
    m_bStop = 1;
    Join();
}

void CVorkWorkerDialog::Join()
{
    if (!m_hThread) return;
    WaitForSingleObject(m_hThread, kJoinMs);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
}

void CVorkWorkerDialog::OpenModule()
{
    Sleep(kOpenPauseMs);
    m_pKit->SendCommand("*", 1, "\r");
    Sleep(kOpenPauseMs);
    // The module works with the records before its after-watchdog block.
    m_Model.Reset();
    const char* pHeld = m_pKit->GetEEPROM();
    m_Model.SaveEEPROM(vorkscript::SplitScript(pHeld ? pHeld : "", m_nType, false).startup.c_str());
    m_Model.Parse(m_nType);
    m_pKit->SetPortA(m_Model.GetSpeed(), m_Model.GetConfig());
    m_nAddress = static_cast<unsigned>(m_Model.GetAddress()) & 0xFF;
    m_bChecksum = (m_Model.GetConfig() & builder::kConfigChecksum) != 0;
}

const char* CVorkWorkerDialog::Exchange(const std::string& body, std::string* sent)
{
    // A module in checksum mode takes only commands that carry theirs.
    const std::string command = builder::WithChecksum("@" + builder::Hex2(m_nAddress) + body + "\r", m_bChecksum);
    if (sent) *sent = builder::CrToMark(command);
    // A reply that came after the last wait is not this command's.
    m_pKit->DropLateAnswers();
    return m_pKit->SendCommand(command.c_str(), 1, "\r");
}

DWORD WINAPI CVorkWorkerDialog::WorkerMain(void* pDialog)
{
    CVorkWorkerDialog* p = static_cast<CVorkWorkerDialog*>(pDialog);
    p->Work();
    p->m_bRunning = 0;
    PostMessageA(static_cast<HWND>(p->m_hWnd), WM_COMMAND, kWorkerEnded, 0);
    return 0;
}

void CVorkWorkerDialog::Start()
{
    Join();  // the previous worker has ended: its handle goes
    m_bStop = 0;
    m_bRunning = 1;
    m_hThread = CreateThread(nullptr, 0, WorkerMain, this, 0, nullptr);
    if (!m_hThread)
    {
        m_bRunning = 0;
        PostMessageA(static_cast<HWND>(m_hWnd), WM_COMMAND, kWorkerEnded, 0);
    }
}

void CVorkWorkerDialog::ShowEnded(unsigned int nAgain)
{
    EnableDialogItem(nAgain, 1);
    EnableDialogItem(IDOK, 1);
    for (int i = 0; i < 3; ++i) ::SendMessageA(static_cast<HWND>(m_hWnd), WM_NEXTDLGCTL, 0, 0);
}

void CVorkWorkerDialog::StopOrEnd(int nResult)
{
    if (Running())
        AskStop();
    else
        EndDialog(nResult);
}

CVorkHelpDialog::~CVorkHelpDialog() = default;

int CVorkHelpDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) != IDOK) return 0;
    EndDialog(IDOK);
    return 1;
}

int CVorkHelpDialog::OnClose()
{
    EndDialog(IDCANCEL);
    return 1;
}

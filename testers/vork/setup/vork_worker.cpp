#include "testers/vork/setup/vork_worker.h"

#include "testers/vork/builder/command_text.h"
#include "testers/vork/vorkrig/vorkrig.h"

namespace {
const DWORD kOpenPauseMs = 250;  // before and after the "*" that ends the service mode
// The longest a worker may still need once asked to stop: its current
// command's reply time-out, or an input's ten toggles of the widest pulses.
const DWORD kJoinMs = 15000;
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
    m_Model.Reset();
    const char* pHeld = m_pKit->GetEEPROM();
    m_Model.SaveEEPROM(pHeld ? pHeld : "");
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


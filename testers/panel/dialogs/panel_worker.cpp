#include "testers/panel/dialogs/panel_worker.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "testers/panel/rig/panelrig.h"
#include "testers/panel/terminal/terminal_seq.h"
#include "window/dynstring/dynstring.h"

namespace {

// How long Start lets a worker that has just given the buttons back leave.
const DWORD kLeaveWaitMs = 3000;

}  // namespace

CPanelWorker::CPanelWorker() : m_bStop(1), m_bAbort(0), m_bQuit(0), m_nState(PANEL_STATE_NONE) {}

CPanelWorker::~CPanelWorker() { Join(2000); }

int CPanelWorker::Start(CPanelRig* pTester, void* hDlg, int bStop)
{
    // A worker that has just given the buttons back may not have left yet.
    if (!JoinHandlingSent(kLeaveWaitMs)) return 0;
    m_bStop = bStop;
    m_bAbort = 0;
    m_bQuit = 0;
    m_nState = PANEL_STATE_STARTING;
    SetParam(pTester, hDlg, nullptr, nullptr);
    return StartThread(0);
}

int CPanelWorker::Join(int nTimeoutMs)
{
    m_bQuit = 1;
    m_bStop = 1;
    m_bAbort = 1;
    HANDLE h = GetSafeHandle();
    if (h) WaitForSingleObject(h, static_cast<DWORD>(nTimeoutMs));
    return IsRunning() ? 0 : 1;
}

int CPanelWorker::Ready()
{
    if (Tester() && Window()) return 1;
    EnableItem(IDOK, 1);
    return 0;
}

void CPanelWorker::GiveBack(const unsigned int* pIds, int nIds)
{
    ClearDisplay();
    for (int i = 0; i < nIds; ++i)
        if (pIds[i]) EnableItem(pIds[i], 1);
    SetSystemMenu(1);
}

int CPanelWorker::Pause(int nMs)
{
    while (nMs > 0 && !m_bQuit)
    {
        int slice = nMs < 20 ? nMs : 20;
        Sleep(static_cast<DWORD>(slice));
        nMs -= slice;
    }
    return m_bQuit ? 0 : 1;
}

void CPanelWorker::Write(const unsigned char* p, int n)
{
    if (Tester()) Tester()->Query(const_cast<unsigned char*>(p), n, nullptr, 0, 0);
}

void CPanelWorker::ClearDisplay()
{
    unsigned char seq[terminal::kSeqMax];
    Write(seq, terminal::ClearDisplay(seq));
}

void CPanelWorker::WriteRows(unsigned int nMessage)
{
    ClearDisplay();
    // A display line from the language file is taken as one row: cut after
    // 20 bytes, filled with spaces when shorter.
    unsigned char row[terminal::kDisplayRow];
    terminal::DisplayRow(row, Tester() ? Tester()->GetMessageA(nMessage) : nullptr);
    for (int i = 0; i < 4; ++i) Write(row, terminal::kDisplayRow);
}

void CPanelWorker::SetItemText(unsigned int nId, const char* pText)
{
    if (!m_bQuit && Window()) SetDlgItemTextA(static_cast<HWND>(Window()), static_cast<int>(nId), pText ? pText : "");
}

void CPanelWorker::EnableItem(unsigned int nId, int bEnable)
{
    if (m_bQuit || !Window()) return;
    HWND h = GetDlgItem(static_cast<HWND>(Window()), static_cast<int>(nId));
    if (h) EnableWindow(h, bEnable ? TRUE : FALSE);
}

void CPanelWorker::SetSystemMenu(int bOn)
{
    if (!m_bQuit) PanelSetSystemMenu(Window(), bOn);
}

void PanelSetSystemMenu(void* hDlg, int bOn)
{
    HWND h = static_cast<HWND>(hDlg);
    if (!h || !IsWindow(h)) return;
    LONG style = GetWindowLongA(h, GWL_STYLE);
    LONG want = bOn ? (style | WS_SYSMENU) : (style & ~WS_SYSMENU);
    if (want != style)
    {
        SetWindowLongA(h, GWL_STYLE, want);
        SetWindowPos(h, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

void PanelFormatNumbers(CDynString& sOut, const char* pText, int a, int b)
{
    sOut.SetString("", 0);
    if (!pText) return;
    const int values[2] = {a, b};
    int used = 0;
    const char* p = pText;
    while (*p)
    {
        const char* hit = used < 2 ? strstr(p, "%d") : nullptr;
        if (!hit)
        {
            sOut.Append(p);
            break;
        }
        // The text before the placeholder, then the number.
        while (p < hit) sOut.Append(*p++);
        char num[16];
        snprintf(num, sizeof num, "%d", values[used++]);
        sOut.Append(num);
        p = hit + 2;
    }
}

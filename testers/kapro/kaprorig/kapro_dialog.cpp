#include "testers/kapro/kaprorig/kapro_dialog.h"

#include "testers/frame/framedialog.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/monitor/monitor_text.h"

namespace {

// Room of the worker's two strings at the start of every run.
const int kStringRoom = 256;
// A passed run of an automatic full test ends its dialog after this.
const DWORD kAutoCloseMs = 1000;
// The longest a worker takes to leave once its dialog has ended: a step
// waits at most 8 s for the unit (the RAM test), a write 2.5 s.
const DWORD kJoinMs = 15000;
const char kRowOk[] = "OK";

}  // namespace

// ---------------------------------------------------------------- worker

CKaproWorker::CKaproWorker()
    : m_dwStepWait(0),
      m_nStep(0),
      m_nCycle(0),
      m_bBreak(0),
      m_bWaiting(0),
      m_bResultGiven(0),
      m_sText(kStringRoom),
      m_sScratch(kStringRoom),
      m_pTable(nullptr)
{}

CKaproWorker::~CKaproWorker() = default;

int CKaproWorker::StartRun()
{
    InterlockedExchange(&m_bResultGiven, 0);
    return StartThread(0);
}

int CKaproWorker::IsBusy() { return IsRunning() && !InterlockedCompareExchange(&m_bResultGiven, 0, 0); }

int CKaproWorker::Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead)
{
    return Tester() ? Tester()->Query(pCommand, nLength, pAnswer, nMax, nRead) : -1;
}

unsigned long CKaproWorker::TickCount() { return GetTickCount(); }

void CKaproWorker::Pause(unsigned long nMs) { Sleep(nMs); }

int CKaproWorker::ScanReply(const char* pCommand, const char* pExpected, unsigned long nLimitMs)
{
    return m_Scanner.ScanReply(*this, pCommand, pExpected, nLimitMs);
}

int CKaproWorker::ScanReply(const unsigned char* pCommand, int nLength, const char* pExpected, unsigned long nLimitMs)
{
    return m_Scanner.ScanReply(*this, pCommand, nLength, pExpected, nLimitMs);
}

void CKaproWorker::SetRowText(unsigned int nId, const char* pText) { SetDlgItemTextA(Window(), nId, pText); }

void CKaproWorker::SetRowNumber(unsigned int nId, unsigned int nMessage, long nNumber)
{
    KaproReplaceNumber(m_sText, Tester()->GetMessageA(nMessage), nNumber);
    SetRowText(nId, m_sText.GetString());
}

void CKaproWorker::SetRowMessage(unsigned int nId, unsigned int nMessage, const char* pMarker, const char* pText)
{
    KaproReplaceFirst(m_sText, Tester()->GetMessageA(nMessage), pMarker, pText);
    SetRowText(nId, m_sText.GetString());
}

void CKaproWorker::SetState(unsigned int nId, int nState)
{
    CMyDialog::SetDialogItemIcon(Window(), nId, m_pTable->nFirstIcon + static_cast<unsigned int>(nState));
}

void CKaproWorker::RowPassed(unsigned int nRow, unsigned int nIcon)
{
    SetRowText(nRow, kRowOk);
    SetState(nIcon, KAPRO_STATE_PASSED);
    Pass();
}

void CKaproWorker::RowFailed(unsigned int nRow, unsigned int nIcon, unsigned int nMessage, long nNumber)
{
    SetRowNumber(nRow, nMessage, nNumber);
    SetState(nIcon, KAPRO_STATE_FAILED);
}

void CKaproWorker::HandBack()
{
    const _KAPRO_DIALOG& t = *m_pTable;
    const unsigned int buttons[] = {t.nOk, t.nBack, t.nAgain};
    for (unsigned int id : buttons)
        if (id) CMyDialog::EnableDialogItem(Window(), id, 1);
    // The focus is the dialog's thread's: this thread asks the dialog to move
    // it to OK (a focus set from here would not take).
    HWND ok = ::GetDlgItem(Window(), static_cast<int>(t.nOk));
    if (ok) SendMessageA(Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ok), TRUE);
    // Forward and back again: OK ends up focused as the default button.
    SendMessageA(Window(), WM_NEXTDLGCTL, 0, 0);
    SendMessageA(Window(), WM_NEXTDLGCTL, 1, 0);
}

int CKaproWorker::Run()
{
    if (!Window()) return -1;
    if (!PortThread() || !Tester() || !m_pTable)
    {
        CMyDialog::EndDialog(Window(), KAPRO_USER_BREAK);
        return -2;
    }
    m_sText.InitBuffer(kStringRoom);
    m_sScratch.InitBuffer(kStringRoom);
    m_nStep = 1;
    RunSteps();
    const _KAPRO_DIALOG& t = *m_pTable;
    if (t.bAutoClose && t.nStepTarget && m_nStep == t.nStepTarget && Tester()->IsAutotest())
    {
        Sleep(kAutoCloseMs);
        CMyDialog::EndDialog(Window(), KAPRO_PASSED);
        return 1;
    }
    InterlockedExchange(&m_bResultGiven, 1);
    HandBack();
    return 1;
}

// ---------------------------------------------------------------- dialog

CKaproTestDialog::CKaproTestDialog(const _KAPRO_DIALOG& table, CKaproWorker& worker, void* hParent, void* hModule)
    : CMyDialog(table.nTemplate, nullptr, hParent),
      m_Table(table),
      m_pPortThread(nullptr),
      m_pTester(nullptr),
      m_hModule(hModule),
      m_bShowBack(0),
      m_Worker(worker)
{}

CKaproTestDialog::~CKaproTestDialog() { JoinWorker(); }

void CKaproTestDialog::SetParam(CCommPortThread* pPortThread, CKaproRig* pTester, int bShowBack)
{
    m_pPortThread = pPortThread;
    m_pTester = pTester;
    m_bShowBack = bShowBack;
}

void CKaproTestDialog::JoinWorker() { m_Worker.JoinHandlingSent(kJoinMs); }

int CKaproTestDialog::ShowModalDialog()
{
    const int r = ShowModalFromModule(m_hModule);
    JoinWorker();
    return r;
}

void CKaproTestDialog::EnableButtons(int bEnable)
{
    const unsigned int buttons[] = {m_Table.nOk, m_Table.nBack, m_Table.nAgain};
    for (unsigned int id : buttons)
        if (id) EnableDialogItem(id, bEnable);
}

void CKaproTestDialog::StartWorker()
{
    m_Worker.SetTable(&m_Table);
    m_Worker.m_nCycle = 1;
    m_Worker.m_bBreak = 0;
    m_Worker.m_bWaiting = 0;
    m_Worker.SetParam(m_pPortThread, GetSafeHandle(), m_pTester, nullptr);
    m_Worker.StartRun();
}

int CKaproTestDialog::OnInitDialog()
{
    if (m_Table.nBack) ShowDialogItem(m_Table.nBack, m_bShowBack == 1);
    FrameSetDialogTexts(*this, m_pTester, m_Table.nTemplate, m_Table.pTexts, m_Table.nTexts);
    StartWorker();
    return 1;
}

int CKaproTestDialog::OkResult()
{
    if (!m_Table.nStepTarget) return KAPRO_PASSED;
    return m_Worker.Step() == m_Table.nStepTarget ? KAPRO_PASSED : KAPRO_FAILED;
}

int CKaproTestDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    // The buttons are enabled only once a run has given its result; the
    // worker may still be leaving then, which the modal run's end and a new
    // start wait for.
    if (id == IDCANCEL)  // Escape: as the close box
        OnClose();
    else if (id == m_Table.nOk)
        EndDialog(OkResult());
    else if (m_Table.nBack && id == m_Table.nBack)
        EndDialog(KAPRO_BACK);
    else if (m_Table.nAgain && id == m_Table.nAgain)
    {
        for (int i = 0; i < m_Table.nRows; ++i) SetDlgItemTextA(m_Table.pRows[i], m_Table.pRowReset);
        EnableButtons(0);
        // The worker that handed the buttons back may still be leaving.
        m_Worker.JoinHandlingSent(kJoinMs);
        StartWorker();
    }
    else
        return 0;
    return 1;
}

int CKaproTestDialog::OnClose()
{
    if (!m_Worker.IsBusy()) return CMyDialog::OnClose();
    if (!m_pTester) return 1;
    if (m_Table.bCloseAsks == KAPRO_CLOSE_ASKS ||
        (m_Table.bCloseAsks == KAPRO_CLOSE_ASKS_WHILE_WAITING && m_Worker.m_bWaiting))
    {
        if (MessageBoxA(m_pTester->GetMessageA(KAPRO_MSG_BREAK_QUESTION), m_Table.pCaption,
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
            m_Worker.m_bBreak = 1;
    }
    else
        MessageBoxA(m_pTester->GetMessageA(KAPRO_MSG_CANNOT_CLOSE), m_Table.pCaption, MB_OK | MB_ICONEXCLAMATION);
    return 1;
}

int CKaproTestDialog::OnMyColoredTextGetTextParam(unsigned int, _MY_COLORED_TEXT_STRUCT*) { return 0; }

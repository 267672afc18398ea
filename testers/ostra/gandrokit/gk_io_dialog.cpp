// GandroKit's I/O, key-relay and RTC test (template 2048).
//
// Threads: Start() runs the worker once; the worker writes the six state
// bytes and, through sent messages, the line texts and the buttons, and shows
// its boxes owned by the dialog.  The user-interface thread reads the state
// bytes when painting and sets m_bStop.  m_bRunning is cleared by the worker
// before it enables the buttons, so the dialog can be ended only after the
// worker's last request; the dialog then joins the worker (dispatching its
// last sent messages) before it ends.
#include <cstdio>

#include "testers/ostra/gandrokit/gandrokit_res.h"
#include "testers/ostra/gandrokit/gk_dialogs.h"
#include "testers/ostra/rig/ostra_answer.h"

namespace {

// The six lines in their order of the worker, with their positions (rows of
// client pixels, x from 120 to 385).
enum
{
    LINE_WIFI_ON,
    LINE_WIFI_OFF,
    LINE_IO,
    LINE_KEY,
    LINE_RTC1,
    LINE_RTC2,
    LINE_COUNT
};
const struct
{
    unsigned int nId;
    int nTop, nBottom;
} kLines[LINE_COUNT] = {
    {IDC_GKI_WIFI_ON, 16, 48}, {IDC_GKI_WIFI_OFF, 49, 81}, {IDC_GKI_IO, 82, 113},
    {IDC_GKI_KEY, 114, 146},   {IDC_GKI_RTC1, 147, 178},   {IDC_GKI_RTC2, 179, 210},
};
const int kLineLeft = 120, kLineRight = 385;

int WiFiOn(CGandroKit* p) { return p->SwitchWiFi(1); }
int WiFiOff(CGandroKit* p) { return p->SwitchWiFi(0); }
int InOut(CGandroKit* p) { return p->InOutTest(); }
int KeyAndRelay(CGandroKit* p) { return p->KeyTest(); }
int GoToSleep(CGandroKit* p) { return p->TestRTC(); }

}  // namespace

// One request of the worker: its line, the texts of its outcomes and what a
// failure does to the rest of the run.
struct CTestIODialog::_STEP
{
    int nLine;
    int (*pRequest)(CGandroKit* pTester);  // 1 acknowledged, -1 (or below) refused, 0 no answer
    unsigned int nPassed;                  // the line's text when acknowledged
    unsigned int nConfirm;                 // then a box that the operator confirms; 0: none
    unsigned int nRefused;                 // the line's text on a refusal (no answer: OSTRA_MSG_NO_ANSWER)
    unsigned int nRepeatQuestion;          // on a failure: OK runs the step again, Cancel ends the run; 0: none
    int bEndOnFailure;                     // a failure (not repeated) ends the run; else the next step follows
};

namespace {

// The requests before the wake-up wait, in their order.  The operator looks
// at the LEDs after each WiFi switch.
const CTestIODialog::_STEP kSteps[] = {
    {LINE_WIFI_ON, &WiFiOn, GK_MSG_EXECUTED, GK_MSG_CHECK_WIFI_ON, GK_MSG_WIFI_ON_ERROR, 0, 0},
    {LINE_WIFI_OFF, &WiFiOff, GK_MSG_EXECUTED, GK_MSG_CHECK_WIFI_OFF, GK_MSG_WIFI_OFF_ERROR, 0, 0},
    {LINE_IO, &InOut, OSTRA_MSG_ACKNOWLEDGED, 0, OSTRA_MSG_REFUSED, 0, 0},
    {LINE_KEY, &KeyAndRelay, OSTRA_MSG_ACKNOWLEDGED, 0, OSTRA_MSG_REFUSED, GK_MSG_KEY_REPEAT_QUESTION, 1},
    {LINE_RTC1, &GoToSleep, GK_MSG_SLEPT, 0, GK_MSG_SLEEP_ERROR, 0, 1},
};

}  // namespace

CTestIODialog::CTestIODialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest)
    : COstraDialog(IDD_GK_IO, hParent, hInstance),
      m_pTester(pTester),
      m_hThread(nullptr),
      m_nStates{OSTRA_IO_NEUTRAL, OSTRA_IO_NEUTRAL, OSTRA_IO_NEUTRAL,
                OSTRA_IO_NEUTRAL, OSTRA_IO_NEUTRAL, OSTRA_IO_NEUTRAL},
      m_bRunning(0),
      m_bStop(0),
      m_bInFullTest(bInFullTest),
      m_nResult(OSTRA_PASSED)
{}

CTestIODialog::~CTestIODialog()
{
    m_bStop = 1;
    JoinWorker(&m_hThread);
}

int CTestIODialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDOK,
                                          IDC_GKI_AGAIN,
                                          IDC_GKI_BACK,
                                          IDC_GKI_WIFI_ON_LABEL,
                                          IDC_GKI_WIFI_OFF_LABEL,
                                          IDC_GKI_IO_LABEL,
                                          IDC_GKI_RTC1_LABEL,
                                          IDC_GKI_RTC2_LABEL,
                                          IDC_GKI_KEY_LABEL};
    FrameSetDialogTexts(*this, m_pTester, IDD_GK_IO, kTexts, FrameCount(kTexts));
    for (int i = 0; i < LINE_COUNT; ++i)
        OstraCreateText(m_Lines[i], m_hWnd, kLines[i].nId, m_pTester->GetMessageA(GK_MSG_NOT_TESTED),
                        {kLineLeft, kLines[i].nTop, kLineRight, kLines[i].nBottom});
    ShowDialogItem(IDC_GKI_BACK, m_bInFullTest ? 1 : 0);
    Start();
    return 1;
}

void CTestIODialog::Start()
{
    for (int i = 0; i < LINE_COUNT; ++i)
    {
        m_nStates[i] = OSTRA_IO_NEUTRAL;
        m_Lines[i].SetWindowTextA(m_pTester->GetMessageA(GK_MSG_NOT_TESTED));
    }
    InvalidateRect(nullptr, 1);
    m_bStop = 0;
    m_bRunning = 1;
    DWORD nId = 0;
    m_hThread = CreateThread(nullptr, 0, &CTestIODialog::WorkerProc, this, 0, &nId);
    if (m_hThread == nullptr)
    {
        m_bRunning = 0;
        m_nResult = OSTRA_FAILED;
        EnableDialogItem(IDOK, 1);
        EnableDialogItem(IDC_GKI_AGAIN, 1);
        EnableDialogItem(IDC_GKI_BACK, 1);
    }
}

DWORD WINAPI CTestIODialog::WorkerProc(void* pDialog)
{
    static_cast<CTestIODialog*>(pDialog)->Work();
    return 0;
}

void CTestIODialog::Line(int nLine, OstraIOState eState, const char* pText)
{
    m_nStates[nLine] = eState;
    OstraSetText(m_Lines[nLine], pText);
}

void CTestIODialog::LineMessage(int nLine, OstraIOState eState, unsigned int nMessage)
{
    Line(nLine, eState, m_pTester->GetMessageA(nMessage));
}

void CTestIODialog::Failed(int nLine, int nAnswer, unsigned int nRefusedMessage)
{
    m_nResult = OSTRA_FAILED;
    LineMessage(nLine, OSTRA_IO_FAILED, OstraAnswerMessage(nAnswer, 0, nRefusedMessage));
}

void CTestIODialog::Work()
{
    m_bRunning = 1;
    bool bGoOn = true;
    for (const _STEP& step : kSteps)
        if (!RunStep(step))
        {
            bGoOn = false;
            break;
        }
    if (bGoOn) WaitForWakeUp();
    Finish();
}

// 1: the run goes on with the next step.
int CTestIODialog::RunStep(const _STEP& step)
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    for (;;)
    {
        const int n = step.pRequest(m_pTester);
        if (n > 0)
        {
            LineMessage(step.nLine, OSTRA_IO_PASSED, step.nPassed);
            if (step.nConfirm != 0)
                ::MessageBoxA(hDlg, m_pTester->GetMessageA(step.nConfirm), GANDROKIT_MODULE,
                              MB_OK | MB_ICONINFORMATION);
            return 1;
        }
        Failed(step.nLine, n, step.nRefused);
        if (step.nRepeatQuestion == 0) return step.bEndOnFailure ? 0 : 1;
        if (::MessageBoxA(hDlg, m_pTester->GetMessageA(step.nRepeatQuestion), GANDROKIT_MODULE,
                          MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return step.bEndOnFailure ? 0 : 1;
    }
}

// The board sleeps until its clock wakes it; the wake-up is a frame of its
// own, timed from here.  The stop request is seen only in this wait.
void CTestIODialog::WaitForWakeUp()
{
    LineMessage(LINE_RTC2, OSTRA_IO_NEUTRAL, GK_MSG_WAIT_FOR_WAKE);
    const DWORD nStart = GetTickCount();
    for (;;)
    {
        unsigned char* pAnswer = m_pTester->NextReport();
        const DWORD nElapsed = GetTickCount() - nStart;
        if (pAnswer != nullptr)
        {
            if (OstraJudgeAnswer(m_pTester->GetAnswerLength(), pAnswer) > 0)
            {
                char szSeconds[32];
                std::snprintf(szSeconds, sizeof szSeconds, "%2.1f", nElapsed * 0.001);
                const char* pText = m_pTester->GetMessageA(GK_MSG_WOKE);
                m_sWork.InitBuffer(lstrlenA(pText) + lstrlenA(szSeconds) + 1);
                OstraReplaceFirst(m_sWork.GetString(), m_sWork.GetBufferSize(), pText, "%2.1f", szSeconds);
                Line(LINE_RTC2, OSTRA_IO_PASSED, m_sWork.GetString());
            }
            else
                Failed(LINE_RTC2, -1, GK_MSG_WAKE_FAILED);
            return;
        }
        if (nElapsed >= kWakeWaitMs)
        {
            Failed(LINE_RTC2, -1, GK_MSG_WAKE_TIMEOUT);
            return;
        }
        if (m_bStop)
        {
            Failed(LINE_RTC2, -1, GK_MSG_WAKE_BREAK);
            return;
        }
    }
}

// Every way out of the worker: the dialog may be ended again.
void CTestIODialog::Finish()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    m_bRunning = 0;
    ::EnableWindow(::GetDlgItem(hDlg, IDC_GKI_AGAIN), TRUE);
    ::EnableWindow(::GetDlgItem(hDlg, IDC_GKI_BACK), TRUE);
    ::EnableWindow(::GetDlgItem(hDlg, IDOK), TRUE);
    ::SetDlgItemTextA(hDlg, IDOK, m_pTester->GetDialogControlName(IDD_GK_IO, IDOK));
}

int CTestIODialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDOK:
            if (m_bRunning)
            {
                // The worker sees it only while it waits for the wake-up.
                EnableDialogItem(IDOK, 0);
                m_bStop = 1;
            }
            else
            {
                JoinWorker(&m_hThread);
                EndDialog(m_nResult);
            }
            return 1;
        case IDC_GKI_AGAIN:
            if (m_bRunning) return 1;
            m_nResult = OSTRA_PASSED;
            JoinWorker(&m_hThread);
            EnableDialogItem(IDOK, 1);
            EnableDialogItem(IDC_GKI_AGAIN, 0);
            EnableDialogItem(IDC_GKI_BACK, 0);
            SetDlgItemTextA(IDOK, m_pTester->GetDialogControlName(IDD_GK_IO, IDC_GKI_STOP_TEXT));
            Start();
            return 1;
        case IDC_GKI_BACK:
            if (m_bRunning) return 1;
            JoinWorker(&m_hThread);
            EndDialog(OSTRA_BACK);
            return 1;
        case IDCANCEL: OnClose(); return 1;
        default: return 0;
    }
}

// Handled (1) in both cases: the dialog manager would answer an unhandled
// close with an IDCANCEL command, which comes here again.
int CTestIODialog::OnClose()
{
    if (m_bRunning)
    {
        EnableDialogItem(IDOK, 0);
        m_bStop = 1;
        return 1;
    }
    JoinWorker(&m_hThread);
    EndDialog(OSTRA_USER_BREAK);
    return 1;
}

int CTestIODialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    for (int i = 0; i < LINE_COUNT; ++i)
        if (kLines[i].nId == nId) OstraStateColour(m_nStates[i], pParam);
    return 0;
}

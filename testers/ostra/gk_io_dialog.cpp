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

#include "testers/ostra/gandrokit_res.h"
#include "testers/ostra/gk_dialogs.h"
#include "testers/ostra/ostra_answer.h"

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
    LINE_RTC2
};
const struct
{
    unsigned int nId;
    int nTop, nBottom;
} kLines[6] = {
    {IDC_GKI_WIFI_ON, 16, 48}, {IDC_GKI_WIFI_OFF, 49, 81}, {IDC_GKI_IO, 82, 113},
    {IDC_GKI_KEY, 114, 146},   {IDC_GKI_RTC1, 147, 178},   {IDC_GKI_RTC2, 179, 210},
};

}  // namespace

CTestIODialog::CTestIODialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest)
    : CMyDialog(IDD_GK_IO, nullptr, hParent),
      m_hInstanceDLL(hInstance),
      m_pTester(pTester),
      m_hThread(nullptr),
      m_nStates{0, 0, 0, 0, 0, 0},
      m_bRunning(0),
      m_bStop(0),
      m_bInFullTest(bInFullTest),
      m_nResult(OSTRA_PASSED)
{}

CTestIODialog::~CTestIODialog()
{
    m_bStop = 1;
    OstraJoinThread(&m_hThread);
}

int CTestIODialog::ShowModalDialog() { return OstraShowModal(*this, m_hInstanceDLL); }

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
    OstraDialogTexts(*this, m_pTester, IDD_GK_IO, kTexts, FrameCount(kTexts));
    for (int i = 0; i < 6; ++i)
        OstraCreateText(m_Lines[i], m_hWnd, kLines[i].nId, m_pTester->GetMessageA(49), 120, kLines[i].nTop, 385,
                        kLines[i].nBottom);
    ShowDialogItem(IDC_GKI_BACK, m_bInFullTest ? 1 : 0);
    Start();
    return 1;
}

void CTestIODialog::Start()
{
    for (int i = 0; i < 6; ++i)
    {
        m_nStates[i] = 0;
        m_Lines[i].SetWindowTextA(m_pTester->GetMessageA(49));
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

void CTestIODialog::Line(int nLine, unsigned char nState, const char* pText)
{
    m_nStates[nLine] = nState;
    m_Lines[nLine].SetWindowTextA(pText);
    m_Lines[nLine].InvalidateRect(nullptr, 1);
}

void CTestIODialog::LineMessage(int nLine, unsigned char nState, unsigned int nMessage)
{
    Line(nLine, nState, m_pTester->GetMessageA(nMessage));
}

void CTestIODialog::Failed(int nLine, int nAnswer, unsigned int nRefusedMessage)
{
    m_nResult = OSTRA_FAILED;
    LineMessage(nLine, 2, nAnswer < 0 ? nRefusedMessage : 19);
}

void CTestIODialog::Work()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    m_bRunning = 1;
    int n = 0;

    // WiFi on and off: the operator looks at the LEDs.
    n = m_pTester->SwitchWiFi(1);
    if (n > 0)
    {
        LineMessage(LINE_WIFI_ON, 1, 55);
        ::MessageBoxA(hDlg, m_pTester->GetMessageA(56), GANDROKIT_MODULE, MB_OK | MB_ICONINFORMATION);
    }
    else
        Failed(LINE_WIFI_ON, n, 57);

    n = m_pTester->SwitchWiFi(0);
    if (n > 0)
    {
        LineMessage(LINE_WIFI_OFF, 1, 55);
        ::MessageBoxA(hDlg, m_pTester->GetMessageA(58), GANDROKIT_MODULE, MB_OK | MB_ICONINFORMATION);
    }
    else
        Failed(LINE_WIFI_OFF, n, 59);

    n = m_pTester->InOutTest();
    if (n > 0)
        LineMessage(LINE_IO, 1, 18);
    else
        Failed(LINE_IO, n, 17);

    bool bGoOn = true;
    for (;;)
    {
        n = m_pTester->KeyTest();
        if (n > 0)
        {
            LineMessage(LINE_KEY, 1, 18);
            break;
        }
        Failed(LINE_KEY, n, 17);
        if (::MessageBoxA(hDlg, m_pTester->GetMessageA(60), GANDROKIT_MODULE, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        {
            bGoOn = false;
            break;
        }
    }

    if (bGoOn)
    {
        n = m_pTester->TestRTC();
        if (n > 0)
            LineMessage(LINE_RTC1, 1, 61);
        else
        {
            Failed(LINE_RTC1, n, 62);
            bGoOn = false;
        }
    }

    if (bGoOn)
    {
        LineMessage(LINE_RTC2, 0, 63);
        const DWORD nStart = GetTickCount();
        for (;;)
        {
            const DWORD nCall = GetTickCount();
            unsigned char* pAnswer = m_pTester->EmptyQuery();
            const DWORD nElapsed = GetTickCount() - nStart;
            if (pAnswer != nullptr)
            {
                if (OstraJudgeAnswer(m_pTester->GetAnswerLength(), pAnswer) > 0)
                {
                    char szSeconds[32];
                    std::snprintf(szSeconds, sizeof szSeconds, "%2.1f", nElapsed * 0.001);
                    m_sWork.InitBuffer(lstrlenA(m_pTester->GetMessageA(64)) + lstrlenA(szSeconds) + 1);
                    OstraReplaceFirst(m_sWork.GetString(), m_sWork.GetBufferSize(), m_pTester->GetMessageA(64), "%2.1f",
                                      szSeconds);
                    Line(LINE_RTC2, 1, m_sWork.GetString());
                }
                else
                {
                    m_nResult = OSTRA_FAILED;
                    LineMessage(LINE_RTC2, 2, 65);
                }
                break;
            }
            if (nElapsed >= kWakeWaitMs)
            {
                m_nResult = OSTRA_FAILED;
                LineMessage(LINE_RTC2, 2, 66);
                break;
            }
            if (m_bStop)
            {
                m_nResult = OSTRA_FAILED;
                LineMessage(LINE_RTC2, 2, 67);
                break;
            }
            if (GetTickCount() - nCall < 50) Sleep(50);  // a port server that is not ready answers at once
        }
    }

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
                OstraJoinThread(&m_hThread);
                EndDialog(m_nResult);
            }
            return 1;
        case IDC_GKI_AGAIN:
            if (m_bRunning) return 1;
            m_nResult = OSTRA_PASSED;
            OstraJoinThread(&m_hThread);
            EnableDialogItem(IDOK, 1);
            EnableDialogItem(IDC_GKI_AGAIN, 0);
            EnableDialogItem(IDC_GKI_BACK, 0);
            SetDlgItemTextA(IDOK, m_pTester->GetDialogControlName(IDD_GK_IO, IDC_GKI_STOP_TEXT));
            Start();
            return 1;
        case IDC_GKI_BACK:
            if (m_bRunning) return 1;
            OstraJoinThread(&m_hThread);
            EndDialog(OSTRA_BACK);
            return 1;
        case IDCANCEL: OnClose(); return 1;
        default: return 0;
    }
}

int CTestIODialog::OnClose()
{
    if (m_bRunning)
    {
        EnableDialogItem(IDOK, 0);
        m_bStop = 1;
        return 0;
    }
    OstraJoinThread(&m_hThread);
    EndDialog(OSTRA_USER_BREAK);
    return 0;
}

int CTestIODialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    for (int i = 0; i < 6; ++i)
        if (kLines[i].nId == nId) OstraIOStateColour(m_nStates[i], pParam);
    return 0;
}

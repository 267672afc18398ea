#include "testers/vork/vork01kit/vork01_reading.h"

#include "testers/vork/setup/vork_script.h"
#include "testers/vork/vork01kit/resource.h"
#include "window/thread/mythread.h"

namespace {

const DWORD kOpenPauseMs = 250;  // before the "*" that ends the service mode
const DWORD kManualPauseMs = 10;
const DWORD kTestPauseMs = 1;
// The longest a worker may still need once asked to stop: its current
// command's reply time-out and more.
const DWORD kJoinMs = 10000;
const char kNoValue[] = "---";
const int kPassCount = 5;  // good readings in a row that pass an input

enum
{
    IDC_DO_AGAIN = 6,
    IDC_TEST_HELP = 7,
    // Manual reading: input n's socket name 32956 - 2n, its value 32957 - 2n.
    IDC_MANUAL_SOCKET_A0 = 32956,
    IDC_MANUAL_VALUE_A0 = 32957,
    // Module test, stage s and input n: value 32960 + 8s + n, icon 32964 +
    // 8s + n; the stage's column group box 32997 + s.
    IDC_TEST_VALUE_FIRST = 32960,
    IDC_TEST_ICON_FIRST = 32964,
    IDC_TEST_STAGE_STEP = 8,
    IDC_TEST_COLUMN_FIRST = 32997,
};

int TestValueId(int stage, int input) { return IDC_TEST_VALUE_FIRST + IDC_TEST_STAGE_STEP * stage + input; }
int TestIconId(int stage, int input) { return IDC_TEST_ICON_FIRST + IDC_TEST_STAGE_STEP * stage + input; }

}  // namespace

CVork01ReadingDialog::CVork01ReadingDialog(unsigned int nTemplate, CVorkRig* pKit, void* hOwner)
    : CVork01Dialog(nTemplate, pKit, hOwner)
{}

CVork01ReadingDialog::~CVork01ReadingDialog()
{
    // The worker writes this object's controls: it is asked to stop and
    // waited for before they go (the window is gone by now, so its writes
    // no longer wait for this thread).
    m_bStop = 1;
    Join();
}

bool CVork01ReadingDialog::Join()
{
    if (!m_hThread) return true;
    // The worker may be inside a call sent to this dialog (its last texts):
    // those are handled while it is waited for.
    if (!WaitThreadHandlingSent(m_hThread, kJoinMs)) return false;
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    return true;
}

void CVork01ReadingDialog::OpenModule()
{
    Sleep(kOpenPauseMs);
    m_pKit->SendCommand("*", 1, "\r");
    // The module works with the records before its after-watchdog block.
    m_Model.Reset();
    const char* pHeld = m_pKit->GetEEPROM();
    m_Model.SaveEEPROM(vorkscript::SplitScript(pHeld ? pHeld : "", VORK_TYPE_01, false).startup.c_str());
    m_Model.Parse(VORK_TYPE_01);
    m_pKit->SetPortA(m_Model.GetSpeed(), m_Model.GetConfig());
    m_nAddress = static_cast<unsigned>(m_Model.GetAddress()) & 0xFF;
    m_bChecksum = (m_Model.GetConfig() & vork01::kConfigChecksum) != 0;
}

bool CVork01ReadingDialog::ReadInput(int n, std::string* value)
{
    const std::string command =
        vork01::WithChecksum("#" + vork01::Hex2(m_nAddress) + static_cast<char>('0' + n) + "\r", m_bChecksum);
    m_pKit->DropLateAnswers();  // a reply after the last wait is not this one's
    const char* pReply = m_pKit->SendCommand(command.c_str(), 1, "\r");
    return pReply && vork01::ReplyValueText(pReply, m_bChecksum, value);
}

DWORD WINAPI CVork01ReadingDialog::WorkerMain(void* pDialog)
{
    CVork01ReadingDialog* p = static_cast<CVork01ReadingDialog*>(pDialog);
    p->Work();
    p->WorkerEnded();
    return 0;
}

void CVork01ReadingDialog::Start(const char* pRunText)
{
    // A worker still reading is neither joined (it reads until stopped)
    // nor started twice: a second "Do again" (a double click) changes
    // nothing.  One on its way out is waited for (its handle goes); one
    // that does not leave keeps the dialog as it is.
    if (m_bRunning || !Join()) return;
    EnableDialogItem(IDC_DO_AGAIN, 0);
    SetDlgItemTextA(IDOK, pRunText);
    m_bStop = 0;
    m_bRunning = 1;
    m_hThread = CreateThread(nullptr, 0, WorkerMain, this, 0, nullptr);
    if (!m_hThread) WorkerEnded();
}

void CVork01ReadingDialog::WorkerEnded()
{
    // The worker counts as done before the buttons come back: a "Do again"
    // pressed as soon as it is offered would otherwise find the run still
    // going and be dropped.  The first button cannot be pressed meanwhile
    // after a stop, which disables it until here.
    InterlockedExchange(&m_bRunning, 0);
    SetDlgItemTextA(IDOK, m_pKit->GetMessageA(VORK01_MSG_CLOSE));
    EnableDialogItem(IDC_DO_AGAIN, 1);
    EnableDialogItem(IDOK, 1);
}

void CVork01ReadingDialog::Stop()
{
    EnableDialogItem(IDOK, 0);
    m_bStop = 1;
    OnStop();
}

int CVork01ReadingDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id != IDOK && id != IDCANCEL) return 0;
    if (m_bRunning)
        Stop();
    else
        EndDialog(EndResult(id));
    return 1;
}

int CVork01ReadingDialog::OnClose()
{
    if (m_bRunning)
        Stop();
    else
        EndDialog(VORK_DIALOG_CANCEL);
    return 1;
}

int CVork01ReadingDialog::OnMyColoredTextGetTextParam(unsigned int, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (!pParam) return 0;  // DM_SETDEFID shares the message number
    SetBoldTextColour(*pParam, 0, 0, 0);
    return 1;
}

void CVork01ReadingDialog::CreateValue(CMyColoredText& field, unsigned int nId, const RECT& r, unsigned long nAlign)
{
    RECT place = r;
    field.Create(kNoValue, WS_CHILD | WS_VISIBLE | MCTS_VCENTER | nAlign, m_hWnd, nId, 0, 0, &place);
}

void CVork01ReadingDialog::ShowValue(CMyColoredText& field, const std::string& text)
{
    field.SetWindowTextA(text.c_str());
    field.InvalidateRect(nullptr, 1);
}

// ---- the manual reading ----

CManualDialog::CManualDialog(CVorkRig* pKit, void* hOwner) : CVork01ReadingDialog(IDD_VORK01_MANUAL, pKit, hOwner) {}

CManualDialog::~CManualDialog() = default;

int CManualDialog::OnInitDialog()
{
    OpenModule();
    CVork01Dialog::OnInitDialog();
    const int kLeft = 90, kStep = 210, kTop = 49, kWidth = 105, kHeight = 33;
    for (int n = 0; n < vork01::kInputCount; ++n)
    {
        SetDlgItemTextA(IDC_MANUAL_SOCKET_A0 - 2 * n,
                        CVORK_EEPROM::GetItem(m_Model.GetSelection(static_cast<unsigned char>(n))));
        // A3 stands first, A0 last.
        const int left = kLeft + kStep * (vork01::kInputCount - 1 - n);
        const RECT r = {left, kTop, left + kWidth, kTop + kHeight};
        CreateValue(m_aValues[n], IDC_MANUAL_VALUE_A0 - 2 * n, r, 0);
    }
    StartReading();
    return 1;
}

void CManualDialog::StartReading() { Start(m_pKit->GetMessageA(VORK01_MSG_END)); }

int CManualDialog::OnCommand(unsigned int wParam, long lParam)
{
    if (LOWORD(wParam) == IDC_DO_AGAIN)
    {
        StartReading();
        return 1;
    }
    return CVork01ReadingDialog::OnCommand(wParam, lParam);
}

void CManualDialog::Work()
{
    for (;;)
        for (int n = vork01::kInputCount - 1; n >= 0; --n)
        {
            std::string value;
            if (ReadInput(n, &value)) ShowValue(m_aValues[n], value);
            if (StopAsked()) return;
            Sleep(kManualPauseMs);
        }
}

// ---- the module test ----

CTestDialog::CTestDialog(CVorkRig* pKit, void* hOwner) : CVork01ReadingDialog(IDD_VORK01_TEST, pKit, hOwner) {}

CTestDialog::~CTestDialog() = default;

int CTestDialog::OnInitDialog()
{
    CVork01Dialog::OnInitDialog();
    OpenModule();
    SetDialogButtonIcon(IDC_TEST_HELP, IDI_VORK01_HELP, KitInstance());
    SetDialogButtonFocusedIcon(IDC_TEST_HELP, IDI_VORK01_HELP_HOT, KitInstance());
    static const int kLeft[vork01::kStageCount] = {98, 240, 383, 525};
    const int kWidth = 83, kTop = 40, kHeight = 33;
    for (int s = 0; s < vork01::kStageCount; ++s)
        for (int n = 0; n < vork01::kInputCount; ++n)
        {
            const RECT r = {kLeft[s], kTop + kHeight * n, kLeft[s] + kWidth, kTop + kHeight * (n + 1)};
            CreateValue(m_aValues[s][n], static_cast<unsigned>(TestValueId(s, n)), r, MCTS_CENTER);
        }
    StartTest();
    return 1;
}

void CTestDialog::StartTest()
{
    for (int s = 0; s < vork01::kStageCount; ++s)
        for (int n = 0; n < vork01::kInputCount; ++n)
            SetDialogItemIcon(static_cast<unsigned>(TestIconId(s, n)), IDI_VORK01_UNTESTED, KitInstance());
    Start(m_pKit->GetDialogControlName(IDD_VORK01_TEST, IDOK));
}

int CTestDialog::OnCommand(unsigned int wParam, long lParam)
{
    switch (LOWORD(wParam))
    {
        case IDC_DO_AGAIN: StartTest(); return 1;
        case IDC_TEST_HELP:
        {
            CTestModuleHelpDialog help(m_pKit, m_hWnd);
            help.Show(-1);
            return 1;
        }
        default: return CVork01ReadingDialog::OnCommand(wParam, lParam);
    }
}

void CTestDialog::ShowResistorColumn(int stage)
{
    for (int s = 0; s < vork01::kStageCount; ++s)
    {
        EnableDialogItem(static_cast<unsigned>(IDC_TEST_COLUMN_FIRST + s), s == stage);
        for (int n = 0; n < vork01::kInputCount; ++n)
        {
            EnableDialogItem(static_cast<unsigned>(TestIconId(s, n)), s == stage);
            ShowDialogItem(static_cast<unsigned>(TestValueId(s, n)), s == stage);
        }
    }
}

void CTestDialog::Work()
{
    for (int stage = 0; stage < vork01::kStageCount; ++stage)
    {
        ShowResistorColumn(stage);
        int passes[vork01::kInputCount] = {};
        for (;;)
        {
            for (int n = 0; n < vork01::kInputCount; ++n)
            {
                std::string value;
                if (ReadInput(n, &value))
                {
                    ShowValue(m_aValues[stage][n], value);
                    if (passes[n] < kPassCount)
                    {
                        unsigned icon = IDI_VORK01_FAILED;
                        if (vork01::InStage(stage, vork01::ReadingOf(value)))
                            icon = ++passes[n] >= kPassCount ? IDI_VORK01_PASSED : IDI_VORK01_RUNNING;
                        else
                            passes[n] = 0;
                        SetDialogItemIcon(static_cast<unsigned>(TestIconId(stage, n)), icon, KitInstance());
                    }
                }
                if (StopAsked()) return;
                Sleep(kTestPauseMs);
            }
            bool all = true;
            for (int c : passes) all = all && c >= kPassCount;
            if (all) break;
        }
    }
    m_nResult = VORK_DIALOG_OK;
}

// ---- the help on the result icons ----

CTestModuleHelpDialog::CTestModuleHelpDialog(CVorkRig* pKit, void* hOwner)
    : CVork01Dialog(IDD_VORK01_HELP, pKit, hOwner)
{}

CTestModuleHelpDialog::~CTestModuleHelpDialog() = default;

int CTestModuleHelpDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) != IDOK) return LOWORD(wParam) == IDCANCEL;  // Esc does nothing
    EndDialog(VORK_DIALOG_OK);
    return 1;
}

int CTestModuleHelpDialog::OnClose()
{
    EndDialog(VORK_DIALOG_CANCEL);
    return 1;
}

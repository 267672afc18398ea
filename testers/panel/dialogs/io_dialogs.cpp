#include "testers/panel/dialogs/io_dialogs.h"

#include <windows.h>

#include "testers/panel/rig/panelrig.h"
#include "testers/panel/rig/panelrig_messages.h"
#include "testers/panel/rig/resource.h"
#include "testers/panel/terminal/terminal_seq.h"

namespace {

// A good analog pass: the running state counted on once per phase of every
// input.
const unsigned char kAnalogPassed = PANEL_STATE_RUNNING + terminal::kAnalogInputs * terminal::kAnalogPhases;

// Pauses of the input tests: for the terminal to take a sequence or the
// outputs to settle; after an answer without the input's value; after the
// last good value of a phase, so the operator sees it.
const int kSettleMs = 80;
const int kNoValueMs = 160;
const int kPhaseDoneMs = 400;

const int kBinaryAttempts = 20;
const int kBinaryRows = 9;
const int kBinaryColumns = 3;
const int kBinaryChecks = kBinaryRows * kBinaryColumns + 1;  // and the final check

unsigned int Cell(int row, int column) { return IDC_BINARY_CELL0 + 4 * row + column; }

// Outputs set by the check of a row: none, then Y0..Y3 (low), Y4..Y7 (high).
void RowOutputs(int row, unsigned char& high, unsigned char& low)
{
    high = low = 0;
    if (row >= 1 && row <= 4)
        low = static_cast<unsigned char>(1 << (row - 1));
    else if (row >= 5)
        high = static_cast<unsigned char>(1 << (row - 5));
}

}  // namespace

// The passes decide: OK reports the state of the last one.
const _PANEL_WORKER_DIALOG g_BinDialogTable = {
    IDD_PANEL_BINARY, IDC_BINARY_TEXT,     IDC_BINARY_BACK,      0,
    IDC_BINARY_AGAIN, IDC_BINARY_LOOP,     IDC_BINARY_STOP_TEXT, 0,
    IDC_BINARY_ROW0,  PANEL_STATE_RUNNING, PANEL_CLOSE_ABORTS,
};
const _PANEL_WORKER_DIALOG g_AnalogDialogTable = {
    IDD_PANEL_ANALOG,
    IDC_ANALOG_TEXT,
    IDC_ANALOG_BACK,
    0,
    IDC_ANALOG_AGAIN,
    IDC_ANALOG_LOOP,
    IDC_ANALOG_STOP_TEXT,
    0,
    0,
    kAnalogPassed,
    PANEL_CLOSE_ASKS,
};

// ---- binary worker ----

int CBinThread::Check(unsigned char nHigh, unsigned char nLow, unsigned int nCell, unsigned int nNext)
{
    CPanelRig* t = Tester();
    if (m_bAbort)
    {
        SetItemText(nCell, t->GetMessageA(MSG_ERROR));
        return -1;
    }
    Write(m_Out, terminal::SetOutputs(m_Out, nHigh, nLow));
    Pause(kSettleMs);
    for (int attempt = 0; attempt < kBinaryAttempts && !m_bAbort; ++attempt)
    {
        int n;
        if (attempt == 0)
        {
            int len = terminal::ReadBinary(m_Out);
            n = t->Query(m_Out, len, m_In, sizeof m_In, 16);
        }
        else
            n = t->Query(nullptr, 0, m_In, sizeof m_In, 16);
        int r = n > 0 ? terminal::CheckBinaryAnswer(m_In, n, nHigh, nLow) : 0;
        if (r != 0)
        {
            SetItemText(nCell, r > 0 ? "OK" : t->GetMessageA(MSG_ERROR));
            if (nNext) SetItemText(nNext, "");
            return r > 0 ? 1 : -1;
        }
    }
    Pause(kSettleMs);
    SetItemText(nCell, "???");
    if (nNext) SetItemText(nNext, "");
    return -10;
}

int CBinThread::Run()
{
    if (!Ready()) return -1;
    m_nState = PANEL_STATE_RUNNING;
    for (int r = 0; r < kBinaryRows; ++r)
        for (int k = 0; k < kBinaryColumns; ++k) SetItemText(Cell(r, k), "---");
    WriteRows(MSG_LINE_BINARY);
    Pause(kSettleMs);
    int good = 0;
    do {
        Tester()->Query(nullptr, 0, m_In, sizeof m_In, 32);  // drop what is pending
        good = 0;
        for (int k = 0; k < kBinaryColumns; ++k)
            for (int r = 0; r < kBinaryRows; ++r)
            {
                unsigned int next = 0;
                if (r + 1 < kBinaryRows)
                    next = Cell(r + 1, k);
                else if (k + 1 < kBinaryColumns)
                    next = Cell(0, k + 1);
                else if (!m_bStop && !m_bAbort)
                    next = Cell(0, 0);
                unsigned char high, low;
                RowOutputs(r, high, low);
                if (Check(high, low, Cell(r, k), next) == 1) ++good;
            }
        if (m_bQuit) return 0;
    } while (!m_bStop && !m_bAbort);
    if (Check(0, 0, Cell(0, 0), 0) == 1) ++good;
    m_nState = good == kBinaryChecks ? PANEL_STATE_RUNNING : PANEL_STATE_STARTING;
    const unsigned int ids[] = {IDOK, IDC_BINARY_BACK, IDC_BINARY_AGAIN, IDC_BINARY_LOOP};
    GiveBack(ids, FrameCount(ids));
    return 0;
}

// ---- analog worker ----

int CAnalogThread::Phase(int nInput, int nPhase)
{
    CPanelRig* t = Tester();
    unsigned int control = IDC_ANALOG_RESULT0 + static_cast<unsigned int>(nInput);
    unsigned int msg = MSG_ANALOG_FIRST + MSG_ANALOG_PER_PHASE * static_cast<unsigned int>(nPhase);
    int count = 0;
    while (!m_bAbort)
    {
        int len = terminal::ReadAnalog(m_Out);
        int n = t->Query(m_Out, len, m_In, sizeof m_In, 11);
        if (n <= 0) continue;  // no answer: ask again
        int value = terminal::AnalogValue(m_In, n, nInput);
        if (value < 0)
        {
            count = 0;
            Pause(kNoValueMs);
            continue;
        }
        count = terminal::AnalogGood(nPhase, value) ? count + 1 : 0;
        if (count == 0)
            PanelFormatNumbers(m_sResult, t->GetMessageA(msg), value, 0);
        else if (count < terminal::kAnalogGoodInRow)
            PanelFormatNumbers(m_sResult, t->GetMessageA(msg + 1), value, count);
        else
            PanelFormatNumbers(m_sResult, t->GetMessageA(msg + 2), value, count);
        SetItemText(control, m_sResult.GetString());
        if (count >= terminal::kAnalogGoodInRow)
        {
            Pause(kPhaseDoneMs);
            return 1;
        }
        Pause(kSettleMs);
    }
    return 0;
}

int CAnalogThread::Run()
{
    if (!Ready()) return -1;
    WriteRows(MSG_LINE_ANALOG);
    Pause(kSettleMs);
    for (int n = 0; n < terminal::kAnalogInputs; ++n) SetItemText(IDC_ANALOG_RESULT0 + n, "");
    do {
        if (m_pDialog && !m_bQuit) m_pDialog->ShowInput(0);
        m_nState = PANEL_STATE_RUNNING;
        for (int n = 0; n < terminal::kAnalogInputs; ++n)
        {
            if (m_pDialog && !m_bQuit) m_pDialog->ShowInput(n);
            for (int phase = terminal::PHASE_BEGIN; phase <= terminal::PHASE_END; ++phase)
                if (Phase(n, phase)) m_nState = static_cast<unsigned char>(m_nState + 1);
            SetItemText(IDC_ANALOG_RESULT0 + n, m_bAbort ? Tester()->GetMessageA(MSG_ERROR) : "OK");
        }
        if (m_bQuit) return 0;
    } while (!m_bStop && !m_bAbort);
    const unsigned int ids[] = {IDOK, IDC_ANALOG_BACK, IDC_ANALOG_AGAIN, IDC_ANALOG_LOOP};
    GiveBack(ids, FrameCount(ids));
    return 0;
}

// ---- analog dialog ----

CAnalogDialog::CAnalogDialog(void* hOwner, void* hModule) : CPanelWorkerDialog(hOwner, hModule)
{
    for (auto& b : m_hBitmaps) b = nullptr;
}

CAnalogDialog::~CAnalogDialog()
{
    // The workers go before the pictures they show.
    JoinWorkers();
    for (auto& b : m_hBitmaps)
        if (b) DeleteObject(static_cast<HGDIOBJ>(b));
}

int CAnalogDialog::OnInitDialog()
{
    for (int n = 0; n < terminal::kAnalogInputs; ++n)
        if (!m_hBitmaps[n])
            m_hBitmaps[n] = LoadBitmapA(static_cast<HINSTANCE>(m_hModule), MAKEINTRESOURCEA(IDB_PANEL_ANALOG0 + n));
    for (int n = 0; n < terminal::kAnalogInputs; ++n)
        SetDlgItemTextA(IDC_ANALOG_LABEL0 + n,
                        m_pTester ? m_pTester->GetDialogControlName(IDD_PANEL_ANALOG, IDC_ANALOG_LABEL0 + n) : "");
    m_Single.SetDialog(this);
    m_Loop.SetDialog(this);
    return CPanelWorkerDialog::OnInitDialog();
}

void CAnalogDialog::ShowInput(int n)
{
    if (n < 0 || n >= terminal::kAnalogInputs || !m_hBitmaps[n]) return;
    HWND pic = ::GetDlgItem(static_cast<HWND>(GetSafeHandle()), IDC_ANALOG_PICTURE);
    if (pic) ::SendMessageA(pic, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hBitmaps[n]));
}

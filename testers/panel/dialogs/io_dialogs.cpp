#include "testers/panel/dialogs/io_dialogs.h"

#include <windows.h>

#include "testers/panel/dialogs/panel_dialog.h"
#include "testers/panel/rig/panelrig.h"
#include "testers/panel/rig/resource.h"
#include "testers/panel/terminal/terminal_seq.h"

namespace {

enum
{
    MSG_BREAK_QUESTION = 30,
    MSG_LINE_BINARY = 33,
    MSG_ERROR = 34,
    MSG_LINE_ANALOG = 35,
    MSG_ANALOG_FIRST = 36,   // 36 + 3 * phase: value only; +1 value and count; +2 phase OK
};

const int kJoinMs = 5000;
const int kBinaryAttempts = 20;
const int kBinaryRows = 9;
const int kBinaryColumns = 3;
const int kBinaryChecks = kBinaryRows * kBinaryColumns + 1;   // and the final check

unsigned int Cell(int row, int column)
{
    return IDC_BINARY_CELL0 + 4 * row + column;
}

// Outputs set by the check of a row: none, then Y0..Y3 (low), Y4..Y7 (high).
void RowOutputs(int row, unsigned char& high, unsigned char& low)
{
    high = low = 0;
    if (row >= 1 && row <= 4)
        low = static_cast<unsigned char>(1 << (row - 1));
    else if (row >= 5)
        high = static_cast<unsigned char>(1 << (row - 5));
}

} // namespace

const _PANEL_IO_DIALOG g_BinDialogTable = {
    IDD_PANEL_BINARY, IDC_BINARY_TEXT, IDC_BINARY_BACK, IDC_BINARY_AGAIN, IDC_BINARY_LOOP, IDC_BINARY_STOP_TEXT, 1, 0, IDC_BINARY_ROW0,
};
const _PANEL_IO_DIALOG g_AnalogDialogTable = {
    IDD_PANEL_ANALOG, IDC_ANALOG_TEXT, IDC_ANALOG_BACK, IDC_ANALOG_AGAIN, IDC_ANALOG_LOOP, IDC_ANALOG_STOP_TEXT, 13, 1, 0,
};

// ---- binary worker ----

int CBinThread::Check(unsigned char nHigh, unsigned char nLow, unsigned int nCell, unsigned int nNext)
{
    CPanelRig* t = Tester();
    if (m_bAbort) {
        SetItemText(nCell, t->GetMessageA(MSG_ERROR));
        return -1;
    }
    Write(m_Out, terminal::SetOutputs(m_Out, nHigh, nLow));
    Pause(80);
    for (int attempt = 0; attempt < kBinaryAttempts && !m_bAbort; ++attempt) {
        int n;
        if (attempt == 0) {
            int len = terminal::ReadBinary(m_Out);
            n = t->Query(m_Out, len, m_In, sizeof m_In, 16);
        } else
            n = t->Query(nullptr, 0, m_In, sizeof m_In, 16);
        int r = n > 0 ? terminal::CheckBinaryAnswer(m_In, n, nHigh, nLow) : 0;
        if (r != 0) {
            SetItemText(nCell, r > 0 ? "OK" : t->GetMessageA(MSG_ERROR));
            if (nNext)
                SetItemText(nNext, "");
            return r > 0 ? 1 : -1;
        }
    }
    Pause(80);
    SetItemText(nCell, "???");
    if (nNext)
        SetItemText(nNext, "");
    return -10;
}

int CBinThread::Run()
{
    if (!Tester() || !Window()) {
        EnableItem(IDOK, 1);
        return -1;
    }
    m_nState = 1;
    for (int r = 0; r < kBinaryRows; ++r)
        for (int k = 0; k < kBinaryColumns; ++k)
            SetItemText(Cell(r, k), "---");
    WriteRows(MSG_LINE_BINARY);
    Pause(80);
    int good = 0;
    do {
        Tester()->Query(nullptr, 0, m_In, sizeof m_In, 32);   // drop what is pending
        good = 0;
        for (int k = 0; k < kBinaryColumns; ++k)
            for (int r = 0; r < kBinaryRows; ++r) {
                unsigned int next = 0;
                if (r + 1 < kBinaryRows)
                    next = Cell(r + 1, k);
                else if (k + 1 < kBinaryColumns)
                    next = Cell(0, k + 1);
                else if (!m_bStop && !m_bAbort)
                    next = Cell(0, 0);
                unsigned char high, low;
                RowOutputs(r, high, low);
                if (Check(high, low, Cell(r, k), next) == 1)
                    ++good;
            }
        if (m_bQuit)
            return 0;
    } while (!m_bStop && !m_bAbort);
    if (Check(0, 0, Cell(0, 0), 0) == 1)
        ++good;
    m_nState = good == kBinaryChecks ? 1 : 255;
    ClearDisplay();
    const unsigned int ids[] = {IDOK, IDC_BINARY_BACK, IDC_BINARY_AGAIN, IDC_BINARY_LOOP};
    for (unsigned int id : ids)
        EnableItem(id, 1);
    SetSystemMenu(1);
    return 0;
}

// ---- analog worker ----

int CAnalogThread::Phase(int nInput, int nPhase)
{
    CPanelRig* t = Tester();
    unsigned int control = IDC_ANALOG_RESULT0 + static_cast<unsigned int>(nInput);
    unsigned int msg = MSG_ANALOG_FIRST + 3 * static_cast<unsigned int>(nPhase);
    int count = 0;
    while (!m_bAbort) {
        int len = terminal::ReadAnalog(m_Out);
        int n = t->Query(m_Out, len, m_In, sizeof m_In, 11);
        if (n <= 0)
            continue;   // no answer: ask again
        int value = terminal::AnalogValue(m_In, n, nInput);
        if (value < 0) {
            count = 0;
            Pause(160);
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
        if (count >= terminal::kAnalogGoodInRow) {
            Pause(400);
            return 1;
        }
        Pause(80);
    }
    return 0;
}

int CAnalogThread::Run()
{
    if (!Tester() || !Window()) {
        EnableItem(IDOK, 1);
        return -1;
    }
    WriteRows(MSG_LINE_ANALOG);
    Pause(80);
    for (int n = 0; n < 4; ++n)
        SetItemText(IDC_ANALOG_RESULT0 + n, "");
    do {
        if (m_pDialog && !m_bQuit)
            m_pDialog->ShowInput(0);
        m_nState = 1;
        for (int n = 0; n < 4; ++n) {
            if (m_pDialog && !m_bQuit)
                m_pDialog->ShowInput(n);
            for (int phase = terminal::PHASE_BEGIN; phase <= terminal::PHASE_END; ++phase)
                if (Phase(n, phase))
                    m_nState = static_cast<unsigned char>(m_nState + 1);
            SetItemText(IDC_ANALOG_RESULT0 + n, m_bAbort ? Tester()->GetMessageA(MSG_ERROR) : "OK");
        }
        if (m_bQuit)
            return 0;
    } while (!m_bStop && !m_bAbort);
    ClearDisplay();
    const unsigned int ids[] = {IDOK, IDC_ANALOG_BACK, IDC_ANALOG_AGAIN, IDC_ANALOG_LOOP};
    for (unsigned int id : ids)
        EnableItem(id, 1);
    SetSystemMenu(1);
    return 0;
}

// ---- the dialogs ----

template <class TThread, const _PANEL_IO_DIALOG& T>
CIODialog<TThread, T>::CIODialog(void* hOwner, void* hModule)
    : CMyDialog(T.nTemplate, nullptr, hOwner), m_hModule(hModule), m_pTester(nullptr), m_nActive(0), m_bBack(0)
{
}

template <class TThread, const _PANEL_IO_DIALOG& T>
CIODialog<TThread, T>::~CIODialog()
{
    JoinWorkers();
}

template <class TThread, const _PANEL_IO_DIALOG& T>
void CIODialog<TThread, T>::JoinWorkers()
{
    m_Single.Join(kJoinMs);
    m_Loop.Join(kJoinMs);
}

template <class TThread, const _PANEL_IO_DIALOG& T>
int CIODialog<TThread, T>::ShowModalDialog()
{
    int r = PanelShowModal(*this, m_hModule);
    JoinWorkers();
    return r;
}

template <class TThread, const _PANEL_IO_DIALOG& T>
void CIODialog<TThread, T>::StartWorker(TThread& worker, int bStop)
{
    worker.Start(m_pTester, GetSafeHandle(), bStop);
}

template <class TThread, const _PANEL_IO_DIALOG& T>
int CIODialog<TThread, T>::OnInitDialog()
{
    ShowDialogItem(T.nBack, m_bBack ? 1 : 0);
    const unsigned int ids[] = {T.nText, T.nBack, T.nAgain, T.nLoop, IDOK};
    PanelSetTexts(*this, m_pTester, T.nTemplate, ids, 5);
    if (T.nRowLabel && m_pTester)
        SetDlgItemTextA(T.nRowLabel, m_pTester->GetDialogControlName(T.nTemplate, T.nRowLabel));
    const unsigned int buttons[] = {IDOK, T.nBack, T.nAgain, T.nLoop};
    for (unsigned int id : buttons)
        EnableDialogItem(id, 0);
    StartWorker(m_Single, 1);
    return 1;
}

template <class TThread, const _PANEL_IO_DIALOG& T>
void CIODialog<TThread, T>::UpdateButtons()
{
    int idle = m_nActive == 0;
    const unsigned int buttons[] = {IDOK, T.nBack, T.nAgain, T.nLoop};
    for (unsigned int id : buttons)
        EnableDialogItem(id, idle);
    if (!idle)
        EnableDialogItem(m_nActive, 1);
}

template <class TThread, const _PANEL_IO_DIALOG& T>
int CIODialog<TThread, T>::Result()
{
    if (m_Single.m_nState != 0)
        return m_Single.m_nState == T.nPassedState ? PANEL_PASSED : PANEL_FAILED;
    if (m_Loop.m_nState != 0)
        return m_Loop.m_nState == T.nPassedState ? PANEL_PASSED : PANEL_FAILED;
    return 0;
}

template <class TThread, const _PANEL_IO_DIALOG& T>
int CIODialog<TThread, T>::OnCommand(unsigned int wParam, long)
{
    unsigned int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return 0;
    if (id == IDOK) {
        // The state is final once the worker has given OK back.
        int r = Result();
        if (r)
            EndDialog(r);
    } else if (id == IDCANCEL) {
        OnClose();
    } else if (id == T.nBack) {
        EndDialog(PANEL_BACK);
    } else if (id == T.nAgain) {
        if (!m_Single.WaitFinished(3000) || !m_Loop.WaitFinished(3000))
            return 1;
        m_nActive = T.nAgain;
        UpdateButtons();
        m_Loop.m_nState = 0;
        StartWorker(m_Single, 1);
        m_nActive = 0;
    } else if (id == T.nLoop) {
        if (m_nActive == 0) {
            if (!m_Single.WaitFinished(3000) || !m_Loop.WaitFinished(3000))
                return 1;
            m_Single.m_nState = 0;
            StartWorker(m_Loop, 0);
            m_nActive = T.nLoop;
            SetDlgItemTextA(T.nLoop, m_pTester ? m_pTester->GetDialogControlName(T.nTemplate, T.nStopText) : "");
            UpdateButtons();
        } else {
            EnableDialogItem(T.nLoop, 0);
            m_Loop.m_bStop = 1;   // the pass in progress is finished
            m_nActive = 0;
            SetDlgItemTextA(T.nLoop, m_pTester ? m_pTester->GetDialogControlName(T.nTemplate, T.nLoop) : "");
        }
    } else
        return 0;
    return 1;
}

template <class TThread, const _PANEL_IO_DIALOG& T>
int CIODialog<TThread, T>::OnClose()
{
    m_Single.WaitFinished(200);
    m_Loop.WaitFinished(200);
    if (!m_Single.IsRunning() && !m_Loop.IsRunning())
        return CMyDialog::OnClose();
    if (!T.bAskOnClose) {
        if (m_Single.IsRunning())
            m_Single.m_bAbort = 1;
        if (m_Loop.IsRunning())
            m_Loop.m_bAbort = 1;
        Sleep(300);
        return 1;
    }
    if (m_pTester &&
        MessageBoxA(m_pTester->GetMessageA(MSG_BREAK_QUESTION), m_pTester->GetFamilyCaption(),
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
        m_Single.m_bAbort = 1;
        m_Loop.m_bAbort = 1;
    }
    return 1;
}

template class CIODialog<CBinThread, g_BinDialogTable>;
template class CIODialog<CAnalogThread, g_AnalogDialogTable>;

// ---- analog dialog ----

CAnalogDialog::CAnalogDialog(void* hOwner, void* hModule) : CIODialog(hOwner, hModule)
{
    for (auto& b : m_hBitmaps)
        b = nullptr;
}

CAnalogDialog::~CAnalogDialog()
{
    // The workers go before the pictures they show.
    JoinWorkers();
    for (auto& b : m_hBitmaps)
        if (b)
            DeleteObject(static_cast<HGDIOBJ>(b));
}

int CAnalogDialog::OnInitDialog()
{
    for (int n = 0; n < 4; ++n)
        if (!m_hBitmaps[n])
            m_hBitmaps[n] = LoadBitmapA(static_cast<HINSTANCE>(m_hModule), MAKEINTRESOURCEA(IDB_PANEL_ANALOG0 + n));
    for (int n = 0; n < 4; ++n)
        SetDlgItemTextA(IDC_ANALOG_LABEL0 + n,
                        m_pTester ? m_pTester->GetDialogControlName(IDD_PANEL_ANALOG, IDC_ANALOG_LABEL0 + n) : "");
    m_Single.SetDialog(this);
    m_Loop.SetDialog(this);
    return CIODialog::OnInitDialog();
}

void CAnalogDialog::ShowInput(int n)
{
    if (n < 0 || n > 3 || !m_hBitmaps[n])
        return;
    HWND pic = ::GetDlgItem(static_cast<HWND>(GetSafeHandle()), IDC_ANALOG_PICTURE);
    if (pic)
        ::SendMessageA(pic, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hBitmaps[n]));
}

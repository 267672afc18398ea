#include "testers/panel/dialogs/run_dialogs.h"

#include <windows.h>

#include "testers/panel/dialogs/panel_dialog.h"
#include "testers/panel/rig/panelrig.h"
#include "testers/panel/rig/resource.h"
#include "testers/panel/terminal/terminal_seq.h"

// Display lines (messages) of the three tests.
enum
{
    MSG_CANNOT_CLOSE = 10,
    MSG_LINE_BACKLIGHT = 45,
    MSG_LINE_LED = 46,
    MSG_LINE_SPEAKER = 47,
};

// Ends a worker that is joined at most after this long (a write that hangs
// is given up by the port after 2.5 s).
static const int kJoinMs = 5000;

const _PANEL_RUN_DIALOG g_LEDDialogTable = {
    IDD_PANEL_LED,  IDC_LED_TEXT, IDC_LED_BACK,      IDC_LED_MANUAL,
    IDC_LED_AGAIN,  IDC_LED_LOOP, IDC_LED_STOP_TEXT, PANEL_TEST_MANUAL_LED,
};
const _PANEL_RUN_DIALOG g_SpeakerDialogTable = {
    IDD_PANEL_SPEAKER,  IDC_SPEAKER_TEXT, IDC_SPEAKER_BACK,      0,
    IDC_SPEAKER_AGAIN,  IDC_SPEAKER_LOOP, IDC_SPEAKER_STOP_TEXT, 0,
};
const _PANEL_RUN_DIALOG g_BrightnessDialogTable = {
    IDD_PANEL_BACKLIGHT, IDC_BACKLIGHT_TEXT, IDC_BACKLIGHT_BACK,      IDC_BACKLIGHT_MANUAL,
    IDC_BACKLIGHT_AGAIN, IDC_BACKLIGHT_LOOP, IDC_BACKLIGHT_STOP_TEXT, PANEL_TEST_MANUAL_TEXT,
};

// ---- workers ----

CRunWorker::CRunWorker(const _PANEL_RUN_DIALOG& table, unsigned int nLine, int nFirstPause)
    : m_Table(table), m_nLine(nLine), m_nFirstPause(nFirstPause)
{
}

int CRunWorker::Run()
{
    if (!Tester() || !Window()) {
        EnableItem(IDOK, 1);
        return -1;
    }
    m_nState = 1;
    WriteRows(m_nLine);
    Pause(m_nFirstPause);
    do {
        if (!Pattern())
            return 0;   // the dialog is going: leave it alone
    } while (!m_bStop);
    ClearDisplay();
    const unsigned int ids[] = {IDOK, m_Table.nBack, m_Table.nAgain, m_Table.nLoop, m_Table.nManual};
    for (unsigned int id : ids)
        if (id)
            EnableItem(id, 1);
    SetSystemMenu(1);
    return 0;
}

CLEDThread::CLEDThread() : CRunWorker(g_LEDDialogTable, MSG_LINE_LED, 375) {}

int CLEDThread::Pattern()
{
    static const unsigned char leds[] = {terminal::LED_SHIFT, terminal::LED_RUN, terminal::LED_ERROR,
                                         terminal::LED_MODE1, terminal::LED_MODE2};
    static const struct {
        unsigned char colour;
        int pause;
    } steps[] = {{terminal::COLOUR_RED, 375}, {terminal::COLOUR_GREEN, 375}, {terminal::COLOUR_YELLOW, 375},
                 {terminal::COLOUR_OFF, 10}};
    unsigned char seq[terminal::kSeqMax];
    for (int cycle = 0; cycle < 2; ++cycle)
        for (unsigned char led : leds)
            for (const auto& s : steps) {
                Write(seq, terminal::Led(seq, led, s.colour));
                if (!Pause(s.pause))
                    return 0;
            }
    return 1;
}

CSpeakerThread::CSpeakerThread() : CRunWorker(g_SpeakerDialogTable, MSG_LINE_SPEAKER, 100) {}

int CSpeakerThread::Pattern()
{
    unsigned char seq[terminal::kSeqMax];
    for (char n = '1'; n <= '7'; ++n) {
        Write(seq, terminal::Tone(seq, n, '1'));
        if (!Pause(100))
            return 0;
    }
    if (!Pause(100))
        return 0;
    for (char m = '1'; m <= '7'; ++m) {
        Write(seq, terminal::Tone(seq, '4', m));
        if (!Pause(100))
            return 0;
    }
    return 1;
}

CBrightnessThread::CBrightnessThread() : CRunWorker(g_BrightnessDialogTable, MSG_LINE_BACKLIGHT, 50) {}

int CBrightnessThread::Pattern()
{
    unsigned char seq[terminal::kSeqMax];
    for (int ramp = 0; ramp < 3; ++ramp)
        for (int i = 0; i < 32; ++i) {
            unsigned char level = static_cast<unsigned char>(i < 16 ? i : 31 - i);
            Write(seq, terminal::Backlight(seq, level));
            if (!Pause(50))
                return 0;
        }
    return 1;
}

// ---- the dialog ----

template <class TThread, const _PANEL_RUN_DIALOG& T>
CRunDialog<TThread, T>::CRunDialog(void* hOwner, void* hModule)
    : CMyDialog(T.nTemplate, nullptr, hOwner), m_hModule(hModule), m_pTester(nullptr), m_nActive(0), m_bBack(0)
{
}

template <class TThread, const _PANEL_RUN_DIALOG& T>
CRunDialog<TThread, T>::~CRunDialog()
{
    JoinWorkers();
}

template <class TThread, const _PANEL_RUN_DIALOG& T>
void CRunDialog<TThread, T>::JoinWorkers()
{
    m_Single.Join(kJoinMs);
    m_Loop.Join(kJoinMs);
}

template <class TThread, const _PANEL_RUN_DIALOG& T>
int CRunDialog<TThread, T>::ShowModalDialog()
{
    int r = PanelShowModal(*this, m_hModule);
    // The window is gone: a worker still in a call to it returns at once.
    JoinWorkers();
    return r;
}

template <class TThread, const _PANEL_RUN_DIALOG& T>
int CRunDialog<TThread, T>::OnInitDialog()
{
    ShowDialogItem(T.nBack, m_bBack ? 1 : 0);
    const unsigned int ids[] = {T.nText, T.nBack, T.nAgain, T.nLoop, IDOK, T.nManual};
    PanelSetTexts(*this, m_pTester, T.nTemplate, ids, T.nManual ? 6 : 5);
    const unsigned int buttons[] = {IDOK, T.nBack, T.nAgain, T.nLoop, T.nManual};
    for (unsigned int id : buttons)
        if (id)
            EnableDialogItem(id, 0);
    m_Single.Start(m_pTester, GetSafeHandle(), 1);
    return 1;
}

template <class TThread, const _PANEL_RUN_DIALOG& T>
void CRunDialog<TThread, T>::UpdateButtons()
{
    int idle = m_nActive == 0;
    const unsigned int buttons[] = {IDOK, T.nBack, T.nManual, T.nAgain, T.nLoop};
    for (unsigned int id : buttons)
        if (id)
            EnableDialogItem(id, idle);
    PanelSetSystemMenu(GetSafeHandle(), idle);
    if (!idle)
        EnableDialogItem(m_nActive, 1);
}

template <class TThread, const _PANEL_RUN_DIALOG& T>
int CRunDialog<TThread, T>::OnCommand(unsigned int wParam, long)
{
    unsigned int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return 0;
    if (id == IDOK) {
        EndDialog(PANEL_PASSED);
    } else if (id == IDCANCEL) {
        OnClose();
    } else if (id == T.nBack) {
        EndDialog(PANEL_BACK);
    } else if (T.nManual && id == T.nManual) {
        if (m_pTester)
            m_pTester->Test(T.nManualTest, GetSafeHandle(), 0, nullptr);
    } else if (id == T.nAgain) {
        if (!m_Single.WaitFinished(3000) || !m_Loop.WaitFinished(3000))
            return 1;
        m_nActive = T.nAgain;
        UpdateButtons();
        m_Loop.m_nState = 0;
        m_Single.Start(m_pTester, GetSafeHandle(), 1);
        m_nActive = 0;   // the buttons stay disabled until the worker ends
    } else if (id == T.nLoop) {
        if (m_nActive == 0) {
            if (!m_Single.WaitFinished(3000) || !m_Loop.WaitFinished(3000))
                return 1;
            m_Single.m_nState = 0;
            m_Loop.Start(m_pTester, GetSafeHandle(), 0);
            m_nActive = T.nLoop;
            SetDlgItemTextA(T.nLoop, m_pTester ? m_pTester->GetDialogControlName(T.nTemplate, T.nStopText) : "");
            UpdateButtons();
        } else {
            EnableDialogItem(T.nLoop, 0);
            m_Loop.m_bStop = 1;
            m_nActive = 0;
            SetDlgItemTextA(T.nLoop, m_pTester ? m_pTester->GetDialogControlName(T.nTemplate, T.nLoop) : "");
        }
    } else
        return 0;
    return 1;
}

template <class TThread, const _PANEL_RUN_DIALOG& T>
int CRunDialog<TThread, T>::OnClose()
{
    // A worker that is just giving the buttons back is let finish first.
    m_Single.WaitFinished(200);
    m_Loop.WaitFinished(200);
    if (m_Single.IsRunning() || m_Loop.IsRunning()) {
        if (m_pTester)
            MessageBoxA(m_pTester->GetMessageA(MSG_CANNOT_CLOSE), m_pTester->GetFamilyCaption(),
                        MB_OK | MB_ICONINFORMATION);
        return 1;
    }
    return CMyDialog::OnClose();
}

template class CRunDialog<CLEDThread, g_LEDDialogTable>;
template class CRunDialog<CSpeakerThread, g_SpeakerDialogTable>;
template class CRunDialog<CBrightnessThread, g_BrightnessDialogTable>;

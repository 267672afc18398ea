#include "testers/panel/dialogs/run_dialogs.h"

#include <windows.h>

#include "testers/panel/rig/panelrig.h"
#include "testers/panel/rig/resource.h"
#include "testers/panel/terminal/terminal_seq.h"

// Display lines (messages) of the three tests.
enum
{
    MSG_LINE_BACKLIGHT = 45,
    MSG_LINE_LED = 46,
    MSG_LINE_SPEAKER = 47,
};

// The operator judges the pattern: OK is a pass; no close while it plays.
const _PANEL_WORKER_DIALOG g_LEDDialogTable = {
    IDD_PANEL_LED,
    IDC_LED_TEXT,
    IDC_LED_BACK,
    IDC_LED_MANUAL,
    IDC_LED_AGAIN,
    IDC_LED_LOOP,
    IDC_LED_STOP_TEXT,
    PANEL_TEST_MANUAL_LED,
    0,
    0,
    PANEL_CLOSE_REFUSED,
};
const _PANEL_WORKER_DIALOG g_SpeakerDialogTable = {
    IDD_PANEL_SPEAKER,
    IDC_SPEAKER_TEXT,
    IDC_SPEAKER_BACK,
    0,
    IDC_SPEAKER_AGAIN,
    IDC_SPEAKER_LOOP,
    IDC_SPEAKER_STOP_TEXT,
    0,
    0,
    0,
    PANEL_CLOSE_REFUSED,
};
const _PANEL_WORKER_DIALOG g_BrightnessDialogTable = {
    IDD_PANEL_BACKLIGHT,
    IDC_BACKLIGHT_TEXT,
    IDC_BACKLIGHT_BACK,
    IDC_BACKLIGHT_MANUAL,
    IDC_BACKLIGHT_AGAIN,
    IDC_BACKLIGHT_LOOP,
    IDC_BACKLIGHT_STOP_TEXT,
    PANEL_TEST_MANUAL_TEXT,
    0,
    0,
    PANEL_CLOSE_REFUSED,
};

// ---- workers ----

CRunWorker::CRunWorker(const _PANEL_WORKER_DIALOG& table, unsigned int nLine, int nFirstPause)
    : m_Table(table), m_nLine(nLine), m_nFirstPause(nFirstPause)
{}

int CRunWorker::Run()
{
    if (!Ready()) return -1;
    m_nState = 1;
    WriteRows(m_nLine);
    Pause(m_nFirstPause);
    do {
        if (!Pattern()) return 0;  // the dialog is going: leave it alone
    } while (!m_bStop);
    const unsigned int ids[] = {IDOK, m_Table.nBack, m_Table.nAgain, m_Table.nLoop, m_Table.nManual};
    GiveBack(ids, 5);
    return 0;
}

CLEDThread::CLEDThread() : CRunWorker(g_LEDDialogTable, MSG_LINE_LED, 375) {}

int CLEDThread::Pattern()
{
    static const unsigned char leds[] = {terminal::LED_SHIFT, terminal::LED_RUN, terminal::LED_ERROR,
                                         terminal::LED_MODE1, terminal::LED_MODE2};
    static const struct
    {
        unsigned char colour;
        int pause;
    } steps[] = {{terminal::COLOUR_RED, 375},
                 {terminal::COLOUR_GREEN, 375},
                 {terminal::COLOUR_YELLOW, 375},
                 {terminal::COLOUR_OFF, 10}};
    unsigned char seq[terminal::kSeqMax];
    for (int cycle = 0; cycle < 2; ++cycle)
        for (unsigned char led : leds)
            for (const auto& s : steps)
            {
                Write(seq, terminal::Led(seq, led, s.colour));
                if (!Pause(s.pause)) return 0;
            }
    return 1;
}

CSpeakerThread::CSpeakerThread() : CRunWorker(g_SpeakerDialogTable, MSG_LINE_SPEAKER, 100) {}

int CSpeakerThread::Pattern()
{
    unsigned char seq[terminal::kSeqMax];
    for (char n = '1'; n <= '7'; ++n)
    {
        Write(seq, terminal::Tone(seq, n, '1'));
        if (!Pause(100)) return 0;
    }
    if (!Pause(100)) return 0;
    for (char m = '1'; m <= '7'; ++m)
    {
        Write(seq, terminal::Tone(seq, '4', m));
        if (!Pause(100)) return 0;
    }
    return 1;
}

CBrightnessThread::CBrightnessThread() : CRunWorker(g_BrightnessDialogTable, MSG_LINE_BACKLIGHT, 50) {}

int CBrightnessThread::Pattern()
{
    unsigned char seq[terminal::kSeqMax];
    for (int ramp = 0; ramp < 3; ++ramp)
        for (int i = 0; i < 32; ++i)
        {
            unsigned char level = static_cast<unsigned char>(i < 16 ? i : 31 - i);
            Write(seq, terminal::Backlight(seq, level));
            if (!Pause(50)) return 0;
        }
    return 1;
}

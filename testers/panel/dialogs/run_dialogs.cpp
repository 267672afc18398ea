#include "testers/panel/dialogs/run_dialogs.h"

#include <windows.h>

#include "testers/panel/rig/panelrig.h"
#include "testers/panel/rig/panelrig_messages.h"
#include "testers/panel/rig/resource.h"
#include "testers/panel/terminal/terminal_seq.h"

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

namespace {

// How long each step of the patterns lasts: an LED colour, a tone, a
// backlight level; the LEDs are switched off for a moment between them.
const int kLEDStepMs = 375;
const int kLEDOffMs = 10;
const int kToneMs = 100;
const int kBacklightStepMs = 50;

}  // namespace

CRunWorker::CRunWorker(const _PANEL_WORKER_DIALOG& table, unsigned int nLine, int nFirstPause)
    : m_Table(table), m_nLine(nLine), m_nFirstPause(nFirstPause)
{}

int CRunWorker::Run()
{
    if (!Ready()) return -1;
    m_nState = PANEL_STATE_RUNNING;
    WriteRows(m_nLine);
    Pause(m_nFirstPause);
    do {
        if (!Pattern()) return 0;  // the dialog is going: leave it alone
    } while (!m_bStop);
    const unsigned int ids[] = {IDOK, m_Table.nBack, m_Table.nAgain, m_Table.nLoop, m_Table.nManual};
    GiveBack(ids, FrameCount(ids));
    return 0;
}

CLEDThread::CLEDThread() : CRunWorker(g_LEDDialogTable, MSG_LINE_LED, kLEDStepMs) {}

int CLEDThread::Pattern()
{
    static const unsigned char leds[] = {terminal::LED_SHIFT, terminal::LED_RUN, terminal::LED_ERROR,
                                         terminal::LED_MODE1, terminal::LED_MODE2};
    static const struct
    {
        unsigned char colour;
        int pause;
    } steps[] = {{terminal::COLOUR_RED, kLEDStepMs},
                 {terminal::COLOUR_GREEN, kLEDStepMs},
                 {terminal::COLOUR_YELLOW, kLEDStepMs},
                 {terminal::COLOUR_OFF, kLEDOffMs}};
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

CSpeakerThread::CSpeakerThread() : CRunWorker(g_SpeakerDialogTable, MSG_LINE_SPEAKER, kToneMs) {}

int CSpeakerThread::Pattern()
{
    unsigned char seq[terminal::kSeqMax];
    for (char n = '1'; n <= '7'; ++n)
    {
        Write(seq, terminal::Tone(seq, n, '1'));
        if (!Pause(kToneMs)) return 0;
    }
    if (!Pause(kToneMs)) return 0;
    for (char m = '1'; m <= '7'; ++m)
    {
        Write(seq, terminal::Tone(seq, '4', m));
        if (!Pause(kToneMs)) return 0;
    }
    return 1;
}

CBrightnessThread::CBrightnessThread() : CRunWorker(g_BrightnessDialogTable, MSG_LINE_BACKLIGHT, kBacklightStepMs) {}

int CBrightnessThread::Pattern()
{
    unsigned char seq[terminal::kSeqMax];
    for (int ramp = 0; ramp < 3; ++ramp)
        // Up from off to the brightest and down again.
        for (int i = 0; i < 2 * (terminal::kBacklightMax + 1); ++i)
        {
            const int up = i <= terminal::kBacklightMax;
            unsigned char level = static_cast<unsigned char>(up ? i : 2 * terminal::kBacklightMax + 1 - i);
            Write(seq, terminal::Backlight(seq, level));
            if (!Pause(kBacklightStepMs)) return 0;
        }
    return 1;
}

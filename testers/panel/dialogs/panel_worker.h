// The worker threads of the terminal test dialogs and what they share.
//
// A worker gets the tester object (its Query and texts) and the dialog
// window as its first two thread parameters.  It writes and reads through
// the tester's port server and changes the dialog's texts and buttons from
// its own thread (each such call is a message the dialog's thread handles).
//
// Flags, written by the dialog's thread and read by the worker:
//   m_bStop   1 = end after the pass in progress (a single run is started
//             with it set, a loop with it clear);
//   m_bAbort  stop the check in progress at once (binary and analog tests);
//   m_bQuit   the dialog is going: every pause and every wait ends at once
//             and the worker leaves without touching the dialog again.
// The worker writes only m_nState.
//
// Before a dialog object goes, its workers are joined (Join): the window is
// gone by then, so a worker blocked in a call to it is released at once.
#pragma once

#include "window/thread/mythread.h"

class CPanelRig;

// States of a worker (m_nState): none given yet; running, and passed where
// the worker decides (the analog worker counts on from it, one per phase
// passed); starting, and failed where the worker decides.
enum : unsigned char
{
    PANEL_STATE_NONE = 0,
    PANEL_STATE_RUNNING = 1,
    PANEL_STATE_STARTING = 255,
};

// A worker is joined at most this long (a write that hangs is given up by
// the port after 2.5 s).
const int kPanelJoinMs = 5000;

class CPanelWorker : public CMyThread
{
public:
    CPanelWorker();
    ~CPanelWorker() override;

    volatile int m_bStop;
    volatile int m_bAbort;
    volatile int m_bQuit;
    volatile unsigned char m_nState;  // PANEL_STATE_...

    // Starts the worker on (tester, window) with the stop flag given.
    int Start(CPanelRig* pTester, void* hDlg, int bStop);
    // Sets m_bQuit and waits until the thread has left (at most nTimeoutMs).
    // 1 when no thread runs any more.
    int Join(int nTimeoutMs);
    // A worker that is finishing its run is waited for on the dialog's
    // thread with JoinHandlingSent (CMyThread), which handles the messages
    // it sends to the dialog meanwhile.

protected:
    CPanelRig* Tester() const { return static_cast<CPanelRig*>(m_pParam1); }
    void* Window() const { return m_pParam2; }
    // 1 when the worker has its tester and dialog; without them it only
    // enables OK (so the dialog can still be left) and gives 0.
    int Ready();
    // The end of a pass: clears the display, enables the listed buttons
    // (0 entries are skipped) and gives the close box back.
    void GiveBack(const unsigned int* pIds, int nIds);
    // Sleeps nMs, in slices, ending early when m_bQuit is set.  0 when quit.
    int Pause(int nMs);
    // Writes bytes to the terminal (nothing is read); a failed write is not
    // noticed, as on the terminal's line nothing would tell.  Also done while
    // the dialog is going (the tester object outlives every dialog).
    void Write(const unsigned char* p, int n);
    void ClearDisplay();
    // Clears the display and writes message nMessage as each of the four rows.
    void WriteRows(unsigned int nMessage);
    // Dialog helpers that do nothing once the dialog is going.
    void SetItemText(unsigned int nId, const char* pText);
    void EnableItem(unsigned int nId, int bEnable);
    void SetSystemMenu(int bOn);
};

// Shows or hides a dialog's system menu (and so its close box) and has the
// frame drawn again.
void PanelSetSystemMenu(void* hDlg, int bOn);
// sOut := text with its first "%d" replaced by a and the next by b (each
// only when present), literally: no other part of text is interpreted.
class CDynString;
void PanelFormatNumbers(CDynString& sOut, const char* pText, int a, int b);

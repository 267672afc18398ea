// The KAPRO and VELTO test dialog and its worker: one modal dialog per test
// that shows the test's steps as rows (label, value text, state icon) with
// Back, Do again and OK, and one worker thread embedded in it that talks to
// the unit while the dialog waits.  Every test dialog of KaproRig and of the
// family's test libraries is this pair: a table of its constants
// (_KAPRO_DIALOG) and a worker class that fills RunSteps; a test with more
// (a heading of its own, two workers, a Loop button) derives from the
// dialog and overrides what differs.
//
//     extern const _KAPRO_DIALOG g_RamDialog;   // template, texts, rows, step target ...
//     class CRAMThread : public CKaproWorker { void RunSteps() override; };
//     class CRAMDialog : public CKaproDialogOf<CRAMThread, g_RamDialog> { using CKaproDialogOf::CKaproDialogOf; };
//     ... CRAMDialog dlg(hWnd, module); return tester.RunDialogTest(hWnd, dlg, 110, 100, bShowBack);
//
// Threads.  The dialog's thread (the host's user-interface thread) starts
// the worker when the dialog opens and again on Do again, with the buttons
// disabled; the worker changes the dialog only through its window (sent
// messages and EndDialog) and, at the end of its run, enables the buttons
// again or, after a passed run of an automatic full test, ends the dialog
// itself.  A close while the worker runs is refused (message 20), or, for a
// test whose worker may wait on the operator without end (the address
// switch), asks whether to break (message 21): Yes sets the worker's break
// flag, and the step that waits ends as failed.  Once the run has given its
// result the close is taken, although the worker may still be on its way
// out (handing the buttons back): an operator who closes as soon as the
// buttons come back must not be told that the test is pending.
//
// The worker object lives inside the dialog object: the dialog joins the
// thread after its modal run, handling the messages that the worker still
// sends meanwhile (result lines to the host's window), and again before the
// worker object goes, so no thread runs in a freed object.
//
// Fields: m_nStep is written only by the worker and read by the dialog once
// the buttons are back; m_nCycle and m_bBreak are written only by the dialog;
// m_bResultGiven is cleared by the dialog before every start and set by the
// worker once, before it hands the buttons back.
#pragma once

#include <windows.h>

#include "testers/kapro/kaprorig/kaprorig_api.h"
#include "testers/kapro/monitor/monitor_frame.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"
#include "window/thread/mythread.h"

class CKaproRig;
class CCommPortThread;

// The constants of one test dialog.
struct _KAPRO_DIALOG
{
    unsigned int nTemplate;
    const unsigned int* pTexts;  // controls whose texts are set when the dialog opens
    int nTexts;
    const unsigned int* pRows;  // value texts that Do again resets
    int nRows;
    const char* pRowReset;  // what they are reset to ("-----" or "")
    unsigned int nBack;     // 0: the dialog has no Back button
    unsigned int nAgain;
    unsigned int nOk;
    unsigned char nStepTarget;  // 0: the test counts no steps (OK ends with 1)
    int bAutoClose;             // ends itself 1000 ms after a passed run of an automatic full test
    int bCloseAsks;             // KAPRO_CLOSE_*: what a close during a run does
    const char* pCaption;       // caption of the dialog's message boxes
    unsigned int nFirstIcon;    // the library's four state icons, in the order of KAPRO_STATE_*
};

// A close while the worker runs: message 20 and the dialog stays, or the
// question 21 whose Yes breaks off the worker's wait (throughout, or only
// while the worker waits for the operator).
enum
{
    KAPRO_CLOSE_REFUSED = 0,
    KAPRO_CLOSE_ASKS = 1,
    KAPRO_CLOSE_ASKS_WHILE_WAITING = 2,
};

// The state of a row, shown by one of its library's four icons (KaproRig's
// 2011 to 2014, Kapro03Kit's 2023 to 2026 ...): the table's first icon plus
// the state.
enum
{
    KAPRO_STATE_NOT_RUN = 0,  // small dark cross
    KAPRO_STATE_PASSED = 1,   // green tick
    KAPRO_STATE_RUNNING = 2,  // cyan arrow: the step runs or waits for the operator
    KAPRO_STATE_FAILED = 3,   // red circle with a bar
};
const unsigned int KAPRO_FIRST_ICON = 2011;

// Messages of KaproRig used by the pattern.
enum
{
    KAPRO_MSG_CANNOT_CLOSE = 20,
    KAPRO_MSG_BREAK_QUESTION = 21,
    KAPRO_MSG_ERROR = 22,
};

class KAPRORIG_API CKaproWorker : public CMyThread, protected CMonitorLink
{
public:
    CKaproWorker();
    ~CKaproWorker() override;

    // The frame of every run: a missing window ends it with -1, a missing
    // port server or test object ends the dialog with 2 (and -2); otherwise
    // the strings are emptied, the step counter set to 1, RunSteps made, and
    // the dialog either ended (a passed run of an automatic full test) or
    // handed back to the operator.
    int Run() override;

    void SetTable(const _KAPRO_DIALOG* pTable) { m_pTable = pTable; }
    unsigned char Step() const { return m_nStep; }
    // Starts a run on the dialog's thread (the worker's parameters set).
    int StartRun();
    // 1 while a run has not given its result: its thread runs and has not
    // come to handing the buttons back.
    int IsBusy();

    unsigned long m_dwStepWait;  // the transfer tests' wait per rate
    volatile unsigned char m_nStep;
    volatile LONG m_nCycle;  // 1: one cycle; a looping worker goes on while 0
    volatile LONG m_bBreak;  // the operator asked to break off a wait
    volatile LONG m_bWaiting;  // the worker waits for the operator (KAPRO_CLOSE_ASKS_WHILE_WAITING)
    volatile LONG m_bResultGiven;  // the run has given its result (see above)
    CDynString m_sText;      // the text being built for a row
    CDynString m_sScratch;   // free for the test's own use

protected:
    // The test's steps; every passed step calls Pass().
    virtual void RunSteps() = 0;

    CCommPortThread* PortThread() const { return static_cast<CCommPortThread*>(m_pParam1); }
    HWND Window() const { return static_cast<HWND>(m_pParam2); }
    CKaproRig* Tester() const { return static_cast<CKaproRig*>(m_pParam3); }

    // ScanReply through the test object's Query (text and binary forms).
    int ScanReply(const char* pCommand, const char* pExpected, unsigned long nLimitMs = KAPRO_REPLY_LIMIT_MS);
    int ScanReply(const unsigned char* pCommand, int nLength, const char* pExpected,
                  unsigned long nLimitMs = KAPRO_REPLY_LIMIT_MS);
    const char* Reply() const { return m_Scanner.Reply(); }
    void Pass() { ++m_nStep; }
    int IsBreak() const { return m_bBreak != 0; }

    // The dialog, through its window.
    void SetRowText(unsigned int nId, const char* pText);
    // Message nMessage of the test object with its "%d" replaced by nNumber.
    void SetRowNumber(unsigned int nId, unsigned int nMessage, long nNumber);
    // Message nMessage with its first pMarker ("%s", "%d") replaced by
    // pText, literally.
    void SetRowMessage(unsigned int nId, unsigned int nMessage, const char* pMarker, const char* pText);
    // The row's state icon (control nId).
    void SetState(unsigned int nId, int nState);
    // A passed step: "OK", the passed icon, the step counter up.
    void RowPassed(unsigned int nRow, unsigned int nIcon);
    // A failed step: message nMessage with nNumber for its "%d", the failed icon.
    void RowFailed(unsigned int nRow, unsigned int nIcon, unsigned int nMessage, long nNumber);
    // The buttons back to the operator, OK focused as the default button.
    virtual void HandBack();

    // CMonitorLink: the test object's Query, the tick count and Sleep.
    int Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead) override;
    unsigned long TickCount() override;
    void Pause(unsigned long nMs) override;

    const _KAPRO_DIALOG* m_pTable;
    CMonitorScanner m_Scanner;
};

class KAPRORIG_API CKaproTestDialog : public CMyDialog
{
public:
    CKaproTestDialog(const _KAPRO_DIALOG& table, CKaproWorker& worker, void* hParent, void* hModule);
    ~CKaproTestDialog() override;

    void SetParam(CCommPortThread* pPortThread, CKaproRig* pTester, int bShowBack);

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

    CKaproWorker& Worker() { return m_Worker; }

protected:
    // Starts the worker for one run.
    virtual void StartWorker();
    // What OK ends the dialog with: 1 when the step target was reached.
    virtual int OkResult();
    // Waits for the worker (bounded), handling what it sends meanwhile.
    void JoinWorker();
    void EnableButtons(int bEnable);

    const _KAPRO_DIALOG& m_Table;
    CCommPortThread* m_pPortThread;
    CKaproRig* m_pTester;
    void* m_hModule;
    int m_bShowBack;
    CKaproWorker& m_Worker;
};

// A test dialog with its worker embedded; the worker is joined before it
// goes.  (The base is built before the worker: it keeps only the worker's
// address until the dialog runs.)  A dialog with a second worker joins
// that one in its own ShowModalDialog and destructor.
template <class TWorker, const _KAPRO_DIALOG& T>
class CKaproDialogOf : public CKaproTestDialog
{
public:
    CKaproDialogOf(void* hParent, void* hModule) : CKaproTestDialog(T, m_Thread, hParent, hModule) {}
    ~CKaproDialogOf() override { JoinWorker(); }

protected:
    TWorker m_Thread;
};

// The start dialog and its thread: before every identification the operator
// is asked to switch the unit off and on again while the thread sends ESC;
// four ":" answers (the unit waits in service mode) end the dialog with 1.
// An ESC that comes back is a loop-back plug: the operator removes it (OK)
// or gives up (Cancel).  Cancel, Esc and the close box ask the thread to
// stop; the dialog stays until the thread has ended it (2), and the dialog
// is not left before the thread has gone, so the thread never outlives the
// object that holds it.
//
// Threads: the dialog runs on the user-interface thread; the thread uses the
// port server and touches the dialog only through EndDialog and the
// loop-back box it owns.  The stop flag is written by the dialog and read by
// the thread once per pass.
#pragma once

#include <windows.h>

#include "testers/serialascii/asciirig_api.h"
#include "window/controls/mycontrolwindow.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"
#include "window/thread/mythread.h"

class CCommPortThread;
class CSerialAsciiRig;

// The start dialog's template (startdialog.rci) and its controls.
enum
{
    IDD_START = 2003,
    IDC_START_CANCEL = 2,
    IDC_START_TEXT = 32790,
    IDC_START_HELP = 32791,
};

class SERIALASCII_API CStartThread : public CMyThread
{
public:
    CStartThread();
    // Parameters: the port server, the dialog's window, the tester.
    int Run() override;

    volatile LONG m_bStop;   // 0: go on
    CDynString m_sLoopback;  // the loop-back box's text and caption
    CDynString m_sCaption;
};

class SERIALASCII_API CStartDialog : public CMyDialog
{
public:
    CStartDialog(void* hParent, void* hModule);
    ~CStartDialog() override;

    void SetParams(CCommPortThread* pComm, CSerialAsciiRig* pTester);

    // 1 the unit entered service mode; 2 it did not or the operator gave up.
    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    // Asks the thread to stop; without a thread the dialog ends at once.
    int Stop();

    CMyColoredText m_Text;
    CStartThread m_Thread;
    CCommPortThread* m_pComm;
    CSerialAsciiRig* m_pTester;
    void* m_hModule;
};

// The start dialog of every KAPRO and VELTO test: it asks the operator to
// reset the unit while its worker waits for the unit's boot banner and then
// asks for the unit's identification.
//
// The worker reads the line raw (the banner is plain text, the
// identification reply is read as bytes); NUL bytes are dropped and the
// text kept is bounded (CRawText), so noise or a reply's zero bytes hide
// nothing that follows.  Once the banner carries its four words, the worker
// sends the identification command and collects the answer until it holds
// the serial number, for at most 2000 ms; then it writes message 19 to the
// host's window and waits for the next boot.  Cancel (or the close box) sets
// the stop flag; the worker ends the dialog after its pass: 1 identified,
// 2 not.
//
// Threads: the worker touches the dialog only through EndDialog, and the
// host's window through the sent result line; the dialog joins it after the
// modal run, handling that line meanwhile.  m_bStop is written by the
// dialog's thread only.
#pragma once

#include <windows.h>

#include "testers/kapro/monitor/monitor_frame.h"
#include "testers/kapro/monitor/monitor_text.h"
#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"
#include "window/thread/mythread.h"

class CKaproRig;
class CCommPortThread;

class CStartThread : public CMyThread
{
public:
    CStartThread();
    int Run() override;

    volatile LONG m_bStop;

private:
    // One raw read appended to the text; 1 when bytes came.
    int ReadInto(CRawText& text);
    // After the banner: the identification, at most 2000 ms.  1 when it is in.
    int Identify();

    CCommPortThread* PortThread() const { return static_cast<CCommPortThread*>(m_pParam1); }
    HWND Window() const { return static_cast<HWND>(m_pParam2); }
    CKaproRig* Tester() const { return static_cast<CKaproRig*>(m_pParam3); }

    unsigned char m_aReceive[KAPRO_RECEIVE_SIZE];
    CRawText m_Banner;
};

class CStartDialog : public CMyDialog
{
public:
    CStartDialog(void* hParent, void* hModule);
    ~CStartDialog() override;

    void SetParam(CCommPortThread* pPortThread, CKaproRig* pTester);

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    void Stop();

    CMyColoredText m_Text;
    CStartThread m_Thread;
    CCommPortThread* m_pPortThread;
    CKaproRig* m_pTester;
    void* m_hModule;
};

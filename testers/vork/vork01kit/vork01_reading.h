// The dialogs that read the module's four inputs: the manual reading
// (template 2035), the module test with its resistor stages (template 2036)
// and the test's help on its result icons (template 2027).  Each reading
// dialog has one worker thread that talks to the module and writes the
// controls; the dialog ends only while the worker is stopped, and waits for
// it before it goes.
#pragma once

#include <windows.h>

#include "testers/vork/vork01kit/vork01_dialogs.h"
#include "testers/vork/vork01kit/vork01kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"
#include "window/controls/mycontrolwindow.h"

// What both reading dialogs share: the module left in its working mode at
// the line settings of its script, the "#AAn" reading, the worker and the
// buttons that stop it or end the dialog.
class CVork01ReadingDialog : public CVork01Dialog
{
public:
    CVork01ReadingDialog(unsigned int nTemplate, CVorkRig* pKit, void* hOwner);
    ~CVork01ReadingDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

protected:
    // "*" after 250 ms, then the script's address, checksum and line.
    void OpenModule();
    // The value text of input n; false without a reply that begins ">".
    bool ReadInput(int n, std::string* value);
    // Starts the worker ("Do again" disabled, button 1 reading pRunText).
    void Start(const char* pRunText);
    // The worker's end: button 1 reads "Close", both buttons enabled.
    void WorkerEnded();
    void CreateValue(CMyColoredText& field, unsigned int nId, const RECT& r, unsigned long nAlign);
    void ShowValue(CMyColoredText& field, const std::string& text);
    bool StopAsked() const { return m_bStop != 0; }

    virtual void Work() = 0;
    // What ending the dialog with button nId gives.
    virtual int EndResult(unsigned int nId) { return static_cast<int>(nId); }
    virtual void OnStop() {}

    CVORK_EEPROM m_Model;
    unsigned m_nAddress = 0;
    bool m_bChecksum = false;

private:
    static DWORD WINAPI WorkerMain(void* pDialog);
    void Stop();
    // Waits for the worker (at most 10 s): true when none is left.
    bool Join();

    HANDLE m_hThread = nullptr;
    volatile LONG m_bRunning = 0;
    volatile LONG m_bStop = 0;
};

// The manual reading: the four inputs polled until the operator stops.
class CManualDialog : public CVork01ReadingDialog
{
public:
    CManualDialog(CVorkRig* pKit, void* hOwner);
    ~CManualDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

protected:
    void Work() override;

private:
    void StartReading();
    CMyColoredText m_aValues[vork01::kInputCount];
};

// The module test: results 1 passed, 2 stopped or closed.
class CTestDialog : public CVork01ReadingDialog
{
public:
    CTestDialog(CVorkRig* pKit, void* hOwner);
    ~CTestDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

protected:
    void Work() override;
    int EndResult(unsigned int) override { return m_nResult; }
    void OnStop() override { m_nResult = VORK_DIALOG_CANCEL; }

private:
    void StartTest();
    void ShowResistorColumn(int stage);
    CMyColoredText m_aValues[vork01::kStageCount][vork01::kInputCount];
    volatile LONG m_nResult = VORK_DIALOG_CANCEL;
};

// The help on the module test's result icons: OK 1, the close box 2.
class CTestModuleHelpDialog : public CVork01Dialog
{
public:
    CTestModuleHelpDialog(CVorkRig* pKit, void* hOwner);
    ~CTestModuleHelpDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
};

// The dialogs of Vork02Kit that drive the module in its working mode: the
// manual output setting with input reading (template 2041), the loop-back
// module test of the counters (template 2042) and its help on the result
// icons (template 2057).  Each driving dialog has one worker thread that
// talks to the module and writes the controls; the dialog waits for it,
// bounded, before it goes, so that no worker outlives its dialog.
#pragma once

#include <windows.h>

#include "testers/vork/vork02kit/vork02_dialogs.h"
#include "testers/vork/vork02kit/vork02kit.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

// What both driving dialogs share: the module left in its working mode at
// the line settings of its script, the commands with the script's address
// and checksum, and the worker.
class CVork02WorkerDialog : public CVork02Dialog
{
public:
    CVork02WorkerDialog(unsigned int nTemplate, CVork02Kit* pKit, void* hOwner);
    ~CVork02WorkerDialog() override;

protected:
    // "*" after 250 ms, then the script's address, checksum and line.
    void OpenModule();
    // A command of the module's address ("@" AA body) with its checksum
    // when the module uses one, and its reply up to CR (NULL: none).
    const char* Exchange(const std::string& body, std::string* sent);
    void Start();
    void Join();
    bool StopAsked() const { return m_bStop != 0; }
    bool Running() const { return m_bRunning != 0; }
    void AskStop() { m_bStop = 1; }
    // The worker's end reaches the dialog's thread as this command.
    static const unsigned int kWorkerEnded = 33100;

    virtual void Work() = 0;

    CVORK_EEPROM m_Model;
    unsigned m_nAddress = 0;
    bool m_bChecksum = false;

private:
    static DWORD WINAPI WorkerMain(void* pDialog);

    HANDLE m_hThread = nullptr;
    volatile LONG m_bRunning = 0;
    volatile LONG m_bStop = 0;
};

// The manual test: the outputs set from the check boxes and the inputs read
// until the operator ends it (result 1).
class CManualTestDialog : public CVork02WorkerDialog
{
public:
    CManualTestDialog(CVork02Kit* pKit, void* hOwner);
    ~CManualTestDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    void Work() override;
};

// The module test: results 1 every input passed, 7 one failed, 2 stopped or
// closed.
class CTestModuleDialog : public CVork02WorkerDialog
{
public:
    CTestModuleDialog(CVork02Kit* pKit, void* hOwner);
    ~CTestModuleDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    void Work() override;

private:
    void StartTest();
    // Counter n's reading; false when it was not answered.
    bool ReadCounter(int n, unsigned* value, int* resets);
    void ShowCounter(int n, unsigned value);
    void SetIcon(int n, unsigned int nIcon);
    volatile LONG m_nResult = VORK02_DIALOG_CANCEL;
};

// The help on the module test's result icons: OK 1, the close box 2.
class CTestModuleHelpDialog : public CVork02Dialog
{
public:
    CTestModuleHelpDialog(CVork02Kit* pKit, void* hOwner);
    ~CTestModuleHelpDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
};

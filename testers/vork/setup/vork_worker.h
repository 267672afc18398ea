// The dialogs of the VORK kits that drive the module in its working mode
// through one worker thread: the module left in its working mode at the
// line settings of its script, the commands with the script's address and
// checksum, the worker, which the dialog waits for (bounded) before it goes,
// so that no worker outlives its dialog into the next test.
#pragma once

#include <windows.h>

#include <string>

#include "testers/vork/setup/vork_setup.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

class CVorkWorkerDialog : public CVorkKitDialog
{
public:
    CVorkWorkerDialog(unsigned int nTemplate, const _TESTER_TEXT_TABLE& texts, const char* pCaption, int nType,
                      CVorkRig* pKit, void* hOwner);
    ~CVorkWorkerDialog() override;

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
    int m_nType;
    unsigned m_nAddress = 0;
    bool m_bChecksum = false;

private:
    static DWORD WINAPI WorkerMain(void* pDialog);

    HANDLE m_hThread = nullptr;
    volatile LONG m_bRunning = 0;
    volatile LONG m_bStop = 0;
};


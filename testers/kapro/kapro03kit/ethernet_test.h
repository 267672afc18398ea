// The Ethernet test of the KAPRO-03 unit: the worker optionally starts the
// unit's user program through the monitor, then fetches the unit's setup
// page over HTTP (port 80 of the address in the dialog's address control)
// and passes when the answer, headers included and counted as text, is
// longer than 2000 bytes.  Windows Sockets 1.1, one non-blocking socket per
// run, closed and released at the end of every run.
#pragma once

#include <cstdint>

#include "testers/kapro/kapro03kit/user_program.h"
#include "window/dynstring/dynstring.h"

class CEthernetThread : public CUserProgramWorker
{
public:
    // Set by the dialog before each start: the first run of the menu's test
    // starts the user program, Do again never does.
    int m_bRestart = 0;

protected:
    void RunSteps() override;
    void HandBack() override;

    // The steps: 1, or the negative code of the row.
    int OpenSocket(unsigned long nAddress);
    int Connect();
    int FetchPage(unsigned long nAddress);
    // Waits up to nLimitMs for the socket to be writable (bWrite) or
    // readable: 1, 0 on time-out, -1 when it failed.
    int WaitSocket(int bWrite, DWORD nLimitMs);
    void CloseSocket();

    // The socket (a SOCKET; kept out of this header, which windows.h
    // precedes), open while m_bOpen.
    uintptr_t m_hSocket = 0;
    int m_bOpen = 0;
    int m_bStarted = 0;         // Windows Sockets started in this run
    unsigned long m_nPeer = 0;  // the resolved address, network order
    CDynString m_sAnswer;
};

extern const _KAPRO_DIALOG g_EthernetDialog;

class CEthernetDialog : public CKaproDialogOf<CEthernetThread, g_EthernetDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;
    // The unit's address put into the address control when the dialog
    // opens (first number in the highest byte), and whether the first run
    // starts the user program.
    void SetTarget(unsigned long nAddress, int bRestart);

    int OnInitDialog() override;

protected:
    void StartWorker() override;
    unsigned long m_nAddress = 0;
    int m_bRestart = 0;
    int m_nStarts = 0;
};

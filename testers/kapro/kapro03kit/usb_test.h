// The USB test of the KAPRO-03 unit: the unit's USB port is a second,
// virtual COM port of the PC.  The worker checks that the address switch
// is at 15, restarts the user program through the monitor, lets the
// operator choose the virtual port, sends the user program its test block
// there and expects at least 67 bytes back.  The port choice is the
// frame's port dialog in its chooser form, shown from the worker.
#pragma once

#include "comm/connect/comm.h"
#include "testers/frame/frametables.h"
#include "testers/kapro/kapro03kit/user_program.h"

class CUSBThread : public CUserProgramWorker
{
public:
    // Set by the dialog before each start: 0 for Do again, which skips the
    // address check and the restart.
    int m_bFirstRun = 1;
    void* m_hModule = nullptr;  // the library that holds the port dialog

    // What came on the USB port: the count of all bytes, the first
    // KAPRO_RECEIVE_SIZE of them stored.
    int Received() const { return m_nReceived; }

protected:
    void RunSteps() override;
    // 1 at 15, 0 at another address (the row shows it), or the error code.
    int ReadAddress();
    int CheckAddress();
    int Restart();
    int ChoosePort(CDynString& sPort);
    void Exchange(const char* pPort);

    unsigned char m_aData[KAPRO_RECEIVE_SIZE];
    int m_nReceived = 0;
};

extern const _KAPRO_DIALOG g_USBDialog;
extern const _TESTER_PORT_DIALOG g_USBPortDialog;

// The first run checks the address and restarts; Do again only chooses the
// port and exchanges the block, with the data field emptied.
class CUSBDialog : public CKaproDialogOf<CUSBThread, g_USBDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;

protected:
    void StartWorker() override;
    int m_nStarts = 0;
};

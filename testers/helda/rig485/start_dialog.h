// CStartDialog485: the start dialog of the RS-485 testers (2012): port,
// baud rate, parity and, for the tests on one unit, the station 1 to 254.
// The probe port is opened only to see that the port can be used and to
// set the chosen line; it is closed when the choice is read.
#pragma once

#include "comm/connect/comm.h"
#include "testers/frame/testerframe.h"
#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"

class CStartDialog485 : public CMyDialog
{
public:
    // nAddress -1: no address is asked.
    CStartDialog485(void* hOwner, CTesterFrame* pTester, const char* pCaption, const char* pPort, int nAddress,
                    int nBaud, int nParity);
    ~CStartDialog485() override;

    int ShowModalDialog() override { return ShowModalFromModule(m_hModule); }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

    int FillPortLists();
    int UpdatePortState();
    int ChangePort();
    int ReadPortChoice();
    int ShowPortInfo();

    const char* GetPortName() const { return m_sPort.GetString(); }
    int GetAddress() const { return m_nAddress; }
    int GetBaudRate() const { return m_nBaud; }
    int GetParity() const { return m_nParity; }

private:
    void OpenProbe(const char* pName, int bOverlapped);
    int Box(unsigned int nMessage, unsigned int nIcon);

    CComm m_Port;
    RECT m_rcWindow;
    CMyColoredText m_Warning;
    void* m_hModule;
    CDynString m_sPort;
    int m_nAddress;
    int m_nBaud;
    int m_nParity;
    CTesterFrame* m_pTester;
    const char* m_pCaption;
};

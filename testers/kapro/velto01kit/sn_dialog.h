// The VELTO-01's serial-number dialog: the operator enters the serial
// number (prefix and number), the product database tells whether it is
// known, the operator chooses the board's type and enters its card number,
// the record is stored and the serial number written into the unit.  It
// runs on the user-interface thread: the database answers requests sent to
// the dialog's owner window, the unit through the test object's Query.
//
// Enter acts on the control that has the focus, then moves the focus on.
#pragma once

#include <windows.h>

#include "testers/frame/dbrequest.h"
#include "testers/kapro/monitor/monitor_frame.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CKaproRig;
class CCommPortThread;

// The type of the serial record holds at most 15 characters and its NUL,
// the card number at most 13.
const int VELTO_TYPE_MAX = 15;
const int VELTO_CARD_MAX = 13;

// The card number's form: exactly one letter among its first 30
// characters, followed by a number of 1 to 9999.
int VeltoCardNumberValid(const char* pCard);
// The write of eight serial characters into the unit:
// "W700000<" and their codes in hex, a line feed.
void VeltoSerialCommand(const char* pSerial, char* pCommand, int nSize);

class CSNDialog : public CMyDialog, private CMonitorLink
{
public:
    CSNDialog(void* hParent, void* hModule);
    ~CSNDialog() override;

    void SetParam(CCommPortThread* pPortThread, CKaproRig* pTester, int bShowBack);
    // The type chosen by the last OK.
    const char* ChosenType() const { return m_sType.GetString() ? m_sType.GetString() : ""; }

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    int SendDb(unsigned int nId, unsigned int nCode, void* pRecord);
    void FillTypes();
    void OnEnter();
    // The focus to the next control of the tab order.
    void Next();
    int CardChecked();
    void Store();
    // 1 when the serial (8 characters) is in the unit.
    int WriteSerial(const char* pSerial);
    void Box(const char* pText, unsigned int nFlags);
    LRESULT Item(unsigned int nId, unsigned int nMessage, WPARAM wParam, LPARAM lParam);

    int Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead) override;
    unsigned long TickCount() override;
    void Pause(unsigned long nMs) override;

    CCommPortThread* m_pPortThread;
    CKaproRig* m_pTester;
    void* m_hModule;
    CDynString m_sCommand;
    CDynString m_sType;
    int m_bKnown;
    CMonitorScanner m_Scanner;
};

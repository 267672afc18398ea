// The EEPROM dialogs of Kapro03Kit: the check (2036) with its worker, its
// help (2038), and the data view (2035).  Their texts are fixed Czech texts
// set by the code.  They reach the unit only through the test object's
// Mulbrek operations, on the thread of the operation that shows them (the
// download's); the check passes the product-database requests of the
// dialogs it owns on to its own owner.
#pragma once

#include <windows.h>

#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CKapro03Kit;

class CEEPROMCheckDialog : public CMyDialog
{
public:
    enum
    {
        STATE_RUNNING = 0,
        STATE_TEST_FAILED = 1,
        STATE_READ_FAILED = 2,
        STATE_INVALID = 3,
        STATE_VALID = 255,
    };
    CEEPROMCheckDialog(void* hParent, void* hInstance);
    // Waits for a worker still leaving (bounded) and closes its handle.
    ~CEEPROMCheckDialog() override;
    void SetTester(CKapro03Kit* pTester) { m_pTester = pTester; }
    int ShowModalDialog() override { return ShowModalFromModule(m_hInstance); }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override { return 1; }  // no close box: the buttons decide

    int State() const { return m_nState; }

private:
    static DWORD WINAPI Worker(void* pThis);
    void StartCheck();
    void Check();
    void Icon(unsigned int nControl, unsigned int nIcon);
    void Ends(int nState, const char* pStatus, const char* pOk, int bHelp);

    CKapro03Kit* m_pTester;
    void* m_hInstance;
    HANDLE m_hThread;
    volatile int m_nState;
};

class CEEPROMCheckHelpDialog : public CMyDialog
{
public:
    CEEPROMCheckHelpDialog(void* hParent, void* hInstance);
    int ShowModalDialog() override { return ShowModalFromModule(m_hInstance); }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void* m_hInstance;
};

class CEEPROMDataDialog : public CMyDialog
{
public:
    CEEPROMDataDialog(void* hParent, void* hInstance);
    void SetTester(CKapro03Kit* pTester) { m_pTester = pTester; }
    int ShowModalDialog() override { return ShowModalFromModule(m_hInstance); }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void Fill(const unsigned char* pImage);

    CKapro03Kit* m_pTester;
    void* m_hInstance;
    CDynString m_sText;
};

// The EEPROM dialogs of Kapro03Kit: the check (2036) with its worker, its
// help (2038), the data view (2035) and the write (2037).  Their texts are fixed Czech texts
// set by the code.  They reach the unit only through the test object's
// Mulbrek operations, on the thread of the operation that shows them (the
// download's); the check passes the product-database requests of the
// dialogs it owns on to its own owner.
#pragma once

#include <windows.h>

#include "testers/frame/dbrequest.h"
#include "window/controls/mycontrolwindow.h"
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
    void Repair();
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

// The write dialog (2037): the module type from the product database, its
// description parameters, the serial number and (extended description) a
// unique identifier reserved in the database; then the module record stored
// and the identifier committed, the description written through Mulbrek and
// its CRCs reported.  The requests go to the owner (the check dialog, which
// passes them on).
class CEEPROMWriteDialog : public CMyDialog
{
public:
    CEEPROMWriteDialog(void* hParent, void* hInstance, CKapro03Kit* pTester, int bFirstWrite);
    ~CEEPROMWriteDialog() override;
    int ShowModalDialog() override { return ShowModalFromModule(m_hInstance); }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;
    // A key of the number field that moves the type selection (-2 first,
    // -1 previous, 1 next, 2 last).
    void MoveType(int nHow);

private:
    enum
    {
        FLAG_TYPE = 0x01,
        FLAG_SERIAL = 0x02,
        FLAG_HW = 0x04,
        FLAG_SW = 0x08,
        FLAG_CHANGE = 0x10,
        FLAG_ID = 0x20,
        FLAG_WRITING = 0x40,
        LABEL_COUNT = 7,
    };
    int SendDb(unsigned int nId, unsigned int nCode, void* pRecord);
    void FillTypes();
    void TypeChosen();
    void VersionChanged();
    void IdChanged();
    void SerialChanged();
    void Reserve();
    void Release();
    void Update();
    void Write();
    int WriteDescription();
    void Field(unsigned int nId, char* pOut, int nMax);
    void CacheText(int nFrom, int nLength, char* pOut);
    void Colour(unsigned int nId);

    CKapro03Kit* m_pTester;
    void* m_hInstance;
    int m_bFirstWrite;
    int m_bRepairDate;
    unsigned char m_nFlags;
    int m_bExtended;
    int m_nInterface;
    int m_bFilling;  // a chosen type's fields are being filled
    _DB_PARAM_STRUCT m_Param;
    _DB_ID_STRUCT m_Id;
    _DB_RECORD_STRUCT m_Record;
    CDynString m_sText;
    CMyColoredText m_Labels[LABEL_COUNT];
    char m_szToday[16];
};

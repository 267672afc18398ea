// The EEPROM tools of the HELDA and ZABLE testers: the check (2004) with its
// help (2002), the data view (2003), the write (2001) and the type filter
// (2009).  They reach the unit only through the tester's page reads,
// TestCRC and WriteEEPROM, and the product database only through their
// owner window (WM_COMMAND 32763 to 32769, passed on by the check dialog).
#pragma once

#include "testers/frame/dbrequest.h"
#include "testers/helda/common/helda_dialog.h"
#include "testers/helda/common/type_filter_dialog.h"
#include "window/dynstring/dynstring.h"

class HELDA_FAMILY_API CEEPROMCheckDialog : public CHeldaDialog
{
public:
    enum
    {
        STATE_NONE = 0,
        STATE_BASIC_UNREAD = 1,
        STATE_EX_UNREAD = 2,
        STATE_CRC = 3,
        STATE_PASSED = 255
    };
    CEEPROMCheckDialog(void* hParent, void* hInstance, CKestrionRig* pTester, unsigned short wMode, int bReset);
    ~CEEPROMCheckDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override;

private:
    static DWORD WINAPI Worker(void* pThis);
    int Check();
    int ReadRows();
    void ShowCRCRows(unsigned short nFlags);
    void Passed();
    void Failed(int nState, unsigned int nStatus, unsigned int nOk, unsigned int nShow, unsigned int nLine);
    void Restart(int bAfterWrite);
    void SetIcon(unsigned int nControl, unsigned int nIcon);
    void FieldText(unsigned short nAddress, int nLength, char* pOut);

    HANDLE m_hThread;
    unsigned short m_wMode;
    int m_nState;
    int m_bReset;
    int m_bAfterWrite;
    volatile LONG m_bRunning;
    int m_bClosable;
    CDynString m_sWork;
};

class HELDA_FAMILY_API CEEPROMCheckHelpDialog : public CHeldaDialog
{
public:
    CEEPROMCheckHelpDialog(void* hParent, void* hInstance, CKestrionRig* pTester);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
};

class HELDA_FAMILY_API CEEPROMDataDialog : public CHeldaDialog
{
public:
    CEEPROMDataDialog(void* hParent, void* hInstance, CKestrionRig* pTester, int bReset);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void Fill();
    int m_bReset;
    CDynString m_sWork;
};

class HELDA_FAMILY_API CEEPROMWriteDialog : public CHeldaDialog
{
public:
    CEEPROMWriteDialog(void* hParent, void* hInstance, CKestrionRig* pTester, int bFirstWrite);
    ~CEEPROMWriteDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

    // Keys in the serial-number field move the type selection.
    void OnNumberKey(unsigned int nKey);

private:
    enum
    {
        FLAG_TYPE = 1,
        FLAG_SERIAL = 2,
        FLAG_HW = 4,
        FLAG_SW = 8,
        FLAG_CHANGE = 16,
        FLAG_WRITING = 64
    };
    void FillTypes();
    void TypeChosen();
    void FillFromUnit();
    void ShowExtended(int bEnable);
    void CheckVersionBox(unsigned int nBox, unsigned int nEdit, unsigned char nFlag);
    void CheckSerial();
    void UpdateStatus();
    void Write();
    int DoWrite();
    void FillWorkingCopy();
    int SendDb(unsigned int nId, unsigned int nCode, void* pRecord);
    void CopyText(unsigned short nAddress, int nLength, char* pOut, char cStop);
    void SetInterfaceText(unsigned char n, int bService);

    int* m_pFilter;
    _TYPE_FILTER_STRUCT* m_pFilterList;
    unsigned char m_nFlags;
    int m_nVersion;
    int m_bFirstWrite;
    CDynString m_sWork;
    int m_nWhichDate;
    CMyColoredText m_Labels[5];
    CMyColoredText m_Status;
    _DB_PARAM_STRUCT m_Param;
    _DB_RECORD_STRUCT m_Record;
    char m_szToday[16];
    WNDPROC m_pOldNumberProc;
};

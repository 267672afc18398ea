// CKaproRig: the tester class of the KAPRO communication CPU modules and the
// VELTO CPU board (tester ID 20555, "KP").
//
// Before every test it brings the unit through a reset and recognises it by
// its boot banner (GetProductName and the start dialog); it carries every
// monitor command of the family to the unit (Query, in the request frame of
// testers/kapro/monitor); it maps the 25 entries of the Tests menu to the
// virtual test methods appended after CTest's operations, runs the unit's
// base tests (RAM, watchdog, LED, address switch, RTC setting and reading)
// and the Dravlin project download, and leaves the other tests to the test
// classes of Kapro03Kit, Kapro02Kit and Velto01Kit, which derive from it.
//
// Threads: GetProductName, Test and the test methods run on the host's
// user-interface thread (the resumed KAPRO-03 full test on its download
// thread); the start thread and the test workers call Query and IsAutotest
// from their own threads while the modal dialog waits.  Query builds its
// frame in the object's buffer without a lock: only one dialog, so one
// thread, sends through an object at a time.  The port server serialises
// all callers; StopWorkers stops its worker when the host frees the library.
#pragma once

#include "comm/linkhost/commportthread.h"
#include "testers/frame/testerframe.h"
#include "testers/kapro/kaprorig/kaprorig_api.h"
#include "testers/kapro/monitor/monitor_frame.h"
#include "window/dynstring/dynstring.h"

class CKaproTestDialog;

#define KAPRO_TESTER_ID 20555  // "KP"
#define KAPRO_BASE_MODULE "Základní testy pro TA"
// The line of a start refused while a download goes on.
#define KAPRO_BUSY_TEXT "Během nahrávání nelze dělat nic dalšího"

// Result codes of the family's test dialogs.
enum
{
    KAPRO_NOT_SUPPORTED = 0,
    KAPRO_PASSED = 1,
    KAPRO_USER_BREAK = 2,
    KAPRO_BACK = 6,
    KAPRO_FAILED = 7,
};

// The entries of the Tests menu.
enum
{
    KAPRO_TEST_FULL = 0,
    KAPRO_TEST_DRAVLIN = 1,
    KAPRO_TEST_INFO = 2,
    KAPRO_TEST_RAM = 3,
    KAPRO_TEST_WATCHDOG = 4,
    KAPRO_TEST_TRANSFER_232 = 5,
    KAPRO_TEST_POWER_MBUS = 6,
    KAPRO_TEST_TRANSFER_MBUS = 7,
    KAPRO_TEST_BIPOLAR_IO = 8,
    KAPRO_TEST_ALTERNATE_IO = 9,
    KAPRO_TEST_LED = 10,
    KAPRO_TEST_ADDRESS = 11,
    KAPRO_TEST_RTC = 12,
    KAPRO_TEST_USB = 13,
    KAPRO_TEST_ETHERNET = 14,
    KAPRO_TEST_DA = 15,
    KAPRO_TEST_AD = 16,
    KAPRO_TEST_READ_RTC = 17,
    KAPRO_TEST_CHECK_EEPROM = 18,
    KAPRO_TEST_SHOW_EEPROM = 19,
    KAPRO_TEST_SAVE_EEPROM = 20,
    KAPRO_TEST_CLEAR_EEPROM = 21,
    KAPRO_TEST_BIOS = 22,
    KAPRO_TEST_SN = 23,
    KAPRO_TEST_DEFORM = 24,
    KAPRO_TEST_COUNT = 25,
};

// KaproRig's messages (built-in texts in kaprorig_texts.cpp); 20 to 22 are
// in kapro_dialog.h.
enum
{
    KAPRO_MSG_DESCRIPTION = 0,
    KAPRO_MSG_SAVE_PORT_ERROR = 1,
    KAPRO_MSG_PORT_ERROR = 6,
    KAPRO_MSG_PORT_TITLE = 7,
    KAPRO_MSG_FULL_TEST = 8,
    KAPRO_MSG_FULL_PASSED = 9,
    KAPRO_MSG_FULL_FAILED = 10,
    KAPRO_MSG_INFO_TITLE = 11,
    KAPRO_MSG_INFO_BOARD = 12,  // 12 to 18: board, cpu, xtal, rom, ram, bios and rev, sn
    KAPRO_MSG_INFO_BIOS = 17,
    KAPRO_MSG_INFO_TIMEOUT = 19,
    KAPRO_MSG_CURRENT_ADDRESS = 23,
    KAPRO_MSG_LEDS = 24,
    KAPRO_MSG_RAM_ERROR = 25,
    KAPRO_MSG_COMMUNICATION = 26,
    KAPRO_MSG_TIME_ERROR = 27,
    KAPRO_MSG_RTC_RESET_ERROR = 28,
    KAPRO_MSG_RTC_SET_ERROR = 29,
    KAPRO_MSG_WATCHDOG_ERROR = 30,
    KAPRO_MSG_PASSED = 100,
    KAPRO_MSG_TEST_ERROR = 101,
    KAPRO_MSG_USER_BREAK = 102,
    KAPRO_MSG_BACK = 103,
    KAPRO_MSG_FINISHED = 104,
    KAPRO_MSG_READ_END = 105,
    KAPRO_MSG_RAM_TITLE = 110,
    KAPRO_MSG_LED_TITLE = 111,
    KAPRO_MSG_ADDRESS_TITLE = 112,
    KAPRO_MSG_WATCHDOG_TITLE = 113,
    KAPRO_MSG_RTC_TITLE = 114,
    KAPRO_MSG_READ_RTC_TITLE = 115,
};

// A mode word of test 0 above this starts an automatic full test.
const unsigned short KAPRO_AUTOTEST_MODE = 0x0FFF;

// The line every KAPRO and VELTO monitor talks at.
const long KAPRO_BAUD = 38400;
const int KAPRO_BYTE_SIZE = 8;
const int KAPRO_PARITY = 0;

// The settings of the family's image files (section [20555] of tester.ini)
// and the default file of the Dravlin project, in the library's folder.
#define KAPRO_DRAVLIN_KEY "DRAVLIN_IMAGE"
#define KAPRO_DRAVLIN_FILE "gemrol3.s24"

class KAPRORIG_API CKaproRig : public CTesterFrame
{
public:
    explicit CKaproRig(void* hInstance);
    ~CKaproRig() override;

    // ---- overrides of CTest ----
    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    char* GetModuleName() override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;
    int ShowHelp(void* hWnd, unsigned int nCommand, unsigned long nData) override;

    // ---- the test methods, appended after CTest's operations in this
    // order; the int after the mode word is the show-Back flag ----
    virtual int AutoTest(void* hWnd, unsigned short wTestMode, void* pData);
    virtual int Transfer232Test(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int TransferMBusTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int PowerMBusTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int BipolarIOTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int AlternateIOTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int AddressTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int WatchdogTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int RTCTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int ReadRTCTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int EthernetTest(void* hWnd, unsigned short wTestMode, int bShowBack, int bRestart);
    virtual int USBTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int DATest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int ADTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int InfoTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int RAMTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int LEDTest(void* hWnd, unsigned short wTestMode, int bShowBack);
    virtual int CheckEEPROM(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData);
    virtual int ShowEEPROM(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData);
    virtual int SaveEEPROM(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData);
    virtual int ClearEEPROM(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData);
    virtual int LoadDravlin(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData);
    virtual int LoadBIOS(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData);
    virtual int SetSN(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData);
    virtual int DeformTest(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData);

    // ---- the monitor ----
    // Wraps nLength command bytes into the request frame and hands it to
    // the port server with the answer buffer, its size and the read flag;
    // with no command, only reads (read flag 1).  The port server's result:
    // answer bytes, 0 none, -1 refused (also a command longer than the
    // frame buffer takes), -2 more than nMax came.
    int Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead);
    // A text command in its frame, written without a read (the reply, if
    // any, is read raw by the caller or not at all).
    int Send(const char* pCommand);
    CCommPortThread* GetPortThread() const { return m_pPortThread; }

    int IsAutotest() const { return m_bAutotest; }
    // The module type of the unit under test, at most 16 characters, blanks
    // around it removed; emptied by every Test.  0 for NULL.
    int SetType(const char* pType);
    // 1 when the type is set and contains pText.
    int IsType(const char* pText);
    void SetHeader(const char* pText);
    void SetInfo(const char* pText);
    static const char* GetHeader() { return m_hHeader.GetString() ? m_hHeader.GetString() : ""; }
    static const char* GetInfo() { return m_hInfo.GetString() ? m_hInfo.GetString() : ""; }
    // The port of the last identification (empty before one).
    static const char* GetPortName() { return m_hPortName.GetString() ? m_hPortName.GetString() : ""; }

    int GetRestartKeyAtom() const { return m_dwRestartKey; }
    int GetBackKeyAtom() const { return m_dwBackKey; }
    int GetLoopKeyAtom() const { return m_dwLoopKey; }

    static CTesterFrameState& Frame();
    static void SaveKAPRODLLInstance(void* hModule);
    static void* GetKAPRODLLInstance();
    // The caption of the family's message boxes.
    static const char* Caption() { return KAPRO_BASE_MODULE; }

    // An image file of the family: the path under pKey in section [20555]
    // of tester.ini, else pDefault in the library's folder.  1 with the path
    // in sPath, 0 when it does not fit a path.
    int GetImagePath(const char* pKey, const char* pDefault, CDynString& sPath);
    // The same path, or an empty text when it does not fit one (the file
    // then cannot be opened, which the download reports).
    const char* ImagePath(const char* pKey, const char* pDefault, CDynString& sPath);
    // Registers the common-control classes (ICC_*) a test dialog uses.
    static void UseControls(unsigned long nClasses);
    // The value under pKey in section [20555] of tester.ini; nullptr when
    // there is none (or no settings were lent).
    const char* GetSetting(const char* pKey);

    // One test dialog between its title line and its result line: title
    // message nTitle; the dialog gets the port server, this object and the
    // show-Back flag; its result 1 writes nSuccess (success colour), 7 test
    // error, 2 user break, 6 back to the previous test; any other result
    // writes nothing more.  The dialog's result.
    int RunDialogTest(void* hWnd, CKaproTestDialog& dialog, unsigned int nTitle, unsigned int nSuccess, int bShowBack);
    // The result line of a test dialog's result r as RunDialogTest writes it
    // (nothing for a result that is none of the four); r.
    int ReportResult(void* hWnd, int r, unsigned int nSuccess);
    // The same with a dialog of type TDialog made from the templates of
    // hModule (KaproRig's own, or a test library's).
    template <class TDialog>
    int RunDialogTestOf(void* hWnd, void* hModule, unsigned int nTitle, unsigned int nSuccess, int bShowBack)
    {
        TDialog dialog(hWnd, hModule);
        return RunDialogTest(hWnd, dialog, nTitle, nSuccess, bShowBack);
    }

    // Stops the port server's worker before the library goes.
    static void StopWorkers();

    // The busy mark: a test library whose operation goes on on a thread of
    // its own after Test returned (the KAPRO-03 EEPROM writer's download)
    // sets its thread id here, and clears it (0) as the thread ends.  While
    // it is set, GetProductName on any other thread writes "Během nahrávání
    // nelze dělat nic dalšího" and answers "notest": nothing else may use
    // the port meanwhile.
    static void SetBusyThread(unsigned long nThreadId);
    static unsigned long BusyThread();
    // The busy line (title, RESULT_INFO) in a record of its own: the object's
    // record may be the download thread's, filled for a line that the window
    // has not yet taken.
    static void SendBusyLine(void* hWnd);

    static CCommPortThread m_hPortThread;

protected:
    // Writes the identification lines of the last identification.
    void WriteIdentification(void* hWnd);
    // Starts the port server on the port when it is not running, or runs on
    // another port; forces the line.  1 when the port is open.
    int BindPort(const char* pPort);

    int m_bAutotest;
    CCommPortThread* m_pPortThread;
    unsigned char m_aFrame[KAPRO_FRAME_BUFFER];
    CDynString m_sValue;  // identification values, message texts
    CDynString m_sType;

    static CDynString m_hHeader;
    static CDynString m_hInfo;
    static CDynString m_hPortName;
    static int m_nInstanceCount;
    static int m_dwRestartKey;
    static int m_dwBackKey;
    static int m_dwLoopKey;
};

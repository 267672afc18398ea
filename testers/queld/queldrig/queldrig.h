// CQueldRig: the tester class of the QUELD displays on the ASCII serial
// protocol (tester ID 21841, "QU").
//
// The display is brought into its service mode and identified by the serial
// ASCII tester base (testers/serialascii/asciirig.h, with QueldRig's row of
// its table); this class maps the Tests menu to its nine test operations,
// runs the three tests on the display's configuration text, and leaves the
// full test, setup, show, display and manual tests and the file manager to
// the display test libraries, whose classes derive from it and override the
// operations they serve.  Without an override, tests 0 to 4 end the service
// mode and report "not supported".
//
// The nine test operations are virtual and come directly after CTest's in
// this order: Autotest, DisplaySetup, ShowConfigure, TestDisplay,
// ManualText, LoadConfig, SaveConfig, ClearConfig, OfflineConfig (test i of
// Test is the i-th).  The test libraries are built against this order:
// never change it.
//
// QueldRig also carries the display controls (testers/queld/display) and the
// configuration model CDisplayEEPROM for its test libraries; it hands out no
// test object itself.
#pragma once

#include "testers/queld/queldrig/display_eeprom.h"
#include "testers/queld/queldrig/queldrig_api.h"
#include "testers/serialascii/asciirig.h"

#define QUELD_TESTER_ID MAKE_TESTER_ID('Q', 'U')  // 21841
#define QUELD_MODULE_NAME "Základní testy pro zobrazovače"

// Message identifiers of QueldRig's built-in texts (queldrig_texts.cpp); the
// test libraries of the family answer their own blocks and leave these to
// QueldRig.
enum
{
    QUELD_MSG_TESTER = 0,
    QUELD_MSG_UPLOAD_TITLE = 1,
    QUELD_MSG_OPEN_ERROR = 2,
    QUELD_MSG_UPLOAD_ERROR = 3,
    QUELD_MSG_DISALLOWED = 4,
    QUELD_MSG_USER_BREAK = 5,
    QUELD_MSG_TOO_LONG = 6,
    QUELD_MSG_VERIFY = 7,
    QUELD_MSG_UPLOADED = 8,
    QUELD_MSG_DOWNLOAD_TITLE = 9,
    QUELD_MSG_CREATE_ERROR = 10,
    QUELD_MSG_DOWNLOADED = 11,
    QUELD_MSG_DOWNLOAD_ERROR = 12,
    QUELD_MSG_CLEAR_TITLE = 13,
    QUELD_MSG_CLEAR_QUESTION = 14,
    QUELD_MSG_CLEARED = 15,
    QUELD_MSG_PORT_SAVE_ERROR = 16,
    QUELD_MSG_PORT_CHANGE_ERROR = 17,
    QUELD_MSG_PORT_INFO = 18,
    QUELD_MSG_LOOPBACK = 19,
    QUELD_MSG_BIND_TITLE = 300,
    QUELD_MSG_BIND_LINE = 301,
    QUELD_MSG_BIND_PORT = 302,
};

// Results of the test operations.
enum
{
    QUELD_NOT_SUPPORTED = 0,
    QUELD_DONE = 1,
    QUELD_SETUP_DONE = 2,  // a completed setup (the full test goes on)
    QUELD_FILE_ERROR = -1,
};

// The tests of the Tests menu.
enum
{
    QUELD_TEST_FULL = 0,
    QUELD_TEST_SETUP = 1,
    QUELD_TEST_SHOW = 2,
    QUELD_TEST_DISPLAY = 3,
    QUELD_TEST_MANUAL = 4,
    QUELD_TEST_UPLOAD = 5,
    QUELD_TEST_DOWNLOAD = 6,
    QUELD_TEST_CLEAR = 7,
    QUELD_TEST_OFFLINE = 8,
    QUELD_MENU_TESTS = 9,
};

// The test operations each display's own library gives, declared in its
// class; QueldRig's own answer "not supported", and the upload, download and
// clear are QueldRig's for every display.
#define QUELD_DISPLAY_OPERATIONS            \
    int Autotest(void* hWnd) override;      \
    int DisplaySetup(void* hWnd) override;  \
    int ShowConfigure(void* hWnd) override; \
    int TestDisplay(void* hWnd) override;   \
    int ManualText(void* hWnd) override;    \
    int OfflineConfig(void* hWnd) override;

class QUELDRIG_API CQueldRig : public CSerialAsciiRig
{
public:
    explicit CQueldRig(void* hInstance);
    ~CQueldRig() override;

    // The held identification and configuration are emptied before every
    // test, also before one that needs no display (test 8: NULL).
    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;

    // ---- the test operations, in their binary order ----
    virtual int Autotest(void* hWnd);
    virtual int DisplaySetup(void* hWnd);
    virtual int ShowConfigure(void* hWnd);
    virtual int TestDisplay(void* hWnd);
    virtual int ManualText(void* hWnd);
    virtual int LoadConfig(void* hWnd);
    virtual int SaveConfig(void* hWnd);
    virtual int ClearConfig(void* hWnd);
    virtual int OfflineConfig(void* hWnd);

    // The statics of the library, made on first use.
    static CTesterFrameState& Frame();
    static CAsciiRigState& Ascii();
    // The library's module: also the display controls' (popup menu 2005,
    // cursor 2004).
    static void SaveDisplayDLLInstance(void* hInstance);
    static void* GetDisplayDLLInstance();
    // Called when the library is detached; does nothing (the port server is
    // stopped by StopWorkers when the host frees the library).
    static void Disconnect();
    static void StopWorkers();
};

// The upload's check of a configuration text: the model's walk from address
// 0 without checksums (1 every record accepted).
int QueldCheckConfiguration(const char* pText);

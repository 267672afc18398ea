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
    // 1 to 15 the tests on the stored script, 16 to 19 the port dialog and
    // the loop-back, 300 to 302 the binding
    ASCII_RIG_MESSAGES(QUELD, 1, 16, 300),
};

// Results of the test operations.
enum
{
    ASCII_RIG_RESULTS(QUELD),
};

// The tests of the Tests menu (QUELD_TEST_DISPLAY the display test).
enum
{
    ASCII_RIG_TESTS(QUELD, DISPLAY),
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

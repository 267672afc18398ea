// CPanelRig: the tester class of the terminals (PRYME family, tester ID
// PANEL_TESTER_ID).
//
// The terminal runs a test firmware that obeys escape sequences on its
// serial line (testers/panel/terminal/terminal_seq.h).  The class identifies
// nothing: before a test it makes sure that the one Linkhost port server of
// the library runs on the configured port at 19200 baud, 8 bits, no parity,
// and lets the operator choose the module type.  It maps the 13 entries of
// the Tests menu to its test operations, wraps each test dialog with its
// result lines, and starts the external firmware loader.
//
// PanelRig hands out no test object itself; the test library of the
// PRYME-11 derives from this class and is what the host sees.
//
// Threads: GetProductName, Test and the wrappers run on the host's
// user-interface thread; the test workers call Query from their own threads
// while the modal dialog waits.  The port server serialises the callers.
// The worker of the port server is stopped by StopWorkers, which the library
// entry calls when the host frees the library.
#pragma once

#include "testers/frame/testerframe.h"
#include "testers/frame/testresults.h"
#include "testers/panel/rig/panelrig_api.h"
#include "window/dynstring/dynstring.h"

class CCommPortThread;

// Result codes of the terminal tests: PANEL_NOT_SUPPORTED, PANEL_PASSED
// (passed or finished), PANEL_CLOSED (closed by the operator), PANEL_BACK
// (back to the previous test, inside a full test) and PANEL_FAILED.
enum
{
    TEST_RESULT_CODES(PANEL, CLOSED)
};

// Tests of the Tests menu.
enum
{
    PANEL_TEST_FULL = 0,
    PANEL_TEST_LOADING = 1,
    PANEL_TEST_DISPLAY = 2,
    PANEL_TEST_BACKLIGHT = 3,
    PANEL_TEST_LED = 4,
    PANEL_TEST_SPEAKER = 5,
    PANEL_TEST_KEYBOARD = 6,
    PANEL_TEST_BINARY = 7,
    PANEL_TEST_ANALOG = 8,
    PANEL_TEST_RTC_LOADING = 9,
    PANEL_TEST_PROGRAM_LOADING = 10,
    PANEL_TEST_MANUAL_TEXT = 11,
    PANEL_TEST_MANUAL_LED = 12,
    PANEL_TEST_COUNT = 13,
};

// The family's tester ID, "PR" (21072): the frame table's, the ID export's
// and the section of "tester.ini".
const unsigned short PANEL_TESTER_ID = MAKE_TESTER_ID('P', 'R');

// The line the terminal's test firmware runs at, and the loader's.
const long PANEL_BAUD = 19200;
const int PANEL_BYTE_SIZE = 8;
const int PANEL_PARITY = 0;

class PANELRIG_API CPanelRig : public CTesterFrame
{
public:
    explicit CPanelRig(void* hInstance);
    ~CPanelRig() override;

    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;

    // ---- the tests, appended after CTest's operations; test i of Test
    // calls the i-th of them ----
    virtual int Autotest(void* hWnd, unsigned short wTestMode, void* pData);
    virtual int Loading(void* hWnd, unsigned short wTestMode, void* pData);
    virtual int DisplayTest(void* hWnd, unsigned short wTestMode, int bBack);
    virtual int BrightnessTest(void* hWnd, unsigned short wTestMode, int bBack);
    virtual int LEDTest(void* hWnd, unsigned short wTestMode, int bBack);
    virtual int SpeakerTest(void* hWnd, unsigned short wTestMode, int bBack);
    virtual int KeyboardTest(void* hWnd, unsigned short wTestMode, int bBack);
    virtual int BinTest(void* hWnd, unsigned short wTestMode, int bBack);
    virtual int AnalogTest(void* hWnd, unsigned short wTestMode, int bBack);
    virtual int RTCLoading(void* hWnd, unsigned short wTestMode, int bBack);
    virtual int ProgramLoading(void* hWnd, unsigned short wTestMode);
    virtual int ManualText(void* hWnd, unsigned short wTestMode);
    virtual int ManualLED(void* hWnd, unsigned short wTestMode);

    // One request through the port server (see CCommPortThread::Query):
    // readAnswer 0 only writes; a positive readAnswer reads one answer.
    int Query(unsigned char* pOut, int nOutLen, unsigned char* pIn, int nInMax, int nReadAnswer);
    // The port name given to the last GetProductName; null without buffer.
    char* GetPortName();
    // The base module text of the family (captions of the tests' boxes).
    const char* GetFamilyCaption();

    // Called at detach by the frame; does nothing (the port server is
    // stopped by StopWorkers).
    static void Disconnect();
    // Stops the port server's worker before the library goes.
    static void StopWorkers();
    // The statics of the library (frame state), made on first use.
    static CTesterFrameState& Frame();

protected:
    // Runs one test dialog between its title and closing lines.
    int RunDialogTest(void* hWnd, int nTest, int bBack);
    // Starts the loader with the image of the setting pImageKey; writes the
    // line of message 15 or 16.  Returns 1 when it started.
    int StartLoader(void* hWnd, const char* pImageKey);
    // Reads one setting of the family from tester.ini; null when missing.
    const char* ReadSetting(const char* pKey);

    CDynString m_sScratch;         // port error line, loader command line, full-test title
    CCommPortThread* m_pCommPort;  // the library's port server

public:
    static CCommPortThread& CommPort();
    static CDynString m_hPortName;  // port of the last GetProductName (capacity 16)
};

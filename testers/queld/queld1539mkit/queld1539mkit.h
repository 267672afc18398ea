// CQueld1539MKit: the test class of the QUELD-15 to QUELD-39 displays with a
// ModBus interface (test library Queld1539MKit, on QueldModbusRig).
//
// A display takes its 16 digits and its brightness as 9 holding registers
// (display_image.h); every test writes images through the tester's
// ModBusQuery and reads back nothing but the echo.  The full test is the
// display test with its closing line; the display test walks through five
// patterns and a brightness ramp (test_dialog.h); the manual test edits the
// 16 digits and the brightness (manual_dialog.h); the configuration shows
// the fixed line.
//
// The library makes a new object for every GetTestInstance; none is freed.
#pragma once

#include "testers/frame/testframe.h"
#include "testers/queld/queldmodbusrig/queldmodbusrig.h"

extern const _TEST_FRAME_TABLE g_Queld1539MKitTable;

// Results of TestDisplay.
enum
{
    QUELD_DISPLAY_PASSED = 1,
    QUELD_DISPLAY_FAILED = 2,  // a step stayed unacknowledged
    QUELD_DISPLAY_BREAK = 3,   // the dialog was closed
};

class CQueld1539MKit : public CTestFrame<CQueldModbusRig, g_Queld1539MKitTable>
{
public:
    explicit CQueld1539MKit(void* hInstance) : CTestFrame(hInstance) {}

    int Autotest(void* hWnd) override;
    int ShowConfigure(void* hWnd) override;
    int TestDisplay(void* hWnd) override;
    int ManualText(void* hWnd) override;

private:
    void Line(void* hWnd, unsigned int nMessage, unsigned char nColour, int bTitle);
};

// CQueldModbusRig: the tester class of the QUELD displays on ModBus RTU
// (tester ID 19793, "QM").
//
// It owns the family's ModBus port server (19200 baud, 8 bits, no parity),
// starts it when the host asks for the product name, and lends its test
// library one operation, ModBusQuery, which sends a ready-made request and
// tells whether the display echoed it.  It names no product: the host asks
// the operator for the module.  Its four tests do nothing here; the test
// library (Queld1539MKit) derives from it and supplies them.  The library
// also carries the display controls CMyDisplay and CMySegment for it.
//
// Threads: GetProductName runs on the host's user-interface thread;
// ModBusQuery is called from there and from the test dialogs' workers.  The
// port server serialises the callers; each answer is copied into the
// object's buffer before the next caller is served.  The server's worker is
// stopped by StopWorkers when the host frees the library.
#pragma once

#include "testers/frame/testerframe.h"
#include "testers/queld/queldmodbusrig/queldmodbusrig_api.h"
#include "window/dynstring/dynstring.h"

class CModBusCommPortThread;

#define QUELD_MODBUS_TESTER_ID 19793  // "QM"

// Results of the tests.
enum
{
    QUELD_NOT_SUPPORTED = 0,
    QUELD_PASSED = 1,
};

class QUELDMODBUSRIG_API CQueldModbusRig : public CTesterFrame
{
public:
    explicit CQueldModbusRig(void* hInstance);
    ~CQueldModbusRig() override;

    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;

    // ---- the tests, appended after CTest's operations; 0 here ----
    virtual int Autotest(void* hWnd);
    virtual int ShowConfigure(void* hWnd);
    virtual int TestDisplay(void* hWnd);
    virtual int ManualText(void* hWnd);

    // Sends a complete request (with its CRC): 1 when the display echoed
    // it, -1 otherwise (no answer, refused, too long).
    int ModBusQuery(unsigned char* pFrame, int nLength);

    static void Disconnect();
    // Stops the port server's worker before the library goes.
    static void StopWorkers();
    static CTesterFrameState& Frame();
    // The library's module, which the display controls load their menu and
    // cursor from.
    static void SaveDisplayDLLInstance(void* hInstance);
    static void* GetDisplayDLLInstance();

    enum
    {
        ANSWER_SIZE = 256
    };

protected:
    CModBusCommPortThread* m_hComm;
    CDynString m_sWork;
    unsigned char m_aAnswer[ANSWER_SIZE];
};

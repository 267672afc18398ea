// The probe tester class: a tester library built on the real frame whose
// answers are known, so that the hosts' handling of each case can be shown.
//
// GetProductName answers by the test index (kProbeProducts below); the test
// classes of the probe kits derive from it and answer Test with result
// lines that name themselves.
#pragma once

#include "testers/frame/testerframe.h"

#if defined(BUILDING_PROBERIG)
#define PROBERIG_API __declspec(dllexport)
#else
#define PROBERIG_API __declspec(dllimport)
#endif

// Test indices and the product name GetProductName answers for them.
enum
{
    PROBE_TWO_ACCEPT = 0,     // "PROBE-AB": both kits accept, the first runs
    PROBE_NOTEST = 1,         // "notest"
    PROBE_NOTEST_MIXED = 2,   // "NoTest"
    PROBE_EMPTY = 3,          // "": identification failed
    PROBE_NULL = 4,           // NULL: the operator chooses the module type
    PROBE_NONE_ACCEPTS = 5,   // "PROBE-NONE"
    PROBE_ONLY_B = 6,         // "PROBE-B"
    PROBE_NOT_SUPPORTED = 7,  // "PROBE-A", whose Test answers 0
    PROBE_COLOURS = 8,        // "PROBE-A": one line of each colour and the short forms
    PROBE_WORKER = 9,         // "PROBE-A": lines sent from a worker thread
    PROBE_BACKGROUND = 10,    // "PROBE-A": starts the library's background worker
    PROBE_TEST_COUNT = 11,
};

// What the background worker of test 10 reports into memory of the caller
// (the data pointer of Test): its heartbeat, and that it has left.
struct ProbeWorkerReport
{
    volatile LONG nBeats;
    volatile LONG bLeft;
};

class PROBERIG_API CProbeRig : public CTesterFrame
{
public:
    explicit CProbeRig(void* hInstance);
    ~CProbeRig() override;

    static CTesterFrameState& Frame();

    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;

    // The one appended test operation: every index goes to it.
    virtual int ProbeTest(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData);

    // Sends the lines of the colour probe and of the worker probe.
    int SendColours(void* hWnd);
    int SendFromWorker(void* hWnd);
};

// Test-only libraries of the VORK family on VorkRig (never installed):
//
// VorkProbeKit (VORK_KIT 0), module "VORK-PROBE": a test library as the
// family's are built, for the test host and Quillan.  It overrides
//   ModuleSetup: a line with the held script, "*", a completed setup (2);
//   TestModule:  a line with the held identification;
//   ManualTest:  the binary exchange of "$00B" CR (3 frame bytes, and a
//                refused 33), "*", the line changed to speed code 6, and
//                the record "#010" CR answered at that speed;
//   OfflineConfig: lines with the held identification and script (the
//                test needs no module: what the last identification left);
// and leaves everything else to CVorkRig.  Its lines are RESULT_DATA.
//
// VorkSlotKit (VORK_KIT 1), module "VORK-SLOT": all ten test operations
// answer 100 + their index, so that a call of Test(i) through CVorkRig's
// dispatcher shows which slot it reached.
#include <cstdio>
#include <string>

#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "testers/vork/vorkrig/vorkrig.h"

#ifndef VORK_KIT
#define VORK_KIT 0
#endif

namespace {
const _TESTER_TEXT_TABLE kNoTexts = {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
}  // namespace

#if VORK_KIT == 0

extern const _TEST_FRAME_TABLE g_VorkProbeKitTable = {
    "VORK-PROBE", TEST_CHECK_NAME, nullptr, 0, "zkušební knihovna modulů VORK", 0, 0, 0, 0, kNoTexts,
};

class CVorkProbeKit : public CTestFrame<CVorkRig, g_VorkProbeKitTable>
{
public:
    explicit CVorkProbeKit(void* h) : CTestFrame(h) {}

    int ModuleSetup(void* hWnd) override
    {
        Data(hWnd, "script", GetEEPROM());
        LeaveServiceMode();
        return VORK_SETUP_DONE;
    }

    int TestModule(void* hWnd) override
    {
        Data(hWnd, "identification", GetTypeVersion());
        return VORK_DONE;
    }

    int ManualTest(void* hWnd) override
    {
        unsigned char query[] = "$00B\r";
        int n = 5;
        const unsigned char* frame = SendCommand(query, &n, 3);
        std::string hex;
        char b[4];
        for (int i = 0; frame && i < n; ++i)
        {
            snprintf(b, sizeof b, "%02X", frame[i]);
            hex += b;
        }
        Data(hWnd, "frame", frame ? hex.c_str() : "none");
        n = 5;
        Data(hWnd, "frame 33", SendCommand(query, &n, 33) ? "taken" : "refused");
        LeaveServiceMode();
        Data(hWnd, "line", SetPortA(6, 0) ? "9600" : "failed");
        const char* a = SendCommand("#010\r", 1, "\r");
        Data(hWnd, "reading", a ? a : "none");
        return VORK_DONE;
    }

    int OfflineConfig(void* hWnd) override
    {
        Data(hWnd, "held identification", GetTypeVersion());
        Data(hWnd, "held script", GetEEPROM());
        return VORK_DONE;
    }

private:
    void Data(void* hWnd, const char* pTitle, const char* pText)
    {
        SendTestResult(hWnd, pTitle, pText ? pText : "(null)", 1, RESULT_DATA, 0);
    }
};

static CVorkProbeKit g_Kit(nullptr);

#else

extern const _TEST_FRAME_TABLE g_VorkSlotKitTable = {
    "VORK-SLOT", TEST_CHECK_NAME, nullptr, 0, nullptr, 0, 0, 0, 0, kNoTexts,
};

class CVorkSlotKit : public CTestFrame<CVorkRig, g_VorkSlotKitTable>
{
public:
    explicit CVorkSlotKit(void* h) : CTestFrame(h) {}
    int Autotest(void*) override { return 100; }
    int ModuleSetup(void*) override { return 101; }
    int ShowConfigure(void*) override { return 102; }
    int TestModule(void*) override { return 103; }
    int ManualTest(void*) override { return 104; }
    int LoadConfig(void*) override { return 105; }
    int SaveConfig(void*) override { return 106; }
    int ClearConfig(void*) override { return 107; }
    int OfflineConfig(void*) override { return 108; }
    int LinkMeasurement(void*) override { return 109; }
};

static CVorkSlotKit g_Kit(nullptr);

#endif

extern const _TEST_LIBRARY g_TestLibrary = {VORK_TESTER_ID, &g_Kit, nullptr};

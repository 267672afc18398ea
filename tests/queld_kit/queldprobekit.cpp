// Test-only libraries of the QUELD ASCII family on QueldRig (never
// installed):
//
// QueldProbeKit (QUELD_KIT 0), module "QUELD-PROBE": a test library that
// overrides only OfflineConfig (lines with the held identification and
// configuration: what the identification of a test without display left)
// and leaves everything else to CQueldRig.  Its lines are RESULT_DATA.
//
// QueldSlotKit (QUELD_KIT 1), module "QUELD-SLOT": all nine test operations
// answer 100 + their index, so that a call of Test(i) through CQueldRig's
// dispatcher shows which slot it reached.
#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "testers/queld/queldrig/queldrig.h"

#ifndef QUELD_KIT
#define QUELD_KIT 0
#endif

namespace {
const _TESTER_TEXT_TABLE kNoTexts = {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
}  // namespace

#if QUELD_KIT == 0

extern const _TEST_FRAME_TABLE g_QueldProbeKitTable = {
    "QUELD-PROBE", TEST_CHECK_NAME, nullptr, 0, "zkušební knihovna zobrazovačů", 0, 0, 0, 0, kNoTexts,
};

class CQueldProbeKit : public CTestFrame<CQueldRig, g_QueldProbeKitTable>
{
public:
    explicit CQueldProbeKit(void* h) : CTestFrame(h) {}

    int OfflineConfig(void* hWnd) override
    {
        Data(hWnd, "held identification", GetTypeVersion());
        Data(hWnd, "held configuration", GetEEPROM());
        return QUELD_DONE;
    }

private:
    void Data(void* hWnd, const char* pTitle, const char* pText)
    {
        SendTestResult(hWnd, pTitle, pText ? pText : "(null)", 1, RESULT_DATA, 0);
    }
};

static CQueldProbeKit g_Kit(nullptr);

#else

extern const _TEST_FRAME_TABLE g_QueldSlotKitTable = {
    "QUELD-SLOT", TEST_CHECK_NAME, nullptr, 0, nullptr, 0, 0, 0, 0, kNoTexts,
};

class CQueldSlotKit : public CTestFrame<CQueldRig, g_QueldSlotKitTable>
{
public:
    explicit CQueldSlotKit(void* h) : CTestFrame(h) {}
    int Autotest(void*) override { return 100; }
    int DisplaySetup(void*) override { return 101; }
    int ShowConfigure(void*) override { return 102; }
    int TestDisplay(void*) override { return 103; }
    int ManualText(void*) override { return 104; }
    int LoadConfig(void*) override { return 105; }
    int SaveConfig(void*) override { return 106; }
    int ClearConfig(void*) override { return 107; }
    int OfflineConfig(void*) override { return 108; }
};

static CQueldSlotKit g_Kit(nullptr);

#endif

extern const _TEST_LIBRARY g_TestLibrary = {QUELD_TESTER_ID, &g_Kit, nullptr};

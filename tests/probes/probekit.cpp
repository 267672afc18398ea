// The probe test libraries.  One source, built once per kit (PROBE_KIT);
// each kit's object derives from the probe tester class.
#include <new>

#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "tests/probes/proberig.h"

#ifndef PROBE_KIT
#define PROBE_KIT 0
#endif

namespace {

const _TESTER_TEXT kMessages[] = {{100, "kit message"}, {101, "kit text %s stays"}};
const _TESTER_TEXT kDialogs[] = {{2101, "Kit dialog"}};
const _TESTER_CONTROL_TEXT kControls[] = {{2101, 1, "Kit OK"}};
const _TESTER_TEXT_TABLE kTexts = {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs),
                                   kControls, FrameCount(kControls), nullptr,  0};

#if PROBE_KIT == 0
const char* const kNames[] = {"PROBE-A", "PROBE-AB"};
#define KIT_NAME "PROBE-A"
#define KIT_ID MAKE_TESTER_ID('P', 'B')
#elif PROBE_KIT == 1
const char* const kNames[] = {"PROBE-B", "PROBE-AB"};
#define KIT_NAME "PROBE-B"
#define KIT_ID MAKE_TESTER_ID('P', 'B')
#elif PROBE_KIT == 2
const char* const kNames[] = {"PROBE-NULL"};
#define KIT_NAME "PROBE-NULL"
#define KIT_ID MAKE_TESTER_ID('P', 'N')
#else
const char* const kNames[] = {"PROBE-NOID"};
#define KIT_NAME "PROBE-NOID"
#define KIT_ID MAKE_TESTER_ID('P', 'B')  // not exported: the library has no ID export
#endif

}  // namespace

extern const _TEST_FRAME_TABLE g_ProbeKitTable = {
    KIT_NAME, TEST_CHECK_TABLE, kNames, FrameCount(kNames), "knihovna sondy " KIT_NAME, 100, 199, 2101, 2199, kTexts,
};

class CProbeKit : public CTestFrame<CProbeRig, g_ProbeKitTable>
{
public:
    explicit CProbeKit(void* hInstance) : CTestFrame(hInstance) {}
};

#if PROBE_KIT == 1
// A new object at every call, as some test libraries do.
static CTest* NewKit(void* hModule) { return new (std::nothrow) CProbeKit(hModule); }
extern const _TEST_LIBRARY g_TestLibrary = {KIT_ID, nullptr, NewKit};
#elif PROBE_KIT == 2
// A library whose GetTestInstance answers NULL.
extern const _TEST_LIBRARY g_TestLibrary = {KIT_ID, nullptr, nullptr};
#else
static CProbeKit g_Kit(nullptr);
extern const _TEST_LIBRARY g_TestLibrary = {KIT_ID, &g_Kit, nullptr};
#endif

// KaproProbeKit: a test-only test library of the KAPRO family.  Its object
// is a CKaproRig with a module name of its own that also accepts "unknown",
// so that the tester's own tests (the base tests, the Dravlin download)
// run through a host before the family's test libraries exist.  Built into
// the probe folder, never installed.
#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "testers/kapro/kaprorig/kaprorig.h"

extern const _TEST_FRAME_TABLE g_KaproProbeTable = {
    "KAPRO-PROBE",
    TEST_CHECK_NAME_OR_UNKNOWN,
    nullptr,
    0,
    "testovací knihovna KAPRO (jen pro testy)",
    0,
    0,
    0,
    0,
    {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0},
};

class CKaproProbeKit : public CTestFrame<CKaproRig, g_KaproProbeTable>
{
public:
    explicit CKaproProbeKit(void* hInstance) : CTestFrame(hInstance) {}
};

static CKaproProbeKit g_Kit(nullptr);
extern const _TEST_LIBRARY g_TestLibrary = {KAPRO_TESTER_ID, &g_Kit, nullptr};

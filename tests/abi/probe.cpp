// A library whose test object answers every operation with its own slot
// number, built from the real CTest header.
#include <windows.h>

#include "app/kitbase/ctest.h"
#include "tests/abi/probe.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

class CProbe : public CTest
{
public:
    CProbe() : CTest(nullptr) {}
#define PROBE_OVERRIDE(n, name, ret, params, args) \
    ret name params override { return SlotValue<ret>(n); }
    CTEST_OPERATIONS(PROBE_OVERRIDE)
#undef PROBE_OVERRIDE
};

static CProbe g_probe;

extern "C" __declspec(dllexport) CTest* GetProbe() { return &g_probe; }

// HeldaRig485's static tester object, after the port server it uses (the
// statics of heldarig485.cpp are built first: both are listed in that
// order), so the tester goes first at unloading.
#include "testers/frame/frameexports.h"
#include "testers/helda/rig485/rig485_tester.h"

namespace {

CHeldaRig485 g_Tester(nullptr);

// The worker must have left before the port server's code goes.
void StopWorkers() { CHeldaRig485::m_hPortThread.Stop(); }

}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopWorkers};
extern const _TEST_LIBRARY g_TestLibrary = {13640, &g_Tester, nullptr};

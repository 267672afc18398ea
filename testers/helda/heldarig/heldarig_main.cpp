// HeldaRig's static tester object, after the port server it uses (the
// statics of helda_rig.cpp are built first, this file's after them: both
// are listed in that order), so the tester goes first at unloading.
#include "testers/frame/frameexports.h"
#include "testers/helda/heldarig/helda_rig.h"

namespace {

CHeldaRig g_Tester(nullptr);

// The worker must have left before the port server's code goes.
void StopWorkers() { CHeldaRig::m_hPortThread.Stop(); }

}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopWorkers};

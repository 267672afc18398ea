// OstraRig's statics: the one port server of the family and the static
// tester object, in this order, so that the tester object goes first when
// the library is unloaded and the port server after it.
#include "testers/frame/frameexports.h"
#include "testers/ostra/rig/ostra_rig.h"

CMyProtocolPortThread COstraRig::m_hPortThread;

namespace {

COstraRig g_Tester(nullptr);

// Called by the library entry when the host frees the library: the worker
// must have left before the port server's code goes.
void StopWorkers() { COstraRig::m_hPortThread.Stop(); }

}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopWorkers};

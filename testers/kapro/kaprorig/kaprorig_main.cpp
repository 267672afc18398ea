// KaproRig's statics, in this order: the one port server of the family, the
// texts of the last identification, and the library's own tester object, so
// that the tester object goes first when the library is unloaded and the
// port server last.
#include "testers/frame/frameexports.h"
#include "testers/kapro/kaprorig/kaprorig.h"

CCommPortThread CKaproRig::m_hPortThread;
CDynString CKaproRig::m_hHeader;
CDynString CKaproRig::m_hInfo;
CDynString CKaproRig::m_hPortName(16);
int CKaproRig::m_nInstanceCount = 0;
int CKaproRig::m_dwRestartKey = 0;
int CKaproRig::m_dwBackKey = 0;
int CKaproRig::m_dwLoopKey = 0;

namespace {

CKaproRig g_Tester(nullptr);

// Called by the library entry when the host frees the library: the worker
// must have left before the port server's code goes.
void StopWorkers() { CKaproRig::StopWorkers(); }

}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopWorkers};

// The tester object of a direct tester library (HeldaRig, ZableRig), built
// into each with KESTRION_RIG_TESTER naming the library's class and
// KESTRION_RIG_HEADER its header: the class's statics, its frame state,
// constructor and destructor over the library's rows (g_KestrionLibrary, in
// its own source), the object and the library's exports.  The port server
// is built before the tester object (both here, in that order), so the
// tester goes first at unloading.
#ifndef KESTRION_RIG_TESTER
#error KESTRION_RIG_TESTER and KESTRION_RIG_HEADER name the tester class of the library and its header
#endif

#include "testers/frame/frameexports.h"
#include KESTRION_RIG_HEADER
#include "window/base/linkedlist.h"

CKestrionCommPortThread KESTRION_RIG_TESTER::m_hPortThread;
int KESTRION_RIG_TESTER::m_bFilter = 0;
_TYPE_FILTER_STRUCT KESTRION_RIG_TESTER::m_sFilter = {CDynString(), nullptr};

CTesterFrameState& KESTRION_RIG_TESTER::Frame()
{
    static CTesterFrameState s(&g_KestrionLibrary.frame);
    return s;
}

KESTRION_RIG_TESTER::KESTRION_RIG_TESTER(void* hInstance)
    : CKestrionRig(hInstance, Frame(), g_KestrionLibrary.rig, &m_hPortThread)
{}

// The type filter's appended records belong to the library's object.
KESTRION_RIG_TESTER::~KESTRION_RIG_TESTER() { DeleteLinkedRecords(m_sFilter.pNext); }

namespace {

KESTRION_RIG_TESTER g_Tester(nullptr);

// The worker must have left before the port server's code goes.
void StopWorkers() { KESTRION_RIG_TESTER::m_hPortThread.Stop(); }

}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopWorkers};

// The tester object of an RS-485 tester library (HeldaRig485, ZableRig485),
// built into each with RIG485_TESTER naming the library's class: the class's
// statics, its frame state and constructor over the library's rows
// (g_Rig485Frame and g_Rig485Table, in its own source), the object and the
// library's exports.  The port server is built before the tester object
// (both here, in that order), so the tester goes first at unloading.
#include "testers/frame/frameexports.h"
#include "testers/helda/rig485/rig485_tester.h"

#ifndef RIG485_TESTER
#error RIG485_TESTER names the tester class of the library
#endif

CKestrionCommPortThread RIG485_TESTER::m_hPortThread;
unsigned char RIG485_TESTER::m_nAddress = 1;

CTesterFrameState& RIG485_TESTER::Frame()
{
    static CTesterFrameState s(&g_Rig485Frame);
    return s;
}

RIG485_TESTER::RIG485_TESTER(void* hInstance) : CKestrionRig485(hInstance, Frame(), g_Rig485Table, &m_hPortThread) {}

namespace {

RIG485_TESTER g_Tester(nullptr);

// The worker must have left before the port server's code goes.
void StopWorkers() { RIG485_TESTER::m_hPortThread.Stop(); }

}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopWorkers};
extern const _TEST_LIBRARY g_TestLibrary = {g_Rig485Frame.nTesterID, &g_Tester, nullptr};

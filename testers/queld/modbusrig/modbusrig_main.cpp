// ModbusRig's static object: its tester object and its test object at once.
// It runs no worker.
#include "testers/frame/frameexports.h"
#include "testers/queld/modbusrig/modbusrig.h"

namespace {

CModbusRig g_Tester(nullptr);

}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, nullptr};
extern const _TEST_LIBRARY g_TestLibrary = {MODBUSRIG_TESTER_ID, &g_Tester, nullptr};

// Queld1539MKit's binding to the test-library frame: a new test object for
// every GetTestInstance, made with the library's module.
#include <new>

#include "testers/frame/frameexports.h"
#include "testers/queld/queld1539mkit/queld1539mkit.h"

namespace {

CTest* NewObject(void* hModule) { return new (std::nothrow) CQueld1539MKit(hModule); }

}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {QUELD_MODBUS_TESTER_ID, nullptr, NewObject};

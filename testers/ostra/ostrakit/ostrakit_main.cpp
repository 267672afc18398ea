// OstraKit's static test object and its binding to the frame's exports.
#include "testers/frame/frameexports.h"
#include "testers/ostra/ostrakit/ostra_kit.h"

namespace {

COstraKit g_Test(nullptr);

}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {OSTRA_TESTER_ID, &g_Test, nullptr};

// GetTestInstanceID and GetTestInstance of a test library (and of the tester
// libraries that also name their tester ID or hand out a test object).
#include "testers/frame/frameexports.h"

extern "C" short GetTestInstanceID(int) { return static_cast<short>(g_TestLibrary.nTesterID); }

extern "C" CTest* GetTestInstance(int)
{
    if (g_TestLibrary.pNewObject) return g_TestLibrary.pNewObject(GetTestLibraryInstance());
    return g_TestLibrary.pObject;
}

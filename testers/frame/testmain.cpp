// The library entry of a test library: the module handle is stored and given
// to the static test object.  A tester library has its own entry
// (testermain.cpp), which also serves the test object it may hand out.
#include <windows.h>

#include "testers/frame/frameexports.h"

static void* g_hTestInstance = nullptr;

void* GetTestLibraryInstance() { return g_hTestInstance; }

extern "C" BOOL WINAPI DllMain(HINSTANCE hModule, DWORD nReason, LPVOID)
{
    if (nReason == DLL_PROCESS_ATTACH)
    {
        g_hTestInstance = hModule;
        if (g_TestLibrary.pObject) g_TestLibrary.pObject->SetInstance(hModule);
    }
    return TRUE;
}

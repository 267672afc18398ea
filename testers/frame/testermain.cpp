// The library entry of a tester library (also of one that is a test library
// at once: its test object is the static tester object).
//
// Attach: module handle, folder and toolbar record into the frame state.
// Detach by FreeLibrary: the library's port-server workers are stopped
// before its code goes (the host gives no other notice than the unloading).
// At process exit the system has already ended every other thread, so
// nothing is waited for.
#include <windows.h>

#include "testers/frame/frameexports.h"
#include "testers/frame/testerframe.h"

void* GetTestLibraryInstance()
{
    return g_TesterLibrary.pTester ? g_TesterLibrary.pTester->GetFrameDLLInstance() : nullptr;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hModule, DWORD nReason, LPVOID pReserved)
{
    switch (nReason)
    {
        case DLL_PROCESS_ATTACH:
            if (g_TesterLibrary.pTester) g_TesterLibrary.pTester->AttachLibrary(hModule);
            break;
        case DLL_PROCESS_DETACH:
            if (!pReserved && g_TesterLibrary.pStopWorkers) g_TesterLibrary.pStopWorkers();
            break;
    }
    return TRUE;
}

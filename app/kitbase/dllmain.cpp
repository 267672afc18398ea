// Entry routine of Kitbase.dll: remembers the library's own module handle.
#include <windows.h>

#include "app/kitbase/ctest.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) CTest::SaveBasicDLLInstance(hInstance);
    return TRUE;
}

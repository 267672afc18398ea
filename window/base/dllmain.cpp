// Entry routine of Paneworks.dll: remembers the library's own instance
// handle, from which it loads its resources.
#include <windows.h>

#include "window/base/mydata.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) CMyData::SetInstanceDLL(hInstance);
    return TRUE;
}

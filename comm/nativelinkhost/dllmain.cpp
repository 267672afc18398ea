// Entry routine of the port-server library: nothing to set up.  A worker is
// never stopped from here (that would wait under the loader lock): the
// library that holds the server calls its Stop before it is freed.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// A library that holds a port server in a static object, as a tester
// library does: the test loads it, starts the server and frees it.
#include <windows.h>

#include <cstring>

#include "comm/nativelinkhost/myprotocolportthread.h"

namespace {
CMyProtocolPortThread g_server;
char g_port[16];
}  // namespace

extern "C" __declspec(dllexport) int HolderStart(const char* port)
{
    std::strncpy(g_port, port, sizeof g_port - 1);
    g_server.SetParam(g_port, (void*)1, 0, 0);
    return g_server.StartThread(0) == 1 && g_server.GetReady() == 1 ? 1 : 0;
}

extern "C" __declspec(dllexport) HANDLE HolderWorker() { return g_server.GetSafeHandle(); }

extern "C" __declspec(dllexport) int HolderStop() { return g_server.Stop(); }

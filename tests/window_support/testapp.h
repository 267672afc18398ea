// Shared pieces of the window tests: an application object for the test
// program and a message pump that waits for a condition with a deadline.
#pragma once

#include <windows.h>

#include "window/app/myapplication.h"

class CTestApplication : public CMyApplication
{
public:
    CTestApplication() : CMyApplication(::GetModuleHandleA(nullptr)) {}
    int CreateMainWindow() override { return 1; }
    CMyWindow* InitWindow() override { return nullptr; }
};

// Runs the thread's messages until cond() holds or ms milliseconds passed.
template <class F>
bool PumpUntil(F cond, DWORD ms = 10000)
{
    DWORD start = ::GetTickCount();
    for (;;)
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (cond()) return true;
        if (::GetTickCount() - start >= ms) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// Runs the messages for a while (to let queued painting and posted input
// happen) without waiting for anything in particular.
inline void PumpFor(DWORD ms)
{
    PumpUntil([] { return false; }, ms);
}

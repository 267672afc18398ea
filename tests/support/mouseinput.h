// A mouse event at a screen point for SendInput.  The press and the release
// of a test's click carry the position (an absolute move with them), so that
// a motion of the display's pointer that the system handles late (after a
// warp with SetCursorPos) cannot take the click elsewhere.
#pragma once

#include <windows.h>

namespace bench {

// buttons: MOUSEEVENTF_LEFTDOWN and the like, or 0 for a move only.
inline INPUT MouseAt(POINT p, DWORD buttons)
{
    // The 0..65535 scale of an absolute event over the primary screen,
    // rounded up so that it maps back to the same pixel.
    int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (p.x * 65536 + w - 1) / w;
    in.mi.dy = (p.y * 65536 + h - 1) / h;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    return in;
}

}  // namespace bench

// Painting shared by the display controls (inside their own sources only).
#pragma once

#include <windows.h>

#include "testers/queld/display/display_geometry.h"

inline void QueldFill(HDC hDC, const _QUELD_RECT& r, HBRUSH hBrush)
{
    RECT rc = {r.left, r.top, r.right, r.bottom};
    ::FillRect(hDC, &rc, hBrush);
}

// The one-pixel frame along the client edge, with the DC's pen (black).
inline void QueldFrame(HDC hDC, int W, int H)
{
    ::MoveToEx(hDC, 0, 0, nullptr);
    ::LineTo(hDC, 0, H - 1);
    ::LineTo(hDC, W - 1, H - 1);
    ::LineTo(hDC, W - 1, 0);
    ::LineTo(hDC, 0, 0);
}

inline void QueldClientSize(HWND hWnd, int* pW, int* pH)
{
    RECT rc = {0, 0, 0, 0};
    ::GetClientRect(hWnd, &rc);
    *pW = rc.right - rc.left;
    *pH = rc.bottom - rc.top;
}

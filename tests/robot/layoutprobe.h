// The block the robot hands to its layout probe in the checked process
// (tests/robot/layoutprobe.cpp): the dialog going in, the breaches coming
// out, one "KIND|ID[,ID]|text" line each.
#pragma once

#include <windows.h>

struct LayoutProbeBlock
{
    enum
    {
        TEXT_SIZE = 32768
    };
    DWORD hDialog;    // the dialog to check (a window handle)
    DWORD nBreaches;  // out: the number of lines in text
    wchar_t text[TEXT_SIZE];
};

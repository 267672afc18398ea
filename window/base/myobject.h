// CMyObject: the root of nearly every class of the system.
#pragma once

#include "window/paneworks_api.h"

class PANEWORKS_API CMyObject
{
public:
    CMyObject();
    virtual ~CMyObject();

    // The debug-output hook of the whole system.  Libraries hand their
    // diagnostic texts to it; it discards them, so nothing reaches the
    // operator or the debugger.
    void OutputDebugStringA(const char* text);
};

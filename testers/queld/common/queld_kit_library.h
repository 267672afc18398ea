// The tail of a QUELD digit test library, whose frame table is its row
// (FrameTestTable): its test class, the frame around the design it runs on,
// and a new object per call for a library that hands one out each time.
#pragma once

#include <new>

#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"

template <class TDesign, const _TEST_FRAME_TABLE& T>
class CQueldKit : public CTestFrame<TDesign, T>
{
public:
    explicit CQueldKit(void* hInstance) : CTestFrame<TDesign, T>(hInstance) {}
};

// A new object for every call; the host never frees them.
template <class TKit>
CTest* QueldNewKit(void* hModule)
{
    return new (std::nothrow) TKit(hModule);
}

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

// A kit's frame table from its own texts, which every QUELD kit names
// kSupported, kMessages, kDialogs and kControls, and its id blocks.
#define QUELD_KIT_TABLE(TABLE, MODULE, FIRST_MESSAGE, LAST_MESSAGE, FIRST_DIALOG, LAST_DIALOG) \
    extern const _TEST_FRAME_TABLE TABLE = FrameTestTable(                                     \
        MODULE, TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,                         \
        {FIRST_MESSAGE, LAST_MESSAGE, FIRST_DIALOG, LAST_DIALOG}, FrameTexts(kMessages, kDialogs, kControls))

// The library of the kit CQueldKit<TDesign, TABLE>: one static test object
// that every GetTestInstance hands out, or a new object for every call.
#define QUELD_KIT_LIBRARY_ONE(TDesign, TABLE) \
    namespace {                               \
    CQueldKit<TDesign, TABLE> g_Kit(nullptr); \
    }                                         \
    extern const _TEST_LIBRARY g_TestLibrary = {QUELD_TESTER_ID, &g_Kit, nullptr}
#define QUELD_KIT_LIBRARY_NEW(TDesign, TABLE) \
    extern const _TEST_LIBRARY g_TestLibrary = {QUELD_TESTER_ID, nullptr, QueldNewKit<CQueldKit<TDesign, TABLE>>}

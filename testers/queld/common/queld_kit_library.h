// The tail of a QUELD digit test library: its frame table from its row (its
// supported list, module name first, which the products are checked
// against; its identifier blocks; its texts), its test class (the frame
// around the design it runs on), and a new object per call for a library
// that hands one out each time.
#pragma once

#include <new>

#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"

// A library's own identifier blocks (inclusive): messages, then dialogs.
struct _QUELD_KIT_BLOCKS
{
    unsigned int nFirstMessage, nLastMessage;
    unsigned int nFirstDialog, nLastDialog;
};

template <int S, int M, int D, int C>
constexpr _TEST_FRAME_TABLE QueldKitTable(const char* const (&supported)[S], const _QUELD_KIT_BLOCKS& blocks,
                                          const _TESTER_TEXT (&messages)[M], const _TESTER_TEXT (&dialogs)[D],
                                          const _TESTER_CONTROL_TEXT (&controls)[C])
{
    return {supported[0],
            TEST_CHECK_TABLE,
            supported,
            S,
            nullptr,
            blocks.nFirstMessage,
            blocks.nLastMessage,
            blocks.nFirstDialog,
            blocks.nLastDialog,
            {messages, M, dialogs, D, controls, C, nullptr, 0}};
}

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

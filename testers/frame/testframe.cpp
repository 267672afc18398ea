#include "testers/frame/testframe.h"

#include <cstring>

#include "testers/frame/frametext.h"

int TestFrameIsSupported(const _TEST_FRAME_TABLE& table, const char* pProduct)
{
    if (!pProduct) return 0;
    switch (table.nCheck)
    {
        case TEST_CHECK_TABLE:
            if (!table.pSupported) return 0;
            for (int i = 0; i < table.nSupported; ++i)
                if (FrameEqualNoCase(pProduct, table.pSupported[i])) return 1;
            return 0;
        case TEST_CHECK_NAME_OR_UNKNOWN:
            if (strcmp(pProduct, "unknown") == 0) return 1;
            [[fallthrough]];
        case TEST_CHECK_NAME: return table.pModuleName && strcmp(pProduct, table.pModuleName) == 0;
        case TEST_CHECK_NAME_NOCASE: return FrameEqualNoCase(pProduct, table.pModuleName);
    }
    return 0;
}

int TestFrameSupportedCount(const _TEST_FRAME_TABLE& table)
{
    if (table.nCheck == TEST_CHECK_TABLE) return table.pSupported ? table.nSupported : 0;
    return 1;
}

char* TestFrameSupported(const _TEST_FRAME_TABLE& table, unsigned int i)
{
    if (table.nCheck == TEST_CHECK_TABLE)
    {
        if (!table.pSupported || i >= static_cast<unsigned int>(table.nSupported)) return nullptr;
        return const_cast<char*>(table.pSupported[i]);
    }
    return i == 0 ? const_cast<char*>(table.pModuleName) : nullptr;
}

int TestFrameOwnsID(unsigned int nFirst, unsigned int nLast, const _TESTER_TEXT* pTable, int nCount, unsigned int nID)
{
    if (nLast != 0 && nFirst <= nLast) return nID >= nFirst && nID <= nLast;
    return CTesterFrame::FindText(pTable, nCount, nID) != nullptr;
}

int TestFrameOwnsDialog(const _TEST_FRAME_TABLE& table, unsigned int nDialog)
{
    const _TESTER_TEXT_TABLE& t = table.sTexts;
    if (table.nLastDialog != 0 && table.nFirstDialog <= table.nLastDialog)
        return nDialog >= table.nFirstDialog && nDialog <= table.nLastDialog;
    if (CTesterFrame::FindText(t.pDialogs, t.nDialogs, nDialog)) return 1;
    for (int i = 0; t.pControls && i < t.nControls; ++i)
        if (t.pControls[i].nDialog == nDialog) return 1;
    return 0;
}

// The test-library frame: the supported-module check and the text lookups
// that a test class puts in front of its tester class.
//
// A test class derives from CTestFrame<its tester class, its table>; the
// template adds neither data nor virtual operations, so the object is laid
// out as its tester class, and the host sees CTest's table.  The table
// (_TEST_FRAME_TABLE, frametables.h) holds the module name, the check, the
// supported names and the library's built-in texts.
//
//     extern const _TEST_FRAME_TABLE g_Pryme11KitTable;
//     class CPryme11Kit : public CTestFrame<CPanelRig, g_Pryme11KitTable> { ... };
//
// Text lookups: the language file first (the one the tester library has
// open), then the library's own built-in text for an identifier of its own
// blocks, and for any other identifier the tester class's method.
#pragma once

#include "testers/frame/testerframe.h"

// The table forms of the check, shared by every test library.
int TestFrameIsSupported(const _TEST_FRAME_TABLE& table, const char* pProduct);
int TestFrameSupportedCount(const _TEST_FRAME_TABLE& table);
char* TestFrameSupported(const _TEST_FRAME_TABLE& table, unsigned int i);
// 1 when nID lies in [nFirst, nLast]; with an empty block, when pTable lists it.
int TestFrameOwnsID(unsigned int nFirst, unsigned int nLast, const _TESTER_TEXT* pTable, int nCount, unsigned int nID);
int TestFrameOwnsDialog(const _TEST_FRAME_TABLE& table, unsigned int nDialog);

template <class TBase, const _TEST_FRAME_TABLE& T>
class CTestFrame : public TBase
{
public:
    explicit CTestFrame(void* hInstance) : TBase(hInstance) {}

    char* GetModuleName() override { return const_cast<char*>(T.pModuleName); }
    int IsSupportedTest(const char* pProduct) override { return TestFrameIsSupported(T, pProduct); }
    int GetSupportedTestCount() override { return TestFrameSupportedCount(T); }
    char* GetSupportedTest(unsigned int i) override { return TestFrameSupported(T, i); }

    int GetExtendedInfoCount() override { return T.pExtendedInfo ? 1 : TBase::GetExtendedInfoCount(); }
    char* GetExtendedInfo(unsigned int i) override
    {
        if (!T.pExtendedInfo) return TBase::GetExtendedInfo(i);
        return i == 0 ? const_cast<char*>(T.pExtendedInfo) : nullptr;
    }
    char* GetExtendedInfoName(unsigned int i) override
    {
        if (!T.pExtendedInfo) return TBase::GetExtendedInfoName(i);
        return i == 0 ? const_cast<char*>("Popis knihovny") : nullptr;
    }

    const char* GetMessageA(unsigned int nID) override
    {
        const _TESTER_TEXT_TABLE& t = T.sTexts;
        if (!TestFrameOwnsID(T.nFirstMessage, T.nLastMessage, t.pMessages, t.nMessages, nID))
            return TBase::GetMessageA(nID);
        const char* p = this->FindFileMessage(nID);
        if (!p) p = CTesterFrame::FindText(t.pMessages, t.nMessages, nID);
        return p ? p : "";
    }
    const char* GetDialogName(unsigned int nDialog) override
    {
        const _TESTER_TEXT_TABLE& t = T.sTexts;
        if (!TestFrameOwnsDialog(T, nDialog)) return TBase::GetDialogName(nDialog);
        const char* p = this->FindFileDialog(nDialog);
        if (!p) p = CTesterFrame::FindText(t.pDialogs, t.nDialogs, nDialog);
        return p ? p : "";
    }
    const char* GetDialogControlName(unsigned int nDialog, unsigned int nControl) override
    {
        const _TESTER_TEXT_TABLE& t = T.sTexts;
        if (!TestFrameOwnsDialog(T, nDialog)) return TBase::GetDialogControlName(nDialog, nControl);
        const char* p = this->FindFileControl(nDialog, nControl);
        if (!p) p = CTesterFrame::FindControlText(t.pControls, t.nControls, nDialog, nControl);
        return p ? p : "";
    }
};

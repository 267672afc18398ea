// CHeldaRig485 and CZableRig485: the tester classes of HeldaRig485 and
// ZableRig485, CKestrionRig485 with their library's statics and the
// measurement of their kind.
#pragma once

#include "testers/helda/rig485/rig485.h"
#include "testers/helda/rig485/rig485_res.h"

// The frame table of an RS-485 tester library: five tests, the line chosen
// in the start dialog (an information box for the port settings); the
// library gives its id, caption, help file, module name and its four text
// lists.
template <int M, int D, int C, int T>
constexpr _TESTER_FRAME_TABLE Rig485FrameTable(unsigned short nId, const char* pDescription, const char* pHelpFile,
                                               const char* pBase, const _TESTER_TEXT (&messages)[M],
                                               const _TESTER_TEXT (&dialogs)[D],
                                               const _TESTER_CONTROL_TEXT (&controls)[C],
                                               const _TESTER_TEXT (&tooltips)[T])
{
    return {nId,
            5,
            pDescription,
            nullptr,
            2,
            pHelpFile,
            pBase,
            nullptr,
            IDB_RIG485_TOOLBAR,
            IDS_RIG485_MENU,
            IDS_RIG485_TOOLTIP,
            {TESTER_PORT_INFO_BOX, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, nullptr, pBase},
            {messages, M, dialogs, D, controls, C, tooltips, T}};
}

// The rows of one RS-485 tester library, in the library's own source;
// rig485_library.cpp builds the library's tester class over them.
extern const _TESTER_FRAME_TABLE g_Rig485Frame;
extern const _RIG485_TABLE g_Rig485Table;

class HELDA_FAMILY_API CHeldaRig485 : public CKestrionRig485
{
public:
    explicit CHeldaRig485(void* hInstance);
    static CTesterFrameState& Frame();
    static void SaveHELDADLLInstance(void* hInstance) { Frame().m_hInstanceDLL = hInstance; }
    static void* GetHELDADLLInstance() { return Frame().m_hInstanceDLL; }
    int MeasureValue(unsigned char nStation, float* pFirst, float* pSecond)
    {
        return MeasureThermometer(nStation, pFirst, pSecond);
    }

    static CKestrionCommPortThread m_hPortThread;
    static unsigned char m_nAddress;
};

class HELDA_FAMILY_API CZableRig485 : public CKestrionRig485
{
public:
    explicit CZableRig485(void* hInstance);
    static CTesterFrameState& Frame();
    static void SaveZABLEDLLInstance(void* hInstance) { Frame().m_hInstanceDLL = hInstance; }
    static void* GetZABLEDLLInstance() { return Frame().m_hInstanceDLL; }
    int MeasureValue(unsigned char nStation, unsigned short* pSupply, unsigned long* pTime, unsigned long* pC0,
                     unsigned long* pC1, unsigned long* pC2, unsigned long* pC3, unsigned long* pP0, unsigned long* pP1,
                     unsigned long* pP2, unsigned long* pP3);

    static CKestrionCommPortThread m_hPortThread;
    static unsigned char m_nAddress;
};

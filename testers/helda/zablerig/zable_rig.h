// CZableRig: the tester class of ZableRig, the ZABLE binary counter inputs
// on the Kestrion bus.  It is CHeldaRig's design with the differences of
// its table (identification rounds, clear pattern, minor version, the
// counter block and its failure counter); the port stays connected after a
// measurement, so the class has no Disconnect.
#pragma once

#include "testers/helda/common/kestrion_rig.h"

class HELDA_FAMILY_API CZableRig : public CKestrionRig
{
public:
    explicit CZableRig(void* hInstance);
    ~CZableRig() override;

    static CTesterFrameState& Frame();
    static void SaveZABLEDLLInstance(void* hInstance) { Frame().m_hInstanceDLL = hInstance; }
    static void* GetZABLEDLLInstance() { return Frame().m_hInstanceDLL; }

    // The counter block of the station into the targets that are not null:
    // supply voltage, inner time, counts of I0 to I3, last-pulse times of I0
    // to I3.  1 read, 0 not.
    int MeasureValue(unsigned char nStation, unsigned short* pSupply, unsigned long* pInnerTime, unsigned long* pI0,
                     unsigned long* pI1, unsigned long* pI2, unsigned long* pI3, unsigned long* pT0, unsigned long* pT1,
                     unsigned long* pT2, unsigned long* pT3);

    int* GetFilterFlag() override { return &m_bFilter; }
    _TYPE_FILTER_STRUCT* GetFilterList() override { return &m_sFilter; }

    static CKestrionCommPortThread m_hPortThread;
    static int m_bFilter;
    static _TYPE_FILTER_STRUCT m_sFilter;
};

// CHeldaRig: the tester class of HeldaRig, the HELDA intelligent
// thermometers on the Kestrion bus.  Everything but the thermometer's
// measurement and the release of the port lives in CKestrionRig.
#pragma once

#include "testers/helda/common/kestrion_rig.h"

class HELDA_FAMILY_API CHeldaRig : public CKestrionRig
{
public:
    explicit CHeldaRig(void* hInstance);
    ~CHeldaRig() override;

    static CTesterFrameState& Frame();

    // Memory 2 of the station: temperature and second value (1 read).
    int MeasureValue(unsigned char nStation, float* pTemperature, float* pSecond);
    void Disconnect();

    int* GetFilterFlag() override { return &m_bFilter; }
    _TYPE_FILTER_STRUCT* GetFilterList() override { return &m_sFilter; }

    static CKestrionCommPortThread m_hPortThread;
    static int m_bFilter;
    static _TYPE_FILTER_STRUCT m_sFilter;
};

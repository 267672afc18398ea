// CConfigDialog: the configuration form of a ZABLE unit (2020): address,
// answer delay, line, quadrature inputs, input currents and the minimal
// and maximal times between pulses of the four inputs.
#pragma once

#include "testers/helda/common/series.h"

class CConfigDialog : public CUnitConfigForm
{
public:
    CConfigDialog(void* hParent, void* hInstance);
    ~CConfigDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;

private:
    void Fill();
    void FactoryDefaults();
    void ShowPulses();
    void UpdateWrite();
    int Refuse(unsigned int nMessage, unsigned int nField);
    int ValidateAndWrite();
    HBITMAP m_hPicture;
};

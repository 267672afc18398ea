// CConfigDialog: the configuration form of a ZABLE unit (2020): address,
// answer delay, line, quadrature inputs, input currents and the minimal
// and maximal times between pulses of the four inputs.
#pragma once

#include "testers/helda/common/series.h"

// The controls that the direct and the RS-485 template number differently.
struct _COUNTER_FORM_IDS
{
    unsigned int nSilent, nPicture, nWrite, nSeries;  // nSeries 0: no series check box
    int bKeepInputs;                                  // a reopened form shows the written input flags and currents too
    const unsigned int* pTexts;
    int nTexts;
    int bPulsesNeeded;  // the write button waits for all eight pulse fields too
};

class CConfigDialog : public CUnitConfigForm
{
public:
    // bLine: the RS-485 template of Zable01Kit485.
    CConfigDialog(void* hParent, void* hInstance, int bLine = 0);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;
    // The wheel on the focused field: address +-1 (1 to 125), delay +-5 (0
    // to 254), a pulse field or its up-down control +-5 positions (0 to 255).
    int OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y) override;

private:
    void Fill();
    void FactoryDefaults();
    void ShowPulses();
    void UpdateWrite();
    int ValidateAndWrite();
    const _COUNTER_FORM_IDS& m_Ids;
};

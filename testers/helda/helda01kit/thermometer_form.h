// CThermometerConfigDialog: the configuration form of a HELDA unit (2020):
// address, answer delay, line, measurement limits and filter constants; the
// polynomial constants and the range come from the unit's EEPROM
// description and are shown, not edited.
#pragma once

#include "testers/helda/common/series.h"

class CThermometerConfigDialog : public CUnitConfigForm
{
public:
    CThermometerConfigDialog(void* hParent, void* hInstance);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void Fill();
    void FactoryDefaults();
    void FromDescription();
    void Show();
    void UpdateWrite();
    int ValidateAndWrite();
};

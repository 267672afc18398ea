// The /T dialogs' start on the running display: see rask_line.h.
#include "testers/queld/rask/rask_line.h"

#include <windows.h>

#include "testers/queld/queldrig/queldrig.h"

void RaskLeaveSetup(CQueldRig* pTest)
{
    Sleep(RASK_PAUSE_MS);
    pTest->SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT);
    Sleep(RASK_PAUSE_MS);
}

int RaskEnterNormal(CQueldRig* pTest, CDisplayEEPROM& model)
{
    RaskLeaveSetup(pTest);
    model.Reset(1);
    if (!model.SaveEEPROM(pTest->GetEEPROM())) return 0;
    model.ParseRask();
    return pTest->SetPortA(model.GetSpeed(), DISPLAY_CONFIG_RASK);
}

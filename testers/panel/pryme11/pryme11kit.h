// CPryme11Kit: the test class of the PRYME-11 terminal on PanelRig.
//
// It accepts the module "PRYME-11" (and "unknown", the answer of the test
// firmware upload), runs the full test (display, backlight, LED, speaker and
// keyboard in a row, then the upload of the production firmware), uploads
// the production firmware, and has no binary or analog inputs.  Everything
// else is CPanelRig's.
#pragma once

#include "testers/frame/testframe.h"
#include "testers/panel/rig/panelrig.h"

extern const _TEST_FRAME_TABLE g_Pryme11KitTable;

class CPryme11Kit : public CTestFrame<CPanelRig, g_Pryme11KitTable>
{
public:
    explicit CPryme11Kit(void* hInstance);
    ~CPryme11Kit() override;

    int Autotest(void* hWnd, unsigned short wTestMode, void* pData) override;
    int BinTest(void* hWnd, unsigned short wTestMode, int bBack) override;
    int AnalogTest(void* hWnd, unsigned short wTestMode, int bBack) override;
    int ProgramLoading(void* hWnd, unsigned short wTestMode) override;
};

// CConfigKit: the test class of the family's test libraries (Helda01Kit,
// Zable01Kit and their RS-485 forms).  Each is its tester class with the
// library's frame table and the configuration list, and replaces
// ConfigureThermometer by the library's configuration run with its own
// form: a direct library runs the series of units (RunSeries, its
// _SERIES_TABLE), an RS-485 library the one unit chosen in the start dialog
// (RunConfig485, its _KIT485_TABLE).  nFormArgs follow window and module in
// the form's constructor.
//
//     class CHelda01Kit : public CConfigKit<CHeldaRig, g_Helda01KitTable, CThermometerConfigDialog, kSeries>
//     { public: using CConfigKit::CConfigKit; };
#pragma once

#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "testers/helda/common/series.h"

struct _KIT485_TABLE;
class CKestrionRig485;
int RunConfig485(CKestrionRig485* pTester, const _KIT485_TABLE& table, CUnitConfigForm& form, CConfigList& list,
                 void* hWnd, void* hModule);

// The run of a direct library: the mode word and the reset flag go on.
inline int RunKitConfig(CKestrionRig* pTester, const _SERIES_TABLE& table, CUnitConfigForm& form, CConfigList& list,
                        void* hWnd, unsigned short wMode, int bReset)
{
    return RunSeries(pTester, table, form, list, hWnd, wMode, bReset);
}

// The run of an RS-485 library, whose templates are in this library.
inline int RunKitConfig(CKestrionRig485* pTester, const _KIT485_TABLE& table, CUnitConfigForm& form, CConfigList& list,
                        void* hWnd, unsigned short, int)
{
    return RunConfig485(pTester, table, form, list, hWnd, GetTestLibraryInstance());
}

template <class TRig, const _TEST_FRAME_TABLE& T, class TForm, const auto& Run, int... nFormArgs>
class CConfigKit : public CTestFrame<TRig, T>
{
public:
    explicit CConfigKit(void* hInstance) : CTestFrame<TRig, T>(hInstance) {}

    int ConfigureThermometer(void* hWnd, unsigned short wMode, int nOption) override
    {
        TForm form(hWnd, GetTestLibraryInstance(), nFormArgs...);
        return RunKitConfig(this, Run, form, m_List, hWnd, wMode, nOption);
    }

private:
    CConfigList m_List;  // the units of one run (never filled on an RS-485 line)
};

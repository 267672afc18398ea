// The /T bargraph test: the running light and the answers' inputs,
// counters and resets; see queld12t_dialogs.h.
//
// The worker and the test object it sends through are library-wide: the
// dialog sets the object, starts the worker and, before it goes, stops and
// joins it (one exchange, at most the binary exchange's 1500 ms), so that
// the worker never shares the test object's buffers with the next test.
#include <windows.h>

#include "testers/queld/common/queld_worker.h"
#include "testers/queld/queld12tkit/queld12t.h"
#include "testers/queld/queld12tkit/queld12t_dialogs.h"
#include "testers/queld/queld12tkit/resource.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/queld/rask/rask_protocol.h"

namespace {

// One exchange with its 1500 ms answer time, with room.
const DWORD kJoinMs = 3000;
// Counter S1, counter S2, input S1, input S2, resets.
const unsigned int kFields[] = {IDC_Q12T_COUNTER1, IDC_Q12T_COUNTER2, IDC_Q12T_INPUT1, IDC_Q12T_INPUT2,
                                IDC_Q12T_RESETS};

CQueld12TKit* g_pTest = nullptr;
// The model the dialog reads the display's line with.
CDisplayEEPROM g_Model;

class CLightWorker : public CQueldWorker
{
public:
    int Run() override
    {
        HWND hDlg = static_cast<HWND>(Window());
        _RASK_LIGHT light;
        RaskLightStart(&light);
        unsigned int nResets = 0;
        while (!Stopped() && g_pTest)
        {
            unsigned char frame[7];
            int n = 0;
            for (int bar = 0; bar < g_Queld12TVariant.nBars; ++bar)
                for (int i = 0; i < 3; ++i) frame[n++] = light.b[i];
            frame[n++] = RASK_FRAME_END;
            const unsigned char* a = g_pTest->SendCommand(frame, &n, RASK_STATUS_BYTES);
            RaskShowStatus(hDlg, kFields, a, a ? n : 0, &nResets);
            RaskLightAdvance(&light);
        }
        return 0;
    }
};

CLightWorker g_Worker;

}  // namespace

CQueld12TTestDialog::CQueld12TTestDialog(void* hParent, void* hModule, CQueld12TKit* pTest)
    : CQueld12TDialog(QUELD_12T_DLG_TEST, hParent, hModule, pTest)
{}

CQueld12TTestDialog::~CQueld12TTestDialog() { g_Worker.StopAndJoin(kJoinMs); }

int CQueld12TTestDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    static const unsigned int kTexts[] = {IDC_Q12T_COUNTER1_LABEL, IDC_Q12T_COUNTER2_LABEL, IDC_Q12T_INPUT1_LABEL,
                                          IDC_Q12T_INPUT2_LABEL,   IDC_Q12T_RESETS_LABEL,   IDC_Q12T_OK};
    SetTexts(kTexts, static_cast<int>(sizeof kTexts / sizeof kTexts[0]));
    // A worker of an earlier dialog has gone before the object changes.
    g_Worker.StopAndJoin(kJoinMs);
    g_pTest = m_pTest;
    RaskEnterNormal(m_pTest, g_Model);
    g_Worker.Start(m_hWnd, kJoinMs);
    return 1;
}

void CQueld12TTestDialog::Finish(int nResult)
{
    g_Worker.StopAndJoin(kJoinMs);
    EndDialog(nResult);
}

int CQueld12TTestDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDOK:
        case IDC_Q12T_OK: Finish(1); return 1;
        case IDCANCEL: Finish(2); return 1;
        default: return 0;
    }
}

int CQueld12TTestDialog::OnClose()
{
    Finish(2);
    return 1;
}

// The indicator test of Queld12ABKit: see bar_dialogs.h.
//
// The test object, the model and the worker are library-wide; the worker
// builds its records in its own strings.  The dialog stops and joins the
// worker before it goes (one pass: two exchanges of at most 1500 ms each),
// and a new dialog joins an earlier worker before it touches the test
// object, so no two exchanges meet in the test object's buffers.
#include <windows.h>

#include "testers/frame/framedialog.h"
#include "testers/queld/common/queld_status.h"
#include "testers/queld/common/queld_worker.h"
#include "testers/queld/queld12abkit/bar_dialogs.h"
#include "testers/queld/queld12abkit/bar_records.h"
#include "testers/queld/queld12abkit/resource.h"
#include "testers/queld/queld12tkit/resource.h"
#include "testers/queld/queldrig/queldrig.h"
#include "testers/serialascii/ascii_protocol.h"

namespace {

// A pass with both its answer times, with room.
const DWORD kJoinMs = 4000;
const DWORD kLeavePauseMs = 250;
// Counter S1, counter S2, input S1, input S2, resets (CQueldStatusFields).
const unsigned int kFields[] = {IDC_Q12T_COUNTER1, IDC_Q12T_COUNTER2, IDC_Q12T_INPUT1, IDC_Q12T_INPUT2,
                                IDC_Q12T_RESETS};

CQueldRig* g_pTest = nullptr;
CDisplayEEPROM g_Model;

class CBarWorker : public CQueldWorker
{
public:
    int Run() override
    {
        void* hDlg = Window();
        const unsigned address = static_cast<unsigned>(g_Model.GetAddress()) & 0xFF;
        const bool checksum = (g_Model.GetConfig() & DISPLAY_CONFIG_CHECKSUM) != 0;
        queldbar::BarTest bars(queldbar::SegmentsOfHeight(g_Model.GetBargrafHeight()));
        CQueldStatusFields fields;
        const std::string query = queldbar::StatusQuery(address, checksum);
        // The flag is looked at before a pass only: a pass begun is
        // finished, its status query and its bar record.
        while (!Stopped())
        {
            QueldShowStatus(hDlg, kFields, fields, g_pTest->SendCommand(query.c_str(), 1, ASCII_CR_TEXT));
            const std::string record = bars.Next(address, checksum);
            g_pTest->SendCommand(record.c_str(), 1, ASCII_CR_TEXT);  // the answer is not looked at
        }
        return 0;
    }
};

CBarWorker g_Worker;

}  // namespace

void CTestDisplayDialog::SetParams(CQueldRig* pTest)
{
    // The worker of an earlier dialog has gone before the object changes.
    g_Worker.StopAndJoin(kJoinMs);
    g_pTest = pTest;
}

CTestDisplayDialog::CTestDisplayDialog(void* hParent, void* hModule)
    : CMyDialog(IDD_Q12_TEST, nullptr, hParent), m_hModule(hModule)
{}

CTestDisplayDialog::~CTestDisplayDialog() { g_Worker.StopAndJoin(kJoinMs); }

int CTestDisplayDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

int CTestDisplayDialog::OnInitDialog()
{
    if (!g_pTest) return 0;
    // The labels' texts; the button keeps its own.
    static const unsigned int kTexts[] = {IDC_Q12T_COUNTER1_LABEL, IDC_Q12T_COUNTER2_LABEL, IDC_Q12T_INPUT1_LABEL,
                                          IDC_Q12T_INPUT2_LABEL, IDC_Q12T_RESETS_LABEL};
    FrameSetDialogTexts(*this, g_pTest, IDD_Q12_TEST, kTexts, static_cast<int>(sizeof kTexts / sizeof kTexts[0]));
    Sleep(kLeavePauseMs);
    g_pTest->SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT);
    Sleep(kLeavePauseMs);
    g_Model.Reset(0);
    if (g_Model.SaveEEPROM(g_pTest->GetEEPROM()))
    {
        g_Model.Parse();
        g_pTest->SetPortA(g_Model.GetSpeed(), g_Model.GetConfig());
    }
    g_Worker.Start(m_hWnd, kJoinMs);
    return 1;
}

void CTestDisplayDialog::Finish(int nResult)
{
    g_Worker.StopAndJoin(kJoinMs);
    EndDialog(nResult);
}

int CTestDisplayDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDOK:
        case IDC_Q12T_OK: Finish(1); return 1;
        case IDCANCEL: Finish(2); return 1;
        default: return 0;
    }
}

int CTestDisplayDialog::OnClose()
{
    Finish(2);
    return 1;
}

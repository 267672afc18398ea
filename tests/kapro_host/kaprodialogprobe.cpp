// KaproDialogProbe: a test-only library on KaproRig that runs the family's
// test dialog (the RTC reading's template) with a worker that stops at one
// point of its run while the close box is used, as a busy machine may keep
// a worker there: before the run has given its result, or just after it has
// handed the buttons back.  Built into the probe folder, never installed.
#include <windows.h>

#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "testers/kapro/kaprorig/kapro_dialog.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/kaprorig/kaprorig_res.h"

extern const _TEST_FRAME_TABLE g_KaproDialogProbeTable = {
    "KAPRO-DIALOG-PROBE",
    TEST_CHECK_NAME_OR_UNKNOWN,
    nullptr,
    0,
    "testovací knihovna dialogu KAPRO (jen pro testy)",
    0,
    0,
    0,
    0,
    {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0},
};

class CKaproDialogProbe : public CTestFrame<CKaproRig, g_KaproDialogProbeTable>
{
public:
    explicit CKaproDialogProbe(void* hInstance) : CTestFrame(hInstance) {}
};

static CKaproDialogProbe g_Rig(nullptr);
extern const _TEST_LIBRARY g_TestLibrary = {KAPRO_TESTER_ID, &g_Rig, nullptr};

namespace {

const char kCaption[] = "Probe caption";
const unsigned int kRows[] = {IDC_READ_RTC_VALUE};
// How long the probe waits for the dialog to answer a close.
const DWORD kAnswerMs = 30000;

// Where the worker stops for the close.
enum
{
    STOP_IN_RUN = 0,        // the steps still going
    STOP_AFTER_RESULT = 1,  // the buttons just handed back
};

struct BoxSearch
{
    HWND hOwner;
    HWND hBox;
};

BOOL CALLBACK FindBox(HWND h, LPARAM lParam)
{
    BoxSearch& s = *reinterpret_cast<BoxSearch*>(lParam);
    char caption[64] = "";
    ::GetWindowTextA(h, caption, sizeof caption);
    if (::GetWindow(h, GW_OWNER) == s.hOwner && lstrcmpA(caption, kCaption) == 0 && ::IsWindowVisible(h))
    {
        s.hBox = h;
        return FALSE;
    }
    return TRUE;
}

// Closes the dialog as the close box does and waits for its answer: 1 the
// dialog went, 0 it refused with its message box (answered, and the dialog
// then ended through OK), -1 neither within the wait.
int CloseAndWatch(HWND hDlg)
{
    ::PostMessageA(hDlg, WM_CLOSE, 0, 0);
    const DWORD thread = ::GetWindowThreadProcessId(hDlg, nullptr);
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < kAnswerMs)
    {
        if (!::IsWindow(hDlg)) return 1;
        BoxSearch s = {hDlg, nullptr};
        ::EnumThreadWindows(thread, &FindBox, reinterpret_cast<LPARAM>(&s));
        if (s.hBox)
        {
            ::PostMessageA(s.hBox, WM_COMMAND, IDOK, 0);
            ::PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_READ_RTC_OK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDC_READ_RTC_OK)));
            return 0;
        }
        ::Sleep(10);
    }
    return -1;
}

}  // namespace

extern const _KAPRO_DIALOG g_ProbeDialog = {
    IDD_KAPRO_READ_RTC, nullptr, 0, kRows, 1, "", 0, IDC_READ_RTC_AGAIN, IDC_READ_RTC_OK, 0, 0, KAPRO_CLOSE_REFUSED,
    kCaption, KAPRO_FIRST_ICON};

namespace {

class CStoppingWorker : public CKaproWorker
{
public:
    int m_nStop = STOP_IN_RUN;
    int m_nClose = -1;

protected:
    void RunSteps() override
    {
        if (m_nStop == STOP_IN_RUN) m_nClose = CloseAndWatch(Window());
    }
    void HandBack() override
    {
        CKaproWorker::HandBack();
        if (m_nStop == STOP_AFTER_RESULT) m_nClose = CloseAndWatch(Window());
    }
};

class CProbeDialog : public CKaproDialogOf<CStoppingWorker, g_ProbeDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;
    void SetStop(int nStop) { m_Thread.m_nStop = nStop; }
    int Close() const { return m_Thread.m_nClose; }
};

}  // namespace

// One modal run with the worker stopping at nStop (0 in its steps, 1 after
// handing back): what the close gave (as CloseAndWatch); *pResult the
// dialog's end value.
extern "C" int CloseDuringRun(int nStop, int* pResult)
{
    CProbeDialog dialog(nullptr, CKaproRig::GetKAPRODLLInstance());
    dialog.SetStop(nStop);
    dialog.SetParam(g_Rig.GetPortThread(), &g_Rig, 0);
    const int r = dialog.Show(-1);
    if (pResult) *pResult = r;
    return dialog.Close();
}

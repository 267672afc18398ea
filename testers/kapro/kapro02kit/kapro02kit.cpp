#include "testers/kapro/kapro02kit/kapro02kit.h"

#include <commctrl.h>

#include "testers/frame/frameexports.h"
#include "testers/kapro/kapro02kit/analog_test.h"
#include "testers/kapro/kapro02kit/kapro02kit_res.h"
#include "testers/kapro/kits/io_test.h"
#include "testers/kapro/kits/transfer.h"
#include "testers/kapro/monitor/monitor_text.h"

namespace {

enum
{
    MSG_BIPOLAR_IO_TITLE = 130,
    MSG_ALTERNATE_IO_TITLE = 131,
    MSG_TRANSFER_422_TITLE = 132,
    MSG_DA_TITLE = 133,
    MSG_AD_TITLE = 135,
};

const char kModule[] = "KAPRO-02";

}  // namespace

// What Kapro02Kit's shared dialogs and tests show differently from the other
// kits.
extern const _KAPRO_KIT g_Kapro02Kit = {
    kModule, 60, 50, 51, 1, MSG_TRANSFER_422_TITLE, MSG_BIPOLAR_IO_TITLE, MSG_ALTERNATE_IO_TITLE,
};

extern const _KAPRO_DIALOG g_Transfer422Dialog = KaproTransferDialog(IDD_K02_TRANSFER_422, kModule, IDI_K02_IDLE);
extern const _KAPRO_DIALOG g_BipolarIODialog = KaproIODialog(IDD_K02_BIPOLAR_IO, kModule, IDI_K02_IDLE);
extern const _KAPRO_DIALOG g_AlternateIODialog = KaproIODialog(IDD_K02_ALTERNATE_IO, kModule, IDI_K02_IDLE);

namespace {

// The full test's steps, in order; step k's bit is 1 << k.
using TestStep = int (CKaproRig::*)(void*, unsigned short, int);
const TestStep kSteps[] = {
    &CKaproRig::RAMTest,    &CKaproRig::WatchdogTest, &CKaproRig::Transfer232Test, &CKaproRig::BipolarIOTest,
    &CKaproRig::AlternateIOTest, &CKaproRig::LEDTest, &CKaproRig::AddressTest,     &CKaproRig::RTCTest,
    &CKaproRig::DATest,     &CKaproRig::ADTest,
};
const unsigned int kAllPassed = (1u << FrameCount(kSteps)) - 1;

}  // namespace

CKapro02Kit::~CKapro02Kit() = default;

int CKapro02Kit::AutoTest(void* hWnd, unsigned short wTestMode, void*)
{
    KaproReplaceFirst(m_sValue, GetMessageA(KAPRO_MSG_FULL_TEST), "%s", kModule);
    SendTestResult(hWnd, m_sValue.GetString(), nullptr, 1, RESULT_INFO, 0);
    unsigned int passed = 0;
    int step = 0;
    while (step < FrameCount(kSteps))
    {
        // Through the virtual slots: the steps this kit fills run its own.
        const int r = (this->*kSteps[step])(hWnd, wTestMode, step ? 1 : 0);
        if (r < 1 || r == KAPRO_USER_BREAK) return r;
        if (r == KAPRO_BACK)
        {
            if (step > 0) --step;
            continue;
        }
        if (r == KAPRO_PASSED) passed |= 1u << step;
        if (r == KAPRO_FAILED) passed &= ~(1u << step);
        ++step;
    }
    const int all = passed == kAllPassed;
    SendTestResult(hWnd, nullptr, GetMessageA(all ? KAPRO_MSG_FULL_PASSED : KAPRO_MSG_FULL_FAILED), 1,
                   all ? RESULT_SUCCESS : RESULT_ERROR, 0);
    return KAPRO_PASSED;
}

int CKapro02Kit::DATest(void* hWnd, unsigned short, int bShowBack)
{
    return RunDialogTestOf<CDATestDialog>(hWnd, Module(), MSG_DA_TITLE, KAPRO_MSG_PASSED, bShowBack);
}

int CKapro02Kit::ADTest(void* hWnd, unsigned short, int)
{
    UseControls(ICC_PROGRESS_CLASS);
    CADTestDialog dialog(hWnd, Module());
    CDynString path(260);
    dialog.SetImage(ImagePath(KAPRO02_ANALOG_KEY, KAPRO02_ANALOG_FILE, path));
    return RunDialogTest(hWnd, dialog, MSG_AD_TITLE, KAPRO_MSG_PASSED, 0);
}

namespace {
CKapro02Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {KAPRO_TESTER_ID, &g_Test, nullptr};

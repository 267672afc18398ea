#include "testers/panel/pryme11/pryme11kit.h"

#include <windows.h>

#include "comm/linkhost/commportthread.h"
#include "testers/frame/frameexports.h"
#include "testers/frame/frametext.h"
#include "testers/panel/rig/panelrig_messages.h"

namespace {

enum
{
    MSG_PRODUCT_QUESTION = 50,
};

const char kModule[] = "PRYME-11";
const int kSteps = 5;
const int kAllSteps = (1 << kSteps) - 1;

const _TESTER_TEXT kMessages[] = {
    {MSG_PRODUCT_QUESTION, "Do you want to upload PRYME multi-protocol firmware to terminal?\t"},
};

}  // namespace

extern const _TEST_FRAME_TABLE g_Pryme11KitTable =
    FrameTestTable(kModule, TEST_CHECK_NAME_OR_UNKNOWN, kFrameNoSupported,
                   "knihovna určená pro test terminálů PRYME-11", {0, 0, 0, 0},  // own texts: exactly those listed
                   FrameTexts(kMessages));

CPryme11Kit::CPryme11Kit(void* hInstance) : CTestFrame(hInstance) {}

CPryme11Kit::~CPryme11Kit() = default;

int CPryme11Kit::Autotest(void* hWnd, unsigned short wTestMode, void*)
{
    FrameSubstitute(m_sScratch, GetMessageA(MSG_FULL_TITLE), kModule);
    SendTestResult(hWnd, m_sScratch.GetString(), nullptr, 1, RESULT_INFO, 0);
    int bits = 0;
    int step = 0;
    while (step < kSteps)
    {
        int back = step == 0 ? 0 : 1;
        int r = 0;
        switch (step)
        {
            case 0: r = DisplayTest(hWnd, wTestMode, back); break;
            case 1: r = BrightnessTest(hWnd, wTestMode, back); break;
            case 2: r = LEDTest(hWnd, wTestMode, back); break;
            case 3: r = SpeakerTest(hWnd, wTestMode, back); break;
            case 4: r = KeyboardTest(hWnd, wTestMode, back); break;
        }
        if (r < 1 || r == PANEL_CLOSED) return r;  // broken off: no closing line
        if (r == PANEL_PASSED)
            bits |= 1 << step;
        else if (r == PANEL_FAILED)
            bits &= ~(1 << step);
        if (r == PANEL_BACK && step > 0)
            --step;
        else
            ++step;
    }
    if (bits == kAllSteps)
    {
        SendTestResult(hWnd, nullptr, GetMessageA(MSG_FULL_PASSED), 1, RESULT_SUCCESS, 0);
        CommPort().Disconnect();  // the loader needs the port
        ProgramLoading(hWnd, wTestMode);
    }
    else
        SendTestResult(hWnd, nullptr, GetMessageA(MSG_FULL_FAILED), 1, RESULT_ERROR, 0);
    return PANEL_PASSED;
}

int CPryme11Kit::BinTest(void*, unsigned short, int) { return PANEL_NOT_SUPPORTED; }

int CPryme11Kit::AnalogTest(void*, unsigned short, int) { return PANEL_NOT_SUPPORTED; }

int CPryme11Kit::ProgramLoading(void* hWnd, unsigned short)
{
    if (MessageBoxA(static_cast<HWND>(hWnd), GetMessageA(MSG_PRODUCT_QUESTION), kModule,
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return PANEL_PASSED;
    m_sScratch.InitBuffer(MAX_PATH);
    SendTestResult(hWnd, GetMessageA(MSG_PRODUCT_TITLE), nullptr, 1, RESULT_INFO, 0);
    StartLoader(hWnd, "PRODUCT_FIRMWARE");
    return PANEL_PASSED;
}

namespace {
CPryme11Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {PANEL_TESTER_ID, &g_Test, nullptr};

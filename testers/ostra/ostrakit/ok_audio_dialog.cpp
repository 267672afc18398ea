// OstraKit's audio output test (template 2021) and audio input test
// (template 2028): COstraAudioDialog with OstraKit's rows of its tables, and
// the buzzer of the output test.
#include "testers/frame/frametables.h"
#include "testers/ostra/ostrakit/ok_dialogs.h"
#include "testers/ostra/ostrakit/ostrakit_res.h"

namespace {

const unsigned int kTuneMs = 40001;  // the tune ends by itself in the unit

int StartTune(COstraRig* pTester, unsigned int* pHandle)
{
    return static_cast<COstraKit*>(pTester)->AudioTest(pHandle);
}
int StartLoop(COstraRig* pTester, unsigned int* pHandle)
{
    return static_cast<COstraKit*>(pTester)->AudioInput(pHandle);
}

const _OSTRA_AUDIO_KIT kKit = {
    OSTRAKIT_MODULE, OK_MSG_NOT_TESTED, OK_MSG_IN_PROGRESS, OK_MSG_REFUSED,  OK_MSG_NO_ANSWER,
    OK_MSG_FINISHED, OK_MSG_STOP_ERROR, OK_MSG_FINISHED,    0 /* no wait */, OSTRA_STOP_WHILE_HELD,
};

const unsigned int kOutputTexts[] = {IDC_OKA_AGAIN, IDC_OKA_OK,   IDC_OKA_BUZZER,
                                     IDC_OKA_BACK,  IDC_OKA_INFO, IDC_OKA_RESULT_LABEL};
const unsigned int kInputTexts[] = {IDC_OKI2_OK, IDC_OKI2_AGAIN, IDC_OKI2_BACK, IDC_OKI2_INFO, IDC_OKI2_RESULT_LABEL};

const _OSTRA_AUDIO_FORM kOutputForm = {
    IDD_OK_AUDIO,
    IDC_OKA_AGAIN,
    IDC_OKA_OK,
    IDC_OKA_BACK,
    kOutputTexts,
    FrameCount(kOutputTexts),
    IDC_OKA_RESULT,
    kOstraFirstResult,
    IDC_OKA_STOP_TEXT,
    &StartTune,
    kTuneMs,
    0,
    OK_MSG_OUTPUT_CLOSE_QUESTION,
    &kKit,
};
// The loop is killed on close even when none runs.
const _OSTRA_AUDIO_FORM kInputForm = {
    IDD_OK_AUDIO_INPUT,
    IDC_OKI2_AGAIN,
    IDC_OKI2_OK,
    IDC_OKI2_BACK,
    kInputTexts,
    FrameCount(kInputTexts),
    IDC_OKI2_RESULT,
    kOstraFirstResult,
    IDC_OKI2_STOP_TEXT,
    &StartLoop,
    0,
    1,
    OK_MSG_INPUT_CLOSE_QUESTION,
    &kKit,
};

}  // namespace

CAudioTestDialog::CAudioTestDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest)
    : COstraAudioDialog(hParent, hInstance, pTester, bInFullTest, &kOutputForm), m_nBuzzer(1)
{}

// The button switches the buzzer on and off in turn; a refused request
// leaves the value to send next as it was.
int CAudioTestDialog::OnControl(unsigned int nId, unsigned int)
{
    if (nId != IDC_OKA_BUZZER) return 0;
    if (static_cast<COstraKit*>(Tester())->SetBzuk(m_nBuzzer) > 0) m_nBuzzer = 1 - m_nBuzzer;
    return 1;
}

CAudioInputDialog::CAudioInputDialog(void* hParent, void* hInstance, COstraKit* pTester, int bInFullTest)
    : COstraAudioDialog(hParent, hInstance, pTester, bInFullTest, &kInputForm)
{}

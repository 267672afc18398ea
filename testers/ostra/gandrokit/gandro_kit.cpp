#include "testers/ostra/gandrokit/gandro_kit.h"

#include "testers/frame/frameexports.h"
#include "testers/ostra/gandrokit/gandrokit_res.h"
#include "testers/ostra/gandrokit/gk_dialogs.h"
#include "testers/ostra/rig/ostra_answer.h"
#include "testers/ostra/rig/port_dialog.h"

namespace {

#define GK_CLOSE_QUESTION "Test is proceeding now!\n\nDo you really want to stop the test and close the dialog?\t"

const _TESTER_TEXT kMessages[] = {
    {GK_MSG_AUDIO_OUTPUT_TITLE, "Start audio output test"},
    {GK_MSG_AUDIO_INPUT_TITLE, "Start audio input test - microphone"},
    {GK_MSG_IO_TITLE, "Start I/O and RTC test"},
    {GK_MSG_SERIAL_PORTS_TITLE, "Start serial ports test"},
    {GK_MSG_MANUAL_TITLE, "Start manual test"},
    {GK_MSG_NOT_CONNECTED, "not connected"},
    {GK_MSG_LEFT_CHANNEL, "left channel"},
    {GK_MSG_RIGHT_CHANNEL, "right channel"},
    {GK_MSG_UNSET, "unset"},
    {GK_MSG_NOT_TESTED, "not tested yet"},
    {GK_MSG_OUTPUT_CLOSE_QUESTION, GK_CLOSE_QUESTION},
    {GK_MSG_TUNE_FINISHED, "test finished"},
    {GK_MSG_STOP_ERROR, "stop error"},
    {GK_MSG_STOPPED, "test finished"},
    {GK_MSG_OUTPUT_SET, "set output successfull"},
    {GK_MSG_EXECUTED, "command executed"},
    {GK_MSG_CHECK_WIFI_ON, "Check WiFi power supply (LED WiFi must shine) and LED L1 and L2 must shine too."},
    {GK_MSG_WIFI_ON_ERROR, "switch-off error"},
    {GK_MSG_CHECK_WIFI_OFF, "Check WiFi power supply (LED WiFi must not shine) and LED L1 and L2 must not shine too."},
    {GK_MSG_WIFI_OFF_ERROR, "switch-off error"},
    {GK_MSG_KEY_REPEAT_QUESTION,
     "Key and relay test error. Next test can not continue..\n\nDo you want to repeat key and relay test?"},
    {GK_MSG_SLEPT, "module slept"},
    {GK_MSG_SLEEP_ERROR, "sleep error"},
    {GK_MSG_WAIT_FOR_WAKE, "wait for wake ..."},
    {GK_MSG_WOKE, "succesfully wake-up at %2.1f s"},
    {GK_MSG_WAKE_FAILED, "wake-up failed"},
    {GK_MSG_WAKE_TIMEOUT, "wake-up error"},
    {GK_MSG_WAKE_BREAK, "user break"},
    {GK_MSG_INPUT_CLOSE_QUESTION, GK_CLOSE_QUESTION},
    {GK_MSG_MICROPHONE_SET, "microphone setting OK"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_GK_AUDIO, "Audio output test"},
    {IDD_GK_PORT, "Serial ports test"},
    {IDD_GK_IO, "I/O and RTC test"},
    {IDD_GK_AUDIO_INPUT, "Audio input test (connected to audio output)"},
    {IDD_GK_MANUAL, "Manual tests for Gandro"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_GK_AUDIO, IDC_GKA_AGAIN, "Do again"},
    {IDD_GK_AUDIO, IDC_GKA_OK, "OK"},
    {IDD_GK_AUDIO, IDC_GKA_BACK, "<< Back"},
    {IDD_GK_AUDIO, IDC_GKA_MUX_LABEL, "Multiplexer settings:"},
    {IDD_GK_AUDIO, IDC_GKA_RESULT_LABEL, "Result:"},
    {IDD_GK_AUDIO, IDC_GKA_INFO, "Audio output is testing by short song (about 38s)\nchoose active output"},
    {IDD_GK_AUDIO, IDC_GKA_OUTPUTS, "Outputs state:"},
    {IDD_GK_AUDIO, IDC_GKA_OUTPUT1, "Output 1 (pin 1)"},
    {IDD_GK_AUDIO, IDC_GKA_OUTPUT2, "Output 2 (pin 3)"},
    {IDD_GK_AUDIO, IDC_GKA_OUTPUT3, "Output 3 (pin 5)"},
    {IDD_GK_AUDIO, IDC_GKA_OUTPUT4, "Output 4 (pin 7)"},
    {IDD_GK_AUDIO, IDC_GKA_STOP_TEXT, "Stop"},
    {IDD_GK_PORT, IDC_GKP_AGAIN, "Do again"},
    {IDD_GK_PORT, IDC_GKP_OK, "OK"},
    {IDD_GK_PORT, IDC_GKP_BACK, "<< Back"},
    {IDD_GK_PORT, IDC_GKP_INFO, "Test is executing for connected ports P2 and P4"},
    {IDD_GK_PORT, IDC_GKP_P2_LABEL, "P2 as transceiver:"},
    {IDD_GK_PORT, IDC_GKP_P4_LABEL, "P4 as transceiver:"},
    {IDD_GK_IO, IDOK, "OK"},
    {IDD_GK_IO, IDC_GKI_AGAIN, "Do again"},
    {IDD_GK_IO, IDC_GKI_BACK, "<< Back"},
    {IDD_GK_IO, IDC_GKI_WIFI_ON_LABEL, "Switch WiFi and Lx on:"},
    {IDD_GK_IO, IDC_GKI_WIFI_OFF_LABEL, "Switch WiFi and Lx off:"},
    {IDD_GK_IO, IDC_GKI_IO_LABEL, "I/O test:"},
    {IDD_GK_IO, IDC_GKI_RTC1_LABEL, "RTC test (part 1):"},
    {IDD_GK_IO, IDC_GKI_RTC2_LABEL, "RTC test (part 2):"},
    {IDD_GK_IO, IDC_GKI_KEY_LABEL, "Key - relay test:"},
    {IDD_GK_IO, IDC_GKI_STOP_TEXT, "Stop"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_AGAIN, "Do again"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_OK, "OK"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_MIC_OFF, "inactive"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_MIC_ON, "active"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_BACK, "<< Back"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_MUX_LABEL, "Multiplexer settings:"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_RESULT_LABEL, "Result:"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_OUTPUTS, "Outputs state:"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_OUTPUT1, "Output 1 (pin 1)"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_OUTPUT2, "Output 2 (pin 3)"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_OUTPUT3, "Output 3 (pin 5)"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_OUTPUT4, "Output 4 (pin 7)"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_INFO,
     "Audio input (microphone) is testing by connection to audio output\nchoose output for connection with microphone"},
    {IDD_GK_AUDIO_INPUT, IDC_GKM_MIC_LABEL, "Microphone:"},
    {IDD_GK_MANUAL, IDOK, "End"},
    {IDD_GK_MANUAL, IDC_GKN_SLEEP, "Sleep for 1 day"},
    {IDD_GK_MANUAL, IDC_GKN_RESULT_LABEL, "Result:"},
};

int PortTransfer(COstraRig* pTester) { return static_cast<CGandroKit*>(pTester)->AutoTransfer(OSTRA_TRANSFER_MODE); }

const unsigned int kPortTexts[] = {IDC_GKP_AGAIN,    IDC_GKP_OK,   IDC_GKP_BACK,
                                   IDC_GKP_P2_LABEL, IDC_GKP_INFO, IDC_GKP_P4_LABEL};
// No connector picture.
const _OSTRA_PORT_FORM kPortForm = {
    IDD_GK_PORT,
    IDC_GKP_AGAIN,
    IDC_GKP_OK,
    IDC_GKP_BACK,
    IDC_GKP_P2,
    IDC_GKP_P4,
    kPortTexts,
    FrameCount(kPortTexts),
    GK_MSG_NOT_TESTED,
    OSTRA_MSG_REFUSED,
    OSTRA_MSG_NO_ANSWER,
    &PortTransfer,
    0,
    0,
    0,
};

}  // namespace

extern const _TEST_FRAME_TABLE g_GandroKitTable =
    FrameTestTable(GANDROKIT_MODULE, TEST_CHECK_NAME_NOCASE, kFrameNoSupported,
                   "knihovna určená pro testovaní základních desek pro Gandro (QZ)",
                   {GK_MSG_AUDIO_OUTPUT_TITLE, GK_MSG_MICROPHONE_SET, IDD_GK_AUDIO, IDD_GK_MANUAL},
                   FrameTexts(kMessages, kDialogs, kControls));

CGandroKit::CGandroKit(void* hInstance) : CTestFrame<COstraRig, g_GandroKitTable>(hInstance) {}

CGandroKit::~CGandroKit() = default;

// ---- requests ----

int CGandroKit::AutoTransfer(unsigned char nMode)
{
    m_aRequestData[0] = nMode;
    return RequestLength(OSTRA_CMD_AUTO_TRANSFER, 1);
}
int CGandroKit::DataTransferTest(unsigned char nMode) { return RequestByte(OSTRA_CMD_DATA_TRANSFER, nMode); }
int CGandroKit::AudioTest(unsigned int* pHandle) { return RequestHandle(OSTRA_CMD_AUDIO_TEST, pHandle); }
int CGandroKit::SetMultiplexer(unsigned char nMask, unsigned char nSetting)
{
    m_aRequestData[0] = nMask;
    m_aRequestData[1] = nSetting;
    return Request(OSTRA_CMD_MULTIPLEXER, 2);
}
int CGandroKit::InOutTest()
{
    const int n = Exchange(OSTRA_CMD_IN_OUT, 0);
    const int nJudged = OstraJudgeAnswer(n, GetAnswer());
    if (nJudged >= 0) return nJudged;
    return -static_cast<int>(GetAnswer()[OSTRA_ANSWER_COUNT]);  // a refusal without data reads as no answer
}
int CGandroKit::SwitchWiFi(int bOn) { return RequestByte(OSTRA_CMD_WIFI, static_cast<unsigned char>(bOn & 0xFF)); }
// The board answers once the operator has pressed the key: until then the
// answer is waited for as a frame of the board's own.
int CGandroKit::KeyTest()
{
    const DWORD nStart = GetTickCount();
    int n = Exchange(OSTRA_CMD_KEY_TEST, 0);
    while (n < 1 && m_pPortThread->GetReady() && GetTickCount() - nStart <= kKeyWaitMs)
        if (NextReport() != nullptr) n = GetAnswerLength();
    return OstraJudgeAnswer(n, GetAnswer());
}
int CGandroKit::TestRTC() { return Request(OSTRA_CMD_TEST_RTC, 0); }
int CGandroKit::TestAudioInput(unsigned int* pHandle) { return RequestHandle(OSTRA_CMD_AUDIO_INPUT, pHandle); }
int CGandroKit::SetMicrofon(unsigned char bOn) { return RequestByte(OSTRA_CMD_MICROPHONE, bOn); }
int CGandroKit::ManualRTC() { return Request(OSTRA_CMD_MANUAL_RTC, 0); }

// ---- test operations ----

int CGandroKit::AutoTest(void* hWnd, unsigned short wTestMode)
{
    static const StepFunction kSteps[OSTRA_FULL_TEST_STEPS] = {&CGandroKit::EthernetStep, &COstraRig::SerialPortTest,
                                                               &COstraRig::AudioOutputTest, &COstraRig::AudioInputTest,
                                                               &COstraRig::IOTest};
    return RunFullTest(hWnd, wTestMode, GANDROKIT_MODULE, kSteps);
}

int CGandroKit::SerialPortTest(void* hWnd, unsigned short, int bInFullTest)
{
    CPortTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest, &kPortForm);
    return DialogTest(hWnd, GK_MSG_SERIAL_PORTS_TITLE, dialog);
}

int CGandroKit::AudioOutputTest(void* hWnd, unsigned short, int bInFullTest)
{
    CAudioTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, GK_MSG_AUDIO_OUTPUT_TITLE, dialog);
}

int CGandroKit::AudioInputTest(void* hWnd, unsigned short, int bInFullTest)
{
    CAudioInputTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, GK_MSG_AUDIO_INPUT_TITLE, dialog);
}

int CGandroKit::IOTest(void* hWnd, unsigned short, int bInFullTest)
{
    CTestIODialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, GK_MSG_IO_TITLE, dialog);
}

int CGandroKit::ManualTest(void* hWnd, unsigned short)
{
    ResultLine(hWnd, GetMessageA(GK_MSG_MANUAL_TITLE), nullptr, RESULT_INFO);
    CManualTestDialog dialog(hWnd, GetTestLibraryInstance(), this);
    dialog.ShowModalDialog();
    ResultLine(hWnd, nullptr, GetMessageA(OSTRA_MSG_USER_BREAK), RESULT_INFO);
    return OSTRA_PASSED;
}

#include "testers/ostra/gandro_kit.h"

#include "testers/frame/frameexports.h"
#include "testers/ostra/gandrokit_res.h"
#include "testers/ostra/gk_dialogs.h"
#include "testers/ostra/ostra_answer.h"
#include "testers/ostra/port_dialog.h"

namespace {

#define GK_CLOSE_QUESTION "Test is proceeding now!\n\nDo you really want to stop the test and close the dialog?\t"

const _TESTER_TEXT kMessages[] = {
    {40, "Start audio output test"},
    {41, "Start audio input test - microphone"},
    {42, "Start I/O and RTC test"},
    {43, "Start serial ports test"},
    {44, "Start manual test"},
    {45, "not connected"},
    {46, "left channel"},
    {47, "right channel"},
    {48, "unset"},
    {49, "not tested yet"},
    {50, GK_CLOSE_QUESTION},
    {51, "test finished"},
    {52, "stop error"},
    {53, "test finished"},
    {54, "set output successfull"},
    {55, "command executed"},
    {56, "Check WiFi power supply (LED WiFi must shine) and LED L1 and L2 must shine too."},
    {57, "switch-off error"},
    {58, "Check WiFi power supply (LED WiFi must not shine) and LED L1 and L2 must not shine too."},
    {59, "switch-off error"},
    {60, "Key and relay test error. Next test can not continue..\n\nDo you want to repeat key and relay test?"},
    {61, "module slept"},
    {62, "sleep error"},
    {63, "wait for wake ..."},
    {64, "succesfully wake-up at %2.1f s"},
    {65, "wake-up failed"},
    {66, "wake-up error"},
    {67, "user break"},
    {68, GK_CLOSE_QUESTION},
    {69, "microphone setting OK"},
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

int PortTransfer(COstraRig* pTester) { return static_cast<CGandroKit*>(pTester)->AutoTransfer(2); }

const unsigned int kPortTexts[] = {IDC_GKP_AGAIN,    IDC_GKP_OK,   IDC_GKP_BACK,
                                   IDC_GKP_P2_LABEL, IDC_GKP_INFO, IDC_GKP_P4_LABEL};
const _OSTRA_PORT_FORM kPortForm = {
    IDD_GK_PORT, IDC_GKP_AGAIN,
    IDC_GKP_OK,  IDC_GKP_BACK,
    IDC_GKP_P2,  IDC_GKP_P4,
    kPortTexts,  FrameCount(kPortTexts),
    49,          17,
    19,          &PortTransfer,
    0,           0,
    0,
};

}  // namespace

extern const _TEST_FRAME_TABLE g_GandroKitTable = {
    GANDROKIT_MODULE,
    TEST_CHECK_NAME_NOCASE,
    nullptr,
    0,
    "knihovna určená pro testovaní základních desek pro Gandro (QZ)",
    40,
    69,
    IDD_GK_AUDIO,
    IDD_GK_MANUAL,
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), nullptr, 0},
};

CGandroKit::CGandroKit(void* hInstance) : CTestFrame<COstraRig, g_GandroKitTable>(hInstance) {}

CGandroKit::~CGandroKit() = default;

// ---- requests ----

int CGandroKit::AutoTransfer(unsigned char nMode)
{
    m_aRequestData[0] = nMode;
    return RequestLength(2, 1);
}
int CGandroKit::DataTransferTest(unsigned char nMode) { return RequestByte(3, nMode); }
int CGandroKit::AudioTest(unsigned int* pHandle) { return RequestHandle(4, pHandle); }
int CGandroKit::SetMultiplexer(unsigned char nMask, unsigned char nSetting)
{
    m_aRequestData[0] = nMask;
    m_aRequestData[1] = nSetting;
    return Request(6, 2);
}
int CGandroKit::InOutTest()
{
    const int n = Exchange(7, 0);
    const int nJudged = OstraJudgeAnswer(n, GetAnswer());
    if (nJudged >= 0) return nJudged;
    return -static_cast<int>(GetAnswer()[3]);  // a refusal without data reads as no answer
}
int CGandroKit::SwitchWiFi(int bOn) { return RequestByte(8, static_cast<unsigned char>(bOn & 0xFF)); }
int CGandroKit::KeyTest()
{
    const DWORD nStart = GetTickCount();
    int n = Exchange(9, 0);
    while (n < 1 && m_pPortThread->GetReady() && GetTickCount() - nStart <= kKeyWaitMs)
    {
        const DWORD nCall = GetTickCount();
        if (EmptyQuery() != nullptr)
            n = GetAnswerLength();
        else if (GetTickCount() - nCall < 50)
            Sleep(50);  // a port server that refuses answers at once
    }
    return OstraJudgeAnswer(n, GetAnswer());
}
int CGandroKit::TestRTC() { return Request(10, 0); }
int CGandroKit::TestAudioInput(unsigned int* pHandle) { return RequestHandle(11, pHandle); }
int CGandroKit::SetMicrofon(unsigned char bOn) { return RequestByte(12, bOn); }
int CGandroKit::ManualRTC() { return Request(14, 0); }

// ---- test operations ----

int CGandroKit::AutoTest(void* hWnd, unsigned short wTestMode)
{
    static const StepFunction kSteps[5] = {&CGandroKit::EthernetStep, &COstraRig::SerialPortTest,
                                           &COstraRig::AudioOutputTest, &COstraRig::AudioInputTest, &COstraRig::IOTest};
    return RunFullTest(hWnd, wTestMode, GANDROKIT_MODULE, kSteps);
}

int CGandroKit::SerialPortTest(void* hWnd, unsigned short, int bInFullTest)
{
    CPortTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest, &kPortForm);
    return DialogTest(hWnd, 43, dialog);
}

int CGandroKit::AudioOutputTest(void* hWnd, unsigned short, int bInFullTest)
{
    CAudioTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, 40, dialog);
}

int CGandroKit::AudioInputTest(void* hWnd, unsigned short, int bInFullTest)
{
    CAudioInputTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, 41, dialog);
}

int CGandroKit::IOTest(void* hWnd, unsigned short, int bInFullTest)
{
    CTestIODialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, 42, dialog);
}

int CGandroKit::ManualTest(void* hWnd, unsigned short)
{
    ResultLine(hWnd, GetMessageA(44), nullptr, RESULT_INFO);
    CManualTestDialog dialog(hWnd, GetTestLibraryInstance(), this);
    dialog.ShowModalDialog();
    ResultLine(hWnd, nullptr, GetMessageA(14), RESULT_INFO);
    return OSTRA_PASSED;
}

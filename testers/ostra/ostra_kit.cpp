#include "testers/ostra/ostra_kit.h"

#include "testers/ostra/ok_dialogs.h"
#include "testers/frame/frameexports.h"
#include "testers/ostra/ostrakit_res.h"
#include "testers/ostra/port_dialog.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {20, "Start audio output test"},
    {21, "Start serial ports test"},
    {22, "Start USB serial ports test"},
    {23, "Start audio input test"},
    {24, "not tested yet"},
    {25, "Test is proceeding now!\n\nDo you really want to stop the test and close the dialog?\t"},
    {26, "stop error"},
    {27, "test finished"},
    {28, "test failed"},
    {29, "test in progress ..."},
    {30, "module does not response"},
    {31, "Test is proceeding now!\n\nDo you really want to stop the test and close the dialog?\t"},
    {32, "succesfull test"},
    {33, "Port connectio error - test can not continue"},
    {34, "Test in progress - click on marked regions"},
    {35, "No response - test failed"},
    {36, "Plug mouse into any USB connector and press button 'OK' to continue ..."},
    {37, "Plug mouse into other USB connector and press button 'OK' to continue ..."},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_OK_AUDIO, "Audio output test"},
    {IDD_OK_PORT, "Serial ports test"},
    {IDD_OK_PORT_INFO, "Loop-back connection for next test"},
    {IDD_OK_USB, "USB ports test"},
    {IDD_OK_MOUSE, "USB test by mouse"},
    {IDD_OK_AUDIO_INPUT, "Audio input test"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_OK_AUDIO, IDC_OKA_AGAIN, "Do again"},
    {IDD_OK_AUDIO, IDC_OKA_OK, "OK"},
    {IDD_OK_AUDIO, IDC_OKA_BACK, "<< Back"},
    {IDD_OK_AUDIO, IDC_OKA_BUZZER, "Buzzer"},
    {IDD_OK_AUDIO, IDC_OKA_INFO, "Audio output is testing by short song (about 38s)"},
    {IDD_OK_AUDIO, IDC_OKA_RESULT_LABEL, "Result:"},
    {IDD_OK_AUDIO, IDC_OKA_STOP_TEXT, "Stop"},
    {IDD_OK_PORT, IDC_OKP_AGAIN, "Do again"},
    {IDD_OK_PORT, IDC_OKP_OK, "OK"},
    {IDD_OK_PORT, IDC_OKP_BACK, "<< Back"},
    {IDD_OK_PORT, IDC_OKP_INFO, "Test is executing by loop-back for every port"},
    {IDD_OK_PORT, IDC_OKP_P2_LABEL, "Port P2 test:"},
    {IDD_OK_PORT, IDC_OKP_P4_LABEL, "Port P4 test:"},
    {IDD_OK_PORT_INFO, IDOK, "OK"},
    {IDD_OK_USB, IDC_OKU_SLAVE, "Slave on"},
    {IDD_OK_USB, IDC_OKU_AGAIN, "Do again"},
    {IDD_OK_USB, IDC_OKU_OK, "OK"},
    {IDD_OK_USB, IDC_OKU_INFO, "Test is executing by USB mouse"},
    {IDD_OK_USB, IDC_OKU_FIRST_LABEL, "USB test (1):"},
    {IDD_OK_USB, IDC_OKU_SECOND_LABEL, "USB test (2):"},
    {IDD_OK_USB, IDC_OKU_SLAVE_OFF_TEXT, "Slave off"},
    {IDD_OK_MOUSE, IDOK, "OK"},
    {IDD_OK_AUDIO_INPUT, IDC_OKI2_OK, "OK"},
    {IDD_OK_AUDIO_INPUT, IDC_OKI2_AGAIN, "Do again"},
    {IDD_OK_AUDIO_INPUT, IDC_OKI2_BACK, "<< Back"},
    {IDD_OK_AUDIO_INPUT, IDC_OKI2_INFO, "Audio input is testing by connection to audio output"},
    {IDD_OK_AUDIO_INPUT, IDC_OKI2_RESULT_LABEL, "Result:"},
    {IDD_OK_AUDIO_INPUT, IDC_OKI2_STOP_TEXT, "Stop"},
};

int PortTransfer(COstraRig* pTester) { return static_cast<COstraKit*>(pTester)->AutoTransfer(2); }

const unsigned int kPortTexts[] = {IDC_OKP_AGAIN, IDC_OKP_OK,       IDC_OKP_BACK,
                                   IDC_OKP_INFO,  IDC_OKP_P2_LABEL, IDC_OKP_P4_LABEL};
// Before every transfer the picture of the loop-back connector.
const _OSTRA_PORT_FORM kPortForm = {
    IDD_OK_PORT,
    IDC_OKP_AGAIN,
    IDC_OKP_OK,
    IDC_OKP_BACK,
    IDC_OKP_P2,
    IDC_OKP_P4,
    kPortTexts,
    FrameCount(kPortTexts),
    24,
    28,
    30,
    &PortTransfer,
    IDD_OK_PORT_INFO,
    IDB_OK_LOOPBACK,
    IDC_OKI_PICTURE,
};

}  // namespace

extern const _TEST_FRAME_TABLE g_OstraKitTable = {
    OSTRAKIT_MODULE,
    TEST_CHECK_NAME_NOCASE,
    nullptr,
    0,
    nullptr,
    20,
    37,
    IDD_OK_AUDIO,
    IDD_OK_AUDIO_INPUT,
    {kMessages, FrameCount(kMessages), kDialogs, FrameCount(kDialogs), kControls, FrameCount(kControls), nullptr, 0},
};

COstraKit::COstraKit(void* hInstance) : CTestFrame<COstraRig, g_OstraKitTable>(hInstance) {}

COstraKit::~COstraKit() = default;

// ---- requests ----

int COstraKit::StopMouseTest() { return Request(0, 0); }
int COstraKit::AutoTransfer(unsigned char nMode)
{
    m_aRequestData[0] = nMode;
    return RequestLength(2, 1);
}
int COstraKit::AudioTest(unsigned int* pHandle) { return RequestHandle(4, pHandle); }
int COstraKit::StartMouseTest() { return Request(5, 0); }
int COstraKit::AudioInput(unsigned int* pHandle) { return RequestHandle(11, pHandle); }
int COstraKit::SetBzuk(int bOn) { return RequestByte(13, static_cast<unsigned char>(bOn & 0xFF)); }
int COstraKit::SetSlave(int bOn) { return RequestByte(15, static_cast<unsigned char>(bOn & 0xFF)); }

// ---- test operations ----

int COstraKit::SerialPortTest(void* hWnd, unsigned short, int bInFullTest)
{
    CPortTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest, &kPortForm);
    return DialogTest(hWnd, 21, dialog);
}

int COstraKit::USBTest(void* hWnd, unsigned short, int bInFullTest)
{
    CUSBTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, 22, dialog);
}

int COstraKit::AudioOutputTest(void* hWnd, unsigned short, int bInFullTest)
{
    CAudioTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, 20, dialog);
}

int COstraKit::AudioInputTest(void* hWnd, unsigned short, int bInFullTest)
{
    CAudioInputDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, 23, dialog);
}

#include "testers/ostra/ostrakit/ostra_kit.h"

#include "testers/frame/frameexports.h"
#include "testers/ostra/ostrakit/ok_dialogs.h"
#include "testers/ostra/ostrakit/ostrakit_res.h"
#include "testers/ostra/rig/port_dialog.h"

namespace {

#define OK_CLOSE_QUESTION "Test is proceeding now!\n\nDo you really want to stop the test and close the dialog?\t"

const _TESTER_TEXT kMessages[] = {
    {OK_MSG_AUDIO_OUTPUT_TITLE, "Start audio output test"},
    {OK_MSG_SERIAL_PORTS_TITLE, "Start serial ports test"},
    {OK_MSG_USB_TITLE, "Start USB serial ports test"},
    {OK_MSG_AUDIO_INPUT_TITLE, "Start audio input test"},
    {OK_MSG_NOT_TESTED, "not tested yet"},
    {OK_MSG_INPUT_CLOSE_QUESTION, OK_CLOSE_QUESTION},
    {OK_MSG_STOP_ERROR, "stop error"},
    {OK_MSG_FINISHED, "test finished"},
    {OK_MSG_REFUSED, "test failed"},
    {OK_MSG_IN_PROGRESS, "test in progress ..."},
    {OK_MSG_NO_ANSWER, "module does not response"},
    {OK_MSG_OUTPUT_CLOSE_QUESTION, OK_CLOSE_QUESTION},
    {OK_MSG_MOUSE_PASSED, "succesfull test"},
    {OK_MSG_MOUSE_PORT_ERROR, "Port connectio error - test can not continue"},
    {OK_MSG_MOUSE_RUNNING, "Test in progress - click on marked regions"},
    {OK_MSG_MOUSE_NO_ANSWER, "No response - test failed"},
    {OK_MSG_PLUG_FIRST_MOUSE, "Plug mouse into any USB connector and press button 'OK' to continue ..."},
    {OK_MSG_PLUG_SECOND_MOUSE, "Plug mouse into other USB connector and press button 'OK' to continue ..."},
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

int PortTransfer(COstraRig* pTester) { return static_cast<COstraKit*>(pTester)->AutoTransfer(OSTRA_TRANSFER_MODE); }

const unsigned int kPortTexts[] = {IDC_OKP_AGAIN, IDC_OKP_OK,       IDC_OKP_BACK,
                                   IDC_OKP_INFO,  IDC_OKP_P2_LABEL, IDC_OKP_P4_LABEL};
// Before every transfer the picture of the loop-back connector.
const _OSTRA_PORT_FORM kPortForm = {
    IDD_OK_PORT,      IDC_OKP_AGAIN,          IDC_OKP_OK,        IDC_OKP_BACK,   IDC_OKP_P2,       IDC_OKP_P4,
    kPortTexts,       FrameCount(kPortTexts), OK_MSG_NOT_TESTED, OK_MSG_REFUSED, OK_MSG_NO_ANSWER, &PortTransfer,
    IDD_OK_PORT_INFO, IDB_OK_LOOPBACK,        IDC_OKI_PICTURE,
};

}  // namespace

extern const _TEST_FRAME_TABLE g_OstraKitTable =
    FrameTestTable(OSTRAKIT_MODULE, TEST_CHECK_NAME_NOCASE, kFrameNoSupported, nullptr,
                   {OK_MSG_AUDIO_OUTPUT_TITLE, OK_MSG_PLUG_SECOND_MOUSE, IDD_OK_AUDIO, IDD_OK_AUDIO_INPUT},
                   FrameTexts(kMessages, kDialogs, kControls));

COstraKit::COstraKit(void* hInstance) : CTestFrame<COstraRig, g_OstraKitTable>(hInstance) {}

COstraKit::~COstraKit() = default;

// ---- requests ----

int COstraKit::StopMouseTest() { return Request(OSTRA_CMD_STOP_MOUSE, 0); }
int COstraKit::AutoTransfer(unsigned char nMode)
{
    m_aRequestData[0] = nMode;
    return RequestLength(OSTRA_CMD_AUTO_TRANSFER, 1);
}
int COstraKit::AudioTest(unsigned int* pHandle) { return RequestHandle(OSTRA_CMD_AUDIO_TEST, pHandle); }
int COstraKit::StartMouseTest() { return Request(OSTRA_CMD_START_MOUSE, 0); }
int COstraKit::AudioInput(unsigned int* pHandle) { return RequestHandle(OSTRA_CMD_AUDIO_INPUT, pHandle); }
int COstraKit::SetBzuk(int bOn) { return RequestByte(OSTRA_CMD_BUZZER, static_cast<unsigned char>(bOn & 0xFF)); }
int COstraKit::SetSlave(int bOn) { return RequestByte(OSTRA_CMD_SLAVE, static_cast<unsigned char>(bOn & 0xFF)); }

// ---- test operations ----

int COstraKit::SerialPortTest(void* hWnd, unsigned short, int bInFullTest)
{
    CPortTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest, &kPortForm);
    return DialogTest(hWnd, OK_MSG_SERIAL_PORTS_TITLE, dialog);
}

int COstraKit::USBTest(void* hWnd, unsigned short, int bInFullTest)
{
    CUSBTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, OK_MSG_USB_TITLE, dialog);
}

int COstraKit::AudioOutputTest(void* hWnd, unsigned short, int bInFullTest)
{
    CAudioTestDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, OK_MSG_AUDIO_OUTPUT_TITLE, dialog);
}

int COstraKit::AudioInputTest(void* hWnd, unsigned short, int bInFullTest)
{
    CAudioInputDialog dialog(hWnd, GetTestLibraryInstance(), this, bInFullTest);
    return DialogTest(hWnd, OK_MSG_AUDIO_INPUT_TITLE, dialog);
}

// Built-in texts and identity of Queld1539MKit.  The library answers every
// text itself (language file first, then these tables); none falls back to
// the tester class.
#include "testers/frame/frametables.h"
#include "testers/queld/queld1539mkit/resource.h"

namespace {

const char* const kSupported[] = {
    "QUELD-15..39/ModBus", "QUELD-25..29/ModBus", "QUELD-15/ModBus", "QUELD-16/ModBus", "QUELD-17/ModBus",
    "QUELD-25/ModBus",     "QUELD-26/ModBus",     "QUELD-27/ModBus", "QUELD-28/ModBus", "QUELD-29/ModBus",
    "QUELD-35/ModBus",     "QUELD-36/ModBus",     "QUELD-37/ModBus", "QUELD-38/ModBus", "QUELD-39/ModBus",
};

const _TESTER_TEXT kMessages[] = {
    {10, "OK"},
    {11, "Error!"},
    {12, "Brightness test"},
    {13, "End"},
    {14, "Do you really want to stop the test?"},
    {15, "Full display test"},
    {16, "full display test has been succesfully finished"},
    {17, "full display test error"},
    {18, "Display test"},
    {19, "display test has been succesfully finished"},
    {20, "display test error"},
    {21, "user break"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_QM_MANUAL, "Manual text setting"},
    {IDD_QM_TEST, "Display test"},
    {IDD_QM_SHOW, "Display configuration"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_QM_MANUAL, IDC_QM_BRIGHTNESS, "Brightness:"},
    {IDD_QM_MANUAL, IDC_QM_REQUEST_LABEL, "Original message:"},
    {IDD_QM_TEST, IDC_QM_STRING_LABEL, "Current test string:"},
    {IDD_QM_TEST, IDC_QM_NEXT, "Next test"},
    {IDD_QM_TEST, IDC_QM_LEVEL_LABEL, "Brightness:"},
    {IDD_QM_TEST, IDC_QM_PREVIOUS, "Previous test"},
    {IDD_QM_TEST, IDC_QM_RESULT_LABEL, "Result:"},
    {IDD_QM_SHOW, 1, "OK"},
    {IDD_QM_SHOW, IDC_QM_BAUD_LABEL, "Baud rate:"},
    {IDD_QM_SHOW, IDC_QM_ADDRESS_LABEL, "Address:"},
    {IDD_QM_SHOW, IDC_QM_PARITY_LABEL, "Parity:"},
    {IDD_QM_SHOW, IDC_QM_BYTE_LABEL, "Byte size:"},
};

// Every identifier is the library's own: the blocks span them all.
const unsigned int kAll = 0xFFFFFFFFu;

}  // namespace

extern const _TEST_FRAME_TABLE g_Queld1539MKitTable =
    FrameTestTable("QUELD-15..39/ModBus", TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr, {0, kAll, 0, kAll},
                   FrameTexts(kMessages, kDialogs, kControls));

// Kapro02Kit's built-in texts and its frame table.  A language file
// replaces any of them; numbers not listed here are KaproRig's.
#include "testers/frame/frametables.h"
#include "testers/kapro/kapro02kit/kapro02kit.h"
#include "testers/kapro/kapro02kit/kapro02kit_res.h"
#include "testers/kapro/kits/io_texts.h"
#include "testers/kapro/kits/transfer_texts.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {50, "Clear error (%d)"},
    {51, "DIP reading error (%d)"},
    {52, "DA inicialization error (%d)"},
    {53, "Check if output DA0 is set to maximum of range."},
    {54, "Check if output DA0 is set to middle of range."},
    {55, "Check if output DA0 is set to minimum of range."},
    {56, "Check if output DA1 is set to maximum of range."},
    {57, "Check if output DA1 is set to middle of range."},
    {58, "Check if output DA1 is set to minimum of range."},
    {59, "DA setting error (%d)"},
    {60, "Counter inicialization error (%d)"},
    {61, "test cannot continue"},
    {62, "Port inicialization error (%d)"},
    {63, "Sent and received data is different"},
    {64, "Transmit error (%d)"},
    {130, "Bipolar inputs/outputs test (DC I/O)"},
    {131, "Alternate inputs/outputs test (DC I/O)"},
    {132, "Data transfer test (RS-422)"},
    {133, "DA test"},
    {135, "AD test"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_K02_BIPOLAR_IO, "Bipolar input/output test"},
    {IDD_K02_ALTERNATE_IO, "Alternate input/output test"},
    {IDD_K02_TRANSFER_422, "Data transfer COM1 <-> COM2 (RS-422)"},
    {IDD_K02_DA, "DA test"},
    {IDD_K02_AD, "AD test"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    KAPRO_IO_ROWS(IDD_K02_BIPOLAR_IO),
    {IDD_K02_BIPOLAR_IO, 32843, "Test reading:"},
    {IDD_K02_BIPOLAR_IO, 32868,
     "\nTest supposes connection between inputs and outputs:\nY0 - X0 and X2, Y1 - X5 and X7, Y2 - X4 and X6, Y3 - X1 "
     "and X3"},
    KAPRO_IO_ROWS(IDD_K02_ALTERNATE_IO),
    {IDD_K02_ALTERNATE_IO, 32843, "Test reading:"},
    {IDD_K02_ALTERNATE_IO, 32868,
     "\nTest supposes connection between input and output:\nY0 - X0 and X2, Y1 - X5 and X7, Y2 - X4 and X6, Y3 - X1 "
     "and X3"},
    KAPRO_TEN_RATES(IDD_K02_TRANSFER_422),
    {IDD_K02_TRANSFER_422, 32824, "Test supposes COM1 and COM2 loopback"},
    {IDD_K02_DA, 32850, "Test supposes output sockets on outputs DA0 and DA1"},
    {IDD_K02_DA, 32851, "Initialization:"},
    {IDD_K02_DA, 32854, "DA0 maximum:"},
    {IDD_K02_DA, 32857, "DA0 middle:"},
    {IDD_K02_DA, 32860, "DA0 minimum:"},
    {IDD_K02_DA, 32863, "DA1 maximum:"},
    {IDD_K02_DA, 32866, "DA1 middle:"},
    {IDD_K02_DA, 32869, "DA1 minimum:"},
    {IDD_K02_DA, 32872, "&Back"},
    {IDD_K02_DA, 32873, "&Do again"},
    {IDD_K02_DA, 32874, "&Loop"},
    {IDD_K02_DA, 32875, "OK"},
    {IDD_K02_DA, 32876, "&Stop"},
    {IDD_K02_AD, 32850,
     "\nTest supposes input sockets on inputs A0 up to A5\nand set minimum (0), middle (256) and maximum (512) of range"},
    {IDD_K02_AD, 32851, "Initialization:"},
    {IDD_K02_AD, 32855, "&Do again"},
    {IDD_K02_AD, 32857, "OK"},
};

}  // namespace

extern const _TEST_FRAME_TABLE g_Kapro02KitTable =
    FrameTestTable("KAPRO-02", TEST_CHECK_NAME_OR_UNKNOWN, kFrameNoSupported,
                   "knihovna určená pro test centrál KAPRO-02", {0, 0, 0, 0},  // own texts: exactly those listed
                   FrameTexts(kMessages, kDialogs, kControls));

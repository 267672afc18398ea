// Velto01Kit's built-in texts and its frame table.  A language file
// replaces any of them; numbers not listed here are KaproRig's.  The texts
// of the BIOS, serial-number and deformation dialogs are those of their
// templates (only the window titles are looked up).
#include "testers/frame/frametables.h"
#include "testers/kapro/kits/transfer_texts.h"
#include "testers/kapro/velto01kit/velto01kit.h"
#include "testers/kapro/velto01kit/velto01kit_res.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {40, "Counter inicialization error (%d)"},
    {41, "test cannot continue"},
    {42, "Port inicialization error (%d)"},
    {43, "Sent and received data is different"},
    {44, "Transmit error (%d)"},
    {120, "Data transfer test (RS-422)"},
    {122, "BIOS downloading"},
    {124, "Serial number setting"},
    {126, "Deformation test"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_V01_TRANSFER_422, "Data transfer COM1 <-> COM2 (RS-422)"},
    {IDD_V01_BIOS, "BIOS downloading"},
    {IDD_V01_SN, "Information about product"},
    {IDD_V01_DEFORM, "Deformation test"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    KAPRO_TEN_RATES(IDD_V01_TRANSFER_422),
    {IDD_V01_TRANSFER_422, 32824, "Test supposes connection COM1 and COM2 loopback"},
};

}  // namespace

extern const _TEST_FRAME_TABLE g_Velto01KitTable = FrameTestTable(
    "VELTO-01", TEST_CHECK_NAME_OR_UNKNOWN, kFrameNoSupported, "knihovna určená pro test procesorových desek VELTO-01",
    {0, 0, 0, 0},  // own texts: exactly those listed
    FrameTexts(kMessages, kDialogs, kControls));

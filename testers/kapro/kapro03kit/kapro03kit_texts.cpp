// Kapro03Kit's built-in texts and its frame table.  A language file
// replaces any of them; numbers not listed here are KaproRig's.
#include "testers/frame/frametables.h"
#include "testers/kapro/kapro03kit/kapro03kit.h"
#include "testers/kapro/kapro03kit/kapro03kit_res.h"
#include "testers/kapro/kits/io_texts.h"
#include "testers/kapro/kits/transfer_texts.h"

namespace {

const _TESTER_TEXT kMessages[] = {
    {70, "Clear error (%d)"},
    {71, "DIP reading error (%d)"},
    {72, "Reset error (%d)"},
    {73, "not needed"},
    {74, "Socket error (%d)"},
    {75, "Connect error (%d)"},
    {76, "Transmit error (%d)"},
    {77, "OK (page size: %d B)"},
    {78, "Error (page size: %d B)"},
    {79, "Check if M-Bus power supply is switched on (LED on convert is shining)."},
    {80, "Power supply switch on error (%d)"},
    {81, "Check if M-Bus power supply is switched off (LED on convert is not shining)."},
    {82, "Power supply switch off error"},
    {83, "Counter inicialization error (%d)"},
    {84, "test cannot continue"},
    {85, "Port inicialization error (%d)"},
    {86, "Sent and received data is different"},
    {87, "Transmit error (%d)"},
    {88, "Switch converter to M-Bus state and press button 'OK' to continue."},
    {89, "Address reading error (%d)"},
    {90, "Not checked"},
    {91, "Port is not set"},
    {92, "OK (received %d B)"},
    {93, "Error (received %d B)"},
    {141, "Data transfer test (RS-232)"},
    {142, "Data transfer test (M-Bus)"},
    {143, "M-Bus power suply test"},
    {144, "Bipolar inputs/outputs test (DC I/O)"},
    {145, "Alternate inputs/outputs test (DC I/O)"},
    {146, "Ethernet test"},
    {147, "USB test"},
    {149, "Check EEPROM content"},
    {152, "Save EEPROM content to file"},
    {154, "Clear EEPROM content"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_K03_TRANSFER_232, "Data transfer COM1 <-> COM2 via RS-232"},
    {IDD_K03_TRANSFER_MBUS, "Data transfer COM1 <-> COM2 via M-Bus"},
    {IDD_K03_POWER_MBUS, "M-Bus power supply test"},
    {IDD_K03_BIPOLAR_IO, "Bipolar inputs/outputs test"},
    {IDD_K03_ALTERNATE_IO, "Alternate inputs/outputs test"},
    {IDD_K03_ETHERNET, "Ethernet test"},
    {IDD_K03_USB, "USB test"},
    {IDD_K03_USB_PORT, "Port setting for USB test"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {2020, 32771, "Port:"},
    {2020, 32772, "Baud rate:"},
    {2020, 32773, "Byte size:"},
    {2020, 32774, "Parity:"},
    {2020, 32775, "OK"},
    {2020, 32776, "Cancel"},
    {2020, 32781, "Port is not available or it is using by another application."},
    KAPRO_TEN_RATES(2027),
    {2027, 32824, "Test suposes COM1 and COM2 loopback through RS422-RS232 converter"},
    KAPRO_SIX_RATES(2028),
    {2028, 32824, "Test suposes COM1 and COM2 loopback through RS422-MBus converter"},
    {2029, 32830, "M-Bus power supply switch on:"},
    {2029, 32832, "M-Bus power supply switch off:"},
    {2029, 32834, "&Do again"},
    {2029, 32835, "OK"},
    {2029, 32836, "&Back"},
    KAPRO_IO_ROWS(2030),
    {2030, 32843, "Test reading::"},
    {2030, 32868,
     "\nTest supposes connection between inputs and outputs:\nY0 - X0 and X2, Y1 - X5 and X7, Y2 - X4 and X6, Y3 - X1 "
     "and X3"},
    KAPRO_IO_ROWS(2031),
    {2031, 32843, "Test reading:"},
    {2031, 32868,
     "\nTest supposes connection between input and output:\nY0 - X0 and X2, Y1 - X5 and X7, Y2 - X4 and X6, Y3 - X1 "
     "and X3"},
    {2032, 32902, "Test will try to get config HTML page (setup)"},
    {2032, 32903, "Unit IP address:"},
    {2032, 32898, "SW restart:"},
    {2032, 32890, "Socket creation:"},
    {2032, 32892, "Connection:"},
    {2032, 32894, "Received data:"},
    {2032, 32901, "&Back"},
    {2032, 32896, "&Do again"},
    {2032, 32897, "OK"},
    {2033, 32900, "Address setting 15:"},
    {2033, 32902, "SW restart:"},
    {2033, 32904, "Port setting:"},
    {2033, 32906, "Received data:"},
    {2033, 32909, "&Do again"},
    {2033, 32910, "OK"},
    {2033, 32911, "Test will try to communicate by USB on selected port"},
};

}  // namespace

extern const _TEST_FRAME_TABLE g_Kapro03KitTable =
    FrameTestTable("KAPRO-03", TEST_CHECK_NAME_OR_UNKNOWN, kFrameNoSupported,
                   "knihovna určená pro test centrál KAPRO-03", {0, 0, 0, 0},  // own texts: exactly those listed
                   FrameTexts(kMessages, kDialogs, kControls));

#include "testers/kapro/kapro03kit/kapro03kit.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "testers/frame/frameexports.h"
#include "window/base/linkedlist.h"
#include "testers/kapro/kapro03kit/kapro03kit_res.h"
#include "testers/kapro/kapro03kit/ethernet_test.h"
#include "testers/kapro/kapro03kit/usb_test.h"
#include "testers/kapro/kits/io_test.h"
#include "testers/kapro/kits/transfer.h"

namespace {

enum
{
    MSG_TRANSFER_232_TITLE = 141,
    MSG_TRANSFER_MBUS_TITLE = 142,
    MSG_POWER_MBUS_TITLE = 143,
    MSG_BIPOLAR_IO_TITLE = 144,
    MSG_ALTERNATE_IO_TITLE = 145,
    MSG_ETHERNET_TITLE = 146,
    MSG_USB_TITLE = 147,
};

const char kModule[] = "KAPRO-03";
const char kEthernetKey[] = "ETHERNET_ADDRESS";
const unsigned long kEthernetDefault = 0xC0A80164;  // 192.168.1.100

// "a.b.c.d" with four numbers of 0 to 255 and nothing else: 1 and the
// address (first number in the highest byte).
int ParseAddress(const char* pText, unsigned long& nAddress)
{
    unsigned int b[4];
    char rest;
    if (!pText || std::sscanf(pText, "%3u.%3u.%3u.%3u%c", &b[0], &b[1], &b[2], &b[3], &rest) != 4) return 0;
    nAddress = 0;
    for (unsigned int v : b)
    {
        if (v > 255) return 0;
        nAddress = nAddress << 8 | v;
    }
    return 1;
}

}  // namespace

// What Kapro03Kit's shared dialogs and tests show differently from the other
// kits.
extern const _KAPRO_KIT g_Kapro03Kit = {
    kModule, 83, 70, 71, 1, MSG_TRANSFER_232_TITLE, MSG_BIPOLAR_IO_TITLE, MSG_ALTERNATE_IO_TITLE,
};

namespace {

// The M-Bus template has the first six rates: the instruction, twelve
// labels and the buttons.
const unsigned int kTransferMBusTexts[] = {
    IDC_TR_TEXT,        IDC_TR_LABEL0,     IDC_TR_LABEL0 + 1, IDC_TR_LABEL0 + 2, IDC_TR_LABEL0 + 3, IDC_TR_LABEL0 + 4,
    IDC_TR_LABEL0 + 5,  IDC_TR_LABEL0 + 6, IDC_TR_LABEL0 + 7, IDC_TR_LABEL0 + 8, IDC_TR_LABEL0 + 9, IDC_TR_LABEL0 + 10,
    IDC_TR_LABEL0 + 11, IDC_TR_BACK,       IDC_TR_AGAIN,      IDC_TR_LOOP,       IDC_TR_OK,
};
const unsigned int kPowerTexts[] = {IDC_PW_ON_LABEL, IDC_PW_OFF_LABEL, IDC_PW_BACK, IDC_PW_AGAIN, IDC_PW_OK};
const unsigned int kPowerRows[] = {IDC_PW_ON_VALUE, IDC_PW_OFF_VALUE};

}  // namespace

extern const _KAPRO_DIALOG g_Transfer232Dialog = KaproTransferDialog(IDD_K03_TRANSFER_232, kModule, IDI_K03_IDLE);
extern const _KAPRO_DIALOG g_TransferMBusDialog = {
    IDD_K03_TRANSFER_MBUS,
    kTransferMBusTexts,
    FrameCount(kTransferMBusTexts),
    nullptr,
    0,
    "-----",
    IDC_TR_BACK,
    IDC_TR_AGAIN,
    IDC_TR_OK,
    13,
    1,
    0,
    kModule,
    IDI_K03_IDLE,
};
extern const _KAPRO_DIALOG g_PowerMBusDialog = {
    IDD_K03_POWER_MBUS,
    kPowerTexts,
    FrameCount(kPowerTexts),
    kPowerRows,
    FrameCount(kPowerRows),
    "-----",
    IDC_PW_BACK,
    IDC_PW_AGAIN,
    IDC_PW_OK,
    3,
    1,
    0,
    kModule,
    IDI_K03_IDLE,
};
extern const _KAPRO_DIALOG g_BipolarIODialog = KaproIODialog(IDD_K03_BIPOLAR_IO, kModule, IDI_K03_IDLE);
extern const _KAPRO_DIALOG g_AlternateIODialog = KaproIODialog(IDD_K03_ALTERNATE_IO, kModule, IDI_K03_IDLE);

class CTransferMBusDialog
    : public CTransferDialogOf<CTransferMBusThread, g_TransferMBusDialog, g_KaproTransferLoop, g_Kapro03Kit>
{
    using CTransferDialogOf::CTransferDialogOf;
};
class CPowerMBusDialog : public CKitDialogOf<CPowerMBusThread, g_PowerMBusDialog, g_Kapro03Kit>
{
    using CKitDialogOf::CKitDialogOf;
};

unsigned char CKapro03Kit::m_sKAPRO[KAPRO03_FTDI_SIZE];

CKapro03Kit::CKapro03Kit(void* hInstance) : CKaproIOKitOf(hInstance), m_EEPROMCache(&g_Kapro03CacheForm)
{
    KaproDefaultFtdi(m_sKAPRO);
    std::memset(m_byReadImage, 0, sizeof m_byReadImage);
    std::memset(m_byWriteImage, 0, sizeof m_byWriteImage);
    std::memset(m_byAnswer, 0, sizeof m_byAnswer);
    m_TypeFilter.pNext = nullptr;
}

CKapro03Kit::~CKapro03Kit() { DeleteLinkedRecords(m_TypeFilter.pNext); }

int CKapro03Kit::TransferMBusTest(void* hWnd, unsigned short, int bShowBack)
{
    return RunDialogTestOf<CTransferMBusDialog>(hWnd, Module(), MSG_TRANSFER_MBUS_TITLE, KAPRO_MSG_PASSED, bShowBack);
}

int CKapro03Kit::PowerMBusTest(void* hWnd, unsigned short, int bShowBack)
{
    return RunDialogTestOf<CPowerMBusDialog>(hWnd, Module(), MSG_POWER_MBUS_TITLE, KAPRO_MSG_FINISHED, bShowBack);
}

unsigned long CKapro03Kit::EthernetAddress()
{
    unsigned long address;
    // A setting that is not an address leaves the default, which the
    // dialog shows.
    return ParseAddress(GetSetting(kEthernetKey), address) ? address : kEthernetDefault;
}

int CKapro03Kit::EthernetTest(void* hWnd, unsigned short, int bShowBack, int bRestart)
{
    UseControls(ICC_INTERNET_CLASSES);
    CEthernetDialog dialog(hWnd, Module());
    dialog.SetTarget(EthernetAddress(), bRestart);
    return RunDialogTest(hWnd, dialog, MSG_ETHERNET_TITLE, KAPRO_MSG_PASSED, bShowBack);
}

int CKapro03Kit::USBTest(void* hWnd, unsigned short, int)
{
    return RunDialogTestOf<CUSBDialog>(hWnd, Module(), MSG_USB_TITLE, KAPRO_MSG_PASSED, 0);
}

namespace {
CKapro03Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {KAPRO_TESTER_ID, &g_Test, nullptr};

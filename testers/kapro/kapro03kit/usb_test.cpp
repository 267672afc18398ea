#include "testers/kapro/kapro03kit/usb_test.h"

#include <cstdio>
#include <cstring>

#include "testers/frame/initdialog.h"
#include "testers/kapro/kapro03kit/kapro03kit_res.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/monitor/monitor_commands.h"

namespace {

enum
{
    MSG_CHANGE_ITEM_ERROR = 2,
    MSG_PORT_INFO = 3,
    MSG_RESET_ERROR = 72,
    MSG_NOT_NEEDED = 73,
    MSG_ADDRESS_ERROR = 89,
    MSG_NOT_CHECKED = 90,
    MSG_PORT_NOT_SET = 91,
    MSG_RECEIVED_OK = 92,
    MSG_RECEIVED_ERROR = 93,
};

const char kModule[] = "KAPRO-03";
const int kAddress = 15;
const unsigned long kAddressLimitMs = 1000;

// What the user program is sent and must answer with at least kAnswer bytes.
unsigned char kBlock[] = {0xE1, 0x5C, 0x0F, 0x31, 0x59, 0x00, 0x0F, 0x00, 0x51, 0x71, 0x00, 0x00, 0x01, 0x9B,
                          0x01, 0x04, 0x9B, 0x02, 0x04, 0x9B, 0x03, 0x04, 0x9B, 0x04, 0x04, 0x00, 0x00, 0x04,
                          0x00, 0x00, 0x05, 0x00, 0x00, 0x06, 0x00, 0x00, 0x07, 0x00, 0x00, 0x08, 0x00, 0x00,
                          0x09, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x02, 0x4F};
const int kAnswer = 67;
const long kUsbBaud = 38400;
const unsigned char kUsbByteSize = 8;
const unsigned char kUsbParity = NOPARITY;
const DWORD kPortPauseMs = 300;
const unsigned long kReadMs = 399;
const DWORD kExchangeLimitMs = 5000;
const DWORD kReadErrorPauseMs = 50;  // a port that is not open answers at once

const unsigned int kTexts[] = {IDC_USB_TEXT,       IDC_USB_ADDRESS_LABEL, IDC_USB_RESTART_LABEL,
                               IDC_USB_PORT_LABEL, IDC_USB_DATA_LABEL,    IDC_USB_AGAIN,
                               IDC_USB_OK};
const unsigned int kRows[] = {IDC_USB_ADDRESS_VALUE, IDC_USB_RESTART_VALUE, IDC_USB_PORT_VALUE, IDC_USB_DATA_VALUE};

}  // namespace

// A close during the address wait asks whether to break it off: the wait
// has no end of its own while the switch is elsewhere.  Otherwise a close
// while the test runs is refused.
extern const _KAPRO_DIALOG g_USBDialog = {
    IDD_K03_USB, kTexts,  FrameCount(kTexts), kRows, FrameCount(kRows), "-----", 0, IDC_USB_AGAIN, IDC_USB_OK, 5, 1,
    KAPRO_CLOSE_ASKS_WHILE_WAITING, kModule, IDI_K03_IDLE,
};

extern const _TESTER_PORT_DIALOG g_USBPortDialog = {
    TESTER_PORT_KEEP_GOING,
    IDD_K03_USB_PORT_TEMPLATE,
    IDC_USB_PORT_BASE,
    "38400",
    "8",
    "Žádná (NO)",
    IDI_K03_PORT_INFO,
    IDI_K03_PORT_INFO_HOT,
    0,
    MSG_CHANGE_ITEM_ERROR,
    MSG_PORT_INFO,
    kModule,
    kModule,
};

void CUSBDialog::StartWorker()
{
    m_Thread.m_bFirstRun = m_nStarts++ == 0;
    m_Thread.m_hModule = m_hModule;
    if (!m_Thread.m_bFirstRun) SetDlgItemTextA(IDC_USB_DATA, "");
    CKaproDialogOf::StartWorker();
}

void CUSBThread::RunSteps()
{
    if (m_bFirstRun)
    {
        if (!CheckAddress() || !Restart()) return;
    }
    else
    {
        SetRowText(IDC_USB_ADDRESS_VALUE, Tester()->GetMessageA(MSG_NOT_CHECKED));
        SetRowText(IDC_USB_RESTART_VALUE, Tester()->GetMessageA(MSG_NOT_NEEDED));
        m_nStep = static_cast<unsigned char>(m_nStep + 2);
    }
    CDynString port(16);
    if (!ChoosePort(port)) return;
    Exchange(port.GetString());
}

int CUSBThread::ReadAddress()
{
    if (ScanReply(KAPRO_CMD_READ_SWITCH, nullptr, kAddressLimitMs) <= 0) return -1;
    const char* r = Reply();
    if (r[0] != '=') return -2;
    if (!r[1] || !r[2] || r[3] != '\r') return -3;
    if (r[4] != '\n') return -4;
    int s = 0;
    KaproReadSwitch(r, &s);
    if (s == kAddress) return 1;
    SetRowNumber(IDC_USB_ADDRESS_VALUE, KAPRO_MSG_CURRENT_ADDRESS, s);
    return 0;
}

int CUSBThread::CheckAddress()
{
    SetState(IDC_USB_ADDRESS_ICON, KAPRO_STATE_RUNNING);
    int r;
    InterlockedExchange(&m_bWaiting, 1);
    while ((r = ReadAddress()) == 0)
    {
        // The operator gave up waiting (the close box, answered Yes).
        if (IsBreak())
        {
            InterlockedExchange(&m_bWaiting, 0);
            SetState(IDC_USB_ADDRESS_ICON, KAPRO_STATE_FAILED);
            return 0;
        }
    }
    InterlockedExchange(&m_bWaiting, 0);
    if (r < 0)
    {
        RowFailed(IDC_USB_ADDRESS_VALUE, IDC_USB_ADDRESS_ICON, MSG_ADDRESS_ERROR, r);
        return 0;
    }
    RowPassed(IDC_USB_ADDRESS_VALUE, IDC_USB_ADDRESS_ICON);
    return 1;
}

int CUSBThread::Restart()
{
    SetState(IDC_USB_RESTART_ICON, KAPRO_STATE_RUNNING);
    const int r = StartUserProgram();
    m_sScratch.InitBuffer(m_Banner.Text());
    if (r == 1)
    {
        RowPassed(IDC_USB_RESTART_VALUE, IDC_USB_RESTART_ICON);
        return 1;
    }
    RowFailed(IDC_USB_RESTART_VALUE, IDC_USB_RESTART_ICON, MSG_RESET_ERROR, r);
    return 0;
}

int CUSBThread::ChoosePort(CDynString& sPort)
{
    SetState(IDC_USB_PORT_ICON, KAPRO_STATE_RUNNING);
    CInitDialog dialog(Tester(), g_USBPortDialog, m_hModule, IDD_K03_USB_PORT, Window());
    const char* pName = dialog.ShowModalDialog() == 1 ? dialog.GetChosenPort() : nullptr;
    if (!pName)
    {
        SetRowText(IDC_USB_PORT_VALUE, Tester()->GetMessageA(MSG_PORT_NOT_SET));
        SetState(IDC_USB_PORT_ICON, KAPRO_STATE_FAILED);
        return 0;
    }
    sPort.InitBuffer(pName);
    char text[64];
    snprintf(text, sizeof text, "%s 38400/8/0", pName);
    SetRowText(IDC_USB_PORT_VALUE, text);
    SetState(IDC_USB_PORT_ICON, KAPRO_STATE_PASSED);
    Pass();
    return 1;
}

void CUSBThread::Exchange(const char* pPort)
{
    SetState(IDC_USB_DATA_ICON, KAPRO_STATE_RUNNING);
    Sleep(kPortPauseMs);
    m_nReceived = 0;
    {
        CComm usb;
        // A port that cannot be opened simply yields no data.
        usb.Connect(pPort, 1);
        usb.SetMulti(kUsbBaud, kUsbByteSize, kUsbParity);
        usb.SafeWrite(kBlock, static_cast<int>(sizeof kBlock));
        Sleep(kPortPauseMs);
        const DWORD start = GetTickCount();
        while (m_nReceived < kAnswer && GetTickCount() - start <= kExchangeLimitMs)
        {
            int n = 0;
            const char* p = usb.SafeRead(&n, kReadMs, 0, 1);
            if (!p || n <= 0)
            {
                if (n < 0) Sleep(kReadErrorPauseMs);
                continue;
            }
            // Beyond the buffer the bytes are counted only.
            const int room = KAPRO_RECEIVE_SIZE - (m_nReceived < KAPRO_RECEIVE_SIZE ? m_nReceived : KAPRO_RECEIVE_SIZE);
            if (room > 0) std::memcpy(m_aData + m_nReceived, p, static_cast<size_t>(n < room ? n : room));
            m_nReceived += n;
        }
        usb.Disconnect(0);
    }
    if (m_nReceived < kAnswer)
        RowFailed(IDC_USB_DATA_VALUE, IDC_USB_DATA_ICON, MSG_RECEIVED_ERROR, m_nReceived);
    else
    {
        SetRowNumber(IDC_USB_DATA_VALUE, MSG_RECEIVED_OK, m_nReceived);
        SetState(IDC_USB_DATA_ICON, KAPRO_STATE_PASSED);
        Pass();
        m_sScratch.InitBuffer("");
    }
    const int stored = m_nReceived < KAPRO_RECEIVE_SIZE ? m_nReceived : KAPRO_RECEIVE_SIZE;
    for (int i = 0; i < stored; ++i)
    {
        char hex[4];
        snprintf(hex, sizeof hex, "%02X ", m_aData[i]);
        m_sScratch.Append(hex);
    }
    SetRowText(IDC_USB_DATA, m_sScratch.GetString() ? m_sScratch.GetString() : "");
}

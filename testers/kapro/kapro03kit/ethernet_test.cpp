#include <winsock2.h>

#include "testers/kapro/kapro03kit/ethernet_test.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "testers/frame/frametables.h"
#include "testers/kapro/kapro03kit/kapro03kit_res.h"
#include "testers/kapro/kaprorig/kaprorig.h"

namespace {

enum
{
    MSG_RESET_ERROR = 72,
    MSG_NOT_NEEDED = 73,
    MSG_SOCKET_ERROR = 74,
    MSG_CONNECT_ERROR = 75,
    MSG_TRANSMIT_ERROR = 76,
    MSG_PAGE_OK = 77,
    MSG_PAGE_ERROR = 78,
};

const char kModule[] = "KAPRO-03";
const unsigned short kHttpPort = 80;
const DWORD kConnectLimitMs = 15000;
const DWORD kPageLimitMs = 20000;
// A page that is still coming when it holds this much text, or 20 s after
// the request was sent (the wait a silent unit is given), is cut off: a unit
// that keeps sending without ever closing the connection must not hold the
// worker, nor the dialog, for ever.  The unit's page is a few kB.
const int kPageMax = 64 * 1024;
const int kReceiveMax = 512;
const int kPagePass = 2000;  // a longer answer passes
const int kAnswerRoom = 256;

// The unit's web server is asked as a browser of the time asked it.
const char kRequest[] =
    "GET /setup HTTP/1.1\r\nHost: %d.%d.%d.%d\r\nUser-Agent: Mozilla/5.0 (Windows; U; Windows NT 5.0; cs-CZ; "
    "rv:1.7.12) Gecko/20050919 Firefox/1.0.7\r\nAccept: "
    "text/xml,application/xml,application/xhtml+xml,text/html;q=0.9,text/plain;q=0.8,image/png,*/*;q=0.5\r\n"
    "Accept-Language: cs,en-us;q=0.7,en;q=0.3\r\nAccept-Encoding: gzip,deflate\r\nAccept-Charset: "
    "windows-1250,utf-8;q=0.7,*;q=0.7\r\nKeep-Alive: 300\r\nConnection: keep-alive\r\n\r\n";

const unsigned int kTexts[] = {IDC_ETH_TEXT,         IDC_ETH_ADDRESS_LABEL, IDC_ETH_RESTART_LABEL,
                               IDC_ETH_SOCKET_LABEL, IDC_ETH_CONNECT_LABEL, IDC_ETH_PAGE_LABEL,
                               IDC_ETH_BACK,         IDC_ETH_AGAIN,         IDC_ETH_OK};
const unsigned int kRows[] = {IDC_ETH_RESTART_VALUE, IDC_ETH_SOCKET_VALUE, IDC_ETH_CONNECT_VALUE, IDC_ETH_PAGE_VALUE};

int Byte(unsigned long nAddress, int k) { return static_cast<int>((nAddress >> (24 - 8 * k)) & 0xFF); }

SOCKET AsSocket(uintptr_t h) { return static_cast<SOCKET>(h); }

}  // namespace

extern const _KAPRO_DIALOG g_EthernetDialog = {
    IDD_K03_ETHERNET,
    kTexts,
    FrameCount(kTexts),
    kRows,
    FrameCount(kRows),
    "-----",
    IDC_ETH_BACK,
    IDC_ETH_AGAIN,
    IDC_ETH_OK,
    5,
    1,
    0,
    kModule,
    IDI_K03_IDLE,
};

void CEthernetDialog::SetTarget(unsigned long nAddress, int bRestart)
{
    m_nAddress = nAddress;
    m_bRestart = bRestart;
}

int CEthernetDialog::OnInitDialog()
{
    SendDlgItemMessageA(static_cast<HWND>(GetSafeHandle()), IDC_ETH_ADDRESS, IPM_SETADDRESS, 0,
                        static_cast<LPARAM>(m_nAddress));
    return CKaproDialogOf::OnInitDialog();
}

void CEthernetDialog::StartWorker()
{
    m_Thread.m_bRestart = m_nStarts++ == 0 ? m_bRestart : 0;
    if (m_nStarts > 1) SetDlgItemTextA(IDC_ETH_PAGE, "");
    EnableDialogItem(IDC_ETH_ADDRESS, 0);
    CKaproDialogOf::StartWorker();
}

void CEthernetThread::HandBack()
{
    CMyDialog::EnableDialogItem(Window(), IDC_ETH_ADDRESS, 1);
    CUserProgramWorker::HandBack();
}

void CEthernetThread::RunSteps()
{
    m_sAnswer.InitBuffer(kAnswerRoom);
    DWORD address = 0;
    SendDlgItemMessageA(Window(), IDC_ETH_ADDRESS, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
    int r = 1;
    if (m_bRestart)
    {
        SetState(IDC_ETH_RESTART_ICON, KAPRO_STATE_RUNNING);
        r = StartUserProgram();
        if (r == 1)
            RowPassed(IDC_ETH_RESTART_VALUE, IDC_ETH_RESTART_ICON);
        else
            RowFailed(IDC_ETH_RESTART_VALUE, IDC_ETH_RESTART_ICON, MSG_RESET_ERROR, r);
    }
    else
    {
        SetRowText(IDC_ETH_RESTART_VALUE, Tester()->GetMessageA(MSG_NOT_NEEDED));
        Pass();
    }
    if (r == 1)
    {
        SetState(IDC_ETH_SOCKET_ICON, KAPRO_STATE_RUNNING);
        r = OpenSocket(address);
        if (r == 1)
            RowPassed(IDC_ETH_SOCKET_VALUE, IDC_ETH_SOCKET_ICON);
        else
            RowFailed(IDC_ETH_SOCKET_VALUE, IDC_ETH_SOCKET_ICON, MSG_SOCKET_ERROR, r);
    }
    if (r == 1)
    {
        SetState(IDC_ETH_CONNECT_ICON, KAPRO_STATE_RUNNING);
        r = Connect();
        if (r == 1)
            RowPassed(IDC_ETH_CONNECT_VALUE, IDC_ETH_CONNECT_ICON);
        else
            RowFailed(IDC_ETH_CONNECT_VALUE, IDC_ETH_CONNECT_ICON, MSG_CONNECT_ERROR, r);
    }
    if (r == 1)
    {
        SetState(IDC_ETH_PAGE_ICON, KAPRO_STATE_RUNNING);
        r = FetchPage(address);
        if (r == 1)
        {
            const int length = m_sAnswer.GetLength();
            const int passed = length > kPagePass;
            SetRowNumber(IDC_ETH_PAGE_VALUE, passed ? MSG_PAGE_OK : MSG_PAGE_ERROR, length);
            SetState(IDC_ETH_PAGE_ICON, passed ? KAPRO_STATE_PASSED : KAPRO_STATE_FAILED);
            if (passed) Pass();
            SetRowText(IDC_ETH_PAGE, m_sAnswer.GetString() ? m_sAnswer.GetString() : "");
        }
        else
        {
            SetState(IDC_ETH_PAGE_ICON, KAPRO_STATE_FAILED);
            SetRowNumber(IDC_ETH_PAGE, MSG_TRANSMIT_ERROR, r);
        }
    }
    CloseSocket();
}

int CEthernetThread::OpenSocket(unsigned long nAddress)
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0) return -1;
    m_bStarted = 1;
    char name[16];
    std::snprintf(name, sizeof name, "%d.%d.%d.%d", Byte(nAddress, 0), Byte(nAddress, 1), Byte(nAddress, 2),
                  Byte(nAddress, 3));
    const hostent* host = gethostbyname(name);
    if (!host || host->h_addrtype != AF_INET || !host->h_addr_list || !host->h_addr_list[0]) return -2;
    in_addr peer;
    std::memcpy(&peer, host->h_addr_list[0], sizeof peer);
    m_nPeer = peer.s_addr;
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return -3;
    m_hSocket = static_cast<uintptr_t>(s);
    m_bOpen = 1;
    u_long nonBlocking = 1;
    if (ioctlsocket(s, FIONBIO, &nonBlocking) != 0) return -4;
    return 1;
}

int CEthernetThread::WaitSocket(int bWrite, DWORD nLimitMs)
{
    const SOCKET s = AsSocket(m_hSocket);
    fd_set ready, failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(s, &ready);
    FD_SET(s, &failed);
    timeval limit = {static_cast<long>(nLimitMs / 1000), static_cast<long>(nLimitMs % 1000) * 1000};
    const int n = select(0, bWrite ? nullptr : &ready, bWrite ? &ready : nullptr, &failed, &limit);
    if (n == 0) return 0;
    if (n < 0 || FD_ISSET(s, &failed)) return -1;
    return 1;
}

int CEthernetThread::Connect()
{
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(kHttpPort);
    to.sin_addr.s_addr = m_nPeer;
    if (connect(AsSocket(m_hSocket), reinterpret_cast<const sockaddr*>(&to), sizeof to) == SOCKET_ERROR &&
        WSAGetLastError() != WSAEWOULDBLOCK)
        return -1;
    // A connection refused while we wait is a refused connect too, not a
    // time-out.
    const int r = WaitSocket(1, kConnectLimitMs);
    return r == 1 ? 1 : r == 0 ? -2 : -1;
}

int CEthernetThread::FetchPage(unsigned long nAddress)
{
    char request[sizeof kRequest + 16];
    const int length = std::snprintf(request, sizeof request, kRequest, Byte(nAddress, 0), Byte(nAddress, 1),
                                     Byte(nAddress, 2), Byte(nAddress, 3));
    // The terminating NUL goes too, as the unit has always been sent it.
    const char* p = request;
    int left = length + 1;
    while (left > 0)
    {
        const int n = send(AsSocket(m_hSocket), p, left, 0);
        if (n == SOCKET_ERROR)
        {
            if (WSAGetLastError() != WSAEWOULDBLOCK || WaitSocket(1, kPageLimitMs) != 1) return -1;
            continue;
        }
        p += n;
        left -= n;
    }
    const DWORD sent = GetTickCount();
    m_sAnswer.InitBuffer("");
    char piece[kReceiveMax + 1];
    for (int received = 0;;)
    {
        const DWORD spent = GetTickCount() - sent;
        if (received > kPageMax || spent >= kPageLimitMs) return -2;
        // A silent unit still gets its 20 s: they are counted from the request.
        const int w = WaitSocket(0, kPageLimitMs - spent);
        if (w == 0) return -2;
        if (w < 0) return -1;
        const int n = recv(AsSocket(m_hSocket), piece, kReceiveMax, 0);
        if (n == SOCKET_ERROR) return -1;
        if (n == 0) return 1;
        received += n;
        // Counted as text: a NUL in a piece ends what is kept of it.
        piece[n] = '\0';
        m_sAnswer.Append(piece);
    }
}

void CEthernetThread::CloseSocket()
{
    if (m_bOpen) closesocket(AsSocket(m_hSocket));
    m_bOpen = 0;
    if (m_bStarted) WSACleanup();
    m_bStarted = 0;
}

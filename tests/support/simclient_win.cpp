// Winsock half of the control-channel client (the test programs under Wine).
#include "tests/support/simclient.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdlib>

namespace bench {

std::string PortsDir()
{
    const char* p = std::getenv("BENCH_PORTS");
    if (!p || !*p) return "";
    // Wine shows the host's root as drive Z:.  "COM3.ctl" is a DOS device
    // name (COM3 with an extension): without the "\\?\" prefix opening it
    // opens the serial port COM3 instead of the file.
    std::string s = p;
    if (s[0] != '/') return s;
    std::string w = "\\\\?\\Z:";
    for (char c : s) w += c == '/' ? '\\' : c;
    return w;
}

bool SimControl::Connect(int tcpPort)
{
    static bool started = [] {
        WSADATA wsa;
        return WSAStartup(MAKEWORD(2, 2), &wsa) == 0;
    }();
    if (!started) return false;
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return false;
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<u_short>(tcpPort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
    {
        closesocket(s);
        return false;
    }
    BOOL one = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
    m_socket = static_cast<long long>(s);
    return true;
}

void SimControl::Close()
{
    if (m_socket >= 0) closesocket(static_cast<SOCKET>(m_socket));
    m_socket = -1;
    m_buffer.clear();
}

bool SimControl::SendAll(const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        int n = send(static_cast<SOCKET>(m_socket), text.data() + done, static_cast<int>(text.size() - done), 0);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

int SimControl::Receive(char* buffer, int size) { return recv(static_cast<SOCKET>(m_socket), buffer, size, 0); }

}  // namespace bench

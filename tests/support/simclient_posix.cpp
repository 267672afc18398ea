// POSIX half of the control-channel client (native tests of the simulators).
#include "tests/support/simclient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace bench {

std::string PortsDir()
{
    const char* p = std::getenv("BENCH_PORTS");
    return p ? p : "";
}

bool SimControl::Connect(int tcpPort)
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(tcpPort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
    {
        close(s);
        return false;
    }
    int one = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_socket = s;
    return true;
}

void SimControl::Close()
{
    if (m_socket >= 0) close(static_cast<int>(m_socket));
    m_socket = -1;
    m_buffer.clear();
}

bool SimControl::SendAll(const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        ssize_t n = write(static_cast<int>(m_socket), text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

int SimControl::Receive(char* buffer, int size)
{
    return static_cast<int>(read(static_cast<int>(m_socket), buffer, static_cast<size_t>(size)));
}

}  // namespace bench

#include "kapro/http_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kapro_sim {

namespace {

const uint16_t kHttpPort = 80;
const int kAddressTries = 64;
const char kHeaderEnd[] = "\r\n\r\n";

uint32_t Fnv1a(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// 127.x.y.z with z in 1..254: never 127.0.0.1, where the control channels are.
uint32_t LoopbackOf(uint32_t h)
{
    uint32_t a = 0x7F000000u | (h & 0x00FFFF00u) | (1 + (h & 0xFF) % 254);
    if ((a & 0x00FFFF00u) == 0) a |= 0x00010000u;
    return a;
}

std::string Dotted(uint32_t a)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", a >> 24, (a >> 16) & 0xFF, (a >> 8) & 0xFF, a & 0xFF);
    return text;
}

std::string Escaped(const sim::Bytes& b)
{
    std::string out;
    for (uint8_t c : b)
    {
        char hex[8];
        switch (c)
        {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\0': out += "\\0"; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c >= 0x20 && c < 0x7F)
                    out += static_cast<char>(c);
                else
                {
                    std::snprintf(hex, sizeof hex, "\\x%02X", c);
                    out += hex;
                }
        }
    }
    return out;
}

bool ParseSize(const std::string& v, size_t& out)
{
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    if (v.empty() || *end || n < 0 || n > 1000000) return false;
    out = static_cast<size_t>(n);
    return true;
}

}  // namespace

HttpServer::~HttpServer()
{
    for (const auto& p : m_peers) close(p.first);
    if (m_listener >= 0) close(m_listener);
}

bool HttpServer::SetAddress(const std::string& address)
{
    in_addr a{};
    if (m_started || inet_pton(AF_INET, address.c_str(), &a) != 1) return false;
    const uint32_t h = ntohl(a.s_addr);
    if ((h >> 24) != 127 || h == 0x7F000001u) return false;
    m_address = Dotted(h);
    return true;
}

void HttpServer::Start(sim::Sim& s)
{
    if (m_started) return;
    m_started = true;
    if (!Listen(s, m_error)) s.Note("http: " + m_error);
}

bool HttpServer::Listen(sim::Sim& s, std::string& error)
{
    // The folder of the line's link is the bench's own.
    const std::string link = s.LinkPath();
    const size_t slash = link.rfind('/');
    uint32_t h = Fnv1a(slash == std::string::npos ? link : link.substr(0, slash));
    // Once chosen, the address stays (a "refuse" gives it up for a while).
    const bool fixed = m_address != "none";
    for (int i = 0; i < kAddressTries; ++i, h = h * 31 + 7)
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
        {
            error = std::string("socket: ") + std::strerror(errno);
            return false;
        }
        int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kHttpPort);
        uint32_t address = LoopbackOf(h);
        if (fixed)
            inet_pton(AF_INET, m_address.c_str(), &a.sin_addr);
        else
            a.sin_addr.s_addr = htonl(address);
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 8) == 0)
        {
            m_listener = fd;
            if (!fixed) m_address = Dotted(address);
            s.Watch(fd, POLLIN, [this, &s](short) { Accept(s); });
            s.Note("http: listening on " + m_address + ":80");
            return true;
        }
        const int e = errno;
        close(fd);
        if (e != EADDRINUSE || fixed)
        {
            error = "bind " + (fixed ? m_address : Dotted(address)) + ":80: " + std::strerror(e);
            return false;
        }
    }
    error = "no free loopback address for port 80";
    return false;
}

void HttpServer::StopListening(sim::Sim& s)
{
    if (m_listener < 0) return;
    s.Unwatch(m_listener);
    close(m_listener);
    m_listener = -1;
}

void HttpServer::Accept(sim::Sim& s)
{
    const int fd = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    ++m_connections;
    m_peers[fd] = Peer();
    m_peers[fd].id = m_connections;
    s.Watch(fd, POLLIN, [this, &s, fd](short re) { OnPeer(s, fd, re); });
}

void HttpServer::OnPeer(sim::Sim& s, int fd, short revents)
{
    auto it = m_peers.find(fd);
    if (it == m_peers.end()) return;
    Peer& p = it->second;
    if (revents & POLLOUT) Flush(s, fd);
    if (!(revents & (POLLIN | POLLHUP | POLLERR))) return;
    uint8_t buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0)
    {
        if (!p.in.empty()) s.Note("http rx " + Escaped(p.in));
        Drop(s, fd);
        return;
    }
    p.in.insert(p.in.end(), buf, buf + n);
    m_lastRequest = p.in;
    if (p.answered) return;
    const std::string text(p.in.begin(), p.in.end());
    if (text.find(kHeaderEnd) == std::string::npos) return;
    p.answered = true;
    if (m_end == End::kChatter)
    {
        s.Note("http answer chatters");
        static const char head[] = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html><body>";
        p.out.assign(head, head + sizeof head - 1);
        Chatter(s, fd, p.id);
        return;
    }
    p.out = Page();
    s.Note("http answer " + std::to_string(p.out.size()) + " B");
    Flush(s, fd);
}

void HttpServer::Flush(sim::Sim& s, int fd)
{
    Peer& p = m_peers[fd];
    while (!p.out.empty())
    {
        const ssize_t n = write(fd, p.out.data(), p.out.size());
        if (n <= 0) break;
        p.out.erase(p.out.begin(), p.out.begin() + n);
    }
    if (!p.out.empty())
    {
        s.Watch(fd, POLLIN | POLLOUT, [this, &s, fd](short re) { OnPeer(s, fd, re); });
        return;
    }
    s.Watch(fd, POLLIN, [this, &s, fd](short re) { OnPeer(s, fd, re); });
    if (m_end == End::kChatter) return;
    // The end of the page is the end of the sending half: the PC reads the
    // close, closes, and the read of 0 drops the connection (a close with
    // unread bytes would reset it instead).
    if (m_end != End::kKeep) shutdown(fd, SHUT_WR);
}

void HttpServer::Drop(sim::Sim& s, int fd)
{
    s.Unwatch(fd);
    close(fd);
    m_peers.erase(fd);
}

// The whole answer is pageSize bytes, its header included (the test counts
// the header too).
sim::Bytes HttpServer::Page() const
{
    std::string body;
    std::string head;
    for (int pass = 0; pass < 2; ++pass)
    {
        const size_t room = m_pageSize > head.size() ? m_pageSize - head.size() : 0;
        head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
               std::to_string(room) + "\r\n\r\n";
    }
    const size_t room = m_pageSize > head.size() ? m_pageSize - head.size() : 0;
    const std::string open = "<html><body>setup ", close = "</body></html>";
    if (room >= open.size() + close.size())
        body = open + std::string(room - open.size() - close.size(), 'x') + close;
    else
        body = std::string(room, 'x');
    std::string all = head + body;
    all.resize(m_pageSize);
    return sim::Bytes(all.begin(), all.end());
}

// m_chatterBurst bytes of text every m_chatterGapMs ms after the header,
// until the PC closes the connection (a burst waits while the PC is not
// reading).
void HttpServer::Chatter(sim::Sim& s, int fd, unsigned long id)
{
    auto it = m_peers.find(fd);
    if (it == m_peers.end() || it->second.id != id) return;
    Peer& p = it->second;
    if (p.out.size() < 64 * 1024) p.out.insert(p.out.end(), m_chatterBurst, 'x');
    Flush(s, fd);
    s.After(m_chatterGapMs, [this, &s, fd, id] { Chatter(s, fd, id); });
}

//   http page N | http close | http keep | http refuse    what the next connections get
//   http?                                                where, how many, the last request
bool HttpServer::Command(sim::Sim& s, const std::vector<std::string>& w, std::string& reply)
{
    if (w.empty()) return false;
    if (w[0] == "http?" && w.size() == 1)
    {
        static const char* const ends[] = {"close", "keep", "refuse", "chatter"};
        reply = "ok address=" + m_address + " listening=" + (m_listener >= 0 ? "yes" : "no") +
                " page=" + std::to_string(m_pageSize) + " end=" + ends[static_cast<int>(m_end)] +
                " connections=" + std::to_string(m_connections) + " request=" + sim::ToHex(m_lastRequest);
        return true;
    }
    if (w[0] != "http") return false;
    size_t size = 0;
    if (w.size() == 3 && w[1] == "page" && ParseSize(w[2], size))
        m_pageSize = size;
    else if (w.size() >= 2 && w.size() <= 4 && w[1] == "chatter")
    {
        size_t burst = 1024, gap = 10;
        if ((w.size() > 2 && (!ParseSize(w[2], burst) || burst == 0)) ||
            (w.size() > 3 && (!ParseSize(w[3], gap) || gap == 0)))
        {
            reply = "err http chatter [N] [MS]";
            return true;
        }
        m_chatterBurst = burst;
        m_chatterGapMs = static_cast<long>(gap);
        m_end = End::kChatter;
        if (m_listener < 0 && !Listen(s, m_error))
        {
            reply = "err " + m_error;
            return true;
        }
    }
    else if (w.size() == 2 && (w[1] == "close" || w[1] == "keep"))
    {
        m_end = w[1] == "close" ? End::kClose : End::kKeep;
        if (m_listener < 0 && !Listen(s, m_error))
        {
            reply = "err " + m_error;
            return true;
        }
    }
    else if (w.size() == 2 && w[1] == "refuse")
    {
        m_end = End::kRefuse;
        StopListening(s);
    }
    else if (w.size() == 2 && w[1] == "clear")
    {
        m_connections = 0;
        m_lastRequest.clear();
    }
    else
    {
        reply = "err http page N | http close | http keep | http refuse | http chatter [N] [MS] | http clear | http?";
        return true;
    }
    reply = "ok";
    return true;
}

}  // namespace kapro_sim

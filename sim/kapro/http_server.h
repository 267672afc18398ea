// The KAPRO-03 unit's web server as the Ethernet test sees it: port 80 on a
// loopback address of this simulator's own (127.x.y.z, derived from the
// bench's port folder, the next one when another bench holds it), so that
// benches running side by side do not meet.  A connection gets the page
// once its request is complete (the header's blank line), and is then
// closed, or kept open until the PC closes it; "refuse" stops listening.
// Every request is kept and logged in the transcript as it came (C escapes,
// the trailing NUL included).  Control words: see sim/kapro/README.md.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/sim.h"

namespace kapro_sim {

class HttpServer
{
public:
    ~HttpServer();
    // Binds on the first use; later calls do nothing.
    void Start(sim::Sim& s);
    // "http ..." and "http?"; false when the words are not the server's.
    bool Command(sim::Sim& s, const std::vector<std::string>& words, std::string& reply);
    std::string Address() const { return m_address; }
    // A fixed address (--http-address, a station's set-up): 127.x.y.z other
    // than 127.0.0.1; false otherwise.  Before the first use only.
    bool SetAddress(const std::string& address);

private:
    enum class End
    {
        kClose,
        kKeep,
        kRefuse,
        kChatter,
    };
    struct Peer
    {
        sim::Bytes in;
        sim::Bytes out;
        bool answered = false;
        unsigned long id = 0;
    };

    bool Listen(sim::Sim& s, std::string& error);
    void StopListening(sim::Sim& s);
    void Accept(sim::Sim& s);
    void OnPeer(sim::Sim& s, int fd, short revents);
    void Flush(sim::Sim& s, int fd);
    void Drop(sim::Sim& s, int fd);
    sim::Bytes Page() const;
    // A chattering page: the header, then bursts of text that never end.
    void Chatter(sim::Sim& s, int fd, unsigned long id);

    bool m_started = false;
    int m_listener = -1;
    std::string m_address = "none";
    std::string m_error;
    size_t m_pageSize = 2001;
    End m_end = End::kClose;
    std::map<int, Peer> m_peers;
    unsigned long m_connections = 0;
    size_t m_chatterBurst = 1024;
    long m_chatterGapMs = 10;
    sim::Bytes m_lastRequest;
};

}  // namespace kapro_sim

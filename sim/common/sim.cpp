// The simulator framework's loop: pty, control channel, faults, transcript.
// See sim.h for the model interface and sim/README.md for the protocol.
#include "common/sim.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

const uint8_t kNoiseBytes[8] = {0x00, 0x55, 0xAA, 0x3C, 0xC3, 0x7E, 0x81, 0xFF};

namespace {

volatile sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

using Clock = std::chrono::steady_clock;

long BaudOf(speed_t s)
{
    static const std::pair<speed_t, long> table[] = {
        {B0, 0},           {B50, 50},         {B75, 75},        {B110, 110},     {B134, 134},     {B150, 150},
        {B200, 200},       {B300, 300},       {B600, 600},      {B1200, 1200},   {B1800, 1800},   {B2400, 2400},
        {B4800, 4800},     {B9600, 9600},     {B19200, 19200},  {B38400, 38400}, {B57600, 57600}, {B115200, 115200},
        {B230400, 230400}, {B460800, 460800}, {B921600, 921600}};
    for (const auto& e : table)
        if (e.first == s) return e.second;
    return -1;
}

std::string WallStamp()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tmv;
    localtime_r(&tv.tv_sec, &tmv);
    char buf[64];
    snprintf(buf, sizeof buf, "%02d:%02d:%02d.%06ld", tmv.tm_hour, tmv.tm_min, tmv.tm_sec,
             static_cast<long>(tv.tv_usec));
    return buf;
}

struct Client
{
    int fd;
    std::string in;
    std::string out;
};

struct Timer
{
    Clock::time_point due;
    unsigned long seq;
    std::function<void()> fn;
};

}  // namespace

std::string ToHex(const uint8_t* p, size_t n)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(n * 3);
    for (size_t i = 0; i < n; ++i)
    {
        if (i) s += ' ';
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

bool FromHex(const std::string& text, Bytes& out)
{
    out.clear();
    int half = -1;
    for (char c : text)
    {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c == ' ' || c == ',' || c == ':' || c == '\t')
        {
            if (half >= 0) return false;
            continue;
        }
        else
            return false;
        if (half < 0)
            half = v;
        else
        {
            out.push_back(static_cast<uint8_t>(half << 4 | v));
            half = -1;
        }
    }
    return half < 0;
}

std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string w;
    for (char c : line)
    {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        {
            if (!w.empty()) words.push_back(w), w.clear();
        }
        else
            w += c;
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

Option Flag(const std::string& name, bool& target)
{
    bool* t = &target;
    return {name, false, [t](const std::string&) { return *t = true; }};
}

bool SimModel::Configure(const std::vector<std::string>& args, std::string& error)
{
    const std::vector<Option> options = Options();
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        const Option* o = nullptr;
        for (const auto& c : options)
            if (c.name == arg) o = &c;
        bool ok = o && (!o->takesValue || i + 1 < args.size());
        if (ok) ok = o->take(o->takesValue ? args[++i] : std::string());
        if (!ok)
        {
            error = BadArgument(arg);
            return false;
        }
    }
    return true;
}

bool SimModel::Command(Sim&, const std::vector<std::string>&, std::string&) { return false; }

Bytes SimModel::Oversize(const Bytes& frame, size_t n)
{
    Bytes b = frame;
    for (size_t i = 0; i < n; ++i) b.push_back(kNoiseBytes[i % 8]);
    return b;
}

struct Sim::Impl
{
    Sim* self = nullptr;
    SimModel* model = nullptr;
    std::string link;
    // The shim's files beside the ports for this pty (see sim/ptyparity):
    // the settings the PC made, and the switch that refuses them.
    std::string linesPath, refusePath;
    int master = -1;
    int slave = -1;  // held open so that the master never sees a hang-up of the PC
    int listener = -1;
    int ctlPort = 0;
    FILE* log = nullptr;
    Clock::time_point start = Clock::now();
    std::vector<Client> clients;
    std::vector<Timer> timers;
    unsigned long timerSeq = 0;
    Bytes outQueue;  // due bytes not yet taken by the pty
    std::vector<Fault> faults;
    // A chatter in progress: bursts of filler until the PC writes, "fault
    // off" or a hang-up (each of them moves the generation on).
    unsigned long chatterGen = 0;
    bool chattering = false;
    size_t chatterAt = 0;  // position in the filler pattern
    std::vector<std::string> transcript;
    Bytes rx, tx;  // since "clear"
    unsigned long probes = 0, hangups = 0, answers = 0;
    bool quit = false;
    // The second serial line of a model that asks for one.
    struct SecondLine
    {
        std::string link, tag;
        int master = -1, slave = -1;
        long baud = 0;
        Bytes outQueue;
        FILE* log = nullptr;
    } second;
    // Descriptors of the model's own (a listening socket, its peers).
    struct Watch
    {
        int fd;
        short events;
        std::function<void(short)> on;
        unsigned long id;
    };
    std::vector<Watch> watches;
    unsigned long watchSeq = 0;
    // A handler may end another watch (and its descriptor's number be taken
    // again): what poll reported for it is then not run.
    bool Watching(unsigned long id) const
    {
        for (const auto& w : watches)
            if (w.id == id) return true;
        return false;
    }

    bool OpenPty(std::string& error);
    bool OpenSecond(std::string& error);
    void SecondLog(const std::string& line);
    void CheckSecondBaud();
    void ReadSecond();
    void FlushSecond();
    void ClosePty();
    void Hangup();
    void NameLineFiles(const std::string& ptyName);
    void RefuseLine(bool on);
    std::string LineSettings() const;
    bool OpenControl(std::string& error);
    void Log(const std::string& line);
    void CheckBaud();
    void ReadMaster();
    void FlushOut();
    void Deliver(const Bytes& b);
    void HandleLine(Client& c, const std::string& line);
    std::string FaultCommand(const std::vector<std::string>& w);
    void StartChatter(size_t burst, long gapMs);
    void StopChatter();
    int NextTimeoutMs() const;
    void RunTimers();
    int Loop();
};

void Sim::Impl::Log(const std::string& line)
{
    std::string l = WallStamp() + " " + line;
    transcript.push_back(l);
    if (transcript.size() > 20000) transcript.erase(transcript.begin(), transcript.begin() + 10000);
    if (log)
    {
        fprintf(log, "%s\n", l.c_str());
        fflush(log);
    }
}

void Sim::Impl::CheckBaud()
{
    if (master < 0) return;
    struct termios t;
    if (tcgetattr(master, &t) != 0) return;
    long b = BaudOf(cfgetospeed(&t));
    if (b != self->m_baud)
    {
        self->m_baud = b;
        char buf[96];
        snprintf(buf, sizeof buf, "line %ld baud, %s%s", b,
                 (t.c_cflag & PARENB) ? ((t.c_cflag & PARODD) ? "odd" : "even") : "no",
                 " parity (the pty shows no parity or byte size)");
        Log(buf);
    }
}

namespace {

// A raw pty in packet mode whose slave is linked to link.  Packet mode with
// EXTPROC on the slave: every change of the line settings by the PC wakes
// the master at once (TIOCPKT_IOCTL), so the baud rate is logged without
// delay.  The link is replaced atomically, so
// that a reader never sees it missing while a stale one is swapped.
bool OpenLinkedPty(const std::string& link, int& master, int& slave, std::string& name, std::string& error)
{
    char buf[256];
    struct termios raw;
    memset(&raw, 0, sizeof raw);
    cfmakeraw(&raw);
    cfsetspeed(&raw, B9600);
    if (openpty(&master, &slave, buf, &raw, nullptr) != 0)
    {
        error = std::string("openpty: ") + strerror(errno);
        return false;
    }
    name = buf;
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    struct termios st;
    if (tcgetattr(slave, &st) == 0)
    {
        st.c_lflag |= EXTPROC;
        tcsetattr(slave, TCSANOW, &st);
    }
    int on = 1;
    ioctl(master, TIOCPKT, &on);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    std::string tmp = link + ".new";
    unlink(tmp.c_str());
    if (symlink(buf, tmp.c_str()) != 0 || rename(tmp.c_str(), link.c_str()) != 0)
    {
        error = "cannot link " + link + ": " + strerror(errno);
        return false;
    }
    return true;
}

long MasterBaud(int master)
{
    struct termios t;
    if (master < 0 || tcgetattr(master, &t) != 0) return -1;
    return BaudOf(cfgetospeed(&t));
}

}  // namespace

bool Sim::Impl::OpenPty(std::string& error)
{
    std::string name;
    if (!OpenLinkedPty(link, master, slave, name, error)) return false;
    self->m_baud = 0;
    bool refusing = !refusePath.empty() && access(refusePath.c_str(), F_OK) == 0;
    RefuseLine(false);
    NameLineFiles(name);
    if (refusing) RefuseLine(true);
    Log("open " + name + " as " + link);
    CheckBaud();
    return true;
}

bool Sim::Impl::OpenSecond(std::string& error)
{
    std::string name;
    if (!OpenLinkedPty(second.link, second.master, second.slave, name, error)) return false;
    second.log = fopen((second.link + ".log").c_str(), "a");
    SecondLog("open " + name + " as " + second.link);
    return true;
}

// The second line's events go to its own transcript and, tagged, to the
// first one's, so that one "transcript" shows their order.
void Sim::Impl::SecondLog(const std::string& line)
{
    Log(second.tag + " " + line);
    if (second.log)
    {
        fprintf(second.log, "%s %s\n", WallStamp().c_str(), line.c_str());
        fflush(second.log);
    }
}

void Sim::Impl::CheckSecondBaud()
{
    const long b = MasterBaud(second.master);
    if (b < 0 || b == second.baud) return;
    second.baud = b;
    SecondLog("line " + std::to_string(b) + " baud");
}

void Sim::Impl::ReadSecond()
{
    uint8_t packet[4097];
    for (;;)
    {
        ssize_t got = read(second.master, packet, sizeof packet);
        if (got <= 0) return;
        CheckSecondBaud();
        if (packet[0] != TIOCPKT_DATA || got == 1) continue;
        SecondLog("pc> " + ToHex(packet + 1, static_cast<size_t>(got - 1)));
        model->OnSecondBytes(*self, packet + 1, static_cast<size_t>(got - 1));
    }
}

void Sim::Impl::FlushSecond()
{
    while (!second.outQueue.empty() && second.master >= 0)
    {
        ssize_t n = write(second.master, second.outQueue.data(), second.outQueue.size());
        if (n <= 0) return;
        second.outQueue.erase(second.outQueue.begin(), second.outQueue.begin() + n);
    }
}

void Sim::Impl::ClosePty()
{
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
    master = slave = -1;
}

void Sim::Impl::StartChatter(size_t burst, long gapMs)
{
    StopChatter();
    chattering = true;
    const unsigned long gen = chatterGen;
    Impl* impl = this;
    // A burst is held back while the PC is not reading, so that the queue
    // does not grow without end.
    struct Ticker
    {
        Impl* impl;
        unsigned long gen;
        size_t burst;
        long gapMs;
        void operator()() const
        {
            if (!impl->chattering || impl->chatterGen != gen) return;
            if (impl->outQueue.size() < 4096)
            {
                Bytes b;
                for (size_t i = 0; i < burst; ++i) b.push_back(kNoiseBytes[impl->chatterAt++ % 8]);
                impl->Deliver(b);
            }
            impl->self->After(gapMs, *this);
        }
    };
    self->After(0, Ticker{impl, gen, burst, gapMs});
}

void Sim::Impl::StopChatter()
{
    if (chattering) Log("chatter ends");
    chattering = false;
    ++chatterGen;
}

void Sim::Impl::Hangup()
{
    StopChatter();
    Log("hangup");
    ++hangups;
    outQueue.clear();
    ClosePty();
    model->OnHangup();
    std::string err;
    if (!OpenPty(err))
    {
        Log("reopen failed: " + err);
        quit = true;
    }
}

bool Sim::Impl::OpenControl(std::string& error)
{
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
    {
        error = "socket";
        return false;
    }
    int one = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    struct sockaddr_in a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listener, 8) != 0)
    {
        error = std::string("control socket: ") + strerror(errno);
        return false;
    }
    socklen_t len = sizeof a;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    ctlPort = ntohs(a.sin_port);
    // Written to a temporary name first: a reader sees the whole number or no file.
    std::string path = link + ".ctl", tmp = link + ".ctl.new";
    FILE* f = fopen(tmp.c_str(), "w");
    if (!f)
    {
        error = "cannot write " + path;
        return false;
    }
    fprintf(f, "%d\n", ctlPort);
    fclose(f);
    if (rename(tmp.c_str(), path.c_str()) != 0)
    {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

void Sim::Impl::ReadMaster()
{
    uint8_t packet[4097];
    for (;;)
    {
        ssize_t got = read(master, packet, sizeof packet);
        if (got <= 0) return;  // EAGAIN, or EIO while nobody else holds the slave
        // In packet mode every read starts with a status byte: 0 for data,
        // else flags (a change of the line settings among them).
        if (packet[0] != TIOCPKT_DATA)
        {
            CheckBaud();
            continue;
        }
        const uint8_t* buf = packet + 1;
        size_t n = static_cast<size_t>(got - 1);
        if (n == 0) continue;
        CheckBaud();
        Log("pc> " + ToHex(buf, n));
        if (n == 1 && buf[0] == 0xBE && model->Idle() && !model->WantsProbe())
        {
            ++probes;
            Log("probe ignored");
            continue;
        }
        rx.insert(rx.end(), buf, buf + n);
        if (chattering) StopChatter();
        model->OnBytes(*self, buf, n);
    }
}

void Sim::Impl::FlushOut()
{
    while (!outQueue.empty() && master >= 0)
    {
        ssize_t n = write(master, outQueue.data(), outQueue.size());
        if (n <= 0) return;
        outQueue.erase(outQueue.begin(), outQueue.begin() + n);
    }
}

void Sim::Impl::Deliver(const Bytes& b)
{
    if (b.empty() || master < 0) return;
    CheckBaud();
    Log("sim> " + ToHex(b));
    tx.insert(tx.end(), b.begin(), b.end());
    outQueue.insert(outQueue.end(), b.begin(), b.end());
    FlushOut();
}

int Sim::Impl::NextTimeoutMs() const
{
    if (timers.empty()) return outQueue.empty() ? 20 : 5;
    auto now = Clock::now();
    auto first = timers.front().due;
    for (const auto& t : timers)
        if (t.due < first) first = t.due;
    long ms = std::chrono::duration_cast<std::chrono::milliseconds>(first - now).count();
    if (ms < 0) ms = 0;
    if (ms > 20) ms = 20;
    if (!outQueue.empty() && ms > 5) ms = 5;
    return static_cast<int>(ms);
}

void Sim::Impl::RunTimers()
{
    for (;;)
    {
        auto now = Clock::now();
        size_t best = timers.size();
        for (size_t i = 0; i < timers.size(); ++i)
        {
            if (timers[i].due > now) continue;
            if (best == timers.size() || timers[i].due < timers[best].due ||
                (timers[i].due == timers[best].due && timers[i].seq < timers[best].seq))
                best = i;
        }
        if (best == timers.size()) return;
        auto fn = std::move(timers[best].fn);
        timers.erase(timers.begin() + static_cast<long>(best));
        fn();
    }
}

void Sim::Impl::NameLineFiles(const std::string& ptyName)
{
    linesPath.clear();
    refusePath.clear();
    const char* dir = getenv("BENCH_PORTS");
    const std::string prefix = "/dev/pts/";
    if (!dir || !*dir || ptyName.compare(0, prefix.size(), prefix) != 0) return;
    std::string base = std::string(dir) + "/pts-" + ptyName.substr(prefix.size());
    linesPath = base + ".line";
    refusePath = base + ".refuse";
    // A pty number used before: what a simulator that was killed left.
    unlink(linesPath.c_str());
    unlink(refusePath.c_str());
}

void Sim::Impl::RefuseLine(bool on)
{
    if (refusePath.empty()) return;
    if (!on)
    {
        unlink(refusePath.c_str());
        return;
    }
    FILE* f = fopen(refusePath.c_str(), "w");
    if (f) fclose(f);
}

// The settings recorded since "clear", a repeat of the one before left out,
// as "57600-8E1" words ("-refused" appended to a refused one).
std::string Sim::Impl::LineSettings() const
{
    std::string words, last;
    FILE* f = linesPath.empty() ? nullptr : fopen(linesPath.c_str(), "r");
    if (!f) return words;
    char line[128];
    while (fgets(line, sizeof line, f))
    {
        std::vector<std::string> w = SplitWords(line);
        if (w.size() < 4) continue;
        std::string word = w[0] + "-" + w[1] + w[2] + w[3] + (w.size() > 4 ? "-" + w[4] : "");
        if (word == last) continue;
        last = word;
        words += (words.empty() ? "" : " ") + word;
    }
    fclose(f);
    return words;
}

std::string Sim::Impl::FaultCommand(const std::vector<std::string>& w)
{
    if (w.size() < 2) return "err fault needs a kind";
    const std::string& k = w[1];
    if (k == "off" || k == "none")
    {
        faults.clear();
        StopChatter();
        RefuseLine(false);
        return "ok";
    }
    Fault f;
    std::vector<std::string> rest(w.begin() + 2, w.end());
    if (!rest.empty() && rest.back() == "always")
    {
        f.always = true;
        rest.pop_back();
    }
    auto num = [&](size_t i, long def) -> long {
        if (i >= rest.size()) return def;
        char* end = nullptr;
        long v = strtol(rest[i].c_str(), &end, 10);
        return (end && *end == 0) ? v : -1;
    };
    if (k == "silence")
        f.kind = FaultKind::Silence;
    else if (k == "noise")
    {
        f.kind = FaultKind::Noise;
        f.arg = 5;
        if (!rest.empty())
        {
            char* end = nullptr;
            long v = strtol(rest[0].c_str(), &end, 10);
            if (end && *end == 0 && rest[0].size() <= 5)
                f.arg = v;
            else if (!FromHex(rest[0], f.bytes) || f.bytes.empty())
                return "err noise takes a count or hex bytes";
        }
    }
    else if (k == "badcrc" || k == "badfcs" || k == "badcheck")
        f.kind = FaultKind::BadCheck;
    else if (k == "truncate")
    {
        f.kind = FaultKind::Truncate;
        f.arg = num(0, -2);
    }
    else if (k == "late")
    {
        f.kind = FaultKind::Late;
        f.arg = num(0, 1000);
    }
    else if (k == "oversize")
    {
        f.kind = FaultKind::Oversize;
        f.arg = num(0, 5000);
    }
    else if (k == "slices")
    {
        f.kind = FaultKind::Slices;
        f.arg = num(0, 2);
        f.arg2 = num(1, 600);
    }
    else if (k == "hangup")
        f.kind = FaultKind::Hangup;
    else if (k == "chatter")
    {
        f.kind = FaultKind::Chatter;
        f.arg = num(0, 32);
        f.arg2 = num(1, 10);
    }
    else
        return "err unknown fault " + k;
    if ((f.kind != FaultKind::Truncate && f.arg < 0) || f.arg2 < 0 || f.arg < -2 || f.arg > 1000000 ||
        (f.kind == FaultKind::Slices && f.arg < 1) || (f.kind == FaultKind::Chatter && (f.arg < 1 || f.arg2 < 1)))
        return "err bad fault argument";
    faults.push_back(f);
    Log("fault armed: " + k + (f.always ? " always" : " once"));
    return "ok";
}

void Sim::Impl::HandleLine(Client& c, const std::string& line)
{
    std::vector<std::string> w = SplitWords(line);
    std::string reply;
    if (w.empty()) return;
    const std::string& cmd = w[0];
    if (cmd == "ping")
        reply = "ok";
    else if (cmd == "fault")
        reply = FaultCommand(w);
    else if (cmd == "transcript")
    {
        for (const auto& l : transcript) c.out += "| " + l + "\n";
        reply = "ok";
    }
    else if (cmd == "rx")
        reply = "ok " + ToHex(rx);
    else if (cmd == "tx")
        reply = "ok " + ToHex(tx);
    else if (cmd == "clear")
    {
        rx.clear();
        tx.clear();
        transcript.clear();
        if (!linesPath.empty()) unlink(linesPath.c_str());
        Log("clear");
        reply = "ok";
    }
    else if (cmd == "baud")
    {
        CheckBaud();
        reply = "ok " + std::to_string(self->m_baud);
    }
    else if (cmd == "lines")
    {
        if (linesPath.empty())
            reply = "err no record of the line settings (BENCH_PORTS is not set)";
        else
            reply = "ok " + LineSettings();
    }
    else if (cmd == "refuse-line")
    {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
            reply = "err refuse-line takes on or off";
        else if (refusePath.empty())
            reply = "err no line switch (BENCH_PORTS is not set)";
        else
        {
            RefuseLine(w[1] == "on");
            reply = "ok";
        }
    }
    else if (cmd == "send")
    {
        Bytes b;
        std::string hex = line.substr(line.find("send") + 4);
        if (!FromHex(hex, b) || b.empty())
            reply = "err send takes hex bytes";
        else
        {
            Deliver(b);
            reply = "ok";
        }
    }
    else if (cmd == "hangup")
    {
        Hangup();
        reply = "ok";
    }
    else if (cmd == "status")
    {
        reply = "ok rx=" + std::to_string(rx.size()) + " tx=" + std::to_string(tx.size()) +
                " answers=" + std::to_string(answers) + " probes=" + std::to_string(probes) +
                " hangups=" + std::to_string(hangups) + " baud=" + std::to_string(self->m_baud);
        std::string s = model->Status();
        if (!s.empty()) reply += " " + s;
    }
    else if (cmd == "quit")
    {
        quit = true;
        reply = "ok";
    }
    else if (!model->Command(*self, w, reply))
        reply = "err unknown command " + cmd;
    Log("ctl " + line + " -> " + reply);
    c.out += reply + "\n";
}

int Sim::Impl::Loop()
{
    while (!quit && !g_stop)
    {
        std::vector<pollfd> fds;
        fds.push_back({master, static_cast<short>(POLLIN | (outQueue.empty() ? 0 : POLLOUT)), 0});
        fds.push_back({listener, POLLIN, 0});
        for (const auto& c : clients)
            fds.push_back({c.fd, static_cast<short>(POLLIN | (c.out.empty() ? 0 : POLLOUT)), 0});
        const size_t nFirstExtra = fds.size();
        if (second.master >= 0)
            fds.push_back({second.master, static_cast<short>(POLLIN | (second.outQueue.empty() ? 0 : POLLOUT)), 0});
        const std::vector<Watch> watching = watches;  // a handler may change the list
        for (const auto& w : watching) fds.push_back({w.fd, w.events, 0});
        int r = poll(fds.data(), fds.size(), NextTimeoutMs());
        if (r < 0 && errno != EINTR) return 1;
        if (r > 0)
        {
            if (fds[0].revents & POLLIN) ReadMaster();
            if (fds[0].revents & POLLOUT) FlushOut();
            if (fds[1].revents & POLLIN)
            {
                int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd >= 0)
                {
                    int one = 1;
                    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                    clients.push_back({fd, "", ""});
                }
            }
            // Control clients: the vector may not change while we walk it, so
            // new clients (appended above) are simply polled next round.
            size_t k = nFirstExtra;
            if (second.master >= 0)
            {
                if (fds[k].revents & POLLIN) ReadSecond();
                if (fds[k].revents & POLLOUT) FlushSecond();
                ++k;
            }
            for (const auto& w : watching)
            {
                const short re = fds[k++].revents;
                if (re && Watching(w.id)) w.on(re);
            }
            for (size_t i = 0; i < clients.size() && i + 2 < nFirstExtra; ++i)
            {
                Client& c = clients[i];
                short re = fds[i + 2].revents;
                bool dead = false;
                if (re & (POLLIN | POLLHUP | POLLERR))
                {
                    char buf[4096];
                    ssize_t n = read(c.fd, buf, sizeof buf);
                    if (n <= 0)
                        dead = true;
                    else
                    {
                        c.in.append(buf, static_cast<size_t>(n));
                        size_t pos;
                        while ((pos = c.in.find('\n')) != std::string::npos)
                        {
                            std::string line = c.in.substr(0, pos);
                            c.in.erase(0, pos + 1);
                            HandleLine(c, line);
                        }
                        if (c.in.size() > 65536) dead = true;
                    }
                }
                if (!c.out.empty())
                {
                    ssize_t n = write(c.fd, c.out.data(), c.out.size());
                    if (n > 0)
                        c.out.erase(0, static_cast<size_t>(n));
                    else if (n < 0 && errno != EAGAIN)
                        dead = true;
                }
                if (dead)
                {
                    close(c.fd);
                    c.fd = -1;
                }
            }
            for (size_t i = 0; i < clients.size();)
                if (clients[i].fd < 0)
                    clients.erase(clients.begin() + static_cast<long>(i));
                else
                    ++i;
        }
        RunTimers();
        FlushOut();
        FlushSecond();
    }
    // Answer a pending "quit" before leaving.
    for (auto& c : clients)
    {
        if (!c.out.empty())
        {
            int fl = fcntl(c.fd, F_GETFL);
            fcntl(c.fd, F_SETFL, fl & ~O_NONBLOCK);
            ssize_t n = write(c.fd, c.out.data(), c.out.size());
            (void)n;
        }
        close(c.fd);
    }
    return 0;
}

long Sim::NowMs() const
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_impl->start).count());
}

void Sim::Note(const std::string& text) { m_impl->Log("note " + text); }

void Sim::After(long ms, std::function<void()> fn)
{
    m_impl->timers.push_back({Clock::now() + std::chrono::milliseconds(ms), m_impl->timerSeq++, std::move(fn)});
}

void Sim::Send(const Bytes& bytes, long delayMs)
{
    if (delayMs <= 0 && m_impl->timers.empty())
    {
        m_impl->Deliver(bytes);
        return;
    }
    // Through a timer even at 0 ms while others are pending, so that bytes
    // keep their order.
    Impl* impl = m_impl;
    unsigned long gen = impl->hangups;
    After(delayMs, [impl, bytes, gen] {
        if (impl->hangups == gen) impl->Deliver(bytes);
    });
}

void Sim::SendSecond(const Bytes& bytes, long delayMs)
{
    Impl* impl = m_impl;
    auto deliver = [impl, bytes] {
        if (impl->second.master < 0 || bytes.empty()) return;
        impl->CheckSecondBaud();
        impl->SecondLog("sim> " + ToHex(bytes));
        impl->second.outQueue.insert(impl->second.outQueue.end(), bytes.begin(), bytes.end());
        impl->FlushSecond();
    };
    if (delayMs <= 0)
        deliver();
    else
        After(delayMs, deliver);
}

long Sim::SecondBaud() const
{
    m_impl->CheckSecondBaud();
    return m_impl->second.baud;
}

void Sim::SecondNote(const std::string& text) { m_impl->SecondLog("note " + text); }

void Sim::Watch(int fd, short events, std::function<void(short revents)> on)
{
    Unwatch(fd);
    m_impl->watches.push_back({fd, events, std::move(on), ++m_impl->watchSeq});
}

void Sim::Unwatch(int fd)
{
    auto& w = m_impl->watches;
    for (size_t i = 0; i < w.size();)
        if (w[i].fd == fd)
            w.erase(w.begin() + static_cast<long>(i));
        else
            ++i;
}

std::string Sim::LinkPath() const { return m_impl->link; }

void Sim::Answer(const std::function<Bytes(bool badCheck)>& build)
{
    Impl& d = *m_impl;
    std::vector<Fault> now;
    for (auto it = d.faults.begin(); it != d.faults.end();)
    {
        now.push_back(*it);
        if (it->always)
            ++it;
        else
            it = d.faults.erase(it);
    }
    ++d.answers;
    auto has = [&](FaultKind k) -> const Fault* {
        for (const auto& f : now)
            if (f.kind == k) return &f;
        return nullptr;
    };
    if (has(FaultKind::Silence))
    {
        d.Log("fault: silence");
        return;
    }
    if (const Fault* f = has(FaultKind::Chatter))
    {
        d.Log("fault: chatter instead of the answer");
        d.StartChatter(static_cast<size_t>(f->arg), f->arg2);
        return;
    }
    if (has(FaultKind::Hangup))
    {
        d.Log("fault: hangup instead of the answer");
        Impl* impl = &d;
        After(0, [impl] { impl->Hangup(); });
        return;
    }
    Bytes frame = build(has(FaultKind::BadCheck) != nullptr);
    if (has(FaultKind::BadCheck)) d.Log("fault: bad check");
    if (const Fault* f = has(FaultKind::Oversize))
    {
        frame = d.model->Oversize(frame, static_cast<size_t>(f->arg));
        d.Log("fault: oversize to " + std::to_string(frame.size()) + " bytes");
    }
    if (const Fault* f = has(FaultKind::Truncate))
    {
        size_t keep = f->arg == -2 ? frame.size() / 2 : static_cast<size_t>(f->arg);
        if (keep < frame.size()) frame.resize(keep);
        d.Log("fault: truncated to " + std::to_string(frame.size()) + " bytes");
    }
    if (const Fault* f = has(FaultKind::Noise))
    {
        Bytes noise = f->bytes;
        if (noise.empty())
            for (long i = 0; i < f->arg; ++i) noise.push_back(kNoiseBytes[i % 8]);
        frame.insert(frame.begin(), noise.begin(), noise.end());
        d.Log("fault: noise before the answer");
    }
    long delay = 0;
    if (const Fault* f = has(FaultKind::Late))
    {
        delay = f->arg;
        d.Log("fault: late by " + std::to_string(delay) + " ms");
    }
    if (const Fault* f = has(FaultKind::Slices))
    {
        size_t parts = static_cast<size_t>(f->arg);
        if (parts > frame.size()) parts = frame.size();
        size_t step = parts ? (frame.size() + parts - 1) / parts : frame.size();
        long t = delay;
        for (size_t pos = 0; pos < frame.size(); pos += step, t += f->arg2)
            Send(Bytes(frame.begin() + static_cast<long>(pos),
                       frame.begin() + static_cast<long>(std::min(frame.size(), pos + step))),
                 t);
        return;
    }
    Send(frame, delay);
}

int Sim::Main(int argc, char** argv, SimModel& model)
{
    Sim s;
    Impl d;
    s.m_impl = &d;
    d.self = &s;
    d.model = &model;
    std::vector<std::string> rest;
    const std::string secondOption = model.SecondLineOption();
    d.second.tag = model.SecondLineTag();
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a == "--link" && i + 1 < argc)
            d.link = argv[++i];
        else if (!secondOption.empty() && a == secondOption && i + 1 < argc)
            d.second.link = argv[++i];
        else if (a.rfind("--link=", 0) == 0)
            d.link = a.substr(7);
        else
            rest.push_back(a);
    }
    if (d.link.empty())
    {
        fprintf(stderr, "%s: --link PATH is required\n", argv[0]);
        return 2;
    }
    std::string err;
    if (!model.Configure(rest, err))
    {
        fprintf(stderr, "%s: %s\n", argv[0], err.c_str());
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);

    // A bare name for the second line lies in the folder of the first.
    if (!d.second.link.empty() && d.second.link.find('/') == std::string::npos)
    {
        const size_t slash = d.link.find_last_of('/');
        if (slash != std::string::npos) d.second.link = d.link.substr(0, slash + 1) + d.second.link;
    }
    d.log = fopen((d.link + ".log").c_str(), "a");
    int rc = 2;
    if (!d.OpenPty(err) || (!d.second.link.empty() && !d.OpenSecond(err)) || !d.OpenControl(err))
    {
        fprintf(stderr, "%s: %s\n", argv[0], err.c_str());
    }
    else
    {
        d.Log("control channel on 127.0.0.1:" + std::to_string(d.ctlPort));
        rc = d.Loop();
        d.Log("exit");
    }
    unlink(d.link.c_str());
    unlink((d.link + ".ctl").c_str());
    d.RefuseLine(false);
    if (!d.linesPath.empty()) unlink(d.linesPath.c_str());
    d.ClosePty();
    if (!d.second.link.empty()) unlink(d.second.link.c_str());
    if (d.second.master >= 0) close(d.second.master);
    if (d.second.slave >= 0) close(d.second.slave);
    if (d.second.log) fclose(d.second.log);
    if (d.listener >= 0) close(d.listener);
    if (d.log) fclose(d.log);
    return rc;
}

}  // namespace sim

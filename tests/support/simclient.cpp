// The platform-neutral half of the control-channel client.
#include "tests/support/simclient.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace bench {

bool HaveBench()
{
    const char* p = std::getenv("BENCH_PORTS");
    return p && *p;
}

std::string PortFile(const std::string& port, const std::string& suffix)
{
    std::string dir = PortsDir();
    if (dir.empty()) return "";
    char sep = dir.find('\\') != std::string::npos ? '\\' : '/';
    return dir + sep + port + suffix;
}

double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

bool WaitFor(const std::function<bool()>& cond, int timeoutMs)
{
    double end = NowMs() + timeoutMs;
    for (;;)
    {
        if (cond()) return true;
        if (NowMs() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool SimControl::Open(const std::string& port, int timeoutMs)
{
    Close();
    std::string path = PortFile(port, ".ctl");
    if (path.empty()) return false;
    int number = 0;
    WaitFor(
        [&] {
            std::ifstream f(path);
            return static_cast<bool>(f >> number) && number > 0;
        },
        timeoutMs);
    if (number <= 0 || number > 65535) return false;
    return Connect(number);
}

std::string SimControl::Command(const std::string& line, std::vector<std::string>* lines)
{
    if (m_socket < 0 || !SendAll(line + "\n")) return "";
    std::string l;
    while (ReadLine(l))
    {
        if (l.rfind("ok", 0) == 0 || l.rfind("err", 0) == 0) return l;
        if (lines) lines->push_back(l.size() > 2 ? l.substr(2) : "");
    }
    return "";
}

bool SimControl::Ok(const std::string& line) { return Command(line).rfind("ok", 0) == 0; }

std::string SimControl::Value(const std::string& line)
{
    std::string r = Command(line);
    if (r.rfind("ok", 0) != 0) return "";
    return r.size() > 3 ? r.substr(3) : "";
}

std::vector<unsigned char> SimControl::Received()
{
    std::vector<unsigned char> b;
    ParseHex(Value("rx"), b);
    return b;
}

std::vector<unsigned char> SimControl::Sent()
{
    std::vector<unsigned char> b;
    ParseHex(Value("tx"), b);
    return b;
}

bool SimControl::ReadLine(std::string& line)
{
    for (;;)
    {
        size_t pos = m_buffer.find('\n');
        if (pos != std::string::npos)
        {
            line = m_buffer.substr(0, pos);
            m_buffer.erase(0, pos + 1);
            return true;
        }
        char buf[4096];
        int n = Receive(buf, sizeof buf);
        if (n <= 0) return false;
        m_buffer.append(buf, static_cast<size_t>(n));
    }
}

SimControl::~SimControl() { Close(); }

}  // namespace bench

// Test-side client of the simulators' control channel (see sim/README.md).
//
// A simulator started by scripts/with-sims for COMn writes its control port
// to "$BENCH_PORTS/COMn.ctl" and its transcript to "$BENCH_PORTS/COMn.log".
// Under Wine those files are reached through the Z: drive; SimControl reads
// the port number and talks to the simulator over 127.0.0.1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/hexbytes.h"

namespace bench {

// $BENCH_PORTS as a path the test program can open ("\\?\Z:\tmp\...\ports"
// under Wine, the path itself natively); empty when the variable is not set.
// The prefix matters: "COM3.ctl" is a DOS device name, and without it
// opening the file opens the serial port COM3.
std::string PortsDir();
// The file of a port: PortFile("COM3", ".ctl").
std::string PortFile(const std::string& port, const std::string& suffix);
// True when the bench is there (BENCH_PORTS is set).
bool HaveBench();
// Polls cond every 10 ms until it holds or timeoutMs has passed.
bool WaitFor(const std::function<bool()>& cond, int timeoutMs);
// Milliseconds of a monotonic clock.
double NowMs();

class SimControl
{
public:
    SimControl() = default;
    ~SimControl();
    SimControl(const SimControl&) = delete;
    SimControl& operator=(const SimControl&) = delete;

    // Reads PortFile(port, ".ctl") (waiting up to timeoutMs for it) and
    // connects.  False when there is no simulator on that port.
    bool Open(const std::string& port, int timeoutMs = 10000);
    void Close();
    bool IsOpen() const { return m_socket >= 0; }

    // Sends one command line and returns the final reply line ("ok ..." or
    // "err ..."); the data lines before it ("| ...") go to lines when given.
    // Empty on a broken channel.
    std::string Command(const std::string& line, std::vector<std::string>* lines = nullptr);
    // Command(...) and true when the reply starts with "ok".
    bool Ok(const std::string& line);
    // The value after "ok " of a reply, or "" on error.
    std::string Value(const std::string& line);
    // Bytes the simulator received from / sent to the PC since "clear".
    std::vector<unsigned char> Received();
    std::vector<unsigned char> Sent();

private:
    // Platform halves (simclient_win.cpp, simclient_posix.cpp).
    bool Connect(int tcpPort);
    bool SendAll(const std::string& s);
    int Receive(char* buffer, int size);
    bool ReadLine(std::string& line);
    long long m_socket = -1;
    std::string m_buffer;
};

}  // namespace bench

// KaproRig's test 1, the Dravlin project download, loading a 32 KiB image
// at 38400 Bd into the simulated unit, which paces its answers at the
// line's rate; against the raw exchanges of the same bytes in the same run,
// and against the physical floor: every request and reply byte of the
// download at 10 bits a byte.
//
//   scripts/with-sims kapro_unit:COM8:--autoboot,300,--pace --
//       scripts/wine-run kapro_bench.exe [RUNS]
//
// The identification before each run is left out of the time (its waits
// are prescribed); the time runs from the Test call to the OK button of the
// download dialog being enabled, which a helper thread then presses.
// After each run the unit is identified again and every request frame of
// the download that got a reply is sent once more over the port with the
// serial port class alone, each waited for until its reply frame is in
// (the raw exchange: the simulator's pacing and the pty, no tester).  The
// ratio to it is what the tester adds to the exchanges, whatever the
// machine; the floor's ratio adds what the simulator and the pty add.
// Prints each run's time, the raw sum, the floor and both ratios.  Exit
// code 0 when every run loaded the image and every raw exchange got its
// reply.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/kapro/press_ok.h"
#include "comm/connect/comm.h"
#include "tests/host/pluginhost.h"
#include "tests/support/simclient.h"
#include "window/inifile/myinifile.h"

using kapro_bench::BinDir;

namespace {

const char kPort[] = "COM8";
const unsigned kBaud = 38400;
const unsigned kBitsPerByte = 10;
const unsigned int kOk = 32923;
// A monitor frame: 68 L L 68, L bytes from the address on, checksum and 16.
const unsigned char kFrameStart = 0x68;
const size_t kFrameOverhead = 6;
const double kRawReplyMs = 2000;

typedef std::vector<unsigned char> Bytes;

// The whole frames in the bytes, in order (bytes outside a frame skipped).
std::vector<Bytes> Frames(const Bytes& b)
{
    std::vector<Bytes> frames;
    size_t i = 0;
    while (i + 3 < b.size())
    {
        if (b[i] != kFrameStart || b[i + 3] != kFrameStart || b[i + 1] != b[i + 2])
        {
            ++i;
            continue;
        }
        const size_t n = b[i + 1] + kFrameOverhead;
        if (i + n > b.size()) break;
        frames.emplace_back(b.begin() + static_cast<long>(i), b.begin() + static_cast<long>(i + n));
        i += n;
    }
    return frames;
}

// The simulator's transcript since its last "clear": the times (ms of the
// day) at which the PC began a request, that is, its first write after a
// reply (or the first of all).
std::vector<double> RequestStarts(bench::SimControl& unit)
{
    std::vector<std::string> lines;
    unit.Command("transcript", &lines);
    std::vector<double> starts;
    bool replied = true;
    for (const std::string& line : lines)
    {
        unsigned h = 0, m = 0;
        double sec = 0;
        char who[8] = "";
        if (std::sscanf(line.c_str(), "%u:%u:%lf %7s", &h, &m, &sec, who) != 4) continue;
        const std::string w = who;
        if (w == "sim>") replied = true;
        if (w != "pc>" || !replied) continue;
        replied = false;
        double t = ((h * 60.0 + m) * 60.0 + sec) * 1000.0;
        if (!starts.empty() && t < starts.back()) t += 24 * 3600 * 1000.0;  // past midnight
        starts.push_back(t);
    }
    return starts;
}

// The median of the times from one request's start to the next one's (an
// exchange with the turn to the next request), the last nCount of them.
double MedianCycle(const std::vector<double>& starts, size_t nCount)
{
    std::vector<double> cycles;
    for (size_t i = 1; i < starts.size(); ++i) cycles.push_back(starts[i] - starts[i - 1]);
    if (cycles.size() > nCount) cycles.erase(cycles.begin(), cycles.end() - static_cast<long>(nCount));
    if (cycles.empty()) return 0;
    std::sort(cycles.begin(), cycles.end());
    return cycles[cycles.size() / 2];
}

// Whether b holds a whole frame (after bytes outside one).
bool HasWholeFrame(const Bytes& b)
{
    for (size_t i = 0; i + 3 < b.size(); ++i)
        if (b[i] == kFrameStart && b[i + 3] == kFrameStart && b[i + 1] == b[i + 2])
            return i + b[i + 1] + kFrameOverhead <= b.size();
    return false;
}

// The raw exchanges: each request written with the serial port class alone
// and its reply frame read whole.  The time of all of them in *pMs; the
// number that got their reply.
size_t RawExchanges(const std::vector<Bytes>& requests, double* pMs)
{
    *pMs = 0;
    CComm port;
    if (port.Connect(kPort, 1) != 1 || port.SetMulti(kBaud, 8, NOPARITY) != 1) return 0;
    port.ClearBuffer();
    size_t answered = 0;
    for (Bytes request : requests)
    {
        const double start = bench::NowMs();
        if (port.Write(request.data(), static_cast<int>(request.size())) != 1) break;
        Bytes reply;
        while (!HasWholeFrame(reply) && bench::NowMs() - start < kRawReplyMs)
        {
            int k = 0;
            const char* p = port.Read(&k, 1000, 0, 0);
            if (p && k > 0) reply.insert(reply.end(), p, p + k);
        }
        *pMs += bench::NowMs() - start;
        if (!HasWholeFrame(reply)) break;
        ++answered;
    }
    port.Disconnect(0);
    return answered;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    bench::SimControl unit;
    if (!unit.Open(kPort) || !unit.Ok("pace on"))
    {
        std::printf("no simulated unit on %s\n", kPort);
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (!kapro_bench::LoadRigAndKit(session, "..\\probes\\KaproProbeKit.test")) return 2;
    std::string ini;
    CMyIniFile settings;
    kapro_bench::FreshSettings(settings, "kapro-bench.ini", &ini);
    const std::string image = BinDir() + "..\\kapro-images\\bench.s24";
    settings.WriteKey("20555", "DRAVLIN_IMAGE", image.c_str());
    int version = 0;
    session.Plugin(0).GetTesterID(&version, &settings);
    CTest* rig = session.m_aObjects[0];

    std::printf("test 1, Dravlin project download of %s (32 KiB) at %u Bd; times in ms\n", "bench.s24", kBaud);
    std::printf("%4s %10s %10s %10s %8s %8s %9s %7s %7s %8s %9s %9s %7s\n", "run", "measured", "raw", "floor", "bytes",
                "pages", "exchanges", "x raw", "x floor", "+ms/exch", "exch med", "raw med", "x med");
    int failed = 0;
    for (int i = 0; i < runs; ++i)
    {
        const char* product = rig->GetProductName(window.Handle(), const_cast<char*>(kPort), 1);
        unit.Ok("clear");
        double end = 0;
        bool found = false;
        std::thread presser(kapro_bench::PressOk, "Dravlin project downloading", kOk, &end, &found);
        const double start = bench::NowMs();
        const int r = product ? rig->Test(1, window.Handle(), 0, nullptr) : -100;
        presser.join();
        const std::vector<double> tested = RequestStarts(unit);
        const Bytes received = unit.Received();
        const size_t bytes = received.size() + unit.Sent().size();
        const double floor = static_cast<double>(bytes) * kBitsPerByte * 1000.0 / kBaud;
        const std::string pages = unit.Value("pages");
        // Every request but the jump, which the started program leaves
        // unanswered, from a unit in the monitor again.
        std::vector<Bytes> requests = Frames(received);
        if (!requests.empty()) requests.pop_back();
        double raw = 0;
        size_t answered = 0;
        if (r == 1 && rig->GetProductName(window.Handle(), const_cast<char*>(kPort), 1))
        {
            unit.Ok("clear");
            answered = RawExchanges(requests, &raw);
        }
        // The exchanges after the first, the pages among them: the
        // tester's and the raw ones over the same requests.
        const size_t cycles = requests.size() > 1 ? requests.size() - 1 : 0;
        const double testedCycle = MedianCycle(tested, cycles);
        const double rawCycle = MedianCycle(RequestStarts(unit), cycles);
        const double measured = end - start;
        const bool ok = r == 1 && found && !requests.empty() && answered == requests.size();
        if (!ok) ++failed;
        std::printf("%4d %10.1f %10.1f %10.1f %8zu %8s %9zu %7.3f %7.3f %8.2f %9.2f %9.2f %7.3f%s\n", i + 1, measured, raw,
                    floor, bytes, pages.substr(pages.find('=') + 1, pages.find(' ') - pages.find('=') - 1).c_str(),
                    requests.size(), raw > 0 ? measured / raw : 0, measured / floor,
                    requests.empty() ? 0 : (measured - raw) / static_cast<double>(requests.size()), testedCycle,
                    rawCycle, rawCycle > 0 ? testedCycle / rawCycle : 0,
                    r != 1 ? "  FAILED" : answered != requests.size() ? "  RAW EXCHANGES FAILED" : "");
    }
    settings.CloseFile();
    DeleteFileA(ini.c_str());
    return failed ? 1 : 0;
}

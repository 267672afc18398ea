// The QUELD ModBus family's figures, in one run against the simulated
// display on COM14:
//   1. one display step: ModBusQuery's round trip (the port server's Query
//      of the 27-byte request up to the 8-byte echo), against the wire floor
//      of 27 + 8 bytes at 19200 baud (10 bits a byte: 18.2 ms);
//   2. the brightness ramp of Queld1539MKit's display test, run by the
//      robot in the real dialog: images per second against the floor of one
//      image's bytes and its 25 ms wait (43.2 ms an image: 23.1 a second);
//   3. with "soak RUNS": the display test run RUNS times in one host
//      process, what the process keeps per run (flat: it keeps nothing).
//
//   scripts/with-sims modbusslave:COM14 -- scripts/wine-run queld_bench.exe [N] [SECONDS]
//   scripts/with-sims modbusslave:COM14 -- scripts/wine-run queld_bench.exe soak RUNS
//
// The bytes reach a pty at once, whatever the baud rate: the bench line is
// faster than the wire, so the measured times lie below the floors; the
// ratios say how much of the floor the software itself uses.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "comm/modbuslinkhost/modbus.h"
#include "comm/modbuslinkhost/modbuscommportthread.h"
#include "testers/queld/queld1539mkit/display_image.h"
#include "tests/host/pluginhost.h"
#include "tests/robot/robot_client.h"
#include "tests/support/simclient.h"

namespace {

const double kBitsPerByte = 10.0;
const double kBaud = 19200.0;
const double kStepFloorMs = (27 + 8) * kBitsPerByte * 1000.0 / kBaud;
const double kRampWaitMs = 25.0;

std::string QueldDir()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1) + "queld\\";
}

// The host window and the two libraries loaded as Quillan loads them.
struct QueldHost
{
    CHostWindow window;
    CHostSession session;
    QueldHost() : session(window)
    {
        window.Create(1);
        session.Add((QueldDir() + "QueldModbusRig.test").c_str());
        session.Add((QueldDir() + "Queld1539MKit.test").c_str());
        session.Collect(19793);
    }
};

int StepRoundTrips(int n)
{
    CModBusCommPortThread server;
    char port[] = "COM14";
    server.SetParam(port, reinterpret_cast<void*>(1), nullptr, nullptr);
    server.StartThread(0);
    if (!server.GetReady())
    {
        std::printf("step: the port server did not open COM14\n");
        return 1;
    }
    CModBus modbus;
    unsigned char image[QUELD_IMAGE_BYTES];
    QueldBuildTextImage(15, QueldTestStep(0)->pDigits, image);
    int len = QueldBuildRequest(modbus, image);
    unsigned char answer[256];
    std::vector<double> t;
    int failed = 0;
    for (int i = 0; i < n + 5; ++i)
    {
        double t0 = bench::NowMs();
        if (server.Query(modbus.GetQuery(), len, answer, sizeof answer, 0) != 6) ++failed;
        if (i >= 5) t.push_back(bench::NowMs() - t0);
    }
    server.Stop();
    std::sort(t.begin(), t.end());
    double median = t[t.size() / 2], p95 = t[std::min(t.size() - 1, t.size() * 95 / 100)];
    std::printf("step round trip: median %.3f ms, p95 %.3f ms, failed %d/%d; wire floor %.1f ms, median/floor %.3f\n",
                median, p95, failed, n + 5, kStepFloorMs, median / kStepFloorMs);
    return failed ? 1 : 0;
}

int RampRate(int seconds)
{
    bench::SimControl display;
    if (!display.Open("COM14")) return 1;
    display.Ok("clear");
    QueldHost host;
    CHostSession& session = host.session;

    std::vector<std::string> script = {"wait dialog \"Display test\"", "expect 32797 OK"};
    for (int i = 0; i < 4; ++i)
    {
        script.push_back("click 32792");
        script.push_back("expect 32797 OK");
    }
    script.push_back("click 32792");
    script.push_back("expect 32792 End");
    script.push_back("pause " + std::to_string(seconds * 1000 + 1500));
    script.push_back("key 0 escape");
    script.push_back("wait-gone");
    RobotRun robot;
    if (!robot.Start(script, 0, 20000)) return 1;

    // Counted from outside while the dialog runs: the images the display got.
    double rate = 0;
    std::thread counter([&] {
        bench::SimControl c;
        if (!c.Open("COM14")) return;
        auto count = [&] { return std::atoi(c.Value("requests").c_str()); };
        if (!bench::WaitFor([&] { return count() >= 7; }, 30000)) return;  // the ramp runs
        Sleep(500);
        int n0 = count();
        double t0 = bench::NowMs();
        Sleep(static_cast<DWORD>(seconds * 1000));
        int n1 = count();
        rate = (n1 - n0) * 1000.0 / (bench::NowMs() - t0);
    });
    session.Run(2, 0, nullptr, "COM14", "QUELD-15..39/ModBus");
    counter.join();
    int r = robot.Wait(60000);
    double floor = 1000.0 / (kStepFloorMs + kRampWaitMs);
    std::printf("ramp: %.1f images/s; floor %.1f images/s (%.1f ms wire + %.0f ms wait), rate/floor %.2f\n", rate,
                floor, kStepFloorMs, kRampWaitMs, rate / floor);
    std::printf("ramp: the 25 ms wait alone allows %.1f images/s, rate/that %.2f\n", 1000.0 / kRampWaitMs,
                rate * kRampWaitMs / 1000.0);
    return r == 0 && rate > 0 ? 0 : 1;
}

// The bytes the process heaps hold in busy blocks.
size_t HeapBusyBytes()
{
    HANDLE heaps[64];
    const DWORD n = GetProcessHeaps(64, heaps);
    size_t busy = 0;
    for (DWORD i = 0; i < n && i < 64; ++i)
    {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY e = {};
        while (HeapWalk(heaps[i], &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += e.cbData;
        HeapUnlock(heaps[i]);
    }
    return busy;
}

// The bytes of committed private memory (heaps, thread stacks, the system's
// own), page by page.
size_t CommittedPrivateBytes()
{
    size_t total = 0;
    MEMORY_BASIC_INFORMATION m;
    for (char* p = nullptr; VirtualQuery(p, &m, sizeof m) == sizeof m;)
    {
        if (m.State == MEM_COMMIT && m.Type == MEM_PRIVATE) total += m.RegionSize;
        char* next = static_cast<char*>(m.BaseAddress) + m.RegionSize;
        if (next <= p) break;
        p = next;
    }
    return total;
}

// The display test again and again in one host process, the library loaded
// once as Quillan loads it: each run its five steps, the ramp started, then
// the quit question answered (bPassing) or Esc.  What the process heaps and
// its committed memory hold more after the last run than after the warm-up
// runs, per run.  The host's own transcript of the result lines is emptied
// after every run: it is no part of the library's figure.  Fails when the
// heaps grow by more than kFlatBytesPerRun a run.
int Soak(int runs, bool bPassing)
{
    const double kFlatBytesPerRun = 16.0;
    bench::SimControl display;
    if (runs < 2 || !display.Open("COM14")) return 1;
    display.Ok("clear");
    QueldHost host;
    CHostWindow& window = host.window;
    CHostSession& session = host.session;

    std::vector<std::string> script;
    for (int run = 0; run < runs; ++run)
    {
        script.push_back("wait dialog \"Display test\"");
        script.push_back("expect 32797 OK");
        for (int i = 0; i < 5; ++i) script.push_back("click 32792");
        script.push_back("expect 32792 End");
        if (bPassing)
        {
            script.push_back("click 32792");
            script.push_back("answer ok \"Do you really want to stop the test?\"");
        }
        else
            script.push_back("key 0 escape");
        script.push_back("wait-gone");
    }
    RobotRun robot;
    if (!robot.Start(script, 0, 20000)) return 1;
    const int expected = bPassing ? 1 : 3;  // passed, or the user break
    const int warm = runs / 4 > 0 ? runs / 4 : 1;
    size_t heap0 = 0, private0 = 0;
    double t0 = bench::NowMs();
    int other = 0;
    for (int run = 0; run < runs; ++run)
    {
        if (session.Run(2, 0, nullptr, "COM14", "QUELD-15..39/ModBus") != expected) ++other;
        window.m_aLines.clear();
        window.m_aEvents.clear();
        window.m_aRequests.clear();
        if (run + 1 == warm)
        {
            heap0 = HeapBusyBytes();
            private0 = CommittedPrivateBytes();
            t0 = bench::NowMs();
        }
    }
    const int measured = runs - warm;
    const double perRunMs = (bench::NowMs() - t0) / measured;
    const long heapGrowth = static_cast<long>(HeapBusyBytes()) - static_cast<long>(heap0);
    const long privateGrowth = static_cast<long>(CommittedPrivateBytes()) - static_cast<long>(private0);
    const int r = robot.Wait(60000);
    const double perRun = static_cast<double>(heapGrowth) / measured;
    std::printf("soak (%s): %d display tests in one process, %d with another result; after %d warm-up runs: heaps "
                "%+ld bytes (%+.1f a run, of %lu), committed private memory %+ld bytes (%+.1f a run); %.0f ms a run\n",
                bPassing ? "passed" : "Esc", runs, other, warm, heapGrowth, perRun, static_cast<unsigned long>(heap0),
                privateGrowth, static_cast<double>(privateGrowth) / measured, perRunMs);
    return r == 0 && other == 0 && perRun <= kFlatBytesPerRun ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // queld_bench.exe soak RUNS: the soak, both ways of ending the test.
    if (argc > 2 && std::string(argv[1]) == "soak")
    {
        const int runs = std::atoi(argv[2]);
        return Soak(runs, false) | Soak(runs, true);
    }
    int n = argc > 1 ? std::atoi(argv[1]) : 200;
    int seconds = argc > 2 ? std::atoi(argv[2]) : 4;
    int r = StepRoundTrips(n);
    r |= RampRate(seconds);
    return r;
}

// The QUELD ModBus family's figures, in one run against the simulated
// display on COM14:
//   1. one display step: ModBusQuery's round trip (the port server's Query
//      of the 27-byte request up to the 8-byte echo), against the wire floor
//      of 27 + 8 bytes at 19200 baud (10 bits a byte: 18.2 ms);
//   2. the brightness ramp of Queld1539MKit's display test, run by the
//      robot in the real dialog: images per second against the floor of one
//      image's bytes and its 25 ms wait (43.2 ms an image: 23.1 a second).
//
//   scripts/with-sims modbusslave:COM14 -- scripts/wine-run queld_bench.exe [N] [SECONDS]
//
// The bytes reach a pty at once, whatever the baud rate: the bench line is
// faster than the wire, so the measured times lie below the floors; the
// ratios say how much of the floor the software itself uses.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    CHostWindow window;
    window.Create(1);
    CHostSession session(window);
    session.Add((QueldDir() + "QueldModbusRig.test").c_str());
    session.Add((QueldDir() + "Queld1539MKit.test").c_str());
    session.Collect(19793);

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

}  // namespace

int main(int argc, char** argv)
{
    int n = argc > 1 ? std::atoi(argv[1]) : 200;
    int seconds = argc > 2 ? std::atoi(argv[2]) : 4;
    int r = StepRoundTrips(n);
    r |= RampRate(seconds);
    return r;
}

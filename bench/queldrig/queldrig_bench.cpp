// QueldRig's benchmark, with the simulated /T display on COM13 always
// waiting for ESC (queld --waiting), through Queld12ATKit:
//   1. LoadConfig of a file of 249 bytes, from the identification to the
//      test's end (the operator's choice of the file left out), against the
//      floor of a real line: the bytes at 2400 Bd, 10 bits a byte (four
//      ESC, four ":", "?/", the identification, the records and "!" out,
//      "!" CR back), plus the pauses (the start thread's five, 300 ms after
//      the identification, 250 ms before the "!");
//   2. SaveConfig of the same configuration into a file, from the
//      identification to the test's end: "??" and its answer, "*" and its
//      answer, the same start and 250 ms before the "*";
//   3. the bargraph test's frames per second at the Rask speed (38400 Bd,
//      even parity: 11 bits a byte), each frame four bytes out and four
//      back, against the floor of a real line.
// Prints the median and the range of N runs of each and the ratios.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/vork/ascii_bench.h"
#include "tests/host/pluginhost.h"
#include "tests/support/hexbytes.h"
#include "tests/support/simclient.h"

using namespace asciibench;

namespace {

const char kPort[] = "COM13";
const char kIdentification[] = "V2/QUELD-12A/T*1.03\r";
const double kIdentifiedPauseMs = 300.0;
const double kStorePauseMs = 250.0;
const double kRaskByteMs = 11 * 1000.0 / 38400.0;
const int kFrameBytes = 4 + 4;
const DWORD kLightMs = 2000;

// 247 bytes of records, then "!" CR: 249.
std::string Configuration()
{
    std::string s = "%0000000400\r";
    for (int i = 0; i < 47; ++i) s += "$00F\r";
    return s;
}

double RunFileTest(CTest* kit, HWND hWnd, unsigned int nTest, const std::string& path, int& failures, const char* pLine,
                   CHostWindow& window)
{
    const double t0 = bench::NowMs();
    if (!kit->GetProductName(hWnd, const_cast<char*>(kPort), nTest)) ++failures;
    const double identified = bench::NowMs() - t0;
    window.m_aLines.clear();
    std::atomic<double> chosenAt{0};
    std::thread operatorHand(ChooseFile, path, std::ref(chosenAt));
    kit->Test(nTest, hWnd, 0, nullptr);
    const double done = bench::NowMs();
    operatorHand.join();
    if (window.m_aLines.empty() || window.m_aLines.back().sText != pLine) ++failures;
    return identified + (done - chosenAt);
}

// The bargraph test runs kLightMs; the frames the display answered in it.
double FramesPerSecond(CTest* kit, HWND hWnd, bench::SimControl& sim)
{
    kit->GetProductName(hWnd, const_cast<char*>(kPort), 3);
    double fps = 0;
    std::thread operatorHand([&] {
        HWND dialog = nullptr;
        const double start = bench::NowMs();
        while (!dialog && bench::NowMs() - start < 20000)
        {
            dialog = FindWindowA(nullptr, "Indicator test");
            Sleep(5);
        }
        if (!dialog) return;
        Sleep(500);  // the line set and the worker running
        sim.Ok("frames clear");
        const double t1 = bench::NowMs();
        Sleep(kLightMs);
        const int frames = atoi(sim.Value("frames?").c_str());
        fps = frames * 1000.0 / (bench::NowMs() - t1);
        PostMessageA(dialog, WM_COMMAND, 32802, 0);
    });
    kit->Test(3, hWnd, 0, nullptr);
    operatorHand.join();
    return fps;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    bench::SimControl sim;
    if (!sim.Open(kPort) || !sim.Ok("reset") || !sim.Ok("ident V2 QUELD-12A/T 1.03") || !sim.Ok("waiting on") ||
        !sim.Ok("frame 4"))
    {
        printf("queldrig_bench: no simulated display on %s\n", kPort);
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (session.Add((BinDir() + "queld\\Queld12ATKit.test").c_str()) != 1 || session.Collect(21841) < 1 ||
        session.m_aObjects.empty())
    {
        printf("queldrig_bench: Queld12ATKit.test did not load\n");
        return 2;
    }
    CTest* kit = session.m_aObjects[0];
    HWND hWnd = window.Handle();
    int failures = 0;
    // A first identification starts the port server (its 100 ms start
    // belongs to no run).
    kit->GetProductName(hWnd, const_cast<char*>(kPort), 1);

    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    const std::string in = std::string(dir) + "queld-bench-in.queld", out = std::string(dir) + "queld-bench-out.queld";
    const std::string records = Configuration(), file = records + "!\r";
    HANDLE h = CreateFileA(in.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    WriteFile(h, file.data(), static_cast<DWORD>(file.size()), &put, nullptr);
    CloseHandle(h);

    std::vector<double> upload, download;
    for (int i = 0; i < runs; ++i)
        upload.push_back(RunFileTest(kit, hWnd, 5, in, failures, "upload configuration finished", window));
    for (int i = 0; i < runs; ++i)
    {
        DeleteFileA(out.c_str());
        download.push_back(
            RunFileTest(kit, hWnd, 6, out, failures, "configuration has been succesfully downloaded", window));
    }
    const double road = 4 + 4 + 2 + (sizeof kIdentification - 1);
    const double uploadWire = (road + records.size() + 1 + 2) * kServiceByteMs;
    const double downloadWire = (road + 2 + 1 + records.size() + 2 + 1 + 2) * kServiceByteMs;
    const double pauses = kStartPausesMs + kIdentifiedPauseMs + kStorePauseMs;
    DeleteFileA(in.c_str());
    DeleteFileA(out.c_str());

    sim.Ok("script " + bench::HexWord("%0000000800\r"));
    std::vector<double> fps;
    for (int i = 0; i < runs; ++i) fps.push_back(FramesPerSecond(kit, hWnd, sim));
    std::sort(fps.begin(), fps.end());
    const double floorFps = 1000.0 / (kFrameBytes * kRaskByteMs);

    printf("runs: %d each; configuration file %u bytes\n", runs, static_cast<unsigned>(file.size()));
    Report("LoadConfig", upload, uploadWire, pauses);
    Report("SaveConfig", download, downloadWire, pauses);
    printf("%-20s median %7.1f /s (%7.1f-%7.1f)  floor %7.1f /s (8 bytes at 38400 Bd, 11 bits)  ratio %.2f\n",
           "/T frames", fps[fps.size() / 2], fps.front(), fps.back(), floorFps, fps[fps.size() / 2] / floorFps);
    if (fps.front() <= 0) ++failures;
    printf("failed: %d\n", failures);
    return failures ? 1 : 0;
}

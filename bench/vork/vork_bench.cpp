// VorkRig's benchmark, with the simulated VORK module on COM10 always
// waiting for ESC (vork --waiting), through the test-only kit VorkProbeKit:
//   1. the identification road: the start dialog to the product name
//      (GetProductName), against the floor of a real line: the bytes on the
//      wire at 2400 Bd, 10 bits a byte (four ESC, four ":", "?/" and the
//      identification), plus the start thread's pauses (200 ms after each
//      of the four answers and 200 ms after the last);
//   2. the upload of a script of 249 characters, from the file chosen to
//      the test's end, against its floor: the records and "!" out, "!" CR
//      back, plus the 250 ms pause before the "!".
// Prints the median and the range of N runs of each and the ratios.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "bench/vork/ascii_bench.h"
#include "tests/support/simclient.h"

using namespace asciibench;

namespace {

const char kPort[] = "COM10";
const char kIdentification[] = "1.00/VORK-01*20240115\r";  // the simulator's own
const double kStorePauseMs = 250.0;
const int kScriptChars = 249;

// Records of the command language, 248 characters, then "!": 249.
std::string Script()
{
    const std::string parameters = "%0001000600\r";
    return parameters + "^" + std::string(kScriptChars - 1 - parameters.size() - 2, 'x') + "\r!";
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (session.Add((BinDir() + "vork\\VorkProbeKit.test").c_str()) != 1 || session.Collect(19286) < 1 ||
        session.m_aObjects.empty())
    {
        printf("vork_bench: VorkProbeKit.test did not load\n");
        return 2;
    }
    CTest* kit = session.m_aObjects[0];
    HWND hWnd = window.Handle();
    int failures = 0;

    // A first identification starts the port server (its 100 ms start
    // belongs to no run).
    kit->GetProductName(hWnd, const_cast<char*>(kPort), 1);

    std::vector<double> identify;
    for (int i = 0; i < runs; ++i)
    {
        const double t0 = bench::NowMs();
        const char* name = kit->GetProductName(hWnd, const_cast<char*>(kPort), 1);
        identify.push_back(bench::NowMs() - t0);
        if (!name || lstrcmpA(name, "VORK-01")) ++failures;
    }
    const double identifyWire = (4 + 4 + 2 + (sizeof kIdentification - 1)) * kServiceByteMs;

    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "vork-bench.vork";
    const std::string script = Script();
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    WriteFile(h, script.data(), static_cast<DWORD>(script.size()), &put, nullptr);
    CloseHandle(h);

    std::vector<double> upload;
    for (int i = 0; i < runs; ++i)
    {
        if (!kit->GetProductName(hWnd, const_cast<char*>(kPort), 5)) ++failures;
        window.m_aLines.clear();
        std::atomic<double> chosenAt{0};
        std::thread operatorHand(ChooseFile, path, std::ref(chosenAt));
        kit->Test(5, hWnd, 0, nullptr);
        const double done = bench::NowMs();
        operatorHand.join();
        upload.push_back(done - chosenAt);
        if (window.m_aLines.empty() || window.m_aLines.back().sText != "upload configuration finished") ++failures;
    }
    const double uploadWire = (script.size() + 2) * kServiceByteMs;
    DeleteFileA(path.c_str());

    printf("runs: %d each; script %u characters\n", runs, static_cast<unsigned>(script.size()));
    Report("identification road", identify, identifyWire, kStartPausesMs);
    Report("upload", upload, uploadWire, kStorePauseMs);
    printf("failed: %d\n", failures);
    return failures ? 1 : 0;
}

// Vork01Kit's benchmark, with the simulated VORK-01 module on COM10 always
// waiting for ESC (vork --waiting): the online write of a default
// configuration (the module's script empty, the setup's defaults), from
// "Set" to the dialog's result, against its floor: the script's records
// and "!" out and "!" CR back at 2400 Bd, 10 bits a byte, plus the two
// 250 ms pauses around the "!".  Prints the median and the range of N runs
// and the ratio.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/support/simclient.h"

namespace {

const char kPort[] = "COM10";
const char kSetupTitle[] = "VORK-01 settings";
const int kSetButton = 32780;
const int kSetupTest = 1;
const double kByteMs = 10 * 1000.0 / 2400.0;
const double kPausesMs = 2 * 250.0;
// The defaults' script with its "!", and the "!" CR of the module's answer.
const int kDefaultScriptBytes = 94;
const int kAnswerBytes = 2;
const char kDone[] = "VORK configuration has been succesfully finished";

std::string BinDir()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

// The operator's "Set" once the setup is on the display: the time of the
// click.
void PressSet(std::atomic<double>& pressedAt)
{
    const double start = bench::NowMs();
    while (bench::NowMs() - start < 20000)
    {
        HWND h = FindWindowA(nullptr, kSetupTitle);
        if (h && IsWindowVisible(h))
        {
            pressedAt = bench::NowMs();
            PostMessageA(h, WM_COMMAND, MAKEWPARAM(kSetButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(h, kSetButton)));
            return;
        }
        Sleep(2);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    bench::SimControl module;
    if (!module.Open(kPort) || !module.Ok("script"))
    {
        printf("vork01_bench: the simulated module does not answer\n");
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (session.Add((BinDir() + "vork\\Vork01Kit.test").c_str()) != 1 || session.Collect(19286) < 1 ||
        session.m_aObjects.empty())
    {
        printf("vork01_bench: Vork01Kit.test did not load\n");
        return 2;
    }
    CTest* kit = session.m_aObjects[0];
    HWND hWnd = window.Handle();
    int failures = 0;

    std::vector<double> write;
    for (int i = 0; i < runs; ++i)
    {
        if (!kit->GetProductName(hWnd, const_cast<char*>(kPort), kSetupTest)) ++failures;
        window.m_aLines.clear();
        std::atomic<double> pressedAt{0};
        std::thread operatorHand(PressSet, std::ref(pressedAt));
        kit->Test(kSetupTest, hWnd, 0, nullptr);
        const double done = bench::NowMs();
        operatorHand.join();
        write.push_back(done - pressedAt);
        if (window.m_aLines.empty() || window.m_aLines.back().sText != kDone) ++failures;
    }

    std::sort(write.begin(), write.end());
    const double median = write[write.size() / 2];
    const double wireMs = (kDefaultScriptBytes + kAnswerBytes) * kByteMs;
    const double floorMs = wireMs + kPausesMs;
    printf("runs: %d; default configuration, %d bytes with its \"!\"\n", runs, kDefaultScriptBytes);
    printf(
        "online write  median %7.1f ms (%7.1f-%7.1f)  floor %7.1f ms (wire %6.1f + pauses %6.1f)  ratio %.2f  "
        "added to the pauses %6.1f ms\n",
        median, write.front(), write.back(), floorMs, wireMs, kPausesMs, median / floorMs, median - kPausesMs);
    printf("failed: %d\n", failures);
    return failures ? 1 : 0;
}

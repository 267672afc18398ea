// Vork02Kit's benchmark, with the simulated VORK-02 module on COM10 always
// waiting for ESC, its relays wired back to its inputs: the module test at
// the default widths (10 ms high and low), from the dialog on the display
// to its end, against its floor: per input five pulse periods and twenty
// exchanges (ten output commands "@00m" CR answered ">" CR, ten counter
// reads "@00Pn" CR answered ">" four digits CR) at 2400 Bd, 10 bits a byte,
// and the all-off command and the four start reads once.  Prints the
// median and range of N runs, per input, and the ratio.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/support/hexbytes.h"
#include "tests/support/simclient.h"

namespace {

const char kPort[] = "COM10";
const char kTestTitle[] = "VORK-02 test";
const char kScript[] = "%0000000400\r@00MF00A0A\r";  // address 0, 2400 Bd, the default widths
const int kModuleTest = 3;
const int kInputs = 4;
const double kByteMs = 10 * 1000.0 / 2400.0;
const double kPulsesMs = 5 * (10.0 + 10.0);
const int kOutputBytes = 5 + 2, kReadBytes = 6 + 6;  // command and answer
const char kPassed[] = "test has been succesfully finished";

std::string BinDir()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

// The operator: the time the test is on the display, the time its OK is
// enabled (the run has ended), then OK.
void Watch(std::atomic<double>& shownAt, std::atomic<double>& doneAt)
{
    const double start = bench::NowMs();
    while (bench::NowMs() - start < 60000)
    {
        HWND h = FindWindowA(nullptr, kTestTitle);
        if (h && IsWindowVisible(h))
        {
            if (shownAt == 0) shownAt = bench::NowMs();
            if (IsWindowEnabled(GetDlgItem(h, IDOK)))
            {
                doneAt = bench::NowMs();
                PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(h, IDOK)));
                return;
            }
        }
        Sleep(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    bench::SimControl module;
    if (!module.Open(kPort) || !module.Ok("script " + bench::HexWord(kScript)))
    {
        printf("vork02_bench: the simulated module does not answer\n");
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (session.Add((BinDir() + "vork\\Vork02Kit.test").c_str()) != 1 || session.Collect(19286) < 1 ||
        session.m_aObjects.empty())
    {
        printf("vork02_bench: Vork02Kit.test did not load\n");
        return 2;
    }
    CTest* kit = session.m_aObjects[0];
    HWND hWnd = window.Handle();
    int failures = 0;

    std::vector<double> test;
    for (int i = 0; i < runs; ++i)
    {
        if (!kit->GetProductName(hWnd, const_cast<char*>(kPort), kModuleTest)) ++failures;
        window.m_aLines.clear();
        std::atomic<double> shownAt{0}, doneAt{0};
        std::thread operatorHand(Watch, std::ref(shownAt), std::ref(doneAt));
        kit->Test(kModuleTest, hWnd, 0, nullptr);
        operatorHand.join();
        test.push_back(doneAt - shownAt);
        if (window.m_aLines.empty() || window.m_aLines.back().sText != kPassed || doneAt == 0) ++failures;
    }

    std::sort(test.begin(), test.end());
    const double median = test[test.size() / 2];
    const double inputMs = kPulsesMs + 10 * (kOutputBytes + kReadBytes) * kByteMs;
    const double floorMs = kInputs * inputMs + (kOutputBytes + kInputs * kReadBytes) * kByteMs;
    printf("runs: %d; four inputs at 10 ms high and low, 2400 Bd\n", runs);
    printf("module test  median %7.1f ms (%7.1f-%7.1f)  floor %7.1f ms  ratio %.2f  added to the pulses %6.1f ms\n",
           median, test.front(), test.back(), floorMs, median / floorMs, median - kInputs * kPulsesMs);
    printf("one input    median %7.1f ms  floor %7.1f ms (pulses %5.1f + twenty exchanges %6.1f)\n", median / kInputs,
           inputMs, kPulsesMs, inputMs - kPulsesMs);
    printf("failed: %d\n", failures);
    return failures ? 1 : 0;
}

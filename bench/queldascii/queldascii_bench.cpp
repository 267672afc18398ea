// Queld12ABKit's benchmark, with the simulated QUELD-12A indicator on COM13
// always waiting for ESC (queld --waiting), configured at address 5, 9600
// Bd, even parity, checksums on:
//   1. the indicator test's passes per second (each a status query and one
//      bar record, both answered), at an answer delay of 10 ms and of 0 ms,
//      against two floors: the line's (the bytes at 9600 Bd with parity, 11
//      bits a byte: the query with its checksum and CR, the status answer,
//      the bar records of a bar's cycle on average, the CR answering each;
//      and the answer delay twice a pass), and the exchange's own (the text
//      exchange reads once with its send and sleeps 100 ms after an empty
//      read; on a real line no answer is there at that first read, so every
//      exchange takes at least one such sleep);
//   2. the setup's write, from the operator's "Set" to the end of the
//      test, against its floor: the two pauses of 250 ms around the "!",
//      the "!" exchange's sleep after its first empty read (its bytes, "!"
//      out and "!" CR back at 2400 Bd, 10 bits a byte, come within it), and
//      what of the records' bytes does not fit into the first pause.
// Prints the median and the range of N runs of each and the ratios (the
// measured rate over the floor's rate; the floor's time over the measured
// time).
//
//   BENCH_ROOT=build/win scripts/bench.sh scripts/with-sims queld:COM13:--waiting --
//       scripts/wine-run build/win/bin/queldascii_bench.exe 5
#include <windows.h>

#include <algorithm>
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
// Address 5, 9600 Bd, even parity, checksums; the answer delay in between.
const char kConfiguration[] = "%00050A0670\r";
const char kAtOnce[] = "%0005000670\r";
const double kLineByteMs = 11 * 1000.0 / 9600.0;
const double kStorePauseMs = 250.0;
const double kEmptyReadSleepMs = 100.0;
const DWORD kRunMs = 2000;
const int kIndicatorTest = 3, kSetup = 1;
const unsigned kSetButton = 32780, kTestOk = 32802;

// One pass's bytes: "^05I" with checksum and CR, "!05" s CCCC CR, a bar
// record of a 24-segment bar's cycle on average (35 levels "^05SbLL" and
// 23 patterns "^05VbPPPPPP", checksum and CR), and its CR.
double PassBytes()
{
    const double query = 4 + 2 + 1, status = 9, level = 7 + 2 + 1, pattern = 11 + 2 + 1, answer = 1;
    return query + status + (35 * level + 23 * pattern) / 58 + answer;
}

HWND WaitWindow(const char* pCaption)
{
    HWND h = nullptr;
    const double start = bench::NowMs();
    while (!h && bench::NowMs() - start < 20000)
    {
        h = FindWindowA(nullptr, pCaption);
        if (!h) Sleep(2);
    }
    return h;
}

double PassesPerSecond(CTest* kit, HWND hWnd, bench::SimControl& sim, const char* pScript, int& failures)
{
    sim.Ok("script " + bench::HexWord(pScript));
    if (!kit->GetProductName(hWnd, const_cast<char*>(kPort), kIndicatorTest)) ++failures;
    double rate = 0;
    std::thread operatorHand([&] {
        HWND dialog = WaitWindow("Indicator test");
        if (!dialog) return;
        Sleep(500);  // the line set and the worker running
        sim.Ok("records clear");
        const double t1 = bench::NowMs();
        Sleep(kRunMs);
        const std::string counts = sim.Value("records?");  // "good=N bad=M"
        const double t2 = bench::NowMs();
        const int good = atoi(counts.c_str() + counts.find('=') + 1);
        if (counts.find("bad=0") == std::string::npos) ++failures;
        rate = good / 2.0 * 1000.0 / (t2 - t1);
        PostMessageA(dialog, WM_COMMAND, kTestOk, 0);
    });
    kit->Test(kIndicatorTest, hWnd, 0, nullptr);
    operatorHand.join();
    return rate;
}

// "Set" in the setup dialog as the tester read the configuration: the time
// from the click to the end of the test.
double SetupWrite(CTest* kit, HWND hWnd, CHostWindow& window, int& failures)
{
    if (!kit->GetProductName(hWnd, const_cast<char*>(kPort), kSetup)) ++failures;
    window.m_aLines.clear();
    double clicked = 0;
    std::thread operatorHand([&] {
        HWND dialog = WaitWindow("Indicator setting");
        if (!dialog) return;
        Sleep(200);
        clicked = bench::NowMs();
        PostMessageA(dialog, WM_COMMAND, kSetButton, 0);
    });
    kit->Test(kSetup, hWnd, 0, nullptr);
    const double done = bench::NowMs();
    operatorHand.join();
    if (window.m_aLines.empty() || window.m_aLines.back().sText != "indicator configuration has been succesfully finished")
        ++failures;
    return clicked ? done - clicked : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    bench::SimControl sim;
    if (!sim.Open(kPort) || !sim.Ok("reset") || !sim.Ok("ident V2 QUELD-12A 1.03") || !sim.Ok("waiting on") ||
        !sim.Ok("script " + bench::HexWord(kConfiguration)))
    {
        printf("queldascii_bench: no simulated display on %s\n", kPort);
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (session.Add((BinDir() + "queld\\Queld12ABKit.test").c_str()) != 1 || session.Collect(21841) < 1 ||
        session.m_aObjects.empty())
    {
        printf("queldascii_bench: Queld12ABKit.test did not load\n");
        return 2;
    }
    CTest* kit = session.m_aObjects[0];
    HWND hWnd = window.Handle();
    int failures = 0;
    // A first identification starts the port server (its start belongs to
    // no run).
    kit->GetProductName(hWnd, const_cast<char*>(kPort), kSetup);

    printf("runs: %d each\n", runs);
    for (const char* script : {kConfiguration, kAtOnce})
    {
        const double delay = script == kConfiguration ? 10.0 : 0.0;
        std::vector<double> passes;
        for (int i = 0; i < runs; ++i) passes.push_back(PassesPerSecond(kit, hWnd, sim, script, failures));
        std::sort(passes.begin(), passes.end());
        const double median = passes[passes.size() / 2];
        const double lineMs = PassBytes() * kLineByteMs + 2 * delay;
        const double exchangeMs = 2 * kEmptyReadSleepMs;
        printf("indicator passes at %2.0f ms  median %7.1f /s (%7.1f-%7.1f)  line floor %5.1f /s (%.1f bytes at 9600 Bd, "
               "11 bits, + 2 x %.0f ms) ratio %.2f; exchange floor %4.1f /s (2 x 100 ms) ratio %.2f\n",
               delay, median, passes.front(), passes.back(), 1000.0 / lineMs, PassBytes(), delay,
               median * lineMs / 1000.0, 1000.0 / exchangeMs, median * exchangeMs / 1000.0);
        if (passes.front() <= 0) ++failures;
    }

    std::vector<double> writes;
    size_t stored = 0;
    for (int i = 0; i < runs; ++i)
    {
        sim.Ok("script " + bench::HexWord(kConfiguration));
        writes.push_back(SetupWrite(kit, hWnd, window, failures));
        stored = (sim.Value("script?").size() + 1) / 3;  // "41 0D ...": the records the setup stored
    }
    std::sort(writes.begin(), writes.end());
    const double recordsMs = stored * kServiceByteMs, storeMs = (1 + 2) * kServiceByteMs;
    const double floorMs = 2 * kStorePauseMs + std::max(kEmptyReadSleepMs, storeMs) +
                           std::max(0.0, recordsMs - kStorePauseMs);
    const double median = writes[writes.size() / 2];
    printf("setup write          median %7.1f ms (%7.1f-%7.1f)  floor %6.1f ms (pauses 500 + the \"!\" exchange's "
           "100 ms sleep; %u bytes of records, %.1f ms at 2400 Bd, within the first pause)  ratio %.2f  added to the "
           "pauses %5.1f ms\n",
           median, writes.front(), writes.back(), floorMs, static_cast<unsigned>(stored), recordsMs, floorMs / median,
           median - 2 * kStorePauseMs);
    printf("failed: %d\n", failures);
    return failures ? 1 : 0;
}

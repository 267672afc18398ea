// A soak of one host process: KaproRig's information test (the start dialog,
// the unit's boot banner and identification, the identification lines) run
// again and again against the simulated unit on COM8, as a station runs it
// all shift long.  Prints what the process holds after the warm-up and at
// every tenth of the runs: the bytes its heaps hold, its private bytes, and
// their growth per run over the measured runs.
//
//   scripts/with-sims kapro_unit:COM8:--autoboot,20 --
//       scripts/wine-run kapro_soak.exe [RUNS] [WARMUP] [keep]
//
// The host drops its record of the result lines after every run, unless
// "keep" is given: then it keeps them, as the test host does for its
// tests, and the process grows by them (eight identification lines a run).
// The private bytes follow the pages the process uses (Wine counts what the
// system side of its libraries holds as well), so they move in steps of a
// page; the heap bytes are exact.  Exit code 0 when every run identified
// the unit.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/kapro/press_ok.h"
#include "tests/host/pluginhost.h"
#include "tests/support/simclient.h"

namespace {

const char kPort[] = "COM8";
const unsigned int kInfoTest = 2;
const int kHeapCapacity = 64;

struct Usage
{
    double heapBytes;
    double privateBytes;
};

// Busy bytes of every heap of the process.
double HeapBytes()
{
    HANDLE heaps[kHeapCapacity];
    DWORD n = GetProcessHeaps(kHeapCapacity, heaps);
    if (n > static_cast<DWORD>(kHeapCapacity)) n = kHeapCapacity;
    double busy = 0;
    for (DWORD i = 0; i < n; ++i)
    {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY e;
        e.lpData = nullptr;
        while (HeapWalk(heaps[i], &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += e.cbData;
        HeapUnlock(heaps[i]);
    }
    return busy;
}

Usage Measure()
{
    Usage u = {HeapBytes(), 0};
    PROCESS_MEMORY_COUNTERS pmc;
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc)) u.privateBytes = static_cast<double>(pmc.PagefileUsage);
    return u;
}

void Print(int run, const Usage& u, const Usage& base, int measured)
{
    const double per = measured > 0 ? 1.0 / measured : 0;
    std::printf("%6d %12.0f %12.0f %12.1f %12.1f\n", run, u.heapBytes, u.privateBytes,
                (u.heapBytes - base.heapBytes) * per, (u.privateBytes - base.privateBytes) * per);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const int warmup = argc > 2 ? std::atoi(argv[2]) : 20;
    const bool keep = argc > 3 && std::string(argv[3]) == "keep";
    bench::SimControl unit;
    if (!kapro_bench::OpenUnit(unit, kPort)) return 2;
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (!kapro_bench::LoadRigAndKit(session, "kapro\\Kapro03Kit.test")) return 2;

    std::printf("KaproRig's information test, %d runs after %d of warm-up in one process\n", runs, warmup);
    std::printf("%6s %12s %12s %12s %12s\n", "run", "heap bytes", "private", "heap/run", "private/run");
    int failed = 0;
    Usage base = {0, 0};
    const int step = runs >= 10 ? runs / 10 : 1;
    for (int i = 1; i <= warmup + runs; ++i)
    {
        // Quillan's run: identified, the lines written, "notest": nothing
        // more to run.
        session.Run(kInfoTest, 0, nullptr, kPort, nullptr);
        if (window.m_aEvents.empty() || window.m_aEvents.back() != "notest" ||
            window.m_aLines.size() != (keep ? 8u * i : 8u))
            ++failed;
        if (!keep)
        {
            window.m_aLines.clear();
            window.m_aEvents.clear();
            window.m_aLines.shrink_to_fit();
            window.m_aEvents.shrink_to_fit();
        }
        unit.Ok("clear");
        if (i == warmup)
        {
            base = Measure();
            Print(0, base, base, 0);
        }
        else if (i > warmup && ((i - warmup) % step == 0 || i == warmup + runs))
            Print(i - warmup, Measure(), base, i - warmup);
    }
    if (failed) std::printf("%d runs did not identify the unit\n", failed);
    return failed ? 1 : 0;
}

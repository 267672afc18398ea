// Kapro03Kit's test 5, the RS-232 transfer between the unit's two channels
// at all ten rates, against the simulated KAPRO-03 unit, which paces its
// answers at the monitor line's rate; against the floor: the waits of the
// rate table (each rate's wait once per direction) plus every request and
// reply byte on the monitor line at 38400 Bd, 10 bits a byte.
//
//   scripts/with-sims kapro_unit:COM8:--autoboot,300,--pace --
//       scripts/wine-run kapro03_bench.exe [RUNS]
//
// The identification before each run is left out of the time; the time
// runs from the Test call to the dialog's OK being enabled, which a helper
// thread then presses.  Exit code 0 when every run passed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/kapro/press_ok.h"
#include "tests/host/pluginhost.h"
#include "tests/support/simclient.h"

namespace {

const char kPort[] = "COM8";
const unsigned kBaud = 38400;
const unsigned kBitsPerByte = 10;
const unsigned int kTransfer232 = 5;
const unsigned int kOk = 32822;
const char kDialog[] = "Data transfer COM1 <-> COM2 via RS-232";
// The rate table's waits between a block's sending and its reading back,
// 300 Bd to 153600 Bd.
const unsigned kWaitsMs[] = {450, 250, 150, 100, 80, 40, 20, 10, 8, 4};
const unsigned kDirections = 2;

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    bench::SimControl unit;
    if (!kapro_bench::OpenUnit(unit, kPort, {"pace on", "devices reset"})) return 2;
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (!kapro_bench::LoadRigAndKit(session, "kapro\\Kapro03Kit.test")) return 2;
    CTest* kit = session.m_aObjects[0];
    unsigned waits = 0;
    for (unsigned w : kWaitsMs) waits += w * kDirections;

    std::printf("test 5, RS-232 transfer at ten rates, monitor line at %u Bd; times in ms\n", kBaud);
    std::printf("%4s %10s %10s %8s %8s %7s\n", "run", "measured", "floor", "waits", "bytes", "ratio");
    int failed = 0;
    for (int i = 0; i < runs; ++i)
    {
        kit->GetProductName(window.Handle(), const_cast<char*>(kPort), kTransfer232);
        unit.Ok("clear");
        double end = 0;
        bool found = false;
        std::thread presser(kapro_bench::PressOk, kDialog, kOk, &end, &found);
        const double start = bench::NowMs();
        const int r = kit->Test(kTransfer232, window.Handle(), 0, nullptr);
        presser.join();
        const size_t bytes = unit.Received().size() + unit.Sent().size();
        const double floor = waits + static_cast<double>(bytes) * kBitsPerByte * 1000.0 / kBaud;
        if (r != 1 || !found) ++failed;
        std::printf("%4d %10.1f %10.1f %8u %8zu %7.3f%s\n", i + 1, end - start, floor, waits, bytes,
                    (end - start) / floor, r == 1 ? "" : "  FAILED");
    }
    return failed ? 1 : 0;
}

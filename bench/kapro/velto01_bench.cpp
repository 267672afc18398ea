// Velto01Kit's BIOS download (test 22): Folvane2 (1 KiB) and a 64 KiB BIOS
// image loaded at 38400 Bd into the simulated VELTO-01, which paces its
// answers at the line's rate; against the floor: the two prescribed waits
// of 2000 ms after the starts of Folvane2 and of the BIOS, and every request
// and reply byte of the run at 10 bits a byte.
//
//   scripts/with-sims kapro_unit:COM8:--unit,VELTO-01,--autoboot,300,--pace --
//       scripts/wine-run velto01_bench.exe [RUNS]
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
#include "window/inifile/myinifile.h"

using kapro_bench::BinDir;

namespace {

const char kPort[] = "COM8";
const unsigned kBaud = 38400;
const unsigned kBitsPerByte = 10;
const double kWaitsMs = 2 * 2000.0;
const unsigned int kOk = 32865;

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    setvbuf(stdout, nullptr, _IONBF, 0);  // each run's line as it ends
    bench::SimControl unit;
    if (!unit.Open(kPort) || !unit.Ok("unit VELTO-01") || !unit.Ok("pace on"))
    {
        std::printf("no simulated unit on %s\n", kPort);
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (!kapro_bench::LoadRigAndKit(session, "kapro\\Velto01Kit.test")) return 2;
    std::string ini;
    CMyIniFile settings;
    kapro_bench::FreshSettings(settings, "velto01-bench.ini", &ini);
    settings.WriteKey("20555", "FOLVANE_IMAGE", (BinDir() + "..\\kapro-images\\folvane2.s24").c_str());
    settings.WriteKey("20555", "BIOS_IMAGE", (BinDir() + "..\\kapro-images\\bios.s24").c_str());
    int version = 0;
    session.Plugin(0).GetTesterID(&version, &settings);
    CTest* kit = session.m_aObjects[0];

    std::printf("test 22, BIOS download of folvane2.s24 (1 KiB) and bios.s24 (64 KiB) at %u Bd; times in ms\n", kBaud);
    std::printf("%4s %10s %10s %8s %7s\n", "run", "measured", "floor", "bytes", "ratio");
    int failed = 0;
    for (int i = 0; i < runs; ++i)
    {
        // Test 22 has no product name of its own: NULL after an identification,
        // the empty text without one.
        const char* product = kit->GetProductName(window.Handle(), const_cast<char*>(kPort), 22);
        const bool identified = !product || *product;
        unit.Ok("clear");
        double end = 0;
        bool found = false;
        std::thread presser(kapro_bench::PressOk, "BIOS downloading", kOk, &end, &found);
        const double start = bench::NowMs();
        const int r = identified ? kit->Test(22, window.Handle(), 0, nullptr) : -100;
        presser.join();
        const size_t bytes = unit.Received().size() + unit.Sent().size();
        const double floor = kWaitsMs + static_cast<double>(bytes) * kBitsPerByte * 1000.0 / kBaud;
        if (r != 1 || !found) ++failed;
        std::printf("%4d %10.1f %10.1f %8zu %7.3f%s\n", i + 1, end - start, floor, bytes, (end - start) / floor,
                    r == 1 ? "" : "  FAILED");
    }
    settings.CloseFile();
    DeleteFileA(ini.c_str());
    return failed ? 1 : 0;
}

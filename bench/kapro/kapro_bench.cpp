// KaproRig's test 1, the Dravlin project download, loading a 32 KiB image
// at 38400 Bd into the simulated unit, which paces its answers at the
// line's rate; against the physical floor: every request and reply byte of
// the download at 10 bits a byte.
//
//   scripts/with-sims kapro_unit:COM8:--autoboot,300,--pace --
//       scripts/wine-run kapro_bench.exe [RUNS]
//
// The identification before each run is left out of the time (its waits
// are prescribed); the time runs from the Test call to the OK button of the
// download dialog being enabled, which a helper thread then presses.
// Prints each run's time, the floor and the ratio.  Exit code 0 when every
// run loaded the image.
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
const unsigned int kOk = 32923;

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    bench::SimControl unit;
    if (!unit.Open(kPort) || !unit.Ok("pace on"))
    {
        std::printf("no simulated unit on %s\n", kPort);
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (!kapro_bench::LoadRigAndKit(session, "..\\probes\\KaproProbeKit.test")) return 2;
    std::string ini;
    CMyIniFile settings;
    kapro_bench::FreshSettings(settings, "kapro-bench.ini", &ini);
    const std::string image = BinDir() + "..\\kapro-images\\bench.s24";
    settings.WriteKey("20555", "DRAVLIN_IMAGE", image.c_str());
    int version = 0;
    session.Plugin(0).GetTesterID(&version, &settings);
    CTest* rig = session.m_aObjects[0];

    std::printf("test 1, Dravlin project download of %s (32 KiB) at %u Bd; times in ms\n", "bench.s24", kBaud);
    std::printf("%4s %10s %10s %8s %8s %7s\n", "run", "measured", "floor", "bytes", "pages", "ratio");
    int failed = 0;
    for (int i = 0; i < runs; ++i)
    {
        const char* product = rig->GetProductName(window.Handle(), const_cast<char*>(kPort), 1);
        unit.Ok("clear");
        double end = 0;
        bool found = false;
        std::thread presser(kapro_bench::PressOk, "Dravlin project downloading", kOk, &end, &found);
        const double start = bench::NowMs();
        const int r = product ? rig->Test(1, window.Handle(), 0, nullptr) : -100;
        presser.join();
        const size_t bytes = unit.Received().size() + unit.Sent().size();
        const double floor = static_cast<double>(bytes) * kBitsPerByte * 1000.0 / kBaud;
        const std::string pages = unit.Value("pages");
        if (r != 1 || !found) ++failed;
        std::printf("%4d %10.1f %10.1f %8zu %8s %7.3f%s\n", i + 1, end - start, floor, bytes,
                    pages.substr(pages.find('=') + 1, pages.find(' ') - pages.find('=') - 1).c_str(),
                    (end - start) / floor, r == 1 ? "" : "  FAILED");
    }
    settings.CloseFile();
    DeleteFileA(ini.c_str());
    return failed ? 1 : 0;
}

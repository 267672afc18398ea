// Kapro03Kit's EEPROM operations through Mulbrek against the simulated
// KAPRO-03 unit, which paces its answers at the monitor line's 38400 Bd:
// each run downloads Mulbrek and then reads the whole EEPROM (test 19, 256
// words, the data view), or downloads it and writes the 512 bytes of a
// clear (test 21).
//
// The floor is what the operations prescribe on their way plus the bytes
// that cross the line outside those waits, at 10 bits a byte:
// - the 1000 ms that the starting call sleeps on the window's thread: the
//   download's bytes cross beside them, and the resumed operation waits for
//   their end, since its first line is sent to that window;
// - the read: the two sleeps of 100 ms between the line's empty polls, its
//   3-byte request and the 250 ms after it (the 514 bytes of the answer
//   cross within them);
// - the clear: its 350 ms, the 3-byte write request and its 1-byte
//   acknowledgement, and the 300 ms after the 512 bytes (they and their
//   acknowledgement cross within them).
//
//   scripts/with-sims kapro_unit:COM8:--autoboot,300,--pace --
//       scripts/wine-run kapro03_eeprom_bench.exe [RUNS]
//
// The identification before each run is left out of the time; the time
// runs from the Test call to the data view shown, its OK enabled (pressed by
// a helper thread), or to the clear's last line.  Exit code 0 when every
// run passed.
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
const unsigned int kShow = 19, kClear = 21;
const double kStartSleepMs = 1000.0;
const double kReadSleepsMs = 2 * 100.0 + 250.0;
const double kClearSleepsMs = 350.0 + 300.0;
// The operations' own bytes (the rest is the download's), and those of
// them that cross outside the waits.
const size_t kReadBytes = 3 + 514, kReadOutside = 3;
const size_t kClearBytes = 3 + 1 + 512 + 1, kClearOutside = 3 + 1;
const char kCleared[] = "mazání EEPROM bylo dokončeno";

// Handles the window's messages (the lines of the operation's thread) until
// cond holds or timeoutMs passed; the time it held, or 0.
template <class F>
double PumpUntil(F cond, double timeoutMs)
{
    const double deadline = bench::NowMs() + timeoutMs;
    while (bench::NowMs() < deadline)
    {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        if (cond()) return bench::NowMs();
        Sleep(1);
    }
    return 0;
}

bool HasLine(const CHostWindow& w, const char* pText)
{
    for (const HostLine& l : w.m_aLines)
        if (l.sText == pText) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    setvbuf(stdout, nullptr, _IONBF, 0);
    bench::SimControl unit;
    if (!unit.Open(kPort) || !unit.Ok("unit KAPRO-03") || !unit.Ok("pace on") || !unit.Ok("mulbrek ok"))
    {
        std::printf("no simulated unit on %s\n", kPort);
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    if (!kapro_bench::LoadRigAndKit(session, "kapro\\Kapro03Kit.test")) return 2;
    std::string ini;
    CMyIniFile settings;
    kapro_bench::FreshSettings(settings, "kapro03-eeprom-bench.ini", &ini);
    settings.WriteKey("20555", "MULBREK_IMAGE", (BinDir() + "..\\kapro-images\\mulbrek.s24").c_str());
    int version = 0;
    session.Plugin(0).GetTesterID(&version, &settings);
    CTest* kit = session.m_aObjects[0];

    std::printf("Mulbrek download (mulbrek.s24) and a 256-word read (test 19) or a 512-byte write (test 21) at %u Bd; "
                "times in ms\n",
                kBaud);
    std::printf("%4s %6s %10s %10s %8s %9s %8s %7s\n", "run", "test", "measured", "floor", "waits", "download",
                "outside", "ratio");
    int failed = 0;
    double allMeasured = 0, allFloor = 0;
    for (int i = 0; i < runs; ++i)
        for (unsigned int test : {kShow, kClear})
        {
            kit->GetProductName(window.Handle(), const_cast<char*>(kPort), test);
            unit.Ok("clear");
            window.m_aLines.clear();
            double end = 0;
            bool found = false;
            // The data view's OK, or the clear's question box.
            std::thread presser(kapro_bench::PressOk, test == kShow ? "Zobrazení dat v EEPROM" : "KAPRO-03",
                                test == kShow ? 32823u : static_cast<unsigned int>(IDOK), &end, &found);
            const double start = bench::NowMs();
            const int r = kit->Test(test, window.Handle(), 0, nullptr);
            double done = 0;
            if (test == kShow)
                done = PumpUntil([&] { return found; }, kapro_bench::kPressTimeoutMs) ? end : 0;
            else
                done = PumpUntil([&] { return HasLine(window, kCleared); }, kapro_bench::kPressTimeoutMs);
            presser.join();
            // The operation's thread ends after its dialog or last line.
            PumpUntil([] { return false; }, 500);
            const size_t bytes = unit.Received().size() + unit.Sent().size();
            const bool show = test == kShow;
            const double waits = kStartSleepMs + (show ? kReadSleepsMs : kClearSleepsMs);
            const size_t own = show ? kReadBytes : kClearBytes;
            const size_t download = bytes > own ? bytes - own : 0;
            const double byteMs = kBitsPerByte * 1000.0 / kBaud;
            // The download's bytes count where they outlast the start's sleep.
            const double beyond = download * byteMs > kStartSleepMs ? download * byteMs - kStartSleepMs : 0;
            const size_t outside = show ? kReadOutside : kClearOutside;
            const double floor = waits + beyond + outside * byteMs;
            const bool ok = r == 1 && found && done > 0;
            if (!ok) ++failed;
            allMeasured += done - start;
            allFloor += floor;
            std::printf("%4d %6u %10.1f %10.1f %8.0f %9zu %8zu %7.3f%s\n", i + 1, test, done - start, floor, waits,
                        download, outside, (done - start) / floor, ok ? "" : "  FAILED");
        }
    std::printf("all %17.1f %10.1f %26s %7.3f\n", allMeasured, allFloor, "", allMeasured / allFloor);
    settings.CloseFile();
    DeleteFileA(ini.c_str());
    return failed ? 1 : 0;
}

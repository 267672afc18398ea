// HeldaRig's EEPROM transfers against the simulated thermometer on COM7,
// which paces its answers at the line's rate: the read of the four pages of
// 128 bytes and the write of the eight pages of 64, each against its
// physical floor, every request and answer byte at 38400 Bd 8E1 (11 bits a
// byte), and for the write the reset pulse before its first page.
//
//   scripts/with-sims kestrion:COM7:--unit,helda,--pace --
//       scripts/wine-run helda_bench.exe [RUNS [DELAY]]
//
// The unit answers after its answer delay (DELAY ms, default 0; a unit
// leaves the factory with 10), which the floor leaves out: at 0 the ratio
// is what the station adds to the wire.
// The identification before each run is left out of the time (its waits
// are prescribed).  The write puts back what the read brought, so the unit
// keeps its image.  Prints each transfer's time, bytes, floor and ratio.
// Exit code 0 when every transfer succeeded.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/host/pluginhost.h"
#include "tests/support/simclient.h"
#include "testers/helda/heldarig/helda_rig.h"

namespace {

const char kPort[] = "COM7";
const unsigned short kTesterId = 17480;
const unsigned kBaud = 38400;
const unsigned kBitsPerByte = 11;   // start, 8 data, even parity, stop
const double kResetPulseMs = 1400;  // the write's first page follows the pulse

std::string BinDir()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

// The four page reads without the reset pulse, as the dialogs' workers
// read a unit already connected.
bool ReadPages(CKestrionRig& rig)
{
    return rig.ReadEEPROMBasic(0) && rig.ReadEEPROMBasicEx(0) && rig.ReadEEPROMAlter(0) && rig.ReadEEPROMAlterEx(0);
}

struct Transfer
{
    const char* name;
    double pulseMs;
    bool (*run)(CKestrionRig&);
};

const Transfer kTransfers[] = {
    {"read", 0, ReadPages},
    {"write", kResetPulseMs, [](CKestrionRig& rig) { return rig.WriteEEPROM() == 1; }},
};

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    const std::string delay = argc > 2 ? argv[2] : "0";
    bench::SimControl unit;
    if (!unit.Open(kPort) || !unit.Ok("delay " + delay))
    {
        std::printf("no simulated unit on %s\n", kPort);
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    session.Add((BinDir() + "HeldaRig.test").c_str());
    session.Add((BinDir() + "Helda01Kit.test").c_str());
    session.Collect(kTesterId);
    if (session.m_aObjects.empty())
    {
        std::printf("HeldaRig or Helda01Kit did not load\n");
        return 2;
    }
    // The kit's test object is a HeldaRig tester of its own over the
    // library's one port server.
    CKestrionRig& rig = *static_cast<CKestrionRig*>(session.m_aObjects[0]);

    std::printf("HELDA EEPROM transfers at %u Bd, %u bits a byte, unit's answer delay %s ms; times in ms\n", kBaud,
                kBitsPerByte, delay.c_str());
    std::printf("%4s %6s %10s %10s %8s %7s\n", "run", "", "measured", "floor", "bytes", "ratio");
    int failed = 0;
    for (int i = 0; i < runs; ++i)
    {
        const char* product = rig.GetProductName(window.Handle(), const_cast<char*>(kPort), 1);
        const bool identified = product && *product;
        for (const Transfer& t : kTransfers)
        {
            unit.Ok("clear");
            const double start = bench::NowMs();
            const bool ok = identified && t.run(rig);
            const double time = bench::NowMs() - start;
            const size_t bytes = unit.Received().size() + unit.Sent().size();
            const double floor = static_cast<double>(bytes) * kBitsPerByte * 1000.0 / kBaud + t.pulseMs;
            if (!ok) ++failed;
            std::printf("%4d %6s %10.1f %10.1f %8zu %7.3f%s\n", i + 1, t.name, time, floor, bytes, time / floor,
                        ok ? "" : "  FAILED");
        }
    }
    rig.DisconnectPort();
    return failed ? 1 : 0;
}

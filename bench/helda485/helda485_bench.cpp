// HeldaRig485's multi-measure rounds over a line of ten simulated HELDA units
// (stations 1 to 10, answer delay 0, paced at the line's rate), against the
// floor that the line and the port server's reads make of a round:
//
//   - an answering station: its request and its answer on the wire at 11
//     bits a byte (8 data bits, even parity, one stop bit);
//   - a silent station: its request on the wire and the port server's 16
//     empty reads of 199 ms before the reader gives up.
//
//   scripts/with-sims kestrion:COM12:--unit,helda@1,...,--unit,helda@10,--line,--pace --
//       scripts/wine-run helda485_bench.exe [ROUNDS [FULL_ROUNDS]]
//
// ROUNDS rounds with the ten answering rows checked at 38400 and at 9600 Bd;
// FULL_ROUNDS rounds with all 254 rows checked (244 silent) at 38400 Bd only:
// such a round lasts about 13 minutes, nearly all of it in the silent
// stations' reads, which do not depend on the rate.  A round runs from one
// request to the marker station to the next, as the simulator's transcript
// stamps them: the last row (10) of the short rounds, the first silent
// station (11) of the long ones, so that the rows are all checked before
// the worker first reaches it.  Exit code 0 when every round was measured.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/support/simclient.h"

namespace {

const char kPort[] = "COM12";
const int kUnits = 10;
const int kStations = 254;
const int kBitsPerByte = 11;
const double kSilentReadsMs = 16 * 199.0;
const unsigned int kTestMulti = 3;
const char kStartDialog[] = "Port settings";
const char kMultiDialog[] = "Multiple temperature measurement";
const int kStartPort = 32957, kStartBaud = 32958, kStartParity = 32950, kStartAddress = 32962, kStartOk = 32955;
const int kMultiList = 32985;
const int kEvenParity = 2;
const double kDialogTimeoutMs = 30000;
const double kRoundTimeoutMs = 1200000;

std::string BinDir()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

HWND WaitDialog(const char* pTitle)
{
    const double deadline = bench::NowMs() + kDialogTimeoutMs;
    while (bench::NowMs() < deadline)
    {
        HWND h = FindWindowA("#32770", pTitle);
        if (h && IsWindowVisible(h)) return h;
        Sleep(5);
    }
    return nullptr;
}

// Answers the start dialog: the port, the rate, even parity, station 1.
void AnswerStart(const char* pBaud)
{
    HWND h = WaitDialog(kStartDialog);
    if (!h) return;
    HWND port = GetDlgItem(h, kStartPort);
    SendMessageA(port, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(kPort));
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(kStartPort, CBN_SELCHANGE), reinterpret_cast<LPARAM>(port));
    SendMessageA(GetDlgItem(h, kStartBaud), CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pBaud));
    SendMessageA(GetDlgItem(h, kStartParity), CB_SETCURSEL, kEvenParity, 0);
    SetDlgItemInt(h, kStartAddress, 1, FALSE);
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(kStartOk, BN_CLICKED), 0);
}

// The simulator's transcript read as it grows: the time stamps of the
// requests to station 1 and the bytes each way between them.
class CTranscript
{
public:
    explicit CTranscript(const std::string& path) : m_sPath(path) {}
    void SetMarker(int nStation)
    {
        char s[20];
        snprintf(s, sizeof s, "68 08 08 68 %02X ", nStation);
        m_sMarker = s;
    }
    void SkipToEnd()
    {
        std::ifstream in(m_sPath, std::ios::binary | std::ios::ate);
        m_nOffset = in.good() ? static_cast<long long>(in.tellg()) : 0;
        m_aStarts.clear();
        m_aBytes.clear();
        m_nBytes = 0;
    }
    // Reads the lines added since the last call.
    void Poll()
    {
        std::ifstream in(m_sPath, std::ios::binary);
        if (!in.good()) return;
        in.seekg(m_nOffset);
        std::string line;
        while (std::getline(in, line))
        {
            if (in.eof()) break;  // a line not yet whole
            m_nOffset = static_cast<long long>(in.tellg());
            Take(line);
        }
    }
    size_t Starts() const { return m_aStarts.size(); }
    // Round i: from request i to station 1 to request i + 1.
    double RoundMs(size_t i) const { return m_aStarts[i + 1] - m_aStarts[i]; }
    long RoundBytes(size_t i) const { return m_aBytes[i + 1]; }

private:
    void Take(const std::string& line)
    {
        if (line.size() < 16 || line[2] != ':' || line[5] != ':') return;
        const double ms =
            (std::atoi(line.c_str()) * 3600.0 + std::atoi(line.c_str() + 3) * 60.0 + std::atof(line.c_str() + 6)) *
            1000.0;
        const std::string rest = line.substr(16);
        const bool pc = rest.compare(0, 4, "pc> ") == 0;
        if (!pc && rest.compare(0, 5, "sim> ") != 0) return;
        const long bytes = static_cast<long>((rest.size() - (pc ? 3 : 4)) / 3);
        // A measuring request to the marker: 68 L L 68, then the station.
        if (pc && rest.compare(4, m_sMarker.size(), m_sMarker) == 0)
        {
            m_aStarts.push_back(ms);
            m_aBytes.push_back(m_nBytes);
            m_nBytes = 0;
        }
        m_nBytes += bytes;
    }
    std::string m_sPath;
    std::string m_sMarker;
    long long m_nOffset = 0;
    std::vector<double> m_aStarts;
    std::vector<long> m_aBytes;
    long m_nBytes = 0;
};

struct CRun
{
    long nBaud;
    int nRows;
    int nRounds;
};

// Checks the rows, waits for the rounds, prints them and closes the dialog.
void Rounds(const CRun& run, CTranscript* pLog, int* pFailed)
{
    HWND h = WaitDialog(kMultiDialog);
    if (!h)
    {
        *pFailed += run.nRounds;
        return;
    }
    HWND list = GetDlgItem(h, kMultiList);
    for (int i = 0; i < run.nRows; ++i) ListView_SetCheckState(list, i, TRUE);
    pLog->SetMarker(run.nRows < kUnits + 1 ? run.nRows : kUnits + 1);
    pLog->SkipToEnd();
    const size_t need = static_cast<size_t>(run.nRounds) + 1;
    const double deadline = bench::NowMs() + kRoundTimeoutMs * (run.nRounds + 1);
    while (pLog->Starts() < need && bench::NowMs() < deadline)
    {
        Sleep(20);
        pLog->Poll();
    }
    PostMessageA(h, WM_CLOSE, 0, 0);
    const int nSilent = run.nRows - kUnits;
    for (int r = 0; r + 1 < static_cast<int>(pLog->Starts()) && r < run.nRounds; ++r)
    {
        const double wire = pLog->RoundBytes(r) * kBitsPerByte * 1000.0 / run.nBaud;
        const double floor = wire + nSilent * kSilentReadsMs;
        std::printf("%6ld %5d %4d %10.1f %10.1f %8.1f %6ld %7.3f\n", run.nBaud, run.nRows, r + 1, pLog->RoundMs(r),
                    floor, wire, pLog->RoundBytes(r), pLog->RoundMs(r) / floor);
        std::fflush(stdout);
    }
    const int measured = static_cast<int>(pLog->Starts()) - 1;
    if (measured < run.nRounds) *pFailed += run.nRounds - (measured > 0 ? measured : 0);
}

// Every unit's answer delay 0 and line speed code.
bool SetUnits(bench::SimControl& sim, int nSpeedCode)
{
    char cmd[32];
    for (int s = 1; s <= kUnits; ++s)
    {
        snprintf(cmd, sizeof cmd, "config 1 00%02X", nSpeedCode);
        if (!sim.Ok("unit " + std::to_string(s)) || !sim.Ok(cmd)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const int fullRounds = argc > 2 ? std::atoi(argv[2]) : 1;
    bench::SimControl sim;
    if (!sim.Open(kPort))
    {
        std::printf("no simulated line on %s\n", kPort);
        return 2;
    }
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    session.Add((BinDir() + "HeldaRig485.test").c_str());
    session.Collect(0xFFFF);
    if (session.m_aObjects.empty())
    {
        std::printf("HeldaRig485 did not load\n");
        return 2;
    }
    CTest* rig = session.m_aObjects[0];
    CTranscript log(bench::PortFile(kPort, ".log"));

    const CRun runs[] = {{38400, kUnits, rounds}, {9600, kUnits, rounds}, {38400, kStations, fullRounds}};
    std::printf("multi-measure rounds of HeldaRig485, %d answering units at stations 1-%d; times in ms\n", kUnits,
                kUnits);
    std::printf("%6s %5s %4s %10s %10s %8s %6s %7s\n", "baud", "rows", "rnd", "measured", "floor", "wire", "bytes",
                "ratio");
    int failed = 0;
    long baud = 0;
    for (const CRun& run : runs)
    {
        if (run.nRounds <= 0) continue;
        if (run.nBaud != baud && !SetUnits(sim, run.nBaud == 9600 ? 9 : 38))
        {
            std::printf("the units did not take the line's settings\n");
            return 2;
        }
        baud = run.nBaud;
        // Every test ends with the port server disconnected: each one is
        // started, as Quillan does, through the start dialog.
        const std::string b = std::to_string(run.nBaud);
        std::thread answer(AnswerStart, b.c_str());
        const char* product = rig->GetProductName(window.Handle(), const_cast<char*>(kPort), kTestMulti);
        answer.join();
        if (!product || !*product)
        {
            std::printf("no identification at %ld Bd\n", run.nBaud);
            return 1;
        }
        std::thread watch(Rounds, std::cref(run), &log, &failed);
        rig->Test(kTestMulti, window.Handle(), 0, nullptr);
        watch.join();
    }
    return failed ? 1 : 0;
}

// Round trip of each port server's Query against a simulator that answers at
// once, next to the raw round trip of the same bytes over the same port with
// the serial port class alone, measured in one run.
//
//   scripts/with-sims rawpeer:COM7:--echo framedboard:COM8 kestrion:COM9
//       modbusslave:COM10 -- scripts/wine-run portserver_bench.exe [N]
//
// Prints, per server, median and 95th percentile of both, their ratios and
// what the server adds to each.
// Exit code 0 when every request got its answer.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "comm/connect/comm.h"
#include "comm/kestrionlinkhost/kestrion.h"
#include "comm/kestrionlinkhost/kestrioncommportthread.h"
#include "comm/linkhost/commportthread.h"
#include "comm/modbuslinkhost/modbus.h"
#include "comm/modbuslinkhost/modbuscommportthread.h"
#include "comm/nativelinkhost/myprotocol.h"
#include "comm/nativelinkhost/myprotocolportthread.h"

namespace {

double Now()
{
    static LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(freq.QuadPart);
}

struct Stats
{
    double median = 0, p95 = 0;
    int failures = 0;
};

Stats Measure(int n, const std::function<bool()>& once)
{
    std::vector<double> t;
    Stats s;
    for (int i = 0; i < 5; ++i) once();  // warm-up
    for (int i = 0; i < n; ++i)
    {
        double t0 = Now();
        if (!once()) ++s.failures;
        t.push_back(Now() - t0);
    }
    std::sort(t.begin(), t.end());
    s.median = t[t.size() / 2];
    s.p95 = t[std::min(t.size() - 1, t.size() * 95 / 100)];
    return s;
}

// The raw round trip: write the request, read until the answer's bytes are in.
Stats Raw(const char* port, long baud, unsigned char parity, const unsigned char* req, int len, int answerBytes, int n)
{
    CComm c;
    if (c.Connect(port, 1) != 1 || c.SetMulti(baud, 8, parity) != 1)
    {
        Stats s;
        s.failures = n;
        return s;
    }
    unsigned char* out = const_cast<unsigned char*>(req);
    return Measure(n, [&] {
        c.ClearBuffer();
        if (c.Write(out, len) != 1) return false;
        int got = 0;
        double end = Now() + 2000;
        while (got < answerBytes && Now() < end)
        {
            int k = 0;
            if (c.Read(&k, 1000, 0, 0) && k > 0) got += k;
        }
        return got >= answerBytes;
    });
}

int g_failures = 0;

void Report(const char* name, const Stats& server, const Stats& raw)
{
    std::printf("%-16s %9.3f %9.3f   %9.3f %9.3f   %7.2f %7.2f   %+8.3f %+8.3f   %d/%d\n", name, server.median,
                server.p95, raw.median, raw.p95, raw.median > 0 ? server.median / raw.median : 0,
                raw.p95 > 0 ? server.p95 / raw.p95 : 0, server.median - raw.median, server.p95 - raw.p95,
                server.failures, raw.failures);
    g_failures += server.failures + raw.failures;
}

char g_com7[] = "COM7", g_com8[] = "COM8", g_com9[] = "COM9", g_com10[] = "COM10";

}  // namespace

int main(int argc, char** argv)
{
    int n = argc > 1 ? std::atoi(argv[1]) : 500;
    if (n < 10) n = 10;
    std::printf("round trips: %d each; times in ms\n", n);
    std::printf("%-16s %9s %9s   %9s %9s   %7s %7s   %8s %8s   %s\n", "server", "median", "p95", "raw med", "raw p95",
                "x med", "x p95", "+med", "+p95", "failed");

    {
        unsigned char req[8] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
        unsigned char in[256];
        CCommPortThread server;
        server.SetParam(g_com7, (void*)1, 0, 0);
        server.StartThread(0);
        server.Reconnect(38400, 8, NOPARITY);
        // A reply may come in slices: the caller collects it with read-only
        // requests, as the testers do.
        Stats s = Measure(n, [&] {
            int got = server.Query(req, 8, in, sizeof in, 1);
            for (int i = 0; got >= 0 && got < 8 && i < 20; ++i)
            {
                int k = server.Query(NULL, 0, in + got, sizeof in - got, 1);
                if (k > 0) got += k;
            }
            return got == 8;
        });
        server.Stop();
        Report("Linkhost", s, Raw(g_com7, 38400, NOPARITY, req, 8, 8, n));
    }
    {
        CMyProtocol p;
        unsigned char data[4] = {1, 2, 3, 4};
        int len = p.CreateMessage(0x0101, 4, data);
        CMyProtocolPortThread server;
        server.SetParam(g_com8, (void*)1, 0, 0);
        server.StartThread(0);
        Stats s = Measure(n, [&] {
            return server.Query(p.GetSendMessage(), len, p.GetReceiveMessage(), p.GetReceiveMessageLength()) == 10;
        });
        server.Stop();
        Report("NativeLinkhost", s, Raw(g_com8, 38400, NOPARITY, p.GetSendMessage(), len, 12, n));
    }
    {
        CKestrionComm k;
        int len = k.Readn(1, 0, 0, 8);
        CKestrionCommPortThread server;
        server.SetParam(g_com9, (void*)1, 0, 0);
        server.StartThread(0);
        Stats s = Measure(n, [&] {
            return server.Query(k.GetSendMessage(), len, k.GetReceiveMessage(), k.GetReceiveMessageLength(), 0) == 17;
        });
        server.Stop();
        Sleep(50);  // the simulator clears the parity check it cannot show
        Report("KestrionLinkhost", s, Raw(g_com9, 38400, EVENPARITY, k.GetSendMessage(), len, 17, n));
    }
    {
        CModBus m(5);
        unsigned char data[18] = {0};
        int len = m.PresetMultipleRegisters(0, 9, 18, data);
        unsigned char in[64];
        CModBusCommPortThread server;
        server.SetParam(g_com10, (void*)1, 0, 0);
        server.StartThread(0);
        Stats s = Measure(n, [&] { return server.Query(m.GetQuery(), len, in, sizeof in, 0) == 6; });
        server.Stop();
        Report("ModbusLinkhost", s, Raw(g_com10, 19200, NOPARITY, m.GetQuery(), len, 8, n));
    }
    return g_failures ? 1 : 0;
}

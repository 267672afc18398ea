// Loops that repeat a request until an answer or a time limit, against a
// port server that answers at once (its port closed or gone): each attempt
// waits out the server's read time, so the loop costs a few percent of a
// core at most instead of a whole one.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "comm/kestrionlinkhost/kestrion.h"
#include "comm/kestrionlinkhost/kestrioncommportthread.h"
#include "comm/linkhost/commportthread.h"
#include "testers/kapro/monitor/monitor_frame.h"
#include "tests/support/simclient.h"

namespace {

char g_com3[] = "COM3";
char g_com5[] = "COM5";

// Milliseconds of processor time this process has used (all its threads).
double CpuMs()
{
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
    auto ms = [](const FILETIME& f) {
        return ((static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

// The share of one core that fn used while it ran.
double CoreShare(const std::function<void()>& fn)
{
    const double cpu = CpuMs(), t0 = bench::NowMs();
    fn();
    const double wall = bench::NowMs() - t0;
    return wall > 0 ? (CpuMs() - cpu) / wall : 0;
}

// The tester's way to the raw server, as a KAPRO worker has it.
class ServerLink : public CMonitorLink
{
public:
    explicit ServerLink(CCommPortThread& server) : m_server(server) {}
    int Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead) override
    {
        unsigned char frame[KAPRO_FRAME_BUFFER];
        const int n = pCommand ? KaproBuildRequest(frame, sizeof frame, pCommand, nLength) : 0;
        return m_server.Query(n ? frame : nullptr, n, pAnswer, nMax, nRead);
    }
    unsigned long TickCount() override { return GetTickCount(); }
    void Pause(unsigned long nMs) override { Sleep(nMs); }

private:
    CCommPortThread& m_server;
};

const double kFewPercent = 0.10;  // generous: a paced loop takes well under 1 %

TEST(Pacing, ScanReplyOnAGonePort)
{
    ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims";
    CCommPortThread server;
    server.SetParam(g_com3, (void*)1, 0, 0);
    ASSERT_EQ(1, server.StartThread(0));
    server.Disconnect();
    ASSERT_EQ(0, server.GetReady());
    CMonitorScanner scanner;
    ServerLink link(server);
    const double paced = CoreShare([&] {
        EXPECT_EQ(KAPRO_SCAN_TIMEOUT, scanner.ScanReply(link, "T:RAM\n", "O.K.", 2000));
    });
    std::printf("ScanReply on a gone port: %.1f %% of a core\n", paced * 100);
    EXPECT_LT(paced, kFewPercent);
    EXPECT_EQ(1, server.Stop());
}

TEST(Pacing, KestrionRequestsOnAGonePort)
{
    ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims";
    CKestrionCommPortThread server;
    server.SetParam(g_com5, (void*)1, 0, 0);
    ASSERT_EQ(1, server.StartThread(0));
    server.Disconnect();
    CKestrionComm frames;
    // The measuring loop: one request after another until the operator stops.
    auto loop = [&](bool paced, DWORD ms) {
        const DWORD start = GetTickCount();
        int attempts = 0;
        while (GetTickCount() - start < ms)
        {
            const int n = frames.Readn(1, 2, 0, 8);
            const int r = paced ? server.PacedQuery(frames.GetSendMessage(), n, frames.GetReceiveMessage(),
                                                    frames.GetReceiveMessageLength(), 0)
                                : server.Query(frames.GetSendMessage(), n, frames.GetReceiveMessage(),
                                               frames.GetReceiveMessageLength(), 0);
            EXPECT_EQ(-1, r);
            ++attempts;
        }
        return attempts;
    };
    int attempts = 0;
    const double paced = CoreShare([&] { attempts = loop(true, 2000); });
    EXPECT_LE(attempts, 12) << "one attempt per read time of 199 ms";
    int spins = 0;
    const double unpaced = CoreShare([&] { spins = loop(false, 1000); });
    std::printf("Kestrion requests on a gone port: %.1f %% of a core paced (%d attempts in 2 s), %.1f %% without "
                "the pause (%d attempts in 1 s)\n",
                paced * 100, attempts, unpaced * 100, spins);
    EXPECT_LT(paced, kFewPercent);
    EXPECT_EQ(1, server.Stop());
}

}  // namespace

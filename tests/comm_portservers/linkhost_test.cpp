// The raw port server against the scripted raw peer on COM3.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "comm/linkhost/commportthread.h"
#include "tests/comm_portservers/chatter.h"
#include "tests/support/simclient.h"

namespace {

char g_com3[] = "COM3";
char g_com17[] = "COM17";

class LinkhostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims";
        ASSERT_TRUE(m_sim.Open("COM3"));
        for (const char* c : {"rules clear", "fault off", "echo off", "clear"}) ASSERT_TRUE(m_sim.Ok(c));
        m_server.SetParam(g_com3, (void*)1, 0, 0);
        ASSERT_EQ(1, m_server.StartThread(0));
        ASSERT_EQ(1, m_server.GetReady());
        ASSERT_EQ(1, m_server.Reconnect(38400, 8, NOPARITY));
    }
    void TearDown() override { EXPECT_EQ(1, m_server.Stop()); }
    bench::SimControl m_sim;
    CCommPortThread m_server;
    unsigned char m_in[4096];
};

TEST_F(LinkhostTest, LineAndRequestSize)
{
    unsigned char parity = 9;
    int size = 0;
    EXPECT_EQ(38400, m_server.GetCommParam(&parity, &size));
    EXPECT_EQ(NOPARITY, parity);
    EXPECT_EQ(8, size);
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("baud") == "38400"; }, 3000));
    std::vector<unsigned char> big(1024, 0x41);
    EXPECT_EQ(-1, m_server.Query(big.data(), 1024, NULL, 0, 0));
    EXPECT_EQ(0, m_server.Query(big.data(), 1023, NULL, 0, 0)) << "write only";
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Received().size() == 1023; }, 3000));
    EXPECT_EQ(-1, m_server.Query(NULL, 0, NULL, 0, 0)) << "nothing to write, no answer wanted";
}

TEST_F(LinkhostTest, AnswerReadOnlyAndInSlices)
{
    ASSERT_TRUE(m_sim.Ok("on 4142 reply 01020304050607080900"));
    unsigned char req[] = {0x41, 0x42};
    EXPECT_EQ(10, m_server.Query(req, 2, m_in, 256, 1));
    EXPECT_EQ(0x09, m_in[8]);
    // Two slices 800 ms apart: the caller collects them with read-only
    // requests, each Query delivering what one read brought.
    ASSERT_TRUE(m_sim.Ok("fault slices 2 800"));
    int got = m_server.Query(req, 2, m_in, 256, 1);
    int withData = got > 0 ? 1 : 0;
    for (int i = 0; i < 20 && got < 10; ++i)
    {
        int n = m_server.Query(NULL, 0, m_in + got, 256, 1);
        if (n > 0)
        {
            got += n;
            ++withData;
        }
    }
    EXPECT_EQ(10, got);
    EXPECT_EQ(2, withData) << "one answer per slice";
    EXPECT_EQ(0x06, m_in[5]);
    // Bytes that arrive unasked are read by a read-only request.
    ASSERT_TRUE(m_sim.Ok("send AB CD"));
    int n = 0;
    for (int i = 0; i < 5 && n <= 0; ++i) n = m_server.Query(NULL, 0, m_in, 256, 1);
    EXPECT_EQ(2, n);
    EXPECT_EQ(0xCD, m_in[1]);
}

TEST_F(LinkhostTest, OversizeAndSilence)
{
    std::string big(600, 'E');
    ASSERT_TRUE(m_sim.Ok("on 51 reply " + big));
    unsigned char q = 0x51;
    EXPECT_EQ(-2, m_server.Query(&q, 1, m_in, 256, 1));
    // The dropped answer is gone; the next request gets its own.
    ASSERT_TRUE(m_sim.Ok("on 52 reply 77"));
    q = 0x52;
    int n = 0;
    for (int i = 0; i < 5 && n != 1; ++i) n = m_server.Query(i == 0 ? &q : NULL, i == 0 ? 1 : 0, m_in, 256, 1);
    EXPECT_EQ(1, n);
}

TEST_F(LinkhostTest, SilenceIsOneReadOf399Ms)
{
    // On a line that brought nothing yet, each request waits one read.
    unsigned char q = 0x60;
    double t0 = bench::NowMs();
    EXPECT_EQ(0, m_server.Query(&q, 1, m_in, 256, 1));
    double took = bench::NowMs() - t0;
    EXPECT_GE(took, 300);
    EXPECT_LT(took, 3000);
}

TEST_F(LinkhostTest, TwoCallersAreServedOneAtATime)
{
    // Raw answers have no frame: a caller may pick up the other's reply
    // (the testers collect by their own frame rules).  What the server owes
    // is that requests follow one another: no answer is torn or lost.
    ASSERT_TRUE(m_sim.Ok("on 61 reply A1A1A1"));
    ASSERT_TRUE(m_sim.Ok("on 62 reply B2B2B2B2"));
    std::vector<std::vector<unsigned char>> chunks[2];
    auto caller = [&](int who) {
        unsigned char cmd = (unsigned char)(0x61 + who);
        for (int i = 0; i < 10; ++i)
        {
            unsigned char in[256];
            int n = m_server.Query(&cmd, 1, in, sizeof in, 1);
            if (n > 0) chunks[who].emplace_back(in, in + n);
        }
    };
    std::thread a(caller, 0), b(caller, 1);
    a.join();
    b.join();
    for (int i = 0; i < 40; ++i)
    {
        unsigned char in[256];
        int n = m_server.Query(NULL, 0, in, sizeof in, 1);
        if (n > 0) chunks[0].emplace_back(in, in + n);
    }
    int a1 = 0, b2 = 0;
    for (auto& list : chunks)
        for (auto& c : list)
            for (unsigned char x : c)
            {
                if (x == 0xA1)
                    ++a1;
                else if (x == 0xB2)
                    ++b2;
                else
                    ADD_FAILURE() << "stray byte " << (int)x;
            }
    EXPECT_EQ(30, a1);
    EXPECT_EQ(40, b2);
    std::vector<unsigned char> rx = m_sim.Received();
    EXPECT_EQ(20u, rx.size()) << "every request went out whole";
}

TEST_F(LinkhostTest, DisconnectThenQueryAndReconnect)
{
    m_server.Disconnect();
    EXPECT_EQ(0, m_server.GetReady());
    unsigned char q = 0x41;
    EXPECT_EQ(0, m_server.Query(&q, 1, m_in, 256, 1)) << "the raw server answers nothing";
    EXPECT_EQ(-4, m_server.GetCommParam(NULL, NULL));
    ASSERT_EQ(1, m_server.Reconnect(19200, 8, NOPARITY));
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("baud") == "19200"; }, 3000));
    ASSERT_TRUE(m_sim.Ok("on 41 reply 99"));
    EXPECT_EQ(1, m_server.Query(&q, 1, m_in, 256, 1));
}

TEST(LinkhostStart, PortThatDoesNotOpen)
{
    CCommPortThread server;
    unsigned char q = 0x41, in[16];
    EXPECT_EQ(0, server.Query(&q, 1, in, 16, 1)) << "no worker yet: no answer, no hang";
    server.SetParam(g_com17, (void*)1, 0, 0);
    ASSERT_EQ(1, server.StartThread(0));
    EXPECT_EQ(0, server.GetReady());
    EXPECT_EQ(1, server.IsRunning()) << "the raw server serves with the port closed";
    EXPECT_EQ(0, server.Query(&q, 1, in, 16, 1));
    EXPECT_EQ(0, server.Reconnect(38400, 8, NOPARITY)) << "a failed reconnect is reported";
    EXPECT_EQ(1, server.Stop());
    EXPECT_EQ(0, server.IsRunning());
    EXPECT_EQ(0, server.Query(&q, 1, in, 16, 1));
}

// The raw server's answer is what one read brings: a chattering line gives
// slices of at most the answer buffer, each Query within about one read, and
// a request is served as soon as the line is quiet again.
TEST_F(LinkhostTest, ChatterComesInSlices)
{
    ASSERT_TRUE(m_sim.Ok("on 4142 reply 0102030405"));
    ASSERT_TRUE(m_sim.Ok("fault chatter"));
    unsigned char req[] = {0x41, 0x42};
    int total = m_server.Query(req, 2, m_in, sizeof m_in, 1);
    for (int i = 0; i < 10; ++i)
    {
        const double t0 = bench::NowMs();
        const int n = m_server.Query(NULL, 0, m_in, sizeof m_in, 1);
        EXPECT_LT(bench::NowMs() - t0, 2000);
        EXPECT_LE(n, 4096);
        if (n > 0) total += n;
    }
    EXPECT_GT(total, 0);
    ASSERT_TRUE(m_sim.Ok("fault off"));
    // What the chatter left in the port is read away (a read right after
    // data may come back empty at once: two empty reads in a row).
    for (int quiet = 0, i = 0; quiet < 2 && i < 20; ++i)
        quiet = m_server.Query(NULL, 0, m_in, sizeof m_in, 1) > 0 ? 0 : quiet + 1;
    EXPECT_EQ(5, m_server.Query(req, 2, m_in, sizeof m_in, 1));
    EXPECT_EQ(0x05, m_in[4]);
}

}  // namespace

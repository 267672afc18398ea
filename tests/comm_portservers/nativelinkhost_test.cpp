// The framed port server against the framed-protocol board on COM4.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "comm/nativelinkhost/myprotocol.h"
#include "comm/nativelinkhost/framedreader.h"
#include "comm/nativelinkhost/myprotocolportthread.h"
#include "tests/comm_portservers/chatter.h"
#include "tests/support/msgbox.h"
#include "tests/support/simclient.h"

namespace {

char g_com4[] = "COM4";
char g_com17[] = "COM17";

class NativeLinkhostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims";
        ASSERT_TRUE(m_sim.Open("COM4"));
        for (const char* c : {"fault off", "clear"}) ASSERT_TRUE(m_sim.Ok(c));
        m_server.SetParam(g_com4, (void*)1, 0, 0);
        ASSERT_EQ(1, m_server.StartThread(0));
        ASSERT_EQ(1, m_server.GetReady());
    }
    void TearDown() override { EXPECT_EQ(1, m_server.Stop()); }
    int Ask(unsigned short cmd, unsigned char len, unsigned char* data)
    {
        int n = m_proto.CreateMessage(cmd, len, data);
        if (n < 0) return -100;
        return m_server.Query(m_proto.GetSendMessage(), n, m_proto.GetReceiveMessage(),
                              m_proto.GetReceiveMessageLength());
    }
    std::string Hex(int n) { return bench::Hex(m_proto.GetReceiveMessage(), n > 0 ? n : 0); }
    bench::SimControl m_sim;
    CMyProtocolPortThread m_server;
    CMyProtocol m_proto;
};

TEST_F(NativeLinkhostTest, LineAndPlainAnswers)
{
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("baud") == "38400"; }, 3000));
    unsigned char parity = 9;
    EXPECT_EQ(38400, m_server.GetCommParam(&parity));
    EXPECT_EQ(NOPARITY, parity);
    int n = Ask(1, 0, NULL);
    ASSERT_EQ(6, n);
    EXPECT_EQ(0x01, m_proto.GetReceiveMessage()[0]);
    EXPECT_EQ(0x06, m_proto.GetReceiveMessage()[2]);
    // Refused by the unit: a valid answer with status 15.
    ASSERT_TRUE(m_sim.Ok("answer 0002 15 AABB"));
    n = Ask(2, 0, NULL);
    ASSERT_EQ(8, n);
    EXPECT_EQ(0x15, m_proto.GetReceiveMessage()[2]);
    EXPECT_EQ(2, m_proto.GetReceiveMessage()[3]);
}

TEST_F(NativeLinkhostTest, EscapesInDataAndCrc)
{
    unsigned char data[] = {0x90, 0x94, 0x1B, 0x00};
    ASSERT_TRUE(m_sim.Ok("clear"));
    int n = Ask(0x0010, 4, data);
    ASSERT_EQ(10, n) << Hex(n);
    EXPECT_EQ("10 00 06 04 90 94 1B 00", Hex(8)) << "the board echoes the data, unescaped here";
    EXPECT_NE(std::string::npos, m_sim.Value("rx").find("1B 10 1B 14 1B 9B 00"));
    // A command word whose CRC holds a byte that must be escaped.
    unsigned short cmd = 0;
    for (unsigned c = 0x100; c < 0x10000 && !cmd; ++c)
    {
        unsigned char f[3] = {(unsigned char)(c & 0xFF), (unsigned char)(c >> 8), 0};
        unsigned short crc = m_proto.CalculateCRC(f, 3);
        unsigned char lo = crc & 0xFF, hi = crc >> 8;
        if ((lo == 0x90 || lo == 0x94 || lo == 0x1B) && hi != 0x90 && hi != 0x94 && hi != 0x1B && f[0] != 0x90 &&
            f[0] != 0x94 && f[0] != 0x1B && f[1] != 0x90 && f[1] != 0x94 && f[1] != 0x1B)
            cmd = (unsigned short)c;
    }
    ASSERT_NE(0, cmd);
    EXPECT_EQ(8, m_proto.CreateMessage(cmd, 0, NULL)) << "one CRC byte escaped";
    n = Ask(cmd, 0, NULL);
    EXPECT_EQ(6, n);
    EXPECT_EQ("0", m_sim.Value("badrequests")) << "the board found every CRC right";
}

TEST_F(NativeLinkhostTest, NoiseBadCrcAndOversize)
{
    ASSERT_TRUE(m_sim.Ok("fault noise 7"));
    EXPECT_EQ(6, Ask(3, 0, NULL));
    ASSERT_TRUE(m_sim.Ok("fault badcrc"));
    double t0 = bench::NowMs();
    EXPECT_EQ(0, Ask(3, 0, NULL));
    double took = bench::NowMs() - t0;
    EXPECT_LT(took, 5000);
    // A stream without stop bytes, far past the answer buffer.  It is short
    // enough to stand in the line's queue whole (one write of the board's),
    // so the purge before the next request takes what the cut-off answer
    // left; a longer stream would still be arriving behind that purge when
    // the board is slow to write, and the next answer would be lost in it
    // as on a real line that goes on chattering.
    ASSERT_TRUE(m_sim.Ok("fault oversize 3000"));
    EXPECT_EQ(0, Ask(4, 0, NULL));
    EXPECT_EQ(6, Ask(5, 0, NULL)) << "the server goes on after it";
    // An answer longer than the caller's buffer.
    unsigned char data[200] = {0};
    int n = m_proto.CreateMessage(6, 200, data);
    unsigned char small[64];
    EXPECT_EQ(-2, m_server.Query(m_proto.GetSendMessage(), n, small, sizeof small));
}

TEST_F(NativeLinkhostTest, UnsolicitedFrames)
{
    // A foreign frame ahead of the answer is not taken for it.
    std::string foreign = "90 99 00 06 00 ";
    {
        unsigned char f[] = {0x99, 0x00, 0x06, 0x00};
        unsigned short crc = m_proto.CalculateCRC(f, 4);
        char b[16];
        snprintf(b, sizeof b, "%02X %02X 94", crc & 0xFF, crc >> 8);
        foreign += b;
    }
    std::string hex;
    for (char c : foreign)
        if (c != ' ') hex += c;
    ASSERT_TRUE(m_sim.Ok("fault noise " + hex));
    int n = Ask(7, 0, NULL);
    ASSERT_EQ(6, n);
    EXPECT_EQ(7, m_proto.GetReceiveMessage()[0]);
    // One that arrives between requests is delivered by a read-only request
    // and is not purged by it.
    ASSERT_TRUE(m_sim.Ok("unsolicited 0077 AB"));
    EXPECT_TRUE(bench::WaitFor([&] { return !m_sim.Value("tx").empty(); }, 3000));
    n = m_server.Query(NULL, 0, m_proto.GetReceiveMessage(), m_proto.GetReceiveMessageLength());
    ASSERT_EQ(7, n);
    EXPECT_EQ(0x77, m_proto.GetReceiveMessage()[0]);
    EXPECT_EQ(0xAB, m_proto.GetReceiveMessage()[4]);
    // Two sent back to back, both on the line before the PC reads (one read
    // brings both): each read-only request gets one of them, in order.
    // (Frames of 9 bytes unless a CRC byte is escaped: the wait is for the
    // last one's end.)
    auto sent = [&](size_t nFrames) {
        return bench::WaitFor(
            [&] {
                const std::string tx = m_sim.Value("tx");
                return tx.size() >= 18 * nFrames && tx.compare(tx.size() - 2, 2, "94") == 0;
            },
            3000);
    };
    ASSERT_TRUE(m_sim.Ok("clear"));
    ASSERT_TRUE(m_sim.Ok("unsolicited 0078 AB"));
    ASSERT_TRUE(m_sim.Ok("unsolicited 0079 CD"));
    EXPECT_TRUE(sent(2));
    for (unsigned char cmd : {0x78, 0x79})
    {
        n = m_server.Query(NULL, 0, m_proto.GetReceiveMessage(), m_proto.GetReceiveMessageLength());
        ASSERT_EQ(7, n) << std::hex << int(cmd);
        EXPECT_EQ(cmd, m_proto.GetReceiveMessage()[0]);
    }
    // What was left of a read is not taken for the answer to a written request.
    ASSERT_TRUE(m_sim.Ok("unsolicited 007A 01"));
    ASSERT_TRUE(m_sim.Ok("unsolicited 007B 02"));
    EXPECT_TRUE(sent(4));
    n = m_server.Query(NULL, 0, m_proto.GetReceiveMessage(), m_proto.GetReceiveMessageLength());
    ASSERT_EQ(7, n);
    EXPECT_EQ(0x7A, m_proto.GetReceiveMessage()[0]);
    EXPECT_EQ(6, Ask(0x7B, 0, NULL)) << "the echo, not the frame left over";
}

TEST_F(NativeLinkhostTest, SilenceEndsAfterSixReads)
{
    // On a line that brought nothing yet every read waits its 199 ms.
    ASSERT_TRUE(m_sim.Ok("fault silence"));
    double t0 = bench::NowMs();
    EXPECT_EQ(0, Ask(8, 0, NULL));
    double took = bench::NowMs() - t0;
    EXPECT_GE(took, 900);
    EXPECT_LT(took, 6000);
}

TEST_F(NativeLinkhostTest, TwoCallersAndDisconnect)
{
    int ok[2] = {0, 0};
    auto caller = [&](int who) {
        CMyProtocol p;
        unsigned char d = (unsigned char)who;
        for (int i = 0; i < 8; ++i)
        {
            int n = p.CreateMessage((unsigned short)(0x20 + who), 1, &d);
            int r = m_server.Query(p.GetSendMessage(), n, p.GetReceiveMessage(), 512);
            if (r == 7 && p.GetReceiveMessage()[0] == 0x20 + who && p.GetReceiveMessage()[4] == who) ++ok[who];
        }
    };
    std::thread a(caller, 0), b(caller, 1);
    a.join();
    b.join();
    EXPECT_EQ(8, ok[0]);
    EXPECT_EQ(8, ok[1]);
    m_server.Disconnect();
    EXPECT_EQ(0, m_server.GetReady());
    EXPECT_EQ(-1, Ask(1, 0, NULL));
    ASSERT_EQ(1, m_server.Reconnect(38400, NOPARITY));
    EXPECT_EQ(6, Ask(1, 0, NULL));
    EXPECT_EQ(-1, m_server.Query(m_proto.GetSendMessage(), 1024, m_proto.GetReceiveMessage(), 512));
    EXPECT_EQ(-1, m_server.Query(m_proto.GetSendMessage(), 7, NULL, 512));
}

TEST(NativeLinkhostStart, PortThatDoesNotOpen)
{
    CMyProtocolPortThread server;
    unsigned char in[16];
    EXPECT_EQ(-1, server.Query(NULL, 0, in, 16)) << "not started";
    server.SetParam(g_com17, (void*)1, 0, 0);
    ASSERT_EQ(1, server.StartThread(0));
    std::string text;
    EXPECT_TRUE(bench::AnswerMessageBox("COM17", 10000, &text));
    EXPECT_EQ("Nepodařilo se připojit na zvolený port!", text);
    EXPECT_TRUE(bench::WaitFor([&] { return server.GetReady() == 0 && !server.CMyThread::IsRunning(); }, 5000));
    EXPECT_EQ(-1, server.Query(NULL, 0, in, 16));
    EXPECT_EQ(1, server.Stop());
}

TEST_F(NativeLinkhostTest, ChatterIsCutOff)
{
    const double limit = chatter::LimitMs(199, 6, 2 * CFramedReader::LONGEST_FRAME, 38400);
    chatter::ExpectCutOff(m_sim, [&] { return Ask(1, 0, NULL); }, [](int r) { return r == 6; }, limit);
}

}  // namespace

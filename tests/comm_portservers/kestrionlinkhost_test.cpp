// The Kestrion port server against the Kestrion unit on COM5 (station 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "comm/kestrionlinkhost/kestrion.h"
#include "comm/kestrionlinkhost/kestrioncommportthread.h"
#include "comm/kestrionlinkhost/kestrionreader.h"
#include "tests/comm_portservers/chatter.h"
#include "tests/support/hexbytes.h"
#include "tests/support/simclient.h"

namespace {

char g_com5[] = "COM5";
// No result of Query: the ask is still in progress.
const int kAsking = -100;

// A variable answer frame from the station (1 unless named) to the PC
// (station 2), as hex.
std::string AnswerFrame(const std::vector<unsigned char>& data, unsigned char from = 1)
{
    const unsigned char le = static_cast<unsigned char>(data.size() + 3);
    std::vector<unsigned char> f = {0x68, le, le, 0x68, 2, from, 8};
    f.insert(f.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (size_t i = 4; i < f.size(); ++i) sum += f[i];
    f.push_back(static_cast<unsigned char>(sum));
    f.push_back(0x16);
    std::string hex = bench::Hex(f.data(), f.size());
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    return hex;
}

class KestrionLinkhostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims";
        ASSERT_TRUE(m_sim.Open("COM5"));
        for (const char* c : {"fault off", "clear", "station 1"}) ASSERT_TRUE(m_sim.Ok(c));
        m_server.SetParam(g_com5, (void*)1, 0, 0);
        ASSERT_EQ(1, m_server.StartThread(0));
        ASSERT_EQ(1, m_server.GetReady());
    }
    void TearDown() override { EXPECT_EQ(1, m_server.Stop()); }
    int Ask(int length, int reset = 0)
    {
        return m_server.Query(m_frames.GetSendMessage(), length, m_frames.GetReceiveMessage(),
                              m_frames.GetReceiveMessageLength(), reset);
    }
    int AskFitting(int length, int fit, int dataLength = 0)
    {
        return m_server.QueryFitting(m_frames.GetSendMessage(), length, m_frames.GetReceiveMessage(),
                                     m_frames.GetReceiveMessageLength(), 0, fit, dataLength);
    }
    // A page read as the testers make it: up to 11 attempts until an accepted
    // answer of 128 bytes; its first byte, or -1.
    int ReadPage(unsigned short address)
    {
        for (int i = 0; i < 11; ++i)
        {
            const int n = AskFitting(m_frames.Readn(1, 0, address, 128), KESTRION_FIT_DATA, 128);
            int len = 0;
            if (!m_frames.CheckMessage(n, 1)) continue;
            const unsigned char* d = m_frames.GetReceiveData(&len);
            if (len == 128) return d[0];
        }
        return -1;
    }
    bench::SimControl m_sim;
    CKestrionCommPortThread m_server;
    CKestrionComm m_frames;
};

TEST_F(KestrionLinkhostTest, LineAndServices)
{
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("baud") == "38400"; }, 3000));
    unsigned char parity = 0;
    EXPECT_EQ(38400, m_server.GetCommParam(&parity));
    EXPECT_EQ(EVENPARITY, parity);
    // Connect: the short acknowledgement.
    EXPECT_EQ(1, Ask(m_frames.Connect(1)));
    EXPECT_EQ(1, m_frames.CheckMessage(1, 1));
    EXPECT_EQ("10 01 02 69 6C 16", m_sim.Value("lastreq"));
    // Read items: a variable frame with the data unit.
    ASSERT_TRUE(m_sim.Ok("mem 0 128 11223344"));
    int n = Ask(m_frames.Readn(1, 0, 128, 4));
    ASSERT_EQ(13, n);
    ASSERT_EQ(1, m_frames.CheckMessage(n, 1));
    int len = 0;
    unsigned char* d = m_frames.GetReceiveData(&len);
    ASSERT_EQ(4, len);
    EXPECT_EQ(0x11, d[0]);
    EXPECT_EQ(0x44, d[3]);
    // Noise before the frame is skipped.
    ASSERT_TRUE(m_sim.Ok("fault noise 6"));
    n = Ask(m_frames.Readn(1, 0, 128, 2));
    EXPECT_EQ(11, n);
    EXPECT_EQ(1, m_frames.CheckMessage(n, 1));
}

TEST_F(KestrionLinkhostTest, BadFcsTruncationAndRefusals)
{
    ASSERT_TRUE(m_sim.Ok("fault badfcs"));
    int n = Ask(m_frames.GetCW(1));
    EXPECT_EQ(11, n) << "the frame is complete";
    EXPECT_EQ(0, m_frames.CheckMessage(n, 1)) << "but its FCS is wrong";
    // A cut frame: the silence after its last byte ends the read, and the
    // collected part comes back, however long a busy machine makes the
    // empty reads take.  A reader that waits on for the rest instead meets
    // the deadline, which nothing but a hang reaches; the rest is then sent,
    // so that the read ends.
    ASSERT_TRUE(m_sim.Ok("fault truncate 9"));
    std::atomic<int> cut(kAsking);
    const double t0 = bench::NowMs();
    std::thread ask([&] { cut = Ask(m_frames.GetCW(1)); });
    const bool ended = bench::WaitFor([&] { return cut != kAsking; }, 60000);
    const double took = bench::NowMs() - t0;
    if (!ended)
    {
        EXPECT_TRUE(m_sim.Ok("send 00 16"));
    }
    ask.join();
    EXPECT_TRUE(ended) << "the read waits on after the silence";
    n = cut;
    EXPECT_EQ(9, n);
    EXPECT_EQ(0, m_frames.CheckMessage(n, 1));
    // Sixteen empty reads after the last byte: all but the few that read
    // ahead at once wait their 199 ms each (a read never ends before its time).
    EXPECT_GE(took, 10 * 199);
    unsigned char in[8];
    EXPECT_EQ(-1, m_server.Query(m_frames.GetSendMessage(), 0, in, 8, 0));
    EXPECT_EQ(-1, m_server.Query(NULL, 6, in, 8, 0));
    EXPECT_EQ(-1, m_server.Query(m_frames.GetSendMessage(), 6, NULL, 8, 0));
    // The answer is longer than the caller's buffer.
    ASSERT_TRUE(m_sim.Ok("mem 0 0 00"));
    EXPECT_EQ(-2, m_server.Query(m_frames.GetSendMessage(), m_frames.Readn(1, 0, 0, 40), in, 8, 0));
}

TEST_F(KestrionLinkhostTest, ReconnectRightAfterTheStart)
{
    // What the RS-485 testers do: start, then force the line at once.
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_EQ(1, m_server.Stop());
        ASSERT_EQ(1, m_server.StartThread(0));
        ASSERT_EQ(1, m_server.GetReady()) << "round " << i;
        EXPECT_EQ(1, m_server.Reconnect(38400, EVENPARITY)) << "round " << i;
        EXPECT_EQ(1, Ask(m_frames.Connect(1)));
    }
}

TEST_F(KestrionLinkhostTest, ResetPulseAndDisconnect)
{
    double t0 = bench::NowMs();
    EXPECT_EQ(1, Ask(m_frames.Connect(1)));
    double plain = bench::NowMs() - t0;
    t0 = bench::NowMs();
    EXPECT_EQ(1, Ask(m_frames.Connect(1), 1));
    double withReset = bench::NowMs() - t0;
    // DTR and RTS on, 200 ms, DTR off, 200 ms and 1000 ms before the write.
    EXPECT_GE(withReset, 1400);
    EXPECT_GT(withReset, plain + 1300);
    m_server.Disconnect();
    EXPECT_EQ(0, m_server.GetReady());
    EXPECT_EQ(-1, Ask(m_frames.Connect(1)));
    ASSERT_EQ(1, m_server.Reconnect(38400, EVENPARITY));
    EXPECT_EQ(1, Ask(m_frames.Connect(1)));
}

// A page answer left in the line before an identification, another
// station's answer and an acknowledgement are not the identification's
// answer: they are dropped and the reader goes on to the one that fits.
TEST_F(KestrionLinkhostTest, OnlyTheAnswerThatFitsIsTaken)
{
    const std::string page = AnswerFrame(std::vector<unsigned char>(128, 0xFF));
    const std::string ident = AnswerFrame({3, 0, 0, 0, 'A', 'B', 'C'});
    const std::string other = AnswerFrame({3, 0, 0, 0, 'X', 'Y', 'Z'}, 3);
    ASSERT_TRUE(m_sim.Ok("raw " + page + other + "E5" + ident));
    int n = AskFitting(m_frames.Ident(1), KESTRION_FIT_IDENT);
    ASSERT_EQ(16, n);
    ASSERT_EQ(1, m_frames.CheckMessage(n, 1));
    int len = 0;
    const unsigned char* d = m_frames.GetReceiveData(&len);
    EXPECT_EQ("ABC", std::string(reinterpret_cast<const char*>(d) + 4, 3));
    // Plain Query takes the first frame, as the bus's rule has it.
    ASSERT_TRUE(m_sim.Ok("raw " + page + ident));
    n = Ask(m_frames.Ident(1));
    EXPECT_EQ(137, n);
    // Nothing that fits: the wait ends as for silence.
    ASSERT_TRUE(m_sim.Ok("raw " + page));
    EXPECT_EQ(0, AskFitting(m_frames.Ident(1), KESTRION_FIT_IDENT));
}

// An identification is the station's variable frame whatever its length
// byte says: 3 (fewer than the text), 8 (the text) and 0x20 (more than the
// text carries) are all taken, at the first ask.
TEST_F(KestrionLinkhostTest, AnIdentificationIsTakenWhateverItsLengthByte)
{
    for (unsigned char length : {3, 8, 0x20})
    {
        SCOPED_TRACE(static_cast<int>(length));
        ASSERT_TRUE(m_sim.Ok("raw " + AnswerFrame({length, 0, 0, 0, 'H', 'E', 'L', 'D', 'A', '-', '0', '1'})));
        const int n = AskFitting(m_frames.Ident(1), KESTRION_FIT_IDENT);
        ASSERT_EQ(21, n);
        ASSERT_EQ(1, m_frames.CheckMessage(n, 1));
        int len = 0;
        const unsigned char* d = m_frames.GetReceiveData(&len);
        ASSERT_EQ(12, len);
        EXPECT_EQ(length, d[0]);
    }
}

// A unit whose answers come later than the reader waits: a retry takes the
// late answer of the same request, and the next page is read only after the
// late answer of the retry has come and gone, so no page takes another's
// data.  2 s late is still within the wait.
TEST_F(KestrionLinkhostTest, LateAnswersStayWithTheirRequest)
{
    ASSERT_TRUE(m_sim.Ok("mem 0 0 11"));
    ASSERT_TRUE(m_sim.Ok("mem 0 128 22"));
    ASSERT_TRUE(m_sim.Ok("mem 0 256 33"));
    ASSERT_TRUE(m_sim.Ok("fault late 2000 always"));
    EXPECT_EQ(0x11, ReadPage(0));
    EXPECT_EQ(0x22, ReadPage(128));
    ASSERT_TRUE(m_sim.Ok("fault off"));
    ASSERT_TRUE(m_sim.Ok("fault late 3500 always"));
    EXPECT_EQ(0x11, ReadPage(0));
    EXPECT_EQ(0x22, ReadPage(128));
    EXPECT_EQ(0x33, ReadPage(256));
    // The late answer of the last retry is still on its way: the next page
    // waits for it (and the line is quiet for the next test).
    ASSERT_TRUE(m_sim.Ok("fault off"));
    EXPECT_EQ(0x11, ReadPage(0));
}

TEST_F(KestrionLinkhostTest, ChatterIsCutOff)
{
    const double limit = chatter::LimitMs(199, 16, 2 * CKestrionReader::LONGEST_FRAME, 38400);
    chatter::ExpectCutOff(
        m_sim, [&] { return Ask(m_frames.GetCW(1)); }, [&](int r) { return r > 0 && m_frames.CheckMessage(r, 1) == 1; },
        limit);
}

}  // namespace

// CComm against a scripted raw peer on COM2 (and ports without a unit).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comm/connect/comm.h"
#include "tests/support/simclient.h"

namespace {

class CommTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims";
        ASSERT_TRUE(m_sim.Open("COM2"));
        ASSERT_TRUE(m_sim.Ok("rules clear"));
        ASSERT_TRUE(m_sim.Ok("fault off"));
        ASSERT_TRUE(m_sim.Ok("echo off"));
        ASSERT_TRUE(m_sim.Ok("clear"));
    }
    bench::SimControl m_sim;
};

// A port whose poll saw a line error: what the system reports and clears
// when ClearCommError looks at the port, given here as the poll would keep
// it, since a pty never raises one.
class CommWithLineError : public CComm
{
public:
    void PollSaw(DWORD errors) { m_dwLineErrors |= errors; }
    DWORD QueuedNow()
    {
        ClearError();
        return m_comstat.cbInQue;
    }
};

struct LineError
{
    DWORD flag;
    int code;
};

const LineError kLineErrors[] = {{CE_BREAK, -11},  {CE_DNS, -12},      {CE_FRAME, -13},   {CE_IOE, -14},
                                 {CE_MODE, -15},   {CE_OOP, -16},      {CE_OVERRUN, -17}, {CE_PTO, -18},
                                 {CE_RXOVER, -19}, {CE_RXPARITY, -20}, {CE_TXFULL, -21}};

TEST(CommNames, RefusedBeforeAnyPathIsBuilt)
{
    CComm port;
    EXPECT_EQ(-1, port.Connect(NULL, 1));
    EXPECT_EQ(-1, port.Connect("", 1));
    const char* bad[] = {"COM0",
                         "COM256",
                         "COM01",
                         "LPT1",
                         "COM",
                         "COM1x",
                         "..\\COM1",
                         "C:\\x",
                         "COM1 ",
                         "\\\\.\\PIPE\\x",
                         "COM12345678901234567890123456"};
    for (const char* name : bad)
    {
        EXPECT_EQ(-2, port.Connect(name, 1)) << name;
        EXPECT_EQ(0, port.IsConnected()) << name;
    }
}

TEST(CommNames, PortWithoutUnitFails)
{
    CComm port;
    // COM17 is unknown to the bench (open fails); COM15 is mapped to a path
    // with no simulator (open or line state fails).
    EXPECT_EQ(-2, port.Connect("COM17", 1));
    int r = port.Connect("COM15", 1);
    EXPECT_TRUE(r == -2 || r == -3) << r;
    EXPECT_EQ(0, port.IsConnected());
    EXPECT_EQ(-4, port.SendChar('a'));
    EXPECT_EQ(-4, port.GetBaudRate());
    int count = 12345;
    EXPECT_EQ(nullptr, port.Read(&count, 20, 0, 0));
    EXPECT_EQ(-4, count) << "a failed read sets the count";
}

// The classifying step of a read, on its own: every line-error flag the
// poll saw is reported with its code, before bytes queued beside it and
// whether or not a read-ahead was due; several flags at once give 0.
TEST(CommLineErrors, ClassifyingStepReportsEachFlag)
{
    for (const LineError& e : kLineErrors)
    {
        EXPECT_EQ(e.code, CComm::LineErrorCode(e.flag)) << std::hex << e.flag;
        CComm::ReadAction expected = e.flag == CE_BREAK ? CComm::READ_BREAK : CComm::READ_LINE_ERROR;
        for (DWORD queued : {0ul, static_cast<unsigned long>(EV_RXCHAR)})
            for (int pending : {0, 4})
                EXPECT_EQ(expected, CComm::ClassifyRead(queued | CComm::ErrorEvents(e.flag), pending, 1))
                    << std::hex << e.flag << " queued " << queued << " pending " << pending;
    }
    const DWORD both = CE_RXPARITY | CE_OVERRUN;
    EXPECT_EQ(0, CComm::LineErrorCode(both));
    EXPECT_EQ(CComm::READ_LINE_ERROR, CComm::ClassifyRead(CComm::ErrorEvents(both), 0, 0));
    EXPECT_EQ(CComm::READ_BREAK, CComm::ClassifyRead(CComm::ErrorEvents(CE_BREAK | CE_FRAME), 0, 0));
    EXPECT_EQ(0, CComm::LineErrorCode(CE_BREAK | CE_FRAME));
    // No error: data, a read-ahead, readAnyway, or nothing to do.
    EXPECT_EQ(0u, CComm::ErrorEvents(0));
    EXPECT_EQ(0, CComm::LineErrorCode(0));
    EXPECT_EQ(CComm::READ_DATA, CComm::ClassifyRead(EV_RXCHAR, 0, 0));
    EXPECT_EQ(CComm::READ_DATA, CComm::ClassifyRead(0, 2, 0));
    EXPECT_EQ(CComm::READ_DATA, CComm::ClassifyRead(0, 0, 1));
    EXPECT_EQ(CComm::READ_NOTHING, CComm::ClassifyRead(0, 0, 0));
}

// On a real port: an error the poll saw reaches the caller through Read's
// count, whether the bytes that came with it were queued before the read
// (a read-ahead) or arrive during its wait; the bytes come with the next
// Read.  ClearError reports what no read has, once.
TEST_F(CommTest, LineErrorsTheReadSawReachTheCaller)
{
    CommWithLineError port;
    ASSERT_EQ(1, port.Connect("COM2", 1));
    for (const LineError& e : {kLineErrors[2], kLineErrors[0], LineError{CE_RXPARITY | CE_OVERRUN, 0}})
        for (bool queuedFirst : {true, false})
        {
            if (queuedFirst)
            {
                ASSERT_TRUE(m_sim.Ok("send 5A A5"));
                ASSERT_TRUE(bench::WaitFor([&] { return port.QueuedNow() == 2; }, 3000));
                port.PollSaw(e.flag);
            }
            else
            {
                port.ClearBuffer();
                port.PollSaw(e.flag);
                ASSERT_TRUE(m_sim.Ok("send 5A A5"));
            }
            int n = 1;
            EXPECT_EQ(nullptr, port.Read(&n, 500, 0, 0));
            EXPECT_EQ(e.code, n) << std::hex << e.flag << (queuedFirst ? " queued first" : " during the wait");
            std::string got;
            for (int i = 0; i < 20 && got.size() < 2; ++i)
            {
                char* p = port.Read(&n, 200, 0, 0);
                if (p && n > 0) got.append(p, n);
            }
            EXPECT_EQ("\x5A\xA5", got) << "the bytes beside the error are kept";
        }
    port.PollSaw(CE_FRAME);
    EXPECT_EQ(-13, port.ClearError());
    EXPECT_EQ(0, port.ClearError());
}

TEST_F(CommTest, LineSettingsReachTheLine)
{
    CComm port;
    ASSERT_EQ(1, port.Connect("COM2", 1));
    ASSERT_EQ(1, port.SetMulti(19200, 8, NOPARITY));
    EXPECT_EQ(19200, port.GetBaudRate());
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("baud") == "19200"; }, 3000));
    ASSERT_EQ(1, port.SetBaudRate(38400));
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("baud") == "38400"; }, 3000));
    EXPECT_EQ(38400, port.GetBaudRate());
    // Connect on an open object closes the old port and may open the same again.
    ASSERT_EQ(1, port.Connect("\\\\.\\COM2", 1));
    EXPECT_STREQ("\\\\.\\COM2", port.GetSafeCommName());
    ASSERT_EQ(1, port.Reconnect(1));
    // A refused name closes the port and is not kept for Reconnect.
    EXPECT_EQ(-2, port.Connect("COM0", 1));
    EXPECT_EQ(0, port.IsConnected());
    EXPECT_EQ(-2, port.Reconnect(1));
}

TEST_F(CommTest, WriteAndReadRoundTrip)
{
    CComm port;
    ASSERT_EQ(1, port.Connect("COM2", 1));
    ASSERT_EQ(1, port.SetMulti(38400, 8, NOPARITY));
    ASSERT_TRUE(m_sim.Ok("on 414243 reply 0102030405"));
    EXPECT_EQ(1, port.Write((unsigned char*)"ABC", 0)) << "nothing to write";
    EXPECT_EQ(1, port.Write("ABC"));
    std::string got;
    double end = bench::NowMs() + 3000;
    while (got.size() < 5 && bench::NowMs() < end)
    {
        int n = 0;
        char* p = port.Read(&n, 200, 0, 0);
        if (p && n > 0) got.append(p, n);
    }
    EXPECT_EQ(std::string("\x01\x02\x03\x04\x05", 5), got);
}

TEST_F(CommTest, SilentLineTimesOutAndCanSendEsc)
{
    CComm port;
    ASSERT_EQ(1, port.Connect("COM2", 1));
    int n = 7;
    double t0 = bench::NowMs();
    EXPECT_EQ(nullptr, port.Read(&n, 20, 1, 0));
    double took = bench::NowMs() - t0;
    EXPECT_EQ(0, n);
    EXPECT_GE(took, 15);
    EXPECT_LT(took, 1500);
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("rx") == "1B"; }, 3000)) << m_sim.Value("rx");
}

TEST_F(CommTest, ReadAheadAfterData)
{
    CComm port;
    ASSERT_EQ(1, port.Connect("COM2", 1));
    ASSERT_TRUE(m_sim.Ok("send 55"));
    int n = 0;
    char* p = nullptr;
    for (int i = 0; i < 20 && !p; ++i) p = port.Read(&n, 200, 0, 0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, n);
    // Three calls on a silent line read ahead instead of waiting for the
    // line: none of them times out, so none sends the ESC it asks for on a
    // time-out, and none lasts anywhere near its long time-out.  The fourth
    // waits its time-out and sends the ESC; once the unit has it, it would
    // have had any ESC sent before it as well.
    const unsigned long kLongMs = 30000;
    for (int i = 0; i < 3; ++i)
    {
        double t0 = bench::NowMs();
        EXPECT_EQ(nullptr, port.Read(&n, kLongMs, 1, 0));
        EXPECT_EQ(0, n);
        EXPECT_LT(bench::NowMs() - t0, kLongMs / 2) << "call " << i << " waited its time-out";
    }
    double t0 = bench::NowMs();
    EXPECT_EQ(nullptr, port.Read(&n, 600, 1, 0));
    EXPECT_GE(bench::NowMs() - t0, 450);
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("rx") == "1B"; }, 10000))
        << "ESCs sent: " << m_sim.Value("rx") << " (one is the fourth call's; more are read-ahead calls that timed out)";
}

TEST_F(CommTest, DisconnectWithResetSendsTheSequence)
{
    CComm port;
    port.Disconnect(1);  // closed: nothing happens
    ASSERT_EQ(1, port.Connect("COM2", 1));
    port.Disconnect(1);
    EXPECT_EQ(0, port.IsConnected());
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("rx") == "1B 52 53 54 0D 1B"; }, 3000)) << m_sim.Value("rx");
    EXPECT_EQ(-4, port.SendChar('a'));
}

TEST_F(CommTest, HangupIsSeenAndReopenWorks)
{
    CComm port;
    ASSERT_EQ(1, port.Connect("COM2", 1));
    ASSERT_TRUE(m_sim.Ok("hangup"));
    // After the line went away reads fail without data; a new Connect finds
    // the new pty.
    int n = 0;
    bool sawData = false;
    for (int i = 0; i < 5; ++i)
        if (port.Read(&n, 50, 0, 1)) sawData = true;
    EXPECT_FALSE(sawData);
    EXPECT_LE(n, 0);
    ASSERT_EQ(1, port.Reconnect(1));
    ASSERT_TRUE(m_sim.Ok("send 66"));
    char* p = nullptr;
    for (int i = 0; i < 20 && !p; ++i) p = port.Read(&n, 200, 0, 0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0x66, (unsigned char)p[0]);
}

}  // namespace

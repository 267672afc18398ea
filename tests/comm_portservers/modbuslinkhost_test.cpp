// The ModBus port server against the ModBus slave on COM6 (slave 5).
#include <gtest/gtest.h>

#include <string>

#include "comm/modbuslinkhost/modbus.h"
#include "comm/modbuslinkhost/echoreader.h"
#include "comm/modbuslinkhost/modbuscommportthread.h"
#include "tests/comm_portservers/chatter.h"
#include "tests/support/simclient.h"

namespace {

char g_com6[] = "COM6";

class ModbusLinkhostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims";
        ASSERT_TRUE(m_sim.Open("COM6"));
        for (const char* c : {"fault off", "clear"}) ASSERT_TRUE(m_sim.Ok(c));
        m_server.SetParam(g_com6, (void*)1, 0, 0);
        ASSERT_EQ(1, m_server.StartThread(0));
        ASSERT_EQ(1, m_server.GetReady());
    }
    void TearDown() override { EXPECT_EQ(1, m_server.Stop()); }
    int Send(unsigned char count)
    {
        unsigned char data[18];
        for (int i = 0; i < 18; ++i) data[i] = (unsigned char)(0x30 + i);
        int n = m_frames.PresetMultipleRegisters(0, count, 18, data);
        return m_server.Query(m_frames.GetQuery(), n, m_in, sizeof m_in, 0);
    }
    bench::SimControl m_sim;
    CModBusCommPortThread m_server;
    CModBus m_frames{5};
    unsigned char m_in[64];
};

TEST_F(ModbusLinkhostTest, EchoOfFunction16)
{
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("baud") == "19200"; }, 3000));
    EXPECT_EQ(6, Send(9));
    EXPECT_EQ("05 10 00 00 00 09", bench::Hex(m_in, 6));
    EXPECT_EQ("30 31 32 33", m_sim.Value("regs? 0 2"));
    ASSERT_TRUE(m_sim.Ok("fault noise 5"));
    EXPECT_EQ(6, Send(9)) << "noise before the echo is skipped";
    EXPECT_EQ(1, m_server.Reconnect(9600, 2));
    m_server.SoftReset();
    EXPECT_EQ(19200, m_server.GetCommParam(NULL)) << "Reconnect leaves the line alone";
}

TEST_F(ModbusLinkhostTest, WrongEchoesGiveNoAnswer)
{
    ASSERT_TRUE(m_sim.Ok("count 8"));
    double t0 = bench::NowMs();
    EXPECT_EQ(0, Send(9));
    double took = bench::NowMs() - t0;
    EXPECT_GE(took, 1000) << "11 empty reads, most of them of 199 ms";
    EXPECT_LT(took, 10000);
    ASSERT_TRUE(m_sim.Ok("fault badcrc"));
    EXPECT_EQ(0, Send(9));
    ASSERT_TRUE(m_sim.Ok("exception 2"));
    EXPECT_EQ(0, Send(9));
    EXPECT_EQ(6, Send(9));
    m_server.Disconnect();
    EXPECT_EQ(-1, Send(9));
    unsigned char q[1] = {0};
    EXPECT_EQ(-1, m_server.Query(q, 0, m_in, 64, 0));
}

TEST_F(ModbusLinkhostTest, ChatterIsCutOff)
{
    const double limit = chatter::LimitMs(199, 11, 2 * CModBusEchoReader::LONGEST_FRAME, 19200);
    chatter::ExpectCutOff(m_sim, [&] { return Send(9); }, [](int r) { return r == 6; }, limit);
}

}  // namespace

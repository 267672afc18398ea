// The fixture connection against the fixture controller simulator on COM1:
// for each command the bytes on the wire, the controller's reply and the
// result.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "comm/connect/connection.h"
#include "tests/support/simclient.h"

namespace {

class ConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims";
        ASSERT_TRUE(m_sim.Open("COM1"));
        ASSERT_TRUE(m_sim.Ok("fault off"));
        ASSERT_EQ(1, m_conn.Connect("COM1"));
        ASSERT_EQ(1, m_conn.SetConnectionParam(38400, 8, NOPARITY));
        ASSERT_TRUE(m_sim.Ok("clear"));
    }
    bench::SimControl m_sim;
    CSafeConnection m_conn;
};

struct Row
{
    const char* name;
    const char* setup;  // control command before the call, or ""
    std::function<long(CSafeConnection&)> call;
    const char* wire;  // bytes the controller must have received
    long result;
};

unsigned char g_data[32] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A,
                            0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25};

long Ptr(unsigned char* p, int n)
{
    if (!p) return -9999;
    long v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | p[i];
    return v;
}

const Row kRows[] = {
    {"Ping", "", [](CSafeConnection& c) { return (long)c.Ping(); }, "7F", 1},
    {"Ping refused", "refuse 7F", [](CSafeConnection& c) { return (long)c.Ping(); }, "7F", 0},
    {"TesterTypeInfo", "", [](CSafeConnection& c) { return (long)c.TesterTypeInfo(); }, "BE", 'T' | 'F' << 8},
    {"SetPin with prefix", "", [](CSafeConnection& c) { return (long)c.SetPin(5, 1); }, "81 82 05", 1},
    {"SetPin alone", "", [](CSafeConnection& c) { return (long)c.SetPin(5, 0); }, "05", 1},
    {"WritePin", "", [](CSafeConnection& c) { return (long)c.WritePin(0x33); }, "83 33", 1},
    {"ReadEEPROMRandom", "eeprom 18 16 A1A2A3",
     [](CSafeConnection& c) { return Ptr(c.ReadEEPROMRandom(1, 2, 0x10, 2), 3); }, "42 12 10 02", 0xA1A2A3},
    {"ReadEEPROMCurrent", "eeprom 18 19 B1B2B3B4",
     [](CSafeConnection& c) { return Ptr(c.ReadEEPROMCurrent(1, 2, 4), 4); }, "41 12 04", (long)0xB1B2B3B4},
    {"ReadEEPROMCurrent count 0", "", [](CSafeConnection& c) { return Ptr(c.ReadEEPROMCurrent(1, 2, 0), 1); }, "",
     -9999},
    {"ReadEEPROMCurrent count 17", "", [](CSafeConnection& c) { return Ptr(c.ReadEEPROMCurrent(1, 2, 17), 1); }, "",
     -9999},
    {"WriteEEPROMByte", "", [](CSafeConnection& c) { return (long)c.WriteEEPROMByte(1, 2, 5, 0xAA); }, "43 12 05 AA",
     1},
    {"WriteEEPROMPage", "",
     [](CSafeConnection& c) { return (long)c.WriteEEPROMPage(1, 2, 0x20, 16, (const char*)g_data); },
     "44 12 20 10 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F", 1},
    {"SignalDelayMeasurement", "", [](CSafeConnection& c) { return c.SignalDelayMeasurement(3, 1); }, "49 83",
     0x12345678},
    {"SignalDelayMeasurement masked", "", [](CSafeConnection& c) { return c.SignalDelayMeasurement(0x23, 0); }, "49 03",
     0x12345678},
    {"SignalDelayMeasurement refused", "refuse 49", [](CSafeConnection& c) { return c.SignalDelayMeasurement(3, 0); },
     "49 03", -102},
    {"SignalDelayForever", "", [](CSafeConnection& c) { return (long)c.SignalDelayForever(3, 0); }, "49 43", 1},
    {"StopSignalDelayForever", "reply 58 6F6F6F6F", [](CSafeConnection& c) { return (long)c.StopSignalDelayForever(); },
     "58", 1},
    {"SignalDelayCalibration", "", [](CSafeConnection& c) { return (long)c.SignalDelayCalibration(7); }, "48 07",
     0xABCD},
    {"SelfTransferTest passed", "", [](CSafeConnection& c) { return (long)c.SelfTransferTest(2, 1); }, "50 82", 1},
    {"SelfTransferTest failed", "reply 50 6F78", [](CSafeConnection& c) { return (long)c.SelfTransferTest(2, 0); },
     "50 02", 0},
    {"SelfTransferForever", "", [](CSafeConnection& c) { return (long)c.SelfTransferForever(2, 0); }, "50 42", 1},
    {"StopSelfTransferForever", "", [](CSafeConnection& c) { return (long)c.StopSelfTransferForever(); }, "58", 1},
    {"DataTransferAutoTest all o", "", [](CSafeConnection& c) { return (long)c.DataTransferAutoTest(1, 0, 0, 4); },
     "51 90 04", 0},
    {"DataTransferAutoTest error bytes", "reply 51 6F3412AB",
     [](CSafeConnection& c) { return (long)c.DataTransferAutoTest(0, 0, 0, 9); }, "51 80 09", 0x1234},
    {"DataTransferAutoTest no result", "", [](CSafeConnection& c) { return (long)c.DataTransferAutoTest(0, 1, 1, 4); },
     "51 E0 04", 0},
    {"DataTransferUserTest length 7", "",
     [](CSafeConnection& c) { return (long)c.DataTransferUserTest(0, 0, 0, 4, 7, g_data); },
     "51 03 04 10 11 12 13 14 15", 0},
    {"DataTransferUserTest length 1", "",
     [](CSafeConnection& c) { return (long)c.DataTransferUserTest(1, 0, 0, 4, 1, g_data); }, "51 10 04 10", 0},
    {"DataTransferUserTest length 31", "",
     [](CSafeConnection& c) { return (long)c.DataTransferUserTest(0, 0, 0, 4, 31, g_data); }, "", 0xFFFF},
    {"FullDuplexDataTransferAutoTest", "", [](CSafeConnection& c) { return c.FullDuplexDataTransferAutoTest(0, 0, 4); },
     "53 80 04", 0},
    {"FullDuplexDataTransferAutoTest value", "reply 53 6F0102030478",
     [](CSafeConnection& c) { return c.FullDuplexDataTransferAutoTest(0, 0, 4); }, "53 80 04", 0x04030201},
    {"FullDuplexDataTransferUserTest", "",
     [](CSafeConnection& c) { return c.FullDuplexDataTransferUserTest(0, 0, 4, 4, g_data); }, "53 02 04 10 11 12 13",
     0},
    {"FullDuplexDataTransferUserTest length 31", "",
     [](CSafeConnection& c) { return c.FullDuplexDataTransferUserTest(0, 0, 4, 31, g_data); }, "", -1},
    {"ExternDataTransferUserTest", "", [](CSafeConnection& c) { return (long)c.ExternDataTransferUserTest(1, 4, 0); },
     "52 10 04", 0},
    {"ExternDataTransferUserTest refused", "refuse 52",
     [](CSafeConnection& c) { return (long)c.ExternDataTransferUserTest(0, 4, 0); }, "52 00 04", 0xFFFF},
    {"StopForeverDataTransfer", "", [](CSafeConnection& c) { return (long)c.StopForeverDataTransfer(); }, "58", 1},
    {"SetSignalMode", "", [](CSafeConnection& c) { return (long)c.SetSignalMode(0x45, 1, 1); }, "58 C5", 1},
    {"SetSignal", "", [](CSafeConnection& c) { return (long)c.SetSignal(0x05, 0, 0); }, "59 05", 1},
    {"GetSignal", "", [](CSafeConnection& c) { return (long)c.GetSignal(0x41, 1); }, "5A 41", 0x5A},
    {"GetMultipleSignal", "", [](CSafeConnection& c) { return (long)c.GetMultipleSignal(); }, "5B", 0x4321},
    {"SetDecadeR flag", "", [](CSafeConnection& c) { return (long)c.SetDecadeR(0x1234, 1); }, "45 34 12", 1},
    {"SetDecadeR", "", [](CSafeConnection& c) { return (long)c.SetDecadeR(0x1234, 0); }, "46 34 12", 1},
    {"SetOutputU top", "", [](CSafeConnection& c) { return (long)c.SetOutputU(10, 10); }, "4A FF FF FF 80 08 00", 1},
    {"SetOutputU middle", "", [](CSafeConnection& c) { return (long)c.SetOutputU(0, 0); }, "4A 80 08 00 80 08 00", 1},
    {"SetOutputU falling", "", [](CSafeConnection& c) { return (long)c.SetOutputU(1, 0); }, "", 0},
    {"SetOutputU below range", "", [](CSafeConnection& c) { return (long)c.SetOutputU(-11, 0); }, "", 0},
    {"SetOutputI", "", [](CSafeConnection& c) { return (long)c.SetOutputI(0, 0); }, "4B 80 08 00 80 08 00", 1},
    {"SetOutputIMixed top", "", [](CSafeConnection& c) { return (long)c.SetOutputIMixed(20, 10); },
     "4E 80 08 00 FF FF FF", 1},
    {"SetOutput", "", [](CSafeConnection& c) { return (long)c.SetOutput(0x12); }, "46 12 00", 1},
    {"SetRele", "", [](CSafeConnection& c) { return (long)c.SetRele(3); }, "47 03", 1},
    {"GetADValue 16", "",
     [](CSafeConnection& c) {
         unsigned short v = 0;
         return c.GetADValue(&v) ? (long)v : -1L;
     },
     "47", 0x1122},
    {"GetADValue 32", "",
     [](CSafeConnection& c) {
         unsigned long v = 0;
         return c.GetADValue(2, 1, &v) ? (long)v : -1L;
     },
     "45 02 01", 0x11223344},
    {"GetADValue channel 4", "",
     [](CSafeConnection& c) {
         unsigned long v = 0;
         return (long)c.GetADValue(4, 1, &v);
     },
     "", 0},
    {"MeasureADStabilOutputDelayByR", "",
     [](CSafeConnection& c) {
         unsigned short v = 0;
         return c.MeasureADStabilOutputDelayByR(0x0102, 0x0304, &v, 1) ? (long)v : -1L;
     },
     "48 02 01 04 03", 0x1234},
    {"SetPinAsInput", "", [](CSafeConnection& c) { return (long)c.SetPinAsInput(9); }, "4C 09", 1},
    {"ReadPinValue", "",
     [](CSafeConnection& c) {
         unsigned char v = 0;
         return c.ReadPinValue(9, &v) ? (long)v : -1L;
     },
     "4D 09", 1},
    {"SetPPG", "", [](CSafeConnection& c) { return (long)c.SetPPG(1, 2, 3); }, "5C 01 02 03", 1},
    {"SetPPG channel 2", "", [](CSafeConnection& c) { return (long)c.SetPPG(2, 1, 1); }, "", 0},
    {"SetPPG zero", "", [](CSafeConnection& c) { return (long)c.SetPPG(0, 0, 1); }, "", 0},
};

TEST_F(ConnectionTest, CommandTable)
{
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(m_sim.Ok("clear"));
        if (*row.setup)
        {
            ASSERT_TRUE(m_sim.Ok(row.setup)) << row.setup;
        }
        EXPECT_EQ(row.result, row.call(m_conn));
        // Bytes the command sent after its last acknowledgement may still be
        // on their way.
        std::string wire = row.wire;
        EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("rx") == wire; }, 2000))
            << "on the wire: " << m_sim.Value("rx") << ", expected " << wire;
        for (const char* cmd :
             {"default 7F", "default 49", "default 58", "default 50", "default 51", "default 53", "default 52"})
            m_sim.Ok(cmd);
    }
    // The page write reached the controller's memory.
    EXPECT_EQ("10 11 12 13", m_sim.Value("eeprom? 18 32 4"));
    EXPECT_EQ("AA", m_sim.Value("eeprom? 18 5 1"));
}

TEST_F(ConnectionTest, TypeQueryFailures)
{
    // Silence: 0 after the 9 reads of 20 ms.  The query ends by its own
    // reads, with no answer to end it: a query that read on until its bytes
    // came would wait here until the deadline (which only catches that), and
    // is then given its answer so that it ends.  How long a silent port costs
    // is the probe benchmark's figure (bench/quillan).
    ASSERT_TRUE(m_sim.Ok("fault silence"));
    std::atomic<bool> done(false);
    int type = -1;
    double took = 0;
    std::thread query([&] {
        double t0 = bench::NowMs();
        type = m_conn.TesterTypeInfo();
        took = bench::NowMs() - t0;
        done = true;
    });
    bool ended = bench::WaitFor([&] { return done.load(); }, 60000);
    if (!ended) m_sim.Ok("send 54466F");
    query.join();
    EXPECT_TRUE(ended) << "the type query read on after its 9 reads";
    EXPECT_EQ(0, type);
    EXPECT_GE(took, 150) << "the 9 reads of 20 ms";
    // The third byte is not "o".
    ASSERT_TRUE(m_sim.Ok("fault badcheck"));
    EXPECT_EQ(0, m_conn.TesterTypeInfo());
    // The identifier comes from the controller.
    ASSERT_TRUE(m_sim.Ok("id QX"));
    EXPECT_EQ('Q' | 'X' << 8, m_conn.TesterTypeInfo());
    ASSERT_TRUE(m_sim.Ok("id TF"));
}

TEST_F(ConnectionTest, RefusalEndsTheWaitAtOnce)
{
    ASSERT_TRUE(m_sim.Ok("refuse 47"));
    double t0 = bench::NowMs();
    EXPECT_EQ(0, m_conn.SetRele(1));
    EXPECT_LT(bench::NowMs() - t0, 1200) << "the 11 reads of the acknowledgement wait take 2.2 s";
    ASSERT_TRUE(m_sim.Ok("default 47"));
}

TEST_F(ConnectionTest, NoiseBeforeTheAcknowledgementIsSkipped)
{
    ASSERT_TRUE(m_sim.Ok("fault noise 4"));
    EXPECT_EQ(1, m_conn.Ping());
    ASSERT_TRUE(m_sim.Ok("fault late 500"));
    EXPECT_EQ(1, m_conn.Ping()) << "an acknowledgement within the 11 reads counts";
    ASSERT_TRUE(m_sim.Ok("fault silence"));
    EXPECT_EQ(0, m_conn.Ping());
    // The late answer of the failed command is dropped by the next one.
    ASSERT_TRUE(m_sim.Ok("reply 5A 6F42"));
    EXPECT_EQ(0x42, m_conn.GetSignal(1, 0));
    ASSERT_TRUE(m_sim.Ok("default 5A"));
}

TEST_F(ConnectionTest, TwoThreadsEachSeeTheirOwnAnswer)
{
    long a = 0, b = 0;
    std::thread t1([&] {
        for (int i = 0; i < 5; ++i) a += m_conn.GetSignal(1, 0) == 0x5A;
    });
    std::thread t2([&] {
        for (int i = 0; i < 5; ++i) b += m_conn.GetMultipleSignal() == 0x4321;
    });
    t1.join();
    t2.join();
    EXPECT_EQ(5, a);
    EXPECT_EQ(5, b);
}

}  // namespace

namespace {

TEST(ConnectionSignals, UnknownLinesAreRefused)
{
    CSafeConnection c;
    int v = 7;
    EXPECT_EQ(-1, c.SetExternSignal(2, 1));
    EXPECT_EQ(-1, c.GetExternSignal(2, &v));
    EXPECT_EQ(7, v);
    EXPECT_EQ(-4, c.SetExternSignal(3, 1)) << "a known line on a closed port";
}

TEST(ConnectionBytes, ExternPortAndSingleBytes)
{
    ASSERT_TRUE(bench::HaveBench());
    bench::SimControl fixture, unit;
    ASSERT_TRUE(fixture.Open("COM1"));
    ASSERT_TRUE(unit.Open("COM2"));
    for (const char* cmd : {"rules clear", "echo off", "fault off", "clear"}) ASSERT_TRUE(unit.Ok(cmd));
    ASSERT_TRUE(fixture.Ok("clear"));
    CSafeConnection c;
    ASSERT_EQ(1, c.Connect("COM1"));
    ASSERT_EQ(1, c.SetConnectionParam(38400, 8, NOPARITY));
    ASSERT_EQ(1, c.ConnectExtern("COM2"));
    EXPECT_TRUE(bench::WaitFor([&] { return unit.Value("baud") == "38400"; }, 3000));
    EXPECT_EQ(1, c.WriteExternChar('Z'));
    EXPECT_TRUE(bench::WaitFor([&] { return unit.Value("rx") == "5A"; }, 3000));
    ASSERT_TRUE(unit.Ok("send 33 34"));
    unsigned char b = 0;
    EXPECT_GE(c.ReadExternChar(&b), 1);
    EXPECT_EQ(0x33, b);
    unsigned char none = 0;
    EXPECT_EQ(-1, c.ReadExternChar(&none)) << "the rest was cleared with the queues";
    ASSERT_TRUE(fixture.Ok("send 44"));
    EXPECT_EQ(1, c.ReadChar(&b));
    EXPECT_EQ(0x44, b);
    c.DisconnectExtern();
    EXPECT_EQ(-4, c.WriteExternChar('Z'));
}

}  // namespace

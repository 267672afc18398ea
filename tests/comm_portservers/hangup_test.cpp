// Every port server after the line hangs up (a USB adapter pulled and
// plugged back, as the simulators play it: the pty closes and a new one
// takes the port's name): the request in progress ends without an answer,
// and the next one finds the port open again with the server's line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comm/kestrionlinkhost/kestrion.h"
#include "comm/kestrionlinkhost/kestrioncommportthread.h"
#include "comm/linkhost/commportthread.h"
#include "comm/modbuslinkhost/modbus.h"
#include "comm/modbuslinkhost/modbuscommportthread.h"
#include "comm/nativelinkhost/myprotocol.h"
#include "comm/nativelinkhost/myprotocolportthread.h"
#include "tests/support/simclient.h"

namespace {

char g_com3[] = "COM3", g_com4[] = "COM4", g_com5[] = "COM5", g_com6[] = "COM6";

// One server as the hang-up tests drive it.
struct Served
{
    const char* name;
    char* port;
    const char* baud;  // the line the server sets again after reopening
    CPortServerThread* server;
    std::function<bool()> ask;  // true when the unit's whole answer came
};

class PortServerHangup : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(bench::HaveBench()) << "run through scripts/bench.sh and scripts/with-sims"; }

    // Runs check for each server against its simulator, reset first.
    void ForEachServer(const std::function<void(Served&, bench::SimControl&)>& check)
    {
        CCommPortThread raw;
        CMyProtocolPortThread framed;
        CKestrionCommPortThread kestrion;
        CModBusCommPortThread modbus;
        CMyProtocol frames;
        CKestrionComm bus;
        CModBus display(5);
        unsigned char in[512];
        Served servers[] = {
            {"Linkhost", g_com3, "19200", &raw,
             [&] {
                 unsigned char q = 0x41;
                 int got = raw.Query(&q, 1, in, sizeof in, 1);
                 for (int i = 0; got >= 0 && got < 3 && i < 5; ++i)
                 {
                     int n = raw.Query(NULL, 0, in + got, sizeof in - got, 1);
                     if (n > 0) got += n;
                 }
                 return got == 3 && in[2] == 0x99;
             }},
            {"NativeLinkhost", g_com4, "38400", &framed,
             [&] {
                 int n = frames.CreateMessage(1, 0, NULL);
                 return framed.Query(frames.GetSendMessage(), n, frames.GetReceiveMessage(),
                                     frames.GetReceiveMessageLength()) == 6;
             }},
            {"KestrionLinkhost", g_com5, "38400", &kestrion,
             [&] {
                 int n = kestrion.Query(bus.GetSendMessage(), bus.Readn(1, 0, 128, 4), bus.GetReceiveMessage(),
                                        bus.GetReceiveMessageLength(), 0);
                 return n == 13 && bus.CheckMessage(n, 1) == 1;
             }},
            {"ModbusLinkhost", g_com6, "19200", &modbus,
             [&] {
                 unsigned char data[4] = {1, 2, 3, 4};
                 int n = display.PresetMultipleRegisters(0, 2, 4, data);
                 return modbus.Query(display.GetQuery(), n, in, sizeof in, 0) == 6;
             }},
        };
        for (Served& s : servers)
        {
            SCOPED_TRACE(s.name);
            bench::SimControl sim;
            ASSERT_TRUE(sim.Open(s.port));
            for (const char* c : {"fault off", "clear"}) ASSERT_TRUE(sim.Ok(c));
            if (s.port == g_com3)
            {
                for (const char* c : {"rules clear", "echo off", "on 41 reply 979899"}) ASSERT_TRUE(sim.Ok(c));
            }
            s.server->SetParam(s.port, (void*)1, 0, 0);
            ASSERT_EQ(1, s.server->StartThread(0));
            ASSERT_EQ(1, s.server->GetReady());
            // The raw server takes the line its tester gives it.
            if (s.server == &raw)
            {
                ASSERT_EQ(1, raw.Reconnect(19200, 8, NOPARITY));
            }
            ASSERT_TRUE(s.ask());
            check(s, sim);
            EXPECT_EQ(1, s.server->Stop());
            // The simulator as the other tests expect to find it.
            for (const char* c : {"fault off", "clear"}) EXPECT_TRUE(sim.Ok(c));
        }
    }
};

TEST_F(PortServerHangup, RequestInProgressEndsAndTheNextIsServed)
{
    ForEachServer([](Served& s, bench::SimControl& sim) {
        ASSERT_TRUE(sim.Ok("fault hangup"));
        double t0 = bench::NowMs();
        EXPECT_FALSE(s.ask()) << "the line went away instead of answering";
        EXPECT_LT(bench::NowMs() - t0, 5000);
        EXPECT_TRUE(s.ask()) << "the port is open again";
        EXPECT_EQ(s.baud, sim.Value("baud")) << "with the server's line";
        EXPECT_TRUE(s.ask());
        EXPECT_NE(std::string::npos, sim.Value("status").find("hangups=1 ")) << "one hang-up, no other";
    });
}

TEST_F(PortServerHangup, HangupBetweenRequestsCostsNoAnswer)
{
    // Nothing of a write that failed on a port that had gone reached the
    // unit: the server reopens the port and makes the request again.
    ForEachServer([](Served& s, bench::SimControl& sim) {
        ASSERT_TRUE(sim.Ok("hangup"));
        EXPECT_TRUE(s.ask());
        EXPECT_EQ(s.baud, sim.Value("baud"));
    });
}

}  // namespace

// The simulated board itself: its wire layer and its behaviour switches, so
// that a test of the product that passes against it passes for the right
// reason.
#include <gtest/gtest.h>

#include "ostra/board_commands.h"
#include "ostra/board_model.h"
#include "ostra/board_wire.h"

using namespace ostra;
using std::chrono::milliseconds;

namespace {

std::vector<uint8_t> Wire(uint16_t c, std::vector<uint8_t> data)
{
    std::vector<uint8_t> body = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8),
                                 static_cast<uint8_t>(data.size())};
    body.insert(body.end(), data.begin(), data.end());
    const uint16_t crc = Crc16Xmodem(body.data(), body.size());
    body.push_back(static_cast<uint8_t>(crc & 0xFF));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return WrapFrame(body);
}

// Feeds a wire request to the board and returns what it has sent by `after`.
struct Bench
{
    Board board;
    RequestReader reader;
    Clock::time_point t0 = Clock::now();

    void Send(const std::vector<uint8_t>& wire, int atMs = 0)
    {
        for (uint8_t b : wire)
        {
            ostra::Request r;
            if (reader.Feed(b, &r) == RequestReader::kFrame) board.OnRequest(r, t0 + milliseconds(atMs));
        }
    }
    std::vector<Board::Outgoing> Until(int ms) { return board.TakeDue(t0 + milliseconds(ms)); }
    std::string Ctl(const std::string& line) { return board.Control(line, t0); }
};

}  // namespace

TEST(OstraBoardWire, CrcCheckValueAndEscapes)
{
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(0x31C3, Crc16Xmodem(check, sizeof check));
    EXPECT_EQ((std::vector<uint8_t>{0x90, 0x1B, 0x10, 0x1B, 0x14, 0x1B, 0x9B, 0x01, 0x94}),
              WrapFrame({0x90, 0x94, 0x1B, 0x01}));
}

TEST(OstraBoardWire, ReaderTakesEscapedFrameAndDropsBadOnes)
{
    struct Case
    {
        std::vector<uint8_t> wire;
        RequestReader::Result last;
    };
    auto good = Wire(0xFFFF, {0x90, 0x94, 0x1B, 0x00});
    auto badCrc = good;
    badCrc[badCrc.size() - 2] ^= 0x01;
    auto shortLen = WrapFrame({0x01, 0x00, 0x03, 0x01, 0x02, 0x00, 0x00});
    const Case cases[] = {
        {good, RequestReader::kFrame},
        {badCrc, RequestReader::kBadFrame},
        {shortLen, RequestReader::kBadFrame},
        {{0x90, 0x01, 0x1B, 0x55, 0x94}, RequestReader::kNone},  // escape ends the frame
    };
    for (const Case& c : cases)
    {
        RequestReader reader;
        ostra::Request r;
        RequestReader::Result last = RequestReader::kNone;
        for (uint8_t b : c.wire)
        {
            const auto res = reader.Feed(b, &r);
            if (res != RequestReader::kNone) last = res;
        }
        if (c.wire.size() == 5)
            EXPECT_TRUE(reader.Idle());
        else
            EXPECT_EQ(c.last, last);
    }
    RequestReader reader;
    ostra::Request r;
    for (uint8_t b : good) reader.Feed(b, &r);
    EXPECT_EQ(0xFFFF, r.command);
    EXPECT_EQ((std::vector<uint8_t>{0x90, 0x94, 0x1B, 0x00}), r.data);
}

TEST(OstraBoard, AcknowledgesRefusesOrStaysSilent)
{
    Bench b;
    EXPECT_EQ("ok", b.Ctl("reply buzzer nak 0"));
    EXPECT_EQ("ok", b.Ctl("once ping silent"));
    b.Send(Wire(kCmdPing, {192, 168, 1, 10}));
    b.Send(Wire(kCmdBuzzer, {1}));
    b.Send(Wire(kCmdPing, {192, 168, 1, 10}));
    auto out = b.Until(100);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(kCmdBuzzer, out[0].command);
    EXPECT_EQ(kNak, out[0].status);
    EXPECT_EQ(kCmdPing, out[1].command);
    EXPECT_EQ(kAck, out[1].status);
    EXPECT_EQ("ok 2", b.Ctl("count ping"));
    EXPECT_EQ("ok C0 A8 01 0A", b.Ctl("last 1"));
    const auto frame = out[0].Frame(false);
    EXPECT_EQ((std::vector<uint8_t>{0x90, 0x0D, 0x00, 0x15, 0x00}),
              std::vector<uint8_t>(frame.begin(), frame.begin() + 5));
}

TEST(OstraBoard, HandlesAndKill)
{
    Bench b;
    b.Ctl("handle 0x80000010");
    b.Send(Wire(kCmdAudioTest, {}));
    auto out = b.Until(50);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ((std::vector<uint8_t>{0x10, 0x00, 0x00, 0x80}), out[0].data);
    b.Send(Wire(kCmdKill, {0x11, 0x00, 0x00, 0x80}));  // not running
    b.Send(Wire(kCmdKill, {0x10, 0x00, 0x00, 0x80}));
    out = b.Until(100);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(kNak, out[0].status);
    EXPECT_EQ(kAck, out[1].status);
    b.Ctl("reply audiotest short");
    b.Send(Wire(kCmdAudioTest, {}));
    out = b.Until(150);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(2u, out[0].data.size());
}

TEST(OstraBoard, MouseScriptRunsAfterStartUntilStop)
{
    Bench b;
    b.Ctl("mouse gap 100");
    b.Ctl("mouse move -1000 -2");
    b.Ctl("mouse click");
    b.Ctl("mouse click");
    b.Send(Wire(kCmdStartMouse, {}));
    auto out = b.Until(50);
    ASSERT_EQ(1u, out.size());  // the acknowledgement only
    out = b.Until(350);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ((std::vector<uint8_t>{0x18, 0xFC, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}), out[0].data);
    EXPECT_FALSE(out[0].answer);
    b.Send(Wire(kCmdStopMouse, {}), 360);
    out = b.Until(2000);
    ASSERT_EQ(1u, out.size());  // the stop's acknowledgement; the clicks are gone
    EXPECT_EQ(kCmdStopMouse, out[0].command);
}

TEST(OstraBoard, SleepsUntilTheClockWakesIt)
{
    Bench b;
    b.Ctl("wake 1200");
    b.Send(Wire(kCmdTestRtc, {}));
    b.Send(Wire(kCmdPing, {1, 2, 3, 4}), 10);  // asleep: no answer
    auto out = b.Until(1100);
    ASSERT_EQ(1u, out.size());
    EXPECT_TRUE(out[0].answer);
    out = b.Until(1300);
    ASSERT_EQ(1u, out.size());
    EXPECT_FALSE(out[0].answer);
    EXPECT_EQ(kAck, out[0].status);
    b.Send(Wire(kCmdPing, {1, 2, 3, 4}), 1400);
    EXPECT_EQ(1u, b.Until(1500).size());
}

TEST(OstraBoard, RefusesRequestsWithoutTheirDataAndBadControlLines)
{
    Bench b;
    b.Send(Wire(kCmdMultiplexer, {15}));
    auto out = b.Until(50);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(kNak, out[0].status);
    for (const char* line : {"reply", "reply 70000 ack", "reply ping maybe", "delay ping -1", "handle 0",
                             "mouse move 1", "frame 1", "raw 300", "nonsense"})
        EXPECT_EQ(0u, b.Ctl(line).rfind("err", 0)) << line;
}

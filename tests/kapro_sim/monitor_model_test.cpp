// The simulated monitor on its own: frames, the boot, memory, clock and the
// image download as the unit takes them.
#include <gtest/gtest.h>

#include "kapro/monitor_model.h"

using kapro_sim::Bytes;
using kapro_sim::Monitor;

namespace {

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::string Text(const kapro_sim::Output& o) { return std::string(o.bytes.begin(), o.bytes.end()); }

struct Fixture
{
    Monitor m{*kapro_sim::FindUnit("KAPRO-03")};
    long now = 0;

    // One command; the texts the unit queued (answers and raw text alike).
    std::vector<std::string> Send(const std::string& cmd) { return SendBytes(B(cmd)); }
    std::vector<std::string> SendBytes(const Bytes& cmd)
    {
        m.OnCommand(cmd, now);
        std::vector<std::string> out;
        for (const auto& o : m.TakeOutputs()) out.push_back(Text(o));
        return out;
    }
    std::string Ctl(const std::string& line)
    {
        std::string reply;
        std::vector<std::string> w;
        size_t from = 0;
        while (from < line.size())
        {
            size_t to = line.find(' ', from);
            if (to == std::string::npos) to = line.size();
            w.push_back(line.substr(from, to - from));
            from = to + 1;
        }
        EXPECT_TRUE(m.Control(w, now, reply)) << line;
        return reply;
    }
};

Bytes Record(Bytes body)
{
    const uint16_t crc = kapro_sim::PageCrc(body.data(), body.size());
    body.push_back(static_cast<uint8_t>(crc));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return body;
}

}  // namespace

TEST(KaproUnitWire, FramesBothWays)
{
    // The request example of the wire description.
    const Bytes frame = kapro_sim::RequestFrame(B("I000000\n"));
    EXPECT_EQ((Bytes{0x68, 0x0C, 0x0C, 0x68, 0x7F, 0x7F, 0x47, 0xF5, 0x49, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x0A,
                     0xAD, 0x16}),
              frame);
    kapro_sim::RequestReader r;
    const Bytes bad = [&] {
        Bytes b = frame;
        b[16] ^= 1;
        return b;
    }();
    int frames = 0, bads = 0;
    for (const Bytes* f : {&frame, &bad, &frame})
        for (uint8_t b : *f)
        {
            const auto res = r.Feed(b);
            frames += res == kapro_sim::RequestReader::kFrame;
            bads += res == kapro_sim::RequestReader::kBadFrame;
        }
    EXPECT_EQ(2, frames);
    EXPECT_EQ(1, bads);
    EXPECT_EQ(B("I000000\n"), r.Command());

    const Bytes reply = kapro_sim::ReplyFrame("OK", 0x00, false);
    EXPECT_EQ((Bytes{0x68, 0x06, 0x06, 0x68, 0x7F, 0x00, 0x07, 0xF5, 'O', 'K', 0x15, 0x16}), reply);
    EXPECT_EQ(0xEA, kapro_sim::ReplyFrame("OK", 0x00, true)[10]);
    const uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(0x1D05, kapro_sim::PageCrc(abc, 3));
}

TEST(KaproUnitModel, BootIdentAndAutoboot)
{
    Fixture f;
    EXPECT_EQ((std::vector<std::string>{"board=KAPRO-03;cpu=Kovrix 386EX (VELTO-01);xtal=25;rom=512;ram=1024;"
                                        "bios=2.14;rev=3;sn=03104217;"}),
              f.Send("I000000\n"));
    // Reset: the banner, nothing answered until it is out.
    EXPECT_EQ("ok", f.Ctl("banner split 3 100"));
    EXPECT_EQ("ok", f.Ctl("reset"));
    auto banner = f.m.TakeOutputs();
    ASSERT_EQ(3u, banner.size());
    EXPECT_EQ(250, banner[2].delayMs);
    EXPECT_TRUE(f.Send("I000000").empty());
    f.now = 300;
    EXPECT_EQ(1u, f.Send("I000000").size());

    // With autoboot, an identification asked of a running unit is the reset.
    f.m.SetAutoboot(500);
    EXPECT_EQ("ok", f.Ctl("ident drop xtal"));
    EXPECT_EQ("ok", f.Ctl("banner default"));
    const auto boot = f.Send("I000000\n");
    ASSERT_EQ(1u, boot.size());
    EXPECT_NE(std::string::npos, boot[0].find("System ready"));
    f.now = 900;
    const auto ident = f.Send("I000000\n");
    ASSERT_EQ(1u, ident.size());
    EXPECT_EQ(std::string::npos, ident[0].find("xtal="));
}

TEST(KaproUnitModel, MemorySwitchAndOverrides)
{
    Fixture f;
    EXPECT_EQ((std::vector<std::string>{"OK\r\n"}), f.Send("W004001<00A5\n"));
    EXPECT_EQ((std::vector<std::string>{"=00A5\r\n"}), f.Send("R004001,02\n"));
    const struct
    {
        int dip;
        const char* reply;
    } switches[] = {{0, "=00\r\n"}, {1, "=80\r\n"}, {5, "=A0\r\n"}, {8, "=10\r\n"}, {15, "=F0\r\n"}};
    for (const auto& c : switches)
    {
        EXPECT_EQ("ok", f.Ctl("dip " + std::to_string(c.dip)));
        EXPECT_EQ((std::vector<std::string>{c.reply}), f.Send("R003002,01\n")) << c.dip;
    }
    EXPECT_EQ("ok", f.Ctl("answer R003001 =01\\r\\n"));
    EXPECT_EQ((std::vector<std::string>{"=01\r\n"}), f.Send("R003001,01\n"));
    EXPECT_EQ("ok", f.Ctl("silent T:RAM"));
    EXPECT_TRUE(f.Send("T:RAM\n").empty());
    EXPECT_EQ("ok", f.Ctl("default all"));
    EXPECT_EQ((std::vector<std::string>{"O.K.\r\n"}), f.Send("T:RAM\n"));
    EXPECT_EQ((std::vector<std::string>{"?\r\n"}), f.Send("Q\n"));
}

TEST(KaproUnitModel, ClockAndWatchdog)
{
    Fixture f;
    EXPECT_EQ((std::vector<std::string>{"00000000\r\n"}), f.Send("G20241215,02354202:FF0040\n"));
    f.now = 61000;
    EXPECT_EQ((std::vector<std::string>{"RTC d:20241215 t:02364302\r\n"}), f.Send("T:RTC\n"));

    // The watchdog routine resets the unit after its delay, or never.
    EXPECT_EQ((std::vector<std::string>{"OK\r\n"}), f.Send("W700000<06070568FE\n"));
    const auto banner = f.Send("G:700000\n");
    ASSERT_EQ(1u, banner.size());
    EXPECT_NE(std::string::npos, banner[0].find("Marhold"));
    EXPECT_EQ("ok", f.Ctl("watchdog never"));
    f.now = 70000;
    EXPECT_EQ(1u, f.Send("I000000").size());
    EXPECT_TRUE(f.Send("G:700000\n").empty());
    EXPECT_TRUE(f.Send("I000000\n").empty());
}

TEST(KaproUnitModel, PagesStoredRefusedOrUnanswered)
{
    Fixture f;
    // A "SUD" without pages (a program's load into RAM opens with it) keeps
    // the user program in memory; "SUE" drops it.
    EXPECT_EQ("ok", f.Ctl("program loaded"));
    EXPECT_EQ((std::vector<std::string>{"*\r\n"}), f.Send("SUD\n"));
    EXPECT_NE(std::string::npos, f.Ctl("pages").find("loaded=1"));
    EXPECT_EQ((std::vector<std::string>{"*\r\n"}), f.Send("SUE\n"));
    const Bytes run = Record({0x73, 0x10, 0x00, 0x00, 0x03, 1, 2, 3});
    Bytes broken = run;
    broken.back() ^= 0x01;
    Bytes general = {0x6E, 0x80, 0x00, 0x00, 0x21};
    general.resize(20, 0);
    general.push_back(0xAA);
    general.push_back(0xBB);
    EXPECT_EQ((std::vector<std::string>{"%\r\n"}), f.SendBytes(run));
    EXPECT_EQ((std::vector<std::string>{"!CRC\r\n"}), f.SendBytes(broken));
    EXPECT_EQ((std::vector<std::string>{"%\r\n"}), f.SendBytes(Record(general)));
    EXPECT_EQ(2, f.m.Peek(0x000011));
    EXPECT_EQ(0xAA, f.m.Peek(0x000080));
    EXPECT_EQ(0xBB, f.m.Peek(0x000085));
    EXPECT_EQ(0x00, f.m.Peek(0x000081));

    EXPECT_EQ("ok", f.Ctl("page 4 silent 2"));
    EXPECT_EQ("ok", f.Ctl("page 5 refuse"));
    EXPECT_TRUE(f.SendBytes(run).empty());
    EXPECT_TRUE(f.SendBytes(run).empty());
    EXPECT_EQ((std::vector<std::string>{"%\r\n"}), f.SendBytes(run));
    EXPECT_EQ((std::vector<std::string>{"E\r\n"}), f.SendBytes(run));
    EXPECT_EQ("ok answered=5 stored=3 bad=1 loaded=0 started=0", f.Ctl("pages"));

    EXPECT_EQ((std::vector<std::string>{"*\r\n"}), f.Send("S804000000FB\n"));
    EXPECT_EQ((std::vector<std::string>{"*\r\n"}), f.Send("SUD\n"));
    EXPECT_EQ((std::vector<std::string>{"User prog start\r\n"}), f.Send("G:FF0000\n"));
    EXPECT_TRUE(f.Send("I000000\n").empty()) << "the monitor no longer runs";
}

// The simulated VORK module itself: what the tester's tests believe the
// module did rests on it, so its service mode and line are checked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/vork_sim/model_line.h"
#include "vork/vork_module.h"

using namespace vork;

namespace {

struct Line : ModelLine<Module>
{
    void EnterService()
    {
        Do("power");
        for (int i = 0; i < 4; ++i) ASSERT_EQ(":", Send("\x1B"));
        ASSERT_TRUE(m.InService());
    }
};

const std::string kScript = "%0001050640\r@00M0F0A0A\r";

}  // namespace

TEST(VorkModule, WaitingWindowAndIdentification)
{
    Line l;
    EXPECT_EQ("", l.Send("\x1B")) << "a running module ignores ESC";
    l.Do("power 1000");
    l.now = 1200;
    EXPECT_EQ("", l.Send("\x1B")) << "the window has closed";
    l.Do("power");
    l.baud = 9600;
    EXPECT_EQ("", l.Send("\x1B")) << "the window listens at 2400 only";
    l.baud = 2400;
    EXPECT_EQ(":", l.Send("\x1B"));
    EXPECT_TRUE(l.m.InService());
    l.now = 60000;
    EXPECT_EQ(":", l.Send("\x1B")) << "in service mode ESC stays answered";
    EXPECT_EQ("1.00/VORK-01*20240115\r", l.Send("?/"));
    l.Do("ident 2.10 VORK-PROBE 20250101");
    EXPECT_EQ("2.10/VORK-PROBE*20250101\r", l.Send("?") + l.Send("/")) << "a query split over two reads";
    EXPECT_EQ("*\r", l.Send("*"));
    EXPECT_FALSE(l.m.InService());

    Line w;
    w.Do("waiting on");
    EXPECT_EQ(":", w.Send("\x1B")) << "a module that always waits";
}

// Uploads, reads and clears: byte for byte, the 255-byte limit, "*" keeps
// the old script.
TEST(VorkModule, StoredScript)
{
    Line l;
    l.EnterService();
    EXPECT_EQ("?!\r", l.Send("??"));
    EXPECT_EQ("!\r", l.Send(kScript + "!"));
    EXPECT_FALSE(l.m.InService()) << "the upload's end leaves service mode";
    EXPECT_EQ(std::string(kScript.begin(), kScript.end()), std::string(l.m.Script().begin(), l.m.Script().end()));
    EXPECT_EQ(1, l.m.Address());
    EXPECT_EQ(6, l.m.SpeedCode());
    EXPECT_EQ(0x40, l.m.Config());
    EXPECT_EQ(5, l.m.Delay());

    l.EnterService();  // the window listens at 2400 whatever the script says
    EXPECT_EQ("?" + kScript + "!\r", l.Send("??"));
    l.Do("qmark off");
    EXPECT_EQ(kScript + "!\r", l.Send("??"));
    EXPECT_EQ("*\r", l.Send("%0102030405\r*"));
    EXPECT_EQ(kScript.size(), l.m.Script().size()) << "\"*\" stores nothing";

    l.EnterService();
    EXPECT_EQ("\r", l.Send("^" + std::string(255, 'x') + "!")) << "256 bytes are refused";
    EXPECT_EQ(kScript.size(), l.m.Script().size());
    l.Do("storeanswer off");
    l.EnterService();
    EXPECT_EQ("", l.Send("^new\r!")) << "stored without an answer";
    EXPECT_EQ(5u, l.m.Script().size());
    l.Do("storeanswer on");
    l.EnterService();
    EXPECT_EQ("!\r", l.Send("!"));
    EXPECT_TRUE(l.m.Script().empty()) << "\"!\" alone clears";
    EXPECT_EQ(4, l.m.SpeedCode());
    EXPECT_EQ("ok", l.Do("script 25303030313035303634300D"));
    EXPECT_EQ("ok 25 30 30 30 31 30 35 30 36 34 30 0D", l.Do("script?"));
}

// Out of service mode: the speed of the script, the module's address, its
// checksum and answer delay; the reply rules.
TEST(VorkModule, NormalOperation)
{
    Line l;
    std::string hex = ToHex(Bytes(kScript.begin(), kScript.end()));
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    EXPECT_EQ("ok", l.Do("script " + hex));
    l.Do("reply 23303130 3E2B3132332E340D");  // "#010" -> ">+123.4\r"
    const std::string read0 = "#010B4\r";     // with the checksum of "#010"
    l.baud = 2400;
    EXPECT_EQ("", l.Send(read0)) << "the script's speed is 9600";
    l.baud = 9600;
    l.m.OnBytes(reinterpret_cast<const uint8_t*>(read0.data()), read0.size(), 9600, 0);
    auto out = l.m.TakeOutput();
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(">+123.4\r", std::string(out[0].bytes.begin(), out[0].bytes.end()));
    EXPECT_EQ(5, out[0].delayMs);
    EXPECT_EQ("", l.Send("#01085\r")) << "wrong checksum";
    EXPECT_EQ("", l.Send("#000B3\r")) << "another address";

    Line loop;
    loop.Do("loopback 2");
    loop.Do("waiting on");
    EXPECT_EQ("\x1B", loop.Send("\x1B"));
    EXPECT_EQ("\x1B", loop.Send("\x1B"));
    EXPECT_EQ(":", loop.Send("\x1B")) << "the plug was removed after two reads";
}

// Answers left out on purpose: muted records go unanswered until "mute
// clear"; "hold" keeps back only the next answer to its prefix, and
// "release" sends that answer (as it was when kept) once.
TEST(VorkModule, MutedAndKeptBackAnswers)
{
    Line l;
    l.Do("value 1 +2.500");
    EXPECT_EQ("ok", l.Do("mute 23303032"));  // "#002"
    EXPECT_EQ("", l.Send("#002\r"));
    EXPECT_EQ(">+2.500\r", l.Send("#001\r"));
    EXPECT_EQ("ok", l.Do("mute clear"));
    EXPECT_EQ(">+0.000\r", l.Send("#002\r"));

    EXPECT_EQ("err no answer kept back", l.Do("release"));
    EXPECT_EQ("ok", l.Do("hold 23303031"));  // "#001"
    EXPECT_EQ(">+0.000\r", l.Send("#000\r"));
    EXPECT_EQ("", l.Send("#001\r"));
    l.Do("value 1 +3.000");
    EXPECT_EQ(">+3.000\r", l.Send("#001\r")) << "only the next answer is kept";
    EXPECT_EQ("ok", l.Do("release"));
    const auto out = l.m.TakeOutput();
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(">+2.500\r", std::string(out[0].bytes.begin(), out[0].bytes.end()));
    EXPECT_EQ(0, out[0].delayMs);
    EXPECT_EQ("err no answer kept back", l.Do("release"));
    EXPECT_EQ("err usage: hold PREFIXHEX", l.Do("hold 2G"));
    EXPECT_EQ("err usage: mute PREFIXHEX | mute clear", l.Do("mute"));
}

// A VORK-01's readings: the value of each input, by resistor stage or set,
// with the module's checksum in checksum mode; the firmware's date code.
TEST(VorkModule, Vork01Readings)
{
    Line l;
    const std::string script = "%0005050640\r";  // address 5, 9600 Bd, checksum
    std::string hex = ToHex(Bytes(script.begin(), script.end()));
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    l.Do("script " + hex);
    l.baud = 9600;
    l.Do("stage 2");
    EXPECT_EQ(">+1.98069\r", l.Send("#053BB\r"));  // ">+1.980" sums to 0x169
    EXPECT_EQ("", l.Send("#053\r")) << "no checksum in checksum mode";
    EXPECT_EQ("", l.Send("#013B7\r")) << "another address";
    l.Do("value 0 -0.250");
    EXPECT_EQ(">-0.25060\r", l.Send("#050B8\r"));
    EXPECT_EQ("err usage: stage 1-4 | value INPUT TEXT | firmware old|new", l.Do("stage 5"));

    Line f;
    f.EnterService();
    f.Do("firmware old");
    EXPECT_EQ("1.00/VORK-01*20041004\r", f.Send("?/"));
    EXPECT_EQ("", f.Send("#000\r")) << "readings only out of service mode";
}

// A VORK-02's relays wired back to its inputs: the counters count the
// edges the stored counter modes name, the first counter read after
// power-on carries the reset mark, an unwired input counts nothing, and in
// checksum mode commands and answers carry their checksums.
TEST(VorkModule, Vork02LoopBack)
{
    Line l;
    l.Do("ident 1.00 VORK-02 20240115");
    const std::string script = "%0002000400\r@02M220A0A\r";  // address 2, X1 counts falling edges
    std::string hex = ToHex(Bytes(script.begin(), script.end()));
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    l.Do("script " + hex);
    EXPECT_EQ("<0000\r", l.Send("@02P1\r")) << "the reset mark of power-on";
    EXPECT_EQ(">0000\r", l.Send("@02P1\r"));
    for (const char* m : {"3", "0", "3", "0"})
    {
        l.now += 300;  // longer than any width
        EXPECT_EQ(">\r", l.Send(std::string("@02") + m + "\r"));
    }
    EXPECT_EQ(">0002\r", l.Send("@02P1\r")) << "X0: two rising edges";
    EXPECT_EQ(">0002\r", l.Send("@02P2\r")) << "X1: two falling edges";
    l.now += 300;
    l.Send("@025\r");
    EXPECT_EQ(">02I05\r", l.Send("@02I\r"));
    l.Do("unwire 2");
    l.now += 300;
    l.Send("@020\r");
    l.now += 300;
    l.Send("@024\r");
    EXPECT_EQ(">02I00\r", l.Send("@02I\r")) << "X2 off its relay";
    EXPECT_EQ(">0001\r", l.Send("@02P4\r")) << "only the edge of \"@025\", while X2 was wired";
    l.Do("input 2 1");
    EXPECT_EQ(">02I04\r", l.Send("@02I\r"));
    l.Do("counter 3 65535");
    l.now += 300;
    l.Send("@028\r");
    EXPECT_EQ(">0000\r", l.Send("@02P8\r")) << "a 16-bit counter wraps";

    Line c;
    c.Do("ident 1.00 VORK-02 20240115");
    const std::string chk = "%0002000440\r";
    hex = ToHex(Bytes(chk.begin(), chk.end()));
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    c.Do("script " + hex);
    EXPECT_EQ("", c.Send("@02I\r")) << "no checksum in checksum mode";
    EXPECT_EQ(">02I0049\r", c.Send("@02IEB\r"));  // "@02I" sums to 0xEB, ">02I00" to 0x149
}

// A pulse counts only when both its levels lasted their minimum widths (of
// the counter-mode records before the after-watchdog block; 00 is 256 ms):
// a product that shortens or swaps the waits of the module test is seen.
TEST(VorkModule, Vork02CountsOnlyPulsesOfTheirWidths)
{
    // X0 counts rising edges, high at least 256 ms, low at least 10 ms; X1
    // falling edges, high 20 ms, low 200 ms.  After a watchdog reset every
    // width would be 1 ms.
    const std::string script = "%0002000400\r@02M10000A\r@02M2214C8\r$02E\r@02MF00101\r";
    struct Case
    {
        const char* what;
        std::vector<std::pair<long, const char*>> steps;  // ms since the step before, relays
        const char* counter;
        const char* expect;
    } const cases[] = {
        {"X0, both levels long enough", {{300, "1"}, {256, "0"}, {10, "1"}, {256, "0"}}, "P1", ">0002\r"},
        {"X0, a high of 255 ms ends no pulse", {{300, "1"}, {255, "0"}, {300, "1"}, {256, "0"}}, "P1", ">0001\r"},
        {"X0, H and L swapped", {{300, "1"}, {10, "0"}, {256, "1"}, {10, "0"}, {256, "1"}}, "P1", ">0001\r"},
        {"X0, no waits", {{300, "1"}, {0, "0"}, {0, "1"}, {0, "0"}, {0, "1"}}, "P1", ">0001\r"},
        {"X1, falling edges of its widths", {{300, "2"}, {20, "0"}, {200, "2"}, {20, "0"}}, "P2", ">0002\r"},
        {"X1, a low of 199 ms", {{300, "2"}, {20, "0"}, {199, "2"}, {20, "0"}}, "P2", ">0001\r"},
    };
    for (const Case& k : cases)
    {
        Line l;
        l.Do("ident 1.00 VORK-02 20240115");
        std::string hex = ToHex(Bytes(script.begin(), script.end()));
        hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
        l.Do("script " + hex);
        EXPECT_EQ("<0000\r", l.Send("@02P1\r"));
        for (const auto& [ms, relays] : k.steps)
        {
            l.now += ms;
            EXPECT_EQ(">\r", l.Send(std::string("@02") + relays + "\r")) << k.what;
        }
        EXPECT_EQ(k.expect, l.Send("@02" + std::string(k.counter) + "\r")) << k.what;
    }
}

// The module runs the records before its after-watchdog block: a parameter
// record after "$AAE" changes neither its address nor its line.
TEST(VorkModule, AfterWatchdogBlockIsNoStartUpSetting)
{
    Line l;
    l.Do("ident 1.00 VORK-02 20240115");
    const std::string script = "%0002000400\r$02E\r%0205FF0640\r";
    std::string hex = ToHex(Bytes(script.begin(), script.end()));
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    l.Do("script " + hex);
    EXPECT_EQ(2, l.m.Address());
    EXPECT_EQ(4, l.m.SpeedCode());
    EXPECT_EQ(0, l.m.Config());
    EXPECT_EQ(">02I00\r", l.Send("@02I\r"));
}

// A VORK-04's input word and counters: X0 to X7 in the word's high byte,
// the counters low byte first, pulses counted, checksums in checksum mode.
TEST(VorkModule, Vork04Inputs)
{
    Line l;
    l.Do("ident 1.00 VORK-04 20240115");
    const std::string script = "%0003000400\r";
    std::string hex = ToHex(Bytes(script.begin(), script.end()));
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    l.Do("script " + hex);
    l.Do("input 7 1");
    l.Do("input 8 1");
    EXPECT_EQ("!038001\r", l.Send("@03I\r"));
    l.Do("pulse 2 5");
    l.Do("counter 1 511");
    EXPECT_EQ(">0500\r", l.Send("@03P02\r"));
    EXPECT_EQ(">FF01\r", l.Send("@03P01\r"));
    EXPECT_EQ("", l.Send("@03P08\r")) << "no counter 8";
    EXPECT_EQ("err usage: unwire N | wire N | counter N VALUE | pulse N [COUNT] | input N [N...] 0|1 | io?",
              l.Do("pulse 8"));
    // Several inputs at once; a line with one bad number changes none.
    EXPECT_EQ("err usage: input N [N...] 0|1", l.Do("input 7 x 0"));
    EXPECT_EQ("!038001\r", l.Send("@03I\r"));
    EXPECT_EQ("ok", l.Do("input 7 8 0"));
    EXPECT_EQ("!030000\r", l.Send("@03I\r"));
}

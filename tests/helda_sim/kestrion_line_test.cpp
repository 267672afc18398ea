// The Kestrion simulator as a line of HELDA units at stations 1, 3 and 5
// (--line): started on a link in a temporary folder, driven through its pty
// like the PC and through its control channel like the bench.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/simclient.h"

namespace {

using Bytes = std::vector<unsigned char>;

const unsigned char kPc = 0x7E;  // the tester's own station in these frames
const unsigned char kConnect = 0x69, kIdent = 0x6E, kData = 0x6C, kReply = 0x08;
const unsigned char kRead = 11, kWrite = 12;
const int kAnswerMs = 300;  // answer delay 10 ms; the rest is slack for a loaded machine

unsigned char Sum(const Bytes& b, size_t from, size_t n)
{
    unsigned s = 0;
    for (size_t i = from; i < from + n; ++i) s += b[i];
    return static_cast<unsigned char>(s);
}

Bytes Short(unsigned char da, unsigned char sa, unsigned char fc)
{
    Bytes f{0x10, da, sa, fc, 0, 0x16};
    f[4] = Sum(f, 1, 3);
    return f;
}

Bytes Variable(unsigned char da, unsigned char sa, unsigned char fc, const Bytes& data)
{
    const unsigned char le = static_cast<unsigned char>(data.size() + 3);
    Bytes f{0x68, le, le, 0x68, da, sa, fc};
    f.insert(f.end(), data.begin(), data.end());
    f.push_back(Sum(f, 4, le));
    f.push_back(0x16);
    return f;
}

// One whole answer: E5, a short frame or a variable frame.
bool Whole(const Bytes& b)
{
    if (b.size() == 1) return b[0] == 0xE5;
    if (!b.empty() && b[0] == 0x10) return b.size() >= 6;
    return b.size() >= 4 && b[0] == 0x68 && b.size() >= b[1] + 6u;
}

// The unit's answer to a connect: a short frame from its station back to us.
Bytes Connected(unsigned char station) { return Short(kPc, station, kReply); }

class KestrionLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/kestrionline.XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        m_dir = tmpl;
        setenv("BENCH_PORTS", m_dir.c_str(), 1);
        m_link = m_dir + "/COM12";
        m_pid = fork();
        if (m_pid == 0)
        {
            execl(KESTRION_PATH, "kestrion", "--link", m_link.c_str(), "--unit", "helda@1", "--unit", "helda@3",
                  "--unit", "helda@5", "--line", static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(m_pid, 0);
        ASSERT_TRUE(m_sim.Open("COM12", 10000));
        ASSERT_TRUE(bench::WaitFor([&] { return access(m_link.c_str(), F_OK) == 0; }, 5000));
        m_fd = open(m_link.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(m_fd, 0);
        termios t;
        tcgetattr(m_fd, &t);
        cfmakeraw(&t);
        cfsetspeed(&t, B38400);  // the units' factory speed
        tcsetattr(m_fd, TCSANOW, &t);
    }
    void TearDown() override
    {
        if (m_fd >= 0) close(m_fd);
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        const std::string cmd = "rm -rf '" + m_dir + "'";
        (void)system(cmd.c_str());
    }
    // Sends a frame and returns everything that comes back within kAnswerMs.
    Bytes Ask(const Bytes& frame)
    {
        EXPECT_EQ(static_cast<ssize_t>(frame.size()), write(m_fd, frame.data(), frame.size()));
        Bytes got;
        const double end = bench::NowMs() + kAnswerMs;
        while (bench::NowMs() < end)
        {
            unsigned char buf[512];
            const ssize_t n = read(m_fd, buf, sizeof buf);
            if (n > 0)
                got.insert(got.end(), buf, buf + n);
            else if (Whole(got))
                break;  // a late second answer would show in the next Ask
            else
                usleep(2000);
        }
        return got;
    }
    // Which of stations 1 to 7 answer a connect.
    std::string Answering()
    {
        std::string s;
        for (unsigned char st = 1; st <= 7; ++st)
        {
            const Bytes a = Ask(Short(st, kPc, kConnect));
            if (a == Connected(st))
                s += std::to_string(st);
            else
                EXPECT_TRUE(a.empty()) << "station " << int(st) << ": " << bench::Hex(a.data(), a.size());
        }
        return s;
    }
    std::string m_dir, m_link;
    pid_t m_pid = -1;
    int m_fd = -1;
    bench::SimControl m_sim;
};

TEST_F(KestrionLine, EachStationAnswersForItselfOnly)
{
    EXPECT_EQ("135", Answering());
    // Ident reaches the unit of the station named, answered from it.
    const Bytes name{'H', 'E', 'L', 'D', 'A', '-', '0', '1'};
    Bytes ident{8, 0, 0, 0};
    ident.insert(ident.end(), name.begin(), name.end());
    EXPECT_EQ(Variable(kPc, 3, kReply, ident), Ask(Short(3, kPc, kIdent)));
    // A frame that claims to come from the unit's own station is not answered.
    EXPECT_TRUE(Ask(Short(3, 3, kConnect)).empty());
    EXPECT_TRUE(Ask(Short(5, 5, kIdent)).empty());
}

TEST_F(KestrionLine, UnitSwitchedOffAndOn)
{
    ASSERT_TRUE(m_sim.Ok("off 2"));
    EXPECT_EQ("15", Answering());
    ASSERT_TRUE(m_sim.Ok("on 2"));
    ASSERT_TRUE(m_sim.Ok("off"));  // the current unit: the first one
    EXPECT_EQ("35", Answering());
    ASSERT_TRUE(m_sim.Ok("on 1"));
    EXPECT_EQ("135", Answering());
    EXPECT_EQ(0u, m_sim.Command("off 4").rfind("err", 0)) << "there are three units";
}

TEST_F(KestrionLine, WrittenConfigurationWaitsForTheRestart)
{
    // Memory 1 of station 5 whole (46 bytes written), the write tag at 6 and
    // the new station 7.
    Bytes config(46, 0);
    const unsigned char head[10] = {7, 10, 38, 2, 600 & 0xFF, 600 >> 8, 'C', 'N', 'F', 'G'};
    std::copy(head, head + 10, config.begin());
    Bytes write{kWrite, 1, 0, 0, static_cast<unsigned char>(config.size())};
    write.insert(write.end(), config.begin(), config.end());
    EXPECT_EQ(Bytes{0xE5}, Ask(Variable(5, kPc, kData, write)));

    // Held until the restart: the unit still answers at 5, its record in
    // force still names 5.
    EXPECT_EQ("135", Answering());
    ASSERT_TRUE(m_sim.Ok("unit 3"));
    EXPECT_EQ(0u, m_sim.Value("config?").rfind("050A26", 0)) << m_sim.Value("config?");

    ASSERT_TRUE(m_sim.Ok("restart 3"));
    EXPECT_EQ("137", Answering());
    EXPECT_EQ(0u, m_sim.Value("config?").rfind("070A26", 0)) << "the tag is not kept in the record";
    const Bytes read{kRead, 1, 0, 0, 47};
    const Bytes answer = Ask(Variable(7, kPc, kData, read));
    ASSERT_EQ(47u + 9u, answer.size()) << bench::Hex(answer.data(), answer.size());
    EXPECT_EQ(7, answer[7]);
    EXPECT_EQ(Bytes(4, 0), Bytes(answer.begin() + 7 + 6, answer.begin() + 7 + 10));

    // A configuration without the tag is acknowledged but never stored.
    config[0] = 9;
    config[6] = 'X';
    write.assign({kWrite, 1, 0, 0, static_cast<unsigned char>(config.size())});
    write.insert(write.end(), config.begin(), config.end());
    EXPECT_EQ(Bytes{0xE5}, Ask(Variable(7, kPc, kData, write)));
    ASSERT_TRUE(m_sim.Ok("restart 3"));
    EXPECT_EQ("137", Answering());
}

}  // namespace

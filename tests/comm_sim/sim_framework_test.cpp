// The simulator framework, natively: a raw peer started on a link in a
// temporary folder, driven through its control channel and its pty.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/simclient.h"

namespace {

using Bytes = std::vector<unsigned char>;

class SimFramework : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/simtest.XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        m_dir = tmpl;
        setenv("BENCH_PORTS", m_dir.c_str(), 1);
        m_link = m_dir + "/COM9";
        m_pid = fork();
        if (m_pid == 0)
        {
            execl(RAWPEER_PATH, "rawpeer", "--link", m_link.c_str(), (char*)nullptr);
            _exit(127);
        }
        ASSERT_GT(m_pid, 0);
        ASSERT_TRUE(m_sim.Open("COM9", 10000));
        ASSERT_TRUE(bench::WaitFor([&] { return access(m_link.c_str(), F_OK) == 0; }, 5000));
        OpenPort();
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
        std::string cmd = "rm -rf '" + m_dir + "'";
        (void)system(cmd.c_str());
    }
    void OpenPort()
    {
        if (m_fd >= 0) close(m_fd);
        m_fd = open(m_link.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(m_fd, 0);
        termios t;
        tcgetattr(m_fd, &t);
        cfmakeraw(&t);
        cfsetspeed(&t, B19200);
        tcsetattr(m_fd, TCSANOW, &t);
    }
    void Write(const Bytes& b) { ASSERT_EQ((ssize_t)b.size(), write(m_fd, b.data(), b.size())); }
    // Everything that arrives within ms.
    Bytes ReadFor(int ms)
    {
        Bytes got;
        double end = bench::NowMs() + ms;
        while (bench::NowMs() < end)
        {
            unsigned char buf[8192];
            ssize_t n = read(m_fd, buf, sizeof buf);
            if (n > 0)
                got.insert(got.end(), buf, buf + n);
            else
                usleep(2000);
        }
        return got;
    }
    std::string m_dir, m_link;
    pid_t m_pid = -1;
    int m_fd = -1;
    bench::SimControl m_sim;
};

TEST_F(SimFramework, LinkControlFileAndBaud)
{
    struct stat st;
    ASSERT_EQ(0, lstat(m_link.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ("ok", m_sim.Command("ping"));
    EXPECT_TRUE(bench::WaitFor([&] { return m_sim.Value("baud") == "19200"; }, 2000));
    EXPECT_EQ(0, m_sim.Command("nonsense").rfind("err", 0));
    EXPECT_EQ(0, m_sim.Command("fault nonsense").rfind("err", 0));
}

TEST_F(SimFramework, ProbeIgnoredRulesAndTranscript)
{
    ASSERT_TRUE(m_sim.Ok("on 0102 reply AABB"));
    Write({0xBE});
    EXPECT_TRUE(ReadFor(150).empty()) << "a lone probe gets no answer";
    Write({0x01, 0x02});
    EXPECT_EQ((Bytes{0xAA, 0xBB}), ReadFor(300));
    EXPECT_EQ("01 02", m_sim.Value("rx")) << "the probe is not among the bytes received";
    EXPECT_EQ("AA BB", m_sim.Value("tx"));
    std::vector<std::string> lines;
    ASSERT_EQ("ok", m_sim.Command("transcript", &lines));
    bool probe = false, sent = false;
    for (auto& l : lines)
    {
        probe = probe || l.find("probe ignored") != std::string::npos;
        sent = sent || l.find("sim> AA BB") != std::string::npos;
    }
    EXPECT_TRUE(probe);
    EXPECT_TRUE(sent);
    std::ifstream log(m_link + ".log");
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, all.find("pc> 01 02"));
}

TEST_F(SimFramework, Faults)
{
    ASSERT_TRUE(m_sim.Ok("on 01 reply 1122334455"));
    struct Case
    {
        const char* fault;
        Bytes expected;
    } cases[] = {
        {"fault silence", {}},
        {"fault truncate 2", {0x11, 0x22}},
        {"fault noise 3", {0x00, 0x55, 0xAA, 0x11, 0x22, 0x33, 0x44, 0x55}},
        {"fault noise 7E7E", {0x7E, 0x7E, 0x11, 0x22, 0x33, 0x44, 0x55}},
        {"fault badcrc", {0x11, 0x22, 0x33, 0x44, 0xAA}},
        {"fault oversize 3", {0x11, 0x22, 0x33, 0x44, 0x55, 0x00, 0x55, 0xAA}},
        {"fault off", {0x11, 0x22, 0x33, 0x44, 0x55}},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_sim.Ok(c.fault)) << c.fault;
        Write({0x01});
        EXPECT_EQ(c.expected, ReadFor(300)) << c.fault;
    }
    // One-shot faults are used once; "always" stays.
    ASSERT_TRUE(m_sim.Ok("fault silence always"));
    for (int i = 0; i < 2; ++i)
    {
        Write({0x01});
        EXPECT_TRUE(ReadFor(200).empty());
    }
    ASSERT_TRUE(m_sim.Ok("fault off"));
    Write({0x01});
    EXPECT_EQ(5u, ReadFor(300).size());
}

TEST_F(SimFramework, LateAndSlices)
{
    ASSERT_TRUE(m_sim.Ok("on 01 reply 1122334455"));
    ASSERT_TRUE(m_sim.Ok("fault late 500"));
    Write({0x01});
    EXPECT_TRUE(ReadFor(300).empty());
    EXPECT_EQ(5u, ReadFor(600).size());
    ASSERT_TRUE(m_sim.Ok("fault slices 2 500"));
    Write({0x01});
    Bytes first = ReadFor(250);
    EXPECT_EQ(3u, first.size());
    EXPECT_EQ(2u, ReadFor(600).size());
}

// Chatter: filler bursts instead of the answer, on and on, until the PC
// writes again (which is then answered) or "fault off".
TEST_F(SimFramework, ChatterUntilThePcWrites)
{
    ASSERT_TRUE(m_sim.Ok("on 01 reply 1122334455"));
    ASSERT_TRUE(m_sim.Ok("fault chatter 4 20"));
    Write({0x01});
    Bytes first = ReadFor(300), second = ReadFor(300);
    EXPECT_GE(first.size(), 8u);
    EXPECT_GE(second.size(), 8u) << "still chattering";
    EXPECT_EQ((Bytes{0x00, 0x55, 0xAA, 0x3C}), Bytes(first.begin(), first.begin() + 4));
    EXPECT_EQ(std::string::npos, std::string(first.begin(), first.end()).find('\x11')) << "no answer";
    Write({0x01});
    Bytes after = ReadFor(300);
    ASSERT_GE(after.size(), 5u);
    EXPECT_EQ((Bytes{0x11, 0x22, 0x33, 0x44, 0x55}), Bytes(after.end() - 5, after.end())) << "answered, quiet after";
    ASSERT_TRUE(m_sim.Ok("fault chatter always"));
    Write({0x01});
    EXPECT_FALSE(ReadFor(200).empty());
    ASSERT_TRUE(m_sim.Ok("fault off"));
    ReadFor(100);
    EXPECT_TRUE(ReadFor(200).empty());
    EXPECT_EQ(0, m_sim.Command("fault chatter 0").rfind("err", 0));
}

TEST_F(SimFramework, HangupLinksANewPty)
{
    char before[256] = {0}, after[256] = {0};
    ASSERT_GT(readlink(m_link.c_str(), before, sizeof before - 1), 0);
    ASSERT_TRUE(m_sim.Ok("hangup"));
    ASSERT_GT(readlink(m_link.c_str(), after, sizeof after - 1), 0);
    EXPECT_STRNE(before, after);
    unsigned char b;
    EXPECT_LE(read(m_fd, &b, 1), 0) << "the old line is gone";
    OpenPort();
    ASSERT_TRUE(m_sim.Ok("echo on"));
    Write({0x42});
    EXPECT_EQ((Bytes{0x42}), ReadFor(300));
    EXPECT_NE(std::string::npos, m_sim.Value("status").find("hangups=1"));
}

TEST_F(SimFramework, QuitRemovesLinkAndControlFile)
{
    EXPECT_EQ("ok", m_sim.Command("quit"));
    int status = 0;
    ASSERT_EQ(m_pid, waitpid(m_pid, &status, 0));
    m_pid = -1;
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_NE(0, access(m_link.c_str(), F_OK));
    EXPECT_NE(0, access((m_link + ".ctl").c_str(), F_OK));
}

}  // namespace

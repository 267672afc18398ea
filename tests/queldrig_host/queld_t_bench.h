// The bench of the /T kits' host tests: one library loaded as Quillan
// loads it, the simulated /T display on COM13 reset before every case with
// the identification of the library's module, and test runs with the robot
// (the start dialog first).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/simclient.h"
#include "tests/vork_host/vork_session.h"
#include "testers/queld/queldrig/queldrig.h"

namespace queldtest {

const char kPort[] = "COM13";
const char kStartDialog[] = "wait dialog \"Start and initialization test\"";

class TBench
{
public:
    TBench(const char* pLibrary, const char* pModule)
        : m_sModule(pModule), m_Bench(pLibrary, QUELD_TESTER_ID, "queld", kPort)
    {}

    void Reset(std::initializer_list<std::string> more = {}) { Reset(std::vector<std::string>(more)); }
    void Reset(const std::vector<std::string>& more)
    {
        m_Bench.Control({"fault off", "reset", "ident V2 " + m_sModule + " 1.03", "waiting on"});
        for (const std::string& l : more) m_Bench.Control({l});
        m_Bench.Control({"clear"});
        m_Bench.Window().m_aLines.clear();
    }
    // A test with the display: the start dialog, then the script.
    int Run(unsigned int nTest, std::vector<std::string> more)
    {
        std::vector<std::string> s = {kStartDialog, "wait-gone"};
        s.insert(s.end(), more.begin(), more.end());
        return m_Bench.Run(nTest, s, kPort, m_sModule.c_str());
    }
    int RunOffline(std::vector<std::string> s) { return m_Bench.Run(QUELD_TEST_OFFLINE, s, kPort, m_sModule.c_str()); }
    std::vector<std::string> Lines() const { return m_Bench.Lines(); }
    CTest* Object() { return m_Bench.Session().m_aObjects.at(0); }
    // The line settings the library made since the reset, as the bench's
    // shim saw them asked for ("2400-8N1", "38400-8E1"; a repeat of the one
    // before left out).  Wine makes one SetCommState in several settings,
    // each on what it reads back from the pty, which holds no parity: the
    // setting that sets the parity shows it, the ones after it do not.
    std::vector<std::string> LineSettings()
    {
        std::vector<std::string> out;
        std::string words = m_Bench.Module().Value("lines") + " ";
        for (size_t at = 0, end; (end = words.find(' ', at)) != std::string::npos; at = end + 1)
            if (end > at) out.push_back(words.substr(at, end - at));
        return out;
    }
    std::string Received() { return m_Bench.Received(); }
    std::string Stored() { return m_Bench.StoredScript(); }
    void Script(const std::string& s) { m_Bench.Script(s); }

private:
    std::string m_sModule;
    vorktest::VorkSession m_Bench;
};

// The setting (speed, byte size, parity, stop bits: "38400-8E1") was made
// after the line of the service mode, which always comes first.
inline ::testing::AssertionResult HasSetting(const std::vector<std::string>& settings, const std::string& setting)
{
    for (size_t i = 1; i < settings.size(); ++i)
        if (settings[i] == setting) return ::testing::AssertionSuccess();
    std::string all;
    for (const std::string& s : settings) all += " " + s;
    return ::testing::AssertionFailure() << "no setting " << setting << " after the first in:" << all;
}

// Two near-twin libraries of the family loaded as Quillan loads them from
// the plug-ins' folder: the first hands out a new object for every call,
// the second its one static object (both checked).
inline void LoadTwins(CHostPlugin& perCall, const char* pPerCall, CHostPlugin& single, const char* pSingle,
                      CTest** ppPerCall, CTest** ppSingle)
{
    ASSERT_EQ(1, perCall.Load((vorktest::PluginDir("queld") + pPerCall).c_str()));
    ASSERT_EQ(1, single.Load((vorktest::PluginDir("queld") + pSingle).c_str()));
    *ppPerCall = perCall.GetTestInstance();
    *ppSingle = single.GetTestInstance();
    ASSERT_NE(nullptr, *ppPerCall);
    ASSERT_NE(nullptr, *ppSingle);
    EXPECT_NE(*ppPerCall, perCall.GetTestInstance()) << "a new object for every call";
    EXPECT_EQ(*ppSingle, single.GetTestInstance()) << "the one static object";
}

// A suite on one library's bench, made once for the suite and reset before
// every case (skipped without the bench).  L names the library and its
// module: static const char* Library() and Module().
template <class L>
class TBenchSuite : public ::testing::Test
{
protected:
    static TBench* s_p;
    static void SetUpTestSuite() { s_p = new TBench(L::Library(), L::Module()); }
    static void TearDownTestSuite()
    {
        delete s_p;
        s_p = nullptr;
    }
    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        s_p->Reset();
    }
};
template <class L>
TBench* TBenchSuite<L>::s_p = nullptr;

}  // namespace queldtest

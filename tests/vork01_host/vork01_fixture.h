// The fixture of Vork01Kit's host tests: each suite that derives from it
// loads the library afresh (its held script empty) into one test-host
// session against the simulated VORK-01 module on COM10, later firmware;
// every dialog a script waits for gets the robot's layout check.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testers/vork/vork01kit/vork01kit.h"
#include "tests/vork_host/vork_session.h"

class Vork01Bench : public ::testing::Test
{
protected:
    static inline vorktest::VorkSession* s_pBench = nullptr;

    static void SetUpTestSuite() { s_pBench = new vorktest::VorkSession("Vork01Kit.test", 19286); }
    static void TearDownTestSuite()
    {
        delete s_pBench;
        s_pBench = nullptr;
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_EQ(1u, s_pBench->Session().m_aObjects.size());
        ASSERT_TRUE(s_pBench->Module().IsOpen());
        Module({"fault off", "reset", "chatter off", "ident 1.00 VORK-01 20240115", "waiting on", "clear"});
        s_pBench->Window().m_aLines.clear();
    }

    void Module(std::initializer_list<std::string> lines) { s_pBench->Control(lines); }
    // Every dialog the script waits for gets the robot's layout check.
    int Run(unsigned int nTest, const std::vector<std::string>& script)
    {
        std::vector<std::string> checked = {"check-layout on"};
        checked.insert(checked.end(), script.begin(), script.end());
        return s_pBench->Run(nTest, checked, vorktest::kPort, "VORK-01");
    }
    std::vector<std::string> Lines() const { return s_pBench->Lines(); }
    void Script(const std::string& text) { s_pBench->Script(text); }
    std::string StoredScript() { return s_pBench->StoredScript(); }
    std::string Received() { return s_pBench->Received(); }
    // What the module received after the identification road and the "??".
    std::string ReceivedAfterRead()
    {
        const std::string r = s_pBench->Received();
        const size_t at = r.find("??");
        return at == std::string::npos ? "(no read: " + r + ")" : r.substr(at + 2);
    }
};

// The fixture of the Kapro03Kit host tests: the test host's window and
// session with KaproRig and Kapro03Kit, the simulated KAPRO-03 unit on COM8,
// a test with the robot, and the lines as the tests compare them.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/robot/robot_client.h"
#include "tests/support/simclient.h"

namespace kapro03_test {

using namespace kapro_test;

const char kPort[] = "COM8";
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72;

// Every dialog the robot waits for has its layout checked; these controls
// keep the layout their forms give them.
const std::vector<std::string> kLayout = {
    "layout-exempt \"Port*\" 32781 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32791 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Port*\" 32961 \"the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area\"",
    "layout-exempt \"Data transfer*\" 32830 overlap \"the first two rows' state glyphs, 24 px in rows 23 px apart, touch\"",
    "layout-exempt \"USB test\" 32913 overlap \"the state glyphs, 24 px in rows 23 px apart, touch\"",
};

class Kapro03Plugins : public ::testing::Test
{
protected:
    inline static CHostWindow* s_pWindow = nullptr;
    inline static CHostSession* s_pSession = nullptr;
    inline static bench::SimControl* s_pUnit = nullptr;

    static void SetUpTestSuite()
    {
        s_pWindow = new CHostWindow;
        s_pWindow->Create(1);
        s_pWindow->SetEcho(stdout, nullptr);
        s_pSession = new CHostSession(*s_pWindow);
        s_pSession->Add((BinDir() + "kapro\\KaproRig.test").c_str());
        s_pSession->Add((BinDir() + "kapro\\Kapro03Kit.test").c_str());
        s_pSession->Collect(20555);
        s_pUnit = new bench::SimControl;
        s_pUnit->Open(kPort);
    }

    static void TearDownTestSuite()
    {
        delete s_pSession;
        delete s_pWindow;
        delete s_pUnit;
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_TRUE(s_pUnit->IsOpen());
        Unit({"unit KAPRO-03", "autoboot 300", "clear", "default all", "devices reset"});
        s_pWindow->m_aLines.clear();
    }

    void Unit(std::initializer_list<std::string> lines)
    {
        for (const std::string& l : lines) ASSERT_TRUE(s_pUnit->Ok(l)) << l;
    }

    int Run(unsigned int nTest, const std::vector<std::string>& script, long nWaitMs = 60000)
    {
        RobotRun robot;
        robot.CheckLayout(kLayout);
        EXPECT_TRUE(robot.Start(script, 0, nWaitMs));
        const int n = s_pSession->Run(nTest, 0, nullptr, kPort, "KAPRO-03");
        EXPECT_EQ(0, robot.Wait(static_cast<DWORD>(nWaitMs * 2))) << robot.Output();
        return n;
    }

    Lines Got() const
    {
        Lines out;
        for (const HostLine& l : s_pWindow->m_aLines) out.push_back(Line(l.nColour, l.sTitle, l.sText));
        return out;
    }
};

}  // namespace kapro03_test

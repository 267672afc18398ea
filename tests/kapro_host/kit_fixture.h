// The test-host fixture of a KAPRO-family test library: KaproRig and the kit
// loaded as Quillan loads them, its settings in a temporary "tester.ini",
// the simulated unit on COM8 made fresh before every test, and the robot
// answering a test's dialogs with the layout check on every dialog it
// waits for.
//
//     extern const KitFixtureSpec kKapro02 = {"Kapro02Kit.test", "KAPRO-02", "kapro02"};
//     class Kapro02Plugins : public KitFixture<kKapro02> {};
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/robot/robot_client.h"
#include "tests/support/simclient.h"
#include "window/inifile/myinifile.h"

namespace kapro_test {

struct KitFixtureSpec
{
    const char* pLibrary;  // in bin\kapro
    const char* pModule;   // the unit type, the module chosen for tests without a name
    const char* pName;     // of the settings file
};

template <const KitFixtureSpec& K>
class KitFixture : public ::testing::Test
{
protected:
    static inline CHostWindow* s_pWindow = nullptr;
    static inline CHostSession* s_pSession = nullptr;
    static inline bench::SimControl* s_pUnit = nullptr;
    static inline CMyIniFile* s_pSettings = nullptr;
    static inline std::string s_sSettings;

    static constexpr const char* kPort = "COM8";

    static void SetUpTestSuite()
    {
        s_pWindow = new CHostWindow;
        s_pWindow->Create(1);
        s_pWindow->SetEcho(stdout, nullptr);
        s_pSession = new CHostSession(*s_pWindow);
        s_pSession->Add((BinDir() + "kapro\\KaproRig.test").c_str());
        s_pSession->Add((BinDir() + "kapro\\" + K.pLibrary).c_str());
        s_pSession->Collect(20555);
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        s_sSettings = std::string(dir) + K.pName + "-tester-" + std::to_string(GetCurrentProcessId()) + ".ini";
        DeleteFileA(s_sSettings.c_str());
        s_pSettings = new CMyIniFile;
        s_pSettings->SetFileName(s_sSettings.c_str());
        int version = 0;
        s_pSession->Plugin(0).GetTesterID(&version, s_pSettings);
        s_pUnit = new bench::SimControl;
        s_pUnit->Open(kPort);
    }

    static void TearDownTestSuite()
    {
        delete s_pSession;
        delete s_pWindow;
        delete s_pUnit;
        s_pSettings->CloseFile();
        delete s_pSettings;
        DeleteFileA(s_sSettings.c_str());
    }

    // A setting of section [20555]; the settings file is read at each use.
    static void Setting(const char* pKey, const std::string& value)
    {
        s_pSettings->WriteKey("20555", pKey, value.c_str());
    }

    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
        ASSERT_TRUE(s_pUnit->IsOpen());
        Unit({std::string("unit ") + K.pModule, "autoboot 300", "clear", "default all", "devices reset"});
        s_pWindow->m_aLines.clear();
        s_pWindow->m_aRequests.clear();
    }

    void Unit(std::initializer_list<std::string> lines)
    {
        for (const std::string& l : lines) ASSERT_TRUE(s_pUnit->Ok(l)) << l;
    }

    int Run(unsigned int nTest, const std::vector<std::string>& script, long nWaitMs = 60000)
    {
        RobotRun robot;
        std::vector<std::string> checked = {"check-layout on"};
        checked.insert(checked.end(), script.begin(), script.end());
        EXPECT_TRUE(robot.Start(checked, 0, nWaitMs));
        const int n = s_pSession->Run(nTest, 0, nullptr, kPort, K.pModule);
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

}  // namespace kapro_test

// The fixture of a VORK kit's host tests: each suite that derives from it
// loads the library afresh (its held script empty) into one test-host
// session against the simulated module on COM10, identified as the kit's
// module, the reset mark set as after power-on; every dialog the robot
// waits for gets the layout check.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/vork_host/vork_session.h"

namespace vorktest {

template <const char* kLibrary, const char* kModule>
class KitBench : public ::testing::Test
{
protected:
    static inline VorkSession* s_pBench = nullptr;

    static void SetUpTestSuite() { s_pBench = new VorkSession(kLibrary, 19286); }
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
        Module({"fault off", "reset", "chatter off", std::string("ident 1.00 ") + kModule + " 20240115", "waiting on",
                "clear"});
        s_pBench->Window().m_aLines.clear();
    }

    void Module(std::initializer_list<std::string> lines) { s_pBench->Control(lines); }
    int Run(unsigned int nTest, const std::vector<std::string>& script, long nWaitMs = 15000)
    {
        std::vector<std::string> checked = {"check-layout on"};
        checked.insert(checked.end(), script.begin(), script.end());
        return s_pBench->Run(nTest, checked, kPort, kModule, nWaitMs);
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

// A record as the module stores it, with its checksum and CR.
inline std::string WithSum(const std::string& body)
{
    unsigned sum = 0;
    for (unsigned char c : body) sum += c;
    char d[4];
    snprintf(d, sizeof d, "%02X", sum & 0xFF);
    return body + d + "\r";
}

// The result icons of a kit's test dialog once its run has ended (its OK
// enabled again), as the kit's icon resource ids (0: none of them), and the
// texts of the controls named; then OK is pressed, so the robot's script
// only waits for the dialog to go ("wait-gone").
class EndIcons
{
public:
    EndIcons(const char* pCaption, const char* pLibrary, int nFirstControl, int nCount, std::vector<int> resources,
             std::vector<int> texts = {})
        : m_thread([=] { Watch(pCaption, pLibrary, nFirstControl, nCount, resources, texts); })
    {}
    ~EndIcons()
    {
        if (m_thread.joinable()) m_thread.join();
    }
    // Once the run has ended: its dialog does not come any more.
    std::vector<int> Take()
    {
        m_bRunOver = true;
        if (m_thread.joinable()) m_thread.join();
        return m_ids;
    }
    // After Take: the texts, in the order named.
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    void Watch(const char* pCaption, const char* pLibrary, int nFirst, int nCount, const std::vector<int>& resources,
               const std::vector<int>& texts)
    {
        HMODULE kit = GetModuleHandleA(pLibrary);
        for (DWORD start = GetTickCount(); GetTickCount() - start < 120000; Sleep(20))
        {
            HWND h = FindWindowA(nullptr, pCaption);
            if (!h && m_bRunOver) return;
            if (!h || !IsWindowVisible(h) || !IsWindowEnabled(GetDlgItem(h, IDOK))) continue;
            for (int i = 0; i < nCount; ++i)
            {
                const LRESULT icon = SendDlgItemMessageA(h, nFirst + i, STM_GETICON, 0, 0);
                int id = 0;
                for (int r : resources)
                    if (icon && reinterpret_cast<HICON>(icon) == LoadIconA(kit, MAKEINTRESOURCEA(r))) id = r;
                m_ids.push_back(id);
            }
            for (int id : texts)
            {
                char b[128] = "";
                GetDlgItemTextA(h, id, b, sizeof b);
                m_texts.push_back(b);
            }
            PostMessageA(h, WM_COMMAND, IDOK, 0);
            return;
        }
    }
    std::atomic<bool> m_bRunOver{false};
    std::vector<int> m_ids;
    std::vector<std::string> m_texts;
    std::thread m_thread;
};

}  // namespace vorktest

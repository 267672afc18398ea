// CTest's base behaviour, TestSupportedTest and SendTestResult received by a
// real window on another thread.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/kitbase/ctest.h"

namespace {

struct Line
{
    std::string title, text;
    WPARAM w;
};
std::vector<Line> g_lines;

LRESULT CALLBACK ReceiverProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_TEST_RESULT)
    {
        const TEST_RESULT_TEXTS* r = reinterpret_cast<const TEST_RESULT_TEXTS*>(l);
        g_lines.push_back({r->m_pResultTitle, r->m_pResultText, w});
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

HWND MakeReceiver()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ReceiverProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ResultReceiver";
    RegisterClassA(&wc);
    return CreateWindowA("ResultReceiver", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

class CPlain : public CTest
{
public:
    CPlain() : CTest(nullptr) {}
};

TEST(Kitbase, SendTestResultFromAnotherThread)
{
    HWND h = MakeReceiver();
    ASSERT_NE(nullptr, h);
    g_lines.clear();
    CPlain t;
    const unsigned char colours[] = {RESULT_INFO, RESULT_ERROR, RESULT_SUCCESS, 0x73, RESULT_CONFIG, RESULT_DATA, 0xFF};
    std::atomic<bool> done(false);
    std::thread worker([&] {
        for (unsigned char c : colours) EXPECT_EQ(0, t.SendTestResult(h, "Title", "Text", 1, c, 0));
        t.SendTestResult(h, nullptr, "only text", 0x1FF, RESULT_INFO, 0xBEEF);
        t.SendTestResult(h, "only title", nullptr, 1, RESULT_INFO, 0);
        t.SendTestResult(h, nullptr, nullptr, 1, RESULT_INFO, 0);  // nothing sent
        t.SendTestResult(nullptr, "x", "y", 1, RESULT_INFO, 0);    // nothing sent
        done = true;
    });
    // Serve the sent messages until the worker is done.
    while (!done)
    {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    worker.join();
    ASSERT_EQ(sizeof(colours) + 2, g_lines.size());
    for (size_t i = 0; i < sizeof(colours); ++i)
    {
        EXPECT_EQ(colours[i], (g_lines[i].w >> 24) & 0xFF) << i;
        EXPECT_EQ(1u, (g_lines[i].w >> 16) & 0xFF);
        EXPECT_EQ("Title", g_lines[i].title);
        EXPECT_EQ("Text", g_lines[i].text);
    }
    const Line& a = g_lines[sizeof(colours)];
    EXPECT_EQ("", a.title);
    EXPECT_EQ("only text", a.text);
    EXPECT_EQ(0xFFu, (a.w >> 16) & 0xFF);
    EXPECT_EQ(0xBEEFu, a.w & 0xFFFF);
    EXPECT_EQ("", g_lines.back().text);
    DestroyWindow(h);
}

TEST(Kitbase, TestSupportedTest)
{
    CPlain t;
    char x[] = "x", abc[] = "ABC";
    char* names[] = {x, abc};
    EXPECT_EQ(1, t.TestSupportedTest("abc", names, 2));
    EXPECT_EQ(0, t.TestSupportedTest("abc", names, 1));
    EXPECT_EQ(0, t.TestSupportedTest("abc", names, 0));
    EXPECT_EQ(0, t.TestSupportedTest("abc", names, -1));
    EXPECT_EQ(0, t.TestSupportedTest(nullptr, names, 2));
    EXPECT_EQ(0, t.TestSupportedTest("abc", nullptr, 2));
    // Only ASCII letters fold: the CP1250 capital and small letters differ.
    char upper[] =
        "\xC8"
        "ZK",
         lower[] =
             "\xE8"
             "zk";
    char* czech[] = {upper};
    EXPECT_EQ(0, t.TestSupportedTest(lower, czech, 1));
    EXPECT_EQ(1, t.TestSupportedTest("\xC8zk", czech, 1));
}

TEST(Kitbase, BaseBehaviour)
{
    CPlain t;
    CTest* p = &t;
    EXPECT_EQ(nullptr, p->GetProductName(nullptr, nullptr, 0));
    EXPECT_STREQ("Základní testy", p->GetModuleName());
    EXPECT_EQ(0, p->IsSupportedTest("anything"));
    EXPECT_EQ(0, p->Test(0, nullptr, 0, nullptr));
    EXPECT_EQ(0, p->GetSupportedTestCount());
    unsigned int id = 77;
    EXPECT_EQ(nullptr, p->GetFirstLanguage(&id));
    EXPECT_EQ(77u, id);
    EXPECT_NE(nullptr, CTest::m_hInstanceBasicDLL);
    EXPECT_EQ(GetModuleHandleA("Kitbase.dll"), CTest::m_hInstanceBasicDLL);
    t.SetInstance(reinterpret_cast<void*>(0x1234));
    EXPECT_EQ(reinterpret_cast<void*>(0x1234), t.GetInstanceDLL());
}

TEST(Kitbase, HelpBox)
{
    std::string text, caption;
    std::thread closer([&] {
        for (int i = 0; i < 500; ++i)
        {
            HWND box = FindWindowA("#32770", "Nápověda");
            if (box)
            {
                char buf[256] = {};
                GetDlgItemTextA(box, 0xFFFF, buf, sizeof buf);
                text = buf;
                GetWindowTextA(box, buf, sizeof buf);
                caption = buf;
                PostMessageA(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(20);
        }
    });
    CPlain t;
    EXPECT_EQ(0, t.ShowHelp(nullptr, 3, 0));
    closer.join();
    EXPECT_EQ("Tento tester neobsahuje vlastní nápovědu!\t", text);
    EXPECT_EQ("Nápověda", caption);
}

}  // namespace

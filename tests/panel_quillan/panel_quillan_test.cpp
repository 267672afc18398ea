// Quillan.exe end to end with the terminal family: PanelRig and Pryme11Kit in
// its start folder, the simulated PRYME-11 on COM11, the operator robot on
// the dialogs, the loader stand-in.  What the log shows is checked in the
// files Quillan saves from it, what the terminal got in the simulator.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/kitbase/ctest.h"
#include "tests/quillan_e2e/quillan_session.h"
#include "tests/support/simclient.h"

using namespace e2e;
using namespace e2e::text;

namespace {

const char kPort[] = "COM11";
// The terminal tester's section of "tester.ini": its ID, 21072.
const std::string kSection = std::to_string(MAKE_TESTER_ID('P', 'R'));

const int kKeyCodes[26] = {27, 129, 130, 131, 132, 133, 22, 55,  56, 57, 13, 52, 53,
                           54, 43,  45,  49,  50,  51,  5,  127, 46, 48, 19, 24, 4};

// The operator's fingers on the terminal: whenever Quillan shows the
// keyboard test, every key is pressed once.
void Fingers(Quillan& q, std::atomic<bool>& stop, std::atomic<int>& presses)
{
    bench::SimControl sim;
    if (!sim.Open(kPort)) return;
    std::string keys = "key";
    for (int k : kKeyCodes) keys += " " + std::to_string(k);
    while (!stop)
    {
        HWND dlg = q.FindWindowOf("Keyboard test", 200);
        if (!dlg) continue;
        Sleep(1000);  // the reader drops what is pending first
        sim.Ok(keys.c_str());
        ++presses;
        bench::WaitFor([&] { return !IsWindow(dlg) || !IsWindowVisible(dlg) || stop; }, 60000);
    }
}

// The module dialog is waited out: the next command's own dialog has the
// same title, and the closing one must not be taken for it.
std::vector<std::string> Choose() { return {kWaitLibrary, "expect-enabled 1", "click 1", "wait-gone"}; }

}  // namespace

TEST(PanelQuillan, TestsMenuOnASimulatedPryme11)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    bench::SimControl terminal;
    ASSERT_TRUE(terminal.Open(kPort));
    ASSERT_TRUE(terminal.Ok("events clear"));

    ResetSettings();
    StartFolder f("panel");
    for (const char* lib : {"PanelRig.test", "Pryme11Kit.test"}) ASSERT_TRUE(f.AddBuilt(lib, "panel")) << lib;
    CreateDirectoryA(f.File("loader").c_str(), nullptr);
    std::string loader = f.File("loader\\panel_loader.exe");
    ASSERT_TRUE(CopyFileA((BinDir() + "\\panel_loader.exe").c_str(), loader.c_str(), FALSE));
    std::string image = f.File("test image.hex");
    {
        HANDLE h = CreateFileA(image.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD put = 0;
        WriteFile(h, "IMAGE", 5, &put, nullptr);
        CloseHandle(h);
    }
    WriteIni("tester.ini", kSection.c_str(), "PORT_NAME", kPort);
    WriteIni("tester.ini", kSection.c_str(), "LOADER_PATH", loader.c_str());
    WriteIni("tester.ini", kSection.c_str(), "TEST_FIRMWARE", image.c_str());
    WriteIni("tester.ini", kSection.c_str(), "PRODUCT_FIRMWARE", image.c_str());

    std::string out;
    std::unique_ptr<Quillan> pq =
        StartChosen(f, {kWaitSelection, "expect-enabled 1", "select 32791 \"Terminal - *\""}, &out);
    ASSERT_TRUE(pq != nullptr) << out;
    Quillan& q = *pq;

    std::atomic<bool> stop{false};
    std::atomic<int> presses{0};
    std::thread fingers(Fingers, std::ref(q), std::ref(stop), std::ref(presses));

    // Display test to its end; the module is named once, then remembered.
    std::vector<std::string> s{"use window \"Tester\"",     "command 1502", kWaitLibrary,
                               "select 33802 \"PRYME-11\"", "click 1",      "wait dialog \"Display test\""};
    for (int i = 0; i < 10; ++i) s.push_back("click 32808");
    // No binary or analog inputs, no RTC upload on the PRYME-11.
    for (const char* test : {"command 1507", "command 1508", "command 1509"})
    {
        s.push_back("use window \"Tester\"");
        s.push_back(test);
        Append(s, Choose());
    }
    // The test firmware upload asks nothing.
    Append(s, {"use window \"Tester\"", "command 1501"});
    EXPECT_EQ(0, q.Robot(s, &out, 40000)) << out;

    // The loader got the port; the LED test takes it back.
    std::string log;
    std::string loaderLog = f.File("loader\\panel_loader.log");
    EXPECT_TRUE(bench::WaitFor([&] { return Contains(log = ReadFileBytes(loaderLog), "end"); }, 15000)) << log;
    EXPECT_TRUE(Contains(log, "cmdline " + Quote(loader) + " -c COM11 38400 8 0 -f " + Quote(image) + " -w q -r"))
        << log;
    EXPECT_TRUE(Contains(log, "port COM11 open ok")) << log;

    s = {"use window \"Tester\"", "command 1504"};
    Append(s, Choose());
    Append(s, {"wait dialog \"LED test\"", "close", "answer ok \"It cannot close dialog while test pending!\"",
               "use dialog \"LED test\"", "expect-enabled 1", "click 1", "wait-gone"});
    // The keyboard test broken off with the close box; the manual LEDs.
    Append(s, {"use window \"Tester\"", "command 1506"});
    Append(s, Choose());
    Append(s, {"wait dialog \"Keyboard test\"", "close", "wait-gone", "use window \"Tester\"", "command 1512"});
    Append(s, Choose());
    Append(s, {"wait dialog \"__Manuální nastavení jednotlivých LED\"", "click 32888", "click 32906", "wait-gone"});
    EXPECT_EQ(0, q.Robot(s, &out, 40000)) << out;
    EXPECT_EQ("ok 19200", terminal.Command("baud"));

    // The full test to its end; the production firmware is not wanted.
    s = {"use window \"Tester\"", "command 1500"};
    Append(s, Choose());
    s.push_back("wait dialog \"Display test\"");
    for (int i = 0; i < 10; ++i) s.push_back("click 32808");
    Append(s, {"wait dialog \"Backlit test\"", "expect-enabled 1", "click 1", "wait dialog \"LED test\"",
               "expect-enabled 1", "click 1", "wait dialog \"Speaker test\"", "expect-enabled 1", "click 1",
               "wait dialog \"Keyboard test\"", "expect-enabled 1", "click 1",
               "answer no \"Do you want to upload PRYME multi-protocol firmware to terminal?*\""});
    EXPECT_EQ(0, q.Robot(s, &out, 40000)) << out;

    std::string all = f.File("all.txt");
    std::string red = f.File("red.txt");
    EXPECT_EQ(0, q.Robot(SaveLogAndQuit(all, red), &out)) << out;
    stop = true;
    fingers.join();
    EXPECT_EQ(0, q.WaitExit());
    EXPECT_GE(presses.load(), 1);

    std::string text = ReadFileBytes(all);
    EXPECT_TRUE(Contains(text, "\r\nDisplay test:\r\n    test has been finished\r\n")) << text;
    EXPECT_EQ(3u, Count(text, "\r\nThis test is not supported for PRYME-11\r\n")) << text;
    EXPECT_TRUE(Contains(text,
                         "\r\nUpload test firmware to terminal - Loader:\r\n"
                         "    starting application Loader for upload firmware to terminal\r\n"))
        << text;
    EXPECT_TRUE(Contains(text, "\r\nLED test:\r\n    test has been finished\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nKeyboard test:\r\n    user break\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\nManual LED set:\r\n    test has been finished\r\n")) << text;
    EXPECT_TRUE(Contains(text,
                         "\r\nFull test for PRYME-11:\r\nDisplay test:\r\n    test has been finished\r\n"
                         "Backlit test:\r\n    test has been finished\r\nLED test:\r\n"
                         "    test has been finished\r\nSpeaker test:\r\n    test has been finished\r\n"
                         "Keyboard test:\r\n    test has been finished\r\n"
                         "    full test has been finished\r\n"))
        << text;
    EXPECT_FALSE(Contains(text, "Upload PRYME multi-protocol firmware")) << text;
    EXPECT_FALSE(Contains(text, "Product identification failed")) << text;

    // The red lines alone: the refusals and the user break.
    std::string errors = ReadFileBytes(red);
    EXPECT_EQ(3u, Count(errors, "This test is not supported for PRYME-11")) << errors;
    EXPECT_TRUE(Contains(errors, "    user break\r\n")) << errors;
    EXPECT_FALSE(Contains(errors, "test has been finished")) << errors;
    EXPECT_FALSE(Contains(errors, "full test has been finished")) << errors;

    // The terminal got the LED pattern, the manual LED and the display pages.
    std::string events = terminal.Value("events");
    EXPECT_TRUE(Contains(events, "led:4:3 led:4:12 led:4:15 led:4:0 led:0:3")) << events;
    EXPECT_TRUE(Contains(events, "led:0:3")) << events;
    EXPECT_EQ(2u, Count(events, "uchar:13:AA55AA55AA55AA55")) << events;  // two display tests
}

// Queld1539Kit and Queld14AKit loaded as Quillan loads them (the test
// host), against the simulated ASCII display on COM13, with the operator
// robot on their dialogs: the test strings fitted to the display, the
// brightness ramp and the counter poll, the manual text, the current
// configuration; every byte checked in what the display received.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/queldrig_host/queld_t_bench.h"
#include "testers/queld/queldrig/queldrig.h"

namespace {

using vorktest::AfterIdentify;
using vorktest::Line;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::WriteBytes;
const unsigned char INFO = 0x70, ERR = 0x71, OK = 0x72, CONFIG = 0x74;

// The configuration of a display at address AA with 4 digits, 2400 Bd, no
// checksum.
const char kFourDigits[] = "%00010A0400\r\"01W4\r";

// A record with its checksum: the byte sum of the text before it.
std::string Sum(const std::string& record)
{
    unsigned v = 0;
    for (unsigned char c : record) v += c;
    char b[3];
    snprintf(b, sizeof b, "%02X", v & 0xFF);
    return record + b + "\r";
}

// The place of the manual text dialog of this process while it shows,
// until quit is set.
struct ManualWatch
{
    RECT rc = {0, 0, 0, 0};
    volatile LONG seen = 0, quit = 0;
};
DWORD WINAPI WatchManualDialog(LPVOID p)
{
    ManualWatch& w = *static_cast<ManualWatch*>(p);
    while (!InterlockedCompareExchange(&w.quit, 0, 0))
    {
        HWND h = FindWindowA("#32770", "Manual text setting");
        DWORD pid = 0;
        if (h) GetWindowThreadProcessId(h, &pid);
        RECT rc;
        if (h && pid == GetCurrentProcessId() && IsWindowVisible(h) && GetWindowRect(h, &rc))
        {
            w.rc = rc;
            InterlockedExchange(&w.seen, 1);
        }
        Sleep(5);
    }
    return 0;
}

// A command list's text with a CR for each "<CR>".
std::string Records(std::string list)
{
    for (size_t at = list.find("<CR>"); at != std::string::npos; at = list.find("<CR>", at + 1))
        list.replace(at, 4, "\r");
    return list;
}

}  // namespace

// The supported models, the object per call and the texts of both, no
// display needed.
TEST(QueldDigitLibraries, ModelsAndTexts)
{
    CHostPlugin a, b;
    CTest *p = nullptr, *q = nullptr;
    queldtest::LoadTwins(a, "Queld1539Kit.test", b, "Queld14AKit.test", &p, &q);
    if (HasFatalFailure()) return;
    EXPECT_STREQ("QUELD-15..39", p->GetModuleName());
    EXPECT_EQ(15, p->GetSupportedTestCount());
    EXPECT_STREQ("QUELD-39", p->GetSupportedTest(14));
    EXPECT_EQ(nullptr, p->GetSupportedTest(15));
    EXPECT_EQ(1, p->IsSupportedTest("quelD-25"));
    EXPECT_EQ(0, p->IsSupportedTest("QUELD-18")) << "inside the range, not in the table";
    EXPECT_EQ(2, q->GetSupportedTestCount());
    EXPECT_STREQ("QUELD-14A", q->GetSupportedTest(1));
    EXPECT_EQ(nullptr, q->GetSupportedTest(2));
    EXPECT_STREQ("Do you realyy want to quit the test?", p->GetMessageA(167));
    EXPECT_STREQ("Counters test", q->GetMessageA(110));
    EXPECT_STREQ("File open error!", q->GetMessageA(86));
    EXPECT_STREQ("user break", q->GetMessageA(5)) << "the tester's texts behind the kit's";
    EXPECT_STREQ("Brightness setting", p->GetDialogName(2090));
    EXPECT_STREQ("Number of digit settings", q->GetDialogName(2057));
    EXPECT_STREQ("Brightness %d:", p->GetDialogControlName(2081, 32795));
    EXPECT_STREQ("", q->GetDialogControlName(2052, 1)) << "a control the table does not list";
}

struct Queld1539Library
{
    static const char* Library() { return "Queld1539Kit.test"; }
    static const char* Module() { return "QUELD-25"; }
};
class Queld1539 : public queldtest::TBenchSuite<Queld1539Library>
{};

// The display test on 4 digits: the patterns cut to the display, typed
// text fitted and cleaned, the point pattern with the ramp stopped, the
// ramp's records and its two closing ones, the quit question.
TEST_F(Queld1539, DisplayTest)
{
    s_p->Script(kFourDigits);
    const std::string kTest = "use dialog \"Display test\"";
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_DISPLAY, {"wait dialog \"Display test\"",
                                                        "expect 32801 \"1234\"",
                                                        "expect-disabled 32805",
                                                        "settext 32801 \"1.2\"",
                                                        "settext 32801 \".5\"",
                                                        "expect 32801 \"5\"",
                                                        "settext 32801 \"1.23.4.56\"",
                                                        "expect 32801 \"1.23.4.\"",
                                                        "settext 32801 \"1!2\"",
                                                        "expect 32801 \"12\"",
                                                        "click 32802",
                                                        "expect 32801 \"5678\"",
                                                        "click 32802",
                                                        "expect 32802 \"Next test\"",
                                                        "click 32802",
                                                        "expect 32801 \" . . . .\"",
                                                        "expect 32802 \"Brightness test\"",
                                                        "click 32802",
                                                        "expect 32802 \"End\"",
                                                        "expect-disabled 32801",
                                                        "expect 32804 \"2\"",
                                                        "check-layout",
                                                        "click 32805",
                                                        "expect 32802 \"Brightness test\"",
                                                        "click 32802",
                                                        "click 32802",
                                                        "answer cancel \"Do you realyy want to quit the test?\"",
                                                        kTest,
                                                        "click 32802",
                                                        "answer ok \"Do you realyy want to quit the test?\"",
                                                        "wait-gone"}));
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Display test", ""), Line(INFO, "", "display test has been finished")}),
        s_p->Lines());
    const std::string rx = AfterIdentify(s_p->Received());
    EXPECT_EQ(0u, rx.find("??*\"01T1234\r\"01T  1.2\r")) << rx;
    EXPECT_NE(std::string::npos, rx.find("\"01T   5\r")) << rx;
    EXPECT_NE(std::string::npos, rx.find("\"01T1.23.4.\r")) << rx;
    EXPECT_EQ(std::string::npos, rx.find('!')) << "a typed \"!\" is no text: " << rx;
    EXPECT_NE(std::string::npos,
              rx.find("\"01T5678\r\"01T0000\r\"01T . . . .\r\"01T8.8.8.8.\r\"01J0\r\"01J1\r\"01J2\r"))
        << rx;
    // "Previous test" stops the ramp and shows the points again before the
    // next ramp; each ramp ends with the points at brightness 10.
    EXPECT_NE(std::string::npos, rx.find("\"01JA\r\"01T . . . .\r\"01T8.8.8.8.\r")) << rx;
    const std::string end = "\"01T . . . .\r\"01JA\r";
    EXPECT_EQ(rx.size() - end.size(), rx.rfind(end)) << rx;
}

// Typed texts keep their order: a refused character is taken out with the
// caret left behind what was typed, in the display test's string and in
// the setup's initialization text.  A test string is fitted whole, also
// past 63 characters.
TEST_F(Queld1539, TypedTextsKeepTheirOrder)
{
    s_p->Script(kFourDigits);
    const std::string kLong = "1" + std::string(62, '.') + "2345";
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_DISPLAY, {"wait dialog \"Display test\"",
                                                        "settext 32801 \"\"",
                                                        "type 32801 \"1!2*3\"",
                                                        "expect 32801 \"123\"",
                                                        "settext 32801 \"" + kLong + "\"",
                                                        "expect 32801 \"" + kLong.substr(0, 66) + "\"",
                                                        "key 0 escape",
                                                        "wait-gone"}));
    const std::string rx = AfterIdentify(s_p->Received());
    EXPECT_NE(std::string::npos, rx.find("\"01T 123\r")) << rx;
    EXPECT_EQ(std::string::npos, rx.find("\"01T 321\r")) << rx;
    EXPECT_NE(std::string::npos, rx.find("\"01T" + kLong.substr(0, 66) + "\r")) << rx;
    EXPECT_EQ(std::string::npos, rx.find("\"01T   " + kLong.substr(0, 63) + "\r")) << "the field's first 63 only: " << rx;

    s_p->Reset();
    s_p->Script(kFourDigits);
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP, {"wait dialog \"Display settings\"", "settext 32777 \"\"",
                                          "type 32777 \"1!2*3?4$^%\"", "expect 32777 \"1234\"", "click 32782",
                                          "wait-gone"}));
    EXPECT_EQ("??%00010A0400\r%01W0000\r\"01JA\r\"01W4\r\"01T1234\r!", AfterIdentify(s_p->Received()));
}

// A stored digit count of 0 is 16 digits: the patterns fill 16.
TEST_F(Queld1539, DisplayTestSixteenDigits)
{
    s_p->Script("%00010A0400\r\"01W0\r");
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_DISPLAY, {"wait dialog \"Display test\"",
                                                        "expect 32801 \"1234123412341234\"", "click 32802",
                                                        "expect 32801 \"5678567856785678\"", "check-layout",
                                                        "key 0 escape", "wait-gone"}));
    const std::string rx = AfterIdentify(s_p->Received());
    EXPECT_EQ(0u, rx.find("??*\"01T1234123412341234\r\"01T5678567856785678\r")) << rx;
}

// A display that does not answer (delay 255): every level shows "Err", the
// ramp goes on, and Escape still ends the test once the ramp has sent its
// two closing records.
TEST_F(Queld1539, SilentDisplayRamp)
{
    s_p->Script("%0001FF0400\r");
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_DISPLAY, {"wait dialog \"Display test\"", "click 32802", "click 32802", "click 32802",
                                            "click 32802", "expect 32804 \"Err\"", "key 0 escape", "wait-gone"}));
    const std::string rx = AfterIdentify(s_p->Received());
    EXPECT_NE(std::string::npos, rx.find("\"01T . . . .\r\"01T8.8.8.8.\r\"01J0\r")) << rx;
    const std::string end = "\"01T . . . .\r\"01JA\r";
    EXPECT_EQ(rx.size() - end.size(), rx.rfind(end)) << rx;
}

// The manual text at address 5 with checksums: the digits blanked, the
// equivalent message's checksum over its own text; the slider's record.
TEST_F(Queld1539, ManualText)
{
    s_p->Script("%00050A0440\r\"05W412\r");
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_MANUAL,
                       {"wait dialog \"Manual text setting\"", "expect 32791 \"?05T\\00\\00\\00\\00?\?<CR>\"",
                        "expect 32790 \"?05T    ?\?<CR>\"", "expect 32795 \"Brightness 10:\"", "key 32794 right",
                        "expect 32795 \"Brightness 11:\"", "expect 32790 \"\"", "key 0 escape", "wait-gone"}));
    EXPECT_EQ("??*" + Sum("\"05T\\00\\00\\00\\00") + Sum("\"05JB"), AfterIdentify(s_p->Received()));
}

// The manual text of a display whose stored count is 0 (16 digits): the
// dialog grows for 16 digits and stays inside the work area, so the last
// digit can be clicked with the mouse; a watcher in this process reads the
// dialog's place while it shows.
TEST_F(Queld1539, ManualTextSixteenDigitsInsideTheWorkArea)
{
    s_p->Script("%00050A0400\r\"05W0\r");
    ManualWatch watch;
    HANDLE watcher = CreateThread(nullptr, 0, WatchManualDialog, &watch, 0, nullptr);
    ASSERT_NE(nullptr, watcher);
    std::string blank;
    for (int i = 0; i < 16; ++i) blank += "\\00";
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_MANUAL, {"wait dialog \"Manual text setting\"",
                                           "expect 32791 \"?05T" + blank + "<CR>\"", "use control 4015",
                                           "mouse-click 7", "use dialog \"Manual text setting\"",
                                           "expect 32791 \"?05T" + blank.substr(3) + "\\80<CR>\"", "check-layout",
                                           "close",
                                           "wait-gone"}));
    InterlockedExchange(&watch.quit, 1);
    WaitForSingleObject(watcher, 10000);
    CloseHandle(watcher);
    ASSERT_TRUE(watch.seen);
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_GT(watch.rc.right - watch.rc.left, 600) << "grown for 16 digits";
    EXPECT_GE(watch.rc.left, work.left);
    EXPECT_GE(watch.rc.top, work.top);
    EXPECT_LE(watch.rc.right, work.right);
    EXPECT_LE(watch.rc.bottom, work.bottom);
    EXPECT_EQ(0u, AfterIdentify(s_p->Received()).find("??*\"05T" + blank + "\r")) << "16 digits blanked first";
}

// The current configuration: line, delay (255 is the display that does
// not answer, 0 a delay), watchdog, digits and checksum of the text read.
TEST_F(Queld1539, ShowConfiguration)
{
    const struct
    {
        const char* script;
        std::vector<const char*> values;  // address, baud, parity, delay, watchdog, digits, CRC
    } cases[] = {
        {"%00050A0670\r", {"5", "9600", "sudá (EVEN)", "10", "0", "4", "used"}},
        {"%0007FF0920\r%07W01F4\r\"07W0\r", {"7", "57600", "lichá (ODD)", "without response", "500", "16", "unused"}},
        {"%0000000100\r", {"0", "300", "žádná (NO)", "0", "0", "4", "unused"}},
    };
    for (const auto& c : cases)
    {
        s_p->Reset();
        s_p->Script(c.script);
        std::vector<std::string> robot = {"wait dialog \"Current display setting\""};
        for (size_t i = 0; i < c.values.size(); ++i)
            robot.push_back("expect " + std::to_string(32880 + i) + " \"" + c.values[i] + "\"");
        robot.insert(robot.end(), {"check-layout", "click 1", "wait-gone"});
        EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_SHOW, robot)) << c.script;
        EXPECT_EQ("??*", AfterIdentify(s_p->Received()));
        EXPECT_TRUE(s_p->Lines().empty());
    }
}

// Setup at address 5, 10 ms, 9600 Bd, even parity, checksum on: the
// parameters record without a checksum, the others with theirs, then "!";
// the result line from the configuration written.
TEST_F(Queld1539, Setup)
{
    s_p->Script(kFourDigits);
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP,
                       {"wait dialog \"Display settings\"", "expect 32774 \"QUELD-25\"", "expect 32781 \"1\"",
                        "expect 32778 \"4\"", "expect 32783 \"10\"", "expect-disabled 32779", "settext 32781 \"5\"",
                        "settext 32780 \"10\"", "select 32775 \"960*\"", "select 32776 \"Sud*\"", "click 32770",
                        "settext 32778 \"16\"", "settext 32777 \"12.3!4567890123456\"",
                        "expect 32777 \"12.34567890123456\"", "settext 32783 \"7\"", "click 32782", "wait-gone"}));
    EXPECT_EQ(
        (std::vector<std::string>{Line(INFO, "Display QUELD-15..39 configuration", ""),
                                  Line(CONFIG, "", "display configuration: adresa 5; 9600 Bd, parita sudá (EVEN)"),
                                  Line(OK, "", "display configuration has been succesfully finished")}),
        s_p->Lines());
    EXPECT_EQ("??%00050A0670\r" + Sum("%05W0000") + Sum("\"05J7") + Sum("\"05W0") + Sum("\"05T12.34567890123456") + "!",
              AfterIdentify(s_p->Received()));
}

// The record fields open with the records read (behind the fixed ones, and
// behind "$" AA "E"), so that Set writes them again; the checks refuse
// with the focus on the field; Cancel sends "*", the close box nothing.
TEST_F(Queld1539, SetupKeepsRecordsAndChecks)
{
    const std::string kRead = "%00010A0400\r%01W0000\r\"01JA\r\"01W4\r\"01T----\r\"01T1234\r$01E\r\"01T8888\r";
    s_p->Script(kRead);
    const std::string kUse = "use dialog \"Display settings\"";
    EXPECT_EQ(QUELD_SETUP_DONE, s_p->Run(QUELD_TEST_SETUP, {"wait dialog \"Display settings\"",
                                                            "expect 32784 \"?01T1234<CR>\"",
                                                            "expect 32786 \"?01T8888<CR>\"",
                                                            "settext 32778 \"0\"",
                                                            "click 32782",
                                                            "answer ok \"'Number of digits:*\"",
                                                            kUse,
                                                            "settext 32778 \"4\"",
                                                            "click 32772",
                                                            "settext 32779 \"0\"",
                                                            "click 32782",
                                                            "answer ok \"Watch-dogu time:*\"",
                                                            kUse,
                                                            "settext 32779 \"65535\"",
                                                            "settext 32777 \"12345\"",
                                                            "settext 32783 \"16\"",
                                                            "click 32782",
                                                            "answer cancel \"Initialization text:*(4)*(5)*(4)?\"",
                                                            "answer ok \"Text length must*\"",
                                                            kUse,
                                                            "click 32782",
                                                            "answer ok \"Initialization text:*\"",
                                                            "answer ok \"Brightness:*\"",
                                                            kUse,
                                                            "expect 32777 \"----\"",
                                                            "settext 32783 \"15\"",
                                                            "click 32782",
                                                            "wait-gone"}));
    EXPECT_EQ("??%00010A0400\r%01WFFFF\r\"01JF\r\"01W4\r\"01T----\r\"01T1234\r$01E\r\"01T8888\r!",
              AfterIdentify(s_p->Received()));

    s_p->Reset();
    s_p->Script(kFourDigits);
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_SETUP, {"wait dialog \"Display settings\"", "click 2", "wait-gone"}));
    EXPECT_EQ(Line(ERR, "", "user break"), s_p->Lines().back());
    EXPECT_EQ("??*", AfterIdentify(s_p->Received()));
    s_p->Reset();
    s_p->Script(kFourDigits);
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_SETUP, {"wait dialog \"Display settings\"", "close", "wait-gone"}));
    EXPECT_EQ("??", AfterIdentify(s_p->Received())) << "the close box sends nothing";
}

// The further records' "..." opens the command list for the display's
// state; its lines go into the field and are written after the text.
TEST_F(Queld1539, SetupCommandList)
{
    s_p->Script(kFourDigits);
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP,
                       {"wait dialog \"Display settings\"", "click 32785", "wait dialog \"Manual command entry\"",
                        "click 32824", "click 32831", "wait-gone", "use dialog \"Display settings\"",
                        "expect 32784 \"$01X<CR>\"", "click 32782", "wait-gone"}));
    EXPECT_EQ("??%00010A0400\r%01W0000\r\"01JA\r\"01W4\r\"01T----\r$01X\r!", AfterIdentify(s_p->Received()));

    // The list's mark typed into the send-text and text dialogs is refused
    // (it would be a CR in the records); the texts without it go in.
    s_p->Reset();
    s_p->Script(kFourDigits);
    const std::string kList = "use dialog \"Manual command entry\"";
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP,
                       {"wait dialog \"Display settings\"", "click 32785", "wait dialog \"Manual command entry\"",
                        "click 32833", "wait dialog \"Text to send\"", "settext 32865 \"a<CR>b\"", "click 32866",
                        "answer ok \"The text contains*<CR>*\"", "use dialog \"Text to send\"",
                        "settext 32865 \"a CR b\"", "click 32866", "wait-gone", kList, "click 32826",
                        "wait dialog \"Text to display\"", "settext 32870 \"1<CR>\"", "click 32871",
                        "answer ok \"The text contains*\"", "use dialog \"Text to display\"",
                        "settext 32870 \"12.34\"", "click 32871", "wait-gone", kList, "click 32831", "wait-gone",
                        "use dialog \"Display settings\"", "expect 32784 \">a CR b<CR>?01T12.34<CR>\"", "click 32782",
                        "wait-gone"}));
    EXPECT_EQ("??%00010A0400\r%01W0000\r\"01JA\r\"01W4\r\"01T----\r>a CR b\r\"01T12.34\r!",
              AfterIdentify(s_p->Received()));

    // The brightness line: 0 and 17 refused with the focus back on the
    // field, 16 written as 0.
    s_p->Reset();
    s_p->Script(kFourDigits);
    const std::string kBright = "use dialog \"Brightness setting\"";
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP,
                       {"wait dialog \"Display settings\"", "click 32785", "wait dialog \"Manual command entry\"",
                        "click 32834", "wait dialog \"Brightness setting\"", "settext 32875 \"0\"", "click 32876",
                        "answer ok \"Brightness:*1 to 16*\"", kBright, "expect-focus 32875", "settext 32875 \"17\"",
                        "click 32876", "answer ok \"Brightness:*1 to 16*\"", kBright, "settext 32875 \"16\"",
                        "click 32876", "wait-gone", "use dialog \"Manual command entry\"", "click 32831", "wait-gone",
                        "use dialog \"Display settings\"", "expect 32784 \"?01J0<CR>\"", "click 32782", "wait-gone"}));
    EXPECT_EQ("??%00010A0400\r%01W0000\r\"01JA\r\"01W4\r\"01T----\r\"01J0\r!", AfterIdentify(s_p->Received()));

    // A text after a digit count of its own comes back whole from the list
    // (the count handed to the list is the fixed records' 4), and Set
    // writes it.
    s_p->Reset();
    s_p->Script("%00010A0400\r%01W0000\r\"01JA\r\"01W4\r\"01T----\r\"01W8\r\"01T12345678\r");
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP,
                       {"wait dialog \"Display settings\"", "expect 32784 \"?01W8<CR>?01T12345678<CR>\"",
                        "click 32785", "wait dialog \"Manual command entry\"", "expect-item 32820 \"?01T12345678<CR>\"",
                        "click 32831", "wait-gone", "use dialog \"Display settings\"",
                        "expect 32784 \"?01W8<CR>?01T12345678<CR>\"", "click 32782", "wait-gone"}));
    EXPECT_EQ("??%00010A0400\r%01W0000\r\"01JA\r\"01W4\r\"01T----\r\"01W8\r\"01T12345678\r!",
              AfterIdentify(s_p->Received()));
}

// Offline: a fresh save is byte-exact; it loads back and saves the same
// bytes; a downloaded file (ending "!" CR) loads with every record; a file
// over 255 bytes is refused.
TEST_F(Queld1539, OfflineFiles)
{
    const std::string file = TempPath("q1539.queld"), again = TempPath("q1539b.queld"), big = TempPath("q1539c.queld");
    const std::string kFresh = "%00000A0400\r%00W0000\r\"00JA\r\"00W4\r\"00T----\r!";
    const std::string kDownloaded = "%00030A0500\r%03W0064\r\"03J5\r\"03W2\r\"03T12\r\"03T34\r$03E\r\"03T--\r!\r";
    DeleteFileA(file.c_str());
    DeleteFileA(again.c_str());
    ASSERT_TRUE(WriteBytes(big, kDownloaded + std::string(256, ' ')));
    const std::string kUse = "use dialog \"Display settings (offline)\"";
    EXPECT_EQ(QUELD_DONE, s_p->RunOffline({"wait dialog \"Display settings (offline)\"",
                                           "expect 32898 \"4\"",
                                           "expect 32897 \"----\"",
                                           "expect 32904 \"10\"",
                                           "click 32903",
                                           "wait dialog \"Ulo*\"",
                                           "filename \"" + file + "\"",
                                           "answer ok \"File has been succesfully saved.\"",
                                           kUse,
                                           "click 32902",
                                           "wait dialog \"Otev*\"",
                                           "filename \"" + big + "\"",
                                           "answer ok \"File read error!\"",
                                           kUse,
                                           "expect 32901 \"0\"",
                                           "click 32902",
                                           "wait dialog \"Otev*\"",
                                           "filename \"" + file + "\"",
                                           kUse,
                                           "click 32903",
                                           "wait dialog \"Ulo*\"",
                                           "filename \"" + again + "\"",
                                           "answer ok \"File has been succesfully saved.\"",
                                           kUse,
                                           "click 2",
                                           "wait-gone"}));
    EXPECT_EQ(kFresh, ReadBytes(file));
    EXPECT_EQ(kFresh, ReadBytes(again));

    ASSERT_TRUE(WriteBytes(big, kDownloaded));
    DeleteFileA(file.c_str());
    s_p->Reset();
    EXPECT_EQ(QUELD_DONE,
              s_p->RunOffline({"wait dialog \"Display settings (offline)\"", "click 32902", "wait dialog \"Otev*\"",
                               "filename \"" + big + "\"", kUse, "expect 32901 \"3\"", "expect 32899 \"100\"",
                               "expect 32904 \"5\"", "expect 32897 \"12\"", "expect 32905 \"?03T34<CR>\"",
                               "expect 32907 \"?03T--<CR>\"", "check-layout", "click 32903", "wait dialog \"Ulo*\"",
                               "filename \"" + file + "\"", "answer ok \"File has been succesfully saved.\"", kUse,
                               "click 2", "wait-gone"}));
    EXPECT_EQ(kDownloaded.substr(0, kDownloaded.size() - 1), ReadBytes(file));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Offline display QUELD-15..39 configuration", ""),
                                        Line(INFO, "", "user break")}),
              s_p->Lines());
    for (const std::string& f : {file, again, big}) DeleteFileA(f.c_str());
}

// The file limit at the save and at the load (the product's own reader):
// a configuration of 255 bytes is saved and loads back whole; one of 256
// is refused at the save, before a file is chosen, so that no file is
// written that loading would refuse.
TEST_F(Queld1539, OfflineFileLimit)
{
    const std::string file = TempPath("q1539-limit.queld");
    const std::string kFixed = "%00000A0400\r%00W0000\r\"00JA\r\"00W4\r\"00T----\r";
    const auto further = [](int queries, int pauses) {
        std::string f;
        for (int i = 0; i < queries; ++i) f += "$00F<CR>";
        for (int i = 0; i < pauses; ++i) f += "$00W12<CR>";
        return f;
    };
    const std::string k255 = further(41, 1), k256 = further(37, 4);
    const std::string kBytes255 = kFixed + Records(k255) + "!";
    ASSERT_EQ(255u, kBytes255.size());
    ASSERT_EQ(256u, (kFixed + Records(k256) + "!").size());
    DeleteFileA(file.c_str());
    const std::string kUse = "use dialog \"Display settings (offline)\"";
    EXPECT_EQ(QUELD_DONE, s_p->RunOffline({"wait dialog \"Display settings (offline)\"",
                                           "settext 32905 \"" + k256 + "\"",
                                           "click 32903",
                                           "answer ok \"Configuration write error!\"",
                                           kUse,
                                           "settext 32905 \"" + k255 + "\"",
                                           "click 32903",
                                           "wait dialog \"Ulo*\"",
                                           "filename \"" + file + "\"",
                                           "answer ok \"File has been succesfully saved.\"",
                                           kUse,
                                           "settext 32905 \"\"",
                                           "click 32902",
                                           "wait dialog \"Otev*\"",
                                           "filename \"" + file + "\"",
                                           kUse,
                                           "expect 32905 \"" + k255 + "\"",
                                           "click 2",
                                           "wait-gone"}));
    EXPECT_EQ(kBytes255, ReadBytes(file));

    // Files the reader refuses whole, the field left as it was: one byte
    // over, and a zero byte inside.
    for (const std::string& bytes : {kFixed + Records(k256) + "!", kFixed + std::string(1, '\0') + "!"})
    {
        ASSERT_TRUE(WriteBytes(file, bytes));
        EXPECT_EQ(QUELD_DONE, s_p->RunOffline({"wait dialog \"Display settings (offline)\"",
                                               "settext 32905 \"$00F<CR>\"",
                                               "click 32902",
                                               "wait dialog \"Otev*\"",
                                               "filename \"" + file + "\"",
                                               "answer ok \"File read error!\"",
                                               kUse,
                                               "expect 32905 \"$00F<CR>\"",
                                               "click 2",
                                               "wait-gone"}))
            << bytes.size();
    }
    DeleteFileA(file.c_str());
}

struct Queld14ALibrary
{
    static const char* Library() { return "Queld14AKit.test"; }
    static const char* Module() { return "QUELD-14A"; }
};
class Queld14A : public queldtest::TBenchSuite<Queld14ALibrary>
{};

// Enter acts as "Next test"; the counter poll: inputs and counters; no
// reset reported, none counted.
TEST_F(Queld14A, CounterPoll)
{
    s_p->Reset({"inputs 1 0", "counters 18 171"});
    s_p->Script(kFourDigits);
    EXPECT_EQ(QUELD_DONE,
              s_p->Run(QUELD_TEST_DISPLAY,
                       {"wait dialog \"Display test\"", "expect 32791 \"1234\"", "key 32791 enter",
                        "expect 32791 \"5678\"", "click 32792", "click 32792", "expect 32792 \"Counters test\"",
                        "click 32792", "expect 32795 \"18\"", "expect 32796 \"171\"", "expect 32799 \"1\"",
                        "expect 32801 \"0\"", "expect 32803 \"0\"", "check-layout", "key 0 escape", "wait-gone"}));
    const std::string rx = AfterIdentify(s_p->Received());
    EXPECT_EQ(0u, rx.find("??*\"01T1234\r\"01T5678\r\"01T0000\r\"01T . . . .\r\"01I\r")) << rx;
}

// The full test: the setup, then the display test; a setup that the display
// does not confirm, or that is cancelled, runs no display test.
TEST_F(Queld14A, Autotest)
{
    s_p->Script(kFourDigits);
    EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_FULL, {"wait dialog \"Display settings\"", "click 32782", "wait-gone",
                                                     "wait dialog \"Display test\"", "key 0 escape", "wait-gone"}));
    EXPECT_EQ((std::vector<std::string>{
                  Line(INFO, "Display full test", ""), Line(INFO, "Display QUELD-14A configuration", ""),
                  Line(CONFIG, "", "display configuration: adresa 1; 2400 Bd, parita žádná (NO)"),
                  Line(OK, "", "display configuration has been succesfully finished"), Line(INFO, "Display test", ""),
                  Line(INFO, "", "display test has been finished")}),
              s_p->Lines());

    const struct
    {
        const char* sim;
        const char* robot;
        const char* line;
    } cases[] = {{"storeanswer off", "click 32782", "display configuration error"},
                 {"storeanswer on", "click 2", "user break"}};
    for (const auto& c : cases)
    {
        s_p->Reset({c.sim});
        s_p->Script(kFourDigits);
        EXPECT_EQ(QUELD_DONE, s_p->Run(QUELD_TEST_FULL, {"wait dialog \"Display settings\"", c.robot, "wait-gone"}));
        EXPECT_EQ((std::vector<std::string>{Line(INFO, "Display full test", ""),
                                            Line(INFO, "Display QUELD-14A configuration", ""), Line(ERR, "", c.line)}),
                  s_p->Lines())
            << c.line;
    }
}

// Setup and a fresh offline save without the brightness record.
TEST_F(Queld14A, SetupAndOffline)
{
    s_p->Script(kFourDigits);
    EXPECT_EQ(QUELD_SETUP_DONE,
              s_p->Run(QUELD_TEST_SETUP, {"wait dialog \"Display settings\"", "settext 32778 \"2\"", "click 32782",
                                          "answer ok \"Initialization text:*\"", "use dialog \"Display settings\"",
                                          "click 32782", "wait-gone"}));
    EXPECT_EQ("??%00010A0400\r%01W0000\r\"01W2\r\"01T--\r!", AfterIdentify(s_p->Received()));
    EXPECT_EQ(Line(CONFIG, "", "display configuration: adresa 1; 2400 Bd, parita žádná (NO)"), s_p->Lines()[1]);

    const std::string file = TempPath("q14a.queld");
    DeleteFileA(file.c_str());
    s_p->Reset();
    EXPECT_EQ(QUELD_DONE,
              s_p->RunOffline({"wait dialog \"Display settings (offline)\"", "click 32908", "wait dialog \"Ulo*\"",
                               "filename \"" + file + "\"", "answer ok \"File has been succesfully saved.\"",
                               "use dialog \"Display settings (offline)\"", "click 2", "wait-gone"}));
    EXPECT_EQ("%00000A0400\r%00W0000\r\"00W4\r\"00T----\r!", ReadBytes(file));
    DeleteFileA(file.c_str());
}

// The manual text of a 6-digit display in two rows: blank digits sent
// first; segment a of the first digit stays a raw code in the equivalent
// message, segments b and c of the second are its "1".
TEST_F(Queld14A, ManualText)
{
    s_p->Script("%00010A0400\r\"01W6\r");
    const std::string kUse = "use dialog \"Manual text settings\"";
    EXPECT_EQ(
        QUELD_DONE,
        s_p->Run(QUELD_TEST_MANUAL,
                 {"wait dialog \"Manual text settings\"", "expect 32810 \"?01T      <CR>\"", "use control 4000",
                  "mouse-click 7", kUse, "expect 32811 \"?01T\\80\\00\\00\\00\\00\\00<CR>\"", "use control 4001",
                  "mouse-click 6", "mouse-click 5", kUse, "expect 32810 \"?01T\\801    <CR>\"", "check-layout", "close",
                  "wait-gone"}));
    EXPECT_EQ(
        "??*\"01T\\00\\00\\00\\00\\00\\00\r\"01T\\80\\00\\00\\00\\00\\00\r"
        "\"01T\\80\\40\\00\\00\\00\\00\r\"01T\\80\\60\\00\\00\\00\\00\r",
        AfterIdentify(s_p->Received()));
}

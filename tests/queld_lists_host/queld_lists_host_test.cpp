// The command lists of the QUELD ASCII kits, reached as the operator
// reaches them: the "..." of a record field in the kit's offline dialog,
// loaded as Quillan loads the kit (the test host), with the operator robot.
// The state handed in (the address field, the checksum box, the segments or
// digits) and the lines that the sub-dialogs add, the refusals, the
// re-derivation after a deletion, and the text that OK hands back.  The
// robot's texts cannot hold a double quote: "?" stands for it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "testers/queld/queldrig/queldrig.h"
#include "tests/queldrig_host/queld_t_bench.h"

namespace {

using vorktest::TempPath;
using vorktest::WriteBytes;

const char kList[] = "use dialog \"Manual command entry\"";

}  // namespace

class QueldLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    }
};

// The bargraph list at address 3 without checksum: a restart, a parameter
// line (a refused address first) that moves to address 2 with checksums,
// the lines after it with theirs, the bars' configuration for 32 segments,
// the kit's bar level and pattern lines for them, a text to send
// (one that would start a record refused); deleting the parameter line
// takes the lines after it back to address 3 without checksums.
TEST_F(QueldLists, Bargraph)
{
    queldtest::TBench kit("Queld12ABKit.test", "QUELD-12A");
    kit.Reset();
    const char kOffline[] = "use dialog \"Indicator setting (offline)\"";
    std::vector<std::string> s = {
        "check-layout on", "wait dialog \"Indicator setting (offline)\"", "settext 33029 \"3\"", "click 33042",
        "wait dialog \"Manual command entry\"", "shot Z:\\tmp\\queld-bar-list.png", "click 32854",
        "expect-item 32850 \"$03X<CR>\"", "click 32851", "wait dialog \"Parameters setting*\"",
        "shot Z:\\tmp\\queld-bar-params.png", "settext 32872 \"256\"", "settext 32873 \"10\"", "click 32876",
        "answer ok \"Display address:*\"", "settext 32872 \"2\"", "check 32875", "click 32876", "wait-gone", kList,
        "expect-item 32850 \"%03020A0440<CR>\"", "click 32854", "expect-item 32850 \"$02XDE<CR>\"", "click 32858",
        "wait dialog \"Indicator settings\"", "shot Z:\\tmp\\queld-bar-setting.png", "expect-checked 32895",
        "expect-checked 32987", "check 32896", "click 32990", "wait-gone", kList, "expect-item 32850 \"^02W950<CR>\"",
        // The kit's bar dialogs, for the 32 segments the setting line set.
        "click 32856", "wait dialog \"Separate LED setting\"", "settext 32996 \"-1\"", "click 32997", "wait-gone",
        kList, "expect-item 32850 \"^02S0FFCF<CR>\"", "click 32857", "wait dialog \"Separate LED setting\"",
        "click 33001", "wait-gone", kList, "expect-item 32850 \"^02V000000000C6<CR>\"",
        "click 32859", "wait dialog \"Text to send\"", "settext 32890 \"a*b\"", "click 32891",
        "answer ok \"The text contains*\"", "settext 32890 \"hello\"", "click 32891", "wait-gone", kList,
        "expect-item 32850 \">hello<CR>\"", "select 32850 1", "click 32862", "expect-item 32850 \"^03W9<CR>\"",
        "click 32863", "wait-gone", kOffline, "expect 33041 \"$03X<CR>$03X<CR>^03W9<CR>^03S0FF<CR>^03V000000000<CR>>hello<CR>\"",
        // Cancel hands back nothing, the watchdog and pause lines (their
        // refusals first) included.
        "click 33042", "wait dialog \"Manual command entry\"", "click 32852", "wait dialog \"Watch-Dog time setting\"",
        "shot Z:\\tmp\\queld-bar-watchdog.png", "settext 32881 \"0\"", "click 32882", "answer ok \"Watch-dog time:*\"",
        "check 32880", "expect-disabled 32881", "click 32882", "wait-gone", kList, "expect-item 32850 \"%03W0000<CR>\"",
        "click 32853", "wait dialog \"Pause setting\"", "shot Z:\\tmp\\queld-bar-pause.png", "settext 32885 \"256\"",
        "click 32886", "answer ok \"Pause:*\"", "settext 32885 \"5\"", "click 32886", "wait-gone", kList,
        "expect-item 32850 \"$03W05<CR>\"", "click 32859", "wait dialog \"Text to send\"",
        "shot Z:\\tmp\\queld-bar-text.png", "click 2", "wait-gone", kList, "click 2", "wait-gone", kOffline,
        "expect 33041 \"$03X<CR>$03X<CR>^03W9<CR>^03S0FF<CR>^03V000000000<CR>>hello<CR>\"", "click 2", "wait-gone"};
    EXPECT_EQ(QUELD_DONE, kit.RunOffline(s));
}

// The digit lists: Queld1539Kit at address 0 with checksums on 4 digits
// (a text of five digits refused with both counts, '12.34' taken; a count
// of 16 written 0; a brightness of 17 refused, 16 written 0; all of it as
// it was when the list is opened again); Queld14AKit
// keeps a brightness record of a loaded file as a line of no kind and has
// no brightness button.
TEST_F(QueldLists, Digits)
{
    {
        queldtest::TBench kit("Queld1539Kit.test", "QUELD-25");
        kit.Reset();
        std::vector<std::string> s = {"check-layout on",
                                      "wait dialog \"Display settings (offline)\"",
                                      "check 32890",
                                      "click 32906",
                                      "wait dialog \"Manual command entry\"",
                                      "shot Z:\\tmp\\queld-digit-list.png",
                                      "click 32826",
                                      "wait dialog \"Text to display\"",
                                      "shot Z:\\tmp\\queld-digit-text.png",
                                      "settext 32870 \"12345\"",
                                      "click 32871",
                                      "answer ok \"*number of digits (4) is diferent from text length (5)*\"",
                                      "settext 32870 \"12.34\"",
                                      "click 32871",
                                      "wait-gone",
                                      kList,
                                      "expect-item 32820 \"?00T12.34CE<CR>\"",
                                      "click 32827",
                                      "wait dialog \"Number of digits setting\"",
                                      "shot Z:\\tmp\\queld-digit-count.png",
                                      "settext 32861 \"16\"",
                                      "click 32860",
                                      "wait-gone",
                                      kList,
                                      "expect-item 32820 \"?00W009<CR>\"",
                                      "click 32834",
                                      "wait dialog \"Brightness setting\"",
                                      "shot Z:\\tmp\\queld-digit-brightness.png",
                                      "settext 32875 \"17\"",
                                      "click 32876",
                                      "answer ok \"Brightness:*\"",
                                      "settext 32875 \"16\"",
                                      "click 32876",
                                      "wait-gone",
                                      kList,
                                      "expect-item 32820 \"?00J0FC<CR>\"",
                                      "click 32831",
                                      "wait-gone",
                                      "use dialog \"Display settings (offline)\"",
                                      "expect 32905 \"?00T12.34CE<CR>?00W009<CR>?00J0FC<CR>\"",
                                      // Reopened, the lines are as they were; the other
                                      // small dialogs, each cancelled.
                                      "click 32906",
                                      "wait dialog \"Manual command entry\"",
                                      "expect-item 32820 \"?00T12.34CE<CR>\"",
                                      "expect-item 32820 \"?00W009<CR>\"",
                                      "click 32821",
                                      "wait dialog \"Display parameters setting\"",
                                      "shot Z:\\tmp\\queld-digit-params.png",
                                      "click 2",
                                      "wait-gone",
                                      kList,
                                      "click 32822",
                                      "wait dialog \"Watch-Dog time setting\"",
                                      "click 2",
                                      "wait-gone",
                                      kList,
                                      "click 32823",
                                      "wait dialog \"Pause setting\"",
                                      "click 2",
                                      "wait-gone",
                                      kList,
                                      "click 32833",
                                      "wait dialog \"Text to send\"",
                                      "click 2",
                                      "wait-gone",
                                      kList,
                                      "click 32831",
                                      "wait-gone",
                                      "use dialog \"Display settings (offline)\"",
                                      "expect 32905 \"?00T12.34CE<CR>?00W009<CR>?00J0FC<CR>\"",
                                      "click 2",
                                      "wait-gone"};
        EXPECT_EQ(QUELD_DONE, kit.RunOffline(s));
    }
    queldtest::TBench kit("Queld14AKit.test", "QUELD-14A");
    kit.Reset();
    const std::string file = TempPath("queld-lists-14a.queld");
    ASSERT_TRUE(WriteBytes(file, "%0000000400\r\"00W4\r\"00T----\r\"00J5\r!\r"));
    const char kOffline[] = "use dialog \"Display settings (offline)\"";
    std::vector<std::string> s = {"wait dialog \"Display settings (offline)\"",
                                  "click 32907",
                                  "wait dialog \"Otev*\"",
                                  "filename \"" + file + "\"",
                                  kOffline,
                                  "expect 32905 \"?00J5<CR>\"",
                                  "click 32906",
                                  "wait dialog \"Manual command entry\"",
                                  "shot Z:\\tmp\\queld-14a-list.png",
                                  "check-layout",
                                  "expect-item 32820 \"?00J5<CR>\"",
                                  "expect 32834 \"Command list*\"",
                                  "click 32831",
                                  "wait-gone",
                                  kOffline,
                                  "expect 32905 \"?00J5<CR>\"",
                                  "click 2",
                                  "wait-gone"};
    EXPECT_EQ(QUELD_DONE, kit.RunOffline(s));
    DeleteFileA(file.c_str());
}

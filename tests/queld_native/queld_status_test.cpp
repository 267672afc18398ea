// The reader of the QUELD ASCII displays' status answer and the five value
// fields of the status polls.
#include <gtest/gtest.h>

#include <string>

#include "testers/queld/common/queld_status.h"

namespace {

std::string Fields(const CQueldStatusFields& f)
{
    std::string s;
    for (int i = 0; i < CQueldStatusFields::FIELDS; ++i) s += std::string(i ? " " : "") + f.Text(i);
    return s;
}

}  // namespace

TEST(QueldStatus, Answers)
{
    struct
    {
        const char* answer;
        int kind;
        int s1, s2, reset;
        unsigned c1, c2;
    } cases[] = {
        {"!05112AB\r", QUELD_STATUS_READ, 1, 0, 1, 18, 171},
        {"!054FFFF\r", QUELD_STATUS_READ, 0, 0, 0, 255, 255},
        {"!057ffff\r", QUELD_STATUS_READ, 1, 1, 0, 255, 255},
        // Noise before the mark; the checksum digits behind the four are cut.
        {"\x1B:!0540102E7\r", QUELD_STATUS_READ, 0, 0, 0, 1, 2},
        // The counters end at the first character that is no digit.
        {"!0541G\r", QUELD_STATUS_READ, 0, 0, 0, 0, 1},
        {"!05\r4\r", QUELD_STATUS_READ, 1, 0, 0, 0, 4},  // CR as the status character
        {"?\r", QUELD_STATUS_ERROR, 0, 0, 0, 0, 0},
        {"?!05112AB\r", QUELD_STATUS_ERROR, 0, 0, 0, 0, 0},
        {"!05112AB?\r", QUELD_STATUS_READ, 1, 0, 1, 18, 171},
        {"!051\r", QUELD_STATUS_NONE, 0, 0, 0, 0, 0},      // four characters after the mark
        {"!05112AB", QUELD_STATUS_NONE, 0, 0, 0, 0, 0},    // no CR
        {"\r", QUELD_STATUS_NONE, 0, 0, 0, 0, 0},
        {"", QUELD_STATUS_NONE, 0, 0, 0, 0, 0},
        {nullptr, QUELD_STATUS_NONE, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        _QUELD_STATUS s = {-1, -1, -1, 999, 999};
        SCOPED_TRACE(c.answer ? c.answer : "(none)");
        ASSERT_EQ(c.kind, QueldReadStatus(c.answer, &s));
        if (c.kind != QUELD_STATUS_READ)
        {
            EXPECT_EQ(999u, s.nCounterS1);  // untouched
            continue;
        }
        EXPECT_EQ(c.s1, s.bInputS1);
        EXPECT_EQ(c.s2, s.bInputS2);
        EXPECT_EQ(c.reset, s.bReset);
        EXPECT_EQ(c.c1, s.nCounterS1);
        EXPECT_EQ(c.c2, s.nCounterS2);
    }
}

// The fields as a poll shows them: the reset count goes on over an error
// and shows again with the next status; no answer changes nothing.
TEST(QueldStatus, Fields)
{
    CQueldStatusFields f;
    EXPECT_EQ("- - - - -", Fields(f));
    EXPECT_EQ(0, f.Take(nullptr));
    EXPECT_EQ(1, f.Take("!05112AB\r"));
    EXPECT_EQ("18 171 1 0 1", Fields(f));
    EXPECT_EQ(1, f.Take("?\r"));
    EXPECT_EQ("Err Err Err Err Err", Fields(f));
    EXPECT_EQ(0, f.Take("!05"));
    EXPECT_EQ("Err Err Err Err Err", Fields(f));
    EXPECT_EQ(1, f.Take("!0560000\r"));
    EXPECT_EQ("0 0 0 1 1", Fields(f));
    EXPECT_EQ(1, f.Take("!0510000\r"));
    EXPECT_EQ("0 0 1 0 2", Fields(f));
    EXPECT_EQ(2u, f.Resets());
    EXPECT_STREQ("", f.Text(CQueldStatusFields::FIELDS));
}

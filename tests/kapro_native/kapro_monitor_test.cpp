// The KAPRO monitor frame, the reply scanner and the readers of the
// monitor's answers, natively under the sanitizers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kapro_native/kapro_links.h"
#include "testers/kapro/monitor/monitor_frame.h"
#include "testers/kapro/monitor/monitor_text.h"

using kapro_test::Bytes;
using kapro_test::ScriptLink;

namespace {

// A reply frame as a unit sends it (its checksum is never checked).
Bytes Reply(const std::string& text, unsigned char byte5 = 0x7F, unsigned char length = 0)
{
    const unsigned char l = length ? length : static_cast<unsigned char>(text.size() + 4);
    Bytes f = {0x68, l, l, 0x68, 0x7F, byte5, 0x07, 0xF5};
    f.insert(f.end(), text.begin(), text.end());
    f.push_back(0x5A);
    f.push_back(0x16);
    return f;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes r;
    for (const Bytes& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

Bytes Str(const char* s) { return Bytes(s, s + std::strlen(s)); }

}  // namespace

TEST(KaproFrame, Request)
{
    unsigned char frame[KAPRO_FRAME_BUFFER];
    const unsigned char cmd[] = "I000000\n";
    ASSERT_EQ(18, KaproBuildRequest(frame, sizeof frame, cmd, 8));
    EXPECT_EQ((Bytes{0x68, 0x0C, 0x0C, 0x68, 0x7F, 0x7F, 0x47, 0xF5, 0x49, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x0A,
                     0xAD, 0x16}),
              Bytes(frame, frame + 18));
    // The longest command fills the buffer; one more byte does not fit.
    unsigned char big[KAPRO_COMMAND_MAX + 1] = {0};
    EXPECT_EQ(KAPRO_FRAME_BUFFER, KaproBuildRequest(frame, sizeof frame, big, KAPRO_COMMAND_MAX));
    EXPECT_EQ(0, KaproBuildRequest(frame, sizeof frame, big, KAPRO_COMMAND_MAX + 1));
    EXPECT_EQ(0, KaproBuildRequest(frame, sizeof frame, big, -1));
    EXPECT_EQ(10, KaproBuildRequest(frame, sizeof frame, big, 0));
}

// The scanner over scripted reads: one case a row.
TEST(KaproScanner, Replies)
{
    struct Case
    {
        const char* what;
        std::vector<Bytes> reads;
        const char* expected;
        int result;
        std::string text;
    };
    const Bytes ok = Reply("=A0\r\n");
    const Case cases[] = {
        {"whole reply", {ok}, nullptr, 5, "=A0\r\n"},
        {"split over three reads",
         {Bytes(ok.begin(), ok.begin() + 3), Bytes(ok.begin() + 3, ok.begin() + 9), Bytes(ok.begin() + 9, ok.end())},
         nullptr,
         5,
         "=A0\r\n"},
        {"noise and an echo first", {Cat({Bytes{0x00, 0x55, 0x16}, Str("I000000\n"), ok})}, nullptr, 5, "=A0\r\n"},
        {"second length differs", {Cat({Bytes{0x68, 0x09, 0x08}, ok})}, nullptr, 5, "=A0\r\n"},
        {"wrong byte 3", {Cat({Bytes{0x68, 0x09, 0x09, 0x67}, ok})}, nullptr, 5, "=A0\r\n"},
        {"wrong byte 4", {Cat({Bytes{0x68, 0x09, 0x09, 0x68, 0x7E}, ok})}, nullptr, 5, "=A0\r\n"},
        {"wrong byte 6", {Cat({Bytes{0x68, 0x09, 0x09, 0x68, 0x7F, 0x00, 0x47}, ok})}, nullptr, 5, "=A0\r\n"},
        {"wrong byte 7", {Cat({Bytes{0x68, 0x09, 0x09, 0x68, 0x7F, 0x00, 0x07, 0xF4}, ok})}, nullptr, 5, "=A0\r\n"},
        {"byte 5 is 00", {Reply("O.K.", 0x00)}, "O.K.", 4, "O.K."},
        {"L of 10: six bytes", {Reply("123456789", 0x7F, 10)}, nullptr, 6, "123456"},
        {"L of 4: one byte", {Reply("xyz", 0x7F, 4)}, nullptr, 1, "x"},
        {"L of 0: one byte", {Reply("xyz", 0x7F, 0x01)}, nullptr, 1, "x"},
        {"junk before the stop byte",
         {Cat({Bytes(ok.begin(), ok.end() - 1), Bytes{0x68, 0x00}, Bytes{0x16}})},
         nullptr,
         5,
         "=A0\r\n"},
        {"expected text present", {Reply("RAM O.K. 1024")}, "O.K.", 13, "RAM O.K. 1024"},
        {"expected text missing", {Reply("RAM error"), Reply("O.K.")}, "O.K.", 0, "RAM error"},
        {"empty expected matches", {Reply("x")}, "", 1, "x"},
        {"bytes after the reply dropped", {Cat({Reply("a"), Reply("b")})}, nullptr, 1, "a"},
        {"silence", {}, nullptr, KAPRO_SCAN_TIMEOUT, ""},
        {"a reply too late", {Bytes{}, Bytes{}, Bytes{}, ok}, nullptr, KAPRO_SCAN_TIMEOUT, ""},
    };
    for (const Case& c : cases)
    {
        ScriptLink link(c.reads);  // an empty chunk is a read without bytes
        CMonitorScanner s;
        const int r = s.ScanReply(link, "R003002,01\n", c.expected);
        EXPECT_EQ(c.result, r) << c.what;
        if (r >= 0) EXPECT_EQ(c.text, std::string(s.Reply())) << c.what;
        ASSERT_FALSE(link.m_aWritten.empty()) << c.what;
        EXPECT_EQ(21u, link.m_aWritten[0].size()) << c.what;
    }
}

TEST(KaproScanner, LimitArgumentsAndPortErrors)
{
    CMonitorScanner s;
    ScriptLink none;
    EXPECT_EQ(KAPRO_SCAN_NO_COMMAND, s.ScanReply(none, static_cast<const char*>(nullptr), nullptr));
    EXPECT_EQ(KAPRO_SCAN_NO_COMMAND, s.ScanReply(none, static_cast<const unsigned char*>(nullptr), 3, nullptr));
    const unsigned char b[] = {1, 2};
    EXPECT_EQ(KAPRO_SCAN_BAD_LENGTH, s.ScanReply(none, b, 0, nullptr));
    EXPECT_EQ(KAPRO_SCAN_BAD_LENGTH, s.ScanReply(none, b, -5, nullptr));
    EXPECT_EQ(0, none.m_nQueries);

    // Silent: the call ends with the first read that ends past the limit.
    struct Limit
    {
        unsigned long limit;
        int reads;
    };
    for (const Limit& l : {Limit{1000, 3}, Limit{5000, 13}, Limit{8000, 21}})
    {
        ScriptLink silent;
        const unsigned long start = silent.m_nNow;
        EXPECT_EQ(KAPRO_SCAN_TIMEOUT, s.ScanReply(silent, "T:RAM\n", "O.K.", l.limit));
        EXPECT_EQ(l.reads, silent.m_nQueries) << l.limit;
        EXPECT_GT(silent.m_nNow - start, l.limit);
    }
    // A request the server refuses comes back at once: each read is padded
    // to the server's read time, so the call makes as many reads as on a
    // silent line.
    {
        ScriptLink away;
        away.m_bGone = -1;
        const unsigned long start = away.m_nNow;
        EXPECT_EQ(KAPRO_SCAN_TIMEOUT, s.ScanReply(away, "T:RAM\n", "O.K.", 1000));
        EXPECT_EQ(3, away.m_nQueries);
        EXPECT_EQ(3, away.m_nPauses);
        EXPECT_GT(away.m_nNow - start, 1000UL);
    }
    // An answer longer than the buffer counts as a read without bytes.
    ScriptLink big({Bytes(KAPRO_RECEIVE_SIZE + 1, 0x68), Reply("ok")});
    EXPECT_EQ(2, s.ScanReply(big, b, 2, nullptr));
    EXPECT_EQ((Bytes{0x68, 0x06, 0x06, 0x68, 0x7F, 0x7F, 0x47, 0xF5, 1, 2, 0x3D, 0x16}), big.m_aWritten[0]);
}

TEST(KaproText, BannerAndIdentification)
{
    // The banner in pieces, with NUL bytes that would hide the rest.
    CRawText banner;
    const char* pieces[] = {"\x00noise Kov", "rix Mar\x00hold", " VELTO-", "01 core\r\nSystem rea", "dy\r\n"};
    const int lengths[] = {10, 13, 7, 19, 4};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(0, KaproBannerComplete(banner.Text())) << i;
        banner.Append(reinterpret_cast<const unsigned char*>(pieces[i]), lengths[i]);
    }
    EXPECT_EQ(1, KaproBannerComplete(banner.Text()));
    EXPECT_EQ(std::string::npos, std::string(banner.Text(), banner.Length()).find('\0'));

    // Bounded: endless noise keeps the newer half.
    CRawText noise;
    const unsigned char junk[100] = {'x'};
    for (int i = 0; i < 200; ++i) noise.Append(junk, 100);
    EXPECT_LE(noise.Length(), CRawText::RAW_TEXT_MAX);
    noise.Append(reinterpret_cast<const unsigned char*>("System ready"), 12);
    EXPECT_NE(nullptr, std::strstr(noise.Text(), "System ready"));

    // The identification frame read raw, its byte 5 a NUL.
    Bytes frame = Reply("board= KAPRO-03 ;cpu=Kovrix 386 (VELTO-01);rom=512;sn=0310 4217 ;", 0x00);
    CRawText info;
    info.Append(frame.data(), static_cast<int>(frame.size()) - 2);
    EXPECT_EQ(0, KaproIdentComplete("board=VELTO-01;Kovrix;sn=1"));
    EXPECT_EQ(0, KaproIdentComplete("board=VELTO-01;sn=1;"));
    EXPECT_EQ(1, KaproIdentComplete(info.Text()));
    struct Field
    {
        const char* key;
        int found;
        const char* value;
    };
    const Field fields[] = {
        {"board=", 1, "KAPRO-03"}, {"xtal=", 0, "???"}, {"sn=", 1, "0310 4217"}, {"rom=", 1, "512"}, {"", 0, "???"}};
    for (const Field& f : fields)
    {
        CDynString v;
        EXPECT_EQ(f.found, KaproIdentValue(info.Text(), f.key, v)) << f.key;
        EXPECT_STREQ(f.value, v.GetString()) << f.key;
    }
}

TEST(KaproText, AddressSwitch)
{
    struct Case
    {
        const char* reply;
        int ok;
        int s;
    };
    const Case cases[] = {
        {"=A0\r\n", 1, 5}, {"=F0\r\n", 1, 15}, {"=10\r\n", 1, 8},  {"=80\r\n", 1, 1},     {"=0F\r\n", 1, 0},
        {"=00\r\n", 1, 0}, {"=a0\r\n", 1, 5},  {"=A0\n\r", 0, 0},  {"=A0\r", 0, 0},       {"A0\r\n", 0, 0},
        {"=", 0, 0},       {"", 0, 0},         {"=A00\r\n", 0, 0}, {"=A0\r\nrest", 1, 5},
    };
    for (const Case& c : cases)
    {
        int s = -1;
        EXPECT_EQ(c.ok, KaproReadSwitch(c.reply, &s)) << c.reply;
        if (c.ok) EXPECT_EQ(c.s, s) << c.reply;
    }
}

TEST(KaproText, Clock)
{
    struct Case
    {
        const char* reply;
        int result;
        const char* shown;  // with "????" for an unknown day
    };
    const Case cases[] = {
        {"RTC d:20241215 t:02354202\r\n", KAPRO_CLOCK_OK, "15. 12. 2024 - 02:35:42 (Tu)"},
        {"t:23595906 d:19991231x", KAPRO_CLOCK_OK, "31. 12. 1999 - 23:59:59 (Sa)"},
        {"d:20241215t:02354207", KAPRO_CLOCK_OK,
         "15. 12. 2024 - 02:35:42 (????"
         ")"},
        {"d:20241215", KAPRO_CLOCK_NO_DATE, nullptr},  // ten characters from the marker
        {"no clock", KAPRO_CLOCK_NO_DATE, nullptr},
        {"d:20241215 ", KAPRO_CLOCK_NO_TIME, nullptr},
        {"d:20241215 t:0235420", KAPRO_CLOCK_NO_TIME, nullptr},
    };
    for (const Case& c : cases)
    {
        _KAPRO_CLOCK clock = {};
        EXPECT_EQ(c.result, KaproReadClock(c.reply, &clock)) << c.reply;
        if (!c.shown) continue;
        CDynString text;
        KaproClockText(clock, "????", text);
        EXPECT_STREQ(c.shown, text.GetString());
    }
    _KAPRO_CLOCK tuesday = {2024, 12, 15, 2, 35, 42, 2};
    CDynString cmd;
    KaproClockCommand(tuesday, cmd);
    EXPECT_STREQ("G20241215,02354202:FF0040\n", cmd.GetString());
    _KAPRO_CLOCK zero = {};
    KaproClockCommand(zero, cmd);
    EXPECT_STREQ(KAPRO_CMD_CLOCK_RESET, cmd.GetString());
}

TEST(KaproText, LiteralSubstitution)
{
    CDynString out;
    KaproReplaceNumber(out, "Error (%d)", -10);
    EXPECT_STREQ("Error (-10)", out.GetString());
    KaproReplaceNumber(out, "no number", 5);
    EXPECT_STREQ("no number", out.GetString());
    KaproReplaceFirst(out, "time error (%s) %s %d", "%s%n%d", "d:x");
    EXPECT_STREQ("time error (%s) %s %d", out.GetString()) << "a marker that is not there";
    KaproReplaceFirst(out, "time error (%s) %s", "%s", "%n%d%s");
    EXPECT_STREQ("time error (%n%d%s) %s", out.GetString());
    const char* const values[] = {"2.14 %s", "3"};
    KaproSubstitute(out, "    BIOS version: %s (revision %s)", "%s", values, 2);
    EXPECT_STREQ("    BIOS version: 2.14 %s (revision 3)", out.GetString());
    KaproSubstitute(out, "only %s", "%s", values, 2);
    EXPECT_STREQ("only 2.14 %s", out.GetString());
    out.InitBuffer("Error (%d)");
    KaproReplaceNumber(out, out.GetString(), 7);
    EXPECT_STREQ("Error (7)", out.GetString());
}

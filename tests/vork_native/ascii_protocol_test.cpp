// The serial ASCII line's vocabulary and checks natively under the
// sanitizers: checksum, speed codes, product name, binary frame, segment
// codes, the start thread's answers and the configuration-file checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testers/serialascii/ascii_protocol.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace {
std::string Str(CDynString& s) { return s.GetString() ? s.GetString() : "(null)"; }
}  // namespace

TEST(AsciiProtocol, AppendCRC)
{
    struct Case
    {
        const char* command;
        int flag;
        int result;
        const char* after;
    } cases[] = {
        {"%0102030405\r", 1, 1, "%010203040514\r"},
        {"%01\r23\r", 1, 1, "%01F8\r23\r"},  // the first CR, the sum over all but the last
        {"%0102030405\r", 0, 0, "%0102030405\r"},
        {"\x01\x02\r", 1, 1,
         "\x01\x02"
         "03\r"},              // below 0x10: a leading "0"
        {"%01", 1, 0, "%01"},  // no CR
    };
    CDynString scratch(32);
    for (const auto& c : cases)
    {
        CDynString cmd(c.command);
        EXPECT_EQ(c.result, AsciiAppendCRC(&cmd, c.flag, scratch)) << c.command;
        EXPECT_EQ(c.after, Str(cmd)) << c.command;
    }
    CDynString none;
    EXPECT_EQ(0, AsciiAppendCRC(&none, 1, scratch));
    EXPECT_EQ(0, AsciiAppendCRC(nullptr, 1, scratch));
}

TEST(AsciiProtocol, SpeedCodes)
{
    const long bauds[] = {2400, 300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 2400};
    for (int code = 0; code <= 10; ++code) EXPECT_EQ(bauds[code], AsciiBaudOfCode(code)) << code;
    EXPECT_EQ(2400, AsciiBaudOfCode(-3));
    EXPECT_EQ(ASCII_PARITY_NONE, AsciiParityOfConfig(0x50));
    EXPECT_EQ(ASCII_PARITY_EVEN, AsciiParityOfConfig(0x30));
    EXPECT_EQ(ASCII_PARITY_ODD, AsciiParityOfConfig(0x20));
}

TEST(AsciiProtocol, ProductName)
{
    struct Case
    {
        const char* ident;
        const char* name;
    } cases[] = {
        {"1.00/VORK-01*20240115\r", "VORK-01"},
        {"V1/VxVORK-02*V9\r", "VORK-02"},  // the last "V" before the "*"
        {"1.00/ABC*VORK\r", "ABC"},        // no "V" before the "*": behind the "/"
        {"1.00-ABC*VORK\r", ""},
        {"", ""},
    };
    CDynString work(32);
    for (const auto& c : cases) EXPECT_STREQ(c.name, AsciiProductName(work, c.ident, 'V')) << c.ident;
    EXPECT_STREQ("QUELD-12A", AsciiProductName(work, "2/QUELD-12A*2024\r", 'Q'));
    CDynString noisy(4);
    const unsigned char read[] = {0x55, 0x00, '1', '/', 'V', 0x00, 'X', '\r'};
    EXPECT_EQ(1, AsciiAppendRead(noisy, read, 8));
    EXPECT_EQ(1, AsciiAppendRead(noisy, read + 2, 2));
    EXPECT_STREQ(
        "\x55"
        "1/VX\r1/",
        noisy.GetString())
        << "zero bytes do not cut the read off";
    CDynString late("::1.00/VORK-01*2024\r");
    AsciiDropLeading(late, ':');
    EXPECT_STREQ("1.00/VORK-01*2024\r", late.GetString());
    AsciiDropLeading(late, ':');
    EXPECT_STREQ("1.00/VORK-01*2024\r", late.GetString());
    EXPECT_STREQ("", AsciiProductName(work, nullptr, 'V'));
}

TEST(AsciiProtocol, BinaryFrame)
{
    struct Case
    {
        std::vector<unsigned char> bytes;
        int expected;
        int complete;
        std::vector<unsigned char> frame;
    } cases[] = {
        {{0x41, 0xFF, 0x10, 0x20, 0x30}, 3, 1, {0x10, 0x20, 0x30}},
        {{0xFF, 0x10, 0xFF, 0x20, 0x30, 0x40}, 3, 1, {0x20, 0x30, 0x40}},
        {{0x10, 0x20, 0x30}, 1, 0, {}},      // no 0xFF: nothing counts
        {{0xFF, 0xFF, 0x05}, 1, 1, {0x05}},  // a 0xFF stored as data starts the frame again
    };
    for (const auto& c : cases)
    {
        CAsciiFrameReader r;
        ASSERT_EQ(1, r.Start(c.expected));
        EXPECT_EQ(c.complete, r.Feed(c.bytes.data(), static_cast<int>(c.bytes.size())));
        if (c.complete) EXPECT_EQ(c.frame, std::vector<unsigned char>(r.Frame(), r.Frame() + r.Length()));
    }
    CAsciiFrameReader r;
    EXPECT_EQ(1, r.Start(ASCII_FRAME_SIZE));
    EXPECT_EQ(0, r.Start(ASCII_FRAME_SIZE + 1)) << "longer than the frame buffer";
    const unsigned char many[40] = {0xFF};
    EXPECT_EQ(0, r.Feed(many, 40));
    EXPECT_EQ(0, r.Start(0));
}

TEST(AsciiProtocol, SegmentCodes)
{
    struct Case
    {
        const char* text;
        int calls;
        const char* after;
    } cases[] = {
        {"\\60\\60", 1, "1\\60"}, {"\\60\\60", 2, "11"},      {"\\66\\66", 1, "4Y"}, {"\\61", 1, "1."},
        {"\\DA\\DA", 1, "2Z"},    {"\\00\\02\\FC", 1, " -0"}, {"\\60x", 1, "1x"},    {"\\6", 1, "\\6"},
    };
    for (const auto& c : cases)
    {
        CDynString s(c.text);
        for (int i = 0; i < c.calls; ++i) AsciiReplaceSegments(&s);
        EXPECT_EQ(c.after, Str(s)) << c.text;
    }
    AsciiReplaceSegments(nullptr);
}

TEST(AsciiProtocol, StartAnswers)
{
    struct Case
    {
        std::string bytes;
        int want;
    } cases[] = {
        {":", ASCII_START_ANSWER},      {"::", ASCII_START_ANSWER},       {"xy:", ASCII_START_ANSWER},
        {"\x1B", ASCII_START_LOOPBACK}, {"a\x1B:", ASCII_START_LOOPBACK}, {":\x1B", ASCII_START_ANSWER},
        {"abc", ASCII_START_NOTHING},   {"", ASCII_START_NOTHING},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.want, AsciiStartAnswer(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                           static_cast<int>(c.bytes.size())))
            << c.bytes;
}

// What an upload would send, and the text steps before it.
TEST(AsciiProtocol, UploadChecks)
{
    struct Case
    {
        std::string text;
        int verdict;
        int length;
    } cases[] = {
        {"%0102030405\r@00A\r!\r", ASCII_BODY_OK, 17},
        {"%0102030405\r", ASCII_BODY_OK, 12},  // without "!": one is added
        {"", ASCII_BODY_EMPTY, 0},             // would clear the module
        {"!\r", ASCII_BODY_EMPTY, 0},
        {">free text\r!", ASCII_BODY_EMPTY, 11},  // free text is no record
        {">free text\r$00F\r!", ASCII_BODY_OK, 16},
        {"%0102030405\r@00", ASCII_BODY_FAULTY, 15},       // cut inside a record
        {"%0102030405\rhello\r!", ASCII_BODY_FAULTY, 18},  // a garbage line
        {"%0102030405\r\r!", ASCII_BODY_OK, 13},           // a blank line is nothing outside a record
        {"\r\r%0102030405\r\r\r@00A\r\r!", ASCII_BODY_OK, 22},
        {"\r\r!", ASCII_BODY_EMPTY, 2},                      // blank lines alone: no record
        {"%0102030405\r \r!", ASCII_BODY_FAULTY, 14},      // a blank character is no blank line
        {"$00F\r!garbage", ASCII_BODY_OK, 5},              // behind "!" nothing goes out
        {"%0102030405\n@00A\n!", ASCII_BODY_FAULTY, 17},   // LF line ends: one cut record
    };
    for (const auto& c : cases)
    {
        int n = -1;
        EXPECT_EQ(c.verdict, AsciiUploadBody(c.text.c_str(), "%$@#^", ">", &n)) << c.text;
        EXPECT_EQ(c.length, n) << c.text;
    }

    CDynString t;
    EXPECT_EQ(0, AsciiTakeFileText(t, "ab\0c", 4)) << "a zero byte";
    ASSERT_EQ(1, AsciiTakeFileText(t, "", 0));
    EXPECT_STREQ("", t.GetString());
    ASSERT_EQ(1, AsciiTakeFileText(t, "%00\r\n\r\r\n\n*?$00?F\r\n", 18));
    AsciiFoldLineEnds(t);
    EXPECT_EQ("%00\r\r\r*?$00?F\r", Str(t)) << "no CR LF left, also where folding made one";
    EXPECT_TRUE(AsciiHasDisallowed(t.GetString()));
    AsciiRemoveDisallowed(t);
    EXPECT_EQ("%00\r\r\r$00F\r", Str(t));
    EXPECT_FALSE(AsciiHasDisallowed(t.GetString()));
    CDynString lf("a\nb\r\n");
    AsciiRemoveLineFeeds(lf);
    EXPECT_EQ("ab\r", Str(lf));

    EXPECT_TRUE(AsciiScriptComplete("%00\r!\r"));
    EXPECT_FALSE(AsciiScriptComplete("%00\r!"));
    EXPECT_FALSE(AsciiScriptComplete(nullptr));
}

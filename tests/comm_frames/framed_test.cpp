// Frames of the framed protocol and its answer reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/nativelinkhost/framedreader.h"
#include "comm/nativelinkhost/myprotocol.h"
#include "tests/support/hexbytes.h"

namespace {

using bench::Bytes;
using bench::Hex;

// Feeds bytes; the length of the first complete answer, or 0.
int Read(CFramedReader& r, const Bytes& bytes)
{
    for (unsigned char b : bytes)
    {
        int n = r.Feed(b);
        if (n > 0) return n;
    }
    return 0;
}

TEST(FramedCrc, CheckValue)
{
    CMyProtocol p;
    unsigned char digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(0x31C3, p.CalculateCRC(digits, 9));
    EXPECT_EQ(0, p.CalculateCRC(digits, 0));
    EXPECT_EQ(p.crcl6_ccitt_table[1], p.CRC16_CCITT(0, 1));
}

TEST(FramedBuild, Requests)
{
    CMyProtocol p;
    ASSERT_EQ(7, p.CreateMessage(1, 0, NULL));
    EXPECT_EQ("90 01 00 00 30 37 94", Hex(p.GetSendMessage(), 7));
    unsigned char four[] = {1, 2, 3, 4};
    ASSERT_EQ(11, p.CreateMessage(0xFFFF, 4, four));
    EXPECT_EQ("90 FF FF 04 01 02 03 04 CB 75 94", Hex(p.GetSendMessage(), 11));
    unsigned char special[] = {0x90, 0x94, 0x1B};
    int n = p.CreateMessage(2, 3, special);
    ASSERT_GT(n, 0);
    EXPECT_EQ("90 02 00 03 1B 10 1B 14 1B 9B", Hex(p.GetSendMessage(), 10));
    EXPECT_EQ(0x94, p.GetSendMessage()[n - 1]);
    EXPECT_EQ(-1, p.CreateMessage(1, 2, NULL));
    EXPECT_EQ(512, p.GetReceiveMessageLength());
}

TEST(FramedBuild, SendBufferLimit)
{
    CMyProtocol p;
    Bytes all(255, 0x90);
    ASSERT_EQ(7, p.CreateMessage(1, 0, NULL));
    EXPECT_EQ(-1, p.CreateMessage(1, 255, all.data())) << "escapes past 512 bytes";
    EXPECT_EQ("90 01 00 00 30 37 94", Hex(p.GetSendMessage(), 7)) << "the refused request left the buffer as it was";
    int n = p.CreateMessage(1, 250, all.data());
    EXPECT_GT(n, 500);
    EXPECT_LE(n, 512);
    EXPECT_EQ(0, p.ReplaceStartStop(0));
    EXPECT_EQ(-3, p.ReplaceStartStop(-3));
    EXPECT_EQ(-1, p.ReplaceStartStop(513));
}

TEST(FramedReader, CompleteAnswers)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int expected;  // answer length, 0 = none
    } cases[] = {
        {"accepted", {0x90, 0x01, 0x00, 0x06, 0x00, 0x12, 0xDC, 0x94}, 6},
        {"refused", {0x90, 0x01, 0x00, 0x15, 0x00, 0x32, 0x8A, 0x94}, 6},
        {"wrong CRC", {0x90, 0x01, 0x00, 0x06, 0x00, 0x12, 0xDD, 0x94}, 0},
        {"no status", {0x90, 0x01, 0x00, 0x07, 0x00, 0x12, 0xDC, 0x94}, 0},
        {"noise first", {0x00, 0x06, 0x15, 0x94, 0x1B, 0x90, 0x01, 0x00, 0x06, 0x00, 0x12, 0xDC, 0x94}, 6},
        {"second start restarts", {0x90, 0x05, 0x05, 0x90, 0x01, 0x00, 0x06, 0x00, 0x12, 0xDC, 0x94}, 6},
        {"bad escape", {0x90, 0x01, 0x00, 0x06, 0x00, 0x1B, 0x55, 0x12, 0xDC, 0x94}, 0},
    };
    for (const Case& c : cases)
    {
        CFramedReader r(-1);
        EXPECT_EQ(c.expected, Read(r, c.bytes)) << c.name;
    }
}

TEST(FramedReader, LengthByteMustMatch)
{
    // Length byte 3, but two data bytes.
    unsigned char f[] = {0x01, 0x00, 0x06, 0x03, 0xAA, 0xBB, 0, 0};
    CMyProtocol p;
    unsigned short crc = p.CalculateCRC(f, 6);
    f[6] = crc & 0xFF;
    f[7] = crc >> 8;
    EXPECT_EQ(-2, FramedCheckAnswer(f, 8));
    EXPECT_EQ(-4, FramedCheckAnswer(f, 4));
    f[7] ^= 1;
    EXPECT_EQ(-3, FramedCheckAnswer(f, 8));
}

TEST(FramedReader, EscapesInDataAndCrc)
{
    // Build an answer whose data holds the three special bytes and check
    // that the reader gives them back unescaped.
    unsigned char inner[] = {0x20, 0x00, 0x06, 0x03, 0x90, 0x94, 0x1B, 0, 0};
    CMyProtocol p;
    unsigned short crc = p.CalculateCRC(inner, 7);
    inner[7] = crc & 0xFF;
    inner[8] = crc >> 8;
    Bytes wire{0x90};
    for (unsigned char b : inner)
    {
        if (b == 0x90 || b == 0x94 || b == 0x1B)
        {
            wire.push_back(0x1B);
            wire.push_back(b ^ 0x80);
        }
        else
            wire.push_back(b);
    }
    wire.push_back(0x94);
    CFramedReader r(0x20);
    ASSERT_EQ(9, Read(r, wire));
    EXPECT_EQ(Hex(inner, 9), Hex(r.Answer(), 9));
}

TEST(FramedReader, ForeignCommandIsNotTheAnswer)
{
    Bytes foreign{0x90, 0x99, 0x00, 0x06, 0x00, 0x4E, 0x9F, 0x94};
    Bytes mine{0x90, 0x01, 0x00, 0x06, 0x00, 0x12, 0xDC, 0x94};
    CFramedReader r(0x0001);
    EXPECT_EQ(0, Read(r, foreign));
    EXPECT_EQ(1, r.Foreign());
    EXPECT_EQ(6, Read(r, mine));
    CFramedReader any(-1);
    EXPECT_EQ(6, Read(any, foreign)) << "a read-only request takes any valid frame";
    unsigned char req[] = {0x90, 0x1B, 0x10, 0x02, 0x00};
    EXPECT_EQ(0x0290, FramedRequestCommand(req, 5));
    EXPECT_EQ(-1, FramedRequestCommand(req, 2));
}

TEST(FramedReader, EndlessStreamIsCutOff)
{
    CFramedReader r(-1);
    Bytes stream{0x90};
    stream.insert(stream.end(), 10000, 0x41);
    EXPECT_EQ(0, Read(r, stream));
    EXPECT_EQ(6, Read(r, {0x90, 0x01, 0x00, 0x06, 0x00, 0x12, 0xDC, 0x94}));
}

}  // namespace

// Kestrion bus frames, their checks and the answer reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/kestrionlinkhost/kestrion.h"
#include "comm/kestrionlinkhost/kestrionreader.h"
#include "tests/support/hexbytes.h"

namespace {

using bench::Bytes;
using bench::Hex;

class Frames : public CKestrionComm
{
public:
    void Receive(const Bytes& b) { std::copy(b.begin(), b.end(), m_ReceiveBuffer); }
};

TEST(KestrionBuild, ShortAndVariableFrames)
{
    Frames k;
    ASSERT_EQ(6, k.Connect(1));
    EXPECT_EQ("10 01 02 69 6C 16", Hex(k.GetSendMessage(), 6));
    ASSERT_EQ(14, k.Readn(1, 0, 128, 128));
    EXPECT_EQ("68 08 08 68 01 02 6C 0B 00 80 00 80 7A 16", Hex(k.GetSendMessage(), 14));
    EXPECT_EQ(6, k.Ident(3));
    EXPECT_EQ(12, k.SetCW(1, 0x1234));
    EXPECT_EQ(10, k.GetCW(1));
    EXPECT_EQ(10, k.GetTiDa(1));
    EXPECT_EQ(17, k.SetTiDa(1, 26, 12, 27, 23, 59, 59, 7));
    EXPECT_EQ(10, k.GetErr(1));
    EXPECT_EQ(12, k.ReadMap(1, 1, 2));
    unsigned char data[241] = {0};
    EXPECT_EQ(14 + 5, k.Writen(1, 0, 0, 5, data));
    _KESTRION_READN_STRUCT rd{0, 0x10, 4};
    _KESTRION_WRITEN_STRUCT wr{1, 0x20, 3, data};
    EXPECT_EQ(3 + 18, k.Wandrn(1, &rd, &wr));
    _KESTRION_READN_STRUCT* items[2] = {&rd, &rd};
    EXPECT_EQ(2 * 4 + 10, k.Readn(1, items, 2));
    EXPECT_EQ(-1, k.Readb(1));
    EXPECT_EQ(-1, k.Writeb(1));
    CKestrion other(7);
    other.Connect(1);
    EXPECT_EQ(7, other.GetSendMessage()[2]);
}

TEST(KestrionBuild, RefusedArguments)
{
    Frames k;
    unsigned char data[255] = {0};
    ASSERT_EQ(6, k.Connect(1));
    EXPECT_EQ(-1, k.Readn(1, 0, 0, 0));
    EXPECT_EQ(-1, k.Readn(1, 0, 0, 247));
    EXPECT_EQ(-1, k.Readn(1, 0xFF, 0, 1));
    EXPECT_EQ(-1, k.Writen(1, 0, 0, 242, data));
    EXPECT_EQ(-1, k.Writen(1, 0, 0, 1, NULL));
    EXPECT_EQ(-1, k.SetTiDa(1, 26, 13, 1, 0, 0, 0, 1));
    EXPECT_EQ(-1, k.SetTiDa(1, 26, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(-1, k.SetTiDa(1, 100, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(-1, k.Readn(1, NULL, 1));
    _KESTRION_READN_STRUCT big{0, 0, 200};
    _KESTRION_READN_STRUCT* two[2] = {&big, &big};
    EXPECT_EQ(-1, k.Readn(1, two, 2)) << "the counts add up past 246";
    _KESTRION_WRITEN_STRUCT w{0, 0, 237, data};
    _KESTRION_READN_STRUCT r{0, 0, 1};
    EXPECT_EQ(-1, k.Wandrn(1, &r, &w));
    EXPECT_EQ("10 01 02 69 6C 16", Hex(k.GetSendMessage(), 6)) << "refusals leave the frame alone";
}

TEST(KestrionBuild, ListWriteFitsTheLengthByte)
{
    Frames k;
    unsigned char data[241] = {0};
    // One item of 241 bytes: data unit 1 + 4 + 241 = 246, the most LE allows.
    _KESTRION_WRITEN_STRUCT full{0, 0, 241, data};
    _KESTRION_WRITEN_STRUCT* one[1] = {&full};
    int n = k.Writen(1, one, 1);
    ASSERT_EQ(246 + 9, n);
    EXPECT_EQ(249, k.GetSendMessage()[1]);
    // Many small items: the headers push the data unit past 246 bytes.
    _KESTRION_WRITEN_STRUCT small{0, 0, 4, data};
    std::vector<_KESTRION_WRITEN_STRUCT*> many(49, &small);
    EXPECT_EQ(-1, k.Writen(1, many.data(), 49));
    std::vector<_KESTRION_WRITEN_STRUCT*> fit(30, &small);
    n = k.Writen(1, fit.data(), 30);
    ASSERT_EQ(1 + 30 * 8 + 9, n);
    EXPECT_LE(k.GetSendMessage()[1], 249);
}

TEST(KestrionCheck, Answers)
{
    Frames k;
    k.Receive({0x10, 0x02, 0x01, 0x08, 0x0B, 0x16});
    EXPECT_EQ(1, k.CheckMessage(6, 1));
    EXPECT_EQ(0, k.CheckMessage(6, 3));
    EXPECT_EQ(1, k.CheckMessage(6, 0x7E)) << "any station";
    EXPECT_EQ(0, k.CheckMessage(5, 1));
    k.Receive({0x55, 0x68, 0x05, 0x05, 0x68, 0x02, 0x01, 0x08, 0xAA, 0xBB, 0x70, 0x16});
    ASSERT_EQ(1, k.CheckMessage(12, 1)) << "noise before the frame";
    int len = 0;
    unsigned char* d = k.GetReceiveData(&len);
    EXPECT_EQ(2, len);
    EXPECT_EQ(k.GetReceiveMessage() + 7, d) << "the offset counts from the buffer's start";
    k.Receive({0x68, 0x05, 0x06, 0x68, 0x02, 0x01, 0x08, 0xAA, 0xBB, 0x70, 0x16});
    EXPECT_EQ(0, k.CheckMessage(11, 1)) << "length bytes differ";
    k.Receive({0x68, 0x05, 0x05, 0x68, 0x02, 0x01, 0x08, 0xAA, 0xBB, 0x71, 0x16});
    EXPECT_EQ(0, k.CheckMessage(11, 1)) << "FCS";
    // LE 2 (DA and SA only): valid, with an empty data unit.
    k.Receive({0x68, 0x02, 0x02, 0x68, 0x02, 0x5C, 0x5E, 0x16, 0x8F, 0x05});
    ASSERT_EQ(1, k.CheckMessage(10, 0x7E));
    k.GetReceiveData(&len);
    EXPECT_EQ(0, len);
    k.Receive({0xE5});
    EXPECT_EQ(1, k.CheckMessage(1, 1));
    EXPECT_EQ(0, k.CheckMessage(0, 1));
    unsigned char three[] = {0xFF, 0x02, 0x01};
    EXPECT_EQ(0x02, k.CalculateCRC(three, 3));
    EXPECT_EQ(0, k.CalculateCRC(three, 256));
}

TEST(KestrionCheck, WriteReceiveData)
{
    Frames k;
    unsigned char part[600] = {0};
    EXPECT_EQ(600, k.WriteReceiveData(part, 600));
    EXPECT_EQ(0, k.WriteReceiveData(part, 421));
    EXPECT_EQ(420, k.WriteReceiveData(part, 420));
    EXPECT_EQ(0, k.WriteReceiveData(part, 1));
    k.EndOfReceiveData();
    EXPECT_EQ(1, k.WriteReceiveData(part, 1));
    EXPECT_EQ(0, k.WriteReceiveData(NULL, 1));
    EXPECT_EQ(0, k.WriteReceiveData(part, 0));
}

int Feed(CKestrionReader& r, const Bytes& b)
{
    for (unsigned char c : b)
        if (r.Feed(c)) return r.Length();
    return 0;
}

TEST(KestrionReader, Frames)
{
    {
        CKestrionReader r;
        EXPECT_EQ(1, Feed(r, {0xE5}));
        EXPECT_TRUE(r.WasAcknowledgement());
    }
    {
        CKestrionReader r;
        EXPECT_EQ(6, Feed(r, {0x00, 0x33, 0x10, 0x02, 0x01, 0x08, 0x0B, 0x16}));
        EXPECT_EQ("10 02 01 08 0B 16", Hex(r.Answer(), 6));
    }
    {
        // A short frame with a wrong end: its bytes are examined again.
        CKestrionReader r;
        EXPECT_EQ(1, Feed(r, {0x10, 0x02, 0x01, 0x08, 0x0B, 0xE5}));
    }
    {
        CKestrionReader r;
        Bytes f{0x68, 0x05, 0x05, 0x68, 0x02, 0x01, 0x08, 0xAA, 0xBB, 0x70, 0x16};
        EXPECT_EQ(11, Feed(r, f));
        EXPECT_EQ(Hex(f.data(), 11), Hex(r.Answer(), 11));
    }
    {
        // Wrong end byte: nothing finishes; the collected part is LE + 5.
        CKestrionReader r;
        EXPECT_EQ(0, Feed(r, {0x68, 0x05, 0x05, 0x68, 0x02, 0x01, 0x08, 0xAA, 0xBB, 0x70, 0x17}));
        EXPECT_EQ(10, r.Finish());
    }
    {
        CKestrionReader r;
        EXPECT_EQ(0, Feed(r, {0x68, 0x05, 0x06}));
        EXPECT_EQ(0, r.Finish()) << "no variable frame reached its body";
    }
}

}  // namespace

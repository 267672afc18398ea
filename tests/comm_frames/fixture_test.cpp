// The fixture controller's answer readers and the port-name check.
#include <gtest/gtest.h>

#include "comm/connect/fixtureanswer.h"
#include "comm/connect/portname.h"

namespace {

TEST(FixtureAnswer, Acknowledgement)
{
    int after = -1;
    const unsigned char a[] = {0x00, 'o', 0x12};
    EXPECT_EQ(1, FixtureScanAck(a, 3, &after));
    EXPECT_EQ(2, after);
    const unsigned char x[] = {'x', 'o'};
    EXPECT_EQ(-1, FixtureScanAck(x, 2, &after)) << "a refusal before an acknowledgement";
    const unsigned char none[] = {0x01, 0x02};
    EXPECT_EQ(0, FixtureScanAck(none, 2, &after));
    EXPECT_EQ(0, FixtureScanAck(NULL, 2, &after));
}

TEST(FixtureAnswer, TypeQuery)
{
    const unsigned char good[] = {'T', 'F', 'o'};
    EXPECT_EQ('T' | 'F' << 8, FixtureTypeFromAnswer(good, 3));
    const unsigned char bad[] = {'T', 'F', 'x'};
    EXPECT_EQ(0, FixtureTypeFromAnswer(bad, 3));
    EXPECT_EQ(0, FixtureTypeFromAnswer(good, 2));
}

TEST(FixtureAnswer, CollectorIsBounded)
{
    unsigned char buf[4] = {0};
    CFixtureAnswer a = {buf, 4, 0};
    a.Add("\x01\x02\x03\x04\x05\x06", 6);
    EXPECT_EQ(6, a.have);
    EXPECT_EQ(4, a.At(3));
    EXPECT_EQ(0, a.At(4)) << "bytes past the buffer are not kept";
    EXPECT_EQ(0x04030201UL, a.Value(0, 4));
    const unsigned char m[] = {0x01, 0x02, 'o', 0x34, 0x12};
    EXPECT_EQ(2, FixtureFindSecondAck(m, 5));
    const unsigned char late[] = {1, 2, 3, 4, 5, 6, 'o'};
    EXPECT_EQ(-1, FixtureFindSecondAck(late, 7));
}

TEST(PortName, OnlyCom1ToCom255)
{
    const char* good[] = {"COM1", "COM9", "COM10", "COM255", "com3", "\\\\.\\COM12"};
    for (const char* n : good) EXPECT_EQ(1, IsValidPortName(n)) << n;
    const char* bad[] = {
        NULL,    "",      "COM0",    "COM256",      "COM01",    "COM1000", "LPT1", "COM",
        "COM1 ", "COM-1", "\\\\.\\", "\\\\?\\COM1", "..\\COM1", "COM1:",   "AUX",  "COM12345678901234567890123"};
    for (const char* n : bad) EXPECT_EQ(0, IsValidPortName(n)) << (n ? n : "(null)");
    EXPECT_STREQ("COM12", PortNameWithoutPrefix("\\\\.\\COM12"));
    EXPECT_STREQ("COM2", PortNameWithoutPrefix("COM2"));
}

}  // namespace

// The frames' letter case under Wine: the system's mapping of the current
// code page, which on the bench (as on a Czech station) is 1250.
#include <gtest/gtest.h>
#include <windows.h>

#include "testers/frame/frametext.h"

TEST(FrameCase, CzechLettersMatchTheirCapitals)
{
    ASSERT_EQ(1250u, GetACP()) << "the bench runs Wine in code page 1250";
    EXPECT_EQ(1, FrameEqualNoCase("\xE1", "\xC1"));  // á Á
    EXPECT_EQ(1, FrameEqualNoCase("r6150 (ta komunik\xE1tor)", "R6150 (TA KOMUNIK\xC1TOR)"));
    EXPECT_EQ(0, FrameEqualNoCase("\xE1", "A"));
}

// The native build's table is the system's mapping of code page 1250, byte
// for byte, so that the native tests mean what the station does.
TEST(FrameCase, TheNativeTableIsTheSystemsMapping)
{
    ASSERT_EQ(1250u, GetACP());
    for (int c = 1; c < 256; ++c)
        EXPECT_EQ(FrameToUpper(static_cast<unsigned char>(c)), FrameCp1250ToUpper(static_cast<unsigned char>(c)))
            << "byte 0x" << std::hex << c;
}

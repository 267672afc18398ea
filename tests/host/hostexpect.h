// What every tester library built on the frame tells its host about itself,
// checked the way a host asks it: for the GoogleTest programs that load a
// family's tester through CHostPlugin.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "tests/host/pluginhost.h"

namespace host_test {

// The frame's answers: interface version 7, menu texts from 6000 and
// tooltips from 5000 in the library's own module, tool-bar bitmap 2000, no
// test object of its own; and the tester's own identity, description,
// default setting and number of tests.
inline void ExpectFrameConstants(const CHostPlugin& rig, short nID, const char* pDescription, const char* pSetting,
                                 short nTests)
{
    int nVersion = 0;
    EXPECT_EQ(nID, rig.GetTesterID(&nVersion, nullptr));
    EXPECT_EQ(7, nVersion);
    EXPECT_STREQ(pDescription, rig.GetTesterDescription());
    EXPECT_STREQ(pSetting, rig.GetTesterSetting(nullptr));
    EXPECT_EQ(nTests, rig.GetTesterTestCount());
    EXPECT_EQ(6000, rig.GetTesterMenuStringID());
    EXPECT_EQ(5000, rig.GetTesterTooltipID());
    EXPECT_EQ(rig.Module(), rig.GetTesterTooltipInstance());
    const TBADDBITMAP* pBar = static_cast<const TBADDBITMAP*>(rig.GetTesterToolbar());
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(2000u, pBar->nID);
    EXPECT_FALSE(rig.Has("GetTestInstance"));
}

}  // namespace host_test

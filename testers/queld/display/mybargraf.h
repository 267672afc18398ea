// CMyBargraf: the emulated bar column of the QUELD bargraph tests, 24 or 32
// segments (CMySegment, mydisplay.h) stacked from the bottom.  Segment i is
// bit i of the 32-bit state and has the window identifier i + 1.
//
// Unlike the digit, the bar column starts from its last state: Create lights
// segment i when bit i of it is set.  Every click sends the parent WM_COMMAND
// with the control identifier (high word 0) and the state mask as lParam.
#pragma once

#include "testers/queld/display/mydisplay.h"

class QUELD_DISPLAY_API CMyBargraf : public CMyControlWindow
{
public:
    CMyBargraf();
    ~CMyBargraf() override;

    // The window, then its segments lit from the last state; 1 or 0.
    int Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int nIcon,
               unsigned int nSmallIcon, tagRECT* pRect) override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnEraseBkgnd(void* hDC) override;
    int OnPaint(void* hDC) override;

    // 24 or 3: 24 segments; 32 or 4: 32; anything else keeps the number.
    // Takes effect at the next Create.
    void SetHeight(int nHeight);
    int GetHeight() const { return m_nHeight; }
    unsigned long GetLastState() const { return m_nLastState; }
    void SaveLastState(unsigned long nState) { m_nLastState = nState; }
    // Reads the segments into the state and tells the parent.
    int GetBargrafState();

protected:
    unsigned long m_nState;
    unsigned long m_nLastState;
    unsigned char m_nHeight;
    CMySegment m_aSegment[QUELD_BAR_MAX_SEGMENTS];
};

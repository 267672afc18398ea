// The record of the colour request of a coloured text (CMyColoredText).
//
// At every repaint a coloured text sends its parent WM_MY_COLORED_TEXT
// (WM_USER + 1) with its control id in wParam and the address of this record
// in lParam; the parent fills in colour, bold flag and font.  The same
// message number is DM_SETDEFID in dialogs, which carries lParam 0: every
// handler must check the record for null.
#pragma once

#define WM_MY_COLORED_TEXT (0x0400 + 1)

struct _MY_COLORED_TEXT_STRUCT
{
    unsigned char m_nRed;
    unsigned char m_nGreen;
    unsigned char m_nBlue;
    int m_bBold;    // non-zero: the shared bold font
    void* m_hFont;  // a font of the parent's, null for the default
};

// Answers a request with a colour in the shared bold font.
inline void SetBoldTextColour(_MY_COLORED_TEXT_STRUCT& param, unsigned char nRed, unsigned char nGreen,
                              unsigned char nBlue)
{
    param.m_nRed = nRed;
    param.m_nGreen = nGreen;
    param.m_nBlue = nBlue;
    param.m_bBold = 1;
    param.m_hFont = nullptr;
}

// Geometry and segment patterns of the emulated display controls: where the
// segments of a seven-segment digit and of a bar column lie in the client
// area of their control, which rectangles of a digit are painted grey, and
// the segment bytes of the popup menu's commands.
//
// Platform-neutral: the Win32 controls (mydisplay.h, mybargraf.h) take their
// numbers from here, and the native tests check them without a window.
#pragma once

// A rectangle in client pixels, right and bottom exclusive as in Win32.
struct _QUELD_RECT
{
    int left, top, right, bottom;
};

enum
{
    QUELD_DIGIT_SEGMENTS = 8,  // a, b, c, d, e, f, g, decimal point
    QUELD_DIGIT_GREY_RECTS = 13,
    QUELD_BAR_MAX_SEGMENTS = 32,
    QUELD_BAR_DEFAULT_SEGMENTS = 32,
};

// Segment i of a digit (0 = a ... 6 = g, 7 = point): its bit in the segment
// byte (a 0x80 down to the point 0x01) and the identifier of its window.
unsigned char QueldSegmentBit(int i);
unsigned int QueldSegmentChildId(int i);

// The segment byte of the decimal digit 0 to 9 (point dark); 0 otherwise.
unsigned char QueldDigitPattern(int nDigit);

// Commands of the digit's popup menu.
enum
{
    QUELD_POPUP_ALL_ON = 3000,
    QUELD_POPUP_ALL_OFF = 3001,
    QUELD_POPUP_DIGIT_0 = 3002,
    QUELD_POPUP_DIGIT_9 = 3011,
};
// The segment byte that a popup command sets, or -1 for any other command.
int QueldPopupPattern(unsigned int nCommand);

// The digit's units for a client area of W x H pixels: v = H / 36 and
// u = (W - 6v) / 18.
void QueldDigitUnits(int W, int H, int* pV, int* pU);
// The client rectangle of segment i (0 = a ... 7 = point).
_QUELD_RECT QueldSegmentRect(int i, int W, int H);
// The rectangles painted grey around and between the segments, in their
// painting order (QUELD_DIGIT_GREY_RECTS of them).
void QueldDigitGreyRects(int W, int H, _QUELD_RECT* pOut);

// The number of segments that a bar column takes from SetHeight(n): 24 for
// 24 or 3, 32 for 32 or 4, else the current number.
int QueldBarSegmentsFor(int nRequested, int nCurrent);
// Height of each of n bar segments in a client area H high.
int QueldBarSegmentHeight(int H, int n);
// Client rectangle of bar segment i (0 = bottom) of n.
_QUELD_RECT QueldBarSegmentRect(int i, int W, int H, int n);

// The emulated seven-segment digit of the QUELD tests: CMySegment, one
// clickable segment, and CMyDisplay, a digit of eight of them (a to g and
// the decimal point) with a popup menu of whole patterns.
//
// A segment is lit while its window text is exactly "on".  A click switches
// it and tells its digit (WM_COMMAND, the segment's identifier, code 0),
// which reads all eight texts into its segment byte (a 0x80 ... point 0x01)
// and tells its own parent: WM_COMMAND with the control identifier in the
// low word, the byte in the high word and the digit's window as lParam.  The
// parent keeps the byte with SaveLastState; the control never writes its
// last state itself.
//
// The library that carries these classes hands its module to
// CMyDisplay::SaveInstance when it is loaded: the popup menu 2005 and the
// segments' class cursor 2004 come from there.  Geometry and patterns are
// in display_geometry.h.
//
// The controls live on the thread of their parent window.
#pragma once

#include <windows.h>

#include "testers/queld/display/display_api.h"
#include "testers/queld/display/display_geometry.h"
#include "testers/queld/display/display_res.h"
#include "window/controls/mycontrolwindow.h"

class QUELD_DISPLAY_API CMySegment : public CMyControlWindow
{
public:
    CMySegment();
    ~CMySegment() override;

    int OnEraseBkgnd(void* hDC) override;
    int OnLButtonDown(unsigned long nFlags, int x, int y) override;
    int OnLButtonUp(unsigned long nFlags, int x, int y) override;
    int OnMouseMove(unsigned long nFlags, int x, int y) override;
    int OnPaint(void* hDC) override;
    int OnRButtonUp(unsigned long nFlags, int x, int y) override;
    int OnSetCursor(void* hWnd, unsigned short nHitTest, unsigned short nMsg) override;
    int OnMouseLeave() override;

    // 1 while the window text is exactly "on".
    int IsLit();
    // Sets the text to "on" or empty.
    void SetLit(int bLit);

    static HCURSOR m_hHand;    // the system hand, while the pointer is inside
    static HCURSOR m_hCursor;  // the system arrow, once it has left

protected:
    void* m_hPressed;  // the segment's own window once a left press arrived
    int m_bInside;     // the pointer is over the segment
};

class QUELD_DISPLAY_API CMyDisplay : public CMyControlWindow
{
public:
    CMyDisplay();
    ~CMyDisplay() override;

    // The window, then its eight segments (dark); 1, or 0 when a window
    // could not be made.
    int Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int nIcon,
               unsigned int nSmallIcon, tagRECT* pRect) override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnEraseBkgnd(void* hDC) override;
    int OnPaint(void* hDC) override;
    int OnRButtonUp(unsigned long nFlags, int x, int y) override;

    static void SaveInstance(void* hModule);
    unsigned char GetLastState() const { return m_nLastState; }
    void SaveLastState(unsigned char nState) { m_nLastState = nState; }
    // Reads the segments into the segment byte and tells the parent.
    int GetDisplayState();

    static void* m_hInstance;  // module of the popup menu and the cursor

protected:
    void PaintDigit(HDC hDC);
    // Redraws the digit with its segments.
    void Redraw();

    CMySegment m_aSegment[QUELD_DIGIT_SEGMENTS];  // a, b, c, d, e, f, g, point
    unsigned char m_nState;
    unsigned char m_nLastState;
};

// Makes the n segments of a control in its window hWnd: segment i at the
// place (client rectangle and child identifier) that place(i, W, H, n)
// gives for the window's client size W x H, its class cursor from the
// carrying library (CMyDisplay::SaveInstance); 1, or 0 when a window could
// not be made.
struct _QUELD_SEGMENT_PLACE
{
    _QUELD_RECT rect;
    unsigned int nId;
};
int QueldCreateSegments(CMySegment* pSegments, int n, void* hWnd, _QUELD_SEGMENT_PLACE (*place)(int, int, int, int));

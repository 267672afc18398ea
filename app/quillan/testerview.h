// CTesterView: the child window that shows the result log (the application
// data's screen buffer).  It repaints through a back buffer, and only when a
// 120 ms timer finds the buffer changed.
#pragma once

#include <windows.h>

#include "window/mywindow/mywindow.h"

class CStdBuffer;
class CMyResidentFont;

// The program's shared fonts: the log font ("Fixedsys", height 8) and the
// print font ("Fixedsys", height 26).
CMyResidentFont& GetLogFont();
CMyResidentFont& GetPrintFont();

class CTesterView : public CMyWindow
{
public:
    enum
    {
        SCROLL_SHOW_ROW = 0xFFFF,
        ROWS = 5000,
        COLUMNS = 256
    };

    CTesterView();
    ~CTesterView() override;

    void SetBuffer(CStdBuffer* pBuffer) { m_pBuffer = pBuffer; }

    int OnCreate(tagCREATESTRUCTA* pCreate) override;
    int OnDestroy() override;
    int OnEraseBkgnd(void* hDC) override;
    int OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;
    int OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y) override;
    int OnPaint(void* hDC) override;
    int OnTimer(unsigned int nId, void* pTimerProc) override;
    int OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;

private:
    void SetVPos(int nPos);
    void ReleaseGdi();

    HDC m_hWindowDC;
    HDC m_hBackDC;
    HBITMAP m_hBackBitmap;
    HBITMAP m_hOldBackBitmap;
    HDC m_hLogoDC;
    HBITMAP m_hLogoBitmap;
    HBITMAP m_hOldLogoBitmap;
    CStdBuffer* m_pBuffer;
    int m_nLineHeight;
    unsigned int m_nTimer;
    int m_bFontHeld;
    int m_bScrollMoved;  // the position changed since the bar was last drawn
};

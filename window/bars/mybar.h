// Bars of a main window and split windows.
//
// CMyBar: the abstract holder of a tool or status bar window; the derived
// class makes the bar window in CreateBarWindow and places it in ResizeBar,
// and the parent's layout reads m_nBarHeight (0 while the bar is hidden).
//
// CMySplitterWindow with CMyHorizontalSplitter (a bar dragged up and down,
// panes above and below) and CMyVerticalSplitter (dragged left and right,
// panes left and right): the operator drags the bar with the left mouse
// button; while dragging, an inverted line shows where the bar goes, and at
// the release (or when the mouse capture is lost) the panes are laid out at
// the new position.
//
// CMyTextBargraf: a deviation bar that shows how far a measured value lies
// from its nominal value against coloured 0.3 % and 0.5 % zones (raw values
// in units of 1/16384 of full scale).
#pragma once

#include "window/bars/bars_res.h"
#include "window/controls/mycontrolwindow.h"

class PANEWORKS_API CMyBar
{
public:
    CMyBar(void* hParent);
    virtual ~CMyBar();
    virtual int ResizeBar() = 0;
    virtual int CreateBarWindow() = 0;

    CMyBar(const CMyBar&) = delete;
    CMyBar& operator=(const CMyBar&) = delete;

    int CreateBar(void* hParent);
    int ChangeViewStatus();
    int Destroy();

    void* GetBarWindow() const { return m_hBarWnd; }
    int GetBarHeight() const { return m_nBarHeight; }

protected:
    void* m_hBarParent;
    void* m_hBarWnd;
    int m_nBarHeight;
};

class PANEWORKS_API CMySplitterWindow : public CMyWindow
{
public:
    // class name, cursor resource id (of the Paneworks module)
    CMySplitterWindow(const char* pClassName, unsigned int nCursor);
    ~CMySplitterWindow() override;

    int OnChar(char c, unsigned long lParam) override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnNotify(unsigned int wParam, long lParam) override;
    int OnEraseBkgnd(void* hDC) override;
    int OnLButtonDown(unsigned long nFlags, int x, int y) override;
    int OnLButtonUp(unsigned long nFlags, int x, int y) override;

    // The operations of the splitters, in this order (binary interface).
    virtual int GetLeftRect(tagRECT* pRect);
    virtual int GetRightRect(tagRECT* pRect);
    // Moves the drag line to pos (finish 0) or removes it (finish 1).
    virtual int ResizeView(int nPos, int bFinish);
    virtual int ResizeChildView();

    int GetSplitterPos();
    int SetSplitterPos(unsigned int nPos);
    void SetView(void* hFirstView, void* hSecondView);
    int IsDragging() const { return m_bDragging; }

    static LRESULT CALLBACK SplitterWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

protected:
    // The end of a drag: line removed, capture released, panes laid out.
    void EndDrag();

    int m_nSplitterPos;
    void* m_hFirstView;
    void* m_hSecondView;
    int m_nLastDrawnPos;
    int m_bDragging;
};

// The members of a splitter of one axis, the same for both: each class has
// them as its own (exported) members, defined once over the axis in
// mysplitter.cpp.
#define MYSPLITTER_AXIS_MEMBERS(Class)                                              \
    Class();                                                                        \
    ~Class() override;                                                              \
    int OnMouseMove(unsigned long nFlags, int x, int y) override;                   \
    int OnSize(unsigned long nType, unsigned short cx, unsigned short cy) override; \
    int OnPaint(void* hDC) override;                                                \
    int GetLeftRect(tagRECT* pRect) override;                                       \
    int GetRightRect(tagRECT* pRect) override;                                      \
    int ResizeView(int nPos, int bFinish) override;                                 \
    int ResizeChildView() override;

class PANEWORKS_API CMyHorizontalSplitter : public CMySplitterWindow
{
public:
    MYSPLITTER_AXIS_MEMBERS(CMyHorizontalSplitter)
};

class PANEWORKS_API CMyVerticalSplitter : public CMySplitterWindow
{
public:
    MYSPLITTER_AXIS_MEMBERS(CMyVerticalSplitter)
};

class PANEWORKS_API CMyTextBargraf : public CMyControlWindow
{
public:
    CMyTextBargraf();
    ~CMyTextBargraf() override;

    int SetNominalValue(int nValue);
    int SetMeasureValue(int nValue);
    // |nominal - measured| in hundredths of a percent of full scale; *pBelow
    // is 1 when the measured value is below the nominal one.  0 without window.
    int GetDrift(int* pBelow);

    int OnCreate(tagCREATESTRUCTA* pCreate) override;
    int OnDestroy() override;
    int OnEraseBkgnd(void* hDC) override;
    int OnPaint(void* hDC) override;

    static CMyResidentBrush m_hBackground;
    static CMyResidentBrush m_hGreen;
    static CMyResidentBrush m_hYellow;
    static CMyResidentBrush m_hRed;
    static CMyResidentFont m_hFont;

protected:
    int m_nLabelHeight;
    int m_nNominalValue;
    int m_nMeasureValue;
};

// CViewHostWindow: a main window whose client area holds one view.  The
// scroll-bar and wheel messages that reach the main window (also the
// private "show this row" scroll that Quillan sends itself) go on to the
// view unchanged; a new size lays the window out again, and the background
// is left to the view.  Base of the main windows of Quillan and Version.
#pragma once

#include "window/mywindow/mywindow.h"

class CViewHostWindow : public CMyWindow
{
public:
    // pView is a member of the derived window; it is only used once the
    // windows exist.
    CViewHostWindow(const char* pClassName, CMyWindow* pView) : CMyWindow(pClassName), m_pView(pView) {}

    int OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;
    int OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;
    int OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y) override;
    int OnSize(unsigned long nType, unsigned short cx, unsigned short cy) override;
    int OnEraseBkgnd(void* hDC) override;

protected:
    // Places the view: here it fills the client area; a window with bars
    // around its view places them too.
    virtual void LayOut();

private:
    CMyWindow* m_pView;
};

// Custom child controls: CMyControlWindow, the base of every custom control,
// and the two ready controls CMyColoredText (a static text whose colour, weight
// and font the parent decides at each repaint) and CMyEditHex (an edit field
// for a row of bytes as pairs of hexadecimal digits separated by single
// spaces).
//
// A control is created by its parent (usually in OnInitDialog) with the
// virtual Create and destroyed with its parent's window or by its destructor.
// The shared fonts and brushes exist as GDI objects only while some control
// that uses them has a window.  All controls are used on the thread of their
// parent window.
#pragma once

#include "window/controls/coloredtextparam.h"
#include "window/dynstring/dynstring.h"
#include "window/gdi/mygdiobject.h"
#include "window/mywindow/mywindow.h"

class PANEWORKS_API CMyControlWindow : public CMyWindow
{
public:
    CMyControlWindow(const char* pClassName);
    CMyControlWindow(const char* pClassName, void* pWndProc);
    CMyControlWindow(const char* pClassName, void* pWndProc, unsigned int nCursor);
    ~CMyControlWindow() override;

    // text, style, parent, control id, two icon ids (ignored), rectangle
    int Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int nIcon,
               unsigned int nSmallIcon, tagRECT* pRect) override;
    int OnChar(char c, unsigned long lParam) override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnCreate(tagCREATESTRUCTA* pCreate) override;
    int OnDestroy() override;
    int OnEraseBkgnd(void* hDC) override;
    int OnKeyDown(unsigned long nKey, unsigned long lParam) override;
    int OnKeyUp(unsigned long nKey, unsigned long lParam) override;
    int OnLButtonDown(unsigned long nFlags, int x, int y) override;
    int OnLButtonUp(unsigned long nFlags, int x, int y) override;
    int OnMouseMove(unsigned long nFlags, int x, int y) override;
    int OnNCPaint(void* hRgn) override;
    int OnPaint(void* hDC) override;
    int OnRButtonDown(unsigned long nFlags, int x, int y) override;
    int OnRButtonUp(unsigned long nFlags, int x, int y) override;
    int OnSetCursor(void* hWnd, unsigned short nHitTest, unsigned short nMsg) override;
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override;

    // The ten operations of the controls, in this order (binary interface).
    virtual int AfterCreate();
    virtual int OnCut();
    virtual int OnEnable(int bEnable);
    virtual int OnKillFocus(void* hWnd);
    virtual int OnLButtonDoubleClick(unsigned long nFlags, int x, int y);
    virtual int OnMouseLeave();
    // pParam may be null (a message of the same number with no record).
    virtual int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam);
    virtual int OnPaste();
    virtual int OnSetFocus(void* hWnd);
    virtual int OnUndo();

    static LRESULT CALLBACK ControlWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    // WM_COMMAND to the parent: control id and code, the control as lParam.
    int SendParentCommand(unsigned short nCode);
    int Paint();
    unsigned int GetControlId() const { return m_nControlId; }

protected:
    unsigned int m_nControlId;
};

// The style bits of a coloured text, beside WS_CHILD, WS_VISIBLE and
// WS_BORDER.  They are the control's own, not the STATIC control's SS_
// values: SS_CENTER (0x1) and SS_CENTERIMAGE (0x200) mean nothing to it.
// No bit draws the text left-aligned at the top.
enum
{
    MCTS_RIGHT = 0x2,       // right-aligned
    MCTS_SINGLELINE = 0x4,  // one line
    MCTS_BOTTOM = 0x8,      // one line at the bottom
    MCTS_CENTER = 0x10,     // centred horizontally
    MCTS_VCENTER = 0x20,    // one line centred vertically
    MCTS_WORDBREAK = 0x40   // wrapped at word ends
};

class PANEWORKS_API CMyColoredText : public CMyControlWindow
{
public:
    CMyColoredText();
    ~CMyColoredText() override;

    int Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int nIcon,
               unsigned int nSmallIcon, tagRECT* pRect) override;
    int AfterCreate() override;
    int OnDestroy() override;
    int OnEraseBkgnd(void* hDC) override;
    int OnPaint(void* hDC) override;

    // The DrawText format for a window style (its MCTS_ bits).
    unsigned int StyleConvert(unsigned long nStyle);

    static CMyResidentBrush m_hBrush;
    static CMyResidentFont m_hBoldFont;
    static CMyResidentFont m_hFont;

protected:
    CDynString m_sText;
    _MY_COLORED_TEXT_STRUCT m_Param;
};

class PANEWORKS_API CMyEditHex : public CMyControlWindow
{
public:
    // The largest limit in byte pairs (3n - 1 characters fit the edit's limits).
    enum
    {
        MAX_PAIRS = 10922
    };

    CMyEditHex();
    ~CMyEditHex() override;

    int Create(const char* pText, unsigned long nStyle, void* hParent, unsigned int nId, unsigned int nIcon,
               unsigned int nSmallIcon, tagRECT* pRect) override;
    // parent, text, style, rectangle: the window creation step of Create
    int CreateMyEditHex(void* hParent, const char* pText, unsigned long nStyle, tagRECT* pRect);
    // n byte pairs (1 to 10922): the text limit becomes 3n - 1 characters.
    int SetLimit(unsigned int n);
    int GetNumberCount();
    int GetNumber(unsigned int i);
    // The text with its separating spaces removed (0, a letter or a digit),
    // kept (a space) or replaced by the given character; points into the
    // control's buffer, valid until the next call.  Null without window.
    const char* GetNumberAsText(wchar_t nSeparator);

    static LRESULT CALLBACK EditHexWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    int OnChar(char c, unsigned long lParam) override;
    int OnKeyDown(unsigned long nKey, unsigned long lParam) override;
    int OnDestroy() override;
    int OnPaint(void* hDC) override;
    int OnCutUndoPaste();
    int Reformate();

    static int m_nReferenceCount;
    static void* m_pOldWindowProc;
    static CMyResidentFont m_hFont;

protected:
    // Passes a message to the edit control's own procedure.
    LRESULT PassToEdit(UINT nMsg, WPARAM wParam, LPARAM lParam);
    int SendChange();
    void ReadText(CDynString& into);
    // Bookkeeping of a hex edit whose window goes (count, font, procedure).
    void Leave();

    CDynString m_sText;
    CDynString m_sFormatted;
};
